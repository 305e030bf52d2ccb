/*
 * Checks the user-account lookup from JSON item to registered field. Items and their presentation
 * are tested on plain values, while the providers run against a scripted back end whose recorded
 * requests show what was sent. The fixture installs a fake session and a clean identity runtime
 * for the whole process, so providers built with default clients reach that back end. Most tests
 * walk a table of cases and reuse one back end, clearing its recorded requests where they count
 * calls.
 */
#include "modules/identity/lookups/identity_lookup_registrar.h"
#include "modules/identity/lookups/nuvra_user_account_autocomplete.h"
#include "modules/identity/lookups/user_account_lookup_presentation_adapter.h"
#include "modules/identity/lookups/user_account_lookup_providers.h"
#include "platform/common/secure_store.h"
#include "platform/design_system/support/icons.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using design::NuvraLookupQuery;
using design::NuvraLookupScope;
using nuvra::testing::runTask;
using nuvra::testing::TestBackend;

const QString kRegistry = QStringLiteral("/api/v1/identity/users/registry/");
const QString kAssignees = QStringLiteral("/api/v1/assignments/assignees/users/");

// Uses "id", "person_uuid" and "person_name", which both the registry and the item's own JSON
// reader accept, so one shape serves both endpoints. Only account 2 is locked.
Json account(int n) {
    return Json{{"id", QStringLiteral("acc-%1").arg(n).toStdString()},
                {"user_code", QStringLiteral("USR-%1").arg(n).toStdString()},
                {"username", QStringLiteral("user%1").arg(n).toStdString()},
                {"email", QStringLiteral("user%1@example.org").arg(n).toStdString()},
                {"person_uuid", nullptr},
                {"person_name", QStringLiteral("Person %1").arg(n).toStdString()},
                {"status", "ACTIVE"},
                {"is_locked", n == 2}};
}

NuvraLookupQuery textQuery(const QString& text) {
    NuvraLookupQuery query;
    query.text = text;
    return query;
}

// Numbered from 1, so index 1 of a list holds the locked account 2.
Json accounts(int count) {
    Json list = Json::array();
    for (int i = 1; i <= count; ++i) list.push_back(account(i));
    return list;
}

// The process-wide client setup (origin and session) points at the scripted back end.
class UserAccountLookupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        session = std::make_shared<nuvra::testing::FakeSession>(clock);
        session->token = QStringLiteral("token-1");
        session->organization = QStringLiteral("org-1");
        session->tenant = QStringLiteral("ten-1");
        // The address is known only once the back end has started, hence the start at the top of
        // the set-up.
        qputenv("NUVRA_API_ORIGIN", backend.baseUrl().toString().toUtf8());
        IdentityRuntimeDependencies dependencies;
        dependencies.secureStore = std::make_shared<MemorySecureStore>();
        PlatformIdentityRuntime::resetForTesting(dependencies);
        PlatformIdentityRuntime::instance().currentContextNotifier.setValue(std::nullopt);
        // After the runtime, which installs itself as the session.
        SessionSource::setCurrent(session);
    }
    // The session, the origin and the runtime are process-wide and would otherwise carry over into
    // later tests.
    void TearDown() override {
        SessionSource::setCurrent(nullptr);
        qunsetenv("NUVRA_API_ORIGIN");
        PlatformIdentityRuntime::resetForTesting();
    }

    void expectAuthenticatedGet(const nuvra::testing::RecordedRequest& request, const QString& path) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.path, path);
        // The token and the organization come from the fake session, so this also shows that the
        // providers' default clients use the current session.
        EXPECT_EQ(request.header("authorization"), "Bearer token-1");
        EXPECT_EQ(request.header("x-organization-id"), "org-1");
    }

    void setExecutionFacility(const QString& facilityId) {
        RuntimeContext context;
        // An empty id still installs a context. The providers treat that like no context at all,
        // since both give an empty facility.
        context.execution.facilityId = facilityId;
        PlatformIdentityRuntime::instance().currentContextNotifier.setValue(context);
    }

    ManualClock clock;
    TestBackend backend;
    std::shared_ptr<nuvra::testing::FakeSession> session;
};

// Each case pairs an input with the JSON expected when the item read from it is written again.
TEST(UserAccountLookupItemTest, ReadsTolerantlyAndWritesOnlyWhatItHas) {
    struct Case {
        const char* json;
        const char* expectedJson;
    };
    // The second case covers most of the reading rules: "uuid" wins over "id", a null username
    // becomes "User", "code" stands in for "user_code", the text "true" does not lock, and blank
    // roles vanish. The third shows that a role_names that is no array is ignored.
    const std::vector<Case> cases{
        {R"({"id":"a1"})", R"({"uuid":"a1","username":"User","user_code":"","status":"ACTIVE","is_locked":false})"},
        {R"({"uuid":"u1","id":"ignored","username":null,"code":"C-7","is_locked":"true","role_names":[7," ","  Nurse "]})",
         R"({"uuid":"u1","username":"User","user_code":"C-7","status":"ACTIVE","is_locked":false,"role_names":["7","Nurse"]})"},
        {R"({"uuid":"u2","username":"sam","user_code":"S","linked_person_uuid":"p","person_display_name":"Sam K","email":"s@x","status":"LOCKED_OUT","is_locked":true,"role_names":"Admin"})",
         R"({"uuid":"u2","username":"sam","user_code":"S","linked_person_uuid":"p","person_display_name":"Sam K","email":"s@x","status":"LOCKED_OUT","is_locked":true})"},
        {R"({"uuid":"u3","person_uuid":"p3","person_name":"Rana","status":"SUSPENDED"})",
         R"({"uuid":"u3","username":"User","user_code":"","linked_person_uuid":"p3","person_display_name":"Rana","status":"SUSPENDED","is_locked":false})"},
    };
    for (const auto& c : cases) {
        const auto item = UserAccountLookupItem::fromJson(Json::parse(c.json));
        // The expected text is parsed and dumped as well, so that spacing cannot make the two
        // differ.
        EXPECT_EQ(item.toJson().dump(), Json::parse(c.expectedJson).dump()) << c.json;
        // Reading the written form again must change nothing, although the person's members are
        // then read under their second names.
        EXPECT_EQ(UserAccountLookupItem::fromJson(item.toJson()).toJson().dump(), item.toJson().dump());
    }
    // Different usernames with one uuid must still compare equal.
    UserAccountLookupItem a;
    a.uuid = "same";
    a.username = "one";
    UserAccountLookupItem b;
    b.uuid = "same";
    b.username = "two";
    EXPECT_TRUE(a == b);
}

TEST(UserAccountLookupPresentationTest, TitlesSubtitlesAndBadges) {
    struct Case {
        std::optional<QString> personName;
        QString username;
        QStringList roles;
        QString status;
        bool locked;
        QString title;
        std::optional<QString> subtitle;
        QString badge;
    };
    // The cases cover a name to be trimmed, a name of spaces only and no name at all. The last is
    // ACTIVE but locked, so its badge must be LOCKED.
    const std::vector<Case> cases{
        {QString(" Rana Ali "), "rana", {"Nurse", "Clerk"}, "active", false, "Rana Ali", QString("Nurse • Clerk"), "ACTIVE"},
        {QString("   "), "sam", {}, "SUSPENDED", false, "sam", std::nullopt, "SUSPENDED"},
        {std::nullopt, "omar", {"Doctor"}, "ACTIVE", true, "omar", QString("Doctor"), "LOCKED"},
    };
    const auto adapter = UserAccountLookupPresentationAdapter::shared();
    for (const auto& c : cases) {
        UserAccountLookupItem item;
        item.personName = c.personName;
        item.username = c.username;
        item.roleNames = c.roles;
        item.status = c.status;
        item.isLocked = c.locked;
        EXPECT_EQ(adapter->title(item), c.title);
        EXPECT_EQ(adapter->subtitle(item), c.subtitle);
        EXPECT_EQ(adapter->badge(item), c.badge);
        // Holds for the locked case too: a locked account is marked but can still be chosen.
        EXPECT_TRUE(adapter->isEnabled(item));
        EXPECT_TRUE(design::isKnownIcon(*adapter->icon(item)));
    }
}

TEST_F(UserAccountLookupsTest, RegistrySearchSendsTheFilterAndReadsThePage) {
    struct Case {
        const char* name;
        NuvraLookupQuery query;
        // A value of none means that the parameter must be missing from the request, not merely
        // empty.
        std::vector<std::pair<QString, std::optional<QString>>> expectedQuery;
        int answerPage;
        int answerPages;
        bool hasMore;
    };
    // The first query carries 4 and 50, yet page 1 and page_size 20 must be sent. hasMore follows
    // the page numbers of the answer: 1 of 3 and 2 of 3 have more, 3 of 3 and 1 of 1 do not.
    const std::vector<Case> cases{
        {"blank text sends no search",
         {"   ", std::nullopt, 4, 50, {}},
         {{"page", "1"},
          {"page_size", "20"},
          {"sort_by", "created_at"},
          {"sort_direction", "desc"},
          {"search", std::nullopt},
          {"scope_type", std::nullopt}},
         1,
         3,
         true},
        {"facility scope through scope_id",
         {" rana ", NuvraLookupScope::facility, 1, 20, {{"scope_id", "fac-9"}, {"status", "ACTIVE"}}},
         {{"search", "rana"}, {"scope_type", "FACILITY"}, {"scope_uuid", "fac-9"}, {"status", "ACTIVE"}},
         3,
         3,
         false},
        {"scope_uuid wins over scope_id",
         {"", NuvraLookupScope::unit, 1, 20, {{"scope_id", "x"}, {"scope_uuid", "unit-2"}}},
         {{"scope_type", "UNIT"}, {"scope_uuid", "unit-2"}},
         2,
         3,
         true},
        {"no scope takes scope_type from the filters",
         {"", std::nullopt, 1, 20, {{"scope_type", "ORGANIZATION"}}},
         {{"scope_type", "ORGANIZATION"}, {"scope_uuid", std::nullopt}},
         1,
         1,
         false},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that the count of one request below is the case's own.
        backend.clearRequests();
        backend.on("GET", kRegistry)
            .reply(200, Json{{"results", accounts(2)},
                             {"count", 41},
                             {"page", c.answerPage},
                             {"page_size", 20},
                             {"total_pages", c.answerPages}});
        UserAccountLookupProvider provider;
        const auto page = runTask(provider.search(c.query));
        ASSERT_EQ(backend.requestCount(), 1) << c.name;
        const auto& request = backend.lastRequest();
        expectAuthenticatedGet(request, kRegistry);
        for (const auto& [key, value] : c.expectedQuery)
            EXPECT_EQ(request.queryValue(key), value) << c.name << " " << key.toStdString();
        EXPECT_EQ(page.hasMore, c.hasMore) << c.name;
        // The total is the "count" of the answer, not the two items on the page.
        EXPECT_EQ(page.total, 41);
        ASSERT_EQ(page.items.size(), 2u);
        EXPECT_EQ(page.items[0].uuid, "acc-1");
        EXPECT_EQ(page.items[0].personName, "Person 1");
        EXPECT_TRUE(page.items[1].isLocked);
        // The registry mapping fills in no roles.
        EXPECT_TRUE(page.items[0].roleNames.isEmpty());
    }
    // A failed registry search reaches the caller as an exception, whereas the assignable provider
    // catches its own and falls back.
    backend.on("GET", kRegistry).reply(500, Json{{"detail", "down"}});
    UserAccountLookupProvider failing;
    EXPECT_ANY_THROW(runTask(failing.search(textQuery("x"))));
}

TEST_F(UserAccountLookupsTest, RegistryResolutionEncodesTheIdAndGivesNoneOnFailure) {
    // One handler answers for any id and tells the cases apart by the path, so the encoding of the
    // id can be checked on the recorded request.
    backend.onMatch("GET", QRegularExpression("/api/v1/identity/users/registry/.+/"))
        .handle([](const nuvra::testing::RecordedRequest& request) {
            if (request.decodedPath.contains("missing"))
                return nuvra::testing::ScriptedResponse::json(404, Json{{"detail", "no"}});
            return nuvra::testing::ScriptedResponse::json(200, account(5));
        });
    UserAccountLookupProvider provider;
    // A blank id gives none without a request, which the count of zero confirms.
    EXPECT_FALSE(runTask(provider.resolveById("  ")).has_value());
    EXPECT_EQ(backend.requestCount(), 0);
    const auto found = runTask(provider.resolveById(" a/b "));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->uuid, "acc-5");
    // The id is trimmed and its slash encoded, so "a/b" stays a single path segment instead of
    // becoming two.
    expectAuthenticatedGet(backend.lastRequest(), kRegistry + "a%2Fb/");
    // The 404 turns into none here, unlike in a search, where a failure is thrown.
    EXPECT_FALSE(runTask(provider.resolveById("missing")).has_value());
}

TEST_F(UserAccountLookupsTest, AssignableSearchReadsItemsAndFallsBackToTheRegistry) {
    struct Case {
        const char* name;
        QString facility;         // the provider's own
        QString contextFacility;  // the execution facility
        Json answer;
        int status;
        // None when the facility_id parameter must be left out altogether.
        std::optional<QString> expectedFacility;
        size_t items;
        bool hasMore;
        bool fellBack;
    };
    // The provider's own facility is sent when it has one, else that of the context, else none. An
    // object without "items" yields no rows and no fallback. In the last case the 503 brings in
    // the registry's two accounts, and its page 1 of 2 means more.
    const std::vector<Case> cases{
        {"20 items have more", "fac-1", "", Json{{"items", accounts(20)}}, 200, QString("fac-1"), 20, true, false},
        {"19 items do not", "fac-1", "", accounts(19), 200, QString("fac-1"), 19, false, false},
        {"the context's facility", "", "fac-ctx", Json{{"items", accounts(1)}}, 200, QString("fac-ctx"), 1, false, false},
        {"no facility at all", "", "", Json{{"items", accounts(1)}}, 200, std::nullopt, 1, false, false},
        {"an object without items", "fac-1", "", Json{{"results", accounts(3)}}, 200, QString("fac-1"), 0, false, false},
        {"a failure falls back", "fac-1", "", Json{{"detail", "no"}}, 503, QString("fac-1"), 2, true, true},
    };
    for (const auto& c : cases) {
        backend.clearRequests();
        setExecutionFacility(c.contextFacility);
        backend.on("GET", kAssignees).reply(c.status, c.answer);
        // The registry is ready to answer in each case, so an unwanted fallback would succeed and
        // be caught by the call count below.
        backend.on("GET", kRegistry).reply(200, Json{{"results", accounts(2)}, {"count", 2}, {"page", 1}, {"total_pages", 2}});
        AssignableUserAccountLookupProvider provider(c.facility);
        const auto page = runTask(provider.search(textQuery(" ab ")));
        const auto assigneeCalls = backend.requestsTo("GET", kAssignees);
        // The assertion guards front(); only the first assignees call is examined.
        ASSERT_GE(assigneeCalls.size(), 1u) << c.name;
        const auto& request = assigneeCalls.front();
        expectAuthenticatedGet(request, kAssignees);
        EXPECT_EQ(request.queryValue("facility_id"), c.expectedFacility) << c.name;
        EXPECT_EQ(request.queryValue("search"), "ab");
        EXPECT_EQ(request.queryValue("page"), "1");
        EXPECT_EQ(request.queryValue("page_size"), "20");
        EXPECT_EQ(page.items.size(), c.items) << c.name;
        EXPECT_EQ(page.hasMore, c.hasMore) << c.name;
        // One registry call is expected only for the failed case; a successful but empty answer
        // must cause none.
        EXPECT_EQ(backend.requestsTo("GET", kRegistry).size(), c.fellBack ? 1u : 0u) << c.name;
        if (c.fellBack) {
            // The fallback receives the original " ab " and trims it itself.
            EXPECT_EQ(backend.requestsTo("GET", kRegistry).front().queryValue("search"), "ab");
        }
    }
}

TEST_F(UserAccountLookupsTest, AssignableResolutionAsksByIdThenTheRegistry) {
    AssignableUserAccountLookupProvider provider("fac-1");
    // A blank id must reach neither endpoint.
    EXPECT_FALSE(runTask(provider.resolveById(" ")).has_value());
    EXPECT_EQ(backend.requestCount(), 0);

    backend.on("GET", kAssignees).reply(200, Json{{"items", Json::array({account(7)})}});
    const auto found = runTask(provider.resolveById(" acc-7 "));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->uuid, "acc-7");
    // The assignees are asked by the trimmed id and still within the provider's facility.
    EXPECT_EQ(backend.lastRequest().queryValue("ids"), "acc-7");
    EXPECT_EQ(backend.lastRequest().queryValue("facility_id"), "fac-1");

    backend.clearRequests();
    // The call succeeds but lists nobody. That alone must send the lookup on to the registry,
    // which is asked for acc-8 by path.
    backend.on("GET", kAssignees).reply(200, Json{{"items", Json::array()}});
    backend.on("GET", kRegistry + "acc-8/").reply(200, account(8));
    const auto fallback = runTask(provider.resolveById("acc-8"));
    ASSERT_TRUE(fallback.has_value());
    EXPECT_EQ(fallback->uuid, "acc-8");
    EXPECT_EQ(backend.requestsTo("GET", kRegistry + "acc-8/").size(), 1u);
}

TEST_F(UserAccountLookupsTest, TheRegisteredFieldIsScopedOnlyWhenAFacilityIsKnown) {
    struct Case {
        const char* name;
        bool facilityScoped;
        std::optional<QString> scopeId;
        QString contextFacility;
        QString expectedScope;
    };
    // An id in the request is ignored unless scoping was asked for. When it was, the request's id
    // wins over the context's, and an empty id counts as none. With neither known the field is
    // built unscoped.
    const std::vector<Case> cases{
        {"not asked", false, QString("fac-1"), "fac-ctx", ""},
        {"asked with an id", true, QString("fac-1"), "fac-ctx", "fac-1"},
        {"asked without an id takes the context", true, QString(""), "fac-ctx", "fac-ctx"},
        {"asked with neither", true, std::nullopt, "", ""},
    };
    for (const auto& c : cases) {
        // Set before the field is built, because the scope is settled at that point and shows in
        // the field's name and settings.
        setExecutionFacility(c.contextFacility);
        design::NuvraLookupFieldRequest request;
        request.facilityScoped = c.facilityScoped;
        request.scopeId = c.scopeId;
        request.label = QStringLiteral("Assignee");
        // Owns the field, which goes away with it at the end of each round.
        QWidget parent;
        auto* field =
            dynamic_cast<NuvraUserAccountAutocomplete*>(IdentityLookupRegistrar::buildUserAccountField(&parent, request));
        ASSERT_NE(field, nullptr) << c.name;
        EXPECT_EQ(field->objectName(), "user_account_lookup_" + c.expectedScope) << c.name;
        const auto& settings = field->settings();
        // The scope, the scope_uuid filter and the kind of provider must agree: all three are
        // scoped when a facility is known, and none is otherwise.
        EXPECT_EQ(settings.scope.has_value(), !c.expectedScope.isEmpty()) << c.name;
        EXPECT_EQ(settings.filters.value("scope_uuid").toString(), c.expectedScope) << c.name;
        // The cast gives null for another kind of provider as well as for none, so an unscoped
        // field passes in either case.
        EXPECT_EQ(dynamic_cast<AssignableUserAccountLookupProvider*>(settings.provider.get()) != nullptr,
                  !c.expectedScope.isEmpty())
            << c.name;
        // The settings from here on are the same for scoped and unscoped fields. A minimum length
        // of 0 together with opening on focus lets the field list accounts before anything is
        // typed.
        EXPECT_EQ(settings.selectionPolicy, design::NuvraAutocompleteSelectionPolicy::suggestionOnly);
        EXPECT_TRUE(settings.openOnFocus);
        EXPECT_EQ(settings.minQueryLength, 0);
        EXPECT_EQ(settings.debounce, std::chrono::milliseconds(300));
        EXPECT_EQ(settings.entityType, "identity.user_account");
        EXPECT_EQ(settings.label, "Assignee");
    }
}

TEST_F(UserAccountLookupsTest, TheBuilderReportsTheChosenUuidAndTitle) {
    // Both lists are declared before the parent widget, so they outlive the field whose callbacks
    // write to them.
    std::vector<std::optional<QString>> changed;
    std::vector<std::pair<std::optional<QString>, std::optional<QString>>> selected;
    design::NuvraLookupFieldRequest request;
    request.onChanged = [&](const std::optional<QString>& id) { changed.push_back(id); };
    request.onSelected = [&](const std::optional<QString>& id, const std::optional<QString>& title) {
        selected.push_back({id, title});
    };
    QWidget parent;
    auto* field = dynamic_cast<NuvraUserAccountAutocomplete*>(IdentityLookupRegistrar::buildUserAccountField(&parent, request));
    ASSERT_NE(field, nullptr);
    // The username and the person's name differ, so the reported title shows which of the two was
    // used.
    const auto item = UserAccountLookupItem::fromJson(Json{{"uuid", "u-1"}, {"username", "rana"}, {"person_name", "Rana Ali"}});
    // Choosing through selectValue needs no panel and no answer from the back end.
    field->selectValue(
        design::NuvraAutocompleteValue<UserAccountLookupItem>(design::NuvraSelectedEntity<UserAccountLookupItem>{item}));
    // Clearing counts as a change too: both callbacks must run again, this time with no id and no
    // title.
    field->selectValue(std::nullopt);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(changed[0], "u-1");
    EXPECT_EQ(changed[1], std::nullopt);
    ASSERT_EQ(selected.size(), 2u);
    // The title is the person's name, as the presentation adapter gives it, and not the username
    // "rana".
    EXPECT_EQ(selected[0].second, "Rana Ali");
    EXPECT_EQ(selected[1].first, std::nullopt);
    EXPECT_EQ(selected[1].second, std::nullopt);

    // The registry is emptied first so that only registerLookups can make the key resolve, and
    // again at the end so that later tests do not find the entry.
    design::NuvraLookupFieldRegistry::resetForTesting();
    IdentityLookupRegistrar::registerLookups();
    EXPECT_TRUE(design::NuvraLookupFieldRegistry::resolve("identity.user_account").has_value());
    design::NuvraLookupFieldRegistry::resetForTesting();
}

}  // namespace
}  // namespace nuvra
