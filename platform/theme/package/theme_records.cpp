/*
 * Converts the records inside a theme package (manifest, audit data, variants, images and brand
 * profile) between JSON and value types. Each fromJson pulls fields out through the shared
 * themejson readers and fills in defaults, and each toJson writes the required keys first and then
 * the optional ones that have a value. Most malformed input is tolerated, but an image that is not
 * an object throws and so ends the read of the whole package. The records share no state.
 */
#include "platform/theme/package/theme_records.h"

#include "platform/theme/package/theme_json.h"

namespace nuvra::theme {

using namespace themejson;

namespace {

// A missing key and an unparsable time end the same way, with the current UTC time, so reading the
// same JSON twice can give different results.
QDateTime readUtcOrNow(const Json& json, std::string_view key) {
    if (auto text = readOptionalText(json, key)) {
        if (auto time = parseDateTime(*text)) return time->toUTC();
    }
    return QDateTime::currentDateTimeUtc();
}

// An absent value leaves the key out altogether instead of writing null.
void putOptional(Json& out, const char* key, const std::optional<QString>& value) {
    if (value) out[key] = utf8(*value);
}

// Missing or null gives no image, an object is parsed, and anything else throws. The caller can
// thus tell "no logo" from a logo in the wrong form.
std::optional<ImageAsset> readImage(const Json& json, std::string_view key) {
    const Json* value = member(json, key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_object()) {
        throw ThemeFormatError(QStringLiteral("Theme JSON: brand profile \"%1\" must be an object")
                                   .arg(QString::fromUtf8(key.data(), qsizetype(key.size()))));
    }
    return ImageAsset::fromJson(*value);
}

void putImage(Json& out, const char* key, const std::optional<ImageAsset>& image) {
    if (image) out[key] = image->toJson();
}

}  // namespace

ThemeManifest ThemeManifest::fromJson(const Json& json) {
    ThemeManifest manifest;
    // Older key names are not written back: toJson emits "id" whichever of the two keys supplied
    // the value.
    manifest.id = member(json, "id") != nullptr ? readText(json, "id") : readText(json, "themeId");
    manifest.code = readText(json, "code");
    manifest.version = readText(json, "version");
    if (const Json* name = objectMember(json, "name")) manifest.name = LocalizedString::fromJson(*name);
    manifest.schemaVersion = readText(json, "schemaVersion", QStringLiteral("1.0.0"));
    manifest.engineVersion = readText(json, "engineVersion", QStringLiteral("1.0.0"));
    manifest.themeStudioVersion = readText(json, "themeStudioVersion", QStringLiteral("1.0.0"));
    manifest.minPlatformVersion = readText(json, "minPlatformVersion", QStringLiteral("1.0.0"));
    manifest.dependencies = readTextList(json, "dependencies");
    manifest.supportedClients = readTextList(json, "supportedClients");
    manifest.signature = readOptionalText(json, "signature");
    // If the text cannot be parsed the field stays empty. No substitute time is put in, unlike the
    // audit times.
    if (auto text = readOptionalText(json, "buildTimestamp")) manifest.buildTimestamp = parseDateTime(*text);
    return manifest;
}

Json ThemeManifest::toJson() const {
    Json out{{"id", utf8(id)},
             {"code", utf8(code)},
             {"version", utf8(version)},
             {"name", name.toJson()},
             {"schemaVersion", utf8(schemaVersion)},
             {"engineVersion", utf8(engineVersion)},
             {"themeStudioVersion", utf8(themeStudioVersion)},
             {"minPlatformVersion", utf8(minPlatformVersion)},
             {"dependencies", themejson::toJson(dependencies)},
             {"supportedClients", themejson::toJson(supportedClients)}};
    putOptional(out, "signature", signature);
    // The time is printed with its own offset, so 08:30+03:00 stays as it is; formatUtc, used for
    // the audit times, would change the text.
    if (buildTimestamp) out["buildTimestamp"] = utf8(buildTimestamp->toString(Qt::ISODateWithMs));
    return out;
}

ThemeAuditInfo ThemeAuditInfo::fromJson(const Json& json) {
    // The values are matched to the members by position, and braces evaluate them left to right.
    // If both times are missing, the clock is read twice, so the two may differ slightly.
    return {readUtcOrNow(json, "createdAt"), readUtcOrNow(json, "updatedAt"), readOptionalText(json, "createdBy"),
            readOptionalText(json, "updatedBy")};
}

Json ThemeAuditInfo::toJson() const {
    Json out{{"createdAt", utf8(formatUtc(createdAt))}, {"updatedAt", utf8(formatUtc(updatedAt))}};
    putOptional(out, "createdBy", createdBy);
    putOptional(out, "updatedBy", updatedBy);
    return out;
}

Json ComponentTokenValues::toJson() const { return Json{{"componentId", utf8(componentId)}, {"values", values}}; }

ThemeVariant ThemeVariant::fromJson(const Json& json) {
    ThemeVariant variant;
    variant.id = readText(json, "id");
    variant.code = readText(json, "code");
    variant.type = readEnum(json, "type", kVariantTypeNames, VariantType::light);
    if (const Json* tokens = objectMember(json, "tokens")) variant.tokens = ThemeDesignTokens::fromJson(*tokens);
    const Json* components = member(json, "componentValues");
    // Used only if "componentValues" is missing or null. A value of another wrong type, such as a
    // string, blocks this fallback and leaves the variant without component values.
    if (components == nullptr) components = member(json, "components");
    if (components != nullptr && components->is_object()) {
        for (const auto& [id, value] : components->items()) {
            if (!value.is_object()) continue;
            // The writer's {"componentId", "values"} form, or the bare map.
            const Json* wrapped = objectMember(value, "values");
            variant.componentValues.append(fromUtf8(id), ComponentTokenValues{fromUtf8(id), wrapped ? *wrapped : value});
        }
    }
    variant.extendsVariantId = readOptionalText(json, "extendsVariantId");
    return variant;
}

Json ThemeVariant::toJson() const {
    Json components = Json::object();
    for (const auto& [id, values] : componentValues) components[utf8(id)] = values.toJson();
    Json out{{"id", utf8(id)},
             {"code", utf8(code)},
             {"type", std::string(wireName(type))},
             {"tokens", tokens.toJson()},
             {"componentValues", std::move(components)}};
    putOptional(out, "extendsVariantId", extendsVariantId);
    return out;
}

// Either the code or the type is enough, so both questions can be answered yes: {"code": "dark"}
// without a type reads as type light and matches each of them.
bool ThemeVariant::isLightVariant() const { return code == u"light" || type == VariantType::light; }
bool ThemeVariant::isDarkVariant() const { return code == u"dark" || type == VariantType::dark; }

ImageAsset ImageAsset::fromJson(const Json& json) {
    // Filled by position, so this order has to follow the declaration order of the members.
    // Several neighbours share a type, and swapping them would still compile.
    return {readText(json, "source", QStringLiteral("url")), readText(json, "uri"), readOptionalText(json, "mimeType"),
            readOptionalText(json, "darkVariantUri"), readOptionalText(json, "accessibilityLabel")};
}

Json ImageAsset::toJson() const {
    Json out{{"source", utf8(source)}, {"uri", utf8(uri)}};
    putOptional(out, "mimeType", mimeType);
    putOptional(out, "darkVariantUri", darkVariantUri);
    putOptional(out, "accessibilityLabel", accessibilityLabel);
    return out;
}

BrandProfile BrandProfile::fromJson(const Json& json) {
    BrandProfile profile;
    profile.id = readText(json, "id");
    profile.code = readText(json, "code");
    if (const Json* name = objectMember(json, "name")) profile.name = LocalizedString::fromJson(*name);
    profile.themeId = readText(json, "themeId");
    profile.enterpriseId = readOptionalText(json, "enterpriseId");
    // Any of the six image reads may throw, in which case the half-filled profile is discarded and
    // the caller gets no result.
    profile.logo = readImage(json, "logo");
    profile.smallLogo = readImage(json, "smallLogo");
    profile.splash = readImage(json, "splash");
    profile.favicon = readImage(json, "favicon");
    profile.appIcon = readImage(json, "appIcon");
    profile.loader = readImage(json, "loader");
    profile.iconPack = readOptionalText(json, "iconPack");
    return profile;
}

Json BrandProfile::toJson() const {
    // These four keys are written even when empty; the ones below appear only if set, in the order
    // of the calls.
    Json out{{"id", utf8(id)}, {"code", utf8(code)}, {"name", name.toJson()}, {"themeId", utf8(themeId)}};
    putOptional(out, "enterpriseId", enterpriseId);
    putImage(out, "logo", logo);
    putImage(out, "smallLogo", smallLogo);
    putImage(out, "splash", splash);
    putImage(out, "favicon", favicon);
    putImage(out, "appIcon", appIcon);
    putImage(out, "loader", loader);
    putOptional(out, "iconPack", iconPack);
    return out;
}

}  // namespace nuvra::theme
