/*
 * Checks how report summaries, report details, parameters and document items are read from JSON.
 * Small JSON literals go through the matching `fromJson`, and the resulting fields or derived
 * answers, such as localized texts and lock state, are compared with the expected ones. Beside
 * these tables stand lists of inputs of the wrong kind, for which the read must throw
 * ReportingTypeError instead of falling back to a default. Document items are read against a fixed
 * clock, so the date they take when none can be read is predictable.
 */
#include "platform/reporting/models/runnable_report_records.h"
#include "platform/reporting/models/reporting_type_error.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;

namespace {

// A clock that stands still.
class StillClock final : public Clock {
public:
    explicit StillClock(QDateTime moment) : moment_(std::move(moment)) {}
    QDateTime now() const override { return moment_; }
    // Does not follow `moment_`: an interval measured with this clock is 0 long.
    qint64 monotonicMs() const override { return 0; }
    // Drops the callback and hands back 0 as its id, so code that waits for a scheduled call would
    // wait for good under this clock.
    CallId callAfter(std::chrono::milliseconds, QObject*, std::function<void()>) override { return 0; }
    void cancelCall(CallId) override {}

private:
    QDateTime moment_;
};

TEST(RunnableReportSummaryTest, LocalizedNameAndDescription) {
    struct Case {
        const char* json;
        const char* language;
        const char* name;
        const char* description;
    };
    // Name and description fall back differently. With only Arabic given and "en" asked, the name
    // ends at the code "c", while the fourth row's description does reach the Arabic text. A text
    // of spaces or a tab counts as blank, so the Kurdish "  " is passed over and "  spaced words
    // " returns without its outer spaces.
    const Case cases[] = {
        {R"({"code": "c", "name": {"en": "English"}})", "ar", "English", ""},
        {R"({"code": "c", "name": {"ar": "عربي"}})", "en", "c", ""},
        {R"({"code": "c", "name": {}, "description": {"ku": "  ", "en": "  spaced words  ", "ar": "عربي"}})", "ku", "c",
         "spaced words"},
        {R"({"code": "c", "description": {"ku": " ", "en": "", "ar": " عربي "}})", "ku", "c", "عربي"},
        {R"({"code": "c", "description": {"ku": " ", "en": "\t", "ar": ""}})", "ku", "c", ""},
    };
    for (const Case& c : cases) {
        const auto summary = RunnableReportSummary::fromJson(Json::parse(c.json));
        EXPECT_EQ(summary.localizedName(c.language), QString::fromUtf8(c.name)) << c.json;
        EXPECT_EQ(summary.localizedDescription(c.language), QString::fromUtf8(c.description)) << c.json;
    }
    // The number 5 is read as the text "5", and an `updatedAt` that is no date does not stop the
    // read.
    EXPECT_EQ(RunnableReportSummary::fromJson(Json::parse(R"({"updatedAt": "no date", "reportUuid": 5})")).reportUuid, "5");
    // The summary has no revision field, yet a revision given as text still fails the read.
    for (const char* text : {R"({"name": "n"})", R"({"description": []})", R"({"revision": "1"})"}) {
        EXPECT_THROW(RunnableReportSummary::fromJson(Json::parse(text)), ReportingTypeError) << text;
    }
}

TEST(RunnableReportDetailTest, BoundQueryCountIsAnIntegerOnly) {
    struct Case {
        const char* json;
        std::optional<qint64> count;
    };
    // A count of the wrong kind is dropped, not refused: 3.0 is a floating-point number in JSON
    // and "3" a text, so both give no count and no error.
    const Case cases[] = {{R"({"boundQueryCount": 3})", 3},
                          {R"({"boundQueryCount": 3.0})", std::nullopt},
                          {R"({"boundQueryCount": "3"})", std::nullopt},
                          {R"({})", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(RunnableReportDetail::fromJson(Json::parse(c.json)).boundQueryCount, c.count) << c.json;
    // Languages become texts one by one: 5 turns into "5", and null into the word "null" instead
    // of being left out. The "x" among the parameters is no object, but does not fail the read.
    const auto detail = RunnableReportDetail::fromJson(Json::parse(R"({"code": "c", "supportedLanguages": ["ar", 5, null],
        "parameters": [{"code": "p", "required": false}, "x"], "supportedFormats": ["pdf"]})"));
    EXPECT_EQ(detail.summary.code, "c");
    EXPECT_EQ(detail.supportedLanguages, (QStringList{"ar", "5", "null"}));
    // The detail keeps neither parameters nor formats, but a value that is no list in their place
    // is refused all the same.
    for (const char* text : {R"({"supportedLanguages": "ar"})", R"({"parameters": {}})", R"({"supportedFormats": 1})"}) {
        EXPECT_THROW(RunnableReportDetail::fromJson(Json::parse(text)), ReportingTypeError) << text;
    }
    // The text "false" is not the JSON false, so the parameter stays required.
    const auto parameter =
        ReportParameterSchema::fromJson(Json::parse(R"({"code": "p", "required": "false", "defaultValue": [1]})"));
    EXPECT_TRUE(parameter.required);
    // An empty optional equals no value, so this also proves that a default value was set.
    EXPECT_EQ(parameter.defaultValue, Json::array({1}));
}

TEST(DmsDocumentItemTest, VersionsStatusAndDates) {
    const StillClock clock(QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC));
    struct Case {
        const char* json;
        qint64 versionCount;
        qint64 versionNumber;
        bool locked;
        bool draft;
        bool cryptographicLock;
    };
    // Status is compared without regard to case: "approved" locks and "Draft" is a draft. In the
    // third row the text "later" still counts as a version, giving 2, while number 3 and hash "h"
    // come from the first entry. A null version number reads as 1, the same as having no versions.
    const Case cases[] = {
        {R"({})", 0, 1, false, true, false},
        {R"({"status": "approved", "versions": null})", 0, 1, true, false, false},
        {R"({"status": "LOCKED", "versions": [{"version_number": 3, "version_hash": "h"}, "later"]})", 2, 3, true, false, true},
        {R"({"status": "Draft", "versions": [{"version_number": null, "attachments": [{"attachment_role": "PDF"}]}]})", 1, 1,
         false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto item = DmsDocumentItem::fromJson(Json::parse(c.json), clock);
        EXPECT_EQ(item.versionCount, c.versionCount);
        EXPECT_EQ(item.versionNumber, c.versionNumber);
        EXPECT_EQ(item.isLocked(), c.locked);
        EXPECT_EQ(item.isDraft(), c.draft);
        EXPECT_EQ(item.hasCryptographicLock(), c.cryptographicLock);
    }
    const auto defaults = DmsDocumentItem::fromJson(Json::parse(R"({"created_at": "no date"})"), clock);
    // QDateTime equality compares instants, so a local time equals the clock's UTC time here. The
    // time spec therefore needs its own check on the next line.
    EXPECT_EQ(defaults.createdAt, clock.now());
    EXPECT_EQ(defaults.createdAt.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(defaults.documentType, "GENERAL");
    EXPECT_EQ(defaults.approvalState, "NOT_REQUIRED");
    const auto dated = DmsDocumentItem::fromJson(Json::parse(R"({"created_at": "2025-02-01T10:00:00Z"})"), clock);
    EXPECT_EQ(dated.createdAt, QDateTime(QDate(2025, 2, 1), QTime(10, 0), Qt::UTC));
    // A text as the first version is refused, although the table above accepts one in second
    // place. `content_json` and `attachments` have no field in the item but are still checked for
    // their kind, and 2.0 is no integer version number.
    for (const char* text : {R"({"versions": ["text"]})", R"({"versions": {}})", R"({"versions": [{"version_number": 2.0}]})",
                             R"({"content_json": []})", R"({"versions": [{"attachments": {}}]})"}) {
        EXPECT_THROW(DmsDocumentItem::fromJson(Json::parse(text), clock), ReportingTypeError) << text;
    }
}

}  // namespace
