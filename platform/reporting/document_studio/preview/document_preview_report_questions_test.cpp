/*
 * Writes questions as JSON, merges them and checks the resulting form, its starting answers and
 * the way answers return to the queries. The last two tests cover DocumentPreviewAnswerRules,
 * which turns field text into typed JSON, picks the value a field starts with and sets the bounds
 * of a day.
 */
#include "platform/reporting/document_studio/preview/document_preview_report_questions.h"
#include "platform/reporting/document_studio/preview/document_preview_answer_rules.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

// The order of the list becomes the order of the map, and that decides which query counts as first
// in a merge.
OrderedMap<DocumentPreviewQuestions> questionsOf(std::initializer_list<std::pair<const char*, const char*>> byQuery) {
    OrderedMap<DocumentPreviewQuestions> map;
    for (const auto& [ref, text] : byQuery) {
        map.append(QString::fromLatin1(ref), DocumentPreviewQuestions::fromJson(Json::parse(text)));
    }
    return map;
}

DocumentPreviewParameter parameter(const char* json) { return DocumentPreviewParameter::fromJson(Json::parse(json)); }

// "lab" agrees in all three queries, since "string" and "STRING" read as the same type. "ids"
// differs only in `multiple`, and "day" only in its type.
TEST(DocumentPreviewReportQuestions, MergeCombinesSameQuestionsAndListsConflicts) {
    const auto merged = DocumentPreviewReportQuestions::merge(questionsOf({
        {"q1", R"({"parameters": [
            {"code": "lab", "type": "string", "askAtRuntime": true, "required": false, "source": "CONSUMER"},
            {"code": "ids", "type": "INTEGER", "askAtRuntime": true, "multiple": true, "defaultValue": [1]},
            {"code": "hidden", "type": "STRING"},
            {"code": "day", "type": "DATE", "askAtRuntime": true}]})"},
        {"q2", R"({"parameters": [
            {"code": "lab", "type": "STRING", "askAtRuntime": true, "source": "OTHER", "description": "Laboratory",
             "defaultToken": "[Lab]"},
            {"code": "ids", "type": "INTEGER", "askAtRuntime": true},
            {"code": "day", "type": "DATE_TIME", "askAtRuntime": true},
            {"code": "day", "type": "STRING", "askAtRuntime": true}]})"},
        {"q3", R"({"parameters": [{"code": "lab", "type": "STRING", "askAtRuntime": true, "lastValue": "B"}]})"},
    }));
    // "hidden" does not ask at runtime and therefore makes no fourth parameter.
    ASSERT_EQ(merged.parameters.size(), 3);
    const DocumentPreviewParameter& lab = merged.parameters[0];
    EXPECT_EQ(lab.code, "lab");
    // q1 says it is not required, while q2 and q3 leave the member out, which reads as required;
    // one such query is enough.
    EXPECT_TRUE(lab.required);
    EXPECT_EQ(lab.source, "CONSUMER");
    EXPECT_EQ(lab.description, "Laboratory");
    EXPECT_EQ(lab.defaultToken, QString("[Lab]"));
    EXPECT_EQ(lab.lastValue, Json("B"));
    EXPECT_EQ(merged.parameters[1].defaultValue, Json::array({1}));  // the first one stays
    EXPECT_TRUE(merged.parameters[1].multiple);
    EXPECT_EQ(merged.parameters[2].type, "DATE");
    // "day" conflicts twice within q2, first as DATE_TIME and then as STRING, but is listed once.
    EXPECT_EQ(merged.conflicts, (QStringList{"ids", "day"}));
    EXPECT_EQ(*merged.queriesByParameter.find("lab"), (QStringList{"q1", "q2", "q3"}));
    EXPECT_EQ(*merged.queriesByParameter.find("ids"), (QStringList{"q1", "q2"}));
    EXPECT_EQ(*merged.queriesByParameter.find("day"), (QStringList{"q1", "q2"}));
    EXPECT_EQ(merged.queriesByParameter.find("hidden"), nullptr);
}

TEST(DocumentPreviewReportQuestions, InitialAnswersStopAtTheFirstPresentCandidate) {
    const auto merged = DocumentPreviewReportQuestions::merge(questionsOf({{"q1", R"({"parameters": [
        {"code": "a", "askAtRuntime": true, "lastValue": "  ", "defaultToken": "[T]"},
        {"code": "b", "askAtRuntime": true, "defaultToken": "[T]", "defaultValue": 5},
        {"code": "c", "askAtRuntime": true, "defaultValue": 5},
        {"code": "d", "askAtRuntime": true, "lastValue": [], "defaultValue": 5},
        {"code": "e", "askAtRuntime": true, "lastValue": null, "defaultValue": false},
        {"code": "f", "askAtRuntime": true}]})"}}));
    // "a" and "d" stop at a blank lastValue and an empty list, so their defaults are not used. For
    // "e" the null lastValue counts as absent and false is a real answer; "f" has no candidate.
    EXPECT_EQ(merged.initialAnswers().dump(), R"({"b":"[T]","c":5,"e":false})");
}

TEST(DocumentPreviewReportQuestions, FanOutReachesOnlyTheQueriesThatAsk) {
    const auto merged = DocumentPreviewReportQuestions::merge(questionsOf({
        {"q1", R"({"parameters": [{"code": "a", "askAtRuntime": true}, {"code": "b", "askAtRuntime": true}]})"},
        {"q2", R"({"parameters": [{"code": "a", "askAtRuntime": true}, {"code": "c"}]})"},
    }));
    // "c" has an answer but no query asks it at runtime, so it goes nowhere. The empty text for
    // "a" is sent as it is.
    const DocumentPreviewParameterValues values = merged.fanOut(Json{{"a", ""}, {"b", Json::array({1, 2})}, {"c", 3}});
    EXPECT_EQ(values.forQuery("q1").dump(), R"({"a":"","b":[1,2]})");
    EXPECT_EQ(values.forQuery("q2").dump(), R"({"a":""})");
    EXPECT_TRUE(merged.fanOut(Json::object()).byQuery.isEmpty());
}

// Text that does not fit the type is kept as trimmed text instead of being lost. With `multiple`
// the text is split at commas, blank pieces are dropped and each piece is converted alone, so
// "1,,x" gives the number 1 and the text "x".
TEST(DocumentPreviewAnswerRules, CoercionBySingleAndMultipleTypes) {
    const struct {
        const char* parameter;
        const char* text;
        const char* expected;
    } rows[] = {
        {R"({"type": "INTEGER"})", " 42 ", "42"},
        {R"({"type": "INTEGER"})", "4.5", R"("4.5")"},
        {R"({"type": "DECIMAL"})", "2.5", "2.5"},
        {R"({"type": "DECIMAL"})", "2,5", R"("2,5")"},
        {R"({"type": "DECIMAL"})", "nan", R"("nan")"},
        {R"({"type": "STRING"})", " a ", R"("a")"},
        {R"({"type": "INTEGER", "multiple": true})", "1, 2", "[1,2]"},
        {R"({"type": "INTEGER", "multiple": true})", "1,,x", R"([1,"x"])"},
        {R"({"type": "STRING", "multiple": true})", " , ", "[]"},
        {R"({"type": "DECIMAL", "multiple": true})", "0.5,3", "[0.5,3.0]"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DocumentPreviewAnswerRules::coerce(QString::fromLatin1(row.text), parameter(row.parameter)).dump(),
                  row.expected)
            << row.parameter << " " << row.text;
    }
}

TEST(DocumentPreviewAnswerRules, StartingValuesFieldTextsAndDayBounds) {
    using namespace DocumentPreviewAnswerRules;
    const auto multiple = parameter(R"({"code": "ids", "type": "INTEGER", "multiple": true, "lastValue": [3]})");
    // A previous answer beats the lastValue of the parameter, which here is [3].
    EXPECT_EQ(fieldText(startingValue(multiple, Json{{"ids", Json::array({1, 2})}})), "1, 2");
    // The text made for the field must convert back to the same list, or opening and confirming a
    // form would change the answer.
    EXPECT_EQ(coerce(fieldText(startingValue(multiple, Json{{"ids", Json::array({1, 2})}})), multiple).dump(), "[1,2]");
    EXPECT_EQ(startingValue(multiple, Json{{"ids", nullptr}}), Json(nullptr));  // a previous none wins
    EXPECT_EQ(fieldText(startingValue(multiple, Json::object())), "3");
    EXPECT_EQ(startingValue(parameter(R"({"code": "x"})"), Json::object()), std::nullopt);
    // The text "true" counts as on just like the boolean, but other words such as "yes" do not.
    EXPECT_TRUE(switchedOn(Json("true")));
    EXPECT_TRUE(switchedOn(Json(true)));
    EXPECT_FALSE(switchedOn(Json("yes")));
    EXPECT_FALSE(switchedOn(std::nullopt));

    const QDate fifth(2024, 3, 5);
    EXPECT_EQ(fromBound(fifth), QDateTime(fifth, QTime(0, 0), Qt::UTC));
    // The upper bound is the last full second of the same day, so a range from and to 5 March
    // covers that day.
    EXPECT_EQ(toBound(fifth).toString(Qt::ISODate), "2024-03-05T23:59:59Z");
    EXPECT_EQ(dayText(QDateTime(fifth, QTime(23, 59, 59), Qt::UTC)), "2024-03-05");
    // 23:30 at one hour behind UTC is 00:30 UTC on the next day, and the text names the UTC day.
    EXPECT_EQ(dayText(QDateTime(fifth, QTime(23, 30), Qt::OffsetFromUTC, -3600)), "2024-03-06");
}

}  // namespace
}  // namespace nuvra::reporting
