/*
 * Pins down how request records treat their JSON: which of two keys wins, what missing or odd
 * values become, which inputs end the read with LabRecordReadError, and what is written back. Most
 * cases parse a short literal and look at single members. The last two tests write complete
 * records and read or compare the result, so they notice a key that is dropped, renamed or moved.
 * Priority codes are covered here too.
 */
#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/contracts/requests/lab_priority.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// Throws from the parser for malformed text and from the reader for a bad record, so tests
// expecting a failure name the exception type.
LaboratoryRequestDTO request(const char* text) { return LaboratoryRequestDTO::fromJson(Json::parse(text)); }

TEST(LaboratoryRequestRecordsTest, IdentifierStatusAndSubjectRules) {
    // The uuid stands in for a missing id; the next case shows that the id wins when both are
    // given.
    EXPECT_EQ(request(R"({"uuid":"u"})").id, "u");
    EXPECT_EQ(request(R"({"uuid":"u","id":"i"})").id, "i");
    // Only "status" is given, yet both status keys must come out with its value.
    const auto approved = request(R"({"status":"APPROVED"})");
    EXPECT_EQ(approved.intakeStatus, "APPROVED");
    EXPECT_EQ(approved.toJson().at("status"), "APPROVED");
    EXPECT_EQ(approved.toJson().at("intake_status"), "APPROVED");
    // Without a subject object the flat keys are used, which is the one path that supplies
    // SPECIMEN and empty metadata.
    const auto flat = request(R"({"subject_id":"S-1"})");
    EXPECT_EQ(flat.subject.subjectType, "SPECIMEN");
    EXPECT_EQ(flat.subject.subjectId, "S-1");
    EXPECT_TRUE(flat.subject.metadata.empty());
    // The nested form gets no such default, so its missing type stays empty.
    EXPECT_EQ(request(R"({"subject":{"subject_id":"S-2"}})").subject.subjectType, "");
    // A list where an object belongs is replaced by an empty object and does not throw.
    EXPECT_TRUE(request(R"({"dynamic_form_data":[1]})").dynamicFormData.empty());
    EXPECT_EQ(request(R"({})").sampleDeliveryMode, "CUSTOMER_DELIVERY");
}

TEST(LaboratoryRequestRecordsTest, ListKeysFailTheWholeRead) {
    // Covers the ways a list key can be wrong: an object, a text or a number in place of the list,
    // a list holding a number, and one whose second element is a text after a good first one.
    for (const char* json : {R"({"collection_visits":{}})", R"({"items":"x"})", R"({"tests":[1]})", R"({"attachments":[{},"a"]})",
                             R"({"collection_tasks":5})"}) {
        EXPECT_THROW(request(json), LabRecordReadError) << json;
    }
    // Null and an empty list both count as no entries, so neither may throw.
    EXPECT_NO_THROW(request(R"({"items":null,"tests":[]})"));
}

TEST(LaboratoryRequestRecordsTest, ItemsReadTheirIdentifiersAndCounts) {
    struct Row {
        const char* json;
        QString id;
        QString itemUuid;
        qint64 count;
    };
    // Row one: the empty uuid is passed over, so the id "7" stays, and the text "3" counts as 3.
    // Row two: "ri" from the second uuid key replaces the id, and "many" falls back to 1. Row
    // three: the numeric id 8 becomes the text "8", and 2.9 is cut to 2.
    const std::vector<Row> rows{
        {R"({"uuid":"","id":"7","expected_samples_count":"3"})", "7", "7", 3},
        {R"({"request_item_uuid":"ri","id":"7","expected_samples_count":"many"})", "ri", "ri", 1},
        {R"({"id":8,"expected_samples_count":2.9})", "8", "8", 2},
    };
    for (const Row& row : rows) {
        // Adds the row's JSON to a failure message, since all rows share the same expectations.
        SCOPED_TRACE(row.json);
        const auto item = LabRequestItemDTO::fromJson(Json::parse(row.json));
        EXPECT_EQ(item.id, row.id);
        EXPECT_EQ(item.itemUuid(), row.itemUuid);
        EXPECT_EQ(item.expectedSamplesCount, row.count);
    }
    // The version is read under one key and must leave under the other, while the uuid has no key
    // in the output.
    const Json written = LabRequestItemDTO::fromJson(Json::parse(R"({"uuid":"u","test_version_uuid":"v"})")).toJson();
    EXPECT_EQ(written.at("test_version_id"), "v");
    EXPECT_FALSE(written.contains("uuid"));
    EXPECT_FALSE(written.contains("test_version_uuid"));
}

TEST(LaboratoryRequestRecordsTest, PriorityCodes) {
    // Letter case does not matter when reading, and both an empty and an unknown code become
    // routine, so reading a priority here does not fail.
    EXPECT_EQ(LabPriority::fromApiCode("urgent"), LabPriority::urgent);
    EXPECT_EQ(LabPriority::fromApiCode("Stat"), LabPriority::stat);
    EXPECT_EQ(LabPriority::fromApiCode(""), LabPriority::routine);
    EXPECT_EQ(LabPriority::fromApiCode("HIGH"), LabPriority::routine);
    // Codes go out in upper case, whatever case was read.
    EXPECT_EQ(LabPriority::apiCode(LabPriority::urgent), "URGENT");
    EXPECT_EQ(LabPriority::labelKey(LabPriority::stat), "priority_stat");
}

TEST(LaboratoryRequestRecordsTest, LookupRowsAreStrictAboutNumbers) {
    // The same text would be accepted as an item's expected count; lookup rows take real numbers
    // only.
    EXPECT_THROW(LaboratoryRequestLookupDTO::fromJson(Json::parse(R"({"tests_count":"2"})")), LabRecordReadError);
    // Puts several rules in one row: 2.7 is cut to 2, the missing expected count keeps its default
    // of 1, the text "true" is not true, and the codes lose their empty entry while the number 1
    // becomes "1".
    const auto row = LaboratoryRequestLookupDTO::fromJson(
        Json::parse(R"({"request_uuid":"r","tests_count":2.7,"can_receive_sample":"true","test_codes":[1,"","SL"]})"));
    EXPECT_EQ(row.testsCount, 2);
    EXPECT_EQ(row.expectedSamplesCount, 1);
    EXPECT_FALSE(row.canReceiveSample);
    EXPECT_EQ(row.testCodes, QStringList({"1", "SL"}));
    // The row was already normalised by the first read, so a second pass must change nothing, and
    // the equal rows must hash alike.
    EXPECT_EQ(LaboratoryRequestLookupDTO::fromJson(row.toJson()), row);
    EXPECT_EQ(qHash(LaboratoryRequestLookupDTO::fromJson(row.toJson())), qHash(row));
    // Differs in the codes alone, which shows that equality looks into the list. The hashes are
    // not compared, because unequal rows may share one.
    auto other = row;
    other.testCodes.append("X");
    EXPECT_NE(other, row);
}

TEST(LaboratoryRequestRecordsTest, PrintDataAndFullRoundTrip) {
    // A missing identity gives an empty token and no exception.
    EXPECT_EQ(LabRequestPrintData::fromJson(Json::parse(R"({"samples":[]})")).token, "");
    const auto print = LabRequestPrintData::fromJson(Json::parse(R"({"identity":{"token":"tk"},"samples":[{"uuid":"s"}]})"));
    EXPECT_EQ(print.token, "tk");
    EXPECT_EQ(print.samples.at(0).uuid, "s");

    // Includes requester and attachment values on purpose, so that their absence after writing
    // proves something.
    const auto full = request(R"({"id":"r1","request_number":"LAB-1","tenant_id":"t","facility_id":"f",
        "facility_name":"Central","customer_organization_name":"Org","requester_user_id":"u","requester_user_name":"N",
        "project_name":"Bridge","dynamic_form_data":{"client_request_id":"c"},"sample_delivery_mode":"FIELD_COLLECTION",
        "collection_visits":[{"uuid":"v"}],"items":[{"id":"i","priority":"URGENT"}],
        "tests":[{"uuid":"t1","status":"WAITING_SAMPLE"}],"attachments":[{"uuid":"a"}],
        "intake_status":"APPROVED","processing_status":"RECEIVED","created_at":"2025-01-01T00:00:00Z"})");
    const Json written = full.toJson();
    for (const char* absent : {"requester_user_id", "requester_user_name", "attachments"}) {
        EXPECT_FALSE(written.contains(absent)) << absent;
    }
    // Compares the second output with the first and not with the input, since the read-only keys
    // are gone and defaults have been filled in.
    EXPECT_EQ(LaboratoryRequestDTO::fromJson(written).toJson(), written);
    // The nested test's status arrives as wire text and is held as an enum value.
    EXPECT_EQ(full.tests.at(0).status, LabTestStatus::waitingSample);
}

// Written back, a request (its requester and attachments are read only) and a
// lookup row read as they came, keys in the same order.
TEST(LaboratoryRequestRecordsTest, RequestsWriteBackAsTheyCame) {
    // Holds the keys toJson writes, in the order it writes them, with both status keys alike; a
    // new written field needs a matching entry here.
    const char* request = R"({"id":"r1","request_number":"LR-1","tenant_id":"t1","facility_id":"f1","facility_name":"Lab",
        "facility_code":"L1","facility_logo_url":"https://x/l.png","facility_logo_base64":"AAA","provider_organization_id":"o1",
        "customer_organization_uuid":"c1","customer_facility_uuid":"cf1","customer_organization_name":"Works",
        "customer_facility_name":"Works HQ","customer_contact_name":"Sara","customer_contact_phone":"0771",
        "customer_contact_email":"s@x.io","source_application":"portal","source_project_uuid":"p1","project_name":"Bridge",
        "project_number":"PN-1","project_address":"Road 1","project_component":"Deck","project_part_code":"P2",
        "incoming_reference_number":"IN-9","incoming_reference_date":"2025-02-01","incoming_letter_attachment_uuid":"att1",
        "specialization_snapshot":"engineering","dynamic_form_submission_uuid":"d1","dynamic_form_data":{"depth":3},
        "workflow_instance_uuid":"w1","sample_delivery_mode":"FIELD_COLLECTION","collection_visits":[],"collection_tasks":[],
        "subject":{"subject_type":"SPECIMEN","subject_id":"s1","resolver_capability":"lab","metadata":{"k":"v"}},
        "items":[{"id":"i1","request_id":"r1","test_version_id":"tv1","test_panel_id":"tp1","test_name_ar":"اختبار",
                  "test_name_en":"Test","laboratory_test_code":"CBR","priority":"URGENT","expected_samples_count":2,
                  "notes":"Keep cold"}],
        "tests":[],"status":"APPROVED","intake_status":"APPROVED","processing_status":"RECEIVED",
        "created_at":"2025-02-01T08:00:00"})";
    // Dumped text is compared, which also catches a change in key order where the JSON type keeps
    // it, as well as a count that changes its number type.
    EXPECT_EQ(LaboratoryRequestDTO::fromJson(Json::parse(request)).toJson().dump(), Json::parse(request).dump());
    // The codes have no empty entry, since that would be dropped and the texts would differ.
    const char* lookup = R"({"request_uuid":"r1","request_number":"LR-1","project_display_name":"Bridge",
        "organization_display_name":"Works","tests_count":2,"expected_samples_count":3,"received_samples_count":1,
        "remaining_samples_count":2,"can_receive_sample":true,"test_codes":["CBR","PI"]})";
    EXPECT_EQ(LaboratoryRequestLookupDTO::fromJson(Json::parse(lookup)).toJson().dump(), Json::parse(lookup).dump());
}

}  // namespace
}  // namespace nuvra::lab
