#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/domain/excuse_request_item.h"
#include "platform/common/async.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <optional>

namespace nuvra::design {
class NuvraButton;
}

namespace nuvra::attendance {

class DepartmentPageFrame;

// The excuses section: the facility's excuses by status, each pending one
// approved or rejected at a tap. It has no fallback to the current context.
class DepartmentExcusesPage : public QWidget {
    Q_OBJECT
public:
    explicit DepartmentExcusesPage(std::optional<QString> facilityId, DepartmentRuntimeSource runtimeSource = {},
                                   QWidget* parent = nullptr);

    QCoro::Task<> load();
    // "PENDING", "APPROVED", "REJECTED" or "ALL" (which sends no status).
    void chooseStatus(const QString& status);
    QCoro::Task<> decide(ExcuseRequestItem excuse, bool approve);

    bool isLoading() const { return loading_; }
    bool isBusy() const;
    bool hasError() const { return error_ != nullptr; }
    const QString& status() const { return status_; }
    const QList<ExcuseRequestItem>& excuses() const { return excuses_; }
    QList<design::NuvraButton*> approveButtons() const;
    DepartmentPageFrame* frame() const { return frame_; }

signals:
    void settled();
    void actionFinished();

private:
    void render();
    void setBusy(bool busy);
    QWidget* excuseCard(const ExcuseRequestItem& excuse);
    void start(QCoro::Task<> task, const QString& what);
    bool hasFacility() const { return facility_ && !facility_->isEmpty(); }

    DepartmentRuntimeSource runtimeSource_;
    std::optional<QString> facility_;
    QString status_ = QStringLiteral("PENDING");
    QList<ExcuseRequestItem> excuses_;
    bool loading_ = true;
    std::exception_ptr error_;
    DepartmentPageFrame* frame_;
    QList<QPointer<design::NuvraButton>> approves_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
