/*
 * Reads a theme package from JSON into value types, writes it back, and makes changed copies of
 * its metadata. ThemePackage::fromJson hands the "metadata" object to ThemeMetadata::fromJson,
 * which passes nested objects on to the manifest, variant, registry and audit readers; toJson
 * walks the same tree in reverse. Absent or mistyped sections mostly leave defaults in place,
 * while a reader further down may throw ThemeFormatError, which passes through here uncaught.
 */
#include "platform/theme/package/theme_metadata.h"

#include "platform/theme/package/theme_json.h"

namespace nuvra::theme {

using namespace themejson;

ThemeMetadata ThemeMetadata::empty() {
    ThemeMetadata metadata;
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    metadata.audit = ThemeAuditInfo{epoch, epoch, std::nullopt, std::nullopt};
    return metadata;
}

ThemeMetadata ThemeMetadata::fromJson(const Json& json) {
    ThemeMetadata metadata;
    const Json* manifest = objectMember(json, "manifest");
    // A present "id" wins over the manifest's "themeId". With no "id", {"manifest": {"themeId":
    // "t-1"}} gives the id "t-1".
    if (member(json, "id") != nullptr) {
        metadata.id = readText(json, "id");
    } else if (manifest != nullptr) {
        metadata.id = readText(*manifest, "themeId");
    }
    metadata.code = readText(json, "code");
    if (const Json* name = objectMember(json, "name")) metadata.name = LocalizedString::fromJson(*name);
    if (const Json* description = objectMember(json, "description")) {
        metadata.description = LocalizedString::fromJson(*description);
    }
    metadata.version = readText(json, "version", QStringLiteral("1.0.0"));
    metadata.category = readEnum(json, "category", kThemeCategoryNames, ThemeCategory::system);
    metadata.applicationType = readEnum(json, "applicationType", kApplicationTypeNames, ApplicationType::web);
    metadata.status = readEnum(json, "status", kThemeStatusNames, ThemeStatus::draft);
    metadata.tags = readTextList(json, "tags");
    metadata.parentThemeId = readOptionalText(json, "parentThemeId");
    if (manifest != nullptr) metadata.manifest = ThemeManifest::fromJson(*manifest);
    if (const Json* variants = member(json, "variants"); variants != nullptr && variants->is_array()) {
        metadata.variants.reserve(variants->size());
        for (const auto& item : *variants) {
            // Items that are not objects are dropped, so positions can shift: [1, {"code":
            // "dark"}] yields one variant, and that one becomes the default.
            if (item.is_object()) metadata.variants.push_back(ThemeVariant::fromJson(item));
        }
    }
    if (const Json* registry = objectMember(json, "componentTokenRegistry")) {
        metadata.componentTokenRegistry = ComponentTokenRegistry::fromJson(*registry);
    }
    const Json* audit = objectMember(json, "audit");
    // Without an "audit" object the four audit keys are looked up on the metadata object itself.
    // The choice is made once for the whole object, so a partial "audit" is not topped up from
    // there.
    metadata.audit = ThemeAuditInfo::fromJson(audit != nullptr ? *audit : json);
    metadata.extensionFields = readFreeForm(json, "extensionFields");
    return metadata;
}

Json ThemeMetadata::toJson() const {
    // Keys come out in the order they are inserted, and the round-trip test compares that order,
    // so new keys must be placed with care.
    Json out{{"id", utf8(id)},
             {"code", utf8(code)},
             {"name", name.toJson()},
             {"description", description.toJson()},
             {"version", utf8(version)},
             {"category", std::string(wireName(category))},
             {"applicationType", std::string(wireName(applicationType))},
             {"status", std::string(wireName(status))},
             {"tags", themejson::toJson(tags)}};
    if (parentThemeId) out["parentThemeId"] = utf8(*parentThemeId);
    out["manifest"] = manifest.toJson();
    Json variantsJson = Json::array();
    for (const auto& variant : variants) variantsJson.push_back(variant.toJson());
    out["variants"] = std::move(variantsJson);
    out["componentTokenRegistry"] = componentTokenRegistry.toJson();
    out["audit"] = audit.toJson();
    if (!extensionFields.empty()) out["extensionFields"] = extensionFields;
    return out;
}

// Points into `variants`, so the result lasts only as long as this object and until that vector is
// changed.
const ThemeVariant* ThemeMetadata::defaultVariant() const { return variants.empty() ? nullptr : &variants.front(); }

// The comparison is case-sensitive, and with duplicate codes the earliest variant wins. The
// pointer has the same lifetime as the one from defaultVariant.
const ThemeVariant* ThemeMetadata::variantByCode(const QString& variantCode) const {
    for (const auto& variant : variants) {
        if (variant.code == variantCode) return &variant;
    }
    return nullptr;
}

ThemeMetadata ThemeMetadata::withStatus(ThemeStatus newStatus) const {
    ThemeMetadata copy = *this;
    copy.status = newStatus;
    copy.audit.updatedAt = QDateTime::currentDateTimeUtc();
    return copy;
}

// An empty optional keeps the current value, whereas an empty list inside an optional clears the
// field. Unlike withStatus, this leaves the audit times alone.
ThemeMetadata ThemeMetadata::copyWith(std::optional<LocalizedString> newName, std::optional<LocalizedString> newDescription,
                                      std::optional<ThemeCategory> newCategory, std::optional<QStringList> newTags,
                                      std::optional<std::vector<ThemeVariant>> newVariants) const {
    ThemeMetadata copy = *this;
    if (newName) copy.name = std::move(*newName);
    if (newDescription) copy.description = std::move(*newDescription);
    if (newCategory) copy.category = *newCategory;
    if (newTags) copy.tags = std::move(*newTags);
    if (newVariants) copy.variants = std::move(*newVariants);
    return copy;
}

ThemePackage ThemePackage::fromJson(const Json& json) {
    ThemePackage package;
    // If "metadata" is not an object, the default from ThemeMetadata::empty() stays, with 1970
    // audit times. An empty object is still parsed, and its missing audit times become the current
    // time.
    if (const Json* metadata = objectMember(json, "metadata")) package.metadata = ThemeMetadata::fromJson(*metadata);
    if (const Json* brand = objectMember(json, "brandProfile")) package.brandProfile = BrandProfile::fromJson(*brand);
    return package;
}

Json ThemePackage::toJson() const {
    Json out{{"metadata", metadata.toJson()}};
    if (brandProfile) out["brandProfile"] = brandProfile->toJson();
    return out;
}

}  // namespace nuvra::theme
