/*
 * Pins down the JSON format of theme packages: which keys are written and in what order, which
 * defaults replace missing or mistyped input, and which input is refused with ThemeFormatError.
 * One large fixture drives the round-trip and copy tests, while the remaining tests build small
 * JSON objects that isolate a single rule. Many checks read a value and then look at the JSON
 * written from it, so reader and writer are tested together. Tests that involve the current time
 * bracket it between clock readings instead of expecting an exact value.
 */
#include "platform/theme/package/theme_json.h"
#include "platform/theme/package/theme_metadata.h"

#include <gtest/gtest.h>

namespace nuvra::theme {
namespace {

// Returns the keys in the order the object stores them. Comparing the result with a Keys list
// therefore checks the order of the keys as well as their presence.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

using Keys = std::vector<std::string>;

// Fills nearly every part of the format, with a few deliberate irregularities: a number among the
// tags, a manifest that has "themeId" but no "id", a build time with a +03:00 offset, a second
// variant with neither tokens nor component values, and a favicon without "source". The round-trip
// test relies on each of these.
const char* const kFullPackage = R"json({
  "metadata": {
    "id": "theme-1", "code": "ocean", "name": {"en": "Ocean", "ar": "محيط"},
    "description": {"en": "Blue"}, "version": "2.1.0", "category": "enterprise",
    "applicationType": "desktop", "status": "published", "tags": ["blue", 7],
    "parentThemeId": "base-1",
    "manifest": {"themeId": "theme-1", "code": "ocean", "version": "2.1.0", "name": {"en": "Ocean"},
                 "schemaVersion": "1.1.0", "engineVersion": "1.2.0", "themeStudioVersion": "3.0.0",
                 "minPlatformVersion": "1.0.5", "dependencies": ["fonts"], "supportedClients": ["desktop"],
                 "signature": "sig", "buildTimestamp": "2024-05-01T08:30:00.000+03:00"},
    "variants": [
      {"id": "v-light", "code": "light", "type": "light",
       "tokens": {
         "palette": {"materialFamilies": {"primary": {"40": "#2156CB", "80": "#B3C5FF"}},
                     "semantic": {"success": "#1F9B74"}, "status": {"info": "#0288D1"},
                     "chartColors": ["#111111", "#222222"], "heatmap": ["#FFFFFF"]},
         "typography": {"fontFamilies": {"en": {"primary": "Roboto"}}, "fontScale": 1.1,
                        "sizes": {"md": 14}, "weights": {"bold": 700},
                        "styles": {"title": {"size": "md", "weight": "bold", "lineHeight": 1.2,
                                             "letterSpacing": 0.1, "family": "Roboto"}}},
         "shape": {"radius": {"md": 8}, "elevation": {"md": 2}, "borders": {"width": 1},
                   "shadows": {"card": {"x": 0, "y": 2, "blur": 6, "color": "#00000033"}}},
         "layout": {"spacing": {"md": 16}, "breakpoints": {"lg": 1280}, "grid": {"rowHeight": 52},
                    "containerWidths": {"lg": 1200}},
         "motion": {"durationsMs": {"fast": 150}, "easings": {"standard": "ease"},
                    "transitions": {"page": "fade"}, "reduceMotion": true},
         "accessibility": {"minimumContrastRatio": 3.5, "targetContrastRatio": 7, "focusVisible": false,
                           "screenReaderOptimized": true, "highContrast": true, "options": {"a": 1}},
         "extra": {"sidebarBackground": "#0C1526"}},
       "componentValues": {"card": {"componentId": "card", "values": {"radius": 12}}},
       "extendsVariantId": "base-light"},
      {"id": "v-dark", "code": "dark", "type": "dark"}
    ],
    "componentTokenRegistry": {"card": {"componentId": "card", "schemaVersion": "1.0.0",
        "fields": {"radius": {"type": "number", "defaultValue": "@radius.md", "required": true,
                              "description": "Corner"}}, "description": "Cards"}},
    "audit": {"createdAt": "2024-05-01T08:30:00.000Z", "updatedAt": "2024-05-02T09:00:00.123Z",
              "createdBy": "ana", "updatedBy": "ben"},
    "extensionFields": {"custom": [1, 2]}
  },
  "brandProfile": {"id": "b-1", "code": "ocean", "name": {"en": "Ocean"}, "themeId": "theme-1",
                   "enterpriseId": "e-1",
                   "logo": {"source": "url", "uri": "https://x/logo.png", "mimeType": "image/png",
                            "darkVariantUri": "https://x/logo-dark.png", "accessibilityLabel": "Logo"},
                   "favicon": {"uri": "https://x/fav.ico"}, "iconPack": "material"}
})json";

// Reads, writes and reads again through real text, so that dump and parse are part of the loop.
// The first write may normalise the input; from then on both the values and the text must stay the
// same.
TEST(ThemePackageRoundTrip, ReadWriteReadIsEqualAndKeepsKeyOrder) {
    const ThemePackage first = ThemePackage::fromJson(Json::parse(kFullPackage));
    const Json written = first.toJson();
    const ThemePackage second = ThemePackage::fromJson(Json::parse(written.dump()));
    EXPECT_EQ(first, second);
    // Comparing the dumped text also catches differences in key order and in the way numbers are
    // printed.
    EXPECT_EQ(second.toJson().dump(), written.dump());

    EXPECT_EQ(keysOf(written), (Keys{"metadata", "brandProfile"}));
    const Json& metadata = written["metadata"];
    EXPECT_EQ(keysOf(metadata),
              (Keys{"id", "code", "name", "description", "version", "category", "applicationType", "status", "tags",
                    "parentThemeId", "manifest", "variants", "componentTokenRegistry", "audit", "extensionFields"}));
    // The manifest is written with "id", although the fixture supplies only "themeId"; the reader
    // has already folded one into the other.
    EXPECT_EQ(keysOf(metadata["manifest"]),
              (Keys{"id", "code", "version", "name", "schemaVersion", "engineVersion", "themeStudioVersion", "minPlatformVersion",
                    "dependencies", "supportedClients", "signature", "buildTimestamp"}));
    EXPECT_EQ(keysOf(metadata["audit"]), (Keys{"createdAt", "updatedAt", "createdBy", "updatedBy"}));
    const Json& variant = metadata["variants"][0];
    EXPECT_EQ(keysOf(variant), (Keys{"id", "code", "type", "tokens", "componentValues", "extendsVariantId"}));
    // The dark variant has no tokens or component values in the fixture, yet both keys are
    // written. Only the optional "extendsVariantId" is left out when it has no value.
    EXPECT_EQ(keysOf(metadata["variants"][1]), (Keys{"id", "code", "type", "tokens", "componentValues"}));
    const Json& tokens = variant["tokens"];
    EXPECT_EQ(keysOf(tokens), (Keys{"palette", "typography", "shape", "layout", "motion", "accessibility", "extra"}));
    EXPECT_EQ(keysOf(tokens["palette"]), (Keys{"materialFamilies", "semantic", "status", "chartColors", "heatmap"}));
    EXPECT_EQ(keysOf(tokens["typography"]), (Keys{"fontFamilies", "fontScale", "sizes", "weights", "styles"}));
    EXPECT_EQ(keysOf(tokens["typography"]["styles"]["title"]), (Keys{"size", "weight", "lineHeight", "letterSpacing", "family"}));
    EXPECT_EQ(keysOf(tokens["shape"]), (Keys{"radius", "elevation", "borders", "shadows"}));
    EXPECT_EQ(keysOf(tokens["shape"]["shadows"]["card"]), (Keys{"x", "y", "blur", "color"}));
    EXPECT_EQ(keysOf(tokens["layout"]), (Keys{"spacing", "breakpoints", "grid", "containerWidths"}));
    EXPECT_EQ(keysOf(tokens["motion"]), (Keys{"durationsMs", "easings", "transitions", "reduceMotion"}));
    EXPECT_EQ(keysOf(tokens["accessibility"]), (Keys{"minimumContrastRatio", "targetContrastRatio", "focusVisible",
                                                     "screenReaderOptimized", "highContrast", "options"}));
    EXPECT_EQ(keysOf(variant["componentValues"]["card"]), (Keys{"componentId", "values"}));
    EXPECT_EQ(keysOf(metadata["componentTokenRegistry"]["card"]),
              (Keys{"componentId", "schemaVersion", "fields", "description"}));
    EXPECT_EQ(keysOf(metadata["componentTokenRegistry"]["card"]["fields"]["radius"]),
              (Keys{"type", "defaultValue", "required", "description"}));
    const Json& brand = written["brandProfile"];
    EXPECT_EQ(keysOf(brand), (Keys{"id", "code", "name", "themeId", "enterpriseId", "logo", "favicon", "iconPack"}));
    EXPECT_EQ(keysOf(brand["logo"]), (Keys{"source", "uri", "mimeType", "darkVariantUri", "accessibilityLabel"}));
    // The fixture's favicon holds just a "uri"; "source" is filled in with "url" on reading and
    // then written out. The optional image fields stay absent.
    EXPECT_EQ(brand["favicon"], (Json{{"source", "url"}, {"uri", "https://x/fav.ico"}}));

    // Values that carry a format of their own.
    EXPECT_EQ(metadata["tags"], (Json::array({"blue", "7"})));
    EXPECT_EQ(metadata["status"], "published");
    // Audit times are written in UTC with milliseconds, while the manifest's build time keeps the
    // offset it was read with. Converting the latter to UTC would turn 08:30+03:00 into 05:30Z and
    // break the next check.
    EXPECT_EQ(metadata["audit"]["updatedAt"], "2024-05-02T09:00:00.123Z");
    EXPECT_EQ(metadata["manifest"]["buildTimestamp"], "2024-05-01T08:30:00.000+03:00");
    EXPECT_EQ(tokens["accessibility"]["targetContrastRatio"], 7.0);
    EXPECT_EQ(tokens["typography"]["weights"]["bold"], 700);
    // JSON numbers compare by value, so 700 would also equal 700.0. This line makes sure that the
    // weight is still stored as an integer.
    EXPECT_TRUE(tokens["typography"]["weights"]["bold"].is_number_integer());
}

// With no "metadata" key at all the package keeps its default metadata, so every expectation here
// is a fixed value.
TEST(ThemePackageRead, EmptyObjectGivesTheEmptyMetadata) {
    const ThemePackage package = ThemePackage::fromJson(Json::object());
    const ThemeMetadata& m = package.metadata;
    EXPECT_TRUE(m.id.isEmpty());
    EXPECT_EQ(m.version, u"1.0.0");
    EXPECT_EQ(m.category, ThemeCategory::system);
    EXPECT_EQ(m.applicationType, ApplicationType::web);
    EXPECT_EQ(m.status, ThemeStatus::draft);
    EXPECT_FALSE(package.brandProfile);
    EXPECT_EQ(m.manifest, ThemeManifest{});
    const Json written = package.toJson();
    EXPECT_EQ(keysOf(written), (Keys{"metadata"}));
    // The 1970 times show that the audit reader did not run, since it would have put in the
    // current time. The absent createdBy and updatedBy are omitted, not written as null.
    EXPECT_EQ(written["metadata"]["audit"],
              (Json{{"createdAt", "1970-01-01T00:00:00.000Z"}, {"updatedAt", "1970-01-01T00:00:00.000Z"}}));
    EXPECT_EQ(keysOf(written["metadata"]), (Keys{"id", "code", "name", "description", "version", "category", "applicationType",
                                                 "status", "tags", "manifest", "variants", "componentTokenRegistry", "audit"}));
    EXPECT_EQ(written["metadata"]["manifest"]["schemaVersion"], "1.0.0");
}

// The number map reader does not convert text: "16" is refused even though it looks like a number.
// The bad value sits in the second variant, which shows that one faulty entry deep in the tree
// stops the whole read.
TEST(ThemePackageRead, ANonNumberInANumberMapFailsTheWholePackage) {
    Json package = Json::parse(kFullPackage);
    package["metadata"]["variants"][1]["tokens"] = Json{{"layout", {{"spacing", {{"md", "16"}}}}}};
    // A try block is used instead of EXPECT_THROW because the message is checked too: it has to
    // name both the entry and the map that holds it. FAIL() covers the case where nothing is
    // thrown.
    try {
        ThemePackage::fromJson(package);
        FAIL() << "expected ThemeFormatError";
    } catch (const ThemeFormatError& error) {
        EXPECT_TRUE(error.message().contains(u"\"md\" of \"spacing\"")) << error.message().toStdString();
    }
}

// A string and a null are handled alike: neither is an object, so the package default stays and no
// error is raised.
TEST(ThemePackageRead, MetadataThatIsNotAnObjectIsTheEmptyMetadata) {
    EXPECT_EQ(ThemePackage::fromJson(Json{{"metadata", "x"}}).metadata, ThemeMetadata::empty());
    EXPECT_EQ(ThemePackage::fromJson(Json{{"metadata", nullptr}}).metadata, ThemeMetadata::empty());
    // Holds only while the default audit times of a plain ThemeMetadata equal the epoch that
    // empty() sets.
    EXPECT_EQ(ThemeMetadata{}, ThemeMetadata::empty());
}

// One row of the enum table: the JSON key to set, the text to put there, and the text expected
// after reading and writing. The expected value is a wire name, so a fallback shows up as the name
// of the default.
struct EnumCase {
    const char* key;
    const char* value;
    const char* expected;
};

class ThemeEnumReading : public ::testing::TestWithParam<EnumCase> {};

TEST_P(ThemeEnumReading, MatchesExactlyAndCaseSensitively) {
    const auto& c = GetParam();
    // The single empty variant gives the "type" rows an object to write into; the other keys
    // belong to the metadata itself.
    Json metadata{{"variants", Json::array({Json::object()})}};
    if (std::string(c.key) == "type") {
        metadata["variants"][0]["type"] = c.value;
    } else {
        metadata[c.key] = c.value;
    }
    const Json written = ThemeMetadata::fromJson(metadata).toJson();
    // The value is looked up in the written JSON, so a row passes only if the reader's name table
    // and wireName agree.
    const Json& actual = std::string(c.key) == "type" ? written["variants"][0]["type"] : written[c.key];
    EXPECT_EQ(actual, c.expected) << c.key << "=" << c.value;
}

// Text in the wrong case falls back to the default instead of being matched loosely: "PUBLISHED"
// becomes "draft" and "User" becomes "system". The word "applicationType" is a valid category but
// not a valid application type, so the same input is kept under one key and replaced by "web"
// under the other.
INSTANTIATE_TEST_SUITE_P(Table, ThemeEnumReading,
                         ::testing::Values(EnumCase{"status", "PUBLISHED", "draft"}, EnumCase{"status", "archived", "archived"},
                                           EnumCase{"status", "Deprecated", "draft"}, EnumCase{"type", "HighContrast", "light"},
                                           EnumCase{"type", "highContrast", "highContrast"}, EnumCase{"type", "dark", "dark"},
                                           EnumCase{"applicationType", "applicationType", "web"},
                                           EnumCase{"applicationType", "print", "print"},
                                           EnumCase{"category", "applicationType", "applicationType"},
                                           EnumCase{"category", "User", "system"}));

// Two separate fallbacks meet here. The metadata id is taken from the manifest's "themeId" and not
// from its "id", giving "t-1", while the manifest prefers its own "id", giving "m-1", and uses
// "themeId" only without one. Numbers are accepted as ids and turned into text, so 42 becomes
// "42".
TEST(ThemeMetadataRead, IdFallsBackToTheManifestThemeId) {
    const ThemeMetadata m = ThemeMetadata::fromJson(Json{{"manifest", {{"id", "m-1"}, {"themeId", "t-1"}}}});
    EXPECT_EQ(m.id, u"t-1");
    EXPECT_EQ(m.manifest.id, u"m-1");
    EXPECT_EQ(ThemeMetadata::fromJson(Json{{"manifest", {{"themeId", 42}}}}).id, u"42");
    EXPECT_EQ(ThemeManifest::fromJson(Json{{"themeId", "t-2"}}).id, u"t-2");
    EXPECT_EQ(ThemeMetadata::fromJson(Json{{"id", 2}, {"manifest", {{"themeId", "t"}}}}).id, u"2");
}

// There is no "audit" object, so the keys are read from the metadata level. The created time moves
// from 08:00+03:00 to 05:00 UTC, and the unreadable updated time is replaced by the current time,
// which must fall between the two clock readings.
TEST(ThemeMetadataRead, AuditFallsBackToTheMetadataKeysAndConvertsToUtc) {
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const ThemeMetadata m = ThemeMetadata::fromJson(
        Json{{"createdAt", "2024-05-01T08:00:00+03:00"}, {"updatedAt", "not a date"}, {"createdBy", "ana"}});
    const QDateTime after = QDateTime::currentDateTimeUtc();
    EXPECT_EQ(m.audit.createdAt, QDateTime(QDate(2024, 5, 1), QTime(5, 0), Qt::UTC));
    // QDateTime equality compares instants, so the check above would also pass for 08:00 at
    // +03:00. This one proves that the stored value was really converted to UTC.
    EXPECT_EQ(m.audit.createdAt.timeSpec(), Qt::UTC);
    EXPECT_GE(m.audit.updatedAt, before);
    EXPECT_LE(m.audit.updatedAt, after);
    EXPECT_EQ(m.audit.createdBy, QStringLiteral("ana"));
    EXPECT_EQ(Json::parse(m.toJson().dump())["audit"]["createdAt"], "2024-05-01T05:00:00.000Z");
}

// A bad build time is dropped, unlike a bad audit time, which becomes the current time. The second
// check confirms that the key then disappears from the output too.
TEST(ThemeMetadataRead, ManifestDropsAnUnparsableBuildTimestamp) {
    EXPECT_FALSE(ThemeManifest::fromJson(Json{{"buildTimestamp", "yesterday"}}).buildTimestamp);
    EXPECT_FALSE(ThemeManifest::fromJson(Json{{"buildTimestamp", "yesterday"}}).toJson().contains("buildTimestamp"));
}

// The leading 1 is skipped, so the object after it lands at index 0 and becomes the default
// variant. Its missing id stays empty and its missing type reads as light.
TEST(ThemeMetadataRead, VariantListSkipsItemsThatAreNotObjects) {
    const ThemeMetadata m = ThemeMetadata::fromJson(Json{{"variants", Json::array({1, Json{{"code", "dark"}}})}});
    ASSERT_EQ(m.variants.size(), 1u);
    EXPECT_EQ(m.variants[0].code, u"dark");
    EXPECT_TRUE(m.variants[0].id.isEmpty());
    EXPECT_EQ(m.variants[0].type, VariantType::light);
    // Addresses are compared, not values, because both lookups must return a pointer into the
    // vector and not to a copy.
    EXPECT_EQ(m.defaultVariant(), &m.variants[0]);
    EXPECT_EQ(m.variantByCode(QStringLiteral("dark")), &m.variants[0]);
    EXPECT_EQ(m.variantByCode(QStringLiteral("Dark")), nullptr);
    EXPECT_EQ(ThemeMetadata{}.defaultVariant(), nullptr);
}

// "components" is a second name for the same data, consulted only if "componentValues" is missing
// or null. The two are not merged.
TEST(ThemeVariantRead, ComponentValuesComeFromComponentsOnlyWhenMissing) {
    const ThemeVariant bare = ThemeVariant::fromJson(Json{{"components", {{"card", {{"radius", 8}}}}}});
    ASSERT_TRUE(bare.componentValues.find(QStringLiteral("card")));
    EXPECT_EQ(bare.componentValues.find(QStringLiteral("card"))->values, (Json{{"radius", 8}}));

    const ThemeVariant both = ThemeVariant::fromJson(
        Json{{"componentValues", {{"input", {{"radius", 4}}}}}, {"components", {{"card", {{"radius", 8}}}}}});
    // "card" appears only under "components", which is ignored as soon as "componentValues" holds
    // a value.
    EXPECT_FALSE(both.componentValues.contains(QStringLiteral("card")));
    EXPECT_TRUE(both.componentValues.contains(QStringLiteral("input")));

    const ThemeVariant nulled =
        ThemeVariant::fromJson(Json{{"componentValues", nullptr}, {"components", {{"card", {{"radius", 8}}}, {"skip", 3}}}});
    // A null "componentValues" counts as missing, so "components" is used. Its "skip" entry is a
    // number and is dropped, which leaves "card" alone.
    EXPECT_EQ(nulled.componentValues.size(), 1u);

    // The writer's wrapper is unwrapped on reading.
    const ThemeVariant again = ThemeVariant::fromJson(Json::parse(bare.toJson().dump()));
    EXPECT_EQ(again.componentValues, bare.componentValues);
}

// The order is the requested language, then English, then Arabic, then the first text present, and
// finally an empty string. Asking for "ku" with only "ar" and "tr" available therefore gives the
// Arabic text.
TEST(LocalizedString, GetFallsBackToEnglishArabicThenTheFirstText) {
    auto of = [](Json json) { return LocalizedString::fromJson(json); };
    EXPECT_EQ(of(Json{{"en", "A"}, {"ar", "B"}}).get(QStringLiteral("ku")), u"A");
    EXPECT_EQ(of(Json{{"ar", "B"}, {"tr", "C"}}).get(QStringLiteral("ku")), u"B");
    EXPECT_EQ(of(Json{{"tr", "C"}}).get(QStringLiteral("ar")), u"C");
    // An empty text that exists for the requested language is an answer in itself and does not
    // trigger the fallback to "A".
    EXPECT_EQ(of(Json{{"ku", ""}, {"en", "A"}}).get(QStringLiteral("ku")), u"");
    EXPECT_EQ(of(Json::object()).get(QStringLiteral("en")), u"");
    EXPECT_EQ(of(Json{{"en", nullptr}, {"ar", 3}}).get(QStringLiteral("ar")), u"3");
    // A null entry behaves as though the language were absent, and nothing remains to fall back
    // on.
    EXPECT_EQ(of(Json{{"en", nullptr}}).get(QStringLiteral("en")), u"");
    EXPECT_TRUE(of(Json("text")).isEmpty());
    // Emptiness is about having no entries, so one entry with an empty text already counts as not
    // empty.
    EXPECT_TRUE(of(Json{{"en", ""}}).isNotEmpty());
}

// Images are stricter than the brand profile around them. A bare URL string as logo throws, a null
// logo is read as no logo, and a "brandProfile" that is itself a string is simply ignored.
TEST(BrandProfileRead, AnImageThatIsNotAnObjectFailsThePackage) {
    Json package{{"brandProfile", {{"id", "b"}, {"logo", "https://x/logo.png"}}}};
    EXPECT_THROW(ThemePackage::fromJson(package), ThemeFormatError);
    package["brandProfile"]["logo"] = nullptr;
    EXPECT_FALSE(ThemePackage::fromJson(package).brandProfile->logo);
    EXPECT_FALSE(ThemePackage::fromJson(Json{{"brandProfile", "x"}}).brandProfile);
}

// Covers both copy methods. withStatus may change only the status and the updated time, so
// updatedBy keeps naming the earlier editor.
TEST(ThemeMetadataCopies, WithStatusMovesUpdatedAtOnly) {
    ThemeMetadata m = ThemeMetadata::fromJson(Json::parse(kFullPackage)["metadata"]);
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const ThemeMetadata archived = m.withStatus(ThemeStatus::archived);
    EXPECT_EQ(archived.status, ThemeStatus::archived);
    EXPECT_EQ(archived.audit.createdAt, m.audit.createdAt);
    EXPECT_EQ(archived.audit.createdBy, m.audit.createdBy);
    EXPECT_EQ(archived.audit.updatedBy, m.audit.updatedBy);
    EXPECT_GE(archived.audit.updatedAt, before);
    EXPECT_EQ(archived.variants, m.variants);

    // An empty vector is a given value and clears the variants; the std::nullopt arguments leave
    // their fields as they were. The audit must match too, because copyWith does not move the
    // updated time.
    const ThemeMetadata renamed = m.copyWith(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::vector<ThemeVariant>{});
    EXPECT_TRUE(renamed.variants.empty());
    EXPECT_EQ(renamed.audit, m.audit);
    EXPECT_EQ(renamed.status, m.status);
    const ThemeMetadata tagged = m.copyWith(LocalizedString::fromJson(Json{{"en", "N"}}), std::nullopt, ThemeCategory::user,
                                            QStringList{QStringLiteral("t")});
    EXPECT_EQ(tagged.name.get(QStringLiteral("en")), u"N");
    EXPECT_EQ(tagged.category, ThemeCategory::user);
    EXPECT_EQ(tagged.tags, QStringList{QStringLiteral("t")});
    EXPECT_EQ(tagged.description, m.description);
}

// Integers and floating-point numbers stay distinguishable as text: 2 gives "2" but 2.0 gives
// "2.0". Very large and very small values switch to exponent form, and null becomes an empty
// string.
TEST(ThemeJsonTextForm, NumbersKeepTheirKind) {
    EXPECT_EQ(themejson::textForm(Json(2)), u"2");
    EXPECT_EQ(themejson::textForm(Json(2.5)), u"2.5");
    EXPECT_EQ(themejson::textForm(Json(2.0)), u"2.0");
    EXPECT_EQ(themejson::textForm(Json(-0.001)), u"-0.001");
    EXPECT_EQ(themejson::textForm(Json(1e21)), u"1e+21");
    EXPECT_EQ(themejson::textForm(Json(1.5e-7)), u"1.5e-7");
    EXPECT_EQ(themejson::textForm(Json(123456.0)), u"123456.0");
    EXPECT_EQ(themejson::textForm(Json(true)), u"true");
    EXPECT_EQ(themejson::textForm(Json()), u"");
}

}  // namespace
}  // namespace nuvra::theme
