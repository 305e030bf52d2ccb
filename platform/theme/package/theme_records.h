#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"
#include "platform/theme/package/localized_string.h"
#include "platform/theme/package/theme_design_tokens.h"
#include "platform/theme/package/theme_enums.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::theme {

// The package's technical header.
struct ThemeManifest {
    QString id;
    QString code;
    QString version;
    LocalizedString name;
    QString schemaVersion = QStringLiteral("1.0.0");
    QString engineVersion = QStringLiteral("1.0.0");
    QString themeStudioVersion = QStringLiteral("1.0.0");
    QString minPlatformVersion = QStringLiteral("1.0.0");
    QStringList dependencies;
    QStringList supportedClients;
    // Carried, never verified.
    std::optional<QString> signature;
    // Kept in the time zone its text gives.
    std::optional<QDateTime> buildTimestamp;

    static ThemeManifest fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ThemeManifest&) const = default;
};

// Both times in UTC; a default audit sits at 1970-01-01T00:00:00Z.
struct ThemeAuditInfo {
    QDateTime createdAt = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    QDateTime updatedAt = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    std::optional<QString> createdBy;
    std::optional<QString> updatedBy;

    // Missing or unparsable times are the time of reading.
    static ThemeAuditInfo fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ThemeAuditInfo&) const = default;
};

// One component's overrides in one variant: token field to a colour text,
// number or "@" reference.
struct ComponentTokenValues {
    QString componentId;
    Json values = Json::object();

    Json toJson() const;
    bool operator==(const ComponentTokenValues&) const = default;
};

struct ThemeVariant {
    QString id;
    QString code;
    VariantType type = VariantType::light;
    ThemeDesignTokens tokens;
    OrderedMap<ComponentTokenValues> componentValues;
    // Carried, not resolved.
    std::optional<QString> extendsVariantId;

    static ThemeVariant fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ThemeVariant&) const = default;

    // The light / dark test of the validators: by code or by type.
    bool isLightVariant() const;
    bool isDarkVariant() const;
};

struct ImageAsset {
    QString source = QStringLiteral("url");
    QString uri;
    std::optional<QString> mimeType;
    std::optional<QString> darkVariantUri;
    std::optional<QString> accessibilityLabel;

    static ImageAsset fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ImageAsset&) const = default;
};

// Brand assets carried with a package and written back, not interpreted.
struct BrandProfile {
    QString id;
    QString code;
    LocalizedString name;
    QString themeId;
    std::optional<QString> enterpriseId;
    std::optional<ImageAsset> logo;
    std::optional<ImageAsset> smallLogo;
    std::optional<ImageAsset> splash;
    std::optional<ImageAsset> favicon;
    std::optional<ImageAsset> appIcon;
    std::optional<ImageAsset> loader;
    std::optional<QString> iconPack;

    // Throws ThemeFormatError when an image member is present but not an object.
    static BrandProfile fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const BrandProfile&) const = default;
};

}  // namespace nuvra::theme
