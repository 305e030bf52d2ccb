/*
 * Drives the account lookup routes through a test client against a server filled with demo data.
 * The fixture registers the identity routes and the lookup routes, and each test signs in as a
 * demo user and then checks statuses and JSON bodies. The tests cover who may call, how the
 * registry pages, sorts and searches, how a facility narrows both lists, and that a lookup-only
 * account cannot sign in.
 */
#include "sandbox/accounts/account_lookup_endpoints.h"

#include "sandbox/accounts/account_lookup_demo_data.h"
#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_endpoint_test.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpResult;

const QString& kAdmin = demo::users::admin;
const QString& kTechnician = demo::users::technician;
const QString& kTeacher = demo::users::teacher;
const QString kRegistry = QStringLiteral("/api/v1/identity/users/registry/");
const QString kAssignees = QStringLiteral("/api/v1/assignments/assignees/users/");
const QString kOtherOrganization = QStringLiteral("6f1c2a10-0000-4000-8000-000000000020");

class AccountLookupEndpoints : public testsupport::EndpointStandIn {
protected:
    AccountLookupEndpoints() : EndpointStandIn({registerIdentityEndpoints, registerAccountLookupEndpoints}) {}
    // Collects account ids in reply order from either list: registry items carry "id", assignee
    // items "uuid". An item with neither adds an empty string.
    QStringList ids(const Json& list) {
        QStringList out;
        for (const auto& item : list) out << QString::fromStdString(item.value("id", item.value("uuid", "")));
        return out;
    }
};

TEST_F(AccountLookupEndpoints, CallersMustBelongToTheNamedOrganization) {
    // One request and the status it should get. An absent user sends no token, and an empty
    // organization sends no organization header.
    struct Case {
        const char* name;
        std::optional<QString> user;
        QString organization;
        QString path;
        int status;
    };
    const std::vector<Case> cases{
        {"no token", std::nullopt, demo::organizationId, kRegistry, 401},
        {"no organization header", kAdmin, "", kRegistry, 400},
        {"another organization", kTechnician, kOtherOrganization, kRegistry, 403},
        {"member without security.view", kTechnician, demo::organizationId, kRegistry, 403},
        {"member with security.view", kAdmin, demo::organizationId, kRegistry, 200},
        {"assignees of another organization", kTeacher, kOtherOrganization, kAssignees, 403},
        {"facility of another organization", kAdmin, demo::organizationId,
         kAssignees + "?facility_id=6f1c2a10-0000-4000-8000-000000000400", 403},
        {"registry scope of another organization", kAdmin, demo::organizationId,
         kRegistry + "?scope_type=FACILITY&scope_uuid=6f1c2a10-0000-4000-8000-000000000400", 403},
        {"unknown sort", kAdmin, demo::organizationId, kRegistry + "?sort_by=password_hash", 400},
        {"bad page", kAdmin, demo::organizationId, kRegistry + "?page=0", 400},
    };
    for (const auto& c : cases) {
        // The client is shared by all cases, so the headers of the case before have to go first;
        // otherwise the one without a token would still be signed in.
        client.removeHeader("Authorization");
        client.removeHeader("X-Organization-Id");
        if (c.user) signInAs(*c.user, c.organization);
        // Comes after signing in, so that nothing signInAs did with the empty organization leaves
        // a header behind.
        if (c.organization.isEmpty()) client.removeHeader("X-Organization-Id");
        const HttpResult result = client.get(c.path);
        EXPECT_EQ(result.status, c.status) << c.name << " " << result.body.toStdString();
        // Selects cases by the word "facility" in their name, so renaming a case can change
        // whether its error code is checked. It tells a scope refusal from the other 403 replies.
        if (c.status == 403 && QString(c.name).contains("facility")) {
            EXPECT_EQ(result.json()["code"], "SCOPE_FORBIDDEN") << result.body.toStdString();
        }
    }
}

TEST_F(AccountLookupEndpoints, TheRegistryPagesSearchesAndSorts) {
    signInAs(kAdmin);
    const Json first = client.get(kRegistry + "?page=1&page_size=20&sort_by=created_at&sort_direction=desc").json();
    const int count = first["count"].get<int>();
    // Together with the total of two pages, this holds the demo data to between 21 and 40
    // accounts; adding more would break the test.
    EXPECT_GT(count, 20);
    EXPECT_EQ(first["results"].size(), 20u);
    EXPECT_EQ(first["total_pages"], 2);
    // Leaves out the sort parameters on purpose of the defaults, created_at descending, which are
    // what the first request spelled out. The two pages therefore cut the same order.
    const Json second = client.get(kRegistry + "?page=2&page_size=20").json();
    EXPECT_EQ(int(second["results"].size()), count - 20);
    QStringList all = ids(first["results"]) + ids(second["results"]);
    // If an account were on both pages, removing duplicates would leave fewer ids than the count.
    all.removeDuplicates();
    EXPECT_EQ(all.size(), count);

    const Json byName = client.get(kRegistry + "?sort_by=username&sort_direction=asc&page_size=100").json();
    QStringList names;
    for (const auto& item : byName["results"]) names << QString::fromStdString(item["username"]);
    QStringList sorted = names;
    // QStringList sorts case-sensitively by default, like the handler's own comparison, so both
    // agree on mixed case.
    sorted.sort();
    EXPECT_EQ(names, sorted);

    struct Search {
        QString query;
        QStringList expected;
    };
    // Each query is expected to find exactly the listed accounts, so demo data that matches one of
    // these words would fail the test. %40 is the encoded @ sign.
    const std::vector<Search> searches{
        {"search=SAMIR", {accountdemo::lockedUserId}},           // person name
        {"search=service.scan", {accountdemo::namelessUserId}},  // username
        {"search=lab.technician%40demo", {kTechnician}},         // e-mail
        {"search=nobody-matches", {}},
    };
    for (const auto& s : searches) {
        EXPECT_EQ(ids(client.get(kRegistry + "?" + s.query).json()["results"]), s.expected) << s.query.toStdString();
    }
    const Json locked = client.get(kRegistry + accountdemo::lockedUserId + "/").json();
    EXPECT_EQ(locked["is_locked"], true);
    const Json nameless = client.get(kRegistry + accountdemo::namelessUserId + "/").json();
    // The profile has no person name, which must arrive as null and not as empty text.
    EXPECT_TRUE(nameless["person_name"].is_null());
    EXPECT_FALSE(nameless["user_code"].get<std::string>().empty());
    EXPECT_EQ(client.get(kRegistry + "not-an-account/").status, 404);
    const Json suspended = client.get(kRegistry + "?status=SUSPENDED").json();
    for (const auto& item : suspended["results"]) {
        EXPECT_EQ(item["status"], "SUSPENDED");
    }
}

TEST_F(AccountLookupEndpoints, AFacilityScopeNarrowsToItsMembers) {
    signInAs(kAdmin);
    const QString lab = demo::laboratoryFacilityId;
    const Json scoped = client.get(kRegistry + "?page_size=100&scope_type=FACILITY&scope_uuid=" + lab).json();
    const Json everyone = client.get(kRegistry + "?page_size=100").json();
    const QStringList scopedIds = ids(scoped["results"]);
    // Strictly fewer, so a scope that was ignored would fail here.
    EXPECT_LT(scopedIds.size(), ids(everyone["results"]).size());
    EXPECT_TRUE(scopedIds.contains(kTechnician));
    EXPECT_FALSE(scopedIds.contains(kTeacher));

    const Json assignees = client.get(kAssignees + "?facility_id=" + lab + "&page=1&page_size=20").json();
    ASSERT_TRUE(assignees["items"].is_array());
    const QStringList assigneeIds = ids(assignees["items"]);
    EXPECT_TRUE(assigneeIds.contains(kTechnician));
    EXPECT_FALSE(assigneeIds.contains(kTeacher));
    for (const auto& item : assignees["items"]) {
        EXPECT_FALSE(item["role_names"].empty());
        EXPECT_TRUE(item.contains("uuid"));
    }
    // Without a facility the ids are looked up in the whole organization, and the role appears as
    // its display name, not its code.
    const Json byIds = client.get(kAssignees + "?ids=" + kTechnician).json();
    EXPECT_EQ(ids(byIds["items"]), QStringList{kTechnician});
    EXPECT_EQ(byIds["items"][0]["role_names"][0], "Laboratory Technician");
    // The facility narrows the accounts before the ids are looked up, so the teacher's valid id
    // finds nothing there.
    EXPECT_TRUE(ids(client.get(kAssignees + "?facility_id=" + lab + "&ids=" + kTeacher).json()["items"]).isEmpty());
}

TEST_F(AccountLookupEndpoints, LookupOnlyAccountsCannotSignIn) {
    EXPECT_FALSE(server.users().checkPassword("former.analyst@lookup.demo.nuvra.local", "demo-pass-for-tests"));
    // The same password works for a demo user, which shows that the refusal above is down to the
    // account and not to a wrong test password.
    EXPECT_TRUE(server.users().checkPassword(demo::adminEmail, "demo-pass-for-tests"));
}

}  // namespace
}  // namespace nuvra::sandbox
