// Intake, edit, numbering and label rules of laboratory requests, over HTTP
// against the stand-in with its demo data.

#include "sandbox/files/file_endpoints.h"
#include "sandbox/identifications/identification_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/security/security_test_support.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {
namespace lifecycle {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

// Paths are built by plain concatenation, so the trailing slash here counts: kBase + id + "/"
// gives "/api/v1/laboratory/requests/<id>/".
const QString kBase = QStringLiteral("/api/v1/laboratory/requests/");
const QString kIdentifications = QStringLiteral("/api/v1/identifications/");
// The cube version is the default line of create(); the slump version is used where a line must
// differ from that default or its catalogue code, CONC-SLUMP, is checked.
const std::string kCubeVersion = "6f1c2a10-0000-4000-8000-0000000c1010";
const std::string kSlumpVersion = "6f1c2a10-0000-4000-8000-0000000c1020";
// Demo requests of the hub: LAB-2026-0107 is SUBMITTED, LAB-2026-0109 CANCELLED.
const QString kSubmitted = QStringLiteral("6f1c2a10-0000-4000-8000-000000004107");
const QString kCancelled = QStringLiteral("6f1c2a10-0000-4000-8000-000000004109");

// GoogleTest constructs a new fixture object for each TEST_F, so the endpoint registration, the
// sign-in and the two headers are set up again for each test. The helpers below go through HTTP,
// not the store, so what they check is what a client would see.
class RequestLifecycle : public security::testsupport::SecurityStandIn {
protected:
    // Tests start as the laboratory administrator, scoped by header to the demo tenant and its
    // laboratory. A test that needs another user calls signInAs again; one that needs another
    // scope changes the header on the client and must restore it before later reads rely on it.
    RequestLifecycle() {
        registerIdentificationEndpoints(server);
        registerLaboratoryEndpoints(server);
        signInAs(users::labAdmin);
        client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
        client.setHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());
    }

    // Posts a complete, valid request and returns the "data" part of the answer. The status check
    // is an EXPECT because ASSERT needs a function returning void, so after a failed creation the
    // test goes on with whatever "data" held.
    Json create(const std::string& clientId, const Json& extra = Json::object()) {
        Json body{{"facility_id", toStdString(demo::laboratoryFacilityId)},
                  {"customer_organization_name", "Org"},
                  {"project_name", "Bridge"},
                  {"dynamic_form_data", {{"client_request_id", clientId}}},
                  {"sample_delivery_mode", "CUSTOMER_DELIVERY"},
                  {"intake_status", "PENDING_APPROVAL"},
                  {"items", Json::array({{{"test_version_uuid", kCubeVersion}, {"expected_samples_count", 2}}})}};
        // update() replaces whole top-level keys and does not merge below them: passing {"items":
        // []} drops the default line, and passing "dynamic_form_data" would drop the
        // client_request_id with it.
        body.update(extra);
        const HttpResult answer = client.send("POST", kBase + "create-hybrid/", QByteArray::fromStdString(body.dump()));
        EXPECT_EQ(answer.status, 201) << answer.body.toStdString();
        return answer.json()["data"];
    }

    // Reads the request back with a separate GET, so assertions on the result test what was stored
    // and not merely what the writing call answered.
    Json detail(const QString& id) {
        const HttpResult answer = client.get(kBase + id + "/");
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    }

    // Returns the raw answer without checking its status, because callers expect refusals as well
    // as successes.
    HttpResult decide(const QString& id, const char* decision) {
        return client.send("POST", kBase + id + "/intake-decision/?facility_id=" + demo::laboratoryFacilityId,
                           QByteArray::fromStdString(Json{{"decision", decision}}.dump()));
    }

    // A record without "id" gives an empty string, while a record that is not an object, such as
    // null data after a failed creation, makes value() throw.
    static QString idOf(const Json& record) { return toQString(record.value("id", std::string())); }
};

// Each row uses a request of its own, so one decision cannot influence the next row. SUBMITTED is
// expected to accept a decision just as PENDING_APPROVAL does, in line with awaitsIntakeDecision,
// while a draft and requests already decided are refused.
TEST_F(RequestLifecycle, IntakeDecisionsAreTakenOnlyOnRequestsWaitingForThem) {
    struct Row {
        const char* what;
        QString id;
        const char* decision;
        int status;
        const char* intakeAfter;
    };
    const std::vector<Row> rows{
        {"draft", QStringLiteral("6f1c2a10-0000-4000-8000-00000000a001"), "APPROVED", 409, "DRAFT"},
        {"pending approval", QStringLiteral("6f1c2a10-0000-4000-8000-00000000a002"), "APPROVED", 200, "APPROVED"},
        {"submitted", kSubmitted, "REJECTED", 200, "REJECTED"},
        {"approved", QStringLiteral("6f1c2a10-0000-4000-8000-00000000a003"), "REJECTED", 409, "APPROVED"},
        {"rejected", QStringLiteral("6f1c2a10-0000-4000-8000-00000000a007"), "APPROVED", 409, "REJECTED"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const HttpResult answer = decide(row.id, row.decision);
        EXPECT_EQ(answer.status, row.status) << answer.body.toStdString();
        // Only a refusal carries an error code, so the code is compared for the 409 rows alone.
        if (row.status == 409) {
            EXPECT_EQ(answer.json()["code"], "INTAKE_NOT_PENDING");
        }
        // The reread matters most for refusals: approving the draft must answer 409 and also leave
        // the stored status at DRAFT.
        EXPECT_EQ(detail(row.id)["intake_status"], row.intakeAfter);
    }
}

// The expected answers agree with deletableRequest: a cancelled request goes even with lines, a
// submitted one goes while it has no tests, and existing tests, running work or collection tasks
// keep a request in place.
TEST_F(RequestLifecycle, DeletionFollowsTheDetailScreensRule) {
    struct Row {
        const char* what;
        QString id;
        int status;
    };
    const std::vector<Row> rows{
        {"cancelled with lines", kCancelled, 204},
        {"submitted without tests", kSubmitted, 204},
        {"approved with waiting tests", QStringLiteral("6f1c2a10-0000-4000-8000-00000000a003"), 409},
        {"in progress", QStringLiteral("6f1c2a10-0000-4000-8000-00000000a005"), 409},
        {"with collection tasks", QStringLiteral("6f1c2a10-0000-4000-8000-00000000a008"), 409},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(client.send("DELETE", kBase + row.id + "/").status, row.status);
        // The status alone is not enough: a deleted request must then answer 404, and a refused
        // deletion must leave the request readable with 200.
        EXPECT_EQ(client.get(kBase + row.id + "/").status, row.status == 204 ? 404 : 200);
    }
}

// Each case takes a valid body, spoils one field and expects a 400 whose body names that field.
TEST_F(RequestLifecycle, LooseInputIsRefusedNamingTheField) {
    // The count is taken as Json so that one helper can build lines with text, zero, negative and
    // very large values.
    const auto line = [](Json count) {
        return Json::array({{{"test_version_uuid", kCubeVersion}, {"expected_samples_count", std::move(count)}}});
    };
    struct Case {
        const char* name;
        Json extra;
        const char* field;
    };
    // The large count, 1000000000000, does not fit a 32-bit int, whose maximum is 2147483647, so
    // it must be refused and not cut down to some smaller number. The customer name of two blanks
    // shows that blank text counts as missing.
    const std::vector<Case> cases = {
        {"count as text", {{"items", line("abc")}}, "expected_samples_count"},
        {"count too large", {{"items", line(1000000000000LL)}}, "expected_samples_count"},
        {"count zero", {{"items", line(0)}}, "expected_samples_count"},
        {"count negative", {{"items", line(-3)}}, "expected_samples_count"},
        {"submitted without tests", {{"items", Json::array()}}, "items"},
        {"submitted without requester", {{"customer_organization_name", "  "}}, "customer_organization_name"},
    };
    for (const Case& c : cases) {
        // The body is written out here because create() expects 201, and each of these cases must
        // fail.
        Json body{{"facility_id", toStdString(demo::laboratoryFacilityId)},
                  {"customer_organization_name", "Org"},
                  {"project_name", "Bridge"},
                  {"dynamic_form_data", {{"client_request_id", std::string("loose-") + c.name}}},
                  {"intake_status", "PENDING_APPROVAL"},
                  {"items", line(2)}};
        body.update(c.extra);
        const HttpResult answer = client.send("POST", kBase + "create-hybrid/", QByteArray::fromStdString(body.dump()));
        EXPECT_EQ(answer.status, 400) << c.name << " " << answer.body.toStdString();
        // The field name is looked for anywhere in the answer, so the test does not depend on the
        // wording or the structure of the message.
        EXPECT_NE(answer.body.indexOf(c.field), -1) << c.name << " " << answer.body.toStdString();
    }
    // A draft may still lack them; submitting it then is refused.
    const Json draft = create("loose-draft", {{"intake_status", "DRAFT"}, {"items", Json::array()}});
    // The patch carries nothing but the new status, so the refusal has to come from checking the
    // stored draft, which has no lines, and not from the patch body.
    const HttpResult submitted = client.send("PATCH", kBase + idOf(draft) + "/",
                                             QByteArray::fromStdString(Json{{"intake_status", "PENDING_APPROVAL"}}.dump()));
    EXPECT_EQ(submitted.status, 400) << submitted.body.toStdString();
    EXPECT_EQ(detail(idOf(draft))["intake_status"], "DRAFT");
}

// Two drafts are needed because the first is submitted on the way, after which its creator may no
// longer delete it; the second shows the deletion that is allowed.
TEST_F(RequestLifecycle, TheCreatorEditsSubmitsAndDeletesHisOwnDraft) {
    signInAs(users::technician);
    const Json submitted = create("own-draft-submit", {{"intake_status", "DRAFT"}});
    const Json deleted = create("own-draft-delete", {{"intake_status", "DRAFT"}});
    // The lambda uses the fixture's client, so each call acts as whoever is signed in at that
    // moment, not as the user signed in when the lambda was made.
    const auto patch = [&](const Json& record, const Json& body) {
        return client.send("PATCH", kBase + idOf(record) + "/", QByteArray::fromStdString(body.dump()));
    };
    // Approving is never the creator's own.
    EXPECT_EQ(patch(submitted, {{"intake_status", "APPROVED"}}).status, 403);
    // The refused approval must not have been written before the right was checked.
    EXPECT_EQ(detail(idOf(submitted))["intake_status"], "DRAFT");

    // A single patch both changes a field and submits. The following checks depend on it, hence
    // the ASSERT.
    const HttpResult edited = patch(submitted, {{"project_name", "Harbour"}, {"intake_status", "PENDING_APPROVAL"}});
    ASSERT_EQ(edited.status, 200) << edited.body.toStdString();
    const Json reread = detail(idOf(submitted));
    EXPECT_EQ(reread["project_name"], "Harbour");
    EXPECT_EQ(reread["intake_status"], "PENDING_APPROVAL");
    // Submitted, it is no longer his draft.
    EXPECT_EQ(patch(submitted, {{"project_name", "Again"}}).status, 403);
    EXPECT_EQ(client.send("DELETE", kBase + idOf(submitted) + "/").status, 403);

    EXPECT_EQ(client.send("DELETE", kBase + idOf(deleted) + "/").status, 204);
    EXPECT_EQ(client.get(kBase + idOf(deleted) + "/").status, 404);

    // Another user's draft stays his.
    signInAs(users::labAdmin);
    // The administrator writes this draft, so the technician's two attempts below meet a request
    // that is still a draft but not his own.
    const Json others = create("someone-elses-draft", {{"intake_status", "DRAFT"}});
    signInAs(users::technician);
    EXPECT_EQ(patch(others, {{"project_name", "Mine"}}).status, 403);
    EXPECT_EQ(client.send("DELETE", kBase + idOf(others) + "/").status, 403);
    signInAs(users::labAdmin);
    // "Bridge" is the project name create() sent, so reading it back shows that the refused patch
    // to "Mine" changed nothing.
    EXPECT_EQ(detail(idOf(others))["project_name"], "Bridge");
}

TEST_F(RequestLifecycle, NumbersAreNeverIssuedTwiceEvenAfterADeletion) {
    const Json first = create("n-1");
    const QString number = toQString(first.value("request_number", std::string()));
    const QString year = QString::number(server.database().now().date().year());
    ASSERT_TRUE(number.startsWith(QStringLiteral("LAB-") + year + QLatin1Char('-'))) << number.toStdString();
    // The demo data holds numbers up to LAB-2026-0132; a new one goes past them.
    if (year == QLatin1String("2026")) {
        // "LAB-2026-" is nine characters long, so mid(9) of "LAB-2026-0133" is "0133", which reads
        // as 133. The bound applies to 2026 only, since the sequence is kept per year.
        EXPECT_GT(number.mid(9).toInt(), 132);
    }
    // Deleting the newest request is the telling case. With 0133 deleted and 0132 the highest
    // left, counting on from the stored rows would issue 0133 again; the kept sequence gives 0134.
    ASSERT_EQ(client.send("DELETE", kBase + idOf(first) + "/").status, 204);
    const Json second = create("n-2");
    const QString next = toQString(second.value("request_number", std::string()));
    EXPECT_NE(next, number);
    // Nothing else creates a request between the two calls, so the numbers must be neighbours,
    // with no gap left by the deletion.
    EXPECT_EQ(next.mid(9).toInt(), number.mid(9).toInt() + 1);
    const HttpResult listed = client.get(kBase + "?facility_id=" + demo::laboratoryFacilityId + "&search=" + next);
    // The complete new number is used as search text, so exactly one request may answer.
    EXPECT_EQ(listed.json()["data"].size(), 1u);
}

TEST_F(RequestLifecycle, LinesAndTestsCarryTheCatalogueCodeAndNames) {
    // The line names nothing but a version. Its code and both names must therefore be filled in
    // from the catalogue, and the creation must succeed without expected_samples_count.
    const Json created = create("codes", {{"items", Json::array({{{"test_version_uuid", kSlumpVersion}}})}});
    // The performing laboratory is named as the facility is.
    EXPECT_EQ(detail(idOf(created))["facility_name"], "Central Laboratory");
    ASSERT_EQ(created["items"].size(), 1u);
    EXPECT_EQ(created["items"][0]["laboratory_test_code"], "CONC-SLUMP");
    EXPECT_EQ(created["items"][0]["test_name_en"], "Concrete slump");
    EXPECT_EQ(created["items"][0]["test_name_ar"], "هبوط الخرسانة");
    EXPECT_EQ(created["items"][0]["test_version_id"], kSlumpVersion);
    // The tests are read from the approval's own answer, which must already hold them with the
    // code and name of the ordered line.
    const HttpResult approved = decide(idOf(created), "APPROVED");
    ASSERT_EQ(approved.status, 200) << approved.body.toStdString();
    EXPECT_EQ(approved.json()["data"]["tests"][0]["laboratory_test_code"], "CONC-SLUMP");
    EXPECT_EQ(approved.json()["data"]["tests"][0]["test_name_en"], "Concrete slump");

    // Posted directly because create() expects 201; the only thing wrong with this body is the
    // version id.
    Json unknown{{"facility_id", toStdString(demo::laboratoryFacilityId)},
                 {"customer_organization_name", "Org"},
                 {"project_name", "Bridge"},
                 {"dynamic_form_data", {{"client_request_id", "unknown-version"}}},
                 {"items", Json::array({{{"test_version_uuid", "not-a-version"}}})}};
    const HttpResult refused = client.send("POST", kBase + "create-hybrid/", QByteArray::fromStdString(unknown.dump()));
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.json()["code"], "VALIDATION_ERROR");
}

TEST_F(RequestLifecycle, AnEditSentWithTheTenantHeaderKeepsEveryFieldOfTheForm) {
    const Json created = create("edit", {{"sample_delivery_mode", "FIELD_COLLECTION"},
                                         {"collection_visit", {{"site_address", "Pier 4"}, {"time_slot", "MORNING"}}}});
    const QString id = idOf(created);
    // A request attaches the files its writer uploaded.
    registerFileEndpoints(server);
    const HttpResult uploaded = testsupport::uploadForm(client, QStringLiteral("/api/v1/files/attachments/"),
                                                        {{"file", "letter.pdf", "%PDF-1.4\nletter\n%%EOF\n"},
                                                         {"category", {}, "laboratory_requests"},
                                                         {"facility_uuid", {}, demo::laboratoryFacilityId.toUtf8()}});
    ASSERT_EQ(uploaded.status, 201) << uploaded.body.toStdString();
    // The attachment refers to the file just uploaded by the uuid in the upload's answer, which
    // stands at the top level there and not under "data".
    const Json attachment{{"uuid", uploaded.json().value("uuid", "")}, {"original_filename", "letter.pdf"}};
    // The names, the line and the visit all differ from what create() stored, so a field the edit
    // dropped would show its old value or none when read back.
    const Json edit{{"facility_id", toStdString(demo::laboratoryFacilityId)},
                    {"customer_organization_name", "Org two"},
                    {"customer_facility_name", "Branch"},
                    {"project_name", "Bridge two"},
                    {"project_part_code", "P-7"},
                    {"dynamic_form_data", {{"client_request_id", "edit"}, {"attachments", Json::array({attachment})}}},
                    {"sample_delivery_mode", "FIELD_COLLECTION"},
                    {"collection_visit",
                     {{"site_address", "Pier 9"},
                      {"preferred_date", "2026-05-02"},
                      {"time_slot", "AFTERNOON"},
                      {"contact_name", "Hana"},
                      {"contact_phone", "0770"}}},
                    {"intake_status", "PENDING_APPROVAL"},
                    {"items", Json::array({{{"test_version_uuid", kSlumpVersion}, {"priority", "URGENT"}}})}};
    // Without this header the facility can be learned from the body's facility_id but not from the
    // headers. The header is put back straight after the patch for the reads that follow.
    client.removeHeader("X-Facility-Id");
    const HttpResult answer = client.send("PATCH", kBase + id + "/", QByteArray::fromStdString(edit.dump()));
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    client.setHeader("X-Facility-Id", demo::laboratoryFacilityId.toUtf8());

    const Json shown = detail(id);
    EXPECT_EQ(shown["customer_organization_name"], "Org two");
    EXPECT_EQ(shown["customer_facility_name"], "Branch");
    EXPECT_EQ(shown["project_name"], "Bridge two");
    EXPECT_EQ(shown["project_part_code"], "P-7");
    // An edit must not draw a new number from the sequence.
    EXPECT_EQ(shown["request_number"], created["request_number"]);
    ASSERT_EQ(shown["attachments"].size(), 1u);
    EXPECT_EQ(shown["attachments"][0]["original_filename"], "letter.pdf");
    EXPECT_EQ(shown["items"][0]["laboratory_test_code"], "CONC-SLUMP");
    EXPECT_EQ(shown["items"][0]["priority"], "URGENT");
    // Exactly one visit means that the edit changed the visit created with "Pier 4" and did not
    // add a second one.
    ASSERT_EQ(shown["collection_visits"].size(), 1u);
    const Json visit = shown["collection_visits"][0];
    EXPECT_EQ(visit["site_address"], "Pier 9");
    // The form sends preferred_date and time_slot, while the request shows them as
    // preferred_datetime and time_slot_code.
    EXPECT_EQ(visit["preferred_datetime"], "2026-05-02");
    EXPECT_EQ(visit["time_slot_code"], "AFTERNOON");
    EXPECT_EQ(visit["contact_name"], "Hana");
    EXPECT_EQ(visit["contact_phone"], "0770");
    const HttpResult visits = client.get("/api/v1/laboratory/collection-visits/?facility_id=" + demo::laboratoryFacilityId);
    // The flag proves that the visit was found; without it, a list lacking the visit would pass
    // because the address check in the loop would never run.
    bool listed = false;
    const Json visitRows = visits.json()["data"];
    for (const Json& row : visitRows) {
        if (row["uuid"] != visit["uuid"]) continue;
        listed = true;
        EXPECT_EQ(row["site_address"], "Pier 9");
    }
    EXPECT_TRUE(listed);

    // The same edit, now naming a facility other than the one in the header, must be refused.
    Json elsewhere = edit;
    elsewhere["facility_id"] = toStdString(demo::educationFacilityId);
    EXPECT_EQ(client.send("PATCH", kBase + id + "/", QByteArray::fromStdString(elsewhere.dump())).status, 403);
    // This request is already in progress, so even a harmless change of name is refused with 409,
    // and the name read back below must be the demo one.
    const HttpResult progressed = client.send("PATCH", kBase + "6f1c2a10-0000-4000-8000-00000000a005/",
                                              QByteArray::fromStdString(Json{{"project_name", "X"}}.dump()));
    EXPECT_EQ(progressed.status, 409);
    EXPECT_EQ(detail(QStringLiteral("6f1c2a10-0000-4000-8000-00000000a005"))["project_name"], "Ring road bridge");
}

TEST_F(RequestLifecycle, EveryRequestsPrintTokenResolvesToItAndLabelsArePrinted) {
    // A request created here makes the list cover one made through the API besides the demo rows.
    const Json created = create("token");
    const HttpResult list = client.get(kBase + "?facility_id=" + demo::laboratoryFacilityId);
    ASSERT_EQ(list.status, 200);
    std::vector<QString> ids;
    const Json rows = list.json()["data"];
    for (const Json& row : rows) ids.push_back(toQString(row.value("id", std::string())));
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(ids.empty());
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        const HttpResult print = client.get(kBase + id + "/print-data/");
        ASSERT_EQ(print.status, 200);
        const std::string token = print.json()["data"]["identity"].value("token", std::string());
        ASSERT_FALSE(token.empty());
        // This closes the circle: the token printed for a request must resolve to an entity of
        // type laboratory.request whose uuid is the id the token was read from.
        const HttpResult resolved = client.get(kIdentifications + "resolve/" + toQString(token) + "/");
        ASSERT_EQ(resolved.status, 200) << resolved.body.toStdString();
        EXPECT_EQ(resolved.json()["data"]["entity_type_code"], "laboratory.request");
        EXPECT_EQ(toQString(resolved.json()["data"].value("entity_uuid", std::string())), id);
    }
    // The demo label of the request waiting for intake names that request.
    const HttpResult seeded = client.get(kIdentifications + "resolve/IDV-REQ-5T9B2N7D/");
    ASSERT_EQ(seeded.status, 200);
    EXPECT_EQ(seeded.json()["data"]["entity_uuid"], "6f1c2a10-0000-4000-8000-00000000a002");
    EXPECT_EQ(client.get(kBase + "6f1c2a10-0000-4000-8000-00000000a002/").status, 200);

    // A sample label and a request label are both printable, and each job is recorded.
    const std::string requestToken =
        client.get(kBase + idOf(created) + "/print-data/").json()["data"]["identity"].value("token", std::string());
    // Counts the stored print jobs whose first token is the given one. Looking at the first token
    // is enough because each job sent below has exactly one.
    const auto jobsOf = [&](const std::string& token) {
        QSqlQuery q = server.database().run("SELECT body FROM idv_print_jobs");
        int found = 0;
        while (q.next()) {
            if (Json::parse(q.value(0).toString().toStdString())["tokens"][0] == token) ++found;
        }
        return found;
    };
    // The two tokens differ, so each must have exactly one job after its own print call.
    for (const std::string& token : {std::string("LAB-2026-0005-S02"), requestToken}) {
        SCOPED_TRACE(token);
        const Json job{{"template_code", "LAB_SAMPLE_50X25"}, {"tokens", {token}}, {"copies_count", 1}};
        const HttpResult printed = client.post(kIdentifications + "print-jobs/", job);
        ASSERT_EQ(printed.status, 201) << printed.body.toStdString();
        EXPECT_EQ(jobsOf(token), 1);
    }
    // A token that names no label is refused although the template and the number of copies are
    // the same as in the accepted jobs.
    const Json unknown{{"template_code", "LAB_SAMPLE_50X25"}, {"tokens", {"NOT-A-LABEL"}}, {"copies_count", 1}};
    EXPECT_EQ(client.post(kIdentifications + "print-jobs/", unknown).status, 400);
}

}  // namespace lifecycle
}  // namespace
}  // namespace nuvra::sandbox
