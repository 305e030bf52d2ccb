#pragma once

#include "platform/common/json.h"
#include "platform/theme/package/component_token_registry.h"
#include "platform/theme/package/theme_records.h"

#include <optional>
#include <vector>

namespace nuvra::theme {

struct ThemeMetadata {
    QString id;
    QString code;
    LocalizedString name;
    LocalizedString description;
    QString version = QStringLiteral("1.0.0");
    ThemeCategory category = ThemeCategory::system;
    ApplicationType applicationType = ApplicationType::web;
    ThemeStatus status = ThemeStatus::draft;
    QStringList tags;
    std::optional<QString> parentThemeId;
    ThemeManifest manifest;
    // The first variant is the default variant.
    std::vector<ThemeVariant> variants;
    ComponentTokenRegistry componentTokenRegistry;
    ThemeAuditInfo audit;
    Json extensionFields = Json::object();

    // The metadata of a package that has none; its audit times are
    // 1970-01-01T00:00:00Z.
    static ThemeMetadata empty();
    static ThemeMetadata fromJson(const Json& json);
    Json toJson() const;

    const ThemeVariant* defaultVariant() const;
    const ThemeVariant* variantByCode(const QString& code) const;
    // A copy with `status` and updatedAt moved to now (UTC).
    ThemeMetadata withStatus(ThemeStatus status) const;
    ThemeMetadata copyWith(std::optional<LocalizedString> name = std::nullopt,
                           std::optional<LocalizedString> description = std::nullopt,
                           std::optional<ThemeCategory> category = std::nullopt, std::optional<QStringList> tags = std::nullopt,
                           std::optional<std::vector<ThemeVariant>> variants = std::nullopt) const;

    bool operator==(const ThemeMetadata&) const = default;
};

struct ThemePackage {
    ThemeMetadata metadata = ThemeMetadata::empty();
    std::optional<BrandProfile> brandProfile;

    // Throws ThemeFormatError for the strict parts of the format.
    static ThemePackage fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ThemePackage&) const = default;
};

}  // namespace nuvra::theme
