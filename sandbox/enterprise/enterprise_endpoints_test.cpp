/*
 * Exercises the organization routes through the fixture's client: dashboard statistics, record
 * reads and partial updates. Each test signs in as a demo account, which sets the user and, where
 * given, the organization for the requests that follow, then checks the status and the JSON
 * answer. Most expected values are the ones the enterprise seed writes, so a change to that seed
 * has to be matched here. Saves are checked by a second request, which shows what was stored and
 * not just what the PATCH answered.
 */
#include "sandbox/files/file_endpoints.h"
#include "sandbox/security/security_test_support.h"

#include <QSet>

namespace nuvra::sandbox::enterprise {
namespace {

using namespace security::testsupport;

const QString statsPath = QStringLiteral("/api/v1/organizations/dashboard-stats/");
QString organizationPath(const QString& id) { return QStringLiteral("/api/v1/organizations/organizations/") + id + u'/'; }

TEST_F(SecurityStandIn, DashboardStatisticsCarryTheWholeProfileAndIntegerCounts) {
    signInAs(users::admin);
    const HttpResult answer = client.get(statsPath + QStringLiteral("?organization_id=") + demo::organizationId);
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    const Json data = answer.json()["data"];
    // The twenty-eight fields of the profile and the Arabic name beside its name.
    EXPECT_EQ(data["profile"].size(), 29u);
    // The empty default turns a missing name into a failed expectation instead of an exception.
    EXPECT_FALSE(data["profile"].value("name_ar", std::string()).empty());
    EXPECT_EQ(data["profile"]["id"], demo::organizationId.toStdString());
    EXPECT_EQ(data["profile"]["cr_number"], "CR-2011-0042");
    EXPECT_EQ(data["profile"]["established_year"], 2011);
    // Both seeding steps write a target market. The Arabic pair comes from the second, so this
    // also shows that the steps ran in the right order.
    EXPECT_EQ(data["profile"]["target_market"], Json::array({"القطاع الصحي", "الشركات الكبرى"}));
    for (const char* count :
         {"active_facilities_count", "total_users_count", "active_applications_count", "active_workflows_count"}) {
        // A count sent as 5.0 or as the text "5" fails here.
        EXPECT_TRUE(data[count].is_number_integer()) << count;
    }
    // The expected facility count is read from the store under the same organization scope, so it
    // follows the demo facilities. The user count below is a fixed number and has to change with
    // the demo accounts.
    ListQuery facilities;
    facilities.collection = QLatin1String(facilitiesCollection);
    facilities.scope.organization = demo::organizationId;
    EXPECT_EQ(data["active_facilities_count"], server.resources().list(facilities).total);
    EXPECT_EQ(data["total_users_count"], 10);  // the demo accounts with a membership here
    ASSERT_FALSE(data["recent_activities"].empty());
    EXPECT_TRUE(data["recent_activities"][0].contains("type"));

    // Access is refused both ways: an administrator of the first organization naming the second in
    // the query, and a teacher signed in under the second with no query at all.
    EXPECT_EQ(client.get(statsPath + QStringLiteral("?organization_id=") + secondOrganizationId).status, 403);
    signInAs(users::teacher, secondOrganizationId);
    EXPECT_EQ(client.get(statsPath).status, 403);
}

TEST_F(SecurityStandIn, TheDemoProfileIsFilledAndItsSavesLeaveActivities) {
    // The logo and favicon addresses fetched below are file routes, so those routes are registered
    // before they are requested.
    registerFileEndpoints(server);
    signInAs(users::admin);
    const Json data = client.get(statsPath).json()["data"];
    EXPECT_EQ(data["profile"]["sub_sector"], "الرعاية الصحية والطبية");
    // The sector is still the text of the first seeding step, since the second fills only the
    // identifiers and the branding.
    EXPECT_EQ(data["profile"]["sector"], "Healthcare");
    // Collecting into a set ignores order and repeats, but the comparison is exact: a missing type
    // or a fourth one fails.
    QSet<QString> types;
    for (const Json& activity : data["recent_activities"]) types.insert(QString::fromStdString(activity.value("type", "")));
    EXPECT_EQ(types, (QSet<QString>{"UPDATE", "CREATE", "SECURITY"}));
    const Json record = client.get(organizationPath(demo::organizationId)).json()["data"];
    for (const char* image : {"logo_url", "favicon_url"}) {
        const QString address = QString::fromStdString(record["branding_config"].value(image, ""));
        ASSERT_TRUE(address.startsWith(QLatin1String("/api/v1/files/branding/"))) << image;
        EXPECT_EQ(client.get(address).status, 200) << image;
    }

    // Fetches the statistics again on each call, so it sees the save made just before. It relies
    // on the newest activity coming first.
    const auto latestActivity = [&] { return client.get(statsPath).json()["data"]["recent_activities"][0]; };
    // The branding is sent back unchanged, and the save must still leave an activity. The title
    // follows the member in the body: branding_config, then settings_json, then a plain profile
    // field such as name.
    ASSERT_EQ(client.patch(organizationPath(demo::organizationId), Json{{"branding_config", record["branding_config"]}}).status,
              200);
    EXPECT_EQ(latestActivity().value("title", ""), "BRANDING_UPDATED");
    EXPECT_EQ(latestActivity().value("type", ""), "UPDATE");
    ASSERT_EQ(client.patch(organizationPath(demo::organizationId), Json{{"settings_json", R"({"timezone":"UTC"})"}}).status, 200);
    EXPECT_EQ(latestActivity().value("title", ""), "SETTINGS_UPDATED");
    ASSERT_EQ(client.patch(organizationPath(demo::organizationId), Json{{"name", "Renamed"}}).status, 200);
    EXPECT_EQ(latestActivity().value("title", ""), "ORGANIZATION_UPDATED");

    // The seed stores a founding year of 0 for this organization. It has to arrive as 0 and not as
    // the 2026 that profileOf uses when no year is stored.
    signInAs(platformAdminId, secondOrganizationId);
    EXPECT_EQ(client.get(statsPath).json()["data"]["profile"]["established_year"], 0);
}

TEST_F(SecurityStandIn, TheOrganizationRecordIsReadOnlyThroughItsOwnHeader) {
    // The three flags say in which form the record carries its data: branding as an object,
    // branding as JSON text, and settings text.
    struct Row {
        const char* name;
        QString user, header, path;
        int status;
        bool brandingObject, brandingText, settings;
    };
    // The first two rows mirror the seed, which gives the second organization its branding as text
    // and removes its settings. The last row uses an account that may read both organizations, so
    // its 403 comes from the path and header differing.
    const std::vector<Row> rows = {
        {"first organization", users::admin, demo::organizationId, demo::organizationId, 200, true, false, true},
        {"second organization", platformAdminId, secondOrganizationId, secondOrganizationId, 200, false, true, false},
        {"path other than the header", platformAdminId, demo::organizationId, secondOrganizationId, 403, false, false, false},
    };
    for (const Row& row : rows) {
        signInAs(row.user, row.header);
        const HttpResult answer = client.get(organizationPath(row.path));
        ASSERT_EQ(answer.status, row.status) << row.name;
        // A refused answer carries no record, so the flags of that row are not looked at.
        if (row.status != 200) continue;
        const Json data = answer.json()["data"];
        EXPECT_EQ(data["id"], row.path.toStdString()) << row.name;
        EXPECT_EQ(data.contains("branding_config"), row.brandingObject) << row.name;
        EXPECT_EQ(data.contains("branding_config_json") && data["branding_config_json"].is_string(), row.brandingText)
            << row.name;
        EXPECT_EQ(data.contains("settings_json"), row.settings) << row.name;
    }
}

TEST_F(SecurityStandIn, APatchMapsTheProfileBodyBackAndChecksItsKinds) {
    signInAs(users::teacher);
    EXPECT_EQ(client.patch(organizationPath(demo::organizationId), Json{{"name", "x"}}).status, 403);

    signInAs(users::admin);
    // The body uses the request's names and repeats the business values inside business_info and
    // beside it, as patchedOrganization accepts both places.
    const Json profileBody{{"name", "Renamed"},
                           {"organization_code", "NEW"},
                           {"legal_name", "Renamed LLC"},
                           {"organization_type", "CORPORATION"},
                           {"organization_category", "Education"},
                           {"identifiers",
                            {{"commercial_register", "CR-9"},
                             {"cr_number", "CR-9"},
                             {"tax_number", "T-9"},
                             {"business_info", {{"established_year", 1999}, {"vendor_grade", "B"}}},
                             {"established_year", 1999},
                             {"vendor_grade", "B"}}}};
    ASSERT_EQ(client.patch(organizationPath(demo::organizationId), profileBody).status, 200);
    const Json profile = client.get(statsPath).json()["data"]["profile"];
    EXPECT_EQ(profile["name"], "Renamed");
    EXPECT_EQ(profile["code"], "NEW");
    EXPECT_EQ(profile["description"], "Renamed LLC");
    EXPECT_EQ(profile["legal_entity"], "CORPORATION");
    EXPECT_EQ(profile["sector"], "Education");
    EXPECT_EQ(profile["cr_number"], "CR-9");
    EXPECT_EQ(profile["established_year"], 1999);
    EXPECT_EQ(profile["vendor_grade"], "B");
    // The body never mentions this code, so the seeded value must survive: identifiers are merged
    // key by key, not replaced.
    EXPECT_EQ(profile["isic_code"], "8690");

    struct Row {
        const char* name;
        Json body;
        int status;
    };
    // The rows run in order against one record. The four refused bodies must store nothing,
    // because the final comparison sees only what the last two wrote.
    for (const Row& row : std::vector<Row>{{"settings as an object", Json{{"settings_json", {{"theme", "DARK"}}}}, 400},
                                           {"settings text not an object", Json{{"settings_json", "[1]"}}, 400},
                                           {"branding not an object", Json{{"branding_config", "x"}}, 400},
                                           {"year as text", Json{{"identifiers", {{"established_year", "1999"}}}}, 400},
                                           {"settings text", Json{{"settings_json", R"({"theme":"DARK"})"}}, 200},
                                           {"settings merge", Json{{"settings", {{"currency", "USD"}}}}, 200}}) {
        EXPECT_EQ(client.patch(organizationPath(demo::organizationId), row.body).status, row.status) << row.name;
    }
    const Json stored =
        *parseJson(client.get(organizationPath(demo::organizationId)).json()["data"]["settings_json"].get<std::string>());
    // Exact equality shows both rules: the settings text replaced the seeded settings, so language
    // and timezone are gone, and the settings object then added the currency beside the theme.
    EXPECT_EQ(stored, (Json{{"theme", "DARK"}, {"currency", "USD"}}));
}

}  // namespace
}  // namespace nuvra::sandbox::enterprise
