/*
 * Pins down how theme metadata becomes runtime token maps: validation and variant aliases first,
 * then the palette, semantic colour and surface steps, and last the assembled map and its
 * component tokens. Small builders make metadata as JSON, and most cases push it through the
 * shared standard compiler and read the resulting map. Others call a static step directly with
 * hand-made maps, which isolates its fallback order from the rest. Many checks compare key lists
 * as well as values, so the order in which tokens are written is part of the expected result. No
 * state is carried from one test to the next; each builds its own input.
 */
#include "platform/theme/compiler/theme_compiler.h"

#include "platform/theme/package/missing_theme_variant_exception.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

// Component values are not a parameter: tests that need them add "componentValues" to the returned
// object before it goes into the metadata.
Json variantJson(const char* id, const char* code, const char* type, Json tokens = Json::object()) {
    return Json{{"id", id}, {"code", code}, {"type", type}, {"tokens", std::move(tokens)}};
}

// The manifest names no supported clients, so what is built here carries at least a warning even
// when its variants are sound. Tests can therefore look for particular codes, but can't expect an
// empty diagnostics list.
ThemeMetadata metadataWith(Json variants) {
    return ThemeMetadata::fromJson(Json{{"id", "t-1"},
                                        {"code", "ocean"},
                                        {"name", {{"en", "Ocean"}}},
                                        {"manifest", {{"id", "t-1"}}},
                                        {"variants", std::move(variants)}});
}

// With a single variant, resolvedTokens() is that variant's map. The package is returned by value,
// so a test that chains resolvedTokens() onto the call must copy the map into a Json; a reference
// to it would outlive the temporary package.
CompiledThemePackage compileOne(Json tokens, const char* code = "light", const char* type = "light") {
    return ThemeCompiler::standard().compile(metadataWith(Json::array({variantJson("v1", code, type, std::move(tokens))})));
}

// Wraps the three colour groups in the "palette" level of a variant's tokens. The result is a
// plain object, so a test can still add "extra", "shape" or "layout" beside the palette.
Json paletteTokens(Json families, Json semantic = Json::object(), Json status = Json::object()) {
    return Json{{"palette",
                 {{"materialFamilies", std::move(families)}, {"semantic", std::move(semantic)}, {"status", std::move(status)}}}};
}

// Keys come out in the object's own iteration order, so comparing the result with a list checks
// order as well as presence.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// An ordered map of (key, colour) in the order given.
OrderedMap<QString> orderedColours(std::initializer_list<std::pair<const char*, const char*>> entries) {
    OrderedMap<QString> map;
    for (const auto& [key, colour] : entries) map.set(QString::fromLatin1(key), QString::fromLatin1(colour));
    return map;
}

// An empty variants array is an error, while the missing supported clients are just a warning.
// Having both in one result shows that the message filters by severity and the result does not.
TEST(ThemeCompiler, RefusesMetadataWithErrorsAndListsOnlyTheErrors) {
    try {
        ThemeCompiler::standard().compile(metadataWith(Json::array()));
        // Reached when compile returns normally. Without it, a compiler that stopped throwing
        // would skip the catch block and the test would pass.
        FAIL() << "expected ThemeCompilationException";
    } catch (const ThemeCompilationException& error) {
        EXPECT_EQ(error.message(),
                  u"ThemeCompilationException:\nMETADATA_VARIANTS_EMPTY: At least one theme variant is required.");
        EXPECT_FALSE(error.result().isValid());
        // The warning about supported clients is in the result, not the message.
        EXPECT_EQ(error.result().diagnostics.front().code, u"MANIFEST_NO_SUPPORTED_CLIENTS");
    }
}

// Warnings don't stop compilation. The package's own source is validated again to prove that this
// metadata really has diagnostics; otherwise the test could pass on input without any warnings.
TEST(ThemeCompiler, CompilesDespiteWarnings) {
    const CompiledThemePackage package = compileOne(paletteTokens(Json{{"primary", {{"40", "#2156CB"}}}}));
    EXPECT_FALSE(ThemeCompiler::standard().validate(package.source()).diagnostics.empty());
    EXPECT_EQ(package.resolvedTokens()["primary"], "#2156CB");
    EXPECT_EQ(package.compilerVersion(), u"1.0.0");
    EXPECT_TRUE(package.assignments().empty());
    EXPECT_EQ(package.compiledAt().timeSpec(), Qt::UTC);
}

// The same metadata gets different codes from two compilers that differ just in their registry.
// The standard one knows "card" but not its token "glow"; the empty one doesn't know "card" at
// all. Validation therefore has to use the compiler's registry, not a fixed one.
TEST(ThemeCompiler, ValidatesAgainstItsOwnRegistry) {
    Json variant = variantJson("v1", "light", "light");
    variant["componentValues"] = Json{{"card", {{"glow", 1}}}};
    const ThemeMetadata metadata = metadataWith(Json::array({variant}));
    auto codes = [](const ValidationResult& result) {
        QStringList out;
        for (const auto& d : result.diagnostics) out << d.code;
        return out;
    };
    EXPECT_TRUE(codes(ThemeCompiler::standard().validate(metadata)).contains(u"COMPONENT_TOKEN_UNKNOWN"));
    // Braces make this a variable. With round brackets the line would declare a function taking a
    // function that returns a ComponentTokenRegistry.
    const ThemeCompiler bare{ComponentTokenRegistry()};
    EXPECT_TRUE(codes(bare.validate(metadata)).contains(u"COMPONENT_NOT_REGISTERED"));
    // Without a registry nothing is filled in, and overrides pass through as given.
    EXPECT_EQ(bare.compile(metadata).resolvedTokens()["runtimeComponentTokens"], (Json{{"card", {{"glow", 1}}}}));
}

// The first variant of a type also gets the type's name as a key, placed right after its own code.
// "brand-light" brings "light" and "night" brings "dark"; "midnight" is dark as well but comes
// second, so it adds no alias.
TEST(ThemeCompiler, AliasesFollowTheVariantType) {
    const CompiledThemePackage package = ThemeCompiler::standard().compile(metadataWith(Json::array(
        {variantJson("v1", "brand-light", "light"), variantJson("v2", "night", "dark"), variantJson("v3", "midnight", "dark")})));
    QStringList keys;
    for (const auto& entry : package.resolvedTokensByVariant()) keys << entry.first;
    EXPECT_EQ(keys, (QStringList{"brand-light", "light", "night", "dark", "midnight"}));
    const auto& map = package.resolvedTokensByVariant();
    // Compares pointers, not contents: an alias must share the map of its variant, and an equal
    // copy would fail here.
    EXPECT_EQ(map.find(QStringLiteral("light"))->get(), map.find(QStringLiteral("brand-light"))->get());
    EXPECT_EQ(map.find(QStringLiteral("dark"))->get(), map.find(QStringLiteral("night"))->get());
    EXPECT_EQ(&package.tokensForVariant(QStringLiteral("light")), &package.tokensForVariant(QStringLiteral("brand-light")));
    EXPECT_EQ(&package.resolvedTokens(), map.find(QStringLiteral("brand-light"))->get());
    // "v3" is an id and not a key of the map, so this look-up has to go through the variant list
    // to reach the map stored under "midnight".
    EXPECT_EQ(&package.tokensForVariant(QStringLiteral("v3")), map.find(QStringLiteral("midnight"))->get());
}

// A code wins over an alias. "night" is the first dark variant and would own the key "dark", but
// the third variant has that very code, so the key leads to its map, although its type is
// highContrast.
TEST(ThemeCompiler, AVariantCodedDarkTakesOverTheAlias) {
    const CompiledThemePackage package = ThemeCompiler::standard().compile(metadataWith(Json::array(
        {variantJson("v1", "light", "light"), variantJson("v2", "night", "dark"), variantJson("v3", "dark", "highContrast")})));
    const auto& map = package.resolvedTokensByVariant();
    EXPECT_EQ(map.size(), 3u);  // light, night, dark
    EXPECT_NE(map.find(QStringLiteral("dark"))->get(), map.find(QStringLiteral("night"))->get());
    // Found by code first, so the type name "dark" of v2 is not consulted.
    EXPECT_EQ(&package.tokensForVariant(QStringLiteral("dark")), map.find(QStringLiteral("dark"))->get());
    // No key is called "highContrast", since the map holds just three. The name is matched against
    // the variants' types and leads to the map of the variant coded "dark".
    EXPECT_EQ(&package.tokensForVariant(QStringLiteral("highContrast")), map.find(QStringLiteral("dark"))->get());
}

// A variant can be asked for by code, alias or id, but the exception lists map keys alone: "v1" is
// accepted by hasVariant and still doesn't appear among the available names.
TEST(ThemeCompiler, MissingVariantListsTheAvailableKeys) {
    const CompiledThemePackage package =
        ThemeCompiler::standard().compile(metadataWith(Json::array({variantJson("v1", "brand-light", "light")})));
    EXPECT_FALSE(package.hasVariant(QStringLiteral("dark")));
    EXPECT_TRUE(package.hasVariant(QStringLiteral("light")));
    EXPECT_TRUE(package.hasVariant(QStringLiteral("v1")));
    try {
        package.tokensForVariant(QStringLiteral("dark"));
        FAIL() << "expected MissingThemeVariantException";
    } catch (const MissingThemeVariantException& error) {
        EXPECT_EQ(error.message(),
                  u"MissingThemeVariantException: Variant \"dark\" not found in compiled package. "
                  u"Available variants: brand-light, light");
        EXPECT_EQ(error.requested(), u"dark");
        EXPECT_EQ(error.available(), (QStringList{"brand-light", "light"}));
    }
}

// Darkness and aliasing are decided separately. "Dark-Blue" contains "dark" once lower-cased, so
// its colours come from the dark side: primary takes tone 80, "#B3C5FF", instead of tone 40. The
// alias follows the declared type, so the package answers to "light" and has no "dark" key.
TEST(ThemeCompiler, DarkByCodeDerivesDarkButKeepsTheLightAlias) {
    const CompiledThemePackage package =
        compileOne(paletteTokens(Json{{"primary", {{"40", "#2156CB"}, {"80", "#B3C5FF"}}}}), "Dark-Blue", "light");
    const Json& tokens = package.tokensForVariant(QStringLiteral("Dark-Blue"));
    EXPECT_EQ(tokens["primary"], "#B3C5FF");
    EXPECT_EQ(tokens["surface"], "#1E293B");
    EXPECT_EQ(tokens["sidebarForeground"], "#E2E8F0");
    EXPECT_TRUE(package.hasVariant(QStringLiteral("light")));
    EXPECT_FALSE(package.resolvedTokensByVariant().contains(QStringLiteral("dark")));
}

// One row of the role table: the palette entry a colour role takes in a light variant and in a
// dark one, written as "family-tone".
struct SemanticCase {
    const char* role;
    const char* lightTone;
    const char* darkTone;
};

class SemanticRoleTable : public ::testing::TestWithParam<SemanticCase> {};

// Every tone holds its own name as text, so the chosen tone is visible.
ThemePalette namedTonePalette() {
    Json families = Json::object();
    // These tones cover all those named in the table below, so a failing row points to a wrong
    // choice of tone and not to a gap in the palette.
    for (const char* family : {"primary", "secondary", "tertiary", "error"}) {
        for (const char* tone : {"10", "20", "30", "40", "80", "90", "100"}) {
            // Indexing with a new name creates the family object on first use, so the loop doesn't
            // have to set it up. For example, families["primary"]["40"] becomes the text
            // "primary-40".
            families[family][tone] = std::string(family) + "-" + tone;
        }
    }
    return ThemePalette::fromJson(Json{{"materialFamilies", families}});
}

// Calls the steps directly, so the made-up names stand in for colours without passing through
// validation. Each role is checked in both columns, then with an own value in the palette, which
// beats the tone.
TEST_P(SemanticRoleTable, TakesTheToneOfTheVariantColumn) {
    const auto& c = GetParam();
    const ThemePalette palette = namedTonePalette();
    const auto flat = ThemeCompiler::buildFlatPalette(palette);
    const QString role = QString::fromLatin1(c.role);
    EXPECT_EQ(*ThemeCompiler::buildSemanticColors(palette, flat, false).find(role), QString::fromLatin1(c.lightTone));
    EXPECT_EQ(*ThemeCompiler::buildSemanticColors(palette, flat, true).find(role), QString::fromLatin1(c.darkTone));

    // A copy, because the own values set below must not reach the palette the flat map was built
    // from. That flat map can be reused, since the families stay the same.
    ThemePalette own = palette;
    own.semantic.set(role, QStringLiteral("#ABCDEF"));
    EXPECT_EQ(*ThemeCompiler::buildSemanticColors(own, flat, true).find(role), u"#ABCDEF");
    own.semantic.set(role, QString());  // an empty own value falls back to the tone
    EXPECT_EQ(*ThemeCompiler::buildSemanticColors(own, flat, true).find(role), QString::fromLatin1(c.darkTone));
}

// The pattern repeats by family. In light, tone 40 carries text of tone 100, and a container of 90
// carries 10. In dark, 80 carries 20, and a container of 30 carries 90. Swapping the columns would
// put light text on a light fill. For tertiary and error just the first pair is listed.
INSTANTIATE_TEST_SUITE_P(Table, SemanticRoleTable,
                         ::testing::Values(SemanticCase{"primary", "primary-40", "primary-80"},
                                           SemanticCase{"onPrimary", "primary-100", "primary-20"},
                                           SemanticCase{"primaryContainer", "primary-90", "primary-30"},
                                           SemanticCase{"onPrimaryContainer", "primary-10", "primary-90"},
                                           SemanticCase{"secondary", "secondary-40", "secondary-80"},
                                           SemanticCase{"onSecondary", "secondary-100", "secondary-20"},
                                           SemanticCase{"secondaryContainer", "secondary-90", "secondary-30"},
                                           SemanticCase{"onSecondaryContainer", "secondary-10", "secondary-90"},
                                           SemanticCase{"tertiary", "tertiary-40", "tertiary-80"},
                                           SemanticCase{"onTertiary", "tertiary-100", "tertiary-20"},
                                           SemanticCase{"error", "error-40", "error-80"},
                                           SemanticCase{"onError", "error-100", "error-20"}));

// Follows one palette through the whole merge. Its own semantic entries come first, then the roles
// that found a tone (here just "primary", from tone 40), then the status colours not yet named.
// "info" and "danger" therefore come last.
TEST(SemanticColors, OrderStatusFallbackAndEmptyRemoval) {
    const ThemePalette palette =
        ThemePalette::fromJson(Json{{"materialFamilies", {{"primary", {{"40", "#2156CB"}}}}},
                                    {"semantic", {{"brand", "#010101"}, {"success", ""}, {"warning", "#FFAA00"}}},
                                    {"status", {{"success", "#00FF00"}, {"info", "#0000FF"}, {"danger", "#FF0000"}}}});
    const auto semantic = ThemeCompiler::buildSemanticColors(palette, ThemeCompiler::buildFlatPalette(palette), false);
    QStringList keys;
    for (const auto& entry : semantic) keys << entry.first;
    // The palette's own entries keep their place; empty ones are removed.
    EXPECT_EQ(keys, (QStringList{"brand", "warning", "primary", "info", "danger"}));
    // The empty own entry still counts as present, so the status colour "#00FF00" doesn't replace
    // it, and the entry is then removed for being empty. This differs from a role such as
    // "primary", where an empty own value falls back to the tone.
    EXPECT_FALSE(semantic.contains(QStringLiteral("success")));
    EXPECT_EQ(*semantic.find(QStringLiteral("info")), u"#0000FF");
    EXPECT_EQ(*semantic.find(QStringLiteral("warning")), u"#FFAA00");
}

// Each tone of this family is stored under the spelling it was given in and then under the other
// one, so code reading either name finds it. Tone 50 arrives as "neutral-variant" and tone 60 as
// "neutralVariant", which is why the pairs have opposite orders.
TEST(FlatPalette, KeysByFamilyAndToneWithBothNeutralVariantSpellings) {
    const ThemePalette palette = ThemePalette::fromJson(Json{
        {"materialFamilies",
         {{"primary", {{"40", "#2156CB"}}}, {"neutral-variant", {{"50", "#556677"}}}, {"neutralVariant", {{"60", "#667788"}}}}}});
    const auto flat = ThemeCompiler::buildFlatPalette(palette);
    QStringList keys;
    for (const auto& entry : flat) keys << entry.first;
    EXPECT_EQ(keys,
              (QStringList{"primary-40", "neutral-variant-50", "neutralVariant-50", "neutralVariant-60", "neutral-variant-60"}));
    const CompiledThemePackage package = compileOne(Json{{"palette", palette.toJson()}});
    // The light outline comes from tone 50 of the neutral variant family, so this also shows that
    // the surface step finds a colour given under the hyphenated name.
    EXPECT_EQ(package.resolvedTokens()["outline"], "#556677");
    EXPECT_EQ(package.resolvedTokens()["runtimePalette"]["neutralVariant-50"], "#556677");
}

// One blend and its expected text. The amount may lie outside 0 to 1 on purpose, to show that it
// is clamped.
struct BlendCase {
    const char* base;
    const char* tint;
    double amount;
    const char* expected;
};

// Input is read leniently. The "#" may be missing, and of eight digits the first six count, so the
// last two of "#FFFFFF80" are dropped. Short text is padded with zeros on the left rather than
// doubled: "#FFF" becomes "#000FFF", not white. Text that isn't hexadecimal, in either colour,
// gives the base back with its spaces and letter case untouched.
class BlendHex : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendHex, MixesChannels) {
    const auto& c = GetParam();
    EXPECT_EQ(ThemeCompiler::blendHex(QString::fromLatin1(c.base), QString::fromLatin1(c.tint), c.amount),
              QString::fromLatin1(c.expected))
        << c.base << " " << c.tint << " " << c.amount;
}

// Each channel is base + (tint - base) * amount, rounded to the nearest whole number. White to
// black at 0.5 gives 127.5, rounded up to 128, or 80 in hexadecimal. For "#1E293B" with white at
// 0.025 the red channel is 30 + 225 * 0.025 = 35.6, so 36, or 24. An amount of 2.0 acts as 1 and
// yields the tint; -1.0 acts as 0. Results are upper case even when nothing is mixed in.
INSTANTIATE_TEST_SUITE_P(
    Table, BlendHex,
    ::testing::Values(BlendCase{"#FFFFFF", "#000000", 0.5, "#808080"}, BlendCase{"#FFFFFF", "#000000", 0.035, "#F6F6F6"},
                      BlendCase{"#1E293B", "#FFFFFF", 0.025, "#242E40"}, BlendCase{"#FFFFFF80", "#00000000", 0.5, "#808080"},
                      BlendCase{"#FFF", "#000000", 0.0, "#000FFF"}, BlendCase{"abc", "#000000", 0.0, "#000ABC"},
                      BlendCase{"#2156CB", "#FFFFFF", 2.0, "#FFFFFF"}, BlendCase{"#2156CB", "#FFFFFF", -1.0, "#2156CB"},
                      BlendCase{"#2156cb", "#000000", 0.0, "#2156CB"}, BlendCase{"blue", "#000000", 0.5, "blue"},
                      BlendCase{" #GG0000 ", "#000000", 0.5, " #GG0000 "}, BlendCase{"#FFFFFF", "zz", 0.5, "#FFFFFF"}));

// With no primary colour to tint with, the light containers are mixed with black. "#F6F6F6" is
// white with 3.5 percent black: 255 * 0.965 = 246, or F6. The low container, sidebar, card, table
// header and odd rows all show that value here.
TEST(SurfaceDerivation, LightVariantWithoutFamiliesUsesTheFixedDefaults) {
    const Json t = compileOne(Json::object()).resolvedTokens();
    EXPECT_EQ(t["canvas"], "#F7FAFF");
    EXPECT_EQ(t["surface"], "#FFFFFF");
    EXPECT_EQ(t["onSurface"], "#0B1F43");
    EXPECT_EQ(t["surfaceContainerLowest"], "#FFFFFF");
    EXPECT_EQ(t["surfaceContainerLow"], "#F6F6F6");
    EXPECT_EQ(t["sidebarBackground"], "#F6F6F6");
    EXPECT_EQ(t["cardBackground"], "#F6F6F6");
    EXPECT_EQ(t["sidebarForeground"], "#0F172A");
    EXPECT_EQ(t["tableHeaderBackground"], "#F6F6F6");
    EXPECT_EQ(t["tableRowOdd"], "#F6F6F6");
    EXPECT_EQ(t["tableRowHover"], ThemeCompiler::blendHex("#FFFFFF", "#000000", 0.09).toStdString());
    EXPECT_EQ(t["border"], "#DCE8F7");
    EXPECT_EQ(t["textPrimary"], "#0B1F43");
    EXPECT_EQ(t["textSecondary"], "#64748B");
    EXPECT_EQ(t["outline"], "#60708D");
    // A colour with no value and no default is left out of the map instead of being stored as
    // empty text, so readers can test for the key.
    EXPECT_FALSE(t.contains("sidebarSelectedBackground"));
    EXPECT_FALSE(t.contains("primary"));
}

// The dark counterpart mixes with white instead of black. The lowest container is already lifted
// off the surface by 2.5 percent, whereas in the light variant it equals the surface. The table
// header takes this lowest step, and the search box takes the surface itself.
TEST(SurfaceDerivation, DarkVariantWithoutFamilies) {
    const Json t = compileOne(Json::object(), "night", "dark").resolvedTokens();
    EXPECT_EQ(t["canvas"], "#071226");
    EXPECT_EQ(t["surface"], "#1E293B");
    EXPECT_EQ(t["surfaceContainerLowest"], "#242E40");  // 36, 46, 64
    EXPECT_EQ(t["tableHeaderBackground"], "#242E40");
    EXPECT_EQ(t["sidebarBackground"], "#0C1526");
    EXPECT_EQ(t["cardBackground"], "#0C1526");
    EXPECT_EQ(t["onSurface"], "#F4F8FF");
    EXPECT_EQ(t["outlineVariant"], "#21395E");
    EXPECT_EQ(t["textSecondary"], "#94A3B8");
    EXPECT_EQ(t["searchBoxBackground"], "#1E293B");
}

TEST(SurfaceDerivation, KeyOrderFollowsTheTable) {
    Json tokens = Json::object();
    // The two extras are given with the focus ring first, yet the expected list has the muted
    // foreground first. Surfaces are written in a fixed order, whatever the order of the input.
    tokens["extra"] = Json{{"sidebarFocusRing", "#ABCDEF"}, {"sidebarMutedForeground", "#123456"}};
    const Json surfaces = compileOne(tokens).resolvedTokens()["surfaces"];
    EXPECT_EQ(keysOf(surfaces), (std::vector<std::string>{"canvas",
                                                          "surface",
                                                          "onSurface",
                                                          "surfaceContainerLowest",
                                                          "surfaceContainerLow",
                                                          "surfaceContainer",
                                                          "surfaceContainerHigh",
                                                          "surfaceContainerHighest",
                                                          "outline",
                                                          "outlineVariant",
                                                          "cardBackground",
                                                          "sidebarBackground",
                                                          "sidebarForeground",
                                                          "sidebarMutedForeground",
                                                          "sidebarFocusRing",
                                                          "tableHeaderBackground",
                                                          "tableRowEven",
                                                          "tableRowOdd",
                                                          "tableRowHover",
                                                          "tableRowSelected",
                                                          "tableDivider",
                                                          "searchBoxBackground",
                                                          "inputBorder",
                                                          "border",
                                                          "textPrimary",
                                                          "textSecondary"}));
}

// Shows the fallback chain for a surface: extra token, then semantic colour, then neutral tone.
// "cardBackground" stops at the first, "outline" at the second, and canvas, sidebar and onSurface
// reach tones 95, 98 and 10.
TEST(SurfaceDerivation, TonesAccentAndExplicitValues) {
    Json tokens = paletteTokens(Json{{"primary", {{"40", "#2156CB"}}},
                                     {"neutral", {{"10", "#101010"}, {"95", "#F0F0F0"}, {"98", "#FAFAFA"}, {"100", "#FEFEFE"}}}},
                                Json{{"surface", "#123456"}, {"outline", "#999999"}});
    // Three kinds of extra value: usable text, a null and a number. The null ends the search but
    // supplies no colour, so the surface goes on to tone 100. The number is turned into text for
    // the surface map.
    tokens["extra"] = Json{{"cardBackground", "#C0C0C0"}, {"surface", nullptr}, {"border", 7}};
    const Json t = compileOne(tokens).resolvedTokens();
    EXPECT_EQ(t["canvas"], "#F0F0F0");
    // A null extra token stops there: the semantic "surface" is not used.
    EXPECT_EQ(t["runtimeSurfaces"]["surface"], "#FEFEFE");
    EXPECT_EQ(t["surfaceContainerLowest"], "#FEFEFE");
    // Once a primary colour exists it replaces black as the tint, at the same 0.035. The red
    // channel is 254 + (33 - 254) * 0.035 = 246.3, so 246.
    EXPECT_EQ(t["surfaceContainerLow"], ThemeCompiler::blendHex("#FEFEFE", "#2156CB", 0.035).toStdString());
    EXPECT_EQ(t["sidebarBackground"], "#FAFAFA");
    EXPECT_EQ(t["cardBackground"], "#C0C0C0");
    EXPECT_EQ(t["outline"], "#999999");  // the semantic colour of the same name
    EXPECT_EQ(t["runtimeSurfaces"]["border"], "7");
    EXPECT_EQ(t["border"], 7);  // the extra token itself, as given, replaces the surface
    EXPECT_EQ(t["onSurface"], "#101010");
    // Extra tokens are written over the surfaces at the top level, null included, so this key
    // differs from the "surface" kept inside "runtimeSurfaces".
    EXPECT_TRUE(t["surface"].is_null());
}

// The palette has tone 50 but no tone 40, and the top-level primary still finds it. It also beats
// the extra token "primary", while the unrelated extra "brandAccent" passes through.
TEST(RuntimeTokens, KeysInOrderAndTopLevelPrimary) {
    Json tokens = paletteTokens(Json{{"primary", {{"50", "#3366DD"}}}});
    tokens["extra"] = Json{{"primary", "#000001"}, {"brandAccent", "#FF00FF"}};
    ThemeMetadata metadata = metadataWith(Json::array({variantJson("v1", "light", "light", tokens)}));
    metadata.extensionFields = Json{{"x", 1}};
    const Json t = ThemeCompiler::standard().compile(metadata).resolvedTokens();
    EXPECT_EQ(t["primary"], "#3366DD");
    EXPECT_EQ(t["brandAccent"], "#FF00FF");
    std::vector<std::string> keys = keysOf(t);
    // Must be an ASSERT: it ends the test when there are fewer than 20 keys, because the iterator
    // keys.end() - 20 would then lie before the start of the vector.
    ASSERT_GE(keys.size(), 20u);
    const std::vector<std::string> tail(keys.end() - 20, keys.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"primary",
                                              "brandAccent",
                                              "palette",
                                              "runtimePalette",
                                              "runtimeSemanticColors",
                                              "runtimeTypography",
                                              "typography",
                                              "runtimeSurfaces",
                                              "surfaces",
                                              "runtimeShape",
                                              "runtimeLayout",
                                              "runtimeDensity",
                                              "runtimeMotion",
                                              "runtimeAccessibility",
                                              "runtimeComponentTokens",
                                              "lookup",
                                              "parentThemeId",
                                              "extendsVariantId",
                                              "extensionFields",
                                              "extra"}));
    EXPECT_EQ(keys.front(), "canvas");
    // Gives a key's position, or the number of keys when it is absent.
    const auto at = [&](const char* key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    EXPECT_LT(at("textSecondary"), at("primary"));
    EXPECT_EQ(at("brandAccent"), at("primary") + 1);
    EXPECT_EQ(at("palette"), at("brandAccent") + 1);
    EXPECT_EQ(keys.back(), "extra");
    EXPECT_EQ(t["extensionFields"], (Json{{"x", 1}}));
    // The key is present with a null value when the theme has no parent, so the layout of the map
    // doesn't depend on inheritance.
    EXPECT_TRUE(t["parentThemeId"].is_null());
    EXPECT_EQ(t["runtimeShape"], ThemeShape{}.toJson());
    EXPECT_EQ(t["runtimeAccessibility"], ThemeAccessibility{}.toJson());

    // Without any primary tone an extra "primary" stays.
    Json noPrimary = Json::object();
    noPrimary["extra"] = Json{{"primary", "#000001"}};
    EXPECT_EQ(compileOne(noPrimary).resolvedTokens()["primary"], "#000001");
    // Unlike the parent id, "extra" is left out altogether when the variant has no extra tokens.
    EXPECT_FALSE(compileOne(Json::object()).resolvedTokens().contains("extra"));
}

// The control height comes from the grid's "inputHeight" and the content padding from an extra
// token, which stays the text "24" and isn't turned into a number. Without any input the three
// values default to 48, 52 and 16.
TEST(RuntimeTokens, DensityTypographyAndLookup) {
    Json tokens = paletteTokens(Json{{"primary", {{"40", "#2156CB"}}}}, Json::object(), Json{{"info", "#0288D1"}});
    tokens["layout"] = Json{{"grid", {{"inputHeight", 40}, {"rowHeight", 44}}}, {"spacing", {{"md", 16}}}};
    tokens["extra"] = Json{{"contentPadding", "24"}, {"surface", "#FAFAFA"}};
    tokens["typography"] = Json{{"sizes", {{"md", 14}}},
                                {"weights", {{"bold", 700}}},
                                {"styles", {{"title", {{"size", "md"}}}, {"sizes", {{"size", "20"}}}}}};
    tokens["motion"] = Json{{"durationsMs", {{"fast", 150}}}};
    const Json t = compileOne(tokens).resolvedTokens();
    EXPECT_EQ(t["runtimeDensity"], (Json{{"controlHeight", 40}, {"rowHeight", 44}, {"contentPadding", "24"}}));
    EXPECT_EQ(compileOne(Json::object()).resolvedTokens()["runtimeDensity"],
              (Json{{"controlHeight", 48.0}, {"rowHeight", 52.0}, {"contentPadding", 16.0}}));

    const Json& typography = t["runtimeTypography"];
    EXPECT_EQ(typography, t["typography"]);
    // The named styles are also written at the top level of the typography map. "title" is new and
    // goes to the end; "sizes" overwrites the value of the existing key but keeps that key's
    // place.
    EXPECT_EQ(keysOf(typography), (std::vector<std::string>{"styles", "fontScale", "fontFamilies", "sizes", "weights", "title"}));
    EXPECT_EQ(typography["title"], (Json{{"size", "md"}}));
    EXPECT_EQ(typography["sizes"], (Json{{"size", "20"}}));  // a style named like a key replaces it
    EXPECT_EQ(typography["fontScale"], 1.0);

    const Json& lookup = t["lookup"];
    EXPECT_EQ(keysOf(lookup), (std::vector<std::string>{"colors", "surfaces", "semantic", "status", "chartColors", "spacing",
                                                        "radius", "elevation", "durations", "fontSizes", "fontWeights"}));
    EXPECT_EQ(lookup["colors"].begin().key(), "primary-40");
    // The colour look-up starts with the palette keys and also takes in the surfaces, so one map
    // answers for "primary-40" and "surface" alike.
    EXPECT_EQ(lookup["colors"]["surface"], "#FAFAFA");
    EXPECT_EQ(lookup["surfaces"], t["surfaces"]);
    EXPECT_EQ(lookup["semantic"], t["runtimeSemanticColors"]);
    EXPECT_EQ(lookup["status"], (Json{{"info", "#0288D1"}}));
    EXPECT_EQ(lookup["durations"], (Json{{"fast", 150}}));
    // The JSON library treats 150 and 150.0 as equal, so the comparison above can't tell them
    // apart. This check makes sure durations stay integers.
    EXPECT_TRUE(lookup["durations"]["fast"].is_number_integer());
    EXPECT_EQ(lookup["spacing"], (Json{{"md", 16.0}}));
    EXPECT_EQ(t["runtimeSemanticColors"]["info"], "#0288D1");
}

// Runs the standard registry's defaults against a theme that defines some of the referenced names.
// References that resolve become plain values; the others keep their "@" text, so "@elevation.lg"
// stays as it is because just "md" was given.
TEST(ComponentTokens, DefaultsResolveAgainstShapeSurfacesSemanticAndPalette) {
    Json tokens =
        paletteTokens(Json{{"primary", {{"40", "#2156CB"}, {"90", "#DDE3FF"}, {"100", "#FFFFFF"}}}}, Json{{"danger", "#C62828"}});
    tokens["shape"] = Json{{"radius", {{"md", 8}, {"lg", 12}}}, {"elevation", {{"md", 2}}}};
    const Json c = compileOne(tokens).resolvedTokens()["runtimeComponentTokens"];
    EXPECT_EQ(c["card"]["radius"], 8.0);
    // The radius was given as the integer 8 but is stored as a floating-point number, which the
    // equality check alone would not show.
    EXPECT_TRUE(c["card"]["radius"].is_number_float());
    EXPECT_EQ(c["card"]["elevation"], 2.0);
    EXPECT_EQ(c["card"]["shadowColor"], "#000000");
    EXPECT_EQ(c["card"]["background"], compileOne(tokens).resolvedTokens()["cardBackground"]);
    EXPECT_EQ(c["dialog"]["elevation"], "@elevation.lg");  // no "lg" elevation
    EXPECT_EQ(c["badge"]["radius"], "@radius.circular");
    EXPECT_EQ(c["input"]["errorBorder"], "#C62828");
    EXPECT_EQ(c["button"]["background"], "#2156CB");
    EXPECT_EQ(c["button"]["hoverBackground"], "#DDE3FF");
    EXPECT_EQ(c["button"]["foreground"], "#FFFFFF");
    EXPECT_EQ(c["dataTable"]["elevation"], 0);
    EXPECT_EQ(c["navigation"]["background"], "@navigation");
    EXPECT_EQ(c["sidebar"]["selectedBackground"], "@sidebarSelectedBackground");
    EXPECT_EQ(keysOf(c).size(), 15u);
    EXPECT_EQ(keysOf(c).front(), "card");
    EXPECT_EQ(keysOf(c).back(), "snackbar");

    // The same defaults with an empty theme. The references reappear as text, which shows that the
    // values above came from the theme and not from the registry.
    const Json bare = compileOne(Json::object()).resolvedTokens()["runtimeComponentTokens"];
    EXPECT_EQ(bare["input"]["errorBorder"], "@danger");
    EXPECT_EQ(bare["card"]["radius"], "@radius.md");
}

// Resolves single references against maps that conflict on purpose: "border" is in two of them,
// and "radius.md" is both a shape entry and a semantic key. The result tells which source was
// asked first.
TEST(ComponentTokens, ResolutionOrder) {
    const OrderedMap<QString> surfaces = orderedColours({{"border", "#111111"}});
    const OrderedMap<QString> semantic =
        orderedColours({{"border", "#222222"}, {"primary", "#AAAAAA"}, {"radius.md", "#101010"}, {"shadow", "#333333"}});
    const OrderedMap<QString> flat =
        orderedColours({{"primary-40", "#2156CB"}, {"primary-30", "#0A3A9A"}, {"secondary-90", "#E0E0FF"}});
    const Json shape{{"radius", {{"md", 8}, {"sm", "4"}}}, {"elevation", Json::object()}};
    const Json layout{{"spacing", {{"md", 16}}}, {"breakpoints", Json::object()}, {"containerWidths", {{"lg", 1200}}}};
    const Json density{{"controlHeight", 48.0}, {"rowHeight", 52.0}, {"contentPadding", 16.0}};
    // The contexts hold references to these maps, so the maps are named locals that live to the
    // end of the test. The two contexts differ just in the dark flag.
    const ComponentResolutionContext light{shape, layout, density, surfaces, semantic, flat, false};
    const ComponentResolutionContext dark{shape, layout, density, surfaces, semantic, flat, true};
    auto resolve = [](const char* text, const ComponentResolutionContext& context) {
        return ThemeCompiler::resolveComponentValue(Json(text), context);
    };
    EXPECT_EQ(resolve("@radius.md", light), 8.0);
    EXPECT_EQ(resolve("@spacing.md", light), 16.0);
    EXPECT_EQ(resolve("@containerWidths.lg", light), 1200.0);
    EXPECT_EQ(resolve("@density.rowHeight", light), 52.0);
    // The entry exists, but it holds the text "4" and not a number, so the group look-up yields
    // nothing. No map has the whole name either, and the reference stays unchanged.
    EXPECT_EQ(resolve("@radius.sm", light), "@radius.sm");
    // Values that are not text are returned as they are, whether an object or a number; so is text
    // without a leading "@".
    EXPECT_EQ(ThemeCompiler::resolveComponentValue(Json{{"a", 1}}, light), (Json{{"a", 1}}));
    EXPECT_EQ(ThemeCompiler::resolveComponentValue(Json(3), light), 3);
    EXPECT_EQ(resolve("#FFFFFF", light), "#FFFFFF");
    EXPECT_EQ(resolve("@border", light), "#111111");           // surfaces first
    EXPECT_EQ(resolve("@primary", light), "#AAAAAA");          // then semantic
    EXPECT_EQ(resolve("@primaryContainer", dark), "#0A3A9A");  // then the palette alias
    // The same name needs a different tone by variant. Dark uses "primary-30", which is in the
    // palette; light needs "primary-90", which isn't, so the reference is left as text.
    EXPECT_EQ(resolve("@primaryContainer", light), "@primaryContainer");
    EXPECT_EQ(resolve("@secondary-90", light), "#E0E0FF");  // a palette key by its own name
    EXPECT_EQ(resolve("@radius.lg", light), "@radius.lg");
    EXPECT_EQ(resolve("@shadow", light), "#333333");
    // A name with two dots matches no group and no map key, and a lone "@" has no name at all.
    // Both come back unchanged and raise no error.
    EXPECT_EQ(resolve("@a.b.c", light), "@a.b.c");
    EXPECT_EQ(resolve("@", light), "@");

    // A failed group look-up goes on with the whole name.
    const Json noMd{{"radius", Json::object()}, {"elevation", Json::object()}};
    const ComponentResolutionContext fallThrough{noMd, layout, density, surfaces, semantic, flat, false};
    EXPECT_EQ(resolve("@radius.md", fallThrough), "#101010");
}

// Overrides of a registered component are limited to the tokens it declares: "radius" takes effect
// and "glow" is dropped. The unregistered "hero" has no such list, so it is kept whole and placed
// after the registered components.
TEST(ComponentTokens, VariantOverridesAndUnknownComponents) {
    Json variant = variantJson("v1", "light", "light", paletteTokens(Json{{"primary", {{"40", "#2156CB"}}}}));
    variant["componentValues"] =
        Json{{"card", {{"radius", 20}, {"glow", "#FFFFFF"}, {"border", nullptr}}}, {"hero", {{"tint", "@primary"}}}};
    const Json c =
        ThemeCompiler::standard().compile(metadataWith(Json::array({variant}))).resolvedTokens()["runtimeComponentTokens"];
    EXPECT_EQ(c["card"]["radius"], 20);
    EXPECT_FALSE(c["card"].contains("glow"));
    EXPECT_EQ(c["card"]["border"], c["dataTable"]["border"]);  // null falls back to the default
    // The reference stays unresolved although the theme does have a primary colour: values of an
    // unregistered component are copied as given.
    EXPECT_EQ(c["hero"], (Json{{"tint", "@primary"}}));
    EXPECT_EQ(keysOf(c).back(), "hero");
}

// Two runs are compared by their token maps, not as whole packages, because each package also
// records the time it was compiled.
TEST(ThemeCompiler, CompilingTwiceGivesEqualMapsAndItsJson) {
    Json tokens = paletteTokens(Json{{"primary", {{"40", "#2156CB"}, {"80", "#B3C5FF"}}}});
    const ThemeMetadata metadata =
        metadataWith(Json::array({variantJson("v1", "light", "light", tokens), variantJson("v2", "dark", "dark", tokens)}));
    const CompiledThemePackage a = ThemeCompiler::standard().compile(metadata);
    const CompiledThemePackage b = ThemeCompiler::standard().compile(metadata);
    EXPECT_EQ(a.tokensForVariant(QStringLiteral("dark")), b.tokensForVariant(QStringLiteral("dark")));
    EXPECT_EQ(a.source(), metadata);
    EXPECT_EQ(a.defaultVariant().code, u"light");
    const Json json = a.toJson();
    EXPECT_EQ(keysOf(json),
              (std::vector<std::string>{"source", "defaultVariant", "allVariants", "resolvedTokens", "resolvedTokensByVariant",
                                        "assignments", "compiledAt", "compilerVersion"}));
    // Each code equals its type name here, so the aliases coincide with the codes and the map has
    // two keys instead of four.
    EXPECT_EQ(keysOf(json["resolvedTokensByVariant"]), (std::vector<std::string>{"light", "dark"}));
    EXPECT_EQ(json["resolvedTokensByVariant"]["dark"]["primary"], "#B3C5FF");
    EXPECT_EQ(json["resolvedTokens"], json["resolvedTokensByVariant"]["light"]);
    // The trailing "Z" marks the written time as UTC, so readers need not know the time zone of
    // the machine that compiled the theme.
    EXPECT_TRUE(QString::fromStdString(json["compiledAt"].get<std::string>()).endsWith(u'Z'));
    EXPECT_EQ(json["compilerVersion"], "1.0.0");
    EXPECT_EQ(json["source"], metadata.toJson());
}

}  // namespace
}  // namespace nuvra::theme
