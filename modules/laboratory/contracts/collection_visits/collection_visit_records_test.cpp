/*
 * Checks how visit JSON is read, resolved and written back. The cases parse inline JSON through
 * the public fromJson functions, then look at members, accessors or the written result. Early
 * tests cover key fallbacks and the derived values, later ones the differing number rules, the
 * strict lists and the two round trips. Each test builds its own records, so they share no state
 * and can run in any order.
 */
#include "modules/laboratory/contracts/collection_visits/collection_visit_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// Goes through the real reader, so every visit in these tests also carries the defaults for the
// keys its text leaves out.
CollectionVisitRequestDTO visit(const char* text) { return CollectionVisitRequestDTO::fromJson(Json::parse(text)); }

TEST(CollectionVisitRecordsTest, IdentifiersAndWorkGroupKeys) {
    const auto byId = visit(R"({"id":"v1","assigned_team_id":"team-1"})");
    EXPECT_EQ(byId.uuid, "v1");
    // The value came in under "id" but goes out under "uuid".
    EXPECT_EQ(byId.toJson().at("uuid"), "v1");
    EXPECT_EQ(byId.visitWorkgroupUuid, QStringLiteral("team-1"));
}

// Each row exercises a different level of the fallback, from the visit's own values down to no
// work group at all.
TEST(CollectionVisitRecordsTest, DerivedWorkGroupFollowsVisitThenFirstAppointmentThenFirstTask) {
    struct Row {
        const char* json;
        // An unset optional and one holding empty text compare as different, which lets the first
        // row insist on "" while others expect no value.
        std::optional<QString> uuid;
        std::optional<QString> name;
        QString display;
    };
    // In the first row the visit's blank name is passed over and the appointment's is trimmed, yet
    // its empty team id still wins over the task's "t9". The second row falls through to the task
    // for name and code, but the uuid stays unset because no level has one. The third has only a
    // code, so the display carries no bullet.
    const std::vector<Row> rows{
        {R"({"assigned_workgroup_name":" ","appointments":[{"assigned_workgroup_name":"  Team A ","assigned_team_id":""}],
            "collection_tasks":[{"assigned_team_id":"t9"}]})",
         QString(""), QStringLiteral("Team A"), QStringLiteral("Team A")},
        {R"({"appointments":[{"assigned_workgroup_name":" "}],
            "collection_tasks":[{"assigned_workgroup_name":"Task team","assigned_workgroup_code":"TT"}]})",
         std::nullopt, QStringLiteral("Task team"), QStringLiteral("Task team \u2022 TT")},
        {R"({"assigned_workgroup_uuid":" w1 ","assigned_workgroup_code":"C1"})", QStringLiteral("w1"), std::nullopt,
         QStringLiteral("C1")},
        {R"({})", std::nullopt, std::nullopt, QString()},
    };
    for (const Row& row : rows) {
        // Prints the row's JSON with a failure; without it a failed check in the loop would not
        // show which row it belongs to.
        SCOPED_TRACE(row.json);
        const auto v = visit(row.json);
        EXPECT_EQ(v.assignedWorkGroupUuid(), row.uuid);
        EXPECT_EQ(v.assignedWorkGroupName(), row.name);
        EXPECT_EQ(v.assignedTeamDisplay(), row.display);
    }
}

TEST(CollectionVisitRecordsTest, ActiveAppointmentAndEffectiveStart) {
    // The second appointment has no status and so takes the default, which makes it the first one
    // not cancelled.
    EXPECT_EQ(visit(R"({"appointments":[{"id":1,"status":"CANCELLED"},{"id":2}]})").activeAppointment()->id, 2);
    // All are cancelled, so the first is returned rather than nothing.
    EXPECT_EQ(visit(R"({"appointments":[{"id":1,"status":"CANCELLED"},{"id":2,"status":"CANCELLED"}]})").activeAppointment()->id,
              1);
    // Lower-case "cancelled" does not match, so the first appointment stays active.
    EXPECT_EQ(visit(R"({"appointments":[{"id":1,"status":"cancelled"},{"id":2}]})").activeAppointment()->id, 1);
    EXPECT_FALSE(visit(R"({})").activeAppointment());
    const auto preferred = visit(R"({"preferred_datetime":"2025-03-01T09:00:00"})").effectiveScheduledStart();
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(preferred);
    EXPECT_EQ(preferred->time().hour(), 9);
    // "soon" is set and therefore chosen; it does not parse, and the valid preferred time is not
    // tried afterwards.
    EXPECT_FALSE(visit(R"({"preferred_datetime":"2025-03-01T09:00:00","appointments":[{"scheduled_start":"soon"}]})")
                     .effectiveScheduledStart());
}

TEST(CollectionVisitRecordsTest, NumberReadersDifferPerRecord) {
    EXPECT_EQ(visit(R"({"site_gps_lat":"33.5"})").siteGpsLat, 33.5);
    // Empty text is no number, so the latitude is absent instead of 0, which would be a real
    // coordinate.
    EXPECT_FALSE(visit(R"({"site_gps_lat":""})").siteGpsLat);
    // The same text "4" gives 1 for a task and 4 for a target test: the task accepts only JSON
    // integers and keeps its default, while the test record parses text.
    EXPECT_EQ(SampleCollectionTaskDTO::fromJson(Json::parse(R"({"expected_samples_count":"4"})")).expectedSamplesCount, 1);
    EXPECT_EQ(LabTargetTestDTO::fromJson(Json::parse(R"({"expected_samples_count":"4"})")).expectedSamplesCount, 4);
    EXPECT_EQ(CollectionVisitAppointmentDTO::fromJson(Json::parse(R"({"id":"12"})")).id, 12);
    EXPECT_FALSE(CollectionVisitAppointmentDTO::fromJson(Json::parse(R"({"id":"twelve"})")).id);
    // An object is not accepted as an empty list, and in the next check the list is an array but
    // its entry is no object. Both end the whole visit read.
    EXPECT_THROW(visit(R"({"appointments":{}})"), LabRecordReadError);
    EXPECT_THROW(visit(R"({"collection_tasks":[1]})"), LabRecordReadError);
}

// The input names its group only on the appointment, so the visit-level keys in the output can
// come only from the fallback.
TEST(CollectionVisitRecordsTest, WritingMovesTheDerivedWorkGroupToVisitLevel) {
    const auto v = visit(R"({"uuid":"v","visit_number":"V-1","site_gps_lng":44.1,
        "target_tests":[{"uuid":"t","laboratory_test_code":"C","expected_samples_count":2}],
        "appointments":[{"id":3,"assigned_team_id":"g1","assigned_workgroup_name":"G","assigned_workgroup_code":"GC"}],
        "collection_tasks":[{"uuid":"k","members":[{"id":"5","person_id":"p"}],"target_test_codes":["C"]}]})");
    const Json written = v.toJson();
    EXPECT_EQ(written.at("assigned_workgroup_uuid"), "g1");
    EXPECT_EQ(written.at("assigned_workgroup_name"), "G");
    const auto again = CollectionVisitRequestDTO::fromJson(written);
    EXPECT_EQ(again.visitWorkgroupCode, QStringLiteral("GC"));
    // One write settles the derived values, so a second read and write must change nothing.
    EXPECT_EQ(again.toJson(), written);
    // The id came in as the text "5", was written as a number and still reads as 5.
    EXPECT_EQ(again.collectionTasks.at(0).members.at(0).id, 5);
}

// Every key in the input already has its written form: ids are numbers, "uuid" is used instead of
// "id", and the work group is given at visit level. Nothing is converted or derived on the way, so
// any difference points to a table entry or its order.
TEST(CollectionVisitRecordsTest, AFullVisitWritesBackAsItCameInTheSameKeyOrder) {
    const Json wire = Json::parse(R"({
        "uuid":"v1","visit_number":"CV-1","status":"SCHEDULED","visit_purpose":"Sampling",
        "preferred_datetime":"2025-03-01T09:00:00","preferred_window_start":"09:00","preferred_window_end":"11:00",
        "time_slot_code":"AM","site_address":"Site 4","site_gps_lat":33.5,"site_gps_lng":44.25,
        "contact_name":"Omar","contact_phone":"0770","access_notes":"Gate B","external_map_url":"https://maps.example/x",
        "laboratory_request_uuid":"r1","laboratory_request_number":"LR-1","project_name":"Bridge",
        "project_part_code":"P2","customer_organization_name":"Works","customer_contact_name":"Sara",
        "customer_contact_phone":"0771","requester_user_name":"ali",
        "assigned_workgroup_name":"Team A","assigned_workgroup_code":"TA","assigned_workgroup_uuid":"w1",
        "target_tests":[{"uuid":"t1","laboratory_test_code":"CBR","name_ar":"اختبار","name_en":"Test",
                         "status":"REQUESTED","expected_samples_count":2}],
        "appointments":[{"id":4,"scheduled_start":"2025-03-01T09:00:00","scheduled_end":"2025-03-01T10:00:00",
                         "assigned_team_id":"w1","assigned_workgroup_name":"Team A","assigned_workgroup_code":"TA",
                         "assigned_person_id":"p1","confirmed_at":"2025-02-27T08:00:00","status":"CONFIRMED",
                         "notes":"Bring cones"}],
        "collection_tasks":[{"uuid":"k1","task_number":"CT-1","status":"ASSIGNED","assigned_person_id":"p1",
                             "assigned_team_id":"w1","assigned_workgroup_name":"Team A","assigned_workgroup_code":"TA",
                             "location_address":"Site 4","scheduled_date":"2025-03-01","expected_samples_count":3,
                             "instructions":"Core","target_test_codes":["CBR"],
                             "members":[{"id":5,"person_id":"p1","person_display_name":"Omar","role":"LEAD",
                                         "role_display_name":"Lead","status":"ACTIVE"}],
                             "created_at":"2025-02-26T08:00:00"}],
        "created_at":"2025-02-25T08:00:00","updated_at":"2025-02-26T09:00:00"})");
    // Compares serialized text, which takes in the key order the output shows as well as the
    // values. A new optional field should be added to the JSON above too, because an unset one is
    // left out and would pass unnoticed.
    EXPECT_EQ(CollectionVisitRequestDTO::fromJson(wire).toJson().dump(), wire.dump());
}

}  // namespace
}  // namespace nuvra::lab
