#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/department/department_tab_page.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

namespace nuvra::attendance {

// The claims section: the facility's claim policy, and its account claim
// requests by status with approve, reject and approve-all.
class DepartmentClaimRequestsPage : public DepartmentTabPage {
    Q_OBJECT
public:
    explicit DepartmentClaimRequestsPage(std::optional<QString> facilityId, DepartmentRuntimeSource runtimeSource = {},
                                         QWidget* parent = nullptr);

    void chooseStatus(const QString& status);
    QCoro::Task<> updatePolicy(ClaimPolicyChange change);
    QCoro::Task<> decide(QString requestId, bool approve);
    // Asks first, naming the count shown; warns when another count was approved.
    QCoro::Task<> approveAll();

    const QString& status() const { return status_; }
    const FacilityClaimQueue& queue() const { return queue_; }

private:
    ReadLists listsToRead(const QString& facility) override;
    void showLists() override;
    void setBusy(bool busy);
    QWidget* policyCard();
    QWidget* statusRow();
    QWidget* requestCard(const ClaimRequestItem& request);
    QCoro::Task<bool> runWrite(ServiceCall call);

    QString status_ = QStringLiteral("PENDING");
    FacilityClaimQueue queue_;
    QList<QPointer<QWidget>> policyRows_;
};

}  // namespace nuvra::attendance
