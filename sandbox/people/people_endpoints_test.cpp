#include "sandbox/people/people_endpoints.h"

#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_endpoint_test.h"
#include "sandbox/security/security_endpoints.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

const QString& kAdmin = demo::users::admin;
const QString& kTechnician = demo::users::technician;
const QString kPeople = QStringLiteral("/api/v1/people/registry/");

class PeopleEndpoints : public testsupport::EndpointStandIn {
protected:
    // The registration order matters: the account lookup comes before the people registry, whose
    // seeding reads the account profiles.
    PeopleEndpoints()
        : EndpointStandIn(
              {registerIdentityEndpoints, registerAccountLookupEndpoints, registerSecurityEndpoints, registerPeopleEndpoints}) {
        signInAs(kAdmin);
    }
    Json data(const testsupport::HttpResult& result) { return result.json()["data"]; }
};

TEST_F(PeopleEndpoints, PagesSearchesAndFilters) {
    const auto first = client.get(kPeople + "?page=1&page_size=20&sort_by=created_at&sort_direction=desc");
    ASSERT_EQ(first.status, 200);
    const Json page = data(first);
    EXPECT_EQ(page["results"].size(), 20u);
    // Together with two pages of 20, this puts the seeded count between 25 and 40.
    EXPECT_GE(page["count"].get<int>(), 25);
    EXPECT_EQ(page["total_pages"].get<int>(), 2);
    // Each flag stands for one odd kind of demo row. They are gathered over both pages, so the
    // test does not depend on which page holds which row.
    bool sawLowerMerged = false, sawMobileOnly = false, sawNameless = false, sawLinked = false;
    for (int p = 1; p <= 2; ++p) {
        const Json answer = data(client.get(kPeople + QStringLiteral("?page=%1").arg(p)));
        for (const Json& person : answer["results"]) {
            sawLowerMerged |= person.value("status", "") == "merged";
            sawMobileOnly |= person.contains("mobile") && !person.contains("phone");
            sawNameless |= !person.contains("first_name");
            sawLinked |= person.value("has_user_account", false);
        }
    }
    EXPECT_TRUE(sawLowerMerged);
    EXPECT_TRUE(sawMobileOnly);
    EXPECT_TRUE(sawNameless);
    EXPECT_TRUE(sawLinked);

    // %25 decodes to a percent sign. Were it taken as a wildcard, the search would find the person
    // that the next query finds.
    const Json found = data(client.get(kPeople + "?search=%25Kareem"));
    EXPECT_EQ(found["count"].get<int>(), 0) << "the search is a literal text";
    const Json kareem = data(client.get(kPeople + "?search=kareem"));
    ASSERT_EQ(kareem["count"].get<int>(), 1);
    // The digits are the end of a number stored under "mobile", which shows that this key is
    // searched too.
    const Json byPhone = data(client.get(kPeople + "?search=1000006"));
    ASSERT_EQ(byPhone["count"].get<int>(), 1);
    EXPECT_EQ(byPhone["results"][0]["mobile"], "+9647701000006");
    const Json offline = data(client.get(kPeople + "?has_account=false&status=ACTIVE&page_size=100"));
    ASSERT_GT(offline["results"].size(), 0u);
    for (const Json& person : offline["results"]) {
        EXPECT_FALSE(person["has_user_account"].get<bool>());
        EXPECT_EQ(person["status"], "ACTIVE");
    }
    EXPECT_EQ(client.get(kPeople + "?sort_by=national_id").status, 400);
    // A page size above the limit is lowered to 100 and reported as such, not refused.
    EXPECT_EQ(client.get(kPeople + "?page_size=500").json()["data"]["page_size"].get<int>(), 100);
}

TEST_F(PeopleEndpoints, CreateReadUpdateAndTheirRefusals) {
    const auto created = client.post(kPeople, Json{{"first_name", "Rana"}, {"national_id", "NEW-1"}});
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const Json person = data(created);
    // Seeding leaves the counter at 51 when there are at most 39 linked persons, so the code here
    // is P-0051.
    EXPECT_TRUE(QString::fromStdString(person["person_code"].get<std::string>()).startsWith("P-00"));
    EXPECT_EQ(person["gender"], "M");
    EXPECT_EQ(person["status"], "ACTIVE");
    const QString id = QString::fromStdString(person["id"].get<std::string>());
    EXPECT_EQ(data(client.get(kPeople + id + "/"))["first_name"], "Rana");

    // field is the key the error answer must mention, or null where the refusal names no field.
    struct Case {
        const char* name;
        Json body;
        int status;
        const char* field;
    };
    // The last case needs the person created above, who already holds NEW-1.
    const std::vector<Case> cases{
        {"blank first name", Json{{"first_name", "  "}}, 400, "first_name"},
        {"unknown gender", Json{{"first_name", "A"}, {"gender", "X"}}, 400, "gender"},
        {"unknown status", Json{{"first_name", "A"}, {"status", "GONE"}}, 400, "status"},
        {"unknown key", Json{{"first_name", "A"}, {"role", "admin"}}, 400, "role"},
        {"duplicate national id", Json{{"first_name", "A"}, {"national_id", "NEW-1"}}, 409, nullptr},
    };
    for (const auto& c : cases) {
        const auto answer = client.post(kPeople, c.body);
        EXPECT_EQ(answer.status, c.status) << c.name;
        if (c.field) {
            EXPECT_TRUE(answer.json().dump().find(c.field) != std::string::npos) << c.name;
        }
    }

    const auto updated = client.patch(kPeople + id + "/", Json{{"surname", "Ali"}, {"gender", "F"}});
    ASSERT_EQ(updated.status, 200);
    EXPECT_EQ(data(updated)["full_name"], "Rana Ali");
    // The patch does not send the national id, yet it must survive the merge. The duplicate check
    // must also skip the person's own row, or this call would answer 409.
    EXPECT_EQ(data(updated)["national_id"], "NEW-1");

    const QString linked =
        QString::fromStdString(data(client.get(kPeople + "?has_account=true"))["results"][0]["id"].get<std::string>());
    const auto locked = client.patch(kPeople + linked + "/", Json{{"first_name", "X"}});
    EXPECT_EQ(locked.status, 409);
    EXPECT_NE(locked.body.indexOf("PERSON_LINKED_READ_ONLY"), -1) << locked.body.toStdString();
    EXPECT_EQ(client.get(kPeople + "unknown-id/").status, 404);

    // listPersons makes no role check of its own, so the 403 on the plain list comes from outside
    // that handler.
    signInAs(kTechnician);
    EXPECT_EQ(client.get(kPeople).status, 403);
    EXPECT_EQ(client.post(kPeople, Json{{"first_name", "B"}}).status, 403);
    // The id is that of an existing person, so a missing row cannot be the cause of the refusal.
    EXPECT_EQ(client.patch(kPeople + id + "/", Json{{"first_name", "B"}}).status, 403);
}

}  // namespace
}  // namespace nuvra::sandbox
