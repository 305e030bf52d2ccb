#pragma once

#include "modules/facilities/models/facility_dto.h"

#include <QMetaType>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

// A facility type the back end offers.
struct FacilityTypeDTO {
    QString id;
    QString name;
};

struct FacilityCategoryDTO {
    QString name;
    qint64 facilitiesCount = 0;
    QString description;
};

// The facility dashboard's figures.
struct FacilityStatsDTO {
    qint64 totalFacilities = 0;
    qint64 activeFacilities = 0;
    qint64 pendingFacilities = 0;
    qint64 totalAssignedUsers = 0;
    std::vector<FacilityDTO> recentFacilities;
};

// One organization application assigned to a facility for work launch.
struct FacilityApplicationAssignmentDTO {
    QString facilityId;
    QString applicationCode;
    QString applicationNameAr;
    QString applicationNameEn;
    QString icon = QStringLiteral("apps");
    bool isEnabled = false;
    bool isDefault = false;
    std::optional<QString> displayName;
    std::optional<QString> displayIcon;
    bool isCustomized = false;
    std::optional<QString> displayIconOverride;
    std::optional<QString> displayNameAr;
    std::optional<QString> displayNameEn;
    std::optional<QString> displayNameKu;
    std::optional<QString> displayNameTr;
};

// What a facility page is opened with.
struct FacilityDetailsArguments {
    QString facilityId;
};

}  // namespace nuvra

Q_DECLARE_METATYPE(nuvra::FacilityDetailsArguments)
