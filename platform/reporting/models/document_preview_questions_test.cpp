/*
 * Feeds JSON literals through DocumentPreviewQuestions::fromJson and checks the records that come
 * out: kept and skipped list entries, flags of the wrong kind, conversion to UTC, and the errors
 * for unusable input. The last test needs no JSON and builds a period directly to check copyWith
 * and isValid.
 */
#include "platform/reporting/models/document_preview_questions.h"
#include "platform/common/error_kinds.h"
#include "platform/reporting/models/reporting_type_error.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;

namespace {

DocumentPreviewQuestions read(const char* text) { return DocumentPreviewQuestions::fromJson(Json::parse(text)); }

TEST(DocumentPreviewQuestionsTest, ParametersAndTheirOwnKeys) {
    const auto questions = read(R"({"parameters": [{"code": "status", "type": "enum", "required": false, "source": "RUNTIME",
        "askAtRuntime": true, "multiple": "yes", "defaultValue": ["A"], "defaultToken": "[Material]", "widget": "chips"}, 5,
        {"code": "from"}]})");
    // Three entries go in and two come out: the bare 5 is not an object and is skipped, so index 1
    // is the parameter with the code "from".
    ASSERT_EQ(questions.parameters.size(), 2);
    const auto& status = questions.parameters[0];
    EXPECT_EQ(status.type, "ENUM");
    EXPECT_FALSE(status.required);
    EXPECT_TRUE(status.askAtRuntime);
    // It was sent as the text "yes", which does not count as true, so the flag falls back to
    // false.
    EXPECT_FALSE(status.multiple);
    EXPECT_EQ(status.defaultValue, Json::array({"A"}));
    EXPECT_EQ(status.defaultToken, QString("[Material]"));
    // Of the keys sent, "widget" is the one the reader does not know by name.
    EXPECT_EQ(status.extra, (Json{{"widget", "chips"}}));
    EXPECT_TRUE(questions.parameters[1].required);
    EXPECT_FALSE(questions.parameters[1].lastValue.has_value());
    EXPECT_FALSE(questions.period.has_value());
    // A null list reads as empty, while an object in place of the list throws.
    EXPECT_TRUE(read(R"({"parameters": null, "period": "month"})").parameters.isEmpty());
    EXPECT_THROW(read(R"({"parameters": {}})"), ReportingTypeError);
}

TEST(DocumentPreviewQuestionsTest, PeriodInUtc) {
    struct Case {
        const char* json;
        QDateTime from;
        bool isDefault;
    };
    // Both cases end at this instant, written once with Z and once without an offset, so one
    // expected value serves both.
    const QDateTime to(QDate(2025, 2, 28), QTime(23, 59, 59), Qt::UTC);
    const Case cases[] = {
        {R"({"period": {"from": "2025-02-01T00:00:00+03:00", "to": "2025-02-28T23:59:59Z", "source": "default"}})",
         QDateTime(QDate(2025, 1, 31), QTime(21, 0), Qt::UTC), true},
        {R"({"period": {"from": "2025-02-01T08:30:00", "to": "2025-02-28T23:59:59", "source": "CUSTOM"}})",
         QDateTime(QDate(2025, 2, 1), QTime(8, 30), Qt::UTC), false},
    };
    for (const Case& c : cases) {
        const auto questions = read(c.json);
        ASSERT_TRUE(questions.period.has_value()) << c.json;
        EXPECT_EQ(questions.period->from, c.from) << c.json;
        // QDateTime equality compares instants and not how they are expressed, so the UTC spec
        // needs a check of its own.
        EXPECT_EQ(questions.period->from.timeSpec(), Qt::UTC) << c.json;
        EXPECT_EQ(questions.period->to, to) << c.json;
        EXPECT_EQ(questions.period->isDefault, c.isDefault) << c.json;
        EXPECT_TRUE(questions.period->isValid()) << c.json;
    }
    // Covers an unreadable text, a missing end, a null end and a number; 20250201 does not pass
    // for a date.
    for (const char* text :
         {R"({"period": {"from": "yesterday", "to": "2025-02-01T00:00:00Z"}})", R"({"period": {"to": "2025-02-01T00:00:00Z"}})",
          R"({"period": {"from": "2025-02-01T00:00:00Z", "to": null}})",
          R"({"period": {"from": "2025-02-01T00:00:00Z", "to": 20250201}})"}) {
        EXPECT_THROW(read(text), FormatError) << text;
    }
}

TEST(DocumentPreviewQuestionsTest, OnlyParametersAskedAtRunTimeAreAskable) {
    const auto questions = read(R"({"parameters": [{"code": "a", "askAtRuntime": true}, {"code": "b"},
        {"code": "c", "askAtRuntime": "true"}, {"code": "d", "askAtRuntime": true, "required": null}]})");
    QStringList codes;
    // The star marks a required parameter, so "d*" also shows that a null "required" counts as
    // true. The code "c" drops out because its flag is the text "true" and not a boolean.
    for (const auto& parameter : questions.askable()) codes.append(parameter.code + (parameter.required ? "*" : ""));
    EXPECT_EQ(codes, (QStringList{"a*", "d*"}));
}

TEST(DocumentPreviewQuestionsTest, ChangingThePeriodMakesItTheUsersOwn) {
    const DocumentPreviewPeriod period{QDateTime(QDate(2025, 2, 1), QTime(0, 0), Qt::UTC),
                                       QDateTime(QDate(2025, 2, 2), QTime(0, 0), Qt::UTC), true};
    const auto later = period.copyWith(std::nullopt, period.to.addDays(1));
    EXPECT_EQ(later.from, period.from);
    EXPECT_EQ(later.to, period.to.addDays(1));
    EXPECT_FALSE(later.isDefault);
    // Moving the start to the old end makes both ends equal, and isValid needs the start to be
    // strictly earlier.
    EXPECT_FALSE(period.copyWith(period.to, std::nullopt).isValid());
}

}  // namespace
