/*
 * Checks the built-in themes, the catalog's bookkeeping and the resolver's order of layers. Test
 * themes are copies of the official one with a new code, id, version and status, so the catalog
 * tests turn on keys and versions rather than on colours. Resolver decisions run through a table
 * of cases over one seeded catalog, and a last test empties the catalog step by step to reach the
 * fallback.
 */
#include "platform/theme/catalog/theme_resolver.h"
#include "platform/theme/appearance/theme_errors.h"
#include "platform/theme/catalog/built_in_themes.h"
#include "platform/theme/compiler/theme_compiler.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

// Derives the id from the code, so ocean is filed under both ocean and theme-ocean. Palette and
// manifest stay those of the official theme.
ThemeMetadata published(const QString& code, const QString& version, ThemeStatus status = ThemeStatus::published) {
    ThemeMetadata m = BuiltInThemes::createOfficialBlueTheme();
    m.id = QStringLiteral("theme-") + code;
    m.code = code;
    m.version = version;
    m.status = status;
    return m;
}

TEST(BuiltInThemes, CompileAndSeedTheDefaultCatalog) {
    for (const ThemeMetadata& m : {BuiltInThemes::createOfficialBlueTheme(), BuiltInThemes::createLegacyClassicTheme()}) {
        SCOPED_TRACE(m.id.toStdString());
        // Compiling is part of the check: an exception from the compiler would fail the test
        // before the expectations run.
        const CompiledThemePackage compiled = ThemeCompiler::standard().compile(m);
        EXPECT_TRUE(compiled.hasVariant(QStringLiteral("dark")));
        EXPECT_EQ(m.manifest.supportedClients, (QStringList{"desktop", "web", "mobile"}));
    }
    // Variants are picked by position, here and below, so reordering them in a built-in theme
    // breaks these lines even if no colour changes.
    EXPECT_EQ(*BuiltInThemes::createOfficialBlueTheme().variants[0].tokens.palette.materialFamilies.find("primary")->find("40"),
              "#2156CB");
    EXPECT_EQ(*BuiltInThemes::createLegacyClassicTheme().variants[1].tokens.palette.semantic.find("info"), "#D0BCFF");

    const auto catalog = BuiltInThemes::createDefaultCatalog();
    EXPECT_EQ(catalog->fallback().id, "theme-nuvra-classic");
    EXPECT_EQ(catalog->activeVersion("nuvra"), QStringLiteral("1.0.0"));
    // Asks by id where the line before asks by code, which shows that seeding activates a theme
    // under both keys.
    EXPECT_EQ(catalog->activeVersion("theme-nuvra-classic"), QStringLiteral("1.0.0"));
}

TEST(ThemeCatalog, RegistersUnderCodeAndIdAndRefusesDrafts) {
    ThemeCatalog catalog(BuiltInThemes::createLegacyClassicTheme());
    catalog.registerTheme(published("ocean", "1.0.0"));
    // Registered without the active flag while 1.0.0 is active, so the new version is filed but
    // the active one stays.
    catalog.registerTheme(published("ocean", "1.1.0"));
    EXPECT_EQ(catalog.activeVersion("ocean"), QStringLiteral("1.0.0"));
    // The same version again, now with the flag: the entry is replaced and both the code and the
    // id move to 1.1.0.
    catalog.registerTheme(published("ocean", "1.1.0"), true);
    EXPECT_EQ(catalog.activeVersion("ocean"), QStringLiteral("1.1.0"));
    EXPECT_EQ(catalog.activeVersion("theme-ocean"), QStringLiteral("1.1.0"));

    // Caught by hand because the message is compared too, and it must name the id, not the code.
    try {
        catalog.registerTheme(published("sketch", "0.1.0", ThemeStatus::draft));
        FAIL() << "a draft was registered";
    } catch (const ThemeArgumentError& error) {
        EXPECT_EQ(error.message(),
                  "Draft theme \"theme-sketch\" cannot be registered in the runtime ThemeCatalog. "
                  "Only published themes are permitted.");
    }
    // The refused draft must leave no entry behind, so even its exact version finds nothing.
    EXPECT_FALSE(catalog.resolveBinding(ThemeBindingRef{"sketch", "0.1.0"}));
    EXPECT_NO_THROW(catalog.registerTheme(published("old", "1.0.0", ThemeStatus::archived)));

    EXPECT_THROW(catalog.setActiveVersion("ocean", "9.9.9"), ThemeArgumentError);
    // Changes the id key alone. From here the two keys of one theme disagree: theme-ocean is at
    // 1.0.0 and ocean still at 1.1.0.
    catalog.setActiveVersion("theme-ocean", "1.0.0");
    EXPECT_EQ(catalog.activeVersion("theme-ocean"), QStringLiteral("1.0.0"));
    EXPECT_EQ(catalog.activeVersion("ocean"), QStringLiteral("1.1.0"));
}

TEST(ThemeCatalog, ResolvesBindings) {
    ThemeCatalog catalog(BuiltInThemes::createLegacyClassicTheme());
    catalog.registerTheme(published("ocean", "1.0.0"));
    catalog.registerTheme(published("ocean", "2.0.0"));
    EXPECT_EQ(catalog.resolveBinding({"ocean", "2.0.0"})->version, "2.0.0");
    // Gives the active 1.0.0, not the newer 2.0.0. No entry is called latest, so an exact lookup
    // would have found nothing; the word is taken as a request for the active version.
    EXPECT_EQ(catalog.resolveBinding({"ocean", "latest"})->version, "1.0.0");
    EXPECT_FALSE(catalog.resolveBinding({"ocean", " 2.0.0"}));  // exact text only
    // A missing exact version is not replaced by the active one.
    EXPECT_FALSE(catalog.resolveBinding({"ocean", "9.9.9"}));
    EXPECT_FALSE(catalog.resolveBinding({"unknown", "ACTIVE_PUBLISHED"}));
}

TEST(ThemeCatalog, ActiveBindingFallsToTheVersionAddedLastWhenNoneIsActiveUnderThatKey) {
    ThemeCatalog catalog(BuiltInThemes::createLegacyClassicTheme());
    ThemeMetadata a = published("ocean", "1.0.0");
    ThemeMetadata b = published("ocean", "2.0.0");
    b.id = QStringLiteral("theme-ocean-2");  // registered under a new id key, code already active
    catalog.registerTheme(a);
    catalog.registerTheme(b);
    // The code was already active through the first theme, so the second one's id was filed
    // without an active version.
    EXPECT_FALSE(catalog.activeVersion("theme-ocean-2"));
    // The map under this id holds just 2.0.0, which is therefore its last entry.
    EXPECT_EQ(catalog.resolveBinding({"theme-ocean-2", "ACTIVE_PUBLISHED"})->version, "2.0.0");
}

// One row of the decision table. The two functions adjust a default policy and a default
// preference, platform is the brightness reported by the system, and the fields from family on are
// the expected outcome.
struct ResolveCase {
    const char* name;
    bool facilityScoped;
    Brightness platform;
    std::function<void(AppearancePolicy&)> policy;
    std::function<void(UserAppearancePreference&)> preference;
    QString family;
    ThemeResolutionSource familySource;
    bool themeOverride;
    Brightness brightness;
    ThemeResolutionSource brightnessSource;
    bool brightnessOverride;
};

TEST(ThemeResolver, DecidesFamilyAndBrightnessByLayer) {
    // Holds the official and classic themes, so rows in which neither person nor policy settles
    // the family end at nuvra.
    auto catalog = BuiltInThemes::createDefaultCatalog();
    catalog->registerTheme(published("ocean-teal", "1.0.0"));
    catalog->registerTheme(published("sunset", "3.0.0"));
    // A generic lambda, so it can stand in for either the policy or the preference function.
    const auto none = [](auto&) {};
    using S = ThemeResolutionSource;
    const ResolveCase cases[] = {
        {"user family wins", false, Brightness::light, none, [](UserAppearancePreference& p) { p.themeFamilyId = "sunset"; },
         "sunset", S::user, true, Brightness::light, S::organization, false},
        {"user family not allowed by the list", false, Brightness::light,
         [](AppearancePolicy& p) {
             // Sunset is registered and active, so the list alone keeps the person's choice out.
             p.allowedThemeFamilyIds = QStringList{"ocean-teal"};
             p.defaultThemeRef = ThemeBindingRef{"ocean-teal"};
         },
         [](UserAppearancePreference& p) { p.themeFamilyId = "sunset"; }, "ocean-teal", S::organization, false, Brightness::light,
         S::organization, false},
        {"user theme overrides forbidden", true, Brightness::light,
         [](AppearancePolicy& p) {
             // This row is facility scoped, so both the family and the brightness must name the
             // facility as their source.
             p.allowUserThemeOverride = false;
             p.defaultThemeRef = ThemeBindingRef{"ocean-teal"};
         },
         [](UserAppearancePreference& p) { p.themeFamilyId = "sunset"; }, "ocean-teal", S::facility, false, Brightness::light,
         S::facility, false},
        {"allowed family missing from the catalog", false, Brightness::light,
         [](AppearancePolicy& p) { p.defaultThemeRef = ThemeBindingRef{"sunset"}; },
         [](UserAppearancePreference& p) { p.themeFamilyId = "forest"; }, "sunset", S::organization, false, Brightness::light,
         S::organization, false},
        {"unknown version falls to the platform catalog", false, Brightness::light,
         [](AppearancePolicy& p) {
             // The family exists but this version does not. The result is the official theme, not
             // the active ocean-teal.
             p.defaultThemeRef = ThemeBindingRef{"ocean-teal", "9.9.9"};
         },
         none, "nuvra", S::platformCatalog, false, Brightness::light, S::organization, false},
        {"policy forbids brightness: its default decides", false, Brightness::dark,
         [](AppearancePolicy& p) {
             p.allowUserBrightnessOverride = false;
             // Platform and person both say dark, so light can come only from the policy's
             // default.
             p.defaultBrightnessMode = NuvraBrightnessMode::light;
         },
         [](UserAppearancePreference& p) { p.brightnessPreference = UserBrightnessPreference::dark; }, "nuvra",
         S::platformCatalog, false, Brightness::light, S::organization, false},
        {"same, facility scoped", true, Brightness::dark,
         [](AppearancePolicy& p) {
             // Repeats the inputs of the row above with the other scope. Only the brightness
             // source changes; the family source stays platformCatalog because no policy reference
             // decided it.
             p.allowUserBrightnessOverride = false;
             p.defaultBrightnessMode = NuvraBrightnessMode::light;
         },
         [](UserAppearancePreference& p) { p.brightnessPreference = UserBrightnessPreference::dark; }, "nuvra",
         S::platformCatalog, false, Brightness::light, S::facility, false},
        {"user system follows the platform", false, Brightness::dark, none,
         [](UserAppearancePreference& p) { p.brightnessPreference = UserBrightnessPreference::system; }, "nuvra",
         S::platformCatalog, false, Brightness::dark, S::user, true},
        {"inherit with no policy mode follows the platform", false, Brightness::dark, none, [](auto&) {}, "nuvra",
         S::platformCatalog, false, Brightness::dark, S::organization, false},
        {"policy dark", false, Brightness::light,
         [](AppearancePolicy& p) { p.defaultBrightnessMode = NuvraBrightnessMode::dark; }, none, "nuvra", S::platformCatalog,
         false, Brightness::dark, S::organization, false},
    };
    // One resolver can serve all rows because resolve only reads the catalog.
    ThemeResolver resolver(catalog);
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so no setting carries over to the next.
        AppearancePolicy policy;
        c.policy(policy);
        UserAppearancePreference preference;
        c.preference(preference);
        const EffectiveThemeContext context = resolver.resolve(c.facilityScoped, c.platform, policy, preference);
        EXPECT_EQ(context.familyId, c.family);
        EXPECT_EQ(context.familySource, c.familySource);
        EXPECT_EQ(context.isUserThemeOverride, c.themeOverride);
        EXPECT_EQ(context.brightness, c.brightness);
        EXPECT_EQ(context.brightnessSource, c.brightnessSource);
        EXPECT_EQ(context.isUserBrightnessOverride, c.brightnessOverride);
    }
}

TEST(ThemeResolver, FallsFromOfficialToClassicToFallback) {
    ThemeResolver fresh(BuiltInThemes::createDefaultCatalog());
    // The neutral policy sets no default theme, so the platform catalog decides the family, yet
    // the brightness is still credited to the organization.
    const auto neutral = fresh.resolve(false, Brightness::light, AppearancePolicy::neutral(), {});
    EXPECT_EQ(neutral.familyId, "nuvra");
    EXPECT_EQ(neutral.familySource, ThemeResolutionSource::platformCatalog);
    EXPECT_EQ(fresh.resolveMetadata(neutral).id, "theme-nuvra");
    EXPECT_EQ(neutral.toString(),
              "EffectiveThemeContext(family: nuvra@1.0.0 (via ThemeResolutionSource.platformCatalog), brightness: light "
              "(via ThemeResolutionSource.organization), userOverrides: [theme=false, brightness=false])");

    // Nuvra is not registered here, so the search for an active official theme comes back empty
    // and the classic one is next.
    auto classicOnly = std::make_shared<ThemeCatalog>(BuiltInThemes::createLegacyClassicTheme());
    classicOnly->registerTheme(BuiltInThemes::createLegacyClassicTheme());
    EXPECT_EQ(ThemeResolver(classicOnly).resolve(false, Brightness::light, {}, {}).familyId, "nuvra-classic");

    // The classic theme is only the fallback here and is registered under no key, so every catalog
    // lookup misses.
    ThemeResolver empty(std::make_shared<ThemeCatalog>(BuiltInThemes::createLegacyClassicTheme()));
    const auto fallback = empty.resolve(false, Brightness::light, {}, {});
    EXPECT_EQ(fallback.familySource, ThemeResolutionSource::platformFallback);
    // The context names the classic theme and its version, but the catalog has no such entry. The
    // metadata comes from the last step of resolveMetadata.
    EXPECT_EQ(empty.resolveMetadata(fallback).id, "theme-nuvra-classic");
}

}  // namespace
}  // namespace nuvra::theme
