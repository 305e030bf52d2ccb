/*
 * Drives the laboratory routes over HTTP calls and judges them by status code and JSON body alone.
 * The fixture registers the routes on its server; a test then picks the caller with at() and sends
 * requests through client, so each call runs under the user chosen last. Requests come either from
 * the demo data, addressed by fixed ids, or from create(), whose client_request_id decides whether
 * a post makes a new request or returns an earlier one. Lists are checked for being non-empty
 * before their rows are, where an empty one would let a loop pass without testing anything.
 */
#include "sandbox/laboratory/laboratory_endpoints.h"

#include "sandbox/demo_seed.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/security/security_test_support.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

// Ends in a slash, so ids, action names and a query starting with "?" are appended directly; paths
// built from it close with a slash of their own.
const QString kBase = QStringLiteral("/api/v1/laboratory/requests/");
// A request from the demo data that several tests address without creating it. Its id also appears
// in the delete table at the end, which expects it to be deletable.
const QString kPending = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a002");
const QString kReviewer = demo::users::labReviewer;
const QString kViewer = demo::users::labViewer;
// Test versions that request lines refer to. The search test relies on the first being found by
// CONC-CUBE-COMP and the second by CONC-SLUMP, while both have "Concrete" in what is searched.
const QString kCubeVersion = QStringLiteral("6f1c2a10-0000-4000-8000-0000000c1010");
const QString kSlumpVersion = QStringLiteral("6f1c2a10-0000-4000-8000-0000000c1020");

// Adds the laboratory routes and a ready-made create call to the shared caller fixture, which
// supplies server, client and at().
class LaboratoryStandIn : public labtest::LaboratoryCallerStandIn {
protected:
    // GoogleTest constructs the fixture anew for each test, so the routes are in place before any
    // test body runs.
    LaboratoryStandIn() { registerLaboratoryEndpoints(server); }

    // Posts a complete body for one cube line, with the keys of extra laid over it. The raw answer
    // is returned unchecked, because some callers expect a refusal. Two calls without their own
    // client_request_id both send c-1 and so mean the same request; a test that needs a second
    // request must pass another id.
    HttpResult create(const Json& extra = Json::object()) {
        Json body{{"facility_id", toStdString(demo::laboratoryFacilityId)},
                  {"customer_organization_name", "Org"},
                  {"project_name", "Bridge"},
                  {"dynamic_form_data", {{"client_request_id", "c-1"}}},
                  {"sample_delivery_mode", "CUSTOMER_DELIVERY"},
                  {"intake_status", "PENDING_APPROVAL"},
                  {"items", Json::array({{{"test_version_uuid", toStdString(kCubeVersion)}, {"expected_samples_count", 2}}})}};
        // The merge replaces whole top-level values and does not go deeper: an extra with items
        // drops the default cube line instead of adding to it, and one with dynamic_form_data
        // replaces that object completely.
        body.update(extra);
        return client.send("POST", kBase + "create-hybrid/", QByteArray::fromStdString(body.dump()));
    }
};

// Runs the rights table in order against one server. The last row changes a collection task, and
// the checks after the loop read that change back, so it has to stay a successful call.
TEST_F(LaboratoryStandIn, EachRightIsRefusedWithoutIt) {
    // One call and the status it must get. A null body stands for a request sent without any
    // content.
    struct Row {
        const char* name;
        QString user;
        QByteArray method;
        QString path;
        Json body;
        int status;
    };
    const QString facilityQuery = "?facility_id=" + demo::laboratoryFacilityId;
    // The first and last rows expect 200 and the five between them 403, so the table shows both
    // that rights are granted and that they are refused.
    const std::vector<Row> rows{
        {"viewer reads", kViewer, "GET", kBase + facilityQuery, nullptr, 200},
        {"viewer cannot create", kViewer, "POST", kBase + "create-hybrid/", Json::object(), 403},
        {"technician cannot patch", users::technician, "PATCH", kBase + kPending + "/", Json{{"project_name", "X"}}, 403},
        {"technician cannot decide", users::technician, "POST", kBase + kPending + "/intake-decision/" + facilityQuery,
         Json{{"decision", "APPROVED"}}, 403},
        {"technician cannot delete", users::technician, "DELETE", kBase + kPending + "/", nullptr, 403},
        {"reviewer cannot schedule", kReviewer, "POST",
         "/api/v1/laboratory/collection-visits/visit-6f1c2a10-0000-4000-8000-00000000a008/schedule-appointment/", Json::object(),
         403},
        {"technician moves a task", users::technician, "POST",
         "/api/v1/laboratory/collection-visits/visit-6f1c2a10-0000-4000-8000-00000000a008/transition-task/",
         Json{{"task_uuid", "task-6f1c2a10-0000-4000-8000-00000000a008"}, {"new_status", "ACCEPTED"}, {"user_id", "x"}}, 200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        at(row.user);
        Json body = row.body;
        // The create call takes its facility from the body, so the empty object in the table is
        // swapped for one that names the laboratory. The name is wrapped in std::string to compare
        // text rather than pointers.
        if (std::string(row.name) == "viewer cannot create")
            body = Json{{"facility_id", toStdString(demo::laboratoryFacilityId)}};
        // The null test looks at the row and not at the local copy. Dumping a null value would
        // send the four letters "null" instead of an empty body.
        const HttpResult answer =
            client.send(row.method, row.path, row.body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump()));
        EXPECT_EQ(answer.status, row.status) << answer.body.toStdString();
    }
    // Asking for APPROVED within the create is refused like the intake decision in the table, so a
    // create is no way to approve without that right. The id c-2 keeps this body apart from the
    // default one.
    at(users::technician);
    const HttpResult approving = create({{"intake_status", "APPROVED"}, {"dynamic_form_data", {{"client_request_id", "c-2"}}}});
    EXPECT_EQ(approving.status, 403);
    const HttpResult moved = client.get("/api/v1/laboratory/collection-visits/?facility_id=" + demo::laboratoryFacilityId);
    bool found = false;
    const Json movedVisits = moved.json()["data"];
    for (const Json& visit : movedVisits) {
        if (visit.value("uuid", "") != "visit-6f1c2a10-0000-4000-8000-00000000a008") continue;
        found = true;
        // The task was moved with "x" as user_id in the body, yet updated_by must name the
        // technician: the author of a change comes from the caller, not from what the caller
        // sends.
        EXPECT_EQ(visit["collection_tasks"][0]["updated_by"], toStdString(users::technician));
    }
    // Without this flag the loop would pass silently if the visit were not in the list at all.
    EXPECT_TRUE(found);
}

// Reads one request in three ways as a viewer. List and detail must not have a print_token key;
// print-data must carry a non-empty token, there under identity.
TEST_F(LaboratoryStandIn, ThePrintTokenTravelsOnlyInPrintData) {
    at(kViewer);
    // Kept as a value of its own, since the answer it is taken from is a temporary that ends with
    // this statement.
    const Json listed = client.get(kBase).json()["data"];
    ASSERT_TRUE(listed.is_array());
    ASSERT_FALSE(listed.empty());
    for (const Json& item : listed) EXPECT_FALSE(item.contains("print_token")) << item.value("id", "");
    const Json detail = client.get(kBase + kPending + "/").json()["data"];
    // An error body would lack the token as well, so the id is compared first to show that the
    // request itself was returned.
    EXPECT_EQ(detail.value("id", ""), kPending.toStdString());
    EXPECT_FALSE(detail.contains("print_token"));
    const Json printed = client.get(kBase + kPending + "/print-data/").json()["data"];
    EXPECT_FALSE(printed["identity"].value("token", "").empty());
}

// Takes one request through create, repeated create, edit and approval, then checks all four
// answers, two further lists and finally print-data, the one place where the token is expected.
TEST_F(LaboratoryStandIn, WritesAndTheOtherListsLeaveThePrintTokenOut) {
    at(users::labAdmin);
    const HttpResult created = create();
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const QString id = QString::fromStdString(created.json()["data"].value("id", ""));
    // Same body and same client_request_id as before, so the answer must be the first request and
    // not a second one.
    const HttpResult again = create();
    EXPECT_EQ(again.json()["data"].value("id", ""), id.toStdString());
    const HttpResult edited = client.send("PATCH", kBase + id + "/", QByteArray(R"({"project_name":"Tunnel"})"));
    EXPECT_EQ(edited.json()["data"].value("project_name", ""), "Tunnel") << edited.body.toStdString();
    const HttpResult decided = client.send("POST", kBase + id + "/intake-decision/", QByteArray(R"({"decision":"APPROVED"})"));
    EXPECT_EQ(decided.json()["data"].value("intake_status", ""), "APPROVED") << decided.body.toStdString();
    // Loops over pointers, which avoids copying the four answers. The field checks above have
    // already shown that each holds a request, so a missing token is not just the sign of an error
    // body.
    for (const HttpResult* answer : {&created, &again, &edited, &decided}) {
        EXPECT_FALSE(answer->json()["data"].contains("print_token")) << answer->body.toStdString();
    }
    for (const QString& list : {kBase + "my-requests/", kBase + "provider-workbench/"}) {
        const Json rows = client.get(list).json()["data"];
        ASSERT_FALSE(rows.empty()) << list.toStdString();
        for (const Json& row : rows) EXPECT_FALSE(row.contains("print_token")) << list.toStdString();
    }
    const Json printed = client.get(kBase + id + "/print-data/").json()["data"];
    EXPECT_FALSE(printed["identity"].value("token", "").empty());
}

// Changes user, facility and path in turn. A facility outside the caller's reach answers 403 when
// it is named in the query, while a request id belonging to another facility answers 404.
TEST_F(LaboratoryStandIn, FacilitiesAndIdsStayInsideTheCallersScope) {
    at(users::technician, demo::educationFacilityId);
    EXPECT_EQ(client.get(kBase + "?facility_id=" + demo::educationFacilityId).status, 403);
    at(users::labAdmin);
    EXPECT_EQ(client.get(kBase + "?facility_id=" + demo::educationFacilityId).status, 403);
    // Same user and same id in both reads; only the facility given to at() differs. The 404 is
    // therefore due to the scope and not to a missing request.
    at(users::admin, demo::educationFacilityId);
    EXPECT_EQ(client.get(kBase + kPending + "/").status, 404);
    at(users::admin);
    EXPECT_EQ(client.get(kBase + kPending + "/").status, 200);

    at(users::labAdmin);
    const HttpResult mine = client.get(kBase + "my-requests/");
    ASSERT_EQ(mine.status, 200);
    // This test creates nothing, so all eight come from the demo data. Adding or removing a demo
    // request of this user changes the number.
    EXPECT_EQ(mine.json()["data"].size(), 8u);
    const Json mineList = mine.json()["data"];
    for (const Json& request : mineList) EXPECT_EQ(request["requester_user_id"], toStdString(users::labAdmin));
    at(kViewer);
    EXPECT_TRUE(client.get(kBase + "my-requests/").json()["data"].empty());
}

// Follows one request from create to decision: a repeated create returns the same id, approval
// yields tests, and a second decision is refused.
TEST_F(LaboratoryStandIn, CreateIsIdempotentAndIntakeAnswers409OnceDecided) {
    at(users::labAdmin);
    const HttpResult first = create();
    ASSERT_EQ(first.status, 201) << first.body.toStdString();
    const HttpResult again = create();
    EXPECT_EQ(again.json()["data"]["id"], first.json()["data"]["id"]);
    EXPECT_EQ(first.json()["data"]["processing_status"], "NOT_RECEIVED");
    const QString id = toQString(first.json()["data"]["id"].get<std::string>());
    const QString decide = kBase + id + "/intake-decision/?facility_id=" + demo::laboratoryFacilityId;
    const HttpResult approved = client.send("POST", decide, R"({"decision":"APPROVED"})");
    ASSERT_EQ(approved.status, 200) << approved.body.toStdString();
    // Approval puts the line's test in WAITING_SAMPLE: it is ordered but has nothing to work on
    // yet.
    EXPECT_EQ(approved.json()["data"]["tests"][0]["status"], "WAITING_SAMPLE");
    // The first decision is final, even for the same user with the opposite verdict; the conflict
    // is reported as 409.
    EXPECT_EQ(client.send("POST", decide, R"({"decision":"REJECTED"})").status, 409);
    // Needs its own id, as c-1 already belongs to the request above and would bring that one back
    // without a visit.
    const HttpResult field = create({{"sample_delivery_mode", "FIELD_COLLECTION"},
                                     {"dynamic_form_data", {{"client_request_id", "c-3"}}},
                                     {"collection_visit", {{"site_address", "Pier 4"}}}});
    EXPECT_EQ(field.json()["data"]["collection_visits"][0]["status"], "REQUESTED");
}

TEST_F(LaboratoryStandIn, LinesWithNullNotesAreStoredWithoutNotes) {
    at(users::labAdmin);
    // The two lines differ in their notes, one null and one text. The second acts as the control:
    // it shows that notes are stored at all and that lines come back in the order sent.
    const HttpResult created =
        create({{"dynamic_form_data", {{"client_request_id", "c-null-notes"}}},
                {"items", Json::array({{{"test_version_uuid", toStdString(kCubeVersion)}, {"notes", nullptr}},
                                       {{"test_version_uuid", toStdString(kSlumpVersion)}, {"notes", "keep cold"}}})}});
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const Json items = created.json()["data"]["items"];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(items[0]["notes"].is_null());
    EXPECT_EQ(items[1]["notes"], "keep cold");
}

// The hub's search reaches the lines: a test's code or name finds the
// request that orders it, in any case, and nothing else.
TEST_F(LaboratoryStandIn, TheSearchFindsARequestByItsLinesTestCodeAndName) {
    at(users::labAdmin);
    // Project and customer are worded without any of the test codes or names searched below, so a
    // hit on those can come only from the lines.
    const HttpResult created = create({{"project_name", "Harbour wall"},
                                       {"customer_organization_name", "Quay works"},
                                       {"dynamic_form_data", {{"client_request_id", "c-search"}}}});
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const HttpResult slump = create({{"project_name", "Quay slab"},
                                     {"dynamic_form_data", {{"client_request_id", "c-search-slump"}}},
                                     {"items", Json::array({{{"test_version_uuid", toStdString(kSlumpVersion)}}})}});
    ASSERT_EQ(slump.status, 201) << slump.body.toStdString();
    const QString cubeId = toQString(created.json()["data"]["id"].get<std::string>());
    const QString slumpId = toQString(slump.json()["data"]["id"].get<std::string>());
    // Lists the facility's requests for one search text and returns their ids. Percent encoding
    // turns Arabic letters and spaces into plain ASCII, which makes the Latin-1 conversion
    // lossless. The status uses EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    const auto found = [&](const QString& search) {
        const HttpResult listed = client.get(kBase + "?facility_id=" + demo::laboratoryFacilityId +
                                             "&search=" + QString::fromLatin1(QUrl::toPercentEncoding(search)));
        EXPECT_EQ(listed.status, 200) << listed.body.toStdString();
        const Json rows = listed.json()["data"];
        QStringList ids;
        for (const Json& row : rows) ids << toQString(row["id"].get<std::string>());
        return ids;
    };
    struct Case {
        QString search;
        bool findsCube, findsSlump;
    };
    // "conc-cube" covers part of a code in another case, "Concrete" must find both requests, and
    // "Harbour" shows that the project name is still searched besides the lines.
    for (const Case& c : std::vector<Case>{{"CONC-CUBE-COMP", true, false},
                                           {"conc-cube", true, false},
                                           {"Concrete", true, true},
                                           {"compressive STRENGTH", true, false},
                                           {QStringLiteral("مكعبات الخرسانة"), true, false},
                                           {"CONC-SLUMP", false, true},
                                           {"Harbour", true, false},
                                           {"no such test", false, false}}) {
        const QStringList ids = found(c.search);
        // Only the two new requests are looked for, since demo requests may match the same text.
        EXPECT_EQ(ids.contains(cubeId), c.findsCube) << c.search.toStdString();
        EXPECT_EQ(ids.contains(slumpId), c.findsSlump) << c.search.toStdString();
    }
}

// The search reaches every request of the facility, not only the newest page.
TEST_F(LaboratoryStandIn, TheSearchFindsARequestOlderThanTheNewestFiveHundredByItsNumber) {
    at(users::labAdmin);
    const HttpResult oldest = create({{"dynamic_form_data", {{"client_request_id", "c-oldest"}}}});
    ASSERT_EQ(oldest.status, 201) << oldest.body.toStdString();
    const QString number = toQString(oldest.json()["data"]["request_number"].get<std::string>());
    const QString id = toQString(oldest.json()["data"]["id"].get<std::string>());
    // With 500 newer requests, the first one is at best number 501 when counted from the newest.
    // Each round needs its own client_request_id; a repeated one would return an existing request
    // and leave the list short.
    for (int i = 0; i < 500; ++i) {
        const HttpResult newer = create({{"dynamic_form_data", {{"client_request_id", "c-newer-" + std::to_string(i)}}}});
        ASSERT_EQ(newer.status, 201) << newer.body.toStdString();
    }
    const QString query = "?facility_id=" + demo::laboratoryFacilityId + "&search=" + number;
    // The lookup route names the id request_uuid where the other two say id, so the key travels
    // with the path.
    struct Route {
        QString path;
        const char* idKey;
    };
    for (const Route& route :
         {Route{kBase, "id"}, Route{kBase + "provider-workbench/", "id"}, Route{kBase + "lookup/", "request_uuid"}}) {
        const HttpResult listed = client.get(route.path + query);
        ASSERT_EQ(listed.status, 200) << route.path.toStdString() << listed.body.toStdString();
        QStringList ids;
        const Json rows = listed.json()["data"];
        for (const Json& row : rows) ids << toQString(row[route.idKey].get<std::string>());
        EXPECT_TRUE(ids.contains(id)) << route.path.toStdString() << " " << number.toStdString();
    }
}

// The demo requests name their tests in Arabic too, so an Arabic search by test name finds them.
TEST_F(LaboratoryStandIn, TheDemoRequestsAreFoundByAnArabicTestName) {
    at(users::labAdmin);
    // Returns the data by value, as a plain auto return type drops the reference, so the result
    // outlives the local answer and can be looped over directly.
    const auto listed = [&](const QString& search) {
        const HttpResult answer = client.get(kBase + "?facility_id=" + demo::laboratoryFacilityId +
                                             "&search=" + QString::fromLatin1(QUrl::toPercentEncoding(search)));
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    };
    const Json all = listed(QString());
    QStringList withCubes;
    for (const Json& request : all) {
        for (const Json& line : request["items"]) {
            // A missing Arabic name reads as an empty text and fails the pattern, which asks for
            // at least one Arabic letter.
            const QString arabic = toQString(line.value("test_name_ar", ""));
            EXPECT_TRUE(arabic.contains(QRegularExpression(QStringLiteral("\\p{Arabic}"))))
                << request.value("request_number", "") << " " << line.dump();
            // Adds the request once per matching line, while the search lists a request once. The
            // comparison at the end therefore holds only while no demo request has two CONC-CUBE
            // lines.
            if (line.value("laboratory_test_code", "") == "CONC-CUBE") withCubes << toQString(request["id"].get<std::string>());
        }
    }
    // Keeps the final comparison from passing on two empty or nearly empty lists.
    ASSERT_GE(withCubes.size(), 40);
    QStringList found;
    for (const Json& request : listed(QStringLiteral("مكعبات"))) found << toQString(request["id"].get<std::string>());
    // Both lists are sorted because only the set of requests matters here, not the order in which
    // the server lists them.
    std::sort(withCubes.begin(), withCubes.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, withCubes);
}

// Tries to delete six demo requests as the laboratory administrator: three go with 204, three are
// held back with 409.
TEST_F(LaboratoryStandIn, DeleteFollowsTheRequestRule) {
    struct Row {
        const char* id;
        int status;
    };
    at(users::labAdmin);
    for (const Row& row : std::vector<Row>{{"6f1c2a10-0000-4000-8000-00000000a001", 204},
                                           {"6f1c2a10-0000-4000-8000-00000000a002", 204},
                                           {"6f1c2a10-0000-4000-8000-00000000a003", 409},
                                           {"6f1c2a10-0000-4000-8000-00000000a004", 409},
                                           {"6f1c2a10-0000-4000-8000-00000000a007", 204},
                                           {"6f1c2a10-0000-4000-8000-00000000a008", 409}}) {
        SCOPED_TRACE(row.id);
        const HttpResult answer = client.send("DELETE", kBase + row.id + "/");
        EXPECT_EQ(answer.status, row.status) << answer.body.toStdString();
        // Only the refusal has a body to read, since 204 means no content. The code lets a client
        // tell this block from other conflicts.
        if (row.status == 409) {
            EXPECT_EQ(answer.json()["code"], "REQUEST_DELETE_BLOCKED");
        }
    }
}

}  // namespace
}  // namespace nuvra::sandbox
