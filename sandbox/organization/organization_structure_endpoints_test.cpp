/*
 * Drives the organization routes over HTTP as different demo users and checks the answers for
 * listing, creation, units and tree. The fixture registers the routes on the inherited server, so
 * each test signs in first and then sends requests through the client. codesOf() reduces a listing
 * to its codes, which lets one comparison check both membership and order. The expected values
 * rest on rows the tests do not create: the demo organizations and the seeded units.
 */
#include "sandbox/organization/organization_structure_endpoints.h"
#include "sandbox/security/security_test_support.h"

namespace nuvra::sandbox::organization {
namespace {

using namespace security::testsupport;

const QString listPath = QStringLiteral("/api/v1/organizations/organizations/");
const QString unitsPath = QStringLiteral("/api/v1/organizations/units/");
const QString treePath = QStringLiteral("/api/v1/organizations/tree/");

class OrganizationStandIn : public SecurityStandIn {
protected:
    // The inherited server is fully built before this body runs, so the routes exist before a test
    // sends its first request.
    OrganizationStandIn() { registerOrganizationStructureEndpoints(server); }

    // A status other than 200 is recorded as a failure together with the body, and the helper goes
    // on. The codes keep the answer's order, so callers can check sorting as well as filtering.
    QStringList codesOf(const QString& pathAndQuery) {
        const HttpResult answer = client.get(pathAndQuery);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        QStringList codes;
        const Json data = answer.json()["data"];
        for (const Json& item : data["results"]) codes << QString::fromStdString(item["organization_code"].get<std::string>());
        return codes;
    }
};

TEST_F(OrganizationStandIn, ListsOnlyTheCallersOrganizationsWithStrictKindsAndFilters) {
    signInAs(enterprise::platformAdminId);
    const HttpResult answer = client.get(listPath + QStringLiteral("?page=1&page_size=20&ordering=-created_at"));
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    const Json data = answer.json()["data"];
    EXPECT_EQ(data["count"], 2);
    EXPECT_EQ(data["total_pages"], 1);
    // The demo organization is picked by its id, so the checks below hold whichever of the two
    // rows comes first.
    const Json demoOrganization =
        data["results"][0]["id"] == demo::organizationId.toStdString() ? data["results"][0] : data["results"][1];
    EXPECT_EQ(demoOrganization["organization_code"], "DEMO-ORG");
    EXPECT_EQ(demoOrganization["legal_name"], "Nuvra Demo Organization LLC");
    EXPECT_EQ(demoOrganization["organization_type"], "LLC");
    EXPECT_EQ(demoOrganization["organization_category"], "Healthcare");
    EXPECT_EQ(demoOrganization["is_active"], true);
    EXPECT_TRUE(demoOrganization["identifiers"].is_object());
    EXPECT_TRUE(demoOrganization["settings"].is_object());

    struct Row {
        const char* query;
        QStringList codes;
    };
    // The %20 around "health" are blanks the search must ignore, and "demo-org" must find DEMO-ORG
    // whatever the letter case. The demo organization's category is "Healthcare", yet "health"
    // must not find it, so the category is not searched. No match is still a 200 with an empty
    // list. Page 2 with one row a page gives the second name in order.
    for (const Row& row : std::vector<Row>{{"?search=%20health%20", {"HEALTH-NET"}},
                                           {"?search=demo-org", {"DEMO-ORG"}},
                                           {"?organization_type=LLC", {"DEMO-ORG"}},
                                           {"?ordering=organization_code", {"DEMO-ORG", "HEALTH-NET"}},
                                           {"?ordering=-organization_code", {"HEALTH-NET", "DEMO-ORG"}},
                                           {"?status=SUSPENDED", {}},
                                           {"?page=2&page_size=1&ordering=name", {"HEALTH-NET"}}}) {
        EXPECT_EQ(codesOf(listPath + QString::fromLatin1(row.query)), row.codes) << row.query;
    }
    // An unknown sort field, page 0, a page size of 500 and a page that is no number must each be
    // refused, not replaced by a default.
    for (const char* bad : {"?ordering=password", "?page=0", "?page_size=500", "?page=x"}) {
        EXPECT_EQ(client.get(listPath + QString::fromLatin1(bad)).status, 400) << bad;
    }
    // The same path answers fewer rows for a teacher: the list depends on who asks.
    signInAs(users::teacher);
    EXPECT_EQ(codesOf(listPath), QStringList{"DEMO-ORG"});
}

TEST_F(OrganizationStandIn, CreatingNeedsCodeAndNameRefusesATakenCodeAndMakesTheCreatorItsAdministrator) {
    signInAs(users::teacher);
    struct Row {
        const char* name;
        Json body;
        int status;
    };
    // Each body breaks one rule. A code of blanks counts as missing, and the number 7 is not
    // turned into text. The last row differs from DEMO-ORG only in letter case and still
    // conflicts, so codes are unique regardless of case.
    for (const Row& row : std::vector<Row>{
             {"no code", Json{{"name", "X"}}, 400},
             {"blank code", Json{{"organization_code", "  "}, {"name", "X"}}, 400},
             {"numeric code", Json{{"organization_code", 7}, {"name", "X"}}, 400},
             {"no name", Json{{"organization_code", "NEW-1"}}, 400},
             {"identifiers not an object", Json{{"organization_code", "NEW-1"}, {"name", "X"}, {"identifiers", "x"}}, 400},
             {"taken code", Json{{"organization_code", "demo-org"}, {"name", "X"}}, 409}}) {
        EXPECT_EQ(client.post(listPath, row.body).status, row.status) << row.name;
    }
    // The blanks around the code must be trimmed before it is stored, and an empty tax number
    // among the identifiers must not stop the creation.
    const Json body{{"organization_code", " NEW-1 "},
                    {"name", "New Clinic"},
                    {"legal_name", "New Clinic"},
                    {"organization_type", "LLC"},
                    {"organization_category", "HEALTHCARE"},
                    {"identifiers", {{"commercial_register", "CR-1"}, {"tax_number", ""}}},
                    {"settings", {{"description", "Outpatient care"}}}};
    const HttpResult created = client.post(listPath, body);
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const Json record = created.json()["data"];
    EXPECT_EQ(record["organization_code"], "NEW-1");
    EXPECT_EQ(record["name"], "New Clinic");
    EXPECT_EQ(record["status"], "ACTIVE");
    EXPECT_EQ(record["identifiers"]["commercial_register"], "CR-1");
    EXPECT_EQ(record["settings"]["description"], "Outpatient care");
    // The same body again now meets the row just created, and the refusal must carry its message
    // as text.
    const HttpResult taken = client.post(listPath, body);
    EXPECT_EQ(taken.status, 409);
    EXPECT_TRUE(taken.json()["message"].is_string()) << taken.body.toStdString();

    // The creator sees the new organization at once, beside the one already listed for the
    // teacher.
    EXPECT_EQ(codesOf(listPath + QStringLiteral("?ordering=organization_code")), (QStringList{"DEMO-ORG", "NEW-1"}));
    const QString newId = QString::fromStdString(record["id"].get<std::string>());
    // The session now acts in the new organization. Its record must be readable and the home
    // projection must mention it, which shows that creating it gave the teacher access.
    signInAs(users::teacher, newId);
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/organizations/organizations/") + newId + u'/').status, 200);
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/public-portals/home/authenticated-projection/")).body.contains("NEW-1"), true);
}

TEST_F(OrganizationStandIn, UnitsAnswerAPageOrABareListAndTheTreeFollowsTheParentLinks) {
    signInAs(users::admin);
    const HttpResult page = client.get(unitsPath);
    ASSERT_EQ(page.status, 200) << page.body.toStdString();
    const Json results = page.json()["data"]["results"];
    // Collected in the answer's order and compared with a sorted list, so units must come ordered
    // by code: LAB-01-HEM stands before LABS because '-' sorts before 'S'.
    QStringList codes;
    for (const Json& unit : results) {
        codes << QString::fromStdString(unit["unit_code"].get<std::string>());
        EXPECT_TRUE(unit["id"].is_string());
        EXPECT_TRUE(unit["unit_code"].is_string());
        EXPECT_TRUE(unit["staff_count"].is_number_integer());
        // Seeded units such as ADM-HR-REC have no manager, so null is as valid as a name.
        EXPECT_TRUE(unit["manager_name"].is_string() || unit["manager_name"].is_null());
    }
    // The laboratory's security unit is one of them too.
    EXPECT_EQ(codes, (QStringList{"ADM", "ADM-HR", "ADM-HR-REC", "EDU", "LAB-01-HEM", "LABS", "LABS-QC"}));
    // Changed after the routes were registered, the setting must take effect on the next request.
    // It stays "list" for the rest of this test.
    server.database().setMeta(unitsAnswerFormKey, QStringLiteral("list"));
    const Json list = client.get(unitsPath).json()["data"];
    ASSERT_TRUE(list.is_array());
    EXPECT_EQ(list.size(), results.size());

    const Json root = client.get(treePath).json()["data"];
    EXPECT_EQ(root["code"], "DEMO-ORG");
    // The organization itself is the root. Its four children are the three seeded units without a
    // parent and the laboratory's unit; the other three units hang deeper.
    ASSERT_EQ(root["children"].size(), 4u);
    const Json& administration = root["children"][0];
    EXPECT_EQ(administration["code"], "ADM");
    EXPECT_EQ(administration["children"][0]["code"], "ADM-HR");
    EXPECT_EQ(administration["children"][0]["children"][0]["code"], "ADM-HR-REC");
    EXPECT_TRUE(administration["children"][0]["children"][0]["children"].empty());

    signInAs(enterprise::platformAdminId, enterprise::secondOrganizationId);
    // Still in list form, so "data" is the array itself. The second organization has no units, and
    // the demo organization's must not show up here.
    EXPECT_TRUE(client.get(unitsPath).json()["data"].empty());
    // The teacher's list held only DEMO-ORG, so the other organization's tree is refused instead
    // of answered empty.
    signInAs(users::teacher, enterprise::secondOrganizationId);
    EXPECT_EQ(client.get(treePath).status, 403);
}

}  // namespace
}  // namespace nuvra::sandbox::organization
