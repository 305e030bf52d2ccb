#pragma once

#include "modules/education/attendance/domain/excuse_request_item.h"
#include "modules/education/attendance/presentation/department/department_tab_page.h"
#include "platform/design_system/design_forward.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <optional>

namespace nuvra::attendance {

// The excuses section: the facility's excuses by status, each pending one
// approved or rejected at a tap. It has no fallback to the current context.
class DepartmentExcusesPage : public DepartmentTabPage {
    Q_OBJECT
public:
    explicit DepartmentExcusesPage(std::optional<QString> facilityId, DepartmentRuntimeSource runtimeSource = {},
                                   QWidget* parent = nullptr);

    // "PENDING", "APPROVED", "REJECTED" or "ALL" (which sends no status).
    void chooseStatus(const QString& status);
    QCoro::Task<> decide(ExcuseRequestItem excuse, bool approve);

    const QString& status() const { return status_; }
    const QList<ExcuseRequestItem>& excuses() const { return excuses_; }
    QList<design::NuvraButton*> approveButtons() const;

private:
    ReadLists listsToRead(const QString& facility) override;
    void showLists() override;
    void setBusy(bool busy);
    QWidget* excuseCard(const ExcuseRequestItem& excuse);

    QString status_ = QStringLiteral("PENDING");
    QList<ExcuseRequestItem> excuses_;
    QList<QPointer<design::NuvraButton>> approves_;
};

}  // namespace nuvra::attendance
