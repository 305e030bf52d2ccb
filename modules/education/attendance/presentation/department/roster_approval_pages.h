#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/department/governance_list_page.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"

#include <exception>
#include <memory>
#include <optional>

namespace nuvra::attendance {

// The roster section: the uploaded rosters waiting for approval.
GovernanceListPage* makeRosterApprovalsPage(DepartmentRuntimeSource runtimeSource = {}, QWidget* parent = nullptr);

// One roster's matching report and the lines that did not match, approved
// (with a note when the report shows problems) or rejected with a note.
class RosterDetailPage : public GovernanceFullPage {
    Q_OBJECT
public:
    RosterDetailPage(std::shared_ptr<DepartmentRuntime> runtime, QString rosterId, QWidget* parent = nullptr);

    QCoro::Task<> load();
    QCoro::Task<> decide(bool approve);

    bool hasError() const { return error_ != nullptr; }
    const std::optional<RosterDetail>& detail() const { return detail_; }

signals:
    void settled();

private:
    void render();
    QWidget* buildBody(const RosterDetail& detail);
    void setBusy(bool busy) override;

    QString rosterId_;
    std::optional<RosterDetail> detail_;
    std::exception_ptr error_;
    design::NuvraButton* approve_ = nullptr;
    design::NuvraButton* reject_ = nullptr;
};

}  // namespace nuvra::attendance
