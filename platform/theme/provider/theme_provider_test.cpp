/*
 * Exercises the provider through its public calls, together with the cache keys, the scope and the
 * default factory. Coroutines are driven to their end by runTask(), so the checks after it see the
 * final state. notifications counts changed() signals; tests note it first and compare the
 * difference, because setting up a provider and applying blocks emit as well. The repository suite
 * puts a scripted local backend behind the provider and checks what is requested, what reaches the
 * catalog and which failures stay silent.
 */
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/theme/appearance/theme_errors.h"
#include "platform/theme/compiler/theme_compiler.h"
#include "platform/theme/provider/default_theme_factory.h"
#include "platform/theme/provider/platform_appearance_events.h"
#include "platform/theme/provider/provider_test_support.h"
#include "platform/theme/provider/theme_provider_scope.h"
#include "platform/theme/repository/api_theme_repository.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <stdexcept>

namespace nuvra::theme {
namespace {

using nuvra::testing::runTask;
using testsupport::themeOf;

// Adds nothing to the shared fixture; it only gives the suite its name.
class ThemeProviderTest : public testsupport::ProviderFixture {};

// A published version is keyed by its number alone, a draft by the time of its last update, so an
// edited draft gets a key of its own. A deprecated theme takes the draft form too, giving draft#5
// here.
TEST(ThemeCacheKey, PublishedByVersionDraftsByUpdateTime) {
    ThemeMetadata published = themeOf("ocean", "2.0.0");
    EXPECT_EQ(ThemeCache::keyFor(published), "theme-ocean@2.0.0");
    ThemeMetadata draft = themeOf("ocean", "2.0.0", ThemeStatus::draft);
    draft.audit.updatedAt = QDateTime::fromMSecsSinceEpoch(1767225600123, Qt::UTC);
    EXPECT_EQ(ThemeCache::keyFor(draft), "theme-ocean@draft#1767225600123");
    ThemeMetadata deprecated = themeOf("ocean", "2.0.0", ThemeStatus::deprecated);
    deprecated.audit.updatedAt = QDateTime::fromMSecsSinceEpoch(5, Qt::UTC);
    EXPECT_EQ(ThemeCache::keyFor(deprecated), "theme-ocean@draft#5");

    ThemeCache cache;
    ThemeMetadata renamed = published;
    renamed.tags = QStringList{"edited"};  // same id and version: same compiled package
    // Compares the shared pointers: equal means the second call got the stored package and nothing
    // was compiled again.
    EXPECT_EQ(cache.getOrCompile(published), cache.getOrCompile(renamed));
    const auto first = cache.getOrCompile(draft);
    draft.audit.updatedAt = draft.audit.updatedAt.addMSecs(1);
    EXPECT_NE(cache.getOrCompile(draft), first);
    // One entry for the published theme with either set of tags and one for each draft time; the
    // older draft entry is still held.
    EXPECT_EQ(cache.size(), 3);
}

TEST_F(ThemeProviderTest, StartsOnTheOfficialThemeAndResetsToIt) {
    auto provider = makeProvider();
    EXPECT_EQ(provider->effectiveContext().familyId, "nuvra");
    EXPECT_EQ(provider->effectiveContext().familySource, ThemeResolutionSource::platformCatalog);
    EXPECT_EQ(provider->compiledPackage().source().id, "theme-nuvra");
    EXPECT_TRUE(provider->theme().nuvra);

    // Gives the reset something to undo: a person, a dark preference and a font.
    runTask(
        provider->updateFromAppearanceContext(Json{{"policy", AppearancePolicy{}.toJson()},
                                                   {"user_preference", {{"brightness_mode", "DARK"}, {"font_family", "Cairo"}}}},
                                              QStringLiteral("u1")));
    EXPECT_TRUE(provider->isDark());
    provider->resetToNeutralPlatformTheme();
    EXPECT_FALSE(provider->isDark());
    EXPECT_FALSE(provider->fontFamily());
    EXPECT_FALSE(provider->activeUserId());
    EXPECT_EQ(provider->effectivePolicy(), AppearancePolicy::neutral());
    EXPECT_EQ(provider->effectiveContext().familyId, "nuvra");
}

TEST_F(ThemeProviderTest, OlderPositiveRevisionsAreStale) {
    auto provider = makeProvider();
    const auto dark = AppearancePolicy::fromJson(Json{{"default_brightness_mode", "DARK"}});
    const auto light = AppearancePolicy::fromJson(Json{{"default_brightness_mode", "LIGHT"}});
    runTask(
        provider->updateFromAppearanceContext(Json{{"context_revision", 5}, {"policy", dark.toJson()}}, QStringLiteral("u1")));
    EXPECT_TRUE(provider->isDark());
    // A dropped block is not an error, so the unchanged count is what shows that nothing was
    // resolved.
    const int before = notifications;
    runTask(
        provider->updateFromAppearanceContext(Json{{"context_revision", 3}, {"policy", light.toJson()}}, QStringLiteral("u1")));
    EXPECT_TRUE(provider->isDark());
    EXPECT_EQ(notifications, before);
    EXPECT_EQ(provider->lastContextRevision(), 5);

    // No revision is always applied and resets the last one.
    runTask(provider->updateFromAppearanceContext(Json{{"policy", light.toJson()}}, QStringLiteral("u1")));
    EXPECT_FALSE(provider->isDark());
    EXPECT_EQ(provider->lastContextRevision(), 0);
    // "revision" is read when "context_revision" is absent. 2 is below the earlier 5 but applies,
    // since the block before set the last revision to 0.
    runTask(provider->updateFromAppearanceContext(Json{{"revision", 2}, {"policy", dark.toJson()}}, QStringLiteral("u1")));
    EXPECT_TRUE(provider->isDark());
    EXPECT_THROW(runTask(provider->updateFromAppearanceContext(Json{{"context_revision", "7"}}, QStringLiteral("u1"))),
                 ThemeTypeError);
}

TEST_F(ThemeProviderTest, ANewUserStartsFromDefaultsWithTheDensityKeptOnTheDevice) {
    // Stored before the provider exists, so touch can reach u2 only from the device; the blocks
    // below carry no density.
    UserAppearancePreference stored;
    stored.densityMode = UserDensityMode::touch;
    runTask(ThemeDeviceStorage::persistForUser(stored, QStringLiteral("u2")));

    auto provider = makeProvider();
    // Font, scale and dark mode of u1 are set so that each would show if it carried over to u2.
    runTask(provider->updateFromAppearanceContext(
        Json{{"user_preference", {{"font_family", "Tajawal"}, {"font_scale", 1.2}, {"brightness_mode", "dark"}}}},
        QStringLiteral("u1")));
    EXPECT_EQ(provider->fontFamily(), QStringLiteral("Tajawal"));

    runTask(
        provider->updateFromAppearanceContext(Json{{"user_preference", {{"brightness_mode", "LIGHT"}}}}, QStringLiteral(" u2 ")));
    EXPECT_EQ(provider->activeUserId(), QStringLiteral("u2"));
    EXPECT_FALSE(provider->fontFamily());
    EXPECT_DOUBLE_EQ(provider->fontScale(), 1.0);
    EXPECT_EQ(provider->userPreference().densityMode, UserDensityMode::touch);
    EXPECT_EQ(provider->userPreference().brightnessPreference, UserBrightnessPreference::light);
    // The row height comes from the built theme, so this shows that the density reached the
    // builder and not just the preference.
    EXPECT_DOUBLE_EQ(provider->theme().nuvra->density.rowHeight, 56);
    // The applied preference is stored for the user.
    EXPECT_EQ(runTask(ThemeDeviceStorage::loadFromBootStorage()).brightnessPreference, UserBrightnessPreference::light);
}

TEST_F(ThemeProviderTest, PreferenceBlocksSetFontsAndResetOnEmptyObjects) {
    auto provider = makeProvider();
    // A block is more lenient than the setter: the unsupported Arial is dropped without an error
    // and 3 is clamped to 1.5.
    runTask(provider->updateFromAppearanceContext(Json{{"user_preference", {{"font_family", "Arial"}, {"font_scale", 3}}}},
                                                  QStringLiteral("u1")));
    EXPECT_FALSE(provider->fontFamily());
    EXPECT_DOUBLE_EQ(provider->fontScale(), 1.5);

    runTask(provider->updateFromAppearanceContext(Json{{"preference", {{"font_family", "Cairo"}, {"brightness_mode", "DARK"}}}},
                                                  QStringLiteral("u1")));
    EXPECT_EQ(provider->fontFamily(), QStringLiteral("Cairo"));
    // An empty object means reset, so brightness goes back to inherit and the font from the last
    // block is gone.
    runTask(provider->updateFromAppearanceContext(Json{{"user_preference", Json::object()}}, QStringLiteral("u1")));
    EXPECT_EQ(provider->userPreference().brightnessPreference, UserBrightnessPreference::inherit);
    EXPECT_FALSE(provider->fontFamily());
    EXPECT_DOUBLE_EQ(provider->fontScale(), 1.0);

    // Sets dark first, so that the next block, which names no preference, has something to keep.
    runTask(provider->updateFromAppearanceContext(Json{{"preference", {{"brightness_mode", "DARK"}}}}, QStringLiteral("u1")));
    runTask(provider->updateFromAppearanceContext(Json{{"context_revision", 1}}, QStringLiteral("u1")));
    EXPECT_EQ(provider->userPreference().brightnessPreference, UserBrightnessPreference::dark);  // no key: kept
}

TEST_F(ThemeProviderTest, ScopedPoliciesArePresentOrAbsentByKey) {
    auto provider = makeProvider();
    // The two scopes disagree, dark from the organization and light from the facility, so the
    // brightness and its source tell which one won.
    const Json organization = {{"default_brightness_mode", "DARK"}, {"allow_user_brightness_override", false}};
    const Json facility = {{"default_brightness_mode", "LIGHT"}};
    runTask(provider->updateFromAppearanceContext(Json{{"organization_policy", organization}, {"facility_policy", facility}},
                                                  QStringLiteral("u1")));
    EXPECT_FALSE(provider->isDark());
    EXPECT_EQ(provider->effectiveContext().brightnessSource, ThemeResolutionSource::facility);

    // null removes the facility policy, while the organization's is not named and therefore kept.
    // It decides alone now, and the result turns dark.
    runTask(provider->updateFromAppearanceContext(Json{{"facility_policy", nullptr}}, QStringLiteral("u1")));
    EXPECT_FALSE(provider->facilityPolicy());
    ASSERT_TRUE(provider->organizationPolicy());
    EXPECT_TRUE(provider->isDark());
    EXPECT_EQ(provider->effectiveContext().brightnessSource, ThemeResolutionSource::organization);

    // A ready policy counts only without scoped keys.
    runTask(provider->updateFromAppearanceContext(
        Json{{"organization_policy", organization}, {"policy", {{"default_brightness_mode", "LIGHT"}}}}, QStringLiteral("u1")));
    EXPECT_TRUE(provider->isDark());
    // Without a scoped key the ready policy becomes the effective one, even though the
    // organization's policy is still held.
    runTask(provider->updateFromAppearanceContext(Json{{"appearance_policy", {{"default_brightness_mode", "LIGHT"}}}},
                                                  QStringLiteral("u1")));
    EXPECT_FALSE(provider->isDark());
    EXPECT_THROW(runTask(provider->updateFromAppearanceContext(Json{{"organization_policy", {{"revision", "x"}}}})),
                 ThemeTypeError);
}

TEST_F(ThemeProviderTest, SettersNotifyOnlyOnChange) {
    auto provider = makeProvider();
    int before = notifications;
    provider->setFontScale(1.0005);
    EXPECT_EQ(notifications, before);
    provider->setFontScale(1.2);
    EXPECT_EQ(notifications, before + 1);
    EXPECT_THROW(provider->setFontFamily(QStringLiteral("Arial")), ThemeArgumentError);
    EXPECT_FALSE(provider->fontFamily());
    provider->setFontFamily(QStringLiteral("Roboto"));
    provider->setFontFamily(QStringLiteral("Roboto"));
    provider->setReducedMotion(true);
    provider->setLanguage(QStringLiteral("ar"));
    // The four are the scale, the first Roboto, the motion and the language; the refused Arial and
    // the repeated Roboto add nothing.
    EXPECT_EQ(notifications, before + 4);
    EXPECT_TRUE(provider->theme().nuvra->disableAnimations);
}

TEST_F(ThemeProviderTest, ToggleChangesThePreferenceEvenWhenThePolicyDecides) {
    auto provider = makeProvider();
    runTask(provider->updateFromAppearanceContext(
        Json{{"policy", {{"allow_user_brightness_override", false}, {"default_brightness_mode", "LIGHT"}}}},
        QStringLiteral("u1")));
    const int before = notifications;
    // The toggle starts from the effective light, so it stores dark. The policy forbids the
    // override, so the theme stays light, yet the resolution ran and was announced once.
    provider->toggleBrightness();
    EXPECT_EQ(provider->userPreference().brightnessPreference, UserBrightnessPreference::dark);
    EXPECT_FALSE(provider->isDark());
    EXPECT_EQ(notifications, before + 1);

    ThemeRuntimeService runtime(*provider);
    ThemeProviderScope::install(provider.get(), &runtime);
    EXPECT_EQ(ThemeProviderScope::of(), provider.get());
    // An empty object still replaces the policy, which lifts the ban on the person's choice.
    runTask(provider->updateFromAppearanceContext(Json{{"policy", Json::object()}}, QStringLiteral("u1")));
    EXPECT_TRUE(provider->isDark());  // the held dark preference is allowed now
    ThemeProviderScope::runtimeOf().toggleLightDark();
    EXPECT_FALSE(provider->isDark());
    EXPECT_EQ(provider->effectiveContext().brightnessSource, ThemeResolutionSource::user);
    // The scope is a static object that outlives the test, so the pointers to these locals are
    // taken out again. That also gives the missing service the check below needs.
    ThemeProviderScope::install(nullptr, nullptr);
    EXPECT_THROW(ThemeProviderScope::runtimeOf(), std::logic_error);
}

TEST_F(ThemeProviderTest, PlatformBrightnessAndMotionFollowTheEvents) {
    ManualAppearanceEvents events;
    ThemeProviderSettings settings;
    settings.resolver = std::make_shared<ThemeResolver>(BuiltInThemes::createDefaultCatalog());
    settings.platformEvents = &events;
    ThemeProvider provider(std::move(settings));
    events.setPlatformBrightness(Brightness::dark);
    EXPECT_TRUE(provider.isDark());
    events.setDisableAnimations(true);
    EXPECT_TRUE(provider.reducedMotion());
    int heard = 0;
    QObject::connect(&provider, &ThemeProvider::changed, [&] { ++heard; });
    // Cuts both directions: events no longer come in, and listeners of changed() are dropped.
    provider.dispose();
    events.setPlatformBrightness(Brightness::light);
    EXPECT_TRUE(provider.isDark());
    // Still switches the theme, so a listener left connected would have counted one.
    provider.toggleBrightness();
    EXPECT_EQ(heard, 0);
}

TEST_F(ThemeProviderTest, ADesktopAlreadyDarkAndWithoutAnimationsCountsFromTheStart) {
    // The light round is the control: it shows that the provider does not turn dark by itself.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        ManualAppearanceEvents events;
        // Both values are set before the provider exists, so no signal can carry them; they must
        // be read when it starts observing. initialBrightness stays light in both rounds, so dark
        // can only come from there.
        events.setPlatformBrightness(dark ? Brightness::dark : Brightness::light);
        events.setDisableAnimations(dark);
        ThemeProviderSettings settings;
        settings.resolver = std::make_shared<ThemeResolver>(BuiltInThemes::createDefaultCatalog());
        settings.initialBrightness = Brightness::light;
        settings.platformEvents = &events;
        ThemeProvider provider(std::move(settings));
        EXPECT_EQ(provider.isDark(), dark);
        EXPECT_EQ(provider.platformBrightness(), dark ? Brightness::dark : Brightness::light);
        EXPECT_EQ(provider.reducedMotion(), dark);
    }
}

TEST_F(ThemeProviderTest, AFailedBuildKeepsThePreviousThemeWhole) {
    bool failBuilds = false;
    // Hands over to the real engine until the flag is raised. It starts lowered because the
    // constructor already builds a theme.
    auto provider = makeProvider(
        nullptr, [&](Brightness b, const CompiledThemePackage& p, const QString& l, const NuvraThemeEngine::Options& o) {
            if (failBuilds) throw std::runtime_error("bad colour");
            return NuvraThemeEngine::buildTheme(b, p, l, o);
        });
    const EffectiveThemeContext context = provider->effectiveContext();
    // Holding the shared pointer makes the later comparison strict: an equal theme built anew
    // would fail it.
    const auto theme = provider->sharedTheme();
    const QString packageId = provider->compiledPackage().source().id;
    const int before = notifications;

    failBuilds = true;
    provider->catalog().registerTheme(themeOf("ocean-teal", "1.0.0"));
    // Fails in the build, after resolving, which is where a half-done commit would show.
    EXPECT_THROW(provider->updatePlatformBrightness(Brightness::dark), std::runtime_error);
    EXPECT_EQ(provider->effectiveContext(), context);
    EXPECT_EQ(provider->sharedTheme(), theme);
    EXPECT_EQ(provider->compiledPackage().source().id, packageId);
    EXPECT_THROW(provider->activate(themeOf("ocean-teal", "1.0.0")), std::runtime_error);
    EXPECT_EQ(provider->compiledPackage().source().id, packageId);
    EXPECT_EQ(notifications, before);

    // A theme that does not compile leaves everything as it was too.
    failBuilds = false;
    ThemeMetadata broken = themeOf("broken", "1.0.0");
    // Without variants the theme fails in compilation, before the builder is reached.
    broken.variants.clear();
    EXPECT_ANY_THROW(provider->activate(broken));
    EXPECT_EQ(provider->compiledPackage().source().id, packageId);
    // The same theme that failed above now goes through, so the raised flag alone had stopped it.
    // One notification in total confirms the failures were silent.
    provider->activate(themeOf("ocean-teal", "1.0.0"));
    EXPECT_EQ(provider->compiledPackage().source().id, "theme-ocean-teal");
    EXPECT_EQ(notifications, before + 1);
}

// Uses the API repository against a local scripted backend, so paths, queries and request counts
// can be checked.
class ProviderRepositoryTest : public testsupport::ProviderFixture {
protected:
    void SetUp() override {
        ProviderFixture::SetUp();
        const PlatformApiClientOptions options = testsupport::loopbackClientOptions(backend);
        ThemeRepositoryDependencies deps;
        deps.store = store;
        deps.identity = [] { return ThemeIdentitySnapshot{QStringLiteral("s"), QStringLiteral("t")}; };
        repository = std::make_shared<ApiThemeRepository>(PlatformApiClient(options), deps);
    }
    // The answer shape for a single package: the package JSON sits in data.package_json beside a
    // success flag.
    static Json item(const ThemeMetadata& metadata) {
        return Json{{"success", true}, {"data", {{"package_json", ThemePackage{metadata, std::nullopt}.toJson()}}}};
    }
    nuvra::testing::TestBackend backend;
    std::shared_ptr<ApiThemeRepository> repository;
    const QString publishedPath = QStringLiteral("/api/v1/organizations/theme-packages/published-version/");
};

TEST_F(ProviderRepositoryTest, LoadsThePolicyFamilyAndResolvesToIt) {
    // Answers by family: ocean-teal exists as 1.4.0, anything else is a 404.
    backend.on("GET", publishedPath).handle([](const nuvra::testing::RecordedRequest& r) {
        if (r.queryValue("family_code") != QStringLiteral("ocean-teal"))
            return nuvra::testing::ScriptedResponse::json(404, Json{{"code", "NOT_FOUND"}});
        return nuvra::testing::ScriptedResponse::json(200, item(themeOf("ocean-teal", "1.4.0")));
    });
    auto provider = makeProvider(repository);
    runTask(provider->updateFromAppearanceContext(
        Json{{"context_revision", 1},
             {"organization_policy", {{"default_theme_ref", {{"family_id", "ocean-teal"}, {"version", "ACTIVE_PUBLISHED"}}}}},
             {"facility_policy", nullptr},
             {"user_preference", {{"theme_family_id", "unknown-family"}}}},
        QStringLiteral("u1")));
    // The facility scope is null, so the organization's reference decides. The user's family could
    // not be loaded, and that failure was swallowed inside the update.
    EXPECT_EQ(provider->effectiveContext().familyId, "ocean-teal");
    EXPECT_EQ(provider->effectiveContext().version, "1.4.0");
    EXPECT_EQ(provider->effectiveContext().familySource, ThemeResolutionSource::organization);
    EXPECT_EQ(provider->compiledPackage().source().id, "theme-ocean-teal");
    EXPECT_EQ(backend.requestsTo("GET", publishedPath).size(), 2u);  // the policy's family, then the user's

    // prepareThemeFamily neither loads nor notifies for a family that has an active version.
    const int requests = backend.requestCount();
    const int before = notifications;
    runTask(provider->prepareThemeFamily(QStringLiteral("ocean-teal")));
    EXPECT_EQ(backend.requestCount(), requests);
    EXPECT_EQ(notifications, before);
    // The backend answers 404 and ensureLoaded() throws, but the error ends inside the call.
    runTask(provider->prepareThemeFamily(QStringLiteral("missing")));  // never fails
}

TEST_F(ProviderRepositoryTest, SetsActiveVersionsAndSyncsTheCatalog) {
    backend.on("GET", publishedPath).reply(200, item(themeOf("sunset", "2.0.0")));
    auto provider = makeProvider(repository);
    // The catalog does not know 2.0.0 yet, so it is fetched first and then made active.
    runTask(provider->setActivePublishedVersion(QStringLiteral("sunset"), QStringLiteral("2.0.0")));
    EXPECT_EQ(backend.lastRequest().queryValue("version"), QStringLiteral("2.0.0"));
    EXPECT_EQ(provider->catalog().activeVersion("sunset"), QStringLiteral("2.0.0"));

    // The request succeeds, but a draft is not accepted as a published version.
    backend.on("GET", publishedPath).reply(200, item(themeOf("sunset", "3.0.0", ThemeStatus::draft)));
    EXPECT_THROW(runTask(provider->setActivePublishedVersion(QStringLiteral("sunset"), QStringLiteral("3.0.0"))),
                 ThemeStateError);

    Json list = Json::array({ThemePackage{themeOf("sunset", "3.1.0"), std::nullopt}.toJson(),
                             ThemePackage{themeOf("sketch", "0.1.0", ThemeStatus::draft), std::nullopt}.toJson()});
    backend.on("GET", QStringLiteral("/api/v1/organizations/theme-packages/"))
        .reply(200, Json{{"success", true}, {"data", list}});
    runTask(provider->syncCatalogFromRepository());
    // 3.1.0 can be bound after the sync, but it does not displace the chosen 2.0.0.
    EXPECT_TRUE(provider->catalog().resolveBinding({"sunset", "3.1.0"}));
    EXPECT_EQ(provider->catalog().activeVersion("sunset"), QStringLiteral("2.0.0"));
    EXPECT_FALSE(provider->catalog().resolveBinding({"sketch", "ACTIVE_PUBLISHED"}));

    backend.on("GET", QStringLiteral("/api/v1/organizations/theme-packages/")).reply(403, Json{{"code", "DENIED"}});
    runTask(provider->syncCatalogFromRepository());  // errors end it silently
}

}  // namespace
}  // namespace nuvra::theme

namespace nuvra::theme {
namespace {

// Runs on the application's own localization notifier. The requested scale of 2.0 comes out as
// 1.5, and Arial is dropped at construction without an error.
TEST_F(ThemeProviderTest, TheDefaultProviderFollowsTheLanguageAndKeepsOnlySupportedFonts) {
    auto provider =
        DefaultThemeFactory::createDefaultProvider(Brightness::dark, QStringLiteral("Cairo"), nullptr, std::nullopt, 2.0);
    EXPECT_EQ(provider->language(), PlatformLocalizationEngine::currentLanguage());
    EXPECT_EQ(provider->fontFamily(), QStringLiteral("Cairo"));
    EXPECT_DOUBLE_EQ(provider->fontScale(), 1.5);
    EXPECT_TRUE(provider->isDark());
    EXPECT_FALSE(DefaultThemeFactory::createDefaultProvider(Brightness::light, QStringLiteral("Arial"), nullptr, std::nullopt)
                     ->fontFamily());

    // Emitted by hand, so the check covers the connection made in observe().
    emit PlatformLocalizationEngine::notifier()->currentLanguageChanged(QStringLiteral("ku"));
    EXPECT_EQ(provider->language(), "ku");
    // The chosen font is passed to each build, so a language change does not replace it.
    EXPECT_EQ(provider->theme().fontFamily, "Cairo");
}

}  // namespace
}  // namespace nuvra::theme
