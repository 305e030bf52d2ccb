#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/domain/department_records.h"
#include "platform/common/async.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

namespace nuvra::attendance {

class DepartmentPageFrame;

// The claims section: the facility's claim policy, and its account claim
// requests by status with approve, reject and approve-all.
class DepartmentClaimRequestsPage : public QWidget {
    Q_OBJECT
public:
    explicit DepartmentClaimRequestsPage(std::optional<QString> facilityId, DepartmentRuntimeSource runtimeSource = {},
                                         QWidget* parent = nullptr);

    QCoro::Task<> load();
    void chooseStatus(const QString& status);
    QCoro::Task<> updatePolicy(ClaimPolicyChange change);
    QCoro::Task<> decide(QString requestId, bool approve);
    // Asks first, naming the count shown; warns when another count was approved.
    QCoro::Task<> approveAll();

    bool isLoading() const { return loading_; }
    bool isBusy() const;
    bool hasError() const { return error_ != nullptr; }
    const std::optional<QString>& facilityId() const { return facility_; }
    const QString& status() const { return status_; }
    const FacilityClaimQueue& queue() const { return queue_; }
    DepartmentPageFrame* frame() const { return frame_; }

signals:
    void settled();
    void actionFinished();

private:
    void render();
    void setBusy(bool busy);
    QWidget* policyCard();
    QWidget* statusRow();
    QWidget* requestCard(const ClaimRequestItem& request);
    void start(QCoro::Task<> task, const QString& what);
    bool hasFacility() const { return facility_ && !facility_->isEmpty(); }
    using ServiceCall = std::function<QCoro::Task<>(DepartmentService&)>;
    QCoro::Task<bool> runAction(ServiceCall call);

    DepartmentRuntimeSource runtimeSource_;
    std::optional<QString> facility_;
    std::shared_ptr<DepartmentRuntime> runtime_;
    QString status_ = QStringLiteral("PENDING");
    FacilityClaimQueue queue_;
    bool loading_ = true;
    std::exception_ptr error_;
    DepartmentPageFrame* frame_;
    QList<QPointer<QWidget>> policyRows_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
