#pragma once

#include "modules/enterprise_admin/security/models/membership_models.h"
#include "modules/enterprise_admin/security/presentation/facility_registry_controller.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra {

// The memberships registry's state and logic: facilities and roles, the
// filtered page of memberships with its counters, and the selected
// membership with its audit. Every change emits changed(), except the
// facility and role loads.
class EnterpriseMembershipsController
    : public FacilityRegistryControllerOf<FacilityMembershipDTO, MembershipSummaryDTO, MembershipAuditEventDTO> {
    Q_OBJECT
public:
    explicit EnterpriseMembershipsController(Dependencies dependencies = {}, QObject* parent = nullptr);

    const std::vector<FacilityMembershipDTO>& memberships() const { return page_.rows; }
    bool hasFilters() const { return hasSharedFilters(); }

    QCoro::Task<> loadInitialData();
    QCoro::Task<> refreshData() override;

    // The setters start a refresh and return at once; an empty value is none.
    void setStatusFilter(std::optional<QString> status);
    // A status tile: clears the filter when it already holds `status`.
    void toggleStatusFilter(const QString& status);
    void clearFilters();

    // No confirmation; a failure only sets errorMessage().
    QCoro::Task<bool> changeStatus(QString membershipId, QString targetStatus);
};

}  // namespace nuvra
