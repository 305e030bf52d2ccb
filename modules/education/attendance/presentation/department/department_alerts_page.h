#pragma once

#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/department/department_governance_rules.h"
#include "platform/common/async.h"

#include <QWidget>

#include <exception>
#include <optional>

class QTableView;

namespace nuvra::design {
class NuvraButton;
}

namespace nuvra::attendance {

class ChoiceChipRow;
class DepartmentAlertsModel;
class DepartmentPageFrame;

struct DepartmentAlertsArgs {
    std::optional<QString> facilityId;  // none: the current context's
    std::optional<QString> termId;
};

// The alerts tab: the students whose absence in a section reached its
// warning or critical level, narrowed by stage and study type on the
// server, and the same selection saved as a workbook.
class DepartmentAlertsPage : public QWidget {
    Q_OBJECT
public:
    explicit DepartmentAlertsPage(DepartmentAlertsArgs args, DepartmentRuntimeSource runtimeSource = {},
                                  QWidget* parent = nullptr);

    QCoro::Task<> load();
    QCoro::Task<> exportExcel();
    // A filter chip's tap: "all", "1".."6", "MORNING" or "EVENING".
    void chooseChip(const QString& id);

    bool isLoading() const { return loading_; }
    bool isExporting() const { return exporting_; }
    bool hasError() const { return error_ != nullptr; }
    const std::optional<QString>& facilityId() const { return facility_; }
    const AlertFilters& filters() const { return filters_; }
    const QList<AbsenceAlertItem>& alerts() const { return alerts_; }
    DepartmentAlertsModel* model() const { return model_; }
    QTableView* table() const { return table_; }
    DepartmentPageFrame* frame() const { return frame_; }

signals:
    void settled();
    void exportFinished();

private:
    void render();
    void buildContent();
    void renderExport();
    void start(QCoro::Task<> task, const QString& what);
    bool hasFacility() const { return facility_ && !facility_->isEmpty(); }

    DepartmentAlertsArgs args_;
    DepartmentRuntimeSource runtimeSource_;
    std::optional<QString> facility_;
    std::shared_ptr<DepartmentRuntime> runtime_;
    QList<AbsenceAlertItem> alerts_;
    AlertFilters filters_;
    bool loading_ = true;
    bool exporting_ = false;
    std::exception_ptr error_;

    DepartmentPageFrame* frame_;
    QWidget* content_ = nullptr;
    ChoiceChipRow* chips_ = nullptr;
    design::NuvraButton* export_ = nullptr;
    QWidget* empty_ = nullptr;
    QWidget* tableCard_ = nullptr;
    QTableView* table_ = nullptr;
    DepartmentAlertsModel* model_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
