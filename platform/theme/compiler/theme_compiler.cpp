/*
 * Turns theme metadata into a package of runtime token maps, one for each variant. compileWith()
 * validates first, then asks a callback for each variant's tokens and adds the light and dark
 * aliases; compile() passes a callback that builds everything from scratch. buildTokenFrame()
 * gathers what does not depend on component values, and buildRuntimeComponentTokens() then
 * resolves the components, following "@" references through a context that refers to the frame's
 * own maps. The frame must therefore stay alive and in place while its context is in use.
 */
#include "platform/theme/compiler/theme_compiler.h"

#include "platform/theme/package/theme_json.h"

namespace nuvra::theme {

using themejson::fromUtf8;
using themejson::utf8;

namespace {

QString describeErrors(const ValidationResult& result) {
    QStringList lines;
    for (const auto& diagnostic : result.errors()) lines << diagnostic.code + QStringLiteral(": ") + diagnostic.message;
    return QStringLiteral("ThemeCompilationException:\n") + lines.join(u'\n');
}

Json mapJson(const OrderedMap<QString>& map) { return themejson::toJson(map); }

// The top-level primary colour, or empty.
QString topLevelPrimary(const OrderedMap<QString>& flat, bool dark) {
    // The first key present wins, even if its text is empty. A dark variant tries tone 80, then
    // 40, then 50; a light one never falls back to 80. A palette with only primary-50 gives that
    // tone to both.
    static constexpr const char* kDark[] = {"primary-80", "primary-40", "primary-50"};
    static constexpr const char* kLight[] = {"primary-40", "primary-50"};
    const auto lookUp = [&flat](const auto& keys) -> QString {
        for (const char* key : keys) {
            if (const QString* value = flat.find(QString::fromLatin1(key))) return *value;
        }
        return {};
    };
    return dark ? lookUp(kDark) : lookUp(kLight);
}

// An explicit null counts as absent, so callers go on to their next candidate or default. The
// pointer refers into the object and lasts only while that is unchanged.
const Json* nonNull(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Translates only these five names, to the same tones as kSemanticRoles. For other names the null
// result tells resolveComponentValue() to look up the name itself as a palette key.
const char* paletteAlias(const std::string& name, bool dark) {
    if (name == "primary") return dark ? "primary-80" : "primary-40";
    if (name == "primaryContainer") return dark ? "primary-30" : "primary-90";
    if (name == "secondary") return dark ? "secondary-80" : "secondary-40";
    if (name == "secondaryContainer") return dark ? "secondary-30" : "secondary-90";
    if (name == "onPrimary") return dark ? "primary-20" : "primary-100";
    return nullptr;
}

}  // namespace

// The base class is initialised before result_, so the message is built before the result is moved
// from.
ThemeCompilationException::ThemeCompilationException(ValidationResult result)
    : std::runtime_error(describeErrors(result).toStdString()), result_(std::move(result)) {}

ThemeCompiler::ThemeCompiler(ComponentTokenRegistry registry, ThemeValidator validator)
    : registry_(std::move(registry)), validator_(validator) {}

const ThemeCompiler& ThemeCompiler::standard() {
    // Built on first use, which C++ makes thread-safe, and alive until the program exits, so a
    // session can hold a reference to it.
    static const ThemeCompiler compiler;
    return compiler;
}

ValidationResult ThemeCompiler::validate(const ThemeMetadata& metadata) const { return validator_.validate(metadata, registry_); }

// Either sign is enough: a variant of type light with the code "Midnight-Dark" gets dark tones.
// The aliases in compileWith() go by the type alone, so that variant can still become the "light"
// entry.
bool ThemeCompiler::isDarkVariant(const ThemeVariant& variant) {
    return variant.type == VariantType::dark || variant.code.toLower().contains(QStringLiteral("dark"));
}

CompiledThemePackage ThemeCompiler::compile(const ThemeMetadata& metadata) const {
    return compileWith(metadata, [this, &metadata](const ThemeVariant& variant) {
        return std::make_shared<const Json>(buildRuntimeTokens(metadata, variant));
    });
}

CompiledThemePackage ThemeCompiler::compileWith(
    const ThemeMetadata& metadata, const std::function<CompiledThemePackage::TokenMap(const ThemeVariant&)>& tokensOf) const {
    // Validation runs before the first callback. A rejected theme costs no token building, and a
    // ThemeCompileSession keeps its entries because none has been moved yet.
    ValidationResult result = validate(metadata);
    if (!result.isValid()) throw ThemeCompilationException(std::move(result));

    OrderedMap<CompiledThemePackage::TokenMap> byVariant;
    const QString lightKey = QStringLiteral("light");
    const QString darkKey = QStringLiteral("dark");
    // The first variant of a type provides its alias. With light variants "ocean" and "sand", in
    // that order, "light" gives the tokens of "ocean"; an alias shares the token object rather
    // than copying it.
    for (const auto& variant : metadata.variants) {
        CompiledThemePackage::TokenMap tokens = tokensOf(variant);
        byVariant.set(variant.code, tokens);
        // Aliases follow the type; a variant coded "light" / "dark" took the
        // entry above and wins over an earlier alias.
        if (variant.type == VariantType::light && variant.code != lightKey && !byVariant.contains(lightKey)) {
            byVariant.set(lightKey, tokens);
        }
        if (variant.type == VariantType::dark && variant.code != darkKey && !byVariant.contains(darkKey)) {
            byVariant.set(darkKey, tokens);
        }
    }
    const QDateTime compiledAt = QDateTime::currentDateTimeUtc();
    // The package gets its own copy of the metadata, so later edits by the caller do not reach it.
    auto source = std::make_shared<const ThemeMetadata>(metadata);
    return CompiledThemePackage(std::move(source), std::move(byVariant), compiledAt);
}

// Call this only on a frame filled by buildTokenFrame(): at() throws when one of the three keys is
// missing. The context is of no use once the frame's tokens have been moved away.
ComponentResolutionContext RuntimeTokenFrame::context() const {
    return {tokens.at("runtimeShape"),
            tokens.at("runtimeLayout"),
            tokens.at("runtimeDensity"),
            surfaces,
            semantic,
            flatPalette,
            dark};
}

Json ThemeCompiler::buildRuntimeTokens(const ThemeMetadata& metadata, const ThemeVariant& variant) const {
    RuntimeTokenFrame frame = buildTokenFrame(metadata, variant);
    // The key exists already, so the frame's maps the context refers to stay in place.
    Json components = buildRuntimeComponentTokens(variant, frame.context());
    frame.tokens["runtimeComponentTokens"] = std::move(components);
    // A member is not moved implicitly on return; without std::move the whole token object would
    // be copied.
    return std::move(frame.tokens);
}

Json ThemeCompiler::completeTokens(const RuntimeTokenFrame& frame, const ThemeVariant& variant) const {
    // Works on a copy, so the frame stays unfilled and can serve the next edit of the component
    // values.
    Json tokens = frame.tokens;
    tokens["runtimeComponentTokens"] = buildRuntimeComponentTokens(variant, frame.context());
    return tokens;
}

RuntimeTokenFrame ThemeCompiler::buildTokenFrame(const ThemeMetadata& metadata, const ThemeVariant& variant) {
    const ThemeDesignTokens& tokens = variant.tokens;
    RuntimeTokenFrame frame;
    frame.dark = isDarkVariant(variant);
    const bool dark = frame.dark;
    // The order is fixed by what each step reads: semantic colours need the flat palette, and
    // surfaces need both.
    frame.flatPalette = buildFlatPalette(tokens.palette);
    const OrderedMap<QString>& flat = frame.flatPalette;
    frame.semantic = buildSemanticColors(tokens.palette, flat, dark);
    frame.surfaces = deriveSurfaces(variant, flat, frame.semantic, dark);
    const OrderedMap<QString>& surfaces = frame.surfaces;
    Json surfacesJson = mapJson(surfaces);
    Json semanticJson = mapJson(frame.semantic);
    Json typography = buildRuntimeTypography(tokens.typography);
    // Has to run before surfacesJson and semanticJson are moved into the output below.
    Json lookup = buildLookupTables(tokens, flat, surfacesJson, semanticJson);

    Json& out = frame.tokens;
    out = Json::object();
    // Later writes win, so the order sets precedence. An extra named "canvas" replaces that
    // surface, the palette's primary replaces an extra named "primary", and the fixed keys from
    // "palette" on replace extras of the same name.
    for (const auto& [role, value] : surfaces) out[utf8(role)] = utf8(value);
    for (const auto& [key, value] : tokens.extra.items()) out[key] = value;
    if (const QString primary = topLevelPrimary(flat, dark); !primary.isEmpty()) out["primary"] = utf8(primary);
    out["palette"] = tokens.palette.toJson();
    out["runtimePalette"] = mapJson(flat);
    out["runtimeSemanticColors"] = std::move(semanticJson);
    // The same content goes out under two names: the first assignment copies and the second moves,
    // so they cannot be swapped as written. The surfaces below follow the same pattern.
    out["runtimeTypography"] = typography;
    out["typography"] = std::move(typography);
    out["runtimeSurfaces"] = surfacesJson;
    out["surfaces"] = std::move(surfacesJson);
    out["runtimeShape"] = tokens.shape.toJson();
    out["runtimeLayout"] = tokens.layout.toJson();
    out["runtimeDensity"] = buildDensity(tokens);
    out["runtimeMotion"] = tokens.motion.toJson();
    out["runtimeAccessibility"] = tokens.accessibility.toJson();
    // Holds the place until buildRuntimeTokens() or completeTokens() fills it. Without it, the
    // write in buildRuntimeTokens() would insert a key and could move the maps its context refers
    // to.
    out["runtimeComponentTokens"] = nullptr;
    out["lookup"] = std::move(lookup);
    // Both ids are written even when unset, as null, while extensionFields and extra are written
    // only when they hold something.
    out["parentThemeId"] = metadata.parentThemeId ? Json(utf8(*metadata.parentThemeId)) : Json();
    out["extendsVariantId"] = variant.extendsVariantId ? Json(utf8(*variant.extendsVariantId)) : Json();
    if (!metadata.extensionFields.empty()) out["extensionFields"] = metadata.extensionFields;
    if (!tokens.extra.empty()) out["extra"] = tokens.extra;
    return frame;
}

Json ThemeCompiler::buildRuntimeTypography(const ThemeTypography& typography) {
    Json source = typography.toJson();
    Json out = Json::object();
    // Copied, not moved like the parts below, because the loop at the end still reads the styles
    // from source.
    out["styles"] = source["styles"];
    out["fontScale"] = typography.fontScale;
    out["fontFamilies"] = std::move(source["fontFamilies"]);
    out["sizes"] = std::move(source["sizes"]);
    out["weights"] = std::move(source["weights"]);
    // Each style again at the top level; a style named like a key above wins.
    for (const auto& [name, style] : source["styles"].items()) out[name] = style;
    return out;
}

Json ThemeCompiler::buildDensity(const ThemeDesignTokens& tokens) {
    const Json& extra = tokens.extra;
    const Json& grid = tokens.layout.grid;
    // The first candidate that is present and not null wins, zero included. With no controlHeight
    // anywhere and a grid inputHeight of 40, the control height is 40; with neither, it is 48.0.
    auto first = [](std::initializer_list<const Json*> candidates, double fallback) {
        for (const Json* candidate : candidates) {
            if (candidate != nullptr) return *candidate;
        }
        return Json(fallback);
    };
    return Json{{"controlHeight",
                 first({nonNull(extra, "controlHeight"), nonNull(grid, "controlHeight"), nonNull(grid, "inputHeight")}, 48.0)},
                {"rowHeight", first({nonNull(extra, "rowHeight"), nonNull(grid, "rowHeight")}, 52.0)},
                {"contentPadding", first({nonNull(extra, "contentPadding"), nonNull(grid, "contentPadding")}, 16.0)}};
}

Json ThemeCompiler::buildRuntimeComponentTokens(const ThemeVariant& variant, const ComponentResolutionContext& context) const {
    Json out = Json::object();
    const auto& keys = registry_.keys();
    const auto& definitions = registry_.definitions();
    // Keys and definitions run in parallel: keys[i] names the component that definitions[i]
    // describes.
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const ComponentTokenValues* own = variant.componentValues.find(keys[i]);
        Json component = Json::object();
        // The definition decides which fields a known component gets, so a given field it does not
        // list is left out of the result.
        for (const auto& [fieldName, field] : definitions[i].fields) {
            const std::string name = utf8(fieldName);
            const Json* given = own != nullptr ? nonNull(own->values, name.c_str()) : nullptr;
            // A field without a given value or a default still appears, as null.
            const Json raw = given != nullptr ? *given : field.defaultValue.value_or(Json());
            component[name] = resolveComponentValue(raw, context);
        }
        out[utf8(keys[i])] = std::move(component);
    }
    // Components the registry does not know are passed on as given.
    for (const auto& [id, values] : variant.componentValues) {
        const std::string key = utf8(id);
        // The check keeps a known component's resolved fields from being overwritten by its raw
        // values. References inside unknown components stay unresolved text.
        if (!out.contains(key)) out[key] = values.values;
    }
    return out;
}

// Tries numeric groups, surfaces, semantic colours, the palette and finally the fixed shadow
// colour. Values that are not "@" strings, and references nothing matches, come back unchanged,
// with the "@" still in front.
Json ThemeCompiler::resolveComponentValue(const Json& value, const ComponentResolutionContext& context) {
    if (!value.is_string()) return value;
    const auto& text = value.get_ref<const std::string&>();
    if (text.empty() || text.front() != '@') return value;
    const std::string name = text.substr(1);

    // Requires exactly one dot: "@radius.md" splits into group and key, while "@a.b.c" goes on to
    // the colour lookups as a whole name.
    if (const auto dot = name.find('.'); dot != std::string::npos && name.find('.', dot + 1) == std::string::npos) {
        const std::string group = name.substr(0, dot);
        const std::string key = name.substr(dot + 1);
        const Json* map = nullptr;
        if (group == "radius" || group == "elevation") {
            map = &context.shape[group];
        } else if (group == "spacing" || group == "breakpoints" || group == "containerWidths") {
            map = &context.layout[group];
        } else if (group == "density") {
            map = &context.density;
        }
        if (map != nullptr && map->is_object()) {
            const auto it = map->find(key);
            // Integers become doubles too, so a density of 48 resolves to 48.0. A missing key or a
            // value that is not a number falls through to the colour lookups.
            if (it != map->end() && it->is_number()) return Json(it->get<double>());
        }
    }

    const QString qname = fromUtf8(name);
    if (const QString* surface = context.surfaces.find(qname)) return utf8(*surface);
    if (const QString* semantic = context.semantic.find(qname)) return utf8(*semantic);
    const char* alias = paletteAlias(name, context.dark);
    // Where an alias exists, only the alias is tried: "@primary" in a dark variant looks for
    // "primary-80", not "primary". A name such as "tertiary-40" has no alias and is looked up
    // directly.
    if (const QString* tone = context.flatPalette.find(alias != nullptr ? QString::fromLatin1(alias) : qname)) {
        return utf8(*tone);
    }
    // Comes last so that a theme's own entry named "shadow" takes precedence over black.
    if (name == "shadow") return "#000000";
    return value;
}

Json ThemeCompiler::buildLookupTables(const ThemeDesignTokens& tokens, const OrderedMap<QString>& flatPalette,
                                      const Json& surfaces, const Json& semantic) {
    Json colors = mapJson(flatPalette);
    // Surfaces are laid over the palette tones, so a surface wins where both use a name. Semantic
    // colours are not merged in and are found only in their own table.
    for (const auto& [key, value] : surfaces.items()) colors[key] = value;
    Json out = Json::object();
    out["colors"] = std::move(colors);
    out["surfaces"] = surfaces;
    out["semantic"] = semantic;
    out["status"] = themejson::toJson(tokens.palette.status);
    out["chartColors"] = themejson::toJson(tokens.palette.chartColors);
    out["spacing"] = themejson::toJson(tokens.layout.spacing);
    out["radius"] = themejson::toJson(tokens.shape.radius);
    out["elevation"] = themejson::toJson(tokens.shape.elevation);
    out["durations"] = themejson::toJson(tokens.motion.durationsMs);
    out["fontSizes"] = themejson::toJson(tokens.typography.sizes);
    out["fontWeights"] = themejson::toJson(tokens.typography.weights);
    return out;
}

}  // namespace nuvra::theme
