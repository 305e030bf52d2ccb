#include "sandbox/facilities/facility_endpoints.h"

#include "sandbox/home/home_demo_data.h"
#include "sandbox/registry_stand_in_test.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

// Written out again, as the endpoints keep theirs in an unnamed namespace. A changed route there
// makes these tests fail.
const QString kFacilityRegistry = QStringLiteral("/api/v1/facilities/registry/");

// Hands registerFacilityEndpoints to the base fixture, so these routes are the ones under test,
// and adds short forms for sending JSON and reading pages.
class FacilityStandIn : public testsupport::RegistryStandIn {
protected:
    FacilityStandIn() : RegistryStandIn({registerFacilityEndpoints}) {}

    HttpResult send(const QByteArray& method, const QString& path, const Json& body) {
        return client.send(method, path, QByteArray::fromStdString(body.dump()));
    }
    // The query carries its own "?", and an empty text asks for the plain list.
    Json listed(const QString& query) { return dataAt(kFacilityRegistry + query); }
    // Keeps the order of the results, so comparing with a list of codes checks the sorting too.
    static QStringList codes(const Json& page) { return codesOf(page["results"]); }
};

TEST_F(FacilityStandIn, ListsOnlyTheCallersFacilitiesWithFiltersAndOrdering) {
    signInAs(users::admin);
    const Json all = listed("?page=1&page_size=10");
    // No ordering is sent, so this is the default one, by facility_code ascending.
    EXPECT_EQ(codes(all), (QStringList{"EDU-01", "LAB-01", "OFF-01"}));
    EXPECT_EQ(all["count"], 3);
    EXPECT_EQ(all["total_pages"], 1);
    // Index 1 is LAB-01 only because of that order.
    const Json& item = all["results"][1];
    EXPECT_TRUE(item["id"].is_string());
    EXPECT_TRUE(item["users_count"].is_number_integer());
    EXPECT_TRUE(item["is_active"].is_boolean());
    EXPECT_TRUE(item["identifier_json"].is_string());
    EXPECT_EQ(item["category"], "HEALTHCARE");

    struct Row {
        const char* query;
        QStringList codes;
    };
    // Search is case-blind and also looks at the code, "pending" is raised to upper case, and ALL
    // lifts the status filter. Page 2 of size 2 holds the third of three facilities. The last
    // search decodes to ' OR 1=1 -- and must be taken as plain text, which no name or code
    // contains.
    const std::vector<Row> rows = {
        {"?search=lab", {"LAB-01"}},
        {"?search=off-0", {"OFF-01"}},
        {"?status=pending", {"OFF-01"}},
        {"?status=ALL", {"EDU-01", "LAB-01", "OFF-01"}},
        {"?ordering=-name", {"OFF-01", "EDU-01", "LAB-01"}},
        {"?category=EDUCATION", {"EDU-01"}},
        {"?page=2&page_size=2", {"OFF-01"}},
        {"?search=%27%20OR%201%3D1%20--", {}},
    };
    for (const Row& row : rows) EXPECT_EQ(codes(listed(QString::fromUtf8(row.query))), row.codes) << row.query;

    EXPECT_EQ(client.get(kFacilityRegistry + "?ordering=password").status, 400);
    EXPECT_EQ(client.get(kFacilityRegistry + "?page=0").status, 400);
    // Naming another organization is refused outright, not answered with an empty page.
    EXPECT_EQ(client.get(kFacilityRegistry + "?organization_id=" + homedemo::healthOrganizationId).status, 403);

    signInAs(users::labAdmin);
    EXPECT_EQ(codes(listed("")), QStringList{"LAB-01"});
}

TEST_F(FacilityStandIn, DetailAndEditStayInScopeAndNeedTheRight) {
    signInAs(users::admin);
    const QString lab = kFacilityRegistry + demo::laboratoryFacilityId + "/";
    EXPECT_EQ(client.get(lab).json()["data"]["name"], "Central Laboratory");
    EXPECT_EQ(client.get(kFacilityRegistry + homedemo::clinicFacilityId + "/").status, 404);
    // users_count is not an editable field, and identifier_json has to be an object when sent,
    // although replies carry it as text.
    EXPECT_EQ(send("PATCH", lab, {{"users_count", 9}}).status, 400);
    EXPECT_EQ(send("PATCH", lab, {{"identifier_json", "text"}}).status, 400);

    // Sends the city both as a field and inside the map. The registration number is left out on
    // purpose, for the check below.
    const HttpResult saved =
        send("PATCH", lab, {{"name", "Central Lab"}, {"city", "Najaf"}, {"identifier_json", {{"city", "Najaf"}}}});
    ASSERT_EQ(saved.status, 200) << saved.body.toStdString();
    const Json data = saved.json()["data"];
    EXPECT_EQ(data["name"], "Central Lab");
    EXPECT_EQ(data["city"], "Najaf");
    const Json identifiers = Json::parse(data["identifier_json"].get<std::string>());
    EXPECT_EQ(identifiers["city"], "Najaf");
    // Not part of the request, so its presence shows that the map was merged, not replaced.
    EXPECT_EQ(identifiers["registration_no"], "REG-LAB-01");

    // The laboratory's administrator manages his facility, not another.
    signInAs(users::labAdmin);
    EXPECT_EQ(send("PATCH", lab, {{"name", "Mine"}}).status, 200);
    // 404 and not 403, because the scope lookup comes before the check of the right.
    EXPECT_EQ(send("PATCH", kFacilityRegistry + demo::educationFacilityId + "/", {{"name", "Mine"}}).status, 404);
    signInAs(users::technician);
    // 403 shows that the technician sees the laboratory but lacks facility.manage there.
    EXPECT_EQ(send("PATCH", lab, {{"name", "Mine"}}).status, 403);
}

TEST_F(FacilityStandIn, LogoAndFaviconAreWebAddressesOnly) {
    signInAs(users::admin);
    const QString lab = kFacilityRegistry + demo::laboratoryFacilityId + "/";
    // field is the name expected in the error's details. It is compared only for rows that expect
    // 400 and stays empty in the others.
    struct Row {
        Json body;
        int status;
        std::string field;
    };
    // The nested case must report the inner key, not identifier_json. An empty address is accepted
    // because it clears the image, and "/etc/passwd" fails as a path outside the branding files.
    const std::vector<Row> rows = {
        {{{"logo_url", "data:image/png;base64,AAAA"}}, 400, "logo_url"},
        {{{"favicon_url", "file:///etc/passwd"}}, 400, "favicon_url"},
        {{{"logo_url", "javascript:alert(1)"}}, 400, "logo_url"},
        {{{"identifier_json", {{"favicon_url", "data:,x"}}}}, 400, "favicon_url"},
        {{{"logo_url", "https://cdn.example.org/lab.png"}}, 200, ""},
        {{{"favicon_url", "http://cdn.example.org/lab.ico"}}, 200, ""},
        {{{"logo_url", ""}}, 200, ""},
        {{{"logo_url", "/api/v1/files/branding/6f1c2a10-0000-4000-8000-00000000b001/"}}, 200, ""},
        {{{"logo_url", "/etc/passwd"}}, 400, "logo_url"},
    };
    for (const Row& row : rows) {
        const HttpResult answer = send("PATCH", lab, row.body);
        EXPECT_EQ(answer.status, row.status) << row.body.dump();
        if (row.status == 400) {
            EXPECT_EQ(answer.json()["details"].value("field", ""), row.field) << row.body.dump();
        }
    }
    // The rows after the accepted favicon touch only the logo, so the favicon must still be
    // stored, also after the refused last request.
    const Json stored = client.get(lab).json()["data"];
    EXPECT_EQ(stored.value("favicon_url", ""), "http://cdn.example.org/lab.ico");
}

TEST_F(FacilityStandIn, BulkDeactivationChecksTheActionAndTheIds) {
    // The laboratory is in this user's view, so the 403 comes from the right, which is asked for
    // at the organization.
    signInAs(users::labAdmin);
    EXPECT_EQ(send("POST", kFacilityRegistry + "bulk-actions/",
                   {{"action", "DEACTIVATE"}, {"ids", {demo::laboratoryFacilityId.toStdString()}}})
                  .status,
              403);
    signInAs(users::admin);
    EXPECT_EQ(send("POST", kFacilityRegistry + "bulk-actions/", {{"action", "DEACTIVATE"}, {"ids", Json::array()}}).status, 400);
    // The action is checked before the ids, so "x" is never looked up.
    EXPECT_EQ(send("POST", kFacilityRegistry + "bulk-actions/", {{"action", "DELETE"}, {"ids", {"x"}}}).status, 400);
    // The valid id stands first on purpose: an update made while the ids are still being resolved
    // would show in the next check.
    EXPECT_EQ(send("POST", kFacilityRegistry + "bulk-actions/",
                   {{"action", "DEACTIVATE"},
                    {"ids", {demo::educationFacilityId.toStdString(), homedemo::clinicFacilityId.toStdString()}}})
                  .status,
              404);
    // The refused request must have left EDU-01 unchanged.
    EXPECT_EQ(codes(listed("?status=INACTIVE")), QStringList{});
    const HttpResult done = send("POST", kFacilityRegistry + "bulk-actions/",
                                 {{"action", "DEACTIVATE"}, {"ids", {demo::educationFacilityId.toStdString()}}});
    EXPECT_EQ(done.status, 200);
    EXPECT_EQ(codes(listed("?status=INACTIVE")), QStringList{"EDU-01"});
}

TEST_F(FacilityStandIn, TypesCategoriesAndStatsComeFromTheCallersFacilities) {
    signInAs(users::admin);
    const Json types = client.get("/api/v1/facilities/facility_types/").json()["data"];
    ASSERT_TRUE(types.is_array());
    EXPECT_TRUE(types[0]["is_system_default"].is_boolean());
    const Json categories = client.get("/api/v1/facilities/categories/").json()["data"];
    // Three facilities in three categories, so each count is 1.
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0]["facilities_count"], 1);
    const Json stats = client.get("/api/v1/facilities/stats/").json()["data"];
    // Taken before the creation below, which would raise the total and the pending count.
    EXPECT_EQ(stats["total_facilities"], 3);
    EXPECT_EQ(stats["active_facilities"], 2);
    EXPECT_EQ(stats["pending_facilities"], 1);
    EXPECT_EQ(stats["total_assigned_users"], 9);
    // Below the limit of five recent facilities, so all three appear.
    EXPECT_EQ(stats["recent_facilities"].size(), 3u);

    const HttpResult created =
        send("POST", kFacilityRegistry, {{"facility_code", "NEW-1"}, {"name", "New"}, {"facility_type_id", "CLINIC"}});
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    // The request sends only the code CLINIC; the name comes from the type table.
    EXPECT_EQ(created.json()["data"]["type_name"], "Clinic");
    EXPECT_EQ(send("POST", kFacilityRegistry, {{"name", "No code"}}).status, 400);
    // Differs from NEW-1 only in case, which still counts as taken.
    EXPECT_EQ(send("POST", kFacilityRegistry, {{"facility_code", "new-1"}, {"name", "Again"}}).status, 400) << "code taken";
    const QString createdId = QString::fromStdString(created.json()["data"]["id"].get<std::string>());
    bool member = false;
    // The membership is looked up by the new id, since creation has to add the creator to the
    // facility.
    for (const Membership& m : server.users().memberships(users::admin)) member = member || m.facilityId == createdId;
    EXPECT_TRUE(member) << "the creator works in the new facility";
    signInAs(users::labAdmin);
    EXPECT_EQ(send("POST", kFacilityRegistry, {{"facility_code", "X"}, {"name", "X"}}).status, 403);
}

}  // namespace
}  // namespace nuvra::sandbox
