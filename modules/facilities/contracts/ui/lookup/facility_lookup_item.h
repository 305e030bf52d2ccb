#pragma once

#include "modules/facilities/models/facility_lookup_records.h"
#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra {

// One facility offered by a facility search-and-pick field.
struct FacilityLookupItem {
    QString uuid;
    QString facilityCode;
    QString name;
    std::optional<QString> organizationName;
    std::optional<QString> organizationId;
    QString category = QStringLiteral("GENERAL");
    bool isActive = true;

    static FacilityLookupItem from(const FacilityResultDTO& facility);
    Json toJson() const;

    // The same facility: only the uuid counts.
    friend bool operator==(const FacilityLookupItem& a, const FacilityLookupItem& b) { return a.uuid == b.uuid; }
};

}  // namespace nuvra
