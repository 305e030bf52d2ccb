/*
 * Checks the parameter functions in three steps: which values count as parameters, which
 * definitions a tree yields, and what substitution leaves behind. Inputs and expected results are
 * mostly JSON texts, turned into values and trees by `jsonLiteral` and `tree`. The keys expected
 * from extraction have the same form as those supplied to substitution, so the tests together hold
 * both to one key scheme.
 */
#include "platform/reporting/utils/query_parameter_helper.h"

#include "platform/reporting/models/statistical_semantic_catalog.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;

namespace {

using namespace nuvra::reporting::semantic_testing;

std::optional<SemanticFilterNode> tree(const char* text) { return SemanticFilterNode::fromJson(jsonLiteral(text)); }

// Built once and kept for the whole run, since the member index made from it holds pointers.
// `status` has an Arabic label as well; the other two have English labels alone.
const StatisticalSemanticCatalog& catalog() {
    static const StatisticalSemanticCatalog value = StatisticalSemanticCatalog::fromJson(jsonLiteral(R"({
      "fields": [{"code": "status", "dataType": "STRING", "labels": {"en": "Status", "ar": "الحالة"}},
                 {"code": "created_at", "dataType": "DATE", "labels": {"en": "Created"}}],
      "measures": [{"code": "amount", "kind": "MEASURE", "dataType": "DECIMAL", "labels": {"en": "Amount"}}]})"));
    return value;
}

// In `expected`, an empty bound stands for a definition without one, and an empty list means the
// tree has no parameters at all.
struct KeyRow {
    const char* name;
    const char* tree;
    const char* language;
    // key|label|bound|raw per definition, in order
    std::vector<std::tuple<const char*, const char*, const char*, const char*>> expected;
};

// Runs both functions on every value, so it also shows what `extractPrompt` gives for values that
// are not parameters.
TEST(QueryParameterHelper, TokenForms) {
    // `value` is JSON text, so a string carries its own quotes inside the raw literal, while 5 and
    // null are written bare.
    struct Row {
        const char* value;
        bool parameter;
        const char* prompt;
    };
    // Both brackets are needed: "Start]" and "[x" keep the bracket they have and are not
    // parameters. "[]" is one although its prompt is empty, and null has an empty prompt without
    // being one.
    const Row rows[] = {
        {R"("[Start date]")", true, "Start date"},
        {R"("  [x]  ")", true, "x"},
        {R"("[]")", true, ""},
        {R"("[ Start date ]")", true, "Start date"},
        {R"("Start]")", false, "Start]"},
        {R"("[x")", false, "[x"},
        {R"("[")", false, "["},
        {"5", false, "5"},
        {"2.5", false, "2.5"},
        {"true", false, "true"},
        {"null", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(QueryParameterHelper::isParameterValue(jsonLiteral(row.value)), row.parameter);
        EXPECT_EQ(QueryParameterHelper::extractPrompt(jsonLiteral(row.value)), QString::fromUtf8(row.prompt));
    }
}

TEST(QueryParameterHelper, DefinitionsFollowNodePositions) {
    // Keys are built from positions. In the last row `ghost` is child 0 of the group at position
    // 1, hence "param_1_0_ghost"; the operators of the groups add nothing to it. The range with
    // lower-case "between" has three elements, and its third gives no definition although it is
    // bracketed.
    const KeyRow rows[] = {
        {"root condition, empty brackets take the member label",
         R"({"memberCode": "status", "operatorCode": "EQ", "value": "[]"})",
         "en",
         {{"param_status", "Status", "", R"("[]")"}}},
        {"label in the display language",
         R"({"memberCode": "status", "operatorCode": "EQ", "value": " [] "})",
         "ar",
         {{"param_status", "الحالة", "", R"(" [] ")"}}},
        {"prompt wins over the label",
         R"({"memberCode": "status", "operatorCode": "EQ", "value": "[Which status?]"})",
         "en",
         {{"param_status", "Which status?", "", R"("[Which status?]")"}}},
        {"a fixed value asks nothing", R"({"memberCode": "status", "operatorCode": "EQ", "value": "OPEN"})", "en", {}},
        {"range with a fixed lower bound",
         R"({"memberCode": "amount", "operatorCode": "BETWEEN", "value": [5, "[]"]})",
         "en",
         {{"param_amount_to", "Amount (إلى)", "to", R"("[]")"}}},
        {"lower-case between, both bounds, second child of a group",
         R"({"operator": "AND", "children": [{"memberCode": "status", "operatorCode": "EQ", "value": "x"},
             {"memberCode": "created_at", "operatorCode": "between", "value": ["[]", "[Until]", "[ignored]"]}]})",
         "en",
         {{"param_1_created_at_from", "Created (من)", "from", R"("[]")"},
          {"param_1_created_at_to", "Until", "to", R"("[Until]")"}}},
        {"one-element range asks only its lower bound",
         R"({"memberCode": "amount", "operatorCode": "BETWEEN", "value": ["[Low]"]})",
         "en",
         {{"param_amount_from", "Low", "from", R"("[Low]")"}}},
        {"between over a scalar is a plain condition",
         R"({"memberCode": "amount", "operatorCode": "BETWEEN", "value": "[]"})",
         "en",
         {{"param_amount", "Amount", "", R"("[]")"}}},
        {"two conditions on one member, nested, unknown member keeps its code",
         R"({"operator": "OR", "children": [{"memberCode": "status", "operatorCode": "EQ", "value": "[]"},
             {"operator": "AND", "children": [{"memberCode": "ghost", "operatorCode": "EQ", "value": "[]"},
                                              {"memberCode": "status", "operatorCode": "NEQ", "value": "[Not]"}]}]})",
         "en",
         {{"param_0_status", "Status", "", R"("[]")"},
          {"param_1_0_ghost", "ghost", "", R"("[]")"},
          {"param_1_1_status", "Not", "", R"("[Not]")"}}},
    };
    const auto index = semanticMembersByCode(catalog());
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto node = tree(row.tree);
        const auto found = QueryParameterHelper::extractParameters(QString::fromUtf8(row.language), index, node);
        // Ties the yes-or-no answer to the list: it must be true exactly when the row expects
        // definitions.
        EXPECT_EQ(QueryParameterHelper::hasParameters(node), !row.expected.empty());
        // Stops the test on a mismatch, since the loop below indexes `found` by the expected size.
        ASSERT_EQ(found.size(), qsizetype(row.expected.size()));
        for (std::size_t i = 0; i < row.expected.size(); ++i) {
            const auto& [key, label, bound, raw] = row.expected[i];
            EXPECT_EQ(found[i].key, QString::fromUtf8(key));
            EXPECT_EQ(found[i].label, QString::fromUtf8(label));
            EXPECT_EQ(found[i].bound.value_or(QString()), QString::fromUtf8(bound));
            // The raw value keeps its spaces, as in " [] ", although the prompt is read from the
            // trimmed text.
            EXPECT_EQ(found[i].rawValue, jsonLiteral(raw));
            // `ghost` is the one code with a definition in these rows that the catalog lacks, so
            // it alone comes without a member.
            EXPECT_EQ(found[i].member.has_value(), found[i].memberCode != QLatin1String("ghost"));
        }
    }
    EXPECT_TRUE(QueryParameterHelper::extractParameters("en", index, std::nullopt).isEmpty());
    EXPECT_FALSE(QueryParameterHelper::hasParameters(std::nullopt));
}

// Also checks that what is not replaced comes through unchanged, apart from ranges, which are
// brought to two bounds.
TEST(QueryParameterHelper, SubstitutionReplacesGivenKeysOnly) {
    struct Row {
        const char* name;
        const char* tree;
        const char* values;
        const char* expected;
    };
    // The row with the fixed bound supplies both keys: the value for `_from` is ignored because
    // the lower bound is not a parameter, and `_to` is filled. The range [1, "[]", 9] loses its 9
    // even though no values are given.
    const Row rows[] = {
        {"plain value", R"({"memberCode": "status", "operatorCode": "EQ", "value": "[]"})", R"({"param_status": "OPEN"})",
         R"({"memberCode": "status", "operatorCode": "EQ", "value": "OPEN"})"},
        {"null replaces too", R"({"memberCode": "status", "operatorCode": "EQ", "value": "[]"})", R"({"param_status": null})",
         R"({"memberCode": "status", "operatorCode": "EQ", "value": null})"},
        {"missing key keeps the token", R"({"memberCode": "status", "operatorCode": "EQ", "value": "[]"})", R"({"other": 1})",
         R"({"memberCode": "status", "operatorCode": "EQ", "value": "[]"})"},
        {"empty values still make ranges two bounds",
         R"({"operator": "AND", "children": [{"memberCode": "amount", "operatorCode": "BETWEEN", "value": [1, "[]", 9]},
             {"memberCode": "status", "operatorCode": "EQ", "value": "[]"}]})",
         "{}",
         R"({"operator": "AND", "children": [{"memberCode": "amount", "operatorCode": "BETWEEN", "value": [1, "[]"]},
             {"memberCode": "status", "operatorCode": "EQ", "value": "[]"}]})"},
        {"one-element range gives that element and null", R"({"memberCode": "amount", "operatorCode": "BETWEEN", "value": [3]})",
         "{}", R"({"memberCode": "amount", "operatorCode": "BETWEEN", "value": [3, null]})"},
        {"fixed bound stays, parameter bound is filled",
         R"({"operator": "OR", "children": [{"memberCode": "x", "operatorCode": "EQ", "value": 1},
             {"memberCode": "created_at", "operatorCode": "BETWEEN", "value": ["2024-01-01", "[]"]}]})",
         R"({"param_1_created_at_to": "2024-12-31", "param_1_created_at_from": "1999-01-01"})",
         R"({"operator": "OR", "children": [{"memberCode": "x", "operatorCode": "EQ", "value": 1},
             {"memberCode": "created_at", "operatorCode": "BETWEEN", "value": ["2024-01-01", "2024-12-31"]}]})"},
        {"keys of two conditions on one member stay apart",
         R"({"operator": "AND", "children": [{"memberCode": "status", "operatorCode": "EQ", "value": "[A]"},
             {"memberCode": "status", "operatorCode": "NEQ", "value": "[B]"}]})",
         R"({"param_0_status": "OPEN", "param_1_status": "CLOSED"})",
         R"({"operator": "AND", "children": [{"memberCode": "status", "operatorCode": "EQ", "value": "OPEN"},
             {"memberCode": "status", "operatorCode": "NEQ", "value": "CLOSED"}]})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto result = QueryParameterHelper::substituteParameters(jsonLiteral(row.values), tree(row.tree));
        // Must stop the test on failure, because `result` is dereferenced next.
        ASSERT_TRUE(result.has_value());
        // The expected text goes through `tree` as well, so both sides are written out by the same
        // `toJson` before they are compared.
        EXPECT_EQ(result->toJson(), tree(row.expected)->toJson());
    }
    // No tree gives no tree, even when a values object is passed.
    EXPECT_FALSE(QueryParameterHelper::substituteParameters(jsonLiteral("{}"), std::nullopt).has_value());
}

}  // namespace
