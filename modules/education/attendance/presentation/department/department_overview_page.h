#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/domain/department_records.h"
#include "platform/common/async.h"

#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

namespace nuvra::attendance {

class DepartmentPageFrame;

struct DepartmentOverviewArgs {
    std::optional<QString> facilityId;  // absent or empty: the governance summaries
    std::optional<QString> termId;      // absent or empty: the facility's active term
    std::function<void(int)> openTab;
    // Which tabs the shell has; the others get no shortcut.
    std::function<bool(int)> hasTab;
};

// The department's first tab: the facility's header, its live sessions, six
// indicators and the shortcuts to the other tabs; without a facility, the
// governance summaries of the organizations the user manages.
class DepartmentOverviewPage : public QWidget {
    Q_OBJECT
public:
    explicit DepartmentOverviewPage(DepartmentOverviewArgs args, DepartmentRuntimeSource runtimeSource = {},
                                    QWidget* parent = nullptr);

    // Loads again when the facility or the term differs.
    void setArguments(std::optional<QString> facilityId, std::optional<QString> termId);
    QCoro::Task<> load();

    bool isLoading() const { return loading_; }
    bool hasError() const { return error_ != nullptr; }
    const std::optional<FacilityDashboard>& dashboard() const { return dashboard_; }
    const QList<FacilityLiveSession>& liveSessions() const { return live_; }
    const QList<DepartmentSummary>& summaries() const { return summaries_; }
    DepartmentPageFrame* frame() const { return frame_; }

signals:
    void settled();

private:
    void render();
    QWidget* commandCenter();
    QWidget* headerCard();
    QWidget* liveCard();
    QWidget* shortcutsCard();
    QWidget* summariesView();

    DepartmentOverviewArgs args_;
    DepartmentRuntimeSource runtimeSource_;
    std::optional<FacilityDashboard> dashboard_;
    QList<FacilityLiveSession> live_;
    QList<DepartmentSummary> summaries_;
    std::exception_ptr error_;
    bool loading_ = true;
    DepartmentPageFrame* frame_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
