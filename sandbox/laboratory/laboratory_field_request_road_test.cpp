// A new field-collected request on its way from the form to a result, over HTTP
// against the stand-in: its visit collects for its tests, the booked visit's task
// is the one the reception lists and the intake takes, and the test made from a
// catalogue line is entered against its catalogue parameters.

#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/laboratory/laboratory_runtime_schemas.h"
#include "sandbox/laboratory/laboratory_test_routes.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/security/security_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {
namespace field_road {

using labtest::kLab;
using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

// The catalogue's cube test (parameter COMP_STRENGTH, 20 to 60 MPa), which has no hand-made schema.
const std::string kCatalogueCubeVersion = "6f1c2a10-0000-4000-8000-0000000c1010";

// The helpers cover the stages before the laboratory work: createFieldRequest makes the request,
// visitOf finds its visit, schedule books it and receptionTaskOf looks for the task that the
// booking produced. A test has to keep that order, since the reception lists nothing for the
// request until its visit is booked.
class FieldRequestRoad : public labtest::LaboratoryCallerStandIn {
protected:
    FieldRequestRoad() {
        registerLaboratoryEndpoints(server);
        at(users::labAdmin);
    }

    // A wrong status is recorded together with the answer's body and the test goes on, because
    // GoogleTest's ASSERT macros need a function that returns void.
    Json data(const HttpResult& answer, int status = 200) {
        EXPECT_EQ(answer.status, status) << answer.body.toStdString();
        return answer.json()["data"];
    }
    Json post(const QString& path, const Json& body, int status = 200) { return data(client.post(kLab + path, body), status); }
    Json get(const QString& path) { return data(client.get(kLab + path)); }

    // Created approved, collected on site, with `samples` samples of the catalogue's cube test.
    Json createFieldRequest(int samples) {
        // The item names its test by version uuid alone. The code and English name that the first
        // test reads from the visit are not sent here, so they have to come from the catalogue.
        const Json body{
            {"facility_id", toStdString(demo::laboratoryFacilityId)},
            {"customer_organization_name", "Euphrates Bridge Consortium"},
            {"project_name", "Pier 3"},
            {"sample_delivery_mode", "FIELD_COLLECTION"},
            {"intake_status", "APPROVED"},
            {"collection_visit", {{"site_address", "North bank"}, {"time_slot", "MORNING"}}},
            {"items", Json::array({{{"test_version_uuid", kCatalogueCubeVersion}, {"expected_samples_count", samples}}})}};
        // Creation answers 201, as the direct intake does; the other posts in these tests rely on
        // the default of 200.
        return post("requests/create-hybrid/", body, 201);
    }

    Json visitOf(const QString& requestId) {
        for (const Json& visit : get("collection-visits/")) {
            if (visit.value("laboratory_request_uuid", std::string()) == requestId.toStdString()) return visit;
        }
        // A request without a visit is a failure of the test itself, but not a fatal one: the
        // caller goes on with an empty object and its own checks fail after it.
        ADD_FAILURE() << "no visit for " << requestId.toStdString();
        return Json::object();
    }

    Json schedule(const Json& visit) {
        // The booking states two samples whatever the request asked for. The second test also
        // requests two, so its expected count of 2 agrees with both; the third requests one and
        // does not check the count.
        const Json body{{"scheduled_start", "2026-03-10T09:00:00"},
                        {"scheduled_end", "2026-03-10T10:00:00"},
                        {"duration_minutes", 60},
                        {"expected_samples_count", 2},
                        {"assign_task", false}};
        return post("collection-visits/" + toQString(visit.value("uuid", std::string())) + "/schedule-appointment/", body);
    }

    Json receptionTaskOf(const QString& requestId) {
        for (const Json& task : get("samples/ready-for-reception/")) {
            if (task.value("request_uuid", std::string()) == requestId.toStdString()) return task;
        }
        // Absence is a valid answer here, unlike in visitOf: the tests use the null to show that a
        // task is not yet, or no longer, with the reception.
        return nullptr;
    }

    // Requests carry their key as "id", while visits, tasks, samples and tests carry "uuid", so
    // this helper suits request records.
    static QString idOf(const Json& record) { return toQString(record.value("id", std::string())); }
};

TEST_F(FieldRequestRoad, TheVisitCollectsForTheRequestsTests) {
    const Json request = createFieldRequest(2);
    const Json visit = visitOf(idOf(request));
    // This has to be fatal: the lines below index element 0 of a const array, which is undefined
    // when the array is empty.
    ASSERT_EQ(visit["target_tests"].size(), 1u) << visit.dump();
    EXPECT_EQ(visit["target_tests"][0]["laboratory_test_code"], "CONC-CUBE-COMP");
    EXPECT_EQ(visit["target_tests"][0]["name_en"], "Concrete cube compressive strength");
    EXPECT_EQ(visit["target_tests"][0]["expected_samples_count"], 2);
}

TEST_F(FieldRequestRoad, ABookedVisitsTaskIsReceivedForItsRequestUntilItsSamplesArrive) {
    const Json request = createFieldRequest(2);
    const QString requestId = idOf(request);
    EXPECT_TRUE(receptionTaskOf(requestId).is_null()) << "nothing to receive before the visit is booked";

    const Json booked = schedule(visitOf(requestId));
    // One task is expected although the booking was sent with assign_task false.
    ASSERT_EQ(booked["collection_tasks"].size(), 1u);
    const std::string taskId = booked["collection_tasks"][0]["uuid"];
    // The request names the task and the booked visit.
    const Json detail = get("requests/" + requestId + "/");
    // The request is read again through its own route, so this compares two views of one task: the
    // visit's answer to the booking and the request's detail.
    ASSERT_EQ(detail["collection_tasks"].size(), 1u) << detail.dump();
    EXPECT_EQ(detail["collection_tasks"][0]["uuid"], taskId);
    EXPECT_EQ(detail["collection_visits"][0]["status"], "SCHEDULED");

    const Json task = receptionTaskOf(requestId);
    ASSERT_FALSE(task.is_null()) << "the reception lists the task";
    EXPECT_EQ(task["task_uuid"], taskId);
    EXPECT_EQ(task["expected_samples_count"], 2);
    EXPECT_EQ(task["can_receive"], true);

    // The task moves on in the visit; the request follows.
    post("collection-visits/" + toQString(booked.value("uuid", std::string())) + "/transition-task/",
         {{"task_uuid", taskId}, {"new_status", "ACCEPTED"}});
    // The move was posted to the visit alone, so the new status seen here shows that the request's
    // copy of the task is kept in step.
    EXPECT_EQ(get("requests/" + requestId + "/")["collection_tasks"][0]["status"], "ACCEPTED");

    // Its samples taken in at the reception: the task is done and leaves the reception,
    // and a later move of the visit's task does not bring it back.
    post("samples/direct-intake/",
         {{"facility_id", toStdString(demo::laboratoryFacilityId)},
          {"request_uuid", toStdString(requestId)},
          {"sample_count", 2},
          {"sample_type_code", "CONCRETE_CUBE"},
          {"container_type_code", "MOULD"},
          {"source_collection_task_uuid", taskId}},
         201);
    EXPECT_TRUE(receptionTaskOf(requestId).is_null());
    // The visit's route still answers 200 to this move after the intake; what must not change is
    // the reception's list and the request's view.
    post("collection-visits/" + toQString(booked.value("uuid", std::string())) + "/transition-task/",
         {{"task_uuid", taskId}, {"new_status", "EN_ROUTE"}});
    EXPECT_TRUE(receptionTaskOf(requestId).is_null());
    // The request keeps COMPLETED from the intake and does not take over EN_ROUTE, although it did
    // follow the visit's earlier move to ACCEPTED.
    EXPECT_EQ(get("requests/" + requestId + "/")["collection_tasks"][0]["status"], "COMPLETED");
}

TEST_F(FieldRequestRoad, ATestFromACatalogueLineIsEnteredAgainstItsCatalogueParameters) {
    const Json request = createFieldRequest(1);
    const QString requestId = idOf(request);
    const Json booked = schedule(visitOf(requestId));
    // Naming the collection task ties the intake to the booked visit. The answer lists the samples
    // it made, one here, and their uuids drive the next two calls.
    const Json samples = post("samples/direct-intake/",
                              {{"facility_id", toStdString(demo::laboratoryFacilityId)},
                               {"request_uuid", toStdString(requestId)},
                               {"sample_count", 1},
                               {"sample_type_code", "CONCRETE_CUBE"},
                               {"container_type_code", "MOULD"},
                               {"source_collection_task_uuid", booked["collection_tasks"][0]["uuid"]}},
                              201)["samples"];
    ASSERT_EQ(samples.size(), 1u);
    const QString sample = toQString(samples[0].value("uuid", std::string()));
    // The sample is received and then accepted before the test is looked up, because the check
    // below expects a test that is already READY_FOR_EXECUTION.
    post("samples/" + sample + "/receive/", {{"facility_id", toStdString(demo::laboratoryFacilityId)}});
    post("samples/" + sample + "/accept/", {{"facility_id", toStdString(demo::laboratoryFacilityId)}});

    // The request number is the search term, so the single result is the test made from this
    // request's one item.
    const Json tests = get("tests/?search=" + toQString(request.value("request_number", std::string())))["results"];
    ASSERT_EQ(tests.size(), 1u);
    const QString test = toQString(tests[0].value("uuid", std::string()));
    EXPECT_EQ(tests[0]["status"], "READY_FOR_EXECUTION");
    EXPECT_EQ(tests[0]["test_version_id"], kCatalogueCubeVersion);

    const Json schema = get("tests/" + test + "/runtime-schema/")["schema"];
    // The catalogue test has one parameter, so the schema must have exactly one field; the final
    // draft below likewise holds one value.
    ASSERT_EQ(schema["fields"].size(), 1u) << schema.dump();
    EXPECT_EQ(schema["fields"][0]["field_code"], "COMP_STRENGTH");
    EXPECT_EQ(schema["fields"][0]["field_role"], "INPUT");
    EXPECT_EQ(schema["fields"][0]["unit"], "MPa");
    EXPECT_EQ(schema["fields"][0]["name_en"], "Compressive strength");

    // Its values are judged by the catalogue's range.
    post("tests/" + test + "/start/", Json::object());
    post("tests/" + test + "/preliminary-draft/", {{"measurements", {{"COMP_STRENGTH", 18.5}}}});
    const Json draft = post("tests/" + test + "/final-draft/", Json::object());
    ASSERT_EQ(draft["final_draft_values"].size(), 1u) << draft.dump();
    // 18.5 MPa lies below the catalogue's minimum of 20, hence LOW. The measurement went in
    // through the preliminary draft, and the final draft was posted with an empty body, so the
    // value was carried over.
    EXPECT_EQ(draft["final_draft_values"][0]["evaluation_status"], "LOW") << draft.dump();
}

TEST(CatalogueRuntimeSchema, EveryParameterIsAnInputInDisplayOrderWithItsRangeAsText) {
    // The parameters are listed against their display order, and B lacks both a unit and a
    // minimum, so sorting and optional members are tested together.
    const Json version{
        {"parameters", Json::array({{{"code", "B"},
                                     {"name_en", "Second"},
                                     {"display_order", 2},
                                     {"evaluation_rules", Json::array({{{"evaluation_type", "RANGE"}, {"max_value", 0.4}}})}},
                                    {{"code", "A"},
                                     {"name_en", "First"},
                                     {"unit_code", "mm"},
                                     {"display_order", 1},
                                     {"evaluation_rules",
                                      Json::array({{{"evaluation_type", "RANGE"}, {"min_value", 50}, {"max_value", 150}}})}}})}};
    // value() throws when no schema comes back, which fails the test before anything is read from
    // it.
    const Json schema = laboratory::catalogueRuntimeSchema(version).value();
    ASSERT_EQ(schema["fields"].size(), 2u);
    EXPECT_EQ(schema["fields"][0]["field_code"], "A");
    EXPECT_EQ(schema["fields"][0]["unit"], "mm");
    EXPECT_EQ(schema["fields"][1]["field_code"], "B");
    EXPECT_FALSE(schema["fields"][1].contains("unit"));
    ASSERT_EQ(schema["reference_rules"].size(), 2u);
    // Bounds given as numbers come back as text in their short form: 50 becomes "50" and 0.4
    // becomes "0.4".
    EXPECT_EQ(schema["reference_rules"][0]["min_value"], "50");
    EXPECT_EQ(schema["reference_rules"][0]["max_value"], "150");
    EXPECT_EQ(schema["reference_rules"][1]["max_value"], "0.4");
    // A bound the catalogue does not give stays absent; a zero or an empty text in its place would
    // be a different rule.
    EXPECT_FALSE(schema["reference_rules"][1].contains("min_value"));
    // Both rules are passed and the code picks one: 0.5 is above B's maximum of 0.4, so HIGH,
    // whereas A's range of 50 to 150 would have made it low.
    EXPECT_EQ(laboratory::automaticEvaluation(schema["reference_rules"], QStringLiteral("B"), Json(0.5)), "HIGH");
    // A version without parameters gives no schema at all, not a schema with an empty field list.
    EXPECT_FALSE(laboratory::catalogueRuntimeSchema(Json{{"parameters", Json::array()}}).has_value());
}

}  // namespace field_road
}  // namespace
}  // namespace nuvra::sandbox
