/*
 * Tests the validators by taking metadata that passes, changing a few JSON fields and comparing
 * the diagnostic codes that come back. The helper validate parses the JSON and runs the whole
 * ThemeValidator, so tests named after MetadataValidator also go through the manifest and palette
 * checks. Each comparison covers the full list of codes in order, so an extra finding or a
 * reordered check fails a test. Sidebar contrast is covered by a table of cases, and the other
 * rules by single tests.
 */
#include "platform/theme/validation/theme_validators.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

// Keeps the order of the diagnostics and any repeated codes, so one comparison checks both order
// and count.
QStringList codesOf(const ValidationResult& result) {
    QStringList codes;
    for (const auto& d : result.diagnostics) codes << d.code;
    return codes;
}

// Gives each of the five families the palette check asks for a single tone, 40, which is the only
// tone it looks for.
Json completeFamilies() {
    Json families = Json::object();
    for (const char* family : {"primary", "secondary", "tertiary", "neutral", "error"}) {
        families[family] = Json{{"40", "#2156CB"}};
    }
    return families;
}

// A metadata that passes every rule; each test breaks one thing.
Json validMetadata() {
    // The theme version, the manifest versions and the status are left out.
    // ValidMetadataHasNoFindings passes only if parsing leaves the versions non-blank.
    return Json{{"id", "t-1"},
                {"code", "ocean"},
                {"name", {{"en", "Ocean"}}},
                {"manifest", {{"id", "t-1"}, {"supportedClients", Json::array({"desktop"})}}},
                {"variants", Json::array({
                                 {{"id", "v1"},
                                  {"code", "light"},
                                  {"type", "light"},
                                  {"tokens", {{"palette", {{"materialFamilies", completeFamilies()}}}}}},
                                 {{"id", "v2"},
                                  {"code", "dark"},
                                  {"type", "dark"},
                                  {"tokens", {{"palette", {{"materialFamilies", completeFamilies()}}}}}},
                             })}};
}

// The default registry is empty, so a test that sets component values and wants them recognised
// has to pass a registry of its own.
ValidationResult validate(const Json& metadata, const ComponentTokenRegistry& registry = ComponentTokenRegistry()) {
    return ThemeValidator::validate(ThemeMetadata::fromJson(metadata), registry);
}

TEST(ThemeValidator, ValidMetadataHasNoFindings) {
    const ValidationResult result = validate(validMetadata());
    // The codes are printed on failure, to show which rule was broken.
    EXPECT_TRUE(result.diagnostics.empty()) << codesOf(result).join(", ").toStdString();
    EXPECT_TRUE(result.isValid());
}

// Six findings, five of them errors: the missing client list is the one warning. Versions are not
// among the findings, so the empty metadata carries non-blank ones. With no variants, the contrast
// and palette loops have nothing to visit.
TEST(ThemeValidator, EmptyPackageMetadataGivesItsFindingsInOrder) {
    const ValidationResult result = ThemeValidator::validate(ThemeMetadata::empty());
    EXPECT_EQ(codesOf(result), (QStringList{"MANIFEST_MISSING_THEME_ID", "MANIFEST_NO_SUPPORTED_CLIENTS", "METADATA_MISSING_ID",
                                            "METADATA_MISSING_CODE", "METADATA_MISSING_NAME", "METADATA_VARIANTS_EMPTY"}));
    EXPECT_FALSE(result.isValid());
    EXPECT_EQ(result.errors().size(), 5u);
    const auto& first = result.diagnostics.front();
    EXPECT_EQ(first.path, u"manifest.themeId");
    EXPECT_EQ(first.message, u"Theme manifest must reference a theme id.");
    EXPECT_EQ(result.diagnostics[1].severity, ValidationSeverity::warning);
    // Compares the whole JSON object, so a renamed, added or dropped key fails here.
    EXPECT_EQ(result.toJson()["diagnostics"][0], (Json{{"severity", "error"},
                                                       {"code", "MANIFEST_MISSING_THEME_ID"},
                                                       {"message", "Theme manifest must reference a theme id."},
                                                       {"path", "manifest.themeId"}}));
    EXPECT_EQ(result.toJson()["isValid"], false);
}

// Calls ManifestValidator directly, so no metadata findings mix in. A schema version of two spaces
// counts as blank, and the client list is empty because the test never fills it.
TEST(ManifestValidator, BlankVersionsAndClients) {
    ThemeManifest manifest;
    manifest.id = QStringLiteral("t");
    manifest.schemaVersion = QStringLiteral("  ");
    manifest.engineVersion = QString();
    const ValidationResult result = ManifestValidator::validate(manifest);
    EXPECT_EQ(codesOf(result), (QStringList{"MANIFEST_MISSING_SCHEMA_VERSION", "MANIFEST_MISSING_ENGINE_VERSION",
                                            "MANIFEST_NO_SUPPORTED_CLIENTS"}));
    EXPECT_EQ(result.diagnostics[1].message, u"Engine version should be specified.");
    EXPECT_EQ(result.errors().size(), 1u);
}

TEST(MetadataValidator, BlankIdentityAndNameWithAnEmptyText) {
    Json m = validMetadata();
    m["id"] = "   ";
    // The name has an entry, though its text is empty, so no missing-name error is expected.
    m["name"] = Json{{"en", ""}};
    m["version"] = " ";
    const ValidationResult result = validate(m);
    EXPECT_EQ(codesOf(result), (QStringList{"METADATA_MISSING_ID", "METADATA_MISSING_VERSION"}));
    EXPECT_EQ(result.diagnostics[1].path, u"version");
}

// The first variant gives a missing id. The second gives a missing id, a duplicate of the empty id
// and a duplicate of code "light". The third has an id of its own and gives only a missing code.
// That makes five errors, in variant order.
TEST(MetadataValidator, VariantIdsAndCodes) {
    Json m = validMetadata();
    m["variants"][0]["id"] = "";
    m["variants"][1]["id"] = "";
    m["variants"][1]["code"] = "light";
    m["variants"].push_back(Json{
        {"id", "v3"}, {"code", " "}, {"type", "dark"}, {"tokens", {{"palette", {{"materialFamilies", completeFamilies()}}}}}});
    const ValidationResult result = validate(m);
    EXPECT_EQ(codesOf(result), (QStringList{"VARIANT_MISSING_ID", "VARIANT_MISSING_ID", "METADATA_DUPLICATE_VARIANT_ID",
                                            "METADATA_DUPLICATE_VARIANT_CODE", "VARIANT_MISSING_CODE"}));
    // The repeated id is the empty string, so nothing follows the colon.
    EXPECT_EQ(result.diagnostics[2].message, u"Duplicate variant id: ");
    EXPECT_EQ(result.diagnostics[2].path, u"variants");
    EXPECT_EQ(result.diagnostics[3].message, u"Duplicate variant code: light");
    EXPECT_EQ(result.diagnostics[4].path, u"variants[].code");
}

// The standard registry knows "card" and its background but not "glow", and it has no "mystery".
// With the empty registry both components are unknown, so their tokens are not looked at and two
// warnings remain.
TEST(MetadataValidator, ComponentValuesAgainstTheRegistry) {
    Json m = validMetadata();
    m["variants"][0]["componentValues"] = Json{{"card", {{"background", "#FFFFFF"}, {"glow", 1}}}, {"mystery", {{"a", 1}}}};
    const ValidationResult standard = validate(m, ComponentTokenRegistry::standard());
    EXPECT_EQ(codesOf(standard), (QStringList{"COMPONENT_TOKEN_UNKNOWN", "COMPONENT_NOT_REGISTERED"}));
    EXPECT_EQ(standard.diagnostics[0].path, u"variants.light.componentValues.card.glow");
    EXPECT_EQ(standard.diagnostics[0].message, u"Token \"glow\" is not defined for component \"card\".");
    EXPECT_EQ(standard.diagnostics[1].message, u"Component \"mystery\" is not registered in the token registry.");
    EXPECT_EQ(standard.diagnostics[1].path, u"variants.light.componentValues.mystery");
    // Both findings are warnings, so the theme still counts as valid.
    EXPECT_TRUE(standard.isValid());

    const ValidationResult empty = validate(m);
    EXPECT_EQ(codesOf(empty), (QStringList{"COMPONENT_NOT_REGISTERED", "COMPONENT_NOT_REGISTERED"}));
}

TEST(MetadataValidator, PublishedThemesNeedLightAndDark) {
    Json onlyLight = validMetadata();
    onlyLight["status"] = "published";
    // Removes the dark variant and leaves the light one.
    onlyLight["variants"].erase(1);
    EXPECT_EQ(codesOf(validate(onlyLight)), (QStringList{"PUBLISHED_THEME_MISSING_VARIANTS"}));
    EXPECT_EQ(validate(onlyLight).diagnostics[0].message, u"Published theme must define both \"light\" and \"dark\" variants.");

    Json dayNight = validMetadata();
    dayNight["status"] = "published";
    // The codes no longer say light or dark, but the types still do, and that is enough for the
    // rule.
    dayNight["variants"][0]["code"] = "day";
    dayNight["variants"][1]["code"] = "night";
    EXPECT_TRUE(validate(dayNight).diagnostics.empty());

    Json byCode = validMetadata();
    byCode["status"] = "published";
    byCode["variants"][1]["type"] = "highContrast";  // code "dark" still counts
    EXPECT_TRUE(validate(byCode).diagnostics.empty());

    Json neither = validMetadata();
    neither["status"] = "published";
    neither["category"] = "user";
    // Both type and code have to change here, since either one alone can make a variant count as
    // light or dark.
    for (auto& v : neither["variants"]) v["type"] = "highContrast";
    neither["variants"][0]["code"] = "a";
    neither["variants"][1]["code"] = "b";
    const ValidationResult result = validate(neither);
    // The two status rules are independent, so the missing variants do not hide the user theme
    // warning.
    EXPECT_EQ(codesOf(result), (QStringList{"PUBLISHED_THEME_MISSING_VARIANTS", "USER_THEME_PUBLISHED"}));
    EXPECT_EQ(result.diagnostics[1].severity, ValidationSeverity::warning);
    EXPECT_EQ(result.diagnostics[1].path, u"status");

    Json draftUser = validMetadata();
    // The user category draws a warning only together with the published status, which is not set
    // here.
    draftUser["category"] = "user";
    EXPECT_TRUE(validate(draftUser).diagnostics.empty());
}

// One row of the contrast table: the colours to set, the codes expected in order, and a part of
// the first message. A null messagePart leaves the message unchecked.
struct ContrastCase {
    const char* name;
    Json extra;
    QStringList codes;
    const char* messagePart;
};

class SurfaceContrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(SurfaceContrast, ChecksTheSidebarPairs) {
    const auto& c = GetParam();
    Json m = validMetadata();
    // The colours go into the second variant, so the expected messages name "dark"; the light one
    // has no sidebar colours and is skipped.
    m["variants"][1]["tokens"]["extra"] = c.extra;
    const ValidationResult result = validate(m);
    EXPECT_EQ(codesOf(result), c.codes) << c.name;
    // A failed EXPECT does not stop the test, so the empty check is needed before reading the
    // first diagnostic.
    if (c.messagePart != nullptr && !result.diagnostics.empty()) {
        EXPECT_TRUE(result.diagnostics[0].message.contains(QString::fromUtf8(c.messagePart)))
            << result.diagnostics[0].message.toStdString();
    }
}

// White on #777777 gives 4.48, just under the limit. With the background "blue" unreadable, even
// white on white goes unreported. The last two hex digits are opacity: CC is 80 percent, which
// turns white over #0C1526 into a light grey that white text fails on, while 10 is about 6 percent
// and stays dark. In the last row ":1, which" occurs only in the sidebar message, so it also
// proves that this one comes first.
INSTANTIATE_TEST_SUITE_P(
    Table, SurfaceContrast,
    ::testing::Values(
        ContrastCase{"grey fails",
                     Json{{"sidebarForeground", "#FFFFFF"}, {"sidebarBackground", "#777777"}},
                     {"SURFACE_CONTRAST_INSUFFICIENT"},
                     "Variant \"dark\": Contrast ratio between sidebar foreground and background is 4.48:1, which is "
                     "below the WCAG AA requirement of 4.5:1."},
        ContrastCase{"blue passes", Json{{"sidebarForeground", "#FFFFFF"}, {"sidebarBackground", "#2156CB"}}, {}, nullptr},
        ContrastCase{"unreadable background skips both",
                     Json{{"sidebarForeground", "#FFFFFF"},
                          {"sidebarBackground", "blue"},
                          {"sidebarSelectedForeground", "#FFFFFF"},
                          {"sidebarSelectedBackground", "#FFFFFF"}},
                     {},
                     nullptr},
        ContrastCase{"selected over composite",
                     Json{{"sidebarForeground", "#FFFFFF"},
                          {"sidebarBackground", "#0C1526"},
                          {"sidebarSelectedBackground", "#FFFFFFCC"},
                          {"sidebarSelectedForeground", "#FFFFFF"}},
                     {"SELECTED_FOREGROUND_CONTRAST_INSUFFICIENT"},
                     "Variant \"dark\": Contrast ratio between selected foreground and composite background is "},
        ContrastCase{"translucent selection stays readable",
                     Json{{"sidebarForeground", "#FFFFFF"},
                          {"sidebarBackground", "#0C1526"},
                          {"sidebarSelectedBackground", "#FFFFFF10"},
                          {"sidebarSelectedForeground", "#FFFFFF"}},
                     {},
                     nullptr},
        ContrastCase{"both fail in order",
                     Json{{"sidebarForeground", "#888888"},
                          {"sidebarBackground", "#777777"},
                          {"sidebarSelectedBackground", "#777777"},
                          {"sidebarSelectedForeground", "#888888"}},
                     {"SURFACE_CONTRAST_INSUFFICIENT", "SELECTED_FOREGROUND_CONTRAST_INSUFFICIENT"},
                     ":1, which"}));

// The path uses the variant's code, not its id "v2" or its position.
TEST(MetadataValidator, ContrastPathNamesTheVariantCode) {
    Json m = validMetadata();
    m["variants"][1]["tokens"]["extra"] = Json{{"sidebarForeground", "#FFFFFF"}, {"sidebarBackground", "#777777"}};
    EXPECT_EQ(validate(m).diagnostics.at(0).path, u"variants.dark.tokens.extra.sidebarForeground");
}

TEST(ThemeValidator, PaletteCompletenessWarnings) {
    Json m = validMetadata();
    // Only the light variant changes. Its primary family exists without tone 40, which gives the
    // tone warning, and the other four families are gone, which gives one warning each.
    m["variants"][0]["tokens"]["palette"]["materialFamilies"] = Json{{"primary", {{"10", "#000000"}, {"80", "#FFFFFF"}}}};
    const ValidationResult result = validate(m);
    EXPECT_EQ(codesOf(result), (QStringList{"PALETTE_MISSING_TONE_40", "PALETTE_MISSING_FAMILY", "PALETTE_MISSING_FAMILY",
                                            "PALETTE_MISSING_FAMILY", "PALETTE_MISSING_FAMILY"}));
    EXPECT_EQ(result.diagnostics[0].path, u"variants.light.tokens.palette.materialFamilies.primary.tones");
    EXPECT_EQ(result.diagnostics[0].message, u"Variant light palette family \"primary\" should include tone 40.");
    EXPECT_EQ(result.diagnostics[1].path, u"variants.light.tokens.palette.materialFamilies");
    EXPECT_EQ(result.diagnostics[1].message, u"Variant light is missing palette family \"secondary\".");
    EXPECT_EQ(result.diagnostics[4].message, u"Variant light is missing palette family \"error\".");
    EXPECT_TRUE(result.isValid());
}

// Breaks one rule in each of the three stages, so the expected codes show the order in which
// ThemeValidator joins them.
TEST(ThemeValidator, RunsManifestThenMetadataThenPalette) {
    Json m = validMetadata();
    m["manifest"]["supportedClients"] = Json::array();
    m["code"] = "";
    m["variants"][1]["tokens"]["palette"]["materialFamilies"].erase("error");
    EXPECT_EQ(codesOf(validate(m)),
              (QStringList{"MANIFEST_NO_SUPPORTED_CLIENTS", "METADATA_MISSING_CODE", "PALETTE_MISSING_FAMILY"}));
}

}  // namespace
}  // namespace nuvra::theme
