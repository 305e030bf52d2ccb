/*
 * Drives AppearancePolicyService against a test HTTP backend and a fake theme repository, with a
 * provider in the tests that need a running theme. A test stubs the GET and PATCH answers, runs
 * the task to its end with runTask, then checks both the outcome and what was sent. The stubbed
 * PATCH body decides what counts as stored, so a test can let the server answer with another
 * family or revision than the one requested. Stubs are set again inside the loops, before the call
 * that uses them.
 */
#include "modules/enterprise_admin/theme/services/appearance_policy_service.h"

#include "modules/enterprise_admin/theme/services/theme_studio_test_support.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/network/client_test_support.h"
#include "platform/theme/provider/provider_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;
using themestudiotest::FakeThemeRepository;
using themestudiotest::packageOf;

// The ids "org-1" and "fac-1" are part of the stubbed paths, so calls have to pass exactly these
// ids to get the prepared answers.
const QString kOrgPath = QStringLiteral("/api/v1/organizations/organizations/org-1/appearance-policy/");
const QString kFacilityPath = QStringLiteral("/api/v1/organizations/facilities/fac-1/appearance-policy/");

// Successful answers are wrapped this way, and the service hands back only the inner `data`: the
// tests read "revision" directly from its result. Error bodies are sent bare, without this
// wrapper.
Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

// The version "ACTIVE_PUBLISHED" names no fixed version but follows the family's active one. The
// revision is a JSON integer, which matters because a revision sent as text is refused.
Json storedPolicy(const char* family, qint64 revision) {
    return Json{{"default_theme_ref", {{"family_id", family}, {"version", "ACTIVE_PUBLISHED"}}},
                {"allow_user_theme_override", true},
                {"revision", revision}};
}

// Adds the backend and the policy repository to the provider fixture. googletest builds a new
// fixture object for each test, so stubs, packages and active versions do not leak from one test
// to the next.
class AppearancePolicyTest : public theme::testsupport::ProviderFixture {
protected:
    // The base fixture is set up first, and the backend is started before its base URL is handed
    // to the client. By default the repository holds one package, "ocean-teal"; tests replace the
    // list when they need other packages.
    void SetUp() override {
        ProviderFixture::SetUp();
        backend.start();
        policies = std::make_shared<AppearancePolicyRepository>(testing::clientOn(backend.baseUrl()));
        themes->packages = {packageOf(QStringLiteral("ocean-teal"))};
    }

    // A null provider gives a service that stores policies without refreshing a theme. The
    // repositories are shared with the fixture, so a change to `themes->packages` also reaches a
    // service made earlier.
    AppearancePolicyService serviceWith(theme::ThemeProvider* provider) {
        return AppearancePolicyService(policies, themes, provider);
    }

    // Stubs only the read that precedes an apply; the PATCH answer has to be stubbed separately.
    void answerPolicy(Json policy) { backend.on("GET", kOrgPath).reply(200, envelope(std::move(policy))); }

    // Declared before the policy repository, so it is destroyed after it: members go in reverse
    // order, and the client never outlives the server it talks to.
    testing::TestBackend backend;
    std::shared_ptr<AppearancePolicyRepository> policies;
    std::shared_ptr<FakeThemeRepository> themes = std::make_shared<FakeThemeRepository>();
};

// Covers the plain calls without a provider: which revision is sent, how the body is laid out and
// how ids become path segments.
TEST_F(AppearancePolicyTest, ReadsAndWritesCarryTheExpectedRevisionOnEncodedPaths) {
    backend.on("GET", kFacilityPath).reply(200, envelope(storedPolicy("nuvra", 2)));
    backend.on("PATCH", kFacilityPath).reply(200, envelope(storedPolicy("graphite", 3)));
    auto service = serviceWith(nullptr);
    EXPECT_EQ(runTask(service.getFacilityPolicy(QStringLiteral("fac-1")))["revision"], 2);
    // The 2 passed here must come out as "expected_revision", while the result carries the 3 from
    // the answer: the service returns the stored policy, not the partial one it sent.
    const Json stored =
        runTask(service.patchFacilityPolicy(2, QStringLiteral("fac-1"), Json{{"allow_user_theme_override", false}}));
    EXPECT_EQ(stored["revision"], 3);
    const auto& sent = backend.lastRequest();
    EXPECT_EQ(sent.method, QStringLiteral("PATCH"));
    // Compares raw bytes, so the key order counts too: "policy" stands before "expected_revision".
    EXPECT_EQ(sent.body, QByteArray(R"({"policy":{"allow_user_theme_override":false},"expected_revision":2})"));

    // An id with slashes and a space has to stay a single path segment: "/" becomes "%2F" and the
    // space "%20", while the dots between the slashes stay as they are. The stub matches by
    // pattern, so the exact path is checked only through lastRequest().
    const QString odd = QStringLiteral("org/../x y");
    backend.onMatch("GET", QRegularExpression(QStringLiteral(".*appearance-policy/")))
        .reply(200, envelope(storedPolicy("nuvra", 1)));
    runTask(service.getOrgPolicy(odd));
    EXPECT_EQ(backend.lastRequest().path,
              QStringLiteral("/api/v1/organizations/organizations/org%2F..%2Fx%20y/appearance-policy/"));
    // An id that is just ".." cannot be made harmless by encoding, since dots are not encoded. The
    // call has to throw before sending, which the unchanged request count shows.
    const int before = backend.requestCount();
    EXPECT_ANY_THROW(runTask(service.getOrgPolicy(QStringLiteral(".."))));
    EXPECT_EQ(backend.requestCount(), before);
}

// Checks how a 409 answer turns into the conflict exception when parts of its body are missing or
// have the wrong type.
TEST_F(AppearancePolicyTest, ConflictsCarryTheStoredRevisionAndPolicyFromTheDetails) {
    struct Row {
        const char* name;
        Json body;
        QString detail;
        qint64 revision;
        bool hasPolicy;
    };
    // Revision 7 is both in this policy and in "current_revision" of the full row. The second row
    // sends the policy alone and still expects -1, so the revision is not taken from the policy.
    const Json policy = storedPolicy("nuvra", 7);
    // A missing detail falls back to a text naming the scope, and a missing revision to -1. The
    // text "7" is not converted and also gives -1. The array body has no code at all, so the 409
    // status alone is enough to make a conflict.
    const std::vector<Row> rows{
        {"full",
         Json{{"code", "REVISION_CONFLICT"},
              {"detail", "Stale."},
              {"details", {{"detail", "Stale."}, {"current_revision", 7}, {"policy", policy}}}},
         QStringLiteral("Stale."), 7, true},
        {"no detail, no revision", Json{{"code", "REVISION_CONFLICT"}, {"details", {{"policy", policy}}}},
         QStringLiteral("Concurrency conflict on organization appearance policy."), -1, true},
        {"revision as text", Json{{"code", "REVISION_CONFLICT"}, {"details", {{"current_revision", "7"}}}},
         QStringLiteral("Concurrency conflict on organization appearance policy."), -1, false},
        {"body not an object", Json::array({1, 2}), QStringLiteral("Concurrency conflict on organization appearance policy."), -1,
         false},
    };
    auto service = serviceWith(nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        backend.on("PATCH", kOrgPath).reply(409, row.body);
        try {
            runTask(service.patchOrgPolicy(6, QStringLiteral("org-1"), Json::object()));
            // Without this line a call that throws nothing would pass the row unnoticed.
            ADD_FAILURE() << "no conflict";
        } catch (const AppearancePolicyConflictException& conflict) {
            EXPECT_EQ(conflict.detail(), row.detail);
            EXPECT_EQ(conflict.currentRevision(), row.revision);
            EXPECT_EQ(conflict.policy().has_value(), row.hasPolicy);
            // The text ends with the revision even when it is unknown, as "(Server revision: -1)".
            // Apply outcomes embed this text in their message.
            EXPECT_EQ(conflict.text(), QStringLiteral("AppearancePolicyConflictException: ") + row.detail +
                                           QStringLiteral(" (Server revision: %1)").arg(row.revision));
        }
    }
    // The fallback text depends on the scope: the same bare conflict says "facility" here and
    // "organization" above.
    backend.on("PATCH", kFacilityPath).reply(409, Json{{"code", "REVISION_CONFLICT"}});
    try {
        runTask(service.patchFacilityPolicy(1, QStringLiteral("fac-1"), Json::object()));
        ADD_FAILURE() << "no conflict";
    } catch (const AppearancePolicyConflictException& conflict) {
        EXPECT_EQ(conflict.detail(), QStringLiteral("Concurrency conflict on facility appearance policy."));
    }
    // A refusal other than a conflict comes out as the general API exception.
    backend.on("PATCH", kOrgPath).reply(403, Json{{"code", "FORBIDDEN"}, {"detail", "No."}});
    EXPECT_THROW(runTask(service.patchOrgPolicy(1, QStringLiteral("org-1"), Json::object())), NuvraApiException);
}

// Covers the checks that end an apply before its PATCH; each one yields a saveFailed outcome
// instead of an exception.
TEST_F(AppearancePolicyTest, ApplyOutcomesBeforeAnythingIsWritten) {
    struct Row {
        const char* name;
        // Empty means the repository has no package for the family.
        std::optional<theme::ThemePackage> package;
        // Empty means the apply has to stop before it reads the policy, so no GET is stubbed for
        // the row.
        std::optional<Json> policy;
        QString message;
    };
    const QString family = QStringLiteral("ocean-teal");
    // The rows follow the order of the checks: package found, published, both variants present,
    // then the policy's revision. The last two need a valid package to get as far as the policy.
    const std::vector<Row> rows{
        {"no package", std::nullopt, std::nullopt,
         QStringLiteral("Published theme package for family \"ocean-teal\" (version: \"active\") not found on server.")},
        {"not published", packageOf(family, QStringLiteral("1.0.0"), theme::ThemeStatus::deprecated), std::nullopt,
         QStringLiteral("Theme package \"ocean-teal\" is not in PUBLISHED status (current: deprecated).")},
        {"no dark variant", packageOf(family, QStringLiteral("1.0.0"), theme::ThemeStatus::published, {QStringLiteral("light")}),
         std::nullopt,
         QStringLiteral("Theme \"ocean-teal\" is incomplete: must contain both Light and Dark variants before applying.")},
        {"revision missing", packageOf(family), Json{{"default_theme_ref", nullptr}},
         QStringLiteral("Server contract error: appearance policy for \"org-1\" is missing required revision integer.")},
        {"revision as text", packageOf(family), Json{{"revision", "3"}},
         QStringLiteral("Server contract error: appearance policy for \"org-1\" is missing required revision integer.")},
    };
    auto service = serviceWith(nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        themes->packages.clear();
        if (row.package) themes->packages.push_back(*row.package);
        // The backend is shared by all rows, so the log is emptied to let the counts below speak
        // for one row only.
        backend.clearRequests();
        if (row.policy) answerPolicy(*row.policy);
        const ThemeApplyResult result = runTask(service.applyThemeToScope(family, QStringLiteral("org-1")));
        EXPECT_EQ(result, ThemeApplyResult::saveFailed(row.message));
        EXPECT_TRUE(backend.requestsTo("PATCH", kOrgPath).empty());
        // Shows the order of the steps: the first three rows end with no GET, the two revision
        // rows with exactly one.
        EXPECT_EQ(backend.requestsTo("GET", kOrgPath).size(), row.policy ? 1u : 0u);
    }
}

// Follows one apply through its success, a failed read, a conflict and a failed package load,
// changing one answer at a time.
TEST_F(AppearancePolicyTest, ApplyWritesThePartialPolicyWithTheRevisionJustRead) {
    answerPolicy(storedPolicy("nuvra", 3));
    backend.on("PATCH", kOrgPath).reply(200, envelope(storedPolicy("ocean-teal", 4)));
    auto service = serviceWith(nullptr);
    EXPECT_EQ(runTask(service.applyThemeToScope(QStringLiteral("ocean-teal"), QStringLiteral("org-1"))),
              ThemeApplyResult::savedAndApplied());
    // The 3 comes from the GET stubbed above, as the caller passes no revision. Only
    // "default_theme_ref" is sent, so "allow_user_theme_override" from the policy read is not
    // written back.
    EXPECT_EQ(backend.lastRequest().json(),
              Json::parse(R"({"policy":{"default_theme_ref":{"family_id":"ocean-teal","version":"ACTIVE_PUBLISHED"}},)"
                          R"("expected_revision":3})"));

    // A failed read becomes an outcome; only the start of the message is compared, up to the error
    // code.
    backend.on("GET", kOrgPath).reply(500, Json{{"code", "BOOM"}, {"detail", "Down."}});
    const auto unread = runTask(service.applyThemeToScope(QStringLiteral("ocean-teal"), QStringLiteral("org-1")));
    EXPECT_EQ(unread.status, ThemeApplyStatus::saveFailed);
    EXPECT_TRUE(unread.message->startsWith(QStringLiteral("Failed to fetch current scope policy: NuvraApiException [BOOM]")));

    // The GET has to work again, or the apply would stop there and never reach the conflict on the
    // PATCH.
    answerPolicy(storedPolicy("nuvra", 3));
    backend.on("PATCH", kOrgPath)
        .reply(409, Json{{"code", "REVISION_CONFLICT"}, {"details", {{"detail", "Stale."}, {"current_revision", 4}}}});
    EXPECT_EQ(runTask(service.applyThemeToScope(QStringLiteral("ocean-teal"), QStringLiteral("org-1"))),
              ThemeApplyResult::saveFailed(QStringLiteral("Failed to save appearance policy to server: "
                                                          "AppearancePolicyConflictException: Stale. (Server revision: 4)")));

    // A load that fails is the one case here that throws, in contrast to a package that is simply
    // absent, which gives saveFailed.
    themes->failNext(QStringLiteral("loadPublishedVersion"), QStringLiteral("offline"));
    EXPECT_THROW(runTask(service.applyThemeToScope(QStringLiteral("ocean-teal"), QStringLiteral("org-1"))), GenericError);
}

// The write succeeds in every row; what differs is the theme the provider ends up with, and so
// which saved outcome is reported.
TEST_F(AppearancePolicyTest, ApplyWithTheRunningThemeReportsWhatTheProviderResolved) {
    struct Row {
        const char* name;
        std::optional<QString> userFamily;
        const char* storedFamily;
        bool failingBuild;
        ThemeApplyResult expected;
    };
    const QString failed = QStringLiteral("Policy was saved to database, but updating active view failed: ");
    // A user's own family hides the new default only when it differs from the applied one: "nuvra"
    // gives the override outcome, "ocean-teal" plain success. Without a user choice, a resolved
    // family other than the applied one counts as a rendering failure.
    const std::vector<Row> rows{
        {"applied", std::nullopt, "ocean-teal", false, ThemeApplyResult::savedAndApplied()},
        {"user's own family wins", QStringLiteral("nuvra"), "ocean-teal", false,
         ThemeApplyResult::savedPolicyUserOverrideActive()},
        {"user's own choice is this family", QStringLiteral("ocean-teal"), "ocean-teal", false,
         ThemeApplyResult::savedAndApplied()},
        {"server stored another family", std::nullopt, "nuvra-classic", false,
         ThemeApplyResult::savedPolicyRenderingFailed(
             failed + QStringLiteral("Server saved ocean-teal but runtime resolved nuvra-classic."))},
        {"rendering fails", std::nullopt, "ocean-teal", true,
         ThemeApplyResult::savedPolicyRenderingFailed(failed + QStringLiteral("Exception: cannot draw"))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Draws at start, then fails from the apply on when the row says so.
        auto failing = std::make_shared<bool>(false);
        // The builder holds its own copy of the pointer, so the flag can be switched after the
        // provider has been made and still take effect.
        auto provider = makeProvider(themes, [failing](theme::Brightness brightness, const theme::CompiledThemePackage& package,
                                                       const QString& language, const theme::NuvraThemeEngine::Options& options) {
            if (*failing) throw GenericError(QStringLiteral("cannot draw"));
            return theme::NuvraThemeEngine::buildTheme(brightness, package, language, options);
        });
        *failing = row.failingBuild;
        // Set before the apply, so the preference is already in force when the new policy is
        // resolved.
        if (row.userFamily) {
            theme::UserAppearancePreference preference;
            preference.themeFamilyId = row.userFamily;
            provider->setUserPreference(preference);
        }
        answerPolicy(storedPolicy("nuvra", 3));
        backend.on("PATCH", kOrgPath).reply(200, envelope(storedPolicy(row.storedFamily, 4)));
        auto service = serviceWith(provider.get());
        EXPECT_EQ(runTask(service.applyThemeToScope(QStringLiteral("ocean-teal"), QStringLiteral("org-1"))), row.expected);
        // Holds for the failing rows too: the provider has the policy of revision 4 from the PATCH
        // answer, not the 3 that was read, and knows the applied package.
        ASSERT_TRUE(provider->organizationPolicy().has_value());
        EXPECT_EQ(provider->organizationPolicy()->revision, 4);
        EXPECT_TRUE(provider->catalog().getActivePublished(QStringLiteral("ocean-teal")).has_value());
    }
}

// The library applies the version it shows: the active one follows the
// family's pointer, a newer published one is pinned.
TEST_F(AppearancePolicyTest, ApplyPinsAShownVersionNewerThanTheActiveOne) {
    // Both versions share the family code and are published; the second gets its own id. The
    // active version is set to "1.0.0", so "1.0.1" is newer but not active.
    themes->packages = {packageOf(QStringLiteral("ocean-teal"), QStringLiteral("1.0.0")),
                        packageOf(QStringLiteral("ocean-teal"), QStringLiteral("1.0.1"))};
    themes->packages[1].metadata.id = QStringLiteral("ocean-teal-next");
    themes->activeVersions.insert(QStringLiteral("ocean-teal"), QStringLiteral("1.0.0"));
    struct Row {
        const char* name;
        QString shown;
        const char* written;
    };
    // An empty version and the active "1.0.0" both write the symbolic reference, so later
    // activations are followed. "1.0.1" is written literally and stays fixed.
    const std::vector<Row> rows{{"no version shown", {}, "ACTIVE_PUBLISHED"},
                                {"the active version", QStringLiteral("1.0.0"), "ACTIVE_PUBLISHED"},
                                {"a newer published version", QStringLiteral("1.0.1"), "1.0.1"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        answerPolicy(storedPolicy("nuvra", 3));
        backend.on("PATCH", kOrgPath).reply(200, envelope(storedPolicy("ocean-teal", 4)));
        auto service = serviceWith(nullptr);
        EXPECT_EQ(runTask(service.applyThemeToScope(QStringLiteral("ocean-teal"), QStringLiteral("org-1"), row.shown)),
                  ThemeApplyResult::savedAndApplied());
        const Json sent = Json::parse(backend.lastRequest().body.toStdString());
        EXPECT_EQ(sent["policy"]["default_theme_ref"]["version"], row.written);
    }
    // Version "9.0.0" is not in the repository, so the apply fails rather than falling back to the
    // active version.
    answerPolicy(storedPolicy("nuvra", 3));
    auto service = serviceWith(nullptr);
    EXPECT_EQ(
        runTask(service.applyThemeToScope(QStringLiteral("ocean-teal"), QStringLiteral("org-1"), QStringLiteral("9.0.0"))).status,
        ThemeApplyStatus::saveFailed);
}

// Uses direct patches of both scopes, one after the other, on the same provider.
TEST_F(AppearancePolicyTest, PolicyWritesRefreshTheRunningThemeAndKeepTheOtherScope) {
    auto provider = makeProvider(themes);
    // A patch brings a policy but no package, so the family is registered in the catalog
    // beforehand for the provider to resolve it.
    provider->catalog().registerTheme(themes->packages[0].metadata, true);
    backend.on("PATCH", kOrgPath).reply(200, envelope(storedPolicy("ocean-teal", 5)));
    backend.on("PATCH", kFacilityPath).reply(200, envelope(storedPolicy("nuvra", 2)));
    auto service = serviceWith(provider.get());
    runTask(service.patchOrgPolicy(4, QStringLiteral("org-1"), Json::object()));
    EXPECT_EQ(provider->effectiveContext().familyId, QStringLiteral("ocean-teal"));
    // The facility refresh starts from the provider's current context, so the organization policy
    // with revision 5 has to survive next to the facility's revision 2.
    runTask(service.patchFacilityPolicy(1, QStringLiteral("fac-1"), Json::object()));
    ASSERT_TRUE(provider->organizationPolicy().has_value());
    EXPECT_EQ(provider->organizationPolicy()->revision, 5);
    ASSERT_TRUE(provider->facilityPolicy().has_value());
    EXPECT_EQ(provider->facilityPolicy()->revision, 2);
}

}  // namespace
}  // namespace nuvra
