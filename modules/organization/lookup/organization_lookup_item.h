#pragma once

#include "modules/organization/data/organization_result_dto.h"

namespace nuvra {

// One organization a lookup found; items are equal by uuid only.
struct OrganizationLookupItem {
    QString uuid;
    QString organizationCode;
    QString name;
    std::optional<QString> legalName;
    QString organizationType;
    QString status;
    bool isActive = false;

    static OrganizationLookupItem fromResult(const OrganizationResultDTO& result);
    // "legal_name" only when present.
    Json toJson() const;
    friend bool operator==(const OrganizationLookupItem& a, const OrganizationLookupItem& b) { return a.uuid == b.uuid; }
};

}  // namespace nuvra
