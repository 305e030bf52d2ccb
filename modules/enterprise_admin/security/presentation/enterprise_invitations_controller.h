#pragma once

#include "modules/enterprise_admin/security/models/invitation_models.h"
#include "modules/enterprise_admin/security/presentation/facility_registry_controller.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace nuvra {

// The invitations registry's state and logic: facilities and roles, the
// filtered page of invitations with its counts, and the selected
// invitation with its audit. Every change emits changed().
class EnterpriseInvitationsController
    : public FacilityRegistryControllerOf<FacilityInvitationDTO, InvitationSummaryDTO, InvitationAuditEventDTO> {
    Q_OBJECT
public:
    static constexpr qint64 kExpiringSoonHours = 48;

    explicit EnterpriseInvitationsController(Dependencies dependencies = {}, QObject* parent = nullptr);

    const std::optional<QString>& facilitiesError() const { return facilitiesError_; }
    const std::vector<FacilityInvitationDTO>& invitations() const { return page_.rows; }
    bool expiringSoonOnly() const { return expiringSoonOnly_; }
    bool hasFilters() const;
    bool hasActiveFacilities() const;

    QCoro::Task<> loadInitialData();
    QCoro::Task<> refreshData() override;

    // The setters start a refresh and return at once; an empty value is none.
    void setStatusFilter(std::optional<QString> status);
    void setExpiringSoonFilter();
    void clearFilters();

    QCoro::Task<bool> resendInvitation(QString id);
    QCoro::Task<bool> extendInvitation(QString id);
    QCoro::Task<bool> revokeInvitation(QString id);
    QCoro::Task<bool> archiveInvitation(QString id);

private:
    using Action = std::function<QCoro::Task<FacilityInvitationDTO>(SecurityService&, QString)>;
    QCoro::Task<> loadFacilitiesSafe();
    QCoro::Task<> loadRolesSafe();
    QCoro::Task<bool> runAction(QString id, Action action);

    std::optional<QString> facilitiesError_;
    bool expiringSoonOnly_ = false;
};

}  // namespace nuvra
