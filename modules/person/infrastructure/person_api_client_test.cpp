#include "modules/person/infrastructure/person_api_client.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::TestBackend;
using SentQuery = QList<QPair<QString, QString>>;

const QString kPeople = QStringLiteral("/api/v1/people/registry/");
const QString kUsers = QStringLiteral("/api/v1/identity/users/registry/");

Json personJson(const char* id, const char* name) { return Json{{"id", id}, {"person_code", "P-1"}, {"first_name", name}}; }

class PersonApiClientTest : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }

    PersonApiClient client() { return PersonApiClient(nuvra::testing::clientOn(backend.baseUrl(), "tok-9", "org-3")); }

    void expectSent(const QString& method, const QString& path, const SentQuery& query = {}) {
        ASSERT_EQ(backend.requestCount(), 1);
        const auto& request = backend.lastRequest();
        EXPECT_EQ(request.method, method);
        EXPECT_EQ(request.path, path);
        EXPECT_EQ(request.query, query);
        EXPECT_EQ(request.header("authorization"), "Bearer tok-9");
        EXPECT_EQ(request.header("x-organization-id"), "org-3");
    }

    TestBackend backend;
};

TEST_F(PersonApiClientTest, RegistryPageSendsTheFilterAndReadsThePage) {
    backend.on("GET", kPeople)
        .reply(200, Json{{"results", Json::array({personJson("a", "Rana"), personJson("b", "Sara")})},
                         {"count", 45},
                         {"page", 2},
                         {"page_size", 20}});
    PersonFilterDTO filter;
    filter.search = " ra ";
    filter.hasAccount = false;
    filter.page = 2;
    const auto page = runTask(client().getPersonsRegistry(filter));
    expectSent("GET", kPeople,
               {{"page", "2"},
                {"page_size", "20"},
                {"sort_by", "created_at"},
                {"sort_direction", "desc"},
                {"search", "ra"},
                {"has_account", "false"}});
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[1].firstName, "Sara");
    EXPECT_EQ(page.totalCount, 45);
    EXPECT_EQ(page.page, 2);
    EXPECT_EQ(page.totalPages, 3);
}

TEST_F(PersonApiClientTest, DetailsAndUpdateEncodeTheIdAsOneSegment) {
    backend.onMatch("GET", QRegularExpression("^/api/v1/people/registry/.+/$"))
        .reply(200, Json{{"status", "success"}, {"data", personJson("a b", "Rana")}});
    const PersonDTO person = runTask(client().getPersonDetails("a b/.."));
    expectSent("GET", kPeople + "a%20b%2F../");
    EXPECT_EQ(person.id, "a b");
}

TEST_F(PersonApiClientTest, CreateAndUpdateSendTheirBodies) {
    backend.on("POST", kPeople).reply(201, personJson("new", "Rana"));
    PersonCreateDTO create;
    create.firstName = "Rana";
    const PersonDTO created = runTask(client().createPerson(create));
    expectSent("POST", kPeople);
    EXPECT_EQ(backend.lastRequest().body, R"({"first_name":"Rana","gender":"M","status":"ACTIVE"})");
    EXPECT_TRUE(backend.lastRequest().header("content-type").startsWith("application/json"));
    EXPECT_EQ(created.id, "new");

    backend.clearRequests();
    backend.on("PATCH", kPeople + "p-7/").reply(200, personJson("p-7", "Sara"));
    PersonUpdateDTO update;
    update.firstName = "Sara";
    update.gender = "F";
    update.phone = "0770";
    const PersonDTO updated = runTask(client().updatePerson("p-7", update));
    expectSent("PATCH", kPeople + "p-7/");
    EXPECT_EQ(backend.lastRequest().json().dump(), R"({"first_name":"Sara","gender":"F","status":"ACTIVE","phone":"0770"})");
    EXPECT_EQ(updated.firstName, "Sara");
}

TEST_F(PersonApiClientTest, DataThatIsNoObjectFails) {
    backend.on("PATCH", kPeople + "p-1/").reply(200, Json::array({personJson("p-1", "Rana")}));
    EXPECT_THROW(runTask(client().updatePerson("p-1", PersonUpdateDTO{})), NuvraApiException);
    backend.on("GET", kPeople).reply(200, Json{{"results", Json::array({"not a person"})}});
    EXPECT_THROW(runTask(client().getPersonsRegistry(PersonFilterDTO{})), NuvraApiException);
}

TEST_F(PersonApiClientTest, HttpFailuresReachTheCaller) {
    backend.on("GET", kPeople + "gone/").reply(404, Json{{"detail", "Not found."}});
    try {
        runTask(client().getPersonDetails("gone"));
        FAIL() << "expected a failure";
    } catch (const NuvraApiException& failure) {
        EXPECT_EQ(failure.error().statusCode, 404);
    }
}

TEST_F(PersonApiClientTest, UserAccountCalls) {
    backend.on("GET", kUsers).reply(200, Json{{"items", Json::array({Json{{"id", "u1"}, {"username", "sam"}}})}});
    UserAccountFilterDTO filter;
    filter.scopeType = "FACILITY";
    filter.scopeUuid = "f-1";
    const auto page = runTask(client().getUserAccountsRegistry(filter));
    expectSent("GET", kUsers,
               {{"page", "1"},
                {"page_size", "20"},
                {"sort_by", "created_at"},
                {"sort_direction", "desc"},
                {"scope_type", "FACILITY"},
                {"scope_uuid", "f-1"}});
    ASSERT_EQ(page.items.size(), 1u);
    EXPECT_EQ(page.items[0].username, "sam");

    backend.clearRequests();
    backend.on("GET", kUsers + "u1/").reply(200, Json{{"id", "u1"}, {"email", "s@x"}});
    const UserAccountDTO account = runTask(client().getAccountDetails("u1"));
    expectSent("GET", kUsers + "u1/");
    EXPECT_EQ(account.email, "s@x");
}

}  // namespace
}  // namespace nuvra
