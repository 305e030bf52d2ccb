/*
 * Pins down how the result set, result value and test list readers turn JSON into records, and how
 * the two result records write themselves back. Each case parses a literal answer, passes it to
 * fromJson or fromAnswer and checks fallbacks, defaults, truncated counts or the
 * LabRecordReadError thrown for a value of the wrong kind. Copying with changes and the display
 * fields dropped on writing have their own cases. The cases share no state, so they can run in any
 * order.
 */
#include "modules/laboratory/contracts/results/lab_result_records.h"
#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/contracts/results/lab_tests_page.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

LabResultSetDTO readSet(const char* text) { return LabResultSetDTO::fromJson(Json::parse(text)); }

TEST(LabResultRecordsTest, IdentifiersAndDatesFallBackInOrder) {
    // uuid serves as the id only when id is absent: with both present the result is "i", and with
    // neither it is an empty string, not an error.
    EXPECT_EQ(readSet(R"({"uuid":"u"})").id, "u");
    EXPECT_EQ(readSet(R"({"uuid":"u","id":"i"})").id, "i");
    EXPECT_EQ(readSet(R"({})").id, "");
    EXPECT_EQ(readSet(R"({"work_item_uuid":"w"})").workItemId, "w");
    EXPECT_EQ(readSet(R"({"laboratory_test_id":"t"})").laboratoryTestUuid, QStringLiteral("t"));
    // The value read from created_date comes back out under created_at, whichever key the answer
    // used.
    const auto dated = readSet(R"({"created_date":"2026-01-01"})");
    EXPECT_EQ(dated.createdAt, QStringLiteral("2026-01-01"));
    EXPECT_EQ(dated.toJson().at("created_at"), "2026-01-01");
}

TEST(LabResultRecordsTest, CountsListsAndFlagsFollowTheWireRules) {
    // No revision number is given at either level, so both read as 1, and the numeric code 7
    // becomes the text "7".
    const auto set = readSet(R"({"revisions":[{"result_values":[]}],"sample_codes":[7,"S-2"],"report_is_outdated":"true"})");
    EXPECT_EQ(set.currentRevisionNumber, 1);
    ASSERT_EQ(set.revisions.size(), 1u);
    EXPECT_EQ(set.revisions[0].revisionNumber, 1);
    EXPECT_EQ(set.sampleCodes, (QStringList{"7", "S-2"}));
    // The quoted word true reads as false; the JSON boolean below reads as true.
    EXPECT_FALSE(set.reportIsOutdated);
    EXPECT_TRUE(readSet(R"({"report_is_outdated":true})").reportIsOutdated);
    // Fractions are cut off, not rounded, so 3.7 gives 3.
    EXPECT_EQ(readSet(R"({"current_revision_number":3.7})").currentRevisionNumber, 3);

    // A wrong kind must throw at every depth, from the set through a revision down to a single
    // value. Quoted numbers such as "4" are refused, not converted.
    for (const char* broken :
         {R"({"current_revision_number":"2"})", R"({"revisions":{}})", R"({"revisions":[1]})", R"({"sample_codes":"S-1"})",
          R"({"revisions":[{"revision_number":"1"}]})", R"({"revisions":[{"result_values":[{"numeric_value":"4"}]}]})"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(readSet(broken), LabRecordReadError);
    }
}

TEST(LabResultRecordsTest, ValuesReadNumbersAndDefaults) {
    const auto value = LabResultValueDTO::fromJson(Json::parse(R"({"parameter_code":"fc","numeric_value":30})"));
    EXPECT_EQ(value.valueType, "NUMERIC");
    ASSERT_TRUE(value.numericValue);
    EXPECT_DOUBLE_EQ(*value.numericValue, 30.0);
    const Json written = value.toJson();
    // The input 30 is a JSON integer, yet it is written back as a floating-point number.
    EXPECT_TRUE(written.at("numeric_value").is_number_float());
    EXPECT_TRUE(written.at("text_value").is_null());
    EXPECT_EQ(written.size(), 7u);
}

TEST(LabResultRecordsTest, CopyWithReplacesOnlyGivenFields) {
    auto set = readSet(R"({"id":"r1","status":"DRAFT","entered_by_name":"Ali","sample_codes":["S"]})");
    // Only status is named here, so the name, the id and the sample codes must carry over from the
    // source record.
    const auto approved = set.copyWith({.status = LabResultStatus::approved});
    EXPECT_EQ(approved.status, LabResultStatus::approved);
    EXPECT_EQ(approved.enteredByName, QStringLiteral("Ali"));
    EXPECT_EQ(approved.id, "r1");
    EXPECT_EQ(approved.sampleCodes, QStringList{"S"});
    EXPECT_EQ(set.copyWith({.enteredByName = QStringLiteral("Sara")}).enteredByName, QStringLiteral("Sara"));
}

TEST(LabResultRecordsTest, ToJsonLeavesOutTheDisplayFields) {
    const auto set = readSet(R"({"id":"r1","stage_code":"CURE","test_name_en":"Cube","request_number":"LAB-1",
                                 "overall_evaluation":"PASS","document_uuid":"d","approved_by_name":"A"})");
    const Json written = set.toJson();
    EXPECT_EQ(written.at("stage_code"), "CURE");
    // Reading the written JSON again shows what a round trip loses: the display fields come back
    // unset while stage_code survives.
    const auto reread = LabResultSetDTO::fromJson(written);
    EXPECT_FALSE(reread.testNameEn);
    EXPECT_FALSE(reread.requestNumber);
    EXPECT_FALSE(reread.overallEvaluation);
    EXPECT_FALSE(reread.documentUuid);
    EXPECT_FALSE(reread.approvedByName);
    EXPECT_EQ(reread.stageCode, QStringLiteral("CURE"));
}

TEST(LabTestsPageTest, ReadsEveryAnswerShape) {
    struct Row {
        const char* answer;
        // Matters only when the answer brings neither total_pages nor page_size.
        qint64 askedSize;
        size_t tests;
        qint64 count;
        qint64 pages;
        qint64 overdue;
    };
    // Page counts round up: 12 tests at the asked size of 5 give 3 pages. An answer's own
    // page_size of 10 beats the asked 25, so 30 tests give 3 pages, and a given total_pages of 7
    // is taken as it is. A count of 0 gives 0 pages, but a page size of 0 gives 1.
    const std::vector<Row> rows{
        {R"([{"uuid":"a"},{"uuid":"b"},{"uuid":"c"}])", 25, 3, 3, 1, 0},
        {R"({"data":[{"uuid":"a"}]})", 25, 1, 1, 1, 0},
        {R"({"data":{"results":[{"uuid":"a"}],"count":12,"overdue_count":2}})", 5, 1, 12, 3, 2},
        {R"({"results":[],"count":0})", 25, 0, 0, 0, 0},
        {R"({"results":[],"count":0,"page_size":0})", 25, 0, 0, 1, 0},
        {R"({"results":[{"uuid":"a"}],"count":30,"page_size":10})", 25, 1, 30, 3, 0},
        {R"({"results":[{"uuid":"a"}],"total_pages":7})", 25, 1, 1, 7, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        const auto page = LabTestsPage::fromAnswer(Json::parse(row.answer), row.askedSize);
        EXPECT_EQ(page.tests.size(), row.tests);
        EXPECT_EQ(page.count, row.count);
        EXPECT_EQ(page.totalPages, row.pages);
        EXPECT_EQ(page.overdueCount, row.overdue);
    }
    const auto bare = LabTestsPage::fromAnswer(Json::parse(R"([{"uuid":"a"}])"), 25);
    // The page holds one test, but a bare list brings no status counts, and the sums never look at
    // the tests themselves.
    EXPECT_EQ(bare.countOfAll(), 0);
    EXPECT_EQ(bare.countOf(LabTestStatus::inProgress), 0);
}

TEST(LabTestsPageTest, StatusCountsAreStrictNumbers) {
    const auto page =
        LabTestsPage::fromAnswer(Json::parse(R"({"results":[],"status_counts":{"IN_PROGRESS":2.9,"WAITING_SAMPLE":4}})"), 25);
    // 2.9 is cut to 2 before the sum, so the total is 2 + 4 = 6.
    EXPECT_EQ(page.countOf(LabTestStatus::inProgress), 2);
    EXPECT_EQ(page.countOf(LabTestStatus::completed), 0);
    EXPECT_EQ(page.countOfAll(), 6);
    for (const char* broken : {R"({"status_counts":{"IN_PROGRESS":"2"}})", R"({"status_counts":{"IN_PROGRESS":null}})",
                               R"({"results":[1]})", R"({"count":"3"})", R"("text")"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(LabTestsPage::fromAnswer(Json::parse(broken), 25), LabRecordReadError);
    }
}

}  // namespace
}  // namespace nuvra::lab
