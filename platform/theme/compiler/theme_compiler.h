#pragma once

#include "platform/common/json.h"
#include "platform/theme/compiler/compiled_theme_package.h"
#include "platform/theme/package/component_token_registry.h"
#include "platform/theme/package/theme_metadata.h"
#include "platform/theme/validation/theme_validators.h"

#include <functional>
#include <stdexcept>

namespace nuvra::theme {

// Validation found errors; nothing was compiled.
class ThemeCompilationException : public std::runtime_error {
public:
    explicit ThemeCompilationException(ValidationResult result);
    const ValidationResult& result() const { return result_; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    ValidationResult result_;
};

// The maps that "@" references of component tokens are resolved against.
struct ComponentResolutionContext {
    const Json& shape;    // runtime shape: "radius", "elevation"
    const Json& layout;   // runtime layout: "spacing", "breakpoints", "containerWidths"
    const Json& density;  // "controlHeight", "rowHeight", "contentPadding"
    const OrderedMap<QString>& surfaces;
    const OrderedMap<QString>& semantic;
    const OrderedMap<QString>& flatPalette;
    bool dark;
};

// A variant's runtime tokens before its component tokens are resolved:
// "runtimeComponentTokens" already holds its place, as null, and the maps the
// component tokens resolve against are kept beside it.
struct RuntimeTokenFrame {
    Json tokens;
    OrderedMap<QString> flatPalette;
    OrderedMap<QString> semantic;
    OrderedMap<QString> surfaces;
    bool dark = false;

    // Refers to this frame; valid while the frame lives unchanged.
    ComponentResolutionContext context() const;
};

// Turns theme metadata into runtime token maps in which every colour role,
// surface, density value and component token is already a plain value.
class ThemeCompiler {
public:
    explicit ThemeCompiler(ComponentTokenRegistry registry = ComponentTokenRegistry::standard(),
                           ThemeValidator validator = ThemeValidator());

    // The instance every caller compiles with (standard validator and registry).
    static const ThemeCompiler& standard();

    // Throws ThemeCompilationException when validation finds an error.
    CompiledThemePackage compile(const ThemeMetadata& metadata) const;
    ValidationResult validate(const ThemeMetadata& metadata) const;
    // Validates, then builds the package with each variant's tokens from
    // `tokensOf`; compile() is this with buildRuntimeTokens.
    CompiledThemePackage compileWith(const ThemeMetadata& metadata,
                                     const std::function<CompiledThemePackage::TokenMap(const ThemeVariant&)>& tokensOf) const;

    const ComponentTokenRegistry& registry() const { return registry_; }

    // Dark by type, or by "dark" anywhere in the lower-cased code.
    static bool isDarkVariant(const ThemeVariant& variant);
    // The runtime token map of one variant.
    Json buildRuntimeTokens(const ThemeMetadata& metadata, const ThemeVariant& variant) const;
    // Everything of buildRuntimeTokens but the component tokens; reads the
    // variant without its component values, and the metadata's
    // "parentThemeId" and "extensionFields".
    static RuntimeTokenFrame buildTokenFrame(const ThemeMetadata& metadata, const ThemeVariant& variant);
    // Puts the variant's resolved component tokens into a copy of the frame's tokens.
    Json completeTokens(const RuntimeTokenFrame& frame, const ThemeVariant& variant) const;

    // The steps of a variant's compilation, each a pure function.
    static OrderedMap<QString> buildFlatPalette(const ThemePalette& palette);
    static OrderedMap<QString> buildSemanticColors(const ThemePalette& palette, const OrderedMap<QString>& flatPalette,
                                                   bool dark);
    // "#RRGGBB" mixing `tint` into `base` by `amount` (0..1); the base text
    // unchanged when either is not hexadecimal.
    static QString blendHex(const QString& base, const QString& tint, double amount);
    static OrderedMap<QString> deriveSurfaces(const ThemeVariant& variant, const OrderedMap<QString>& flatPalette,
                                              const OrderedMap<QString>& semantic, bool dark);
    static Json buildRuntimeTypography(const ThemeTypography& typography);
    static Json buildDensity(const ThemeDesignTokens& tokens);
    Json buildRuntimeComponentTokens(const ThemeVariant& variant, const ComponentResolutionContext& context) const;
    static Json resolveComponentValue(const Json& value, const ComponentResolutionContext& context);
    static Json buildLookupTables(const ThemeDesignTokens& tokens, const OrderedMap<QString>& flatPalette, const Json& surfaces,
                                  const Json& semantic);

private:
    ComponentTokenRegistry registry_;
    ThemeValidator validator_;
};

}  // namespace nuvra::theme
