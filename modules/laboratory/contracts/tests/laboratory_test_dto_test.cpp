/*
 * Pins how a laboratory test record is read from JSON, judged and written back. The cases parse
 * small literals through fromJson and check the fields, and some go on through copyWith or toJson.
 * The stress is on missing, misspelt and wrongly typed values, which the reader answers with a
 * default, an absent field or LabRecordReadError.
 */
#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

LaboratoryTestDTO read(const char* text) { return LaboratoryTestDTO::fromJson(Json::parse(text)); }

// uuid wins over id, and id serves when uuid is missing. The definition is given only under
// test_definition_id and the sample count only under its snapshot key, where 2.9 is cut to 2.
TEST(LaboratoryTestDtoTest, KeysFallBackInTableOrder) {
    const auto test = read(R"({"uuid":"u1","id":"i1","test_definition_id":"def","test_name_ar_snapshot":"اختبار",
                              "started_by":"s","expected_samples_count_snapshot":2.9})");
    EXPECT_EQ(test.id, "u1");
    EXPECT_EQ(test.testDefinitionCode, "def");
    EXPECT_EQ(test.testNameAr, QStringLiteral("اختبار"));
    EXPECT_EQ(test.startedByDisplayName, QStringLiteral("s"));
    EXPECT_EQ(test.expectedSamplesCount, 2);
    EXPECT_EQ(read(R"({"id":"i1"})").id, "i1");
}

TEST(LaboratoryTestDtoTest, ExpectedSampleCountRule) {
    struct Row {
        const char* json;
        qint64 count;
    };
    // The plain key counts only as a whole JSON number: 4 is taken, while the text "3" and the
    // float 2.0 are passed over. The snapshot key also takes a fraction and cuts it, so "3" beside
    // 5.7 gives 5. With nothing usable the count is 1.
    const std::vector<Row> rows{{R"({"expected_samples_count":4})", 4},
                                {R"({"expected_samples_count":"3"})", 1},
                                {R"({"expected_samples_count":2.0})", 1},
                                {R"({"expected_samples_count":"3","expected_samples_count_snapshot":5.7})", 5},
                                {R"({"expected_samples_count_snapshot":"3"})", 1},
                                {R"({})", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(read(row.json).expectedSamplesCount, row.count);
    }
}

TEST(LaboratoryTestDtoTest, StatusesParseAsTheWireRulesSay) {
    EXPECT_EQ(read(R"({"status":"  in_progress "})").status, LabTestStatus::inProgress);
    // Spaces and letter case are forgiven but the underscore is not. Work item status, checked
    // below, does accept inprogress.
    EXPECT_EQ(read(R"({"status":"INPROGRESS"})").status, LabTestStatus::unknown);
    EXPECT_EQ(read(R"({})").status, LabTestStatus::unknown);
    EXPECT_EQ(LabTestStatus::toWireString(LabTestStatus::unknown), "UNKNOWN");
    EXPECT_EQ(LabTestStatus::fromWireString(QStringLiteral("UNKNOWN")), LabTestStatus::unknown);
    // The unknown value has a wire form for writing, yet tryParseWire gives no match for it, so a
    // caller can tell a recognised status from the fallback.
    EXPECT_FALSE(LabTestStatus::tryParseWire(QStringLiteral("UNKNOWN")));
    // REJECTED reads as draft, while a missing key leaves the optional empty.
    EXPECT_EQ(read(R"({"result_status":"REJECTED"})").resultStatus, LabResultStatus::draft);
    EXPECT_FALSE(read(R"({})").resultStatus);
    EXPECT_EQ(LabWorkItemStatus::fromWireString(QStringLiteral("nothing")), LabWorkItemStatus::pending);
    EXPECT_EQ(LabWorkItemStatus::fromWireString(QStringLiteral("measured")), LabWorkItemStatus::measured);
    EXPECT_EQ(LabWorkItemStatus::fromWireString(QStringLiteral("inprogress")), LabWorkItemStatus::inProgress);
    EXPECT_EQ(LabEvaluationStatus::fromWireString(QStringLiteral("nothing")), LabEvaluationStatus::expected);
    EXPECT_EQ(LabEvaluationStatus::fromWireString(QStringLiteral(" Pass ")), LabEvaluationStatus::pass);
    EXPECT_EQ(LabEvaluationStatus::fromWireString(QStringLiteral("criticalhigh")), LabEvaluationStatus::criticalHigh);
}

TEST(LaboratoryTestDtoTest, DatesTurnaroundAndNumberStrictness) {
    const auto noDate = read(R"({"started_at":"yesterday"})");
    EXPECT_FALSE(noDate.startedAt);
    // A date that can't be parsed is dropped, so writing the record back loses the original text.
    EXPECT_FALSE(noDate.toJson().contains("started_at"));
    const auto turnaround = read(R"({"turnaround":{"value":3,"unit":"DAYS"}})");
    EXPECT_EQ(turnaround.turnaroundValue, 3);
    EXPECT_EQ(turnaround.turnaroundUnit, QStringLiteral("DAYS"));
    EXPECT_FALSE(read(R"({"turnaround":"3 days"})").turnaroundValue);
    EXPECT_FALSE(read(R"({})").toJson().contains("turnaround"));
    // Digits inside text are refused here, unlike in the expected count, and one bad stage fails
    // the read of the whole test.
    EXPECT_THROW(read(R"({"usable_samples_count":"2"})"), LabRecordReadError);
    EXPECT_THROW(read(R"({"stages":[{"offset_value":"2"}]})"), LabRecordReadError);
    EXPECT_TRUE(read(R"({"stages":"none","sample_barcodes":{}})").stages.empty());
}

TEST(LaboratoryTestDtoTest, OverdueAndMultiStage) {
    // One captured time serves both to build the due dates and to judge them, so the one-second
    // margin doesn't depend on how fast the test runs.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString past = now.addSecs(-1).toString(Qt::ISODateWithMs);
    auto test = LaboratoryTestDTO::fromJson(Json{{"status", "IN_PROGRESS"}, {"due_at", past.toStdString()}});
    EXPECT_TRUE(test.isOverdue(now));
    EXPECT_FALSE(test.copyWith({.status = LabTestStatus::completed}).isOverdue(now));
    EXPECT_FALSE(test.copyWith({.dueAt = now.addSecs(60).toString(Qt::ISODateWithMs)}).isOverdue(now));

    // Several stages count as multi-stage when their codes differ or when one has a milestone,
    // even an empty one. Two plain stages with code A don't.
    EXPECT_FALSE(read(R"({"stages":[{"stage_code":"A"},{"stage_code":"A"}]})").isMultiStage());
    EXPECT_TRUE(read(R"({"stages":[{"stage_code":"A"},{"stage_code":"A","milestone":{}}]})").isMultiStage());
    EXPECT_TRUE(read(R"({"stages":[{"stage_code":"A"},{"stage_code":"B"}]})").isMultiStage());
    EXPECT_FALSE(read(R"({})").isMultiStage());
    // The text "true" isn't the boolean true, so the stage doesn't wait for an anchor.
    const auto stage = LabTestWorkItemDTO::fromJson(Json::parse(R"({"milestone":{"waiting_for_anchor":"true"}})"));
    EXPECT_FALSE(stage.waitingForAnchor());
    EXPECT_EQ(stage.offsetUnit, "DAYS");
    EXPECT_EQ(stage.offsetFrom, "SAMPLE_COLLECTION");
}

TEST(LaboratoryTestDtoTest, CopyWithNeverClearsAndRoundTripKeepsFields) {
    const auto test = read(R"({"uuid":"t1","laboratory_test_code":"LT-1","request_number":"R-1","test_definition_code":"D",
        "test_name_en":"Slump","status":"COMPLETED","started_at":"2025-01-02T03:04:05.006Z","expected_samples_count":3,
        "sample_barcodes":["B1",7],"result_status":"VERIFIED","is_reporting_ready":true,"due_at":"2025-02-01T00:00:00Z",
        "stages":[{"id":"s1","uuid":"su","stage_code":"D7","offset_value":7,"status":"MEASURED"}],
        "turnaround":{"value":5}})");
    // An explicit nullopt equals leaving the member out, so R-1 survives.
    const auto copy = test.copyWith({.projectName = QStringLiteral("P"), .requestNumber = std::nullopt});
    EXPECT_EQ(copy.requestNumber, "R-1");
    EXPECT_EQ(copy.projectName, QStringLiteral("P"));
    // Comparing the two written forms needs no equality operator on the record. The checks below
    // add values that change type on the way, such as the barcode 7, which is kept as text.
    const auto again = LaboratoryTestDTO::fromJson(test.toJson());
    EXPECT_EQ(again.toJson(), test.toJson());
    EXPECT_EQ(again.sampleBarcodes, QStringList({"B1", "7"}));
    EXPECT_EQ(again.startedAt, test.startedAt);
    EXPECT_EQ(again.stages.at(0).status, LabWorkItemStatus::measured);
    EXPECT_EQ(again.stages.at(0).offsetValue, 7);
    EXPECT_FALSE(test.toJson().contains("usable_samples_count"));
}

}  // namespace
}  // namespace nuvra::lab
