#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::facilities {

// The four languages of every portal, in the order the studio shows them.
const QStringList& portalLanguages();

// A facility's public portal as the back end stores it. Blocks and maps are
// carried as ordered JSON: the studio reads them, the back end owns their shape.
struct PortalProfileDTO {
    QString portalUuid;
    QString facilityUuid;
    QString slug;
    QString visibility = QStringLiteral("PUBLIC");
    QString lifecycleStatus = QStringLiteral("ACTIVE");
    QString defaultLocale = QStringLiteral("ar");
    QString themeCode = QStringLiteral("nuvra-blue");
    QString templateCode = QStringLiteral("QUILLON_DEFAULT_V1");
    std::optional<QString> versionUuid;
    std::optional<qint64> versionNumber;
    QString status = QStringLiteral("DRAFT");
    Json localizedMeta = Json::object();
    std::vector<Json> blocks;
    Json seo = Json::object();
    QString contentHash;
    std::optional<qint64> publishedVersionNumber;
    std::optional<QString> firstPublishedAt;

    // Throws std::invalid_argument when a block is not an object.
    static PortalProfileDTO fromJson(const Json& json);
    // The fifteen keys the draft call takes; the hash goes as "expectedContentHash".
    Json toJson() const;

    struct Edits {
        std::vector<Json> blocks;
        QString defaultLocale;
        Json localizedMeta;
        QString slug;
        QString themeCode;
        QString visibility;
    };
    // Everything else, the content hash included, stays this record's.
    PortalProfileDTO copyWith(Edits edits) const;

    bool isPublished() const { return status == QLatin1String("PUBLISHED"); }
};

// One facility service placed on the portal.
struct PortalServicePlacementDTO {
    std::optional<QString> uuid;
    QString facilityServiceUuid;
    QString serviceName;
    Json localizedPresentation = Json::object();
    qint64 displayOrder = 0;
    bool isFeatured = false;
    bool isVisible = true;
    QString callToActionVariant = QStringLiteral("DETAILS");

    static PortalServicePlacementDTO fromJson(const Json& json);
    // Without the placement's own id and the service name, which the server keeps.
    Json toJson() const;
    PortalServicePlacementDTO copyWith(bool visible) const;
};

// The answer of the preview call, as received.
using PortalPreviewModel = Json;

}  // namespace nuvra::facilities
