/*
 * Checks a theme's manifest, metadata and palettes and reports each problem as a diagnostic with a
 * severity, a code, a message and a path. The check functions read the metadata and append to a
 * Findings object passed by reference, so the order of the calls is the order of the diagnostics,
 * which the tests compare. A problem does not stop the checks that follow, so one run can report
 * several. ThemeValidator joins the manifest result, the metadata result and the palette findings.
 * Errors make a result invalid, while warnings leave it valid.
 */
#include "platform/theme/validation/theme_validators.h"

#include "platform/theme/color/hex_color_codec.h"
#include "platform/theme/color/theme_contrast.h"

#include <QSet>

#include <algorithm>

namespace nuvra::theme {
namespace {

// Ratios below this fail and a ratio equal to it passes. The contrast messages spell out 4.5:1 as
// text, so they have to change along with this value.
constexpr double kAaRatio = 4.5;

// Text made of spaces alone counts as blank, as an empty string does.
bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

QString quoted(const QString& text) { return u'"' + text + u'"'; }

// Keeps diagnostics in the order they are reported. A check adds through error or warning, and the
// validator then hands out result.
class Findings {
public:
    void error(const char* code, QString path, QString message) {
        add(ValidationSeverity::error, code, std::move(path), std::move(message));
    }
    void warning(const char* code, QString path, QString message) {
        add(ValidationSeverity::warning, code, std::move(path), std::move(message));
    }
    ValidationResult result;

private:
    void add(ValidationSeverity severity, const char* code, QString path, QString message) {
        // The braces take the message before the path, the reverse of this function's parameters.
        // Both are strings, so a swap would still compile and put each text in the other's place.
        result.diagnostics.push_back({severity, QString::fromLatin1(code), std::move(message), std::move(path)});
    }
};

void checkIdentity(const ThemeMetadata& m, Findings& out) {
    if (isBlank(m.id)) out.error("METADATA_MISSING_ID", "id", "Theme id is required.");
    if (isBlank(m.code)) out.error("METADATA_MISSING_CODE", "code", "Theme code is required.");
    // This looks at the name as a whole and not at the texts inside it: a name of {"en": ""}
    // passes.
    if (m.name.isEmpty()) out.error("METADATA_MISSING_NAME", "name", "Theme name is required.");
    if (isBlank(m.version)) out.error("METADATA_MISSING_VERSION", "version", "Theme version is required.");
}

void checkVariants(const ThemeMetadata& m, Findings& out) {
    if (m.variants.empty()) {
        out.error("METADATA_VARIANTS_EMPTY", "variants", "At least one theme variant is required.");
        // The missing variants are reported once here, and there are no ids or codes left to
        // compare.
        return;
    }
    QSet<QString> ids;
    QSet<QString> codes;
    for (const auto& variant : m.variants) {
        if (isBlank(variant.id)) out.error("VARIANT_MISSING_ID", "variants[].id", "Variant id is required.");
        if (isBlank(variant.code)) out.error("VARIANT_MISSING_CODE", "variants[].code", "Variant code is required.");
        // The lookup comes before the insert, or every variant would match itself. Only the later
        // one of a pair is reported. Blank ids go into the set too, so two variants with an empty
        // id give two missing-id errors and one duplicate error.
        if (ids.contains(variant.id)) {
            out.error("METADATA_DUPLICATE_VARIANT_ID", "variants", "Duplicate variant id: " + variant.id);
        }
        if (codes.contains(variant.code)) {
            out.error("METADATA_DUPLICATE_VARIANT_CODE", "variants", "Duplicate variant code: " + variant.code);
        }
        ids.insert(variant.id);
        codes.insert(variant.code);
    }
}

// Compares each variant's component overrides with the registry. Both findings are warnings, so a
// theme with unknown components or tokens can still be valid.
void checkComponentValues(const ThemeMetadata& m, const ComponentTokenRegistry& registry, Findings& out) {
    for (const auto& variant : m.variants) {
        const QString base = "variants." + variant.code + ".componentValues.";
        for (const auto& [componentId, overrides] : variant.componentValues) {
            const ComponentTokenDefinition* definition = registry.find(componentId);
            if (definition == nullptr) {
                out.warning("COMPONENT_NOT_REGISTERED", base + componentId,
                            "Component " + quoted(componentId) + " is not registered in the token registry.");
                // Without a definition there is no field list to hold the tokens against, so an
                // unknown component gives one warning however many tokens it sets.
                continue;
            }
            for (const auto& [token, value] : overrides.values.items()) {
                const QString tokenName = QString::fromStdString(token);
                if (definition->fields.contains(tokenName)) continue;
                out.warning("COMPONENT_TOKEN_UNKNOWN", base + componentId + "." + tokenName,
                            "Token " + quoted(tokenName) + " is not defined for component " + quoted(componentId) + ".");
            }
        }
    }
}

void checkStatus(const ThemeMetadata& m, Findings& out) {
    // The rules below apply to published themes only; a theme in another status may lack a light
    // or dark variant.
    if (m.status != ThemeStatus::published) return;
    const bool hasLight = std::any_of(m.variants.begin(), m.variants.end(), [](const auto& v) { return v.isLightVariant(); });
    const bool hasDark = std::any_of(m.variants.begin(), m.variants.end(), [](const auto& v) { return v.isDarkVariant(); });
    if (!hasLight || !hasDark) {
        out.error("PUBLISHED_THEME_MISSING_VARIANTS", "variants",
                  "Published theme must define both \"light\" and \"dark\" variants.");
    }
    // Tested separately from the variant rule, so a published user theme without a dark variant
    // gets both the error and this warning.
    if (m.category == ThemeCategory::user) {
        out.warning("USER_THEME_PUBLISHED", "status", "User-level themes are usually drafts; publishing is unusual.");
    }
}

// Gives no colour when the key is absent or its value can't be parsed. The contrast check then
// skips the pair and reports nothing about the value itself.
std::optional<ThemeColor> extraColor(const ThemeVariant& variant, const char* key) {
    const Json& extra = variant.tokens.extra;
    const auto it = extra.find(key);
    if (it == extra.end()) return std::nullopt;
    return HexColorCodec::tryParse(*it);
}

// Rounds for display only; the comparison uses the full ratio. A ratio of 4.497 fails and is shown
// as 4.50.
QString ratioText(double ratio) { return QString::number(ratio, 'f', 2); }

void checkSurfaceContrast(const ThemeMetadata& m, Findings& out) {
    for (const auto& variant : m.variants) {
        const QString base = "variants." + variant.code + ".tokens.extra.";
        const auto background = extraColor(variant, "sidebarBackground");
        const auto foreground = extraColor(variant, "sidebarForeground");
        if (background && foreground) {
            const double ratio = contrastRatio(*foreground, *background);
            if (ratio < kAaRatio) {
                out.error("SURFACE_CONTRAST_INSUFFICIENT", base + "sidebarForeground",
                          "Variant " + quoted(variant.code) + ": Contrast ratio between sidebar foreground and background is " +
                              ratioText(ratio) + ":1, which is below the WCAG AA requirement of 4.5:1.");
            }
        }
        const auto selectedBackground = extraColor(variant, "sidebarSelectedBackground");
        const auto selectedForeground = extraColor(variant, "sidebarSelectedForeground");
        // The sidebar background is needed here as well, because a translucent selection is seen
        // on top of it. When it is absent or unreadable, the selected pair is skipped too.
        if (selectedBackground && selectedForeground && background) {
            const ThemeColor composite = ThemeContrastEvaluator::compositeOver(*selectedBackground, *background);
            // The text is measured against the blended colour and not the raw selection colour:
            // white at low opacity over a dark sidebar stays dark, so white text on it can pass.
            const double ratio = contrastRatio(*selectedForeground, composite);
            if (ratio < kAaRatio) {
                out.error("SELECTED_FOREGROUND_CONTRAST_INSUFFICIENT", base + "sidebarSelectedForeground",
                          "Variant " + quoted(variant.code) +
                              ": Contrast ratio between selected foreground and composite background is " + ratioText(ratio) +
                              ":1, below the WCAG AA requirement of 4.5:1.");
            }
        }
    }
}

// Expects five colour families in each variant, each with a tone 40. Gaps are warnings, reported
// in the order of kFamilies.
void checkPaletteCompleteness(const ThemeMetadata& m, Findings& out) {
    static const QString kFamilies[] = {"primary", "secondary", "tertiary", "neutral", "error"};
    for (const auto& variant : m.variants) {
        const QString base = "variants." + variant.code + ".tokens.palette.materialFamilies";
        for (const QString& family : kFamilies) {
            const ColorFamily* tones = variant.tokens.palette.materialFamilies.find(family);
            // A missing family gets this warning alone; its tone is looked at only when the family
            // exists.
            if (tones == nullptr) {
                out.warning("PALETTE_MISSING_FAMILY", base,
                            "Variant " + variant.code + " is missing palette family " + quoted(family) + ".");
            } else if (!tones->contains(QStringLiteral("40"))) {
                out.warning("PALETTE_MISSING_TONE_40", base + "." + family + ".tones",
                            "Variant " + variant.code + " palette family " + quoted(family) + " should include tone 40.");
            }
        }
    }
}

}  // namespace

// A blank id or schema version is an error; a blank engine version or an empty client list is only
// a warning.
ValidationResult ManifestValidator::validate(const ThemeManifest& manifest) {
    Findings out;
    if (isBlank(manifest.id)) {
        out.error("MANIFEST_MISSING_THEME_ID", "manifest.themeId", "Theme manifest must reference a theme id.");
    }
    if (isBlank(manifest.schemaVersion)) {
        out.error("MANIFEST_MISSING_SCHEMA_VERSION", "manifest.schemaVersion", "Schema version is required.");
    }
    if (isBlank(manifest.engineVersion)) {
        out.warning("MANIFEST_MISSING_ENGINE_VERSION", "manifest.engineVersion", "Engine version should be specified.");
    }
    if (manifest.supportedClients.isEmpty()) {
        out.warning("MANIFEST_NO_SUPPORTED_CLIENTS", "manifest.supportedClients",
                    "No supported clients declared; theme may not be portable.");
    }
    return out.result;
}

// Does not look at the manifest or at palette completeness; ThemeValidator adds those.
ValidationResult MetadataValidator::validate(const ThemeMetadata& metadata, const ComponentTokenRegistry& registry) {
    Findings out;
    checkIdentity(metadata, out);
    checkVariants(metadata, out);
    checkComponentValues(metadata, registry, out);
    checkStatus(metadata, out);
    checkSurfaceContrast(metadata, out);
    return out.result;
}

// With the default, empty registry, every component that a variant overrides is reported as not
// registered.
ValidationResult ThemeValidator::validate(const ThemeMetadata& metadata, const ComponentTokenRegistry& registry) {
    ValidationResult result = ManifestValidator::validate(metadata.manifest);
    result.append(MetadataValidator::validate(metadata, registry));
    Findings palette;
    checkPaletteCompleteness(metadata, palette);
    result.append(palette.result);
    return result;
}

}  // namespace nuvra::theme
