/*
 * Checks the query builder's rules for member chips, search, grouping, sorting and limits against
 * tables of inputs and expected results, without creating a widget. One catalog is parsed from the
 * JSON text below and indexed by member code, and the tests that need catalog members share both.
 * Some rules are chained: query members are mapped to catalog members, those are narrowed to
 * candidates, and the sort row read from them feeds the two functions that write a new sort. The
 * shared catalog and index are const, so the tests do not depend on their order.
 */
#include "platform/reporting/presentation/query_builder/query_member_rules.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
namespace memberRules = nuvra::reporting::QueryMemberRules;

namespace {

// The gaps and odd spellings here are test inputs. "plain" has no kind and no labels, "req.count"
// has no labels, "loose" belongs to no entity and "empty" owns no member. The description of
// "req.note" is padded and in mixed case for the search test, and "sortable" is set on four
// members only, which the sort candidates depend on. Adding a member to "req" or "cust" changes
// the expected picker groups.
const char* const kMemberCatalog = R"({
  "entities": [{"code": "req", "labels": {"en": "Requests"}}, {"code": "cust", "labels": {"en": "Customers"}},
               {"code": "empty", "labels": {"en": "Nothing here"}}],
  "fields": [{"code": "req.note", "kind": "FIELD", "dataType": "string", "entityCode": "req",
              "labels": {"en": "Note", "ar": "ملاحظة"}, "description": {"en": "  Free TEXT  "}, "sortable": true},
             {"code": "req.created", "kind": "FIELD", "dataType": "TIMESTAMP", "entityCode": "req",
              "labels": {"en": "Created", "ar": "أنشئ"}},
             {"code": "cust.name", "kind": "FIELD", "dataType": "string", "entityCode": "cust",
              "labels": {"en": "Customer", "ar": "العميل"}, "sortable": true},
             {"code": "loose", "kind": "FIELD", "dataType": "string", "entityCode": "", "labels": {"en": "Loose"}},
             {"code": "plain", "dataType": "string", "entityCode": "cust"}],
  "dimensions": [{"code": "req.status", "kind": "DIMENSION", "dataType": "string", "entityCode": "req",
                  "labels": {"en": "Status", "ar": "الحالة"}, "sortable": true}],
  "measures": [{"code": "req.amount", "kind": "MEASURE", "dataType": "Float", "entityCode": "req",
                "labels": {"en": "Amount", "ar": "المبلغ"}, "aggregationSemantics": "SUM", "sortable": true},
               {"code": "req.count", "kind": "MEASURE", "dataType": "integer", "entityCode": "req"}]})";

// Parsed on first use and kept for the whole run, because the tests hold plain pointers to its
// members.
const StatisticalSemanticCatalog& memberCatalog() {
    static const StatisticalSemanticCatalog catalog =
        StatisticalSemanticCatalog::fromJson(semantic_testing::jsonLiteral(kMemberCatalog));
    return catalog;
}

// The index stores raw pointers and owns no member. Its initialiser calls memberCatalog() first,
// so the catalog is complete before the index and is destroyed after it.
const memberRules::MemberIndex& memberIndex() {
    static const memberRules::MemberIndex index = semanticMembersByCode(memberCatalog());
    return index;
}

// Reduces members to their codes, in order, so that an expectation compares both content and order
// and a failure prints readable names. It dereferences every pointer, so the list must not hold
// null.
QStringList codesOf(const QList<const StatisticalSemanticMember*>& members) {
    QStringList codes;
    for (const StatisticalSemanticMember* member : members) codes.append(member->code);
    return codes;
}

// Leaving out `aggregation` gives an empty optional. That differs from passing QString(), an
// aggregation that is present but blank, which the chip test covers separately.
SemanticQueryMember queryMember(const char* code, const char* role, std::optional<QString> aggregation = {}) {
    return {QString::fromUtf8(code), QString::fromUtf8(role), std::move(aggregation)};
}

}  // namespace

// Every type offers the three base entries, dates add MIN and MAX, and numbers add SUM and AVG
// before those two. The type names are spelled in mixed case because the match must ignore case.
TEST(QueryMemberRules, AggregationChoicesFollowTheDataType) {
    struct Row {
        std::optional<QString> dataType;  // none: a member missing from the catalog
        QStringList codes;
    };
    // The leading "" stands for the entry without a code, which the loop below also turns into an
    // empty string.
    const QStringList base{"", "COUNT", "COUNT_DISTINCT"};
    const Row rows[] = {
        {QStringLiteral("string"), base},
        {QStringLiteral("TIMESTAMP"), base + QStringList{"MIN", "MAX"}},
        {QStringLiteral("date"), base + QStringList{"MIN", "MAX"}},
        {QStringLiteral("DateTime"), base + QStringList{"MIN", "MAX"}},
        {QStringLiteral("float"), base + QStringList{"SUM", "AVG", "MIN", "MAX"}},
        {QStringLiteral("INTEGER"), base + QStringList{"SUM", "AVG", "MIN", "MAX"}},
        {QStringLiteral("decimal"), base + QStringList{"SUM", "AVG", "MIN", "MAX"}},
        {QStringLiteral("number"), base + QStringList{"SUM", "AVG", "MIN", "MAX"}},
        {QStringLiteral("boolean"), base},
        {std::nullopt, base},
    };
    for (const Row& row : rows) {
        StatisticalSemanticMember member;
        member.dataType = row.dataType.value_or(QString());
        // A row without a data type passes null here, the case of a member the catalog does not
        // know; the member built above is then unused.
        const QList<memberRules::AggregationChoice> choices = memberRules::aggregationChoices(row.dataType ? &member : nullptr);
        QStringList codes;
        for (const memberRules::AggregationChoice& choice : choices) {
            codes.append(choice.code.value_or(QString()));
            // The label key is the code in lower case behind a fixed prefix: COUNT_DISTINCT gives
            // "report_query_agg_count_distinct", and the entry without a code ends in "none".
            EXPECT_EQ(choice.labelKey,
                      QStringLiteral("report_query_agg_") + (choice.code ? choice.code->toLower() : QStringLiteral("none")));
        }
        EXPECT_EQ(codes, row.codes) << row.dataType.value_or("missing").toStdString();
        // The list of codes cannot tell a missing code from a blank one, since both become "".
        // This makes sure that the first entry really has no code.
        EXPECT_FALSE(choices.constFirst().code.has_value());
    }
}

TEST(QueryMemberRules, ChipTextEmphasisAndMenu) {
    struct Row {
        SemanticQueryMember member;
        const char* language;
        QString text;
        bool emphasised;
        bool menu;
    };
    // A present but blank aggregation counts as none, so "cust.name" shows plain "Customer"
    // without emphasis. "req.count" has no labels and "gone.member" is not in the catalog; both
    // fall back to the member code. A measure is emphasised even without an aggregation and has no
    // menu in either case.
    const Row rows[] = {
        {queryMember("req.amount", "MEASURE", QStringLiteral("SUM")), "en", "SUM(Amount)", true, false},
        {queryMember("cust.name", "FIELD", QStringLiteral("COUNT_DISTINCT")), "en", "COUNT_DISTINCT(Customer)", true, true},
        {queryMember("cust.name", "FIELD", QStringLiteral("COUNT_DISTINCT")), "ar", "COUNT_DISTINCT(العميل)", true, true},
        {queryMember("cust.name", "FIELD"), "en", "Customer", false, true},
        {queryMember("cust.name", "FIELD", QString()), "en", "Customer", false, true},
        {queryMember("req.count", "MEASURE"), "ar", "req.count", true, false},
        {queryMember("gone.member", "DIMENSION", QStringLiteral("COUNT")), "en", "COUNT(gone.member)", true, true},
        {queryMember("gone.member", "DIMENSION"), "en", "gone.member", false, true},
    };
    for (const Row& row : rows) {
        // QHash::value gives a null pointer for an unknown code, so the "gone.member" rows also
        // cover chipText without a catalog member.
        const StatisticalSemanticMember* member = memberIndex().value(row.member.memberCode);
        EXPECT_EQ(memberRules::chipText(row.member, member, QString::fromUtf8(row.language)), row.text);
        EXPECT_EQ(memberRules::chipEmphasised(row.member), row.emphasised) << row.text.toStdString();
        EXPECT_EQ(memberRules::chipHasMenu(row.member), row.menu) << row.text.toStdString();
    }
}

TEST(QueryMemberRules, SearchMatchesCodeLabelsAndDescription) {
    struct Row {
        const char* code;
        const char* search;
        bool matches;
    };
    // The search takes no language, so Arabic and English labels both match whatever the interface
    // language is. "REQ.NO" finds "req.note" because the query is lower-cased, and "free text"
    // finds the description "  Free TEXT  ".
    const Row rows[] = {
        {"req.note", "", true},          {"req.note", "   ", true},       {"req.note", "REQ.NO", true},
        {"req.note", "  note ", true},   {"req.note", "ملاحظة", true},    {"req.note", "free text", true},
        {"req.note", "customer", false}, {"cust.name", "Customer", true}, {"cust.name", "العميل", true},
        {"req.status", "stat", true},    {"req.status", "amount", false},
    };
    for (const Row& row : rows) {
        const StatisticalSemanticMember* member = memberIndex().value(QString::fromUtf8(row.code));
        // A fatal check, because the next statement dereferences the member.
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(memberRules::matchesSearch(*member, QString::fromUtf8(row.search)), row.matches)
            << row.code << " / " << row.search;
    }
}

TEST(QueryMemberRules, PickerGroupsFollowTheSelectedEntities) {
    struct Row {
        QStringList selected;
        const char* search;
        QStringList groups;  // "entity:member,member"
    };
    // Within a group the fields come first, then dimensions, then measures, as "req" shows. A
    // blank search keeps "empty" and even the unknown "missing" as groups without members.
    // Searching for "note" leaves just "req", as neither "cust" nor "empty" has a match. "loose"
    // has no entity and so appears in no group.
    const Row rows[] = {
        {{"req", "cust", "empty"},
         "",
         {"req:req.note,req.created,req.status,req.amount,req.count", "cust:cust.name,plain", "empty:"}},
        {{"cust", "req"}, "  ", {"cust:cust.name,plain", "req:req.note,req.created,req.status,req.amount,req.count"}},
        {{"req", "cust", "empty"}, "note", {"req:req.note"}},
        {{"req", "cust"}, "nothing matches this", {}},
        {{"missing"}, "", {"missing:"}},
        {{}, "", {}},
    };
    for (const Row& row : rows) {
        QStringList groups;
        for (const memberRules::PickerGroup& group :
             memberRules::pickerGroups(memberCatalog(), row.selected, QString::fromUtf8(row.search)))
            groups.append(group.entityCode + u':' + codesOf(group.members).join(u','));
        EXPECT_EQ(groups, row.groups) << row.selected.join(u',').toStdString() << " / " << row.search;
    }
}

// Runs one query through the mapping and both filters. "gone.member" drops out in the mapping;
// "req.amount" is a measure, so it may be sorted by but not grouped by; "req.created" and "plain"
// can be grouped by but are not marked sortable.
TEST(QueryMemberRules, GroupingAndSortCandidatesFromTheQueryMembers) {
    const QList<SemanticQueryMember> members{queryMember("req.amount", "MEASURE", QStringLiteral("SUM")),
                                             queryMember("gone.member", "FIELD"),
                                             queryMember("req.status", "DIMENSION"),
                                             queryMember("req.created", "FIELD"),
                                             queryMember("plain", "FIELD"),
                                             queryMember("cust.name", "FIELD")};
    const auto mapped = memberRules::mappedMembers(members, memberIndex());
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(codesOf(mapped), (QStringList{"req.amount", "req.status", "req.created", "plain", "cust.name"}));
    EXPECT_EQ(codesOf(memberRules::groupingCandidates(mapped)), (QStringList{"req.status", "req.created", "plain", "cust.name"}));
    EXPECT_EQ(codesOf(memberRules::sortCandidates(mapped)), (QStringList{"req.amount", "req.status", "cust.name"}));
    EXPECT_TRUE(memberRules::mappedMembers({}, memberIndex()).isEmpty());
}

TEST(QueryMemberRules, GroupingChipsAppendAndRemoveTheFirstOccurrence) {
    struct Row {
        QStringList grouping;
        const char* code;
        bool selected;
        QStringList next;
    };
    // Deselecting removes one occurrence: "a", "b", "a" without "a" becomes "b", "a". Deselecting
    // a code that is not in the list leaves the list as it was.
    const Row rows[] = {
        {{}, "a", true, {"a"}},
        {{"a"}, "b", true, {"a", "b"}},
        {{"a", "b", "a"}, "a", false, {"b", "a"}},
        {{"b"}, "a", false, {"b"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(memberRules::toggledGrouping(row.grouping, QString::fromUtf8(row.code), row.selected), row.next);
    // Selecting a chip and then deselecting it must bring back the original grouping.
    const QStringList twice =
        memberRules::toggledGrouping(memberRules::toggledGrouping({"x"}, QStringLiteral("y"), true), QStringLiteral("y"), false);
    EXPECT_EQ(twice, QStringList{"x"});
}

TEST(QueryMemberRules, SortRowChoiceAndDirection) {
    // "req.amount" is sortable in the catalog but is left out of this query, so a sort on it has a
    // current member and no shown one.
    const auto candidates = memberRules::sortCandidates(
        memberRules::mappedMembers({queryMember("req.status", "DIMENSION"), queryMember("cust.name", "FIELD")}, memberIndex()));
    struct Row {
        QList<SemanticQuerySort> sort;
        std::optional<QString> current;
        bool ascending;
        std::optional<QString> shown;
        QString chosenDirection;  // after choosing "cust.name"
        std::optional<QString> flippedDirection;
    };
    // The direction is compared exactly: lower-case "asc" counts as descending, so choosing a
    // member writes "DESC" and flipping writes "ASC". With two entries just the first is read, and
    // the written sort holds one entry. With no entry a choice starts at "DESC" and there is
    // nothing to flip.
    const Row rows[] = {
        {{}, std::nullopt, false, std::nullopt, "DESC", std::nullopt},
        {{{"req.status", "ASC"}}, "req.status", true, "req.status", "ASC", "DESC"},
        {{{"req.status", "DESC"}}, "req.status", false, "req.status", "DESC", "ASC"},
        {{{"req.status", "asc"}}, "req.status", false, "req.status", "DESC", "ASC"},
        {{{"req.status", "ASC"}, {"cust.name", "DESC"}}, "req.status", true, "req.status", "ASC", "DESC"},
        {{{"req.amount", "ASC"}}, "req.amount", true, std::nullopt, "ASC", "DESC"},
    };
    for (const Row& row : rows) {
        const memberRules::SortRow shown = memberRules::sortRow(row.sort, candidates);
        EXPECT_EQ(shown.currentMember, row.current);
        EXPECT_EQ(shown.ascending, row.ascending);
        EXPECT_EQ(shown.shownMember, row.shown);
        const QList<SemanticQuerySort> chosen = memberRules::chosenSort(shown, QStringLiteral("cust.name"));
        EXPECT_EQ(chosen, (QList<SemanticQuerySort>{{"cust.name", row.chosenDirection}}));
        const auto flipped = memberRules::flippedSort(shown);
        // Fatal, so that the block below can dereference the expected direction; each row that has
        // one also has a current member.
        ASSERT_EQ(flipped.has_value(), row.flippedDirection.has_value());
        if (flipped) {
            EXPECT_EQ(*flipped, (QList<SemanticQuerySort>{{*row.current, *row.flippedDirection}}));
        }
    }
}

TEST(QueryMemberRules, LimitSliderClampsAndSnaps) {
    // Reading a stored limit clamps it but does not round it: 1234 stays 1234, while 20 becomes 50
    // and 10000 becomes 5000.
    const std::pair<qint64, int> positions[] = {{20, 50}, {50, 50}, {1234, 1234}, {5000, 5000}, {10000, 5000}, {-3, 50}};
    for (const auto& [limit, position] : positions) EXPECT_EQ(memberRules::sliderPosition(limit), position) << limit;
    // Writing rounds to the step as well: 74.9 / 50 is 1.498 and gives 50, 75 / 50 is 1.5 and
    // gives 100, and 1234 / 50 is 24.68 and gives 1250. Values outside the range end at 50 or
    // 5000.
    const std::pair<double, int> writes[] = {{50, 50},       {74.9, 50},   {75, 100}, {1234, 1250},
                                             {4999.4, 5000}, {9000, 5000}, {10, 50}};
    for (const auto& [value, limit] : writes) {
        EXPECT_EQ(memberRules::limitFromSlider(value), limit) << value;
        EXPECT_EQ(limit % memberRules::limitStep, 0);
    }
}
