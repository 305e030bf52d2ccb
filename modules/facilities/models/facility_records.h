#pragma once

#include "modules/facilities/models/facility_dto.h"
#include "modules/facilities/models/facility_work_launch_records.h"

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

// What a facility page is opened with.
struct FacilityDetailsArguments {
    QString facilityId;
};

}  // namespace nuvra

Q_DECLARE_METATYPE(nuvra::FacilityDetailsArguments)
