/*
 * Checks the prompt rules with tables of small JSON literals and needs no widgets or server. One
 * test runs start values, input kind and badge over the same definition, so that the three are
 * seen to agree on its type. The others cover which values count as missing on submit and how
 * typed number text is stored. The definitions come from one helper, which builds the member from
 * JSON or leaves it out.
 */
#include "platform/reporting/utils/query_parameter_prompt_rules.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using Rules = QueryParameterPromptRules::InputKind;

namespace {

using namespace nuvra::reporting::semantic_testing;

QueryParameterDefinition definition(const char* key, const char* memberJson) {
    QueryParameterDefinition d;
    d.key = QString::fromUtf8(key);
    d.memberCode = d.key;
    // With a null memberJson the member stays unset, which is how the tests reach the "STRING"
    // fallback of dataTypeOf.
    if (memberJson) d.member = StatisticalSemanticMember::fromJson(jsonLiteral(memberJson));
    return d;
}

// A fixed day lets the rows spell out the expected date text, whatever day the test runs on.
const QDate kToday(2026, 12, 28);

TEST(QueryParameterPromptRules, StartValuesAndInputs) {
    struct Row {
        const char* name;
        const char* member;  // null: unknown member
        const char* initial;
        const char* start;  // null: no start value
        Rules kind;
        const char* badge;
    };
    // The rows also cover edge cases: a lower-case "date" must be recognised, a DATE with options
    // must start with "A" and not with today, and the DECIMAL row passes JSON null in place of an
    // object to show that this is accepted.
    const Row rows[] = {
        {"DATE starts today", R"({"code": "d", "dataType": "date"})", "{}", R"("2026-12-28")", Rules::date, "تاريخ"},
        {"DATETIME starts today", R"({"code": "d", "dataType": "DATETIME"})", "{}", R"("2026-12-28")", Rules::date, "تاريخ"},
        {"BOOLEAN starts true", R"({"code": "b", "dataType": "BOOLEAN"})", "{}", "true", Rules::boolean, "منطقي"},
        {"options start with the first", R"({"code": "s", "dataType": "DATE", "optionSource": {"values": ["A", 2]}})", "{}",
         R"("A")", Rules::options, "تاريخ"},
        {"an initial value wins", R"({"code": "b", "dataType": "BOOLEAN"})", R"({"k": false})", "false", Rules::boolean, "منطقي"},
        {"an initial null stays null", R"({"code": "d", "dataType": "DATE"})", R"({"k": null})", "null", Rules::date, "تاريخ"},
        {"INTEGER starts empty", R"({"code": "n", "dataType": "INTEGER"})", "{}", nullptr, Rules::number, "رقم"},
        {"DECIMAL starts empty", R"({"code": "n", "dataType": "DECIMAL"})", "null", nullptr, Rules::number, "رقم"},
        {"unknown member is text", nullptr, "{}", nullptr, Rules::text, "نص"},
        {"empty option list is no options", R"({"code": "s", "optionSource": {"values": []}})", "{}", nullptr, Rules::text, "نص"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto d = definition("k", row.member);
        const Json start = QueryParameterPromptRules::startValues({d}, jsonLiteral(row.initial), kToday);
        // A null pointer and the text "null" mean different things here: the first expects the key
        // to be absent, the second expects it to be present and hold a JSON null.
        if (row.start) {
            ASSERT_TRUE(start.contains("k"));
            EXPECT_EQ(start["k"], jsonLiteral(row.start));
        } else {
            EXPECT_FALSE(start.contains("k"));
        }
        EXPECT_EQ(QueryParameterPromptRules::inputKindOf(d), row.kind);
        EXPECT_EQ(QueryParameterPromptRules::typeBadge(d), QString::fromUtf8(row.badge));
    }
}

TEST(QueryParameterPromptRules, SubmitErrorsNameMissingAndBlankValuesOnly) {
    const QList<QueryParameterDefinition> definitions{definition("a", nullptr), definition("b", nullptr),
                                                      definition("c", nullptr), definition("d", nullptr),
                                                      definition("e", nullptr), definition("f", nullptr)};
    // "c" is left out on purpose, "a" is only spaces and "b" is null, so these three are the
    // expected errors. The values 0 and false look empty but count as answers, and "12a" passes
    // because the type isn't checked.
    const Json values = jsonLiteral(R"({"a": "  ", "b": null, "d": 0, "e": false, "f": "12a"})");
    const auto errors = QueryParameterPromptRules::validate(definitions, values);
    // Compared as a set because a QHash gives its keys in no fixed order.
    EXPECT_EQ(QSet<QString>(errors.keyBegin(), errors.keyEnd()), (QSet<QString>{"a", "b", "c"}));
    for (const QString& error : errors) EXPECT_EQ(error, QStringLiteral("يرجى إدخال قيمة لهذا الحقل"));
    EXPECT_TRUE(
        QueryParameterPromptRules::validate(definitions, jsonLiteral(R"({"a":1,"b":1,"c":"x","d":1,"e":1,"f":1})")).isEmpty());
}

TEST(QueryParameterPromptRules, NumberFieldsStoreNumbersOrTheText) {
    struct Row {
        const char* typed;
        bool decimal;
        const char* stored;
    };
    // "12.5" appears twice to show that the flag alone decides between text and number. "nan"
    // stays text even with the flag set, as it is not a finite number, and "1e3" becomes the real
    // 1000.0. Empty input is stored as "", which validate then reports as blank.
    const Row rows[] = {{" 12 ", false, "12"}, {"12a", false, R"("12a")"}, {"12.5", false, R"("12.5")"}, {"12.5", true, "12.5"},
                        {"-3", true, "-3"},    {"nan", true, R"("nan")"},  {"", false, R"("")"},         {"1e3", true, "1000.0"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(QueryParameterPromptRules::numberFieldValue(QString::fromUtf8(row.typed), row.decimal),
                  jsonLiteral(row.stored));
    }
}

}  // namespace
