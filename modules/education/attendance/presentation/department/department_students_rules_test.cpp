/*
 * Checks the pure helpers that turn a department's students into badge codes, texts and a
 * filtered, sorted list, then the table model that shows them. Most of the rule tests are tables:
 * each row pairs an input with its expected result, and the loop names the row in its failure
 * message. `student` builds the records for the list, text and model tests. The claim code line is
 * compared twice, once as visible text with the direction marks removed and once by the drawn
 * position of its glyphs, because a right string can still be drawn in the wrong order.
 */
#include "modules/education/attendance/presentation/department/department_students_rules.h"
#include "modules/education/attendance/presentation/department/department_students_model.h"
#include "modules/education/attendance/presentation/record_list_test_support.h"
#include "testing/screenshots.h"

#include <QPersistentModelIndex>
#include <QSignalSpy>

#include <QGlyphRun>
#include <QLabel>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

// The percentage is taken as given, not worked out from the counts, so a test can pair any share
// with any counts. Stage 2 and code "A" are the same for each student, whatever `group` says:
// `group` sets just the id that the group filter compares.
FacilityStudent student(const char* id, const char* name, qint64 total = 0, qint64 attended = 0, qint64 absent = 0,
                        std::optional<double> pct = std::nullopt, const char* group = "g1") {
    FacilityStudent s;
    s.id = QString::fromLatin1(id);
    s.studentNumber = QStringLiteral("N-") + s.id;
    s.fullName = QString::fromUtf8(name);
    s.totalSessions = total;
    s.attendedSessions = attended;
    s.absentSessions = absent;
    s.attendancePct = pct;
    s.academicGroupId = QString::fromLatin1(group);
    s.stage = 2;
    s.groupCode = QStringLiteral("A");
    return s;
}

QStringList idsOf(const QList<FacilityStudent>& students) { return recordtest::textsOf(students, &FacilityStudent::id); }

TEST(DepartmentStudentsRules, StatusCodesFollowTheAttendanceShare) {
    // The limits themselves belong to the better band: 90 is SUCCESS and 89.99 WARNING, 85 is
    // WARNING and 84.99 DANGER. A known 0 is DANGER, while an absent percentage is INFO, so the
    // two must not be merged.
    const struct {
        std::optional<double> percent;
        const char* code;
    } rows[] = {{std::nullopt, "INFO"}, {100, "SUCCESS"},  {90, "SUCCESS"}, {89.99, "WARNING"},
                {85, "WARNING"},        {84.99, "DANGER"}, {0, "DANGER"}};
    for (const auto& row : rows) {
        // -1 marks the row without a percentage in the trace, since 0 is a row of its own.
        SCOPED_TRACE(row.percent.value_or(-1));
        EXPECT_EQ(attendanceStatusCode(row.percent), QString::fromLatin1(row.code));
    }
}

TEST(DepartmentStudentsRules, AttendedTextIsZeroOverZeroWithoutSessionsAndCarriesTheShortestPercentage) {
    // With sessions present, a missing percentage prints as 0.0%, as in "2/3 (0.0%)". A whole
    // percentage keeps one decimal (85.0 gives "85.0%") and 85.71 keeps both of its decimals.
    const struct {
        FacilityStudent s;
        bool withPercent;
        const char* text;
    } rows[] = {
        {student("a", "A", 0, 0, 0, std::nullopt), true, "0/0"},
        {student("a", "A", 0, 0, 0, 90.0), false, "0/0"},
        {student("b", "B", 14, 12, 2, 85.71), true, "12/14 (85.71%)"},
        {student("b", "B", 14, 12, 2, 85.71), false, "12/14"},
        {student("c", "C", 20, 17, 3, 85.0), true, "17/20 (85.0%)"},
        {student("d", "D", 13, 12, 1, 92.31), true, "12/13 (92.31%)"},
        {student("e", "E", 3, 2, 1, std::nullopt), true, "2/3 (0.0%)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(attendedText(row.s, row.withPercent), QString::fromLatin1(row.text));
    }
}

TEST(DepartmentStudentsRules, StageAndGroupReadAsOneTextAndTheCodeStandsAloneWithoutAStage) {
    FacilityStudent s = student("a", "A");
    EXPECT_EQ(stageGroupText(s), QStringLiteral("2-A"));
    s.stage.reset();
    EXPECT_EQ(stageGroupText(s), QStringLiteral("A"));
}

TEST(DepartmentStudentsRules, TheVisibleListIsTheGroupThenTheSortAndNoSessionsCountAsNoAbsence) {
    // The order goes by share, not by count: students 4 and 1 each missed one session, but one of
    // five (20 %) ranks above one of ten (10 %). By name the order is Ali, Basim, Huda, Zaid,
    // which is 2, 4, 3, 1.
    const QList<FacilityStudent> loaded{
        student("1", "Zaid", 10, 9, 1, 90, "g1"),          // 10 %
        student("2", "Ali", 0, 0, 0, std::nullopt, "g1"),  // no sessions: 0
        student("3", "Huda", 4, 2, 2, 50, "g2"),           // 50 %
        student("4", "Basim", 5, 4, 1, 80, "g1"),          // 20 %
    };
    const struct {
        // No value means no filter. A group id that nobody has, such as "none", gives an empty
        // list and does not fall back to all students.
        std::optional<QString> group;
        RosterSortMode mode;
        QStringList ids;
    } rows[] = {
        {std::nullopt, RosterSortMode::alphabetical, {"2", "4", "3", "1"}},
        {std::nullopt, RosterSortMode::highestAbsence, {"3", "4", "1", "2"}},
        {QStringLiteral("g1"), RosterSortMode::highestAbsence, {"4", "1", "2"}},
        {QStringLiteral("g2"), RosterSortMode::alphabetical, {"3"}},
        {QStringLiteral("none"), RosterSortMode::alphabetical, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.group.value_or(QStringLiteral("all")).toStdString());
        EXPECT_EQ(idsOf(visibleStudents(loaded, row.group, row.mode)), row.ids);
    }
    // The measure is on a scale of 100, so 1 of 10 is 10.0 and not 0.1; without sessions it is 0.0
    // instead of a division by zero.
    EXPECT_DOUBLE_EQ(absenceMeasure(loaded[0]), 10.0);
    EXPECT_DOUBLE_EQ(absenceMeasure(loaded[1]), 0.0);
}

TEST(DepartmentStudentsRules, ClaimCodesAreCopiedTabSeparatedWithADashForLinkedAndNoFinalBreak) {
    // Neither the second nor the third student has a code. The extra `true` on the third is what
    // makes claimCodeLine show the "kept" text instead of the "linked" one; the copied text
    // ignores it and writes "-" for both.
    const QList<ImportedStudentToken> tokens{{QStringLiteral("N1"), QStringLiteral("ليلى حسن"), QStringLiteral("AB7KD-Q2M4X")},
                                             {QStringLiteral("N2"), QStringLiteral("Omar"), std::nullopt},
                                             {QStringLiteral("N3"), QStringLiteral("Sara"), std::nullopt, true}};
    const struct {
        QList<ImportedStudentToken> students;
        QString copied;
    } rows[] = {
        {tokens, QStringLiteral("N1\tليلى حسن\tAB7KD-Q2M4X\nN2\tOmar\t-\nN3\tSara\t-")},
        {{tokens[1]}, QStringLiteral("N2\tOmar\t-")},
        {{}, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.copied.toStdString());
        EXPECT_EQ(copiedClaimCodes(row.students), row.copied);
        EXPECT_FALSE(copiedClaimCodes(row.students).endsWith(u'\n'));
    }
    const QString linked = QStringLiteral("Linked");
    const QString kept = QStringLiteral("Issued before");
    // Removes the isolate marks U+2066, U+2068 and U+2069, which are invisible but would make the
    // comparison fail. QString::remove changes its string in place, so the line is taken by value.
    const auto shown = [](QString line) { return line.remove(QChar(0x2066)).remove(QChar(0x2068)).remove(QChar(0x2069)); };
    EXPECT_EQ(shown(claimCodeLine(tokens[0], linked, kept)), QStringLiteral("N1 · ليلى حسن → AB7KD-Q2M4X"));
    EXPECT_EQ(shown(claimCodeLine(tokens[1], linked, kept)), QStringLiteral("N2 · Omar → Linked"));
    EXPECT_EQ(shown(claimCodeLine(tokens[2], linked, kept)), QStringLiteral("N3 · Sara → Issued before"));
}

// Laid out as an Arabic screen lays it out, a code that begins with a digit
// reads whole and left to right, with no part of the name inside it.
TEST(DepartmentStudentsRules, AClaimCodeBesideAnArabicNameReadsWhole) {
    // The leading 6 matters: digits have only a weak direction in Unicode text, so beside Arabic
    // letters a digit can be drawn apart from the Latin letters that follow it.
    ImportedStudentToken token;
    token.studentNumber = QStringLiteral("DEMO-102");
    token.fullName = QStringLiteral("يوسف كريم");
    token.claimCode = QStringLiteral("6GSZS-Y38PX");
    // Both base directions are tried because the same string may be ordered differently in each.
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        const QString line = claimCodeLine(token, QStringLiteral("Linked"), QStringLiteral("Issued before"));
        QTextLayout layout(line, QFont(QStringLiteral("Noto Sans Arabic"), 10));
        QTextOption option;
        option.setTextDirection(direction);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine row = layout.createLine();
        // The width is far more than the text needs, so it stays on one row and the x positions
        // can be compared with each other.
        row.setLineWidth(4000);
        layout.endLayout();
        // Positions are looked up in the finished line because the direction marks shift them. The
        // assertions below stop the test on -1, which is no valid place to ask for glyphs.
        const int code = int(line.indexOf(*token.claimCode));
        const int name = int(line.indexOf(token.fullName));
        ASSERT_GE(code, 0);
        ASSERT_GE(name, 0);
        // Where a character is drawn: the middle of its glyphs.
        const auto middleOf = [&](int at) {
            // Uniting with an empty rectangle gives the other one, so the first run needs no
            // special case.
            QRectF drawn;
            for (const QGlyphRun& run : layout.glyphRuns(at, 1)) drawn = drawn.united(run.boundingRect());
            return drawn.center().x();
        };
        // Both ends start beyond any real position, so the first character sets them both.
        qreal left = 1e9, right = -1e9;
        for (int i = 0; i < token.claimCode->size(); ++i) {
            const qreal x = middleOf(code + i);
            // Each character must stand strictly to the right of the one before it; the first has
            // none to compare with.
            if (i > 0) {
                EXPECT_LT(middleOf(code + i - 1), x) << "character " << i << " of the code";
            }
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // This needs the full span of the code, so it runs after the loop above. The name may
        // stand on either side, depending on the base direction.
        for (int i = 0; i < token.fullName.size(); ++i) {
            const qreal x = middleOf(name + i);
            EXPECT_TRUE(x < left || x > right) << "character " << i << " of the name stands inside the code";
        }
    }
    // The line as the codes card draws it on an Arabic screen.
    QLabel label(claimCodeLine(token, QStringLiteral("Linked"), QStringLiteral("Issued before")));
    // The picture is for a person to look at: the check here is just that one was produced, while
    // the drawing order is proved by the layout above.
    label.setLayoutDirection(Qt::RightToLeft);
    label.setFont(QFont(QStringLiteral("Noto Sans Arabic"), 14));
    label.setContentsMargins(16, 12, 16, 12);
    label.resize(520, 56);
    EXPECT_FALSE(
        nuvra::testing::saveScreenshot(&label, QStringLiteral("education/department"), QStringLiteral("claim_code_line_ar"))
            .isNull());
}

TEST(DepartmentStudentsRules, CourseAlertLevelsReadAsBadgeCodes) {
    // Levels other than CRITICAL and WARNING, even unknown ones such as "OK", fall through to
    // SUCCESS.
    const struct {
        const char* level;
        const char* code;
    } rows[] = {{"CRITICAL", "DANGER"}, {"WARNING", "WARNING"}, {"NONE", "SUCCESS"}, {"OK", "SUCCESS"}, {"", "SUCCESS"}};
    for (const auto& row : rows)
        EXPECT_EQ(courseAlertCode(QString::fromLatin1(row.level)), QString::fromLatin1(row.code)) << row.level;
}

TEST(DepartmentStudentsModel, ANewListMovesInsertsAndRemovesRowsInPlace) {
    DepartmentStudentsModel model;
    model.setStudents({student("a", "A"), student("b", "B"), student("c", "C")});
    // A persistent index follows its row through moves and inserts but is invalidated by a reset,
    // so it shows whether the model really kept the row.
    const QPersistentModelIndex b(model.index(1, DepartmentStudentsModel::name));
    // The spies are created after the first fill, so they count just the signals of the second
    // list.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);

    // The same id with new numbers: 3 of 4 is 75 %, below 85 and so DANGER, and the one absence
    // turns on the danger role. Going from a, b, c to c, b, d needs a removal, a move and an
    // insert at once.
    FacilityStudent changed = student("b", "B", 4, 3, 1, 75);
    model.setStudents({student("c", "C"), changed, student("d", "D")});

    EXPECT_EQ(resets.count(), 0);
    EXPECT_GT(moves.count(), 0);
    EXPECT_EQ(idsOf(model.students()), (QStringList{"c", "b", "d"}));
    ASSERT_TRUE(b.isValid()) << "the kept row is the same row";
    EXPECT_EQ(b.row(), 1);
    EXPECT_EQ(b.data(Qt::DisplayRole).toString(), QStringLiteral("B"));
    EXPECT_EQ(model.index(1, DepartmentStudentsModel::attended).data(DepartmentStudentsModel::BadgeTextRole).toString(),
              QStringLiteral("3/4 (75.0%)"));
    EXPECT_EQ(model.index(1, DepartmentStudentsModel::attended).data(DepartmentStudentsModel::BadgeCodeRole).toString(),
              QStringLiteral("DANGER"));
    EXPECT_EQ(model.index(1, DepartmentStudentsModel::absent).data(DepartmentStudentsModel::DangerRole).toBool(), true);
    EXPECT_EQ(model.index(0, DepartmentStudentsModel::absent).data(DepartmentStudentsModel::DangerRole).toBool(), false);
    EXPECT_EQ(model.index(2, DepartmentStudentsModel::position).data().toString(), QStringLiteral("3"));
    EXPECT_EQ(model.rowOf(QStringLiteral("a")), -1);
    EXPECT_EQ(model.columnCount(), 11);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("#"));

    // Emptying the list removes the row itself, so now the persistent index must become invalid.
    model.setStudents({});
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(b.isValid());
}

}  // namespace
}  // namespace nuvra::attendance
