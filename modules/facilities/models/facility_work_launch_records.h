#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

// One organization application assigned to a facility for work launch, with
// the facility's presentation overrides.
struct FacilityApplicationAssignmentDTO {
    QString facilityId;
    QString applicationCode;
    QString applicationNameAr;
    QString applicationNameEn;
    QString icon = QStringLiteral("apps");
    bool isEnabled = false;
    bool isDefault = false;
    std::optional<QString> serverDisplayName;
    std::optional<QString> serverDisplayIcon;
    bool isCustomized = false;
    std::optional<QString> displayIconOverride;
    std::optional<QString> displayNameAr;
    std::optional<QString> displayNameEn;
    std::optional<QString> displayNameKu;
    std::optional<QString> displayNameTr;

    // The server's display name, else the Arabic name, else the English one.
    QString displayName() const;
    // The server's display icon, else the icon, else "apps".
    QString displayIcon() const;
};

// The work-launch configuration of one facility: its assignments in the answer's order.
struct FacilityWorkLaunchConfigDTO {
    QString facilityId;
    std::vector<FacilityApplicationAssignmentDTO> assignments;
};

// An application of the organization that facilities can be given.
struct FacilityAvailableApplicationDTO {
    QString code;
    QString nameAr;
    QString nameEn;
    QString icon = QStringLiteral("apps");
    QString category = QStringLiteral("general");
    QString version = QStringLiteral("1.0.0");

    // Any JSON value of a member is read as its text; a missing name is the code.
    static FacilityAvailableApplicationDTO fromJson(const Json& json);
};

// A facility offered for selection on the work-launch page.
struct FacilityWorkLaunchItemDTO {
    QString id;
    QString name;
};

}  // namespace nuvra
