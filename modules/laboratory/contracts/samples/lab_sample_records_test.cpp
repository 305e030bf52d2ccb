/*
 * Checks how the sample records turn JSON into typed fields and back. A typical case parses a
 * literal, reads it through a record's fromJson and compares single fields, derived texts or the
 * dumped JSON. The cases pin down which fallback fills a missing field, which malformed input
 * throws LabRecordReadError and which is tolerated, and the key order of what is written. The
 * tests share no state, only the small sample() helper, so they can run in any order.
 */
#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// The EXPECT_THROW cases built on this need literals that are valid JSON, so that the throw comes
// from the record reader and not from the parser.
LabSampleDTO sample(const char* text) { return LabSampleDTO::fromJson(Json::parse(text)); }

TEST(LabSampleRecordsTest, FallbacksUseTheFirstAllocation) {
    // Only "id" and one allocation are given, so the uuid comes from "id", while the request uuid,
    // the requester name (from "customer_name") and the project name come from the first
    // allocation.
    const auto s = sample(R"({"id":"s1","allocations":[{"request_uuid":"r1","customer_name":"C","project_name":"P"}]})");
    EXPECT_EQ(s.uuid, "s1");
    EXPECT_EQ(s.requestUuid, "r1");
    // Neither the sample nor its allocation has a request number, so the field itself holds a dash
    // and not just the displayed text.
    EXPECT_EQ(s.requestNumber, QStringLiteral("-"));
    EXPECT_EQ(s.displayRequestNumber(), "-");
    EXPECT_EQ(s.requesterDisplayName, QStringLiteral("C"));
    EXPECT_EQ(s.projectName, QStringLiteral("P"));
    // With no allocation to fall back on, the request uuid is empty and reading does not throw.
    EXPECT_EQ(sample(R"({})").requestUuid, "");
    // A request number that is really a UUID is not shown to users; the display text becomes a
    // dash.
    EXPECT_EQ(sample(R"({"request_number":"0f8fad5b-d9cb-469f-a165-70867728950e"})").displayRequestNumber(), "-");
    // With no customer name, the facility name serves as requester and also stays in its own
    // field.
    const auto byFacility = sample(R"({"requesting_facility_name":"Site lab"})");
    EXPECT_EQ(byFacility.requesterDisplayName, QStringLiteral("Site lab"));
    EXPECT_EQ(byFacility.requestingFacilityName, QStringLiteral("Site lab"));
}

TEST(LabSampleRecordsTest, DerivedTexts) {
    struct Row {
        const char* json;
        // Unset means that there is nothing to show, which differs from an empty text.
        std::optional<QString> facility;
        QString disposition;
    };
    // Row one joins name and code with a bullet and upper-cases "retained". In row two the name is
    // a UUID, so only the code is left, and an empty disposition object gives NONE just as an
    // absent one does in row three.
    const std::vector<Row> rows{
        {R"({"receiving_facility_name":"Central","receiving_facility_code":"CL","disposition":{"disposition_type":"retained"}})",
         QStringLiteral("Central \u2022 CL"), QStringLiteral("RETAINED")},
        {R"({"receiving_facility_name":"0f8fad5b-d9cb-469f-a165-70867728950e","receiving_facility_code":"CL","disposition":{}})",
         QStringLiteral("CL"), QStringLiteral("NONE")},
        {R"({})", std::nullopt, QStringLiteral("NONE")},
    };
    for (const Row& row : rows) {
        // Puts the row's JSON into the failure message, as the rows share the same two checks.
        SCOPED_TRACE(row.json);
        const auto s = sample(row.json);
        EXPECT_EQ(s.receivingFacilityDisplayName(), row.facility);
        EXPECT_EQ(s.dispositionType(), row.disposition);
    }
}

TEST(LabSampleRecordsTest, StatusAndStrictness) {
    // Case and outer blanks do not matter: " accepted " is trimmed and upper-cased before it is
    // matched.
    EXPECT_EQ(sample(R"({"status":" accepted "})").status, LabSampleStatus::accepted);
    // The literal UNKNOWN, a text outside the list and an absent status end up as the same value.
    for (const char* json : {R"({"status":"UNKNOWN"})", R"({"status":"LOST"})", R"({})"}) {
        EXPECT_EQ(sample(json).status, LabSampleStatus::unknown) << json;
    }
    EXPECT_EQ(LabSampleStatus::toWireString(LabSampleStatus::unknown), "UNKNOWN");
    // The wrong kind of container is refused and not skipped: an object in place of a list, a
    // number as a list element, a text in place of an object.
    EXPECT_THROW(sample(R"({"allocations":{}})"), LabRecordReadError);
    EXPECT_THROW(sample(R"({"custody_logs":[1]})"), LabRecordReadError);
    EXPECT_THROW(sample(R"({"disposition":"x"})"), LabRecordReadError);
    // Counts must be JSON numbers, so "2" in quotes throws, whereas a quoted request_item_id is
    // accepted in the next test.
    EXPECT_THROW(FieldCollectionReceptionTaskDTO::fromJson(Json::parse(R"({"received_samples_count":"2"})")), LabRecordReadError);
    EXPECT_THROW(TaskRequestItemDTO::fromJson(Json::parse(R"({"expected_samples_count":"2"})")), LabRecordReadError);
    // Unlike a sample's allocations, a task's items tolerate the wrong kind and read as an empty
    // list. The missing expected count reads as 1, not 0.
    const auto task = FieldCollectionReceptionTaskDTO::fromJson(Json::parse(R"({"items":{}})"));
    EXPECT_TRUE(task.items.empty());
    EXPECT_EQ(task.expectedSamplesCount, 1);
}

TEST(LabSampleRecordsTest, AllocationReadersAndNames) {
    struct Row {
        const char* json;
        std::optional<qint64> item;
    };
    // 42 and "42" give the same id; "4x" and 4.5 are not whole numbers and leave the id unset
    // without throwing.
    for (const Row& row : std::vector<Row>{{R"({"request_item_id":42})", 42},
                                           {R"({"request_item_id":"42"})", 42},
                                           {R"({"request_item_id":"4x"})", std::nullopt},
                                           {R"({"request_item_id":4.5})", std::nullopt}}) {
        EXPECT_EQ(LabSampleAllocationDTO::fromJson(Json::parse(row.json)).requestItemId, row.item) << row.json;
    }
    // A dash counts as no name, so the request for English falls through to the Arabic name.
    const auto named = LabSampleAllocationDTO::fromJson(Json::parse(R"({"test_name_en":"-","test_name_ar":"هبوط"})"));
    EXPECT_EQ(named.resolveDisplayName("en"), QStringLiteral("هبوط"));
    // With no name in either language the test code is the last resort.
    const auto coded = LabSampleAllocationDTO::fromJson(Json::parse(R"({"laboratory_test_code":"SL"})"));
    EXPECT_EQ(coded.resolveDisplayName("en"), "SL");
    // This lookup does not cross languages: only the English name is given, so "ar" and "tr" both
    // answer the code D and not Slump.
    const auto item = TaskRequestItemDTO::fromJson(Json::parse(R"({"test_definition_code":"D","test_name_en":"Slump"})"));
    EXPECT_EQ(item.getLocalizedName("en"), "Slump");
    EXPECT_EQ(item.getLocalizedName("ar"), "D");
    EXPECT_EQ(item.getLocalizedName("tr"), "D");
}

TEST(LabSampleRecordsTest, CommandsResultsAndRoundTrips) {
    DirectSampleIntakeCommandDTO command;
    command.facilityId = "f";
    command.requestUuid = "r";
    command.sampleCount = 2;
    command.requestItemUuids = {"i1"};
    command.sampleTypeCode = "CONCRETE";
    command.containerTypeCode = "CUBE";
    // Codes that are assigned but empty are left out of the command: the expected text below has
    // neither a storage condition nor a location key.
    command.storageConditionCode = QString();
    command.locationCode = QString();
    EXPECT_EQ(
        command.toJson().dump(),
        R"({"facility_id":"f","request_uuid":"r","sample_count":2,"request_item_uuids":["i1"],"sample_type_code":"CONCRETE","container_type_code":"CUBE"})");
    // The result may sit under "data" or at the top level; both forms give 3, and a missing count
    // gives 0.
    EXPECT_EQ(LabSampleBulkAcceptResultDTO::fromJson(Json::parse(R"({"data":{"accepted_count":3}})")).acceptedCount, 3);
    EXPECT_EQ(LabSampleBulkAcceptResultDTO::fromJson(Json::parse(R"({"accepted_count":3})")).acceptedCount, 3);
    EXPECT_EQ(LabSampleBulkAcceptResultDTO::fromJson(Json::parse(R"({})")).acceptedCount, 0);
    EXPECT_THROW(LabSampleBulkAcceptResultDTO::fromJson(Json::parse(R"({"skipped_sample_uuids":"a"})")), LabRecordReadError);
    // An intake result without samples has no first sample to hand out.
    EXPECT_FALSE(LabSampleIntakeResult{}.sample());

    const auto full = sample(R"({"uuid":"s","barcode":"B","request_uuid":"r","request_number":"R-1","status":"STORED",
        "sample_type_code":"T","container_type_code":"C","disposition":{"disposition_type":"X"},
        "allocations":[{"uuid":"a","request_uuid":"r","request_item_id":3}],
        "custody_logs":[{"id":"1","action":"RECEIVED","actor_user_id":"u","timestamp":"t","entry_hash":"h"}]})");
    const Json written = full.toJson();
    // An absent storage condition is written as an explicit null, whereas the command above omits
    // the key.
    EXPECT_TRUE(written.at("storage_condition_code").is_null());
    // Compares the second writing with the first and not with the input, because writing adds keys
    // such as the null one above.
    EXPECT_EQ(LabSampleDTO::fromJson(written).toJson(), written);
}

// Written back, each record reads as it came, keys in the same order.
TEST(LabSampleRecordsTest, RecordsWriteBackAsTheyCame) {
    const char* allocation = R"({"uuid":"a1","request_uuid":"r1","request_number":"LR-1","project_name":"Bridge",
        "customer_name":"Works","request_item_id":7,"status":"ALLOCATED","allocated_at":"2025-03-01T09:00:00",
        "laboratory_test_code":"CBR","test_name_ar":"اختبار","test_name_en":"Test","laboratory_test_status":"IN_PROGRESS"})";
    // Dumped texts are compared so that key order counts. Parsing the literal first removes its
    // line breaks and indentation from the comparison.
    EXPECT_EQ(LabSampleAllocationDTO::fromJson(Json::parse(allocation)).toJson().dump(), Json::parse(allocation).dump());
    // The second entry lacks the optional keys, and they must stay absent, not come back as nulls.
    for (const char* log :
         {R"({"id":"l1","action":"RECEIVED","actor_user_id":"u1","actor_display_name":"Omar","location_code":"SHELF-1",
              "notes":"Cold","timestamp":"2025-03-01T09:00:00","entry_hash":"ab12"})",
          R"({"action":"MOVED","actor_user_id":"u2","timestamp":"2025-03-01T10:00:00"})"}) {
        SCOPED_TRACE(log);
        EXPECT_EQ(LabCustodyLogDTO::fromJson(Json::parse(log)).toJson().dump(), Json::parse(log).dump());
    }
    // The nested item is covered too: its keys must come back in order inside the task's list.
    const char* task = R"({"task_uuid":"k1","task_number":"CT-1","status":"ASSIGNED","request_uuid":"r1",
        "request_number":"LR-1","project_name":"Bridge","customer_organization_name":"Works","expected_samples_count":3,
        "received_samples_count":1,"remaining_samples_count":2,"can_receive":true,"scheduled_date":"2025-03-01",
        "location_address":"Site 4","items":[{"request_item_uuid":"i1","test_definition_code":"CBR","test_name_ar":"اختبار",
        "test_name_en":"Test","expected_samples_count":3,"received_samples_count":1,"remaining_samples_count":2,
        "laboratory_test_uuid":"t1","can_allocate":true}]})";
    EXPECT_EQ(FieldCollectionReceptionTaskDTO::fromJson(Json::parse(task)).toJson().dump(), Json::parse(task).dump());
}

}  // namespace
}  // namespace nuvra::lab
