/*
 * Checks name normalisation, natural id order, the four sort modes and the query match against
 * tables of inputs and expected results. SCOPED_TRACE names the failing row of a table, since the
 * checks of one table share a source line. The sort test runs one list of five rows through each
 * mode and compares only the resulting ids, so a change to a tie rule shows up as a changed id
 * sequence.
 */
#include "modules/education/attendance/domain/roster_ordering.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

// Reduces a comparison result to -1, 0 or 1, so the id cases hold whatever size of number the
// comparison returns.
int sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

// Pairs of input and normalised form. Alef variants become the bare letter, vowel marks and
// stretching are dropped, and Arabic digits and capitals become "ce20". The word "عبد" is joined
// to the next word only when it stands alone and that word starts with "ال", so "عبد سالم" keeps
// its space.
TEST(RosterOrdering, Normalisation) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"  أحمد   علي  ", "احمد علي"},
        {"مُحَمَّد", "محمد"},
        {"محمـــد", "محمد"},
        {"إسراء آمنة ٱلف", "اسراء امنه الف"},
        {"مؤمل", "مومل"},
        {"ئ ى ی", "ي ي ي"},
        {"فاطمة", "فاطمه"},
        {"کریم", "كريم"},
        {"CE٢٠", "ce20"},
        {"عبد الله", "عبدالله"},
        {"عبد   الرحمن يوسف", "عبدالرحمن يوسف"},
        {"زينب عبد الكريم", "زينب عبدالكريم"},
        {"xعبد الله", "xعبد الله"},  // inside a longer word: not joined
        {"عبد سالم", "عبد سالم"},
    };
    for (const auto& [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_EQ(normalizeArabicText(QString::fromUtf8(in)), QString::fromUtf8(out));
    }
}

// A result of 0 means equal rank, not equal strings: "CE007" and "CE7" tie because leading zeros
// carry no value. When one id is the start of the other, the shorter comes first, as with "CE" and
// "CE1".
TEST(RosterOrdering, NaturalIds) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"CE2", "CE10", -1},
        {"CE10", "CE2", 1},
        {"CE007", "CE7", 0},
        {"CE", "CE1", -1},
        {"CE1", "CE1A", -1},
        {"CE٢", "CE10", -1},
        {"CE٢", "CE2", 0},
        {"A99999999999999999999", "A2", 1},       // past int64: compared as text, "9" after "2"
        {"A000000000000000000000001", "A2", -1},  // leading zeros alone keep it in range
        {"B1", "A2", 1},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(sign(compareNaturalId(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.expected);
    }
    // The number is 2^64 + 1, so comparing by value would give 1; the expected -1 shows that the
    // text rule applies.
    EXPECT_EQ(sign(compareNaturalId(QStringLiteral("A18446744073709551617"), QStringLiteral("A3"))), -1);  // text: "1" < "3"
}

// A minimal item type. The sort template knows nothing of its fields and reads them through the
// callbacks given to it.
struct Row {
    QString name;
    QString id;
    double absence = 0;
    QString status;
};

QStringList idsOf(const QList<Row>& rows) {
    QStringList ids;
    for (const Row& r : rows) ids.append(r.id);
    return ids;
}

TEST(RosterOrdering, FourSorts) {
    const QList<Row> rows{{QStringLiteral("محمد"), QStringLiteral("CE10"), 12.5, QStringLiteral("PRESENT")},
                          {QStringLiteral(""), QStringLiteral("CE3"), 0, QStringLiteral("ABSENT")},
                          {QStringLiteral("أحمد"), QStringLiteral("CE2"), 40, QStringLiteral("PENDING_REVIEW")},
                          {QStringLiteral("احمد"), QStringLiteral("CE1"), 12.5, QStringLiteral("EXCUSED")},
                          {QStringLiteral(""), QStringLiteral("CE20"), 0, QStringLiteral("REJECTED")}};
    const auto name = [](const Row& r) { return r.name; };
    const auto id = [](const Row& r) { return r.id; };
    const auto absence = [](const Row& r) { return r.absence; };
    // "ABSENT" and "REJECTED" have no rank of their own and get 0, which puts them ahead of the
    // ranked statuses.
    const auto rank = [](const Row& r) {
        if (r.status == u"PENDING_REVIEW") return 1;
        if (r.status == u"EXCUSED") return 2;
        if (r.status == u"PRESENT") return 3;
        return 0;
    };
    // The template deduces T from these parameters too, and deduction does not see through a
    // lambda, so each lambda is first stored in a std::function of the exact type.
    const std::function<double(const Row&)> a = absence;
    const std::function<QString(const Row&)> n = name;
    const std::function<QString(const Row&)> i = id;
    // The names of CE2 and CE1 differ only in the alef and normalise alike, so the id puts CE1
    // first. The two rows without a name go last, CE3 before CE20.
    EXPECT_EQ(idsOf(sortRosterItems(rows, a, RosterSortMode::alphabetical, n, i)),
              (QStringList{"CE1", "CE2", "CE10", "CE3", "CE20"}));
    EXPECT_EQ(idsOf(sortRosterItems(rows, a, RosterSortMode::universityId, n, i)),
              (QStringList{"CE1", "CE2", "CE3", "CE10", "CE20"}));
    // 40 leads; the tie at 12.5 is settled by name, CE1 before CE10, and the tie at 0 by id.
    EXPECT_EQ(idsOf(sortRosterItems(rows, a, RosterSortMode::highestAbsence, n, i)),
              (QStringList{"CE2", "CE1", "CE10", "CE3", "CE20"}));
    EXPECT_EQ(idsOf(sortRosterItems(rows, a, RosterSortMode::statusFirst, n, i, std::function<int(const Row&)>(rank))),
              (QStringList{"CE3", "CE20", "CE2", "CE1", "CE10"}));
    // Without a rank, status-first is alphabetical.
    EXPECT_EQ(idsOf(sortRosterItems(rows, a, RosterSortMode::statusFirst, n, i)),
              idsOf(sortRosterItems(rows, a, RosterSortMode::alphabetical, n, i)));
    EXPECT_EQ(rows[0].id, "CE10");  // the given list is left alone
}

// A query of spaces normalises to nothing and so matches, and "عبد الله" finds "عبدالله" because
// the joined spelling is what gets compared.
TEST(RosterOrdering, Search) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"أحمد علي", "", true},     {"أحمد علي", "   ", true},          {"احمد علي", "أحمد", true},
        {"Ahmed Ali", "ALI", true}, {"عبدالله ناصر", "عبد الله", true}, {"محمد", "علي", false},
    };
    for (const auto& [text, query, expected] : cases) {
        SCOPED_TRACE(query);
        EXPECT_EQ(matchesNormalizedQuery(QString::fromUtf8(text), QString::fromUtf8(query)), expected);
    }
}

}  // namespace
}  // namespace nuvra::attendance
