#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra {

// The request that creates an organization.
struct CreateOrganizationCommand {
    QString organizationCode;
    QString name;
    QString commercialRegister;
    QString taxNumber;
    QString organizationType;
    QString organizationCategory;
    // Kept in the organization's settings; left out when empty.
    QString description;

    // "legal_name" repeats the name; both identifiers are always present.
    Json toJson() const;
};

}  // namespace nuvra
