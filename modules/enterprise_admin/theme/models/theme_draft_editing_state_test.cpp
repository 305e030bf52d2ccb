/*
 * Checks the draft state by comparing values and record identity. JSON fixtures are parsed into
 * packages, and a parameterized test runs each update method on them, comparing the resulting
 * package with the JSON expected and the record addresses with those taken before. Separate tests
 * cover what the table can't: the initial state and revision count, an unknown or duplicated
 * active code, a package without variants, and validation for publishing. New update methods
 * belong in the table, with the group they rebuild and the JSON they change.
 */
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra {
namespace {

using theme::ThemeCategory;
using theme::ThemeStatus;

// `code` also serves as the variant type. The gaps in the data matter to the table: primary has
// tones 0 and 100 while secondary has neither, and the durations have "medium" but no "normal".
Json variantJson(const char* code, const char* seed) {
    return Json{
        {"id", std::string("var-") + code},
        {"code", code},
        {"type", code},
        {"tokens",
         {{"palette",
           {{"materialFamilies",
             {{"primary", {{"0", "#000000"}, {"40", seed}, {"80", "#D0BCFF"}, {"100", "#FFFFFF"}}},
              {"secondary", {{"40", "#625B71"}, {"90", "#E8DEF8"}}}}},
            {"semantic", {{"success", "#2E7D32"}, {"warning", "#ED6C02"}}},
            {"status", {{"active", "#00AA00"}}},
            {"chartColors", {"#111111", "#222222"}}}},
          {"typography",
           {{"fontFamilies", {{"primary", {{"default", "Roboto"}, {"heading", "Cairo"}}}, {"mono", {{"default", "Courier"}}}}},
            {"fontScale", 1.1},
            {"sizes", {{"body", 14.0}}}}},
          {"shape", {{"radius", {{"sm", 4.0}, {"md", 8.0}}}, {"elevation", {{"card", 1.0}}}}},
          {"layout", {{"spacing", {{"xs", 4.0}, {"md", 16.0}}}, {"breakpoints", {{"tablet", 768.0}}}}},
          {"motion", {{"durationsMs", {{"fast", 150}, {"medium", 250}}}, {"easings", {{"standard", "ease"}}}}}}},
        {"componentValues", {{"button", {{"componentId", "button"}, {"values", {{"radius", "8"}}}}}}}};
}

// The list starts as an explicit array, so that an empty `variants` gives [] rather than null.
Json packageJson(const std::vector<const char*>& variants) {
    Json list = Json::array();
    // The std::string makes this compare text; two const char* would compare addresses.
    for (const char* code : variants) list.push_back(variantJson(code, code == std::string("light") ? "#6750A4" : "#D0BCFF"));
    return Json{{"metadata",
                 {{"id", "theme-night"},
                  {"code", "night-indigo"},
                  {"name", {{"en", "Night Indigo"}, {"ar", "نيلي"}}},
                  {"description", {{"en", "Deep blues"}}},
                  {"version", "1.0.0"},
                  {"category", "enterprise"},
                  {"applicationType", "desktop"},
                  {"status", "draft"},
                  {"tags", {"calm"}},
                  {"manifest", {{"id", "theme-night"}, {"code", "night-indigo"}, {"version", "1.0.0"}}},
                  {"variants", list},
                  {"audit", {{"createdAt", "2026-01-01T00:00:00Z"}, {"updatedAt", "2026-01-02T00:00:00Z"}}}}},
                {"brandProfile", {{"id", "brand-1"}, {"code", "night"}, {"themeId", "theme-night"}}}};
}

// Parses anew on each call, so two calls give equal but independent packages, and a test can
// compare a draft with a fresh one.
theme::ThemePackage packageOf(const std::vector<const char*>& variants = {"light", "dark"}) {
    return theme::ThemePackage::fromJson(packageJson(variants));
}

enum class Group { palette, typography, shape, layout, motion, components, header };

// Returns the address of the record, since the tests ask whether it is the same object, not
// whether it has equal contents. Group::header ignores `variant`, yet the index must still be
// valid because at() is evaluated first.
const void* groupOf(const ThemeDraftEditingState& state, int variant, Group group) {
    const DraftVariant& v = *state.variants().at(size_t(variant));
    switch (group) {
    case Group::palette: return v.tokens.palette.get();
    case Group::typography: return v.tokens.typography.get();
    case Group::shape: return v.tokens.shape.get();
    case Group::layout: return v.tokens.layout.get();
    case Group::motion: return v.tokens.motion.get();
    case Group::components: return v.componentValues.get();
    case Group::header: return &state.header();
    }
    return nullptr;
}

// One row of the table: which variant is active, the update to run, and its effect described
// twice, as the record that gets replaced and as the JSON that changes.
struct UpdateCase {
    const char* name;
    const char* activeCode;
    std::function<void(ThemeDraftEditingState&)> update;
    // The group the update rebuilds (header: the metadata).
    Group changed;
    // What the package's JSON must look like afterwards, from the JSON before.
    std::function<void(Json& metadata, Json& activeVariant)> expect;
};

// Indexing a mutable Json adds a missing key, which lets the expectations write new entries
// directly.
Json& tokensOf(Json& variant) { return variant["tokens"]; }

class ThemeDraftEditingStateTest : public ::testing::TestWithParam<UpdateCase> {};

// Proves in one pass that an update writes its value, changes nothing else and keeps sharing the
// records it has no need to rebuild.
TEST_P(ThemeDraftEditingStateTest, WritesOnlyItsPathAndSharesEverythingElse) {
    const UpdateCase& row = GetParam();
    ThemeDraftEditingState state(packageOf());
    state.setActiveVariantCode(QString::fromLatin1(row.activeCode));
    // packageOf() puts light at index 0 and dark at 1, so the row's code gives the position and 1
    // - active gives the other variant.
    const int active = row.activeCode == std::string("dark") ? 1 : 0;
    const int other = 1 - active;
    const Json before = state.package().toJson();
    // Held as a shared pointer, so the old record stays alive and its address can't be reused by a
    // new one.
    const auto otherBefore = state.variants().at(size_t(other));
    const auto brandBefore = state.brandProfile();
    const std::vector<Group> groups{Group::palette, Group::typography, Group::shape, Group::layout,
                                    Group::motion,  Group::components, Group::header};
    // Plain addresses are enough here: edited() allocates the new record while the old one is
    // still held, so a rebuilt group can't land on the old address.
    std::vector<const void*> groupsBefore;
    for (Group g : groups) groupsBefore.push_back(groupOf(state, active, g));

    row.update(state);

    // Starts from the whole package as it was and applies just the row's change, so a stray write
    // anywhere else makes the comparison fail.
    Json expected = before;
    Json& metadata = expected["metadata"];
    row.expect(metadata, metadata["variants"][size_t(active)]);
    EXPECT_EQ(state.package().toJson(), expected);
    EXPECT_EQ(state.variants().at(size_t(other)), otherBefore) << "the other variant is the same record";
    EXPECT_EQ(state.brandProfile(), brandBefore);
    EXPECT_EQ(state.revision(), 1);
    EXPECT_TRUE(state.isDirty());
    for (size_t i = 0; i < groups.size(); ++i) {
        // Checked both ways: untouched groups must keep their address, and the changed group must
        // get a new one, even in the rows without arguments where no value differs.
        const bool same = groupOf(state, active, groups[i]) == groupsBefore[i];
        EXPECT_EQ(same, groups[i] != row.changed) << "group " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Updates, ThemeDraftEditingStateTest,
    ::testing::Values(
        UpdateCase{"SeedOfANewFamily", "light", [](auto& s) { s.updateSeed("tertiary", "#7D5260"); }, Group::palette,
                   [](Json&, Json& v) {
                       // A family that did not exist gets the seed as tone 40 plus both ends.
                       tokensOf(v)["palette"]["materialFamilies"]["tertiary"] =
                           Json{{"40", "#7D5260"}, {"100", "#FFFFFF"}, {"0", "#000000"}};
                   }},
        UpdateCase{"SeedKeepsExistingEnds", "light", [](auto& s) { s.updateSeed("primary", "#123456"); }, Group::palette,
                   [](Json&, Json& v) { tokensOf(v)["palette"]["materialFamilies"]["primary"]["40"] = "#123456"; }},
        UpdateCase{"SeedAddsOnlyMissingEnds", "dark", [](auto& s) { s.updateSeed("secondary", "not-a-colour"); }, Group::palette,
                   [](Json&, Json& v) {
                       // Secondary starts with tones 40 and 90: 40 is overwritten, 90 stays, and
                       // 100 and 0 are added. The seed is no valid colour on purpose, as the state
                       // stores what it is given.
                       Json& family = tokensOf(v)["palette"]["materialFamilies"]["secondary"];
                       family["40"] = "not-a-colour";
                       family["100"] = "#FFFFFF";
                       family["0"] = "#000000";
                   }},
        UpdateCase{"ToneOnDark", "dark", [](auto& s) { s.updateTone("primary", "80", "#ABCDEF"); }, Group::palette,
                   [](Json&, Json& v) { tokensOf(v)["palette"]["materialFamilies"]["primary"]["80"] = "#ABCDEF"; }},
        UpdateCase{"SemanticRole", "light", [](auto& s) { s.updateSemanticColor("danger", "#B3261E"); }, Group::palette,
                   [](Json&, Json& v) { tokensOf(v)["palette"]["semantic"]["danger"] = "#B3261E"; }},
        UpdateCase{"TypographyFontOnly", "light", [](auto& s) { s.updateTypography(QStringLiteral("Cairo")); }, Group::typography,
                   [](Json&, Json& v) {
                       // Assigns the whole family, since the "heading" entry of the fixture is
                       // expected to disappear.
                       tokensOf(v)["typography"]["fontFamilies"]["primary"] = Json{{"default", "Cairo"}};
                   }},
        UpdateCase{"TypographyScaleOnly", "dark", [](auto& s) { s.updateTypography(std::nullopt, 1.35); }, Group::typography,
                   [](Json&, Json& v) { tokensOf(v)["typography"]["fontScale"] = 1.35; }},
        UpdateCase{"TypographyWithoutArguments", "light", [](auto& s) { s.updateTypography(); }, Group::typography,
                   [](Json&, Json&) {}},
        UpdateCase{"Radius", "light", [](auto& s) { s.updateLayoutRadius("circular", 999.0); }, Group::shape,
                   [](Json&, Json& v) { tokensOf(v)["shape"]["radius"]["circular"] = 999.0; }},
        UpdateCase{"Spacing", "dark", [](auto& s) { s.updateLayoutSpacing("md", 0.0); }, Group::layout,
                   [](Json&, Json& v) { tokensOf(v)["layout"]["spacing"]["md"] = 0.0; }},
        UpdateCase{"MotionNormalBesideMedium", "light", [](auto& s) { s.updateMotion("normal", 400); }, Group::motion,
                   [](Json&, Json& v) { tokensOf(v)["motion"]["durationsMs"]["normal"] = 400; }},
        UpdateCase{"NewComponentEntry", "light", [](auto& s) { s.updateComponentField("card", "radius", Json("12")); },
                   Group::components,
                   [](Json&, Json& v) {
                       // The new entry must carry its own componentId besides the field, and the
                       // existing "button" entry must stay.
                       v["componentValues"]["card"] = Json{{"componentId", "card"}, {"values", {{"radius", "12"}}}};
                   }},
        UpdateCase{"GeneralNamesInOrder", "light",
                   [](auto& s) {
                       // nameAr is given but null, so it must be stored as an empty text; nameTr
                       // is not given, so no "tr" entry may appear.
                       s.updateGeneral({.nameEn = QStringLiteral("Night"), .nameAr = QString(), .nameKu = QStringLiteral("شەو")});
                   },
                   Group::header,
                   [](Json& m, Json&) {
                       m["name"]["en"] = "Night";
                       m["name"]["ar"] = "";
                       m["name"]["ku"] = "شەو";
                   }},
        UpdateCase{"GeneralClassification", "dark",
                   [](auto& s) {
                       s.updateGeneral(
                           {.descriptionEn = QStringLiteral("Calm"), .category = ThemeCategory::user, .tags = QStringList()});
                   },
                   Group::header,
                   [](Json& m, Json&) {
                       m["description"]["en"] = "Calm";
                       m["category"] = "user";
                       // An empty list that is given clears the "calm" tag, unlike leaving the
                       // tags out.
                       m["tags"] = Json::array();
                   }},
        UpdateCase{"GeneralWithoutArguments", "light", [](auto& s) { s.updateGeneral({}); }, Group::header, [](Json&, Json&) {}}),
    [](const ::testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

TEST(ThemeDraftEditingState, StartsCleanOnLightAndCountsEveryUpdate) {
    // Dark comes first, so finding light shows that the lookup goes by code and not by position.
    ThemeDraftEditingState state(packageOf({"dark", "light"}));
    EXPECT_EQ(state.activeVariantCode(), QStringLiteral("light"));
    EXPECT_EQ(state.activeVariant()->code, QStringLiteral("light"));
    EXPECT_EQ(state.revision(), 0);
    EXPECT_FALSE(state.isDirty());
    EXPECT_EQ(state.package(), packageOf({"dark", "light"}));
    state.updateTone("primary", "40", "#000001");
    // Changes nothing but is still counted: three calls make revision 3.
    state.updateGeneral({});
    state.updateMotion("fast", 100);
    EXPECT_EQ(state.revision(), 3);
    state.markSaved();
    EXPECT_FALSE(state.isDirty());
    // Saving clears the dirty flag without moving the revision, so the two have to be read
    // separately.
    EXPECT_EQ(state.revision(), 3);
}

TEST(ThemeDraftEditingState, AnUnknownActiveCodeEditsTheFirstVariant) {
    ThemeDraftEditingState state(packageOf({"light"}));
    state.setActiveVariantCode(QStringLiteral("dark"));
    // Asserts the fallback first; without it the edit below would prove nothing about which
    // variant was chosen.
    ASSERT_EQ(state.activeVariant()->code, QStringLiteral("light"));
    state.updateTone("primary", "80", "#010203");
    EXPECT_EQ(*state.package().metadata.variants.at(0).tokens.palette.materialFamilies.find("primary")->find("80"),
              QStringLiteral("#010203"));
}

TEST(ThemeDraftEditingState, VariantsSharingTheActiveCodeAreAllEdited) {
    Json json = packageJson({"light", "dark"});
    // Only the code is changed, so the second variant keeps its dark type and id but answers to
    // "light".
    json["metadata"]["variants"][1]["code"] = "light";
    ThemeDraftEditingState state(theme::ThemePackage::fromJson(json));
    state.updateSemanticColor("info", "#0288D1");
    // package() returns a temporary, but binding its member subobject in the range-for would not
    // be guarded by every language mode.
    for (const theme::ThemeVariant& variant : state.package().metadata.variants)
        EXPECT_EQ(*variant.tokens.palette.semantic.find("info"), QStringLiteral("#0288D1"));
}

TEST(ThemeDraftEditingState, APackageWithoutVariantsStillCountsUpdates) {
    // With no variants there is nothing to edit, so activeVariant() gives null and the seed is
    // dropped, yet the call is counted like any other.
    ThemeDraftEditingState state(packageOf({}));
    EXPECT_EQ(state.activeVariant(), nullptr);
    state.updateSeed("primary", "#6750A4");
    EXPECT_EQ(state.revision(), 1);
    EXPECT_TRUE(state.isDirty());
    EXPECT_TRUE(state.package().metadata.variants.empty());
}

// Matches code and severity together, so a diagnostic reported at another severity does not count
// as found.
bool hasDiagnostic(const theme::ValidationResult& result, const char* code, theme::ValidationSeverity severity) {
    return std::any_of(result.diagnostics.begin(), result.diagnostics.end(), [&](const theme::ValidationDiagnostic& d) {
        return d.code == QLatin1String(code) && d.severity == severity;
    });
}

// Each row names the variants and category to publish and which of two diagnostics must appear.
// Either variant alone is an error; a user theme with both gives just a warning.
TEST(ThemeDraftEditingState, PublishingNeedsBothVariantsAndLeavesTheDraftStatus) {
    struct Row {
        std::vector<const char*> variants;
        ThemeCategory category;
        bool missingVariants;
        bool userWarning;
    };
    for (const Row& row :
         {Row{{"light"}, ThemeCategory::enterprise, true, false}, Row{{"dark"}, ThemeCategory::enterprise, true, false},
          Row{{"light", "dark"}, ThemeCategory::user, false, true},
          Row{{"light", "dark"}, ThemeCategory::enterprise, false, false}}) {
        ThemeDraftEditingState state(packageOf(row.variants));
        // Sets the category through the draft itself, so validation is seen to use the edited
        // header rather than the package first loaded.
        state.updateGeneral({.category = row.category});
        const theme::ValidationResult result = state.validateForPublishing();
        EXPECT_EQ(hasDiagnostic(result, "PUBLISHED_THEME_MISSING_VARIANTS", theme::ValidationSeverity::error),
                  row.missingVariants);
        EXPECT_EQ(hasDiagnostic(result, "USER_THEME_PUBLISHED", theme::ValidationSeverity::warning), row.userWarning);
        // Component values are checked against an empty registry: warnings only.
        EXPECT_TRUE(hasDiagnostic(result, "COMPONENT_NOT_REGISTERED", theme::ValidationSeverity::warning));
        // Warnings do not make a result invalid: the user theme row has two kinds of them and
        // still passes.
        EXPECT_EQ(result.isValid(), !row.missingVariants);
        EXPECT_EQ(state.header().status, ThemeStatus::draft);
        // The same draft validated as a draft must not report missing variants, even in the rows
        // with a single one.
        EXPECT_FALSE(hasDiagnostic(state.validate(), "PUBLISHED_THEME_MISSING_VARIANTS", theme::ValidationSeverity::error));
    }
}

}  // namespace
}  // namespace nuvra
