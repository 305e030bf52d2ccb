/*
 * Checks how appearance records are read, written, merged and kept on the device. The record tests
 * work on plain values: they build a preference, policy or theme reference, pass it through JSON
 * or computeEffectivePolicy, and compare the outcome. The storage tests instead go through
 * ThemeDeviceStorage, whose store is shared static state, so their fixture installs an in-memory
 * store before each test and removes it afterwards. They then look at the raw keys as well as the
 * loaded preference, which makes the key names part of what is tested.
 */
#include "platform/common/preference_store.h"
#include "platform/theme/appearance/appearance_policy.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/appearance/theme_errors.h"
#include "platform/theme/appearance/user_appearance_preference.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

TEST(UserAppearancePreference, ReadsSnakeThenCamelCaseTolerantly) {
    // One record mixes both spellings. The font scale may arrive as text, and "2" is expected to
    // come out as 1.5, neither kept as given nor rejected.
    const auto pref = UserAppearancePreference::fromJson(Json{{"brightness_mode", "Dark"}, {"fontScale", "2"}});
    EXPECT_EQ(pref.brightnessPreference, UserBrightnessPreference::dark);
    EXPECT_EQ(pref.densityMode, UserDensityMode::automatic);
    ASSERT_TRUE(pref.fontScale);
    EXPECT_DOUBLE_EQ(*pref.fontScale, 1.5);

    // An unknown density falls back to `automatic`, and a blank font family or a scale that is no
    // number counts as unset. None of these throws, unlike a wrong kind in a policy.
    EXPECT_EQ(UserAppearancePreference::fromJson(Json{{"density_mode", "compact"}}).densityMode, UserDensityMode::automatic);
    EXPECT_FALSE(UserAppearancePreference::fromJson(Json{{"font_family", "  "}}).fontFamily);
    EXPECT_FALSE(UserAppearancePreference::fromJson(Json{{"font_scale", "big"}}).fontScale);
    // A null under the snake-case name must not hide the camel-case value, so the family is still
    // found.
    const auto snakeWins = UserAppearancePreference::fromJson(
        Json{{"theme_family_id", nullptr}, {"themeFamilyId", "ocean-teal"}, {"density_mode", "TOUCH"}});
    EXPECT_EQ(snakeWins.themeFamilyId, QStringLiteral("ocean-teal"));
    EXPECT_EQ(snakeWins.densityMode, UserDensityMode::touch);
}

TEST(UserAppearancePreference, DensityStaysInTheLocalForm) {
    const UserAppearancePreference defaults;
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // macro arguments. `INHERIT` is written out even though it is the default.
    EXPECT_EQ(defaults.toRemoteJson(), (Json{{"brightness_mode", "INHERIT"}}));
    EXPECT_EQ(defaults.toLocalJson().dump(), R"({"brightness_mode":"INHERIT","density_mode":"AUTO"})");

    UserAppearancePreference full;
    full.themeFamilyId = QStringLiteral("nuvra");
    full.brightnessPreference = UserBrightnessPreference::system;
    full.densityMode = UserDensityMode::touch;
    full.fontFamily = QStringLiteral("Cairo");
    full.fontScale = 1.25;
    // Comparing the dumped text fixes the order of the members as well as their values:
    // theme_family_id comes before brightness_mode, which sorted keys would not give. 1.25 is
    // exact in binary, so it also survives the round trip below unchanged.
    EXPECT_EQ(
        full.toLocalJson().dump(),
        R"({"theme_family_id":"nuvra","brightness_mode":"SYSTEM","density_mode":"TOUCH","font_family":"Cairo","font_scale":1.25})");
    // The round trip has to use the local form, since the remote one lacks the density and would
    // read back as `automatic`.
    EXPECT_EQ(UserAppearancePreference::fromJson(full.toLocalJson()), full);
    EXPECT_FALSE(full.toRemoteJson().contains("density_mode"));
}

TEST(DensityMode, ResolvesToTokens) {
    EXPECT_EQ(resolveTokens(UserDensityMode::touch), (NuvraDensityTokens{56, 16, 48}));
    // These are the standard tokens, reached here through the fallback in resolveEffective.
    EXPECT_EQ(resolveTokens(UserDensityMode::automatic), (NuvraDensityTokens{48, 12, 40}));
    EXPECT_EQ(resolveEffective(UserDensityMode::automatic), UserDensityMode::standard);
}

TEST(AppearancePolicy, ReadsDefaultsAndRefusesWrongKinds) {
    // An empty object is a valid policy: no defaults, no family list, everything permitted.
    const auto empty = AppearancePolicy::fromJson(Json::object());
    EXPECT_FALSE(empty.defaultThemeRef);
    EXPECT_FALSE(empty.defaultBrightnessMode);
    EXPECT_TRUE(empty.allowUserThemeOverride && empty.allowUserBrightnessOverride && empty.allowFacilityAppearanceOverride);
    EXPECT_FALSE(empty.allowedThemeFamilyIds);
    EXPECT_EQ(empty.revision, 1);

    // Uses camel case throughout, with a version alias that has to be normalised while reading.
    const auto camel = AppearancePolicy::fromJson(Json{{"defaultThemeRef", {{"familyId", "ocean-teal"}, {"version", "latest"}}},
                                                       {"defaultBrightnessMode", "dark"},
                                                       {"allowUserThemeOverride", false},
                                                       {"allowedThemeFamilyIds", {"a", "b"}},
                                                       {"revision", 7}});
    EXPECT_EQ(camel.defaultThemeRef, (ThemeBindingRef{"ocean-teal", "ACTIVE_PUBLISHED"}));
    EXPECT_EQ(camel.defaultBrightnessMode, NuvraBrightnessMode::dark);
    EXPECT_FALSE(camel.allowUserThemeOverride);
    EXPECT_EQ(camel.allowedThemeFamilyIds, (QStringList{"a", "b"}));
    EXPECT_EQ(camel.revision, 7);
    // toJson writes snake case, so this round trip covers the other spelling of the same fields.
    EXPECT_EQ(AppearancePolicy::fromJson(camel.toJson()), camel);

    // Each record has one field of the wrong kind. The revision "2" is refused as text, although a
    // preference's font scale may be text.
    EXPECT_THROW(AppearancePolicy::fromJson(Json{{"default_theme_ref", "ocean-teal"}}), ThemeTypeError);
    EXPECT_THROW(AppearancePolicy::fromJson(Json{{"allow_user_theme_override", "yes"}}), ThemeTypeError);
    EXPECT_THROW(AppearancePolicy::fromJson(Json{{"revision", "2"}}), ThemeTypeError);
}

TEST(ThemeBindingRef, NormalisesVersions) {
    // Spaces and case don't matter for the aliases, and a missing version means the active one.
    // Any other text, such as 2.1.0, is only trimmed.
    EXPECT_EQ(ThemeBindingRef::normalizeVersion(QStringLiteral("  latest ")), "ACTIVE_PUBLISHED");
    EXPECT_EQ(ThemeBindingRef::normalizeVersion(QStringLiteral(" Active")), "ACTIVE_PUBLISHED");
    EXPECT_EQ(ThemeBindingRef::normalizeVersion(QStringLiteral(" 2.1.0 ")), "2.1.0");
    EXPECT_EQ(ThemeBindingRef::normalizeVersion(std::nullopt), "ACTIVE_PUBLISHED");
    EXPECT_EQ(ThemeBindingRef::fromJson(Json{{"familyId", "ocean-teal"}}), (ThemeBindingRef{"ocean-teal", "ACTIVE_PUBLISHED"}));
    // A missing family id is no error; it reads as empty text.
    EXPECT_EQ(ThemeBindingRef::fromJson(Json::object()), (ThemeBindingRef{"", "ACTIVE_PUBLISHED"}));
    // The version is normalised on reading, so the space before 3.0.0 is already gone when the
    // record is written.
    EXPECT_EQ(ThemeBindingRef::fromJson(Json{{"family_id", "x"}, {"version", " 3.0.0"}}).toJson(),
              (Json{{"family_id", "x"}, {"version", "3.0.0"}}));
}

// Starts from a default policy, with everything permitted and revision 1, so each test spells out
// only what differs.
AppearancePolicy policy(std::function<void(AppearancePolicy&)> edit) {
    AppearancePolicy p;
    edit(p);
    return p;
}

TEST(EffectivePolicy, FacilityOverridesOnlyWhenTheOrganizationAllows) {
    const auto organization = policy([](AppearancePolicy& p) {
        p.defaultThemeRef = ThemeBindingRef{"org-theme", "1.0.0"};
        p.defaultBrightnessMode = NuvraBrightnessMode::light;
        p.allowFacilityAppearanceOverride = false;
        p.revision = 4;
    });
    const auto facility = policy([](AppearancePolicy& p) {
        p.defaultThemeRef = ThemeBindingRef{"fac-theme", "2.0.0"};
        p.defaultBrightnessMode = NuvraBrightnessMode::dark;
        p.allowUserThemeOverride = false;
        p.revision = 9;
    });
    // Full equality holds because this organization sets both defaults; had it left one unset, the
    // neutral value would appear in the result. It also shows that the facility's revision 9 is
    // dropped.
    EXPECT_EQ(computeEffectivePolicy(facility, organization), organization);

    auto allowing = organization;
    // Only this flag changes, so every difference from the result above comes from the permission.
    allowing.allowFacilityAppearanceOverride = true;
    const auto merged = computeEffectivePolicy(facility, allowing);
    EXPECT_EQ(merged.defaultThemeRef, facility.defaultThemeRef);
    EXPECT_EQ(merged.defaultBrightnessMode, NuvraBrightnessMode::dark);
    EXPECT_FALSE(merged.allowUserThemeOverride);
    // Neither policy withdraws this permission, so it must survive the merge.
    EXPECT_TRUE(merged.allowUserBrightnessOverride);
    EXPECT_EQ(merged.revision, 9);

    // A facility without defaults keeps the organization's.
    const auto silent = computeEffectivePolicy(AppearancePolicy{}, allowing);
    EXPECT_EQ(silent.defaultThemeRef, allowing.defaultThemeRef);
    EXPECT_EQ(silent.defaultBrightnessMode, NuvraBrightnessMode::light);
}

TEST(EffectivePolicy, PermissionsAreAndedAndListsIntersectedInOrganizationOrder) {
    // The lists are optional so that a row can tell no restriction from an empty list.
    struct Case {
        const char* name;
        std::optional<QStringList> organization;
        std::optional<QStringList> facility;
        std::optional<QStringList> expected;
    };
    // In "both" the organization's order wins, giving "a", "c" although the facility lists "c"
    // first. In "facility only" there is nothing to intersect, so "c", "a" stays as written.
    const Case cases[] = {
        {"both", QStringList{"a", "b", "c"}, QStringList{"c", "a"}, QStringList{"a", "c"}},
        {"repeated", QStringList{"a", "a", "b"}, QStringList{"a"}, QStringList{"a"}},
        {"facility only", std::nullopt, QStringList{"c", "a"}, QStringList{"c", "a"}},
        {"organization only", QStringList{"b"}, std::nullopt, QStringList{"b"}},
        {"neither", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, since the expectations in the loop are shared
        // by all rows.
        SCOPED_TRACE(c.name);
        // Each side withdraws a different permission and leaves the other's alone. Both must end
        // up false, which would fail if either side simply replaced the other.
        const auto org = policy([&](AppearancePolicy& p) {
            p.allowedThemeFamilyIds = c.organization;
            p.allowUserBrightnessOverride = false;
        });
        const auto fac = policy([&](AppearancePolicy& p) {
            p.allowedThemeFamilyIds = c.facility;
            p.allowUserThemeOverride = false;
        });
        const auto merged = computeEffectivePolicy(fac, org);
        EXPECT_EQ(merged.allowedThemeFamilyIds, c.expected);
        EXPECT_FALSE(merged.allowUserThemeOverride);
        EXPECT_FALSE(merged.allowUserBrightnessOverride);
    }
}

TEST(EffectivePolicy, WithoutOrganizationKeepsTheNeutralDefaultTheme) {
    // No organization is given, yet the facility's restriction must apply, because the base
    // permits facility overrides by default.
    const auto fac = policy([](AppearancePolicy& p) { p.allowUserThemeOverride = false; });
    const auto merged = computeEffectivePolicy(fac, std::nullopt);
    EXPECT_FALSE(merged.allowUserThemeOverride);
    EXPECT_EQ(merged.defaultThemeRef, (ThemeBindingRef{"ocean-teal", "ACTIVE_PUBLISHED"}));
    // Ties the merge to neutral(): a change to the defaults in one has to be made in the other
    // too.
    EXPECT_EQ(computeEffectivePolicy(std::nullopt, std::nullopt), AppearancePolicy::neutral());
}

// GoogleTest builds a new fixture for each test, so each starts with an empty store. The test
// keeps its own pointer to that store in order to inspect the keys directly.
class AppearanceStorageTest : public ::testing::Test {
protected:
    void SetUp() override { ThemeDeviceStorage::setStore(store); }
    // The store is held statically and would otherwise stay installed for whatever runs next.
    void TearDown() override { ThemeDeviceStorage::setStore(nullptr); }
    std::shared_ptr<MemoryPreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
};

TEST_F(AppearanceStorageTest, PersistsPerUserAndLoadsTheLastActiveUser) {
    UserAppearancePreference pref;
    pref.densityMode = UserDensityMode::touch;
    pref.brightnessPreference = UserBrightnessPreference::dark;
    // The id is padded on purpose: both the stored pointer and the entry's key must use the
    // trimmed "u1".
    testing::runTask(ThemeDeviceStorage::persistForUser(pref, QStringLiteral(" u1 ")));
    EXPECT_EQ(store->getString(QStringLiteral("nuvra.theme.active_user_id")), QStringLiteral("u1"));
    EXPECT_TRUE(store->contains(QStringLiteral("nuvra.theme.user_appearance.u1")));
    // No user id is passed; the load has to find u1 through the stored active user.
    EXPECT_EQ(testing::runTask(ThemeDeviceStorage::loadFromBootStorage()), pref);

    // A blank id must not create an entry of its own, so u1's remains the single key counted here.
    testing::runTask(ThemeDeviceStorage::persistForUser(pref, QStringLiteral("  ")));
    EXPECT_EQ(store->keys(QStringLiteral("nuvra.theme.user_appearance")).size(), 1);
}

TEST_F(AppearanceStorageTest, BrokenEntriesGiveTheDefaultAndClearingKeepsPerUserEntries) {
    // Writes the raw keys directly, to set up contents that a normal save would not produce.
    store->setString(QStringLiteral("nuvra.theme.active_user_id"), QStringLiteral("u2"));
    store->setString(QStringLiteral("nuvra.theme.user_appearance.u2"), QStringLiteral("{not json"));
    EXPECT_EQ(testing::runTask(ThemeDeviceStorage::loadFromBootStorage()), UserAppearancePreference{});
    // This text is valid JSON but an array, so it gets past the parser and must be turned down for
    // its kind.
    store->setString(QStringLiteral("nuvra.theme.user_appearance.u2"), QStringLiteral("[1]"));
    EXPECT_EQ(testing::runTask(ThemeDeviceStorage::loadFromBootStorage()), UserAppearancePreference{});

    // These two keys carry no user id. Clearing must remove them together with the active user,
    // while the entry of u2 stays even though its content can't be used.
    store->setString(QStringLiteral("nuvra.theme.user_appearance"), QStringLiteral("{}"));
    store->setString(QStringLiteral("nuvra.theme.font_family"), QStringLiteral("Cairo"));
    testing::runTask(ThemeDeviceStorage::clearActiveSessionPointer());
    EXPECT_EQ(store->keys(), (QStringList{"nuvra.theme.user_appearance.u2"}));
    // Loading without an active user is allowed and gives the defaults.
    EXPECT_EQ(testing::runTask(ThemeDeviceStorage::loadFromBootStorage()), UserAppearancePreference{});
}

}  // namespace
}  // namespace nuvra::theme
