#pragma once

#include "platform/common/api_query.h"
#include "platform/common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra {

// The query of the facility lookup client.
struct FacilityFilterDTO {
    std::optional<QString> search;
    std::optional<QString> organizationId;
    std::optional<QString> category;
    std::optional<QString> status;
    std::optional<QString> parentFacilityId;
    QString ordering = QStringLiteral("-created_at");
    int page = 1;
    int pageSize = 20;

    // The set values as they are, then ordering, page and page size.
    ApiQuery toQueryParams() const;
};

// One facility as the lookup client reads it: every field must have its
// JSON kind, else reading fails.
struct FacilityResultDTO {
    QString id;
    QString facilityCode;
    QString name;
    QString category = QStringLiteral("GENERAL");
    QString status = QStringLiteral("ACTIVE");
    std::optional<QString> organizationId;
    std::optional<QString> organizationName;
    std::optional<QString> campusId;
    std::optional<QString> campusName;
    std::optional<QString> facilityTypeId;
    std::optional<QString> facilityTypeName;
    std::optional<QString> parentFacilityId;
    qint64 capacityTotal = 0;
    qint64 capacityAvailable = 0;
    qint64 capacityReserved = 0;
    QString capacityStatus = QStringLiteral("AVAILABLE");
    std::optional<double> gpsLatitude;
    std::optional<double> gpsLongitude;
    std::optional<double> altitude;
    std::optional<QString> spatialPath;
    Json identifierJson = Json::object();
    Json operatingHoursJson = Json::object();
    Json geojsonData = Json::object();
    bool isActive = true;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    // Throws FacilityRecordError on a value of the wrong kind.
    static FacilityResultDTO fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace nuvra
