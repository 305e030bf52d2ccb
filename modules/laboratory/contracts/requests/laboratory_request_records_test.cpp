#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/contracts/requests/lab_priority.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

LaboratoryRequestDTO request(const char* text) { return LaboratoryRequestDTO::fromJson(Json::parse(text)); }

TEST(LaboratoryRequestRecordsTest, IdentifierStatusAndSubjectRules) {
    EXPECT_EQ(request(R"({"uuid":"u"})").id, "u");
    EXPECT_EQ(request(R"({"uuid":"u","id":"i"})").id, "i");
    const auto approved = request(R"({"status":"APPROVED"})");
    EXPECT_EQ(approved.intakeStatus, "APPROVED");
    EXPECT_EQ(approved.toJson().at("status"), "APPROVED");
    EXPECT_EQ(approved.toJson().at("intake_status"), "APPROVED");
    const auto flat = request(R"({"subject_id":"S-1"})");
    EXPECT_EQ(flat.subject.subjectType, "SPECIMEN");
    EXPECT_EQ(flat.subject.subjectId, "S-1");
    EXPECT_TRUE(flat.subject.metadata.empty());
    EXPECT_EQ(request(R"({"subject":{"subject_id":"S-2"}})").subject.subjectType, "");
    EXPECT_TRUE(request(R"({"dynamic_form_data":[1]})").dynamicFormData.empty());
    EXPECT_EQ(request(R"({})").sampleDeliveryMode, "CUSTOMER_DELIVERY");
}

TEST(LaboratoryRequestRecordsTest, ListKeysFailTheWholeRead) {
    for (const char* json : {R"({"collection_visits":{}})", R"({"items":"x"})", R"({"tests":[1]})", R"({"attachments":[{},"a"]})",
                             R"({"collection_tasks":5})"}) {
        EXPECT_THROW(request(json), LabRecordReadError) << json;
    }
    EXPECT_NO_THROW(request(R"({"items":null,"tests":[]})"));
}

TEST(LaboratoryRequestRecordsTest, ItemsReadTheirIdentifiersAndCounts) {
    struct Row {
        const char* json;
        QString id;
        QString itemUuid;
        qint64 count;
    };
    const std::vector<Row> rows{
        {R"({"uuid":"","id":"7","expected_samples_count":"3"})", "7", "7", 3},
        {R"({"request_item_uuid":"ri","id":"7","expected_samples_count":"many"})", "ri", "ri", 1},
        {R"({"id":8,"expected_samples_count":2.9})", "8", "8", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const auto item = LabRequestItemDTO::fromJson(Json::parse(row.json));
        EXPECT_EQ(item.id, row.id);
        EXPECT_EQ(item.itemUuid(), row.itemUuid);
        EXPECT_EQ(item.expectedSamplesCount, row.count);
    }
    const Json written = LabRequestItemDTO::fromJson(Json::parse(R"({"uuid":"u","test_version_uuid":"v"})")).toJson();
    EXPECT_EQ(written.at("test_version_id"), "v");
    EXPECT_FALSE(written.contains("uuid"));
    EXPECT_FALSE(written.contains("test_version_uuid"));
}

TEST(LaboratoryRequestRecordsTest, PriorityCodes) {
    EXPECT_EQ(LabPriority::fromApiCode("urgent"), LabPriority::urgent);
    EXPECT_EQ(LabPriority::fromApiCode("Stat"), LabPriority::stat);
    EXPECT_EQ(LabPriority::fromApiCode(""), LabPriority::routine);
    EXPECT_EQ(LabPriority::fromApiCode("HIGH"), LabPriority::routine);
    EXPECT_EQ(LabPriority::apiCode(LabPriority::urgent), "URGENT");
    EXPECT_EQ(LabPriority::labelKey(LabPriority::stat), "priority_stat");
}

TEST(LaboratoryRequestRecordsTest, LookupRowsAreStrictAboutNumbers) {
    EXPECT_THROW(LaboratoryRequestLookupDTO::fromJson(Json::parse(R"({"tests_count":"2"})")), LabRecordReadError);
    const auto row = LaboratoryRequestLookupDTO::fromJson(
        Json::parse(R"({"request_uuid":"r","tests_count":2.7,"can_receive_sample":"true","test_codes":[1,"","SL"]})"));
    EXPECT_EQ(row.testsCount, 2);
    EXPECT_EQ(row.expectedSamplesCount, 1);
    EXPECT_FALSE(row.canReceiveSample);
    EXPECT_EQ(row.testCodes, QStringList({"1", "SL"}));
    EXPECT_EQ(LaboratoryRequestLookupDTO::fromJson(row.toJson()), row);
    EXPECT_EQ(qHash(LaboratoryRequestLookupDTO::fromJson(row.toJson())), qHash(row));
    auto other = row;
    other.testCodes.append("X");
    EXPECT_NE(other, row);
}

TEST(LaboratoryRequestRecordsTest, PrintDataAndFullRoundTrip) {
    EXPECT_EQ(LabRequestPrintData::fromJson(Json::parse(R"({"samples":[]})")).token, "");
    const auto print = LabRequestPrintData::fromJson(Json::parse(R"({"identity":{"token":"tk"},"samples":[{"uuid":"s"}]})"));
    EXPECT_EQ(print.token, "tk");
    EXPECT_EQ(print.samples.at(0).uuid, "s");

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
    EXPECT_EQ(LaboratoryRequestDTO::fromJson(written).toJson(), written);
    EXPECT_EQ(full.tests.at(0).status, LabTestStatus::waitingSample);
}

}  // namespace
}  // namespace nuvra::lab
