/*
 * Sends HTTP requests to the reporting endpoints and checks the status, the error code and what a
 * later read returns. The fixture registers the routes on its server and signs in the laboratory
 * administrator; a test may then switch caller, facility or tenant, and its requests go out
 * through the shared client. Request bodies come from small builders that give an acceptable
 * binding, which the tests then bend one point at a time. State builds up within a test: an
 * accepted update raises the query's revision by one, so later requests depend on the order of
 * earlier ones.
 */
#include "sandbox/reporting/reporting_endpoints.h"
#include "sandbox/reporting/document_studio_asset_rows.h"
#include "sandbox/reporting/reporting_demo_queries.h"
#include "sandbox/reporting/reporting_test_support.h"
#include "sandbox/resource_store.h"
#include "sandbox/security/security_test_support.h"
#include "testing/fixture_json.h"

#include <gtest/gtest.h>

#include <map>

namespace nuvra::sandbox {
namespace {

using namespace reporting::testsupport;

const QString kReporting = QStringLiteral("/api/v1/reporting/");
// Ends in a slash, so one query's path is this plus its id and a closing slash, with actions such
// as "duplicate/" after that.
const QString kQueries = kReporting + QStringLiteral("queries/");
// A query that is listed but can be neither used nor previewed, even by the administrator, who may
// still delete it.
const QString kRetired = QStringLiteral("6f1c2a10-0000-4000-8000-000000005007");
const QString kRegister = QStringLiteral("6f1c2a10-0000-4000-8000-000000005008");
// Belongs to the application "laboratory", not "laboratory.construction", so it is missing when
// the list is narrowed to the latter.
const QString kFamilyCount = QStringLiteral("6f1c2a10-0000-4000-8000-000000005009");

// Builds the smallest binding the tests send: one plain field of one entity, with no filter,
// grouping or sort. A member code the catalog lacks is refused with 422, and tests use that on
// purpose. Callers get their own value and may overwrite single keys to break one rule at a time.
Json binding(const char* memberCode) {
    return Json{{"version", 2},
                {"semanticIdentity", operationsIdentity()},
                {"rootEntity", "test_request"},
                {"selectedEntities", Json::array({"test_request"})},
                {"members", Json::array({{{"memberCode", memberCode}, {"role", "FIELD"}}})},
                {"expectedShape", "ROWSET"},
                {"filterTree", nullptr},
                {"grouping", Json::array()},
                {"sort", Json::array()},
                {"limit", 100},
                {"parameters", Json::array()}};
}

// Builds a create request whose code must not be taken yet, or the answer is 400. The period
// covers 28 days; read at UTC+3, it runs from midnight on 1 February to midnight on 1 March. The
// binding is taken by value and moved in, so the caller's copy stays usable for a second request.
Json createBody(const char* code, Json queryBinding = binding("test_request.request_number")) {
    return Json{{"code", code},
                {"name", {{"en", "New query"}}},
                {"description", Json::object()},
                {"visibility", "APPLICATION_SHARED"},
                {"query_binding_v2", std::move(queryBinding)},
                {"date_from", "2025-01-31T21:00:00.000Z"},
                {"date_to", "2025-02-28T21:00:00.000Z"}};
}

// Builds an update that sends a binding along with the name. The member is the status, not
// createBody's request number, so a test can see that the binding was replaced. Because a binding
// is sent, a stale revision after such an update is answered QUERY_CHANGED, where a mere rename
// leads to REVISION_CONFLICT.
Json updateBody(qint64 revision, const char* englishName) {
    return Json{{"revision", revision},
                {"name", {{"en", englishName}}},
                {"query_binding_v2", binding("test_request.status")},
                {"date_from", "2025-01-31T21:00:00.000Z"},
                {"date_to", "2025-02-28T21:00:00.000Z"}};
}

// GoogleTest constructs a new fixture object for each test, and the tests count on starting
// afresh: several of them send revision 1 for the same open-requests query and expect it to be
// current.
class ReportingStandIn : public security::testsupport::SecurityStandIn {
protected:
    ReportingStandIn() {
        registerReportingEndpoints(server);
        actAs(users::labAdmin);
    }

    // Switches the caller and the scope together. The headers stay on the client for the requests
    // that follow, so a test that changes the scope must call this again to return to the
    // laboratory. Signing in alone, through signInAs, leaves the scope headers as they were.
    void actAs(const QString& userId, const QString& facility = demo::laboratoryFacilityId,
               const QString& tenant = demo::tenantId) {
        signInAs(userId);
        client.setHeader("X-Tenant-Id", tenant.toUtf8());
        client.setHeader("X-Facility-Id", facility.toUtf8());
    }

    // A null body is sent as no bytes at all, not as the JSON text "null". An empty object is not
    // null, so Json::object() goes out as "{}", which is what the duplicate and preview requests
    // use.
    HttpResult send(const char* method, const QString& path, const Json& body = nullptr) {
        return client.send(method, path, body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump()));
    }

    // Reads the list for the laboratory's application unless told otherwise; an empty string asks
    // for the list without that filter. The status check is an EXPECT because GoogleTest's ASSERT
    // macros return without a value and do not compile in a function that returns one.
    Json queries(const QString& query = QStringLiteral("?application=laboratory.construction")) {
        const HttpResult answer = client.get(kQueries + query);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    }

    // Finds a row by its id and gives a JSON null when there is none. Check for null or for an
    // object before reading keys: indexing a constant null by key throws instead of failing the
    // test neatly.
    static Json rowOf(const Json& list, const QString& id) {
        for (const Json& row : list["queries"]) {
            if (row["id"] == id.toStdString()) return row;
        }
        return nullptr;
    }
};

// Runs the same requests as both users. Reads succeed for either one, while creating, updating,
// duplicating and deleting are refused to the technician with 403.
TEST_F(ReportingStandIn, RightsMatrixForTheLaboratoryAdministratorAndTechnician) {
    struct Case {
        const char* method;
        QString path;
        Json body;
        int admin;
        int technician;
    };
    // The administrator's pass changes data as it goes, so the rows must not disturb one another.
    // The update sends revision 1 and needs the open-requests query untouched until then; the
    // duplicate that follows sends no revision; the delete takes the retired query, which no other
    // row uses.
    const Case cases[] = {
        {"GET", kReporting + "semantic/data-sources/?application=laboratory.construction", nullptr, 200, 200},
        {"GET", kReporting + "semantic/catalog/?application=laboratory.construction&semantic_model=laboratory.requests", nullptr,
         200, 200},
        {"GET", kQueries, nullptr, 200, 200},
        {"GET", kQueries + kOpenRequestsQuery + "/", nullptr, 200, 200},
        {"GET", kQueries + kByStatusQuery + "/parameters/", nullptr, 200, 200},
        {"POST", kQueries, createBody("matrix_query"), 201, 403},
        {"PUT", kQueries + kOpenRequestsQuery + "/", updateBody(1, "Renamed"), 200, 403},
        {"POST", kQueries + kOpenRequestsQuery + "/duplicate/", Json::object(), 201, 403},
        {"DELETE", kQueries + kRetired + "/", nullptr, 200, 403},
    };
    // The technician goes first, so the administrator's writes find the rows unchanged.
    for (const auto& [user, label] : {std::pair{users::technician, "technician"}, std::pair{users::labAdmin, "admin"}}) {
        actAs(user);
        for (const Case& c : cases) {
            const HttpResult answer = send(c.method, c.path, c.body);
            const int expected = user == users::labAdmin ? c.admin : c.technician;
            EXPECT_EQ(answer.status, expected)
                << label << ' ' << c.method << ' ' << c.path.toStdString() << ' ' << answer.body.toStdString();
            // A refusal must also carry the code for missing rights, so a 403 given for some other
            // reason, such as the scope, does not pass as a rights check.
            if (expected == 403) {
                EXPECT_EQ(answer.json()["code"], "PERMISSION_DENIED");
            }
        }
    }
}

// Tells apart what depends on the caller's rights from what depends on the query. Create, edit,
// duplicate and delete follow the user, while use and preview of the open query are allowed to
// both users and those of the retired query to neither.
TEST_F(ReportingStandIn, AllowedActionsAndCanUseAreComputedForTheCaller) {
    struct Case {
        QString user;
        bool canCreate;
        bool canEdit;
        bool canDelete;
    };
    const Case cases[] = {{users::labAdmin, true, true, true}, {users::technician, false, false, false}};
    for (const Case& c : cases) {
        actAs(c.user);
        const Json list = queries();
        EXPECT_EQ(list["workspaceActions"]["canCreateQuery"], c.canCreate);
        const Json open = rowOf(list, kOpenRequestsQuery);
        ASSERT_TRUE(open.is_object());
        EXPECT_EQ(open["allowedActions"]["canEdit"], c.canEdit);
        // Duplicating has no column of its own in the table: it is expected to be allowed exactly
        // where editing is.
        EXPECT_EQ(open["allowedActions"]["canDuplicate"], c.canEdit);
        EXPECT_EQ(open["allowedActions"]["canDelete"], c.canDelete);
        EXPECT_EQ(open["allowedActions"]["canPreview"], true);
        EXPECT_EQ(open["canUse"], true);
        const Json retired = rowOf(list, kRetired);
        // Holds for the administrator too, so full rights do not make a retired query usable.
        EXPECT_EQ(retired["canUse"], false);
        EXPECT_EQ(retired["allowedActions"]["canPreview"], false);
    }
}

TEST_F(ReportingStandIn, ListsOneShapeWithAndWithoutTheApplication) {
    const Json mine = queries();
    const Json all = queries(QString());
    // The unfiltered list must hold as many rows as the demo data, so a query added there needs no
    // new number here. The difference of two on the next check does change if the addition belongs
    // to another application.
    EXPECT_EQ(all["queries"].size(), reporting::demoSavedQueries().size());
    EXPECT_EQ(mine["queries"].size(), all["queries"].size() - 2) << "the family's and another family's queries are left out";
    ASSERT_TRUE(all.contains("workspaceActions"));
    // Collects the distinct shapes, so the comparison below fails both when one of the three is
    // missing from the list and when a fourth appears.
    std::set<std::string> shapes;
    for (const Json& row : mine["queries"]) {
        EXPECT_EQ(row["applicationCode"], "laboratory.construction");
        EXPECT_EQ(row["savedQueryRef"], row["id"]);
        EXPECT_TRUE(row["revision"].is_number_integer());
        shapes.insert(row["outputShape"].get<std::string>());
    }
    EXPECT_EQ(shapes, (std::set<std::string>{"ROWSET", "SCALAR", "CATEGORY_SERIES"}));
    const Json open = rowOf(mine, kOpenRequestsQuery);
    // Asserted before the entries are read by position, since indexing past the end of a constant
    // JSON array is undefined behaviour.
    ASSERT_EQ(open["outputSchema"].size(), 3u);
    EXPECT_EQ(open["outputSchema"][1]["code"], "test_request.created_at");
    EXPECT_EQ(open["outputSchema"][1]["dataType"], "DATE");
    EXPECT_EQ(open["outputSchema"][2]["labels"]["ku"], "دۆخ");
    // The register carries a field of every column type, each described by the catalog.
    const Json columns = rowOf(mine, kRegister)["outputSchema"];
    // A vector and not a set, because the order of the columns is part of what is checked.
    std::vector<std::string> types;
    for (const Json& field : columns) {
        types.push_back(field["dataType"]);
        EXPECT_EQ(field["labels"].size(), 4u) << field["code"];
    }
    EXPECT_EQ(types, (std::vector<std::string>{"TEXT", "INTEGER", "DECIMAL", "DATE", "DATETIME", "BOOLEAN"}));
    // Read from the unfiltered list; the filtered one has no such row.
    const Json family = rowOf(all, kFamilyCount);
    EXPECT_EQ(family["applicationCode"], "laboratory");
    EXPECT_EQ(family["outputSchema"][0]["dataType"], "INTEGER") << "the family's count is described by the shared model";
    const HttpResult parameters = client.get(kQueries + kByStatusQuery + "/parameters/");
    EXPECT_EQ(parameters.json()["data"]["parameters"][0]["askAtRuntime"], true);
    EXPECT_TRUE(parameters.json()["data"]["period"].is_object());
}

TEST_F(ReportingStandIn, ScopeIsCheckedAndIdsAreFoundOnlyInTheCallersTenant) {
    // Puts a query straight into the store under another tenant, as the endpoints could not do for
    // this caller. Its document is copied from a demo query, so its content gives no reason for a
    // refusal and the tenant is what sets it apart.
    ResourceRow foreign;
    foreign.collection = QLatin1String(reporting::kSavedQueries);
    foreign.id = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a001");
    foreign.tenant = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a000");
    foreign.organization = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a010");
    foreign.document = reporting::demoSavedQueries().front();
    server.resources().insert(foreign);
    const QString path = kQueries + foreign.id + "/";
    // The caller may read, update and delete queries at home, so 404 here shows that the id is not
    // found across tenants. A 403 would reveal that the row exists.
    for (const auto& [method, body] :
         {std::pair<const char*, Json>{"GET", nullptr}, {"PUT", updateBody(1, "x")}, {"DELETE", nullptr}}) {
        EXPECT_EQ(send(method, path, body).status, 404) << method;
    }
    EXPECT_TRUE(rowOf(queries(QString()), foreign.id).is_null());

    struct Case {
        QString facility;
        QString tenant;
        int status;
    };
    // A scope the caller may not use is answered 403, whether the facility or the tenant is at
    // fault. A missing tenant header is a malformed request and is answered 400.
    const Case refused[] = {{demo::educationFacilityId, demo::tenantId, 403},
                            {"fac-default", demo::tenantId, 403},
                            {demo::laboratoryFacilityId, "tenant-default", 403},
                            {demo::laboratoryFacilityId, "", 400}};
    for (const Case& c : refused) {
        actAs(users::labAdmin, c.facility, c.tenant);
        // actAs has just set the header to an empty value. It is taken off afterwards, so that the
        // request really lacks it.
        if (c.tenant.isEmpty()) client.removeHeader("X-Tenant-Id");
        const HttpResult answer = client.get(kQueries);
        EXPECT_EQ(answer.status, c.status) << c.facility.toStdString() << ' ' << c.tenant.toStdString()
                                           << answer.body.toStdString();
    }
}

// The laboratory's saved queries are read and changed only by holders of the
// report rights at the laboratory: another facility's administrator finds none.
TEST_F(ReportingStandIn, AnotherFacilitysAdministratorFindsNoneOfTheLaboratorysQueries) {
    // Only the user changes here: the tenant and laboratory headers set by the constructor stay in
    // place for the role assignment.
    signInAs(users::admin);
    const HttpResult granted = client.post(
        QStringLiteral("/api/v1/identity/role-assignments/"),
        facilityRoleAssignment(users::departmentHead, roleId(QStringLiteral("FACILITY_ADMIN")), demo::educationFacilityId));
    // Stops the test if the role was not granted, because the 404 answers below would then say
    // nothing about an administrator.
    ASSERT_EQ(granted.status, 201) << granted.body.toStdString();
    actAs(users::departmentHead, demo::educationFacilityId);
    // The list itself is answered 200, which queries() checks, so the caller does hold report
    // rights at this facility and merely finds no laboratory row. The requests by id then get 404,
    // not 403.
    EXPECT_TRUE(rowOf(queries(), kOpenRequestsQuery).is_null());
    EXPECT_EQ(client.get(kQueries + kOpenRequestsQuery + "/").status, 404);
    EXPECT_EQ(send("PUT", kQueries + kOpenRequestsQuery + "/", updateBody(1, "Taken")).status, 404);
    EXPECT_EQ(send("POST", kQueries + kOpenRequestsQuery + "/preview/", Json::object()).status, 404);
    // The refused update is checked from the laboratory's side, as the other administrator could
    // not see whether it had changed anything.
    actAs(users::labAdmin);
    const Json kept = rowOf(queries(), kOpenRequestsQuery);
    ASSERT_FALSE(kept.is_null());
    EXPECT_NE(kept["name"].value("en", ""), "Taken");
}

// Follows one query through its revisions: an update sent with 1 is accepted and gives 2, a second
// one still sent with 1 is refused, and one sent with 2 gives 3. The refused update must not use
// up a number, or the last one would fail.
TEST_F(ReportingStandIn, UpdatesNeedTheCurrentRevision) {
    const HttpResult first = send("PUT", kQueries + kOpenRequestsQuery + "/", updateBody(1, "First"));
    ASSERT_EQ(first.status, 200) << first.body.toStdString();
    EXPECT_EQ(first.json()["data"]["revision"], 2);
    const HttpResult stale = send("PUT", kQueries + kOpenRequestsQuery + "/", updateBody(1, "Stale"));
    EXPECT_EQ(stale.status, 409);
    EXPECT_EQ(stale.json()["code"], "QUERY_CHANGED");
    const HttpResult second = send("PUT", kQueries + kOpenRequestsQuery + "/", updateBody(2, "Second"));
    ASSERT_EQ(second.status, 200);
    EXPECT_EQ(second.json()["data"]["revision"], 3);
    const Json detail = client.get(kQueries + kOpenRequestsQuery + "/").json()["data"];
    EXPECT_EQ(detail["revision"], 3);
    EXPECT_EQ(detail["name"]["en"], "Second");
    // The binding sent with the update has replaced the stored one, not just the name.
    EXPECT_EQ(detail["queryBinding"]["members"][0]["memberCode"], "test_request.status");
}

// An update that leaves out the binding keeps the stored one. A refused update tells the caller
// which kind of change was missed: REVISION_CONFLICT when just the name has moved on,
// QUERY_CHANGED when the binding has.
TEST_F(ReportingStandIn, ARenameKeepsTheBindingAndStaleRevisionsNameWhatChanged) {
    const Json before = client.get(kQueries + kOpenRequestsQuery + "/").json()["data"];
    const HttpResult renamed =
        send("PUT", kQueries + kOpenRequestsQuery + "/", Json{{"revision", 1}, {"name", {{"en", "Renamed"}}}});
    ASSERT_EQ(renamed.status, 200) << renamed.body.toStdString();
    const Json detail = client.get(kQueries + kOpenRequestsQuery + "/").json()["data"];
    // Compares the whole name object: the name sent replaces the stored one, so no language
    // missing from the request may remain.
    EXPECT_EQ(detail["name"], (Json{{"en", "Renamed"}}));
    EXPECT_EQ(detail["queryBinding"], before["queryBinding"]);
    EXPECT_EQ(rowOf(queries(), kOpenRequestsQuery)["name"]["en"], "Renamed");

    // The steps build on each other and cannot be reordered. The rename above has already made the
    // revision 2. Step one sends 1 and has missed just that rename. Step two sends 2 with a
    // binding and makes it 3. Step three sends 2 and has missed the new binding. Step four sends
    // no revision, which is refused as QUERY_CHANGED, not taken as consent to overwrite.
    struct Step {
        Json body;
        int status;
        const char* code;
    } steps[] = {
        // Only the name changed after revision 1.
        {Json{{"revision", 1}, {"name", {{"en", "Late"}}}}, 409, "REVISION_CONFLICT"},
        {updateBody(2, "Rebound"), 200, ""},
        // The binding changed after revision 2.
        {Json{{"revision", 2}, {"name", {{"en", "Later"}}}}, 409, "QUERY_CHANGED"},
        {Json{{"name", {{"en", "No revision"}}}}, 409, "QUERY_CHANGED"},
    };
    for (const Step& step : steps) {
        const HttpResult answer = send("PUT", kQueries + kOpenRequestsQuery + "/", step.body);
        EXPECT_EQ(answer.status, step.status) << step.body.dump();
        if (step.status == 409) {
            EXPECT_EQ(answer.json()["code"], step.code) << step.body.dump();
        }
    }
    // "Rebound" is the name from the one accepted step, so the three refused ones left no trace.
    EXPECT_EQ(client.get(kQueries + kOpenRequestsQuery + "/").json()["data"]["name"]["en"], "Rebound");
}

TEST_F(ReportingStandIn, DocumentStudioTemplatesListAndDetail) {
    const HttpResult list = client.get(kReporting + "document-studio/?applicationCode=laboratory.construction");
    ASSERT_EQ(list.status, 200) << list.body.toStdString();
    const Json assets = list.json()["data"];
    ASSERT_EQ(assets.size(), 3u);
    // Keyed by code so the checks don't depend on the order in which the templates are listed.
    std::map<std::string, Json> byCode;
    for (const Json& asset : assets) byCode[asset["code"]] = asset;
    EXPECT_EQ(byCode["LAB-MONTHLY"]["validationStatus"], "VALID");
    EXPECT_EQ(byCode["LAB-RETIRED"]["isActive"], false);
    // A draft has no validation status key at all, as opposed to an empty or null one.
    EXPECT_FALSE(byCode["LAB-DRAFT"].contains("validationStatus"));
    EXPECT_FALSE(byCode["LAB-MONTHLY"].contains("owner"));
    EXPECT_TRUE(client.get(kReporting + "document-studio/?applicationCode=billing").json()["data"].empty());

    // The detail is addressed by the template's uuid from the list, not by its code.
    const std::string id = byCode["LAB-MONTHLY"]["reportUuid"];
    const HttpResult detail = client.get(kReporting + "document-studio/" + QString::fromStdString(id) + "/");
    ASSERT_EQ(detail.status, 200);
    EXPECT_EQ(detail.json()["data"]["code"], "LAB-MONTHLY");
    // The valid template is the canvas's shared fixture, hashed like any saved one.
    const Json fixture = nuvra::testing::readFixtureJson(QStringLiteral("document-studio/demo-report-template.json"));
    EXPECT_EQ(detail.json()["data"]["definitionJson"], fixture);
    EXPECT_EQ(detail.json()["data"]["definitionHash"], document_studio_assets::definitionHash(fixture).toStdString());
    EXPECT_EQ(client.get(kReporting + "document-studio/unknown/").status, 404);
}

// Follows a query from creation to deletion. Codes are unique, so creating the same one again
// gives 400, whereas a duplicate takes the original's code with "_copy" added: "fresh_query"
// becomes "fresh_query_copy".
TEST_F(ReportingStandIn, CreateDuplicateAndDelete) {
    const HttpResult created = send("POST", kQueries, createBody("fresh_query"));
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    EXPECT_EQ(created.json()["data"]["revision"], 1);
    const QString id = QString::fromStdString(created.json()["data"]["id"].get<std::string>());
    const Json stored = client.get(kQueries + id + "/").json()["data"];
    EXPECT_EQ(stored["code"], "fresh_query");
    EXPECT_EQ(stored["name"]["en"], "New query");
    const HttpResult taken = send("POST", kQueries, createBody("fresh_query"));
    EXPECT_EQ(taken.status, 400);
    EXPECT_EQ(taken.json()["code"], "QUERY_CODE_EXISTS");

    const HttpResult copy = send("POST", kQueries + id + "/duplicate/", Json::object());
    ASSERT_EQ(copy.status, 201);
    const QString copyId = QString::fromStdString(copy.json()["data"]["id"].get<std::string>());
    EXPECT_NE(copyId, id);
    EXPECT_EQ(client.get(kQueries + copyId + "/").json()["data"]["code"], "fresh_query_copy");

    EXPECT_EQ(send("DELETE", kQueries + id + "/").status, 200);
    EXPECT_EQ(client.get(kQueries + id + "/").status, 404);
    // The copy is a row of its own and outlives the query it was made from.
    EXPECT_EQ(client.get(kQueries + copyId + "/").status, 200);
}

TEST_F(ReportingStandIn, BindingsAreReadByTheStandInsOwnRules) {
    // Each broken binding starts from an acceptable one and differs in one point, so the code and
    // path in the answer can be tied to that point.
    Json forbidden = binding("test_request.status");
    // The member and operator are ordinary; what is refused is the key "sql" nested inside the
    // value, so the check must look below the filter's own keys.
    forbidden["filterTree"] = Json{{"memberCode", "test_request.status"}, {"operatorCode", "EQ"}, {"value", {{"sql", "DROP"}}}};
    Json extraRoot = binding("test_request.status");
    extraRoot["owner"] = "me";
    Json unknownModel = binding("test_request.status");
    unknownModel["semanticIdentity"]["semanticModelCode"] = "laboratory.unknown";
    Json badSort = binding("test_request.status");
    badSort["sort"] = Json::array({{{"member", "customer.secret"}, {"direction", "ASC"}}});
    // The path names the offending place from the request field downwards. An unknown first member
    // gives "query_binding_v2.members[0].memberCode", with positions counted from zero; a binding
    // that is not an object has nothing below it to name, so the path stops at the field.
    struct Case {
        Json binding;
        const char* code;
        const char* path;
    };
    const Case cases[] = {
        {forbidden, "FORBIDDEN_KEY", "query_binding_v2.filterTree.value.sql"},
        {extraRoot, "UNAPPROVED_KEY", "query_binding_v2.owner"},
        {binding("test_request.secret"), "UNKNOWN_MEMBER", "query_binding_v2.members[0].memberCode"},
        {unknownModel, "UNKNOWN_MODEL", "query_binding_v2.semanticIdentity"},
        {badSort, "UNKNOWN_MEMBER", "query_binding_v2.sort[0].member"},
        {Json("text"), "INVALID_BINDING", "query_binding_v2"},
    };
    for (const Case& c : cases) {
        // The same query code serves for each case, which works because a refused create must
        // store nothing.
        const HttpResult answer = send("POST", kQueries, createBody("rejected", c.binding));
        EXPECT_EQ(answer.status, 422) << c.path << answer.body.toStdString();
        EXPECT_EQ(answer.json()["code"], c.code) << c.path;
        EXPECT_EQ(answer.json()["details"]["error"]["path"], c.path);
        // The same binding is sent as an update with a current revision, so the 422 cannot be
        // mistaken for a revision conflict, which is 409.
        Json update = updateBody(1, "x");
        update["query_binding_v2"] = c.binding;
        EXPECT_EQ(send("PUT", kQueries + kOpenRequestsQuery + "/", update).status, 422) << c.path;
    }
    EXPECT_EQ(client.get(kQueries + kOpenRequestsQuery + "/").json()["data"]["revision"], 1) << "a refused write changes nothing";
}

TEST_F(ReportingStandIn, DataSourcesAndCatalogs) {
    const Json sources = client.get(kReporting + "semantic/data-sources/?application=laboratory.construction").json()["data"];
    ASSERT_EQ(sources.size(), 2u);
    // These entries are read by position, so the order of the two data sources is fixed by the
    // test as well as their counts.
    EXPECT_EQ(sources[0]["businessOriented"], true);
    EXPECT_EQ(sources[0]["entityCount"], 4);
    EXPECT_EQ(sources[0]["queryTemplateCount"], 3);
    EXPECT_EQ(sources[1]["entityCount"], 1);
    // An application without data sources gives an empty list, while an unknown semantic model,
    // checked at the end, gives 404.
    EXPECT_TRUE(client.get(kReporting + "semantic/data-sources/?application=other").json()["data"].empty());
    // Holds the two endpoints against each other: the entity and relation counts announced by a
    // data source must match what its catalog delivers. Changing a model therefore means changing
    // both together.
    for (const Json& source : sources) {
        const QString path = kReporting + "semantic/catalog/?application=laboratory.construction&semantic_model=" +
                             QString::fromStdString(source["semanticModelCode"].get<std::string>());
        const HttpResult answer = client.get(path);
        ASSERT_EQ(answer.status, 200);
        const Json catalog = answer.json()["data"];
        EXPECT_EQ(catalog["entities"].size(), source["entityCount"].get<std::size_t>());
        EXPECT_EQ(catalog["relations"].size(), source["relationCount"].get<std::size_t>());
        for (const char* list : {"fields", "dimensions", "measures"}) {
            for (const Json& member : catalog[list]) {
                // Four labels are expected on each member, so adding a member or a language to the
                // catalog touches this number or the labels.
                EXPECT_EQ(member["labels"].size(), 4u) << member["code"];
                EXPECT_TRUE(member["allowedOperators"].is_array());
            }
        }
        // Applies to both models, so each catalog must keep as its first dimension one whose
        // options begin with DRAFT.
        EXPECT_EQ(catalog["dimensions"][0]["optionSource"]["values"][0], "DRAFT");
    }
    EXPECT_EQ(client.get(kReporting + "semantic/catalog/?application=laboratory.construction&semantic_model=x").status, 404);
}

// Names are read as the cards show them: a rename to another query's name
// (trimmed, in any case) is refused with the reason, as a taken code is.
TEST_F(ReportingStandIn, ARenameToAnotherQuerysNameIsRefused) {
    const Json other = client.get(kQueries + kByStatusQuery + "/").json()["data"];
    const std::string taken = other["name"].value("en", "");
    // With an empty name the rename below would be no clash at all, so the test stops here.
    ASSERT_FALSE(taken.empty());
    // Differs from the stored name in case and by two trailing spaces: a name "Abc" would be sent
    // as "ABC  ". An exact comparison would let it through.
    const QString spelledOtherwise = QString::fromStdString(taken).toUpper() + QStringLiteral("  ");
    const HttpResult refused = send("PUT", kQueries + kOpenRequestsQuery + "/",
                                    Json{{"revision", 1}, {"name", {{"en", toStdString(spelledOtherwise)}}}});
    EXPECT_EQ(refused.status, 400) << refused.body.toStdString();
    EXPECT_EQ(refused.json().value("code", ""), "QUERY_NAME_EXISTS");
    EXPECT_EQ(client.get(kQueries + kOpenRequestsQuery + "/").json()["data"]["revision"], 1) << "nothing changed";
    // Revision 1 is still current because the refused rename did not count. This shows that the
    // earlier refusal was about the name and not about renaming as such.
    const HttpResult own =
        send("PUT", kQueries + kOpenRequestsQuery + "/", Json{{"revision", 1}, {"name", {{"en", "A name of its own"}}}});
    EXPECT_EQ(own.status, 200) << own.body.toStdString();
}

}  // namespace
}  // namespace nuvra::sandbox

namespace nuvra::sandbox {
namespace {

// An aggregated member is described under its row key with its aggregate's type: a count is a whole number.
TEST_F(ReportingStandIn, TheOutputSchemaTypesAnAggregateAsItsValues) {
    Json counted = binding("test_request.status");
    const auto measure = [](const char* code, const char* aggregation) {
        return Json{{"memberCode", code}, {"role", "MEASURE"}, {"aggregationCode", aggregation}};
    };
    // Covers how row keys are formed. A measure whose member occurs once keeps the plain code, as
    // request_number does under COUNT. One whose member occurs again gets its aggregation added:
    // test_count appears with AVG and SUM, so both are suffixed, and the status count is suffixed
    // while the status dimension keeps the plain code. The last measure names no aggregation and
    // stays plain.
    counted["members"] = Json::array({{{"memberCode", "test_request.status"}, {"role", "DIMENSION"}},
                                      measure("test_request.request_number", "COUNT"),
                                      measure("test_request.status", "COUNT_DISTINCT"),
                                      measure("test_request.test_count", "AVG"),
                                      measure("test_request.test_count", "SUM"),
                                      measure("test_request.created_at", "MAX"),
                                      {{"memberCode", "test_request.count"}, {"role", "MEASURE"}}});
    counted["grouping"] = Json::array({"test_request.status"});
    const HttpResult created = send("POST", kQueries, createBody("typed_counts", counted));
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    // The schema is read back from the list, so what is checked is the description of the stored
    // query and not an echo of the request.
    const Json listed = rowOf(queries(), QString::fromStdString(created.json()["data"]["id"]));
    ASSERT_TRUE(listed.is_object()) << queries().dump();
    std::vector<std::pair<std::string, std::string>> fields;
    for (const Json& field : listed["outputSchema"]) fields.emplace_back(field["code"], field["dataType"]);
    // The type follows the aggregation: counting a text gives INTEGER, the average of a whole
    // number gives DECIMAL while its sum stays INTEGER, and MAX of a date is still a DATE. The
    // order is that of the members in the binding.
    EXPECT_EQ(fields, (std::vector<std::pair<std::string, std::string>>{{"test_request.status", "TEXT"},
                                                                        {"test_request.request_number", "INTEGER"},
                                                                        {"test_request.status:COUNT_DISTINCT", "INTEGER"},
                                                                        {"test_request.test_count:AVG", "DECIMAL"},
                                                                        {"test_request.test_count:SUM", "INTEGER"},
                                                                        {"test_request.created_at", "DATE"},
                                                                        {"test_request.count", "INTEGER"}}));
}

// A copy is named as a copy in each language, and a second copy takes no name another query has.
TEST_F(ReportingStandIn, ACopyIsNamedAsACopy) {
    Json body = createBody("named_query");
    body["name"] = Json{{"en", "Department students"}, {"ar", "طلاب القسم"}};
    const HttpResult created = send("POST", kQueries, body);
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const QString id = QString::fromStdString(created.json()["data"]["id"]);
    // Starts with the original's name, so the insert below fails if a copy repeats either the
    // original or the copy before it.
    std::set<std::string> englishNames{"Department students"};
    // Both rounds duplicate the original, not the previous copy. The second is the harder one,
    // since the name given to the first copy is by then taken.
    for (int copies = 0; copies < 2; ++copies) {
        const HttpResult copy = send("POST", kQueries + id + "/duplicate/", Json::object());
        ASSERT_EQ(copy.status, 201) << copy.body.toStdString();
        const Json name = client.get(kQueries + QString::fromStdString(copy.json()["data"]["id"]) + "/").json()["data"]["name"];
        const std::string english = name.value("en", "");
        EXPECT_TRUE(QString::fromStdString(english).startsWith(QStringLiteral("Department students"))) << english;
        EXPECT_TRUE(englishNames.insert(english).second) << english << " is another query's name";
        // The Arabic name has to change as well; marking the copy in English alone would leave two
        // queries with one name for Arabic readers.
        EXPECT_NE(name.value("ar", ""), "طلاب القسم");
    }
}

}  // namespace
}  // namespace nuvra::sandbox
