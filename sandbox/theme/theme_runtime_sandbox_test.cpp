// The client's theme runtime against the stand-in back end, in process on a
// free port: repository, provider and preference service over real HTTP.

#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/catalog/built_in_themes.h"
#include "platform/theme/provider/theme_preference_service.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/repository/api_theme_repository.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/theme/theme_endpoints.h"
#include "sandbox/theme/theme_test_support.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using nuvra::testing::runTask;
using themetest::kAdmin;
using namespace nuvra::theme;

// Connects a real client, repository and provider to a server in the same process. GoogleTest
// builds a new fixture for each test, so a theme published or a preference saved in one does not
// reach the next.
class ThemeRuntimeOnSandbox : public ::testing::Test {
protected:
    // The order matters: the endpoints are registered before the server listens, and the port that
    // listen returns goes into the client's address. The repository then needs the client, and the
    // provider the repository.
    ThemeRuntimeOnSandbox() : server(testsupport::quickSettings()) {
        registerIdentityEndpoints(server);
        // The organization whose appearance policy an administrator writes.
        enterprise::registerEnterpriseEndpoints(server);
        registerThemeEndpoints(server);
        port = server.listen();
        // This store is set through a static call and so outlives a single fixture unless it is
        // reset; the destructor does that. The repository gets the same store.
        ThemeDeviceStorage::setStore(store);

        session = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
        // The session carries the administrator's token with the demo organization and tenant, so
        // the same person publishes themes and receives the context.
        session->token = server.mintAccessToken(kAdmin);
        session->organization = demo::organizationId;
        session->tenant = demo::tenantId;
        PlatformApiClientOptions options;
        options.config = nuvra::testing::configFor(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        options.session = session;
        client = std::make_unique<PlatformApiClient>(options);

        ThemeRepositoryDependencies deps;
        deps.store = store;
        deps.identity = [] { return ThemeIdentitySnapshot{QStringLiteral("session-1"), demo::tenantId}; };
        repository = std::make_shared<ApiThemeRepository>(*client, deps);

        ThemeProviderSettings settings;
        settings.resolver = std::make_shared<ThemeResolver>(BuiltInThemes::createDefaultCatalog());
        settings.repository = repository;
        provider = std::make_unique<ThemeProvider>(std::move(settings));
    }
    // A destructor's body runs before the members are destroyed, so the shared setting is cleared
    // while the store still exists.
    ~ThemeRuntimeOnSandbox() override { ThemeDeviceStorage::setStore(nullptr); }

    // What the scaffold does with each platform context.
    void refreshContext() {
        const ApiResponse<Json> context =
            runTask(client->request<Json>(EndpointDescriptor{QStringLiteral("/api/v1/identity/context/")}));
        // A failed ASSERT returns from this helper alone and the test goes on after the call, so
        // the expectations there may fail as a consequence.
        ASSERT_EQ(context.data["status"], "SUCCESS");
        ASSERT_TRUE(context.data["appearance"].is_object());
        runTask(provider->updateFromAppearanceContext(context.data["appearance"],
                                                      QString::fromStdString(context.data["user"]["id"].get<std::string>())));
    }

    // Members are destroyed in reverse order: the provider and repository go before the client
    // they use, and the server goes last.
    SandboxServer server;
    quint16 port = 0;
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    std::shared_ptr<nuvra::testing::FakeSession> session;
    std::unique_ptr<PlatformApiClient> client;
    std::shared_ptr<ApiThemeRepository> repository;
    std::unique_ptr<ThemeProvider> provider;
};

TEST_F(ThemeRuntimeOnSandbox, APublishedAndActivatedThemeBecomesEffectiveAfterAContextRefresh) {
    // Before any context is read the provider stands on a built-in family, which makes the change
    // to the organization's family visible later.
    EXPECT_EQ(provider->effectiveContext().familyId, "nuvra");

    // The organization's administrator ships version 2.0.0 of its family.
    std::optional<ThemePackage> current = runTask(repository->load(QStringLiteral("theme-ocean-teal")));
    ASSERT_TRUE(current);
    ThemePackage next = *current;
    // The version appears in the metadata and in its manifest, and both are raised so that they
    // agree.
    next.metadata.version = QStringLiteral("2.0.0");
    next.metadata.manifest.version = QStringLiteral("2.0.0");
    next.metadata.status = ThemeStatus::draft;
    // The colour is changed in each variant, so the check at the end does not depend on which one
    // the provider picks. The expected 0xFF8A2BE2 is this #8A2BE2 with full opacity in front.
    for (ThemeVariant& variant : next.metadata.variants) {
        variant.tokens.palette.materialFamilies.find(QStringLiteral("primary"))
            ->set(QStringLiteral("40"), QStringLiteral("#8A2BE2"));
    }
    runTask(repository->save(next));
    const ThemePackage published = runTask(repository->publish(QStringLiteral("theme-ocean-teal")));
    EXPECT_EQ(published.metadata.status, ThemeStatus::published);
    // In ThemePackageStore, publishing sets the active version only where there is none, so a
    // family that already has one needs this call to switch to 2.0.0.
    runTask(repository->activateVersion(QStringLiteral("theme-ocean-teal"), QStringLiteral("2.0.0")));

    refreshContext();
    ASSERT_TRUE(provider->organizationPolicy());
    // The policy names the family and "ACTIVE_PUBLISHED" instead of a number, which is why the new
    // version takes effect without a policy write.
    EXPECT_EQ(provider->organizationPolicy()->defaultThemeRef, (ThemeBindingRef{"ocean-teal", "ACTIVE_PUBLISHED"}));
    const EffectiveThemeContext& effective = provider->effectiveContext();
    EXPECT_EQ(effective.familyId, "ocean-teal");
    EXPECT_EQ(effective.version, "2.0.0");
    EXPECT_EQ(effective.familySource, ThemeResolutionSource::organization);
    // The context naming 2.0.0 is not enough: the compiled package and the colour made from it
    // must come from that version as well.
    EXPECT_EQ(provider->compiledPackage().source().version, "2.0.0");
    EXPECT_EQ(provider->theme().colorScheme.primary, ThemeColor::fromArgb32(0xFF8A2BE2));
}

TEST_F(ThemeRuntimeOnSandbox, ASavedPreferenceComesBackInTheNextContext) {
    refreshContext();
    // The starting point is light, so the dark result at the end shows a change.
    EXPECT_FALSE(provider->isDark());
    ThemePreferenceService preferences(client->httpClient().shared_from_this(), *provider);
    PreferenceUpdate update;
    update.brightnessPreference = UserBrightnessPreference::dark;
    update.fontFamily = QStringLiteral("Roboto");
    ASSERT_TRUE(runTask(preferences.updatePreference(update)));

    // Drops the theme applied by the update. The next line confirms that it is gone, so the dark
    // theme after the refresh is one that was restored and not one left over.
    provider->resetToNeutralPlatformTheme();
    EXPECT_FALSE(provider->isDark());
    refreshContext();
    EXPECT_TRUE(provider->isDark());
    // The source must be the user: a dark theme that came from the organization's policy would
    // pass the check above but not this one.
    EXPECT_EQ(provider->effectiveContext().brightnessSource, ThemeResolutionSource::user);
    EXPECT_EQ(provider->fontFamily(), QStringLiteral("Roboto"));
}

TEST_F(ThemeRuntimeOnSandbox, APersonsOwnThemeStaysAppliedAfterAnOrganizationPolicyWrite) {
    // The administrator saves the organization's policy without touching the theme families.
    testsupport::HttpClient admin;
    // This client does not share the fixture's session, so the token and the organization have to
    // be set as headers by hand.
    admin.setPort(port);
    admin.setHeader("Authorization", "Bearer " + server.mintAccessToken(kAdmin).toUtf8());
    admin.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    const QString path =
        QStringLiteral("/api/v1/organizations/organizations/") + demo::organizationId + QStringLiteral("/appearance-policy/");
    const testsupport::HttpResult read = admin.get(path);
    ASSERT_EQ(read.status, 200) << read.body.toStdString();
    const Json before = read.json()["data"];
    // The write names the revision just read, and its policy is empty, so it changes no family
    // setting.
    const testsupport::HttpResult written =
        admin.patch(path, Json{{"policy", Json::object()}, {"expected_revision", before["revision"]}});
    ASSERT_EQ(written.status, 200) << written.body.toStdString();
    EXPECT_TRUE(written.json()["data"]["allowed_theme_family_ids"].is_null()) << "a policy that narrows nothing has no list";

    // Brings the policy just written into the provider before the person chooses, so the choice is
    // made under it.
    refreshContext();
    ThemePreferenceService preferences(client->httpClient().shared_from_this(), *provider);
    PreferenceUpdate update;
    update.themeFamilyId = QStringLiteral("healthcare-pro");
    ASSERT_TRUE(runTask(preferences.updatePreference(update)));

    // As after a new sign-in: the context the next start reads applies the person's choice.
    provider->resetToNeutralPlatformTheme();
    // The family must return from the context after the reset, with the user as its source and not
    // the organization's default.
    refreshContext();
    EXPECT_EQ(provider->effectiveContext().familyId, QStringLiteral("healthcare-pro"));
    EXPECT_EQ(provider->effectiveContext().familySource, ThemeResolutionSource::user);
}

}  // namespace
}  // namespace nuvra::sandbox
