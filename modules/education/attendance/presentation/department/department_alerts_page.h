#pragma once

#include "modules/education/attendance/domain/department_records.h"
#include "modules/education/attendance/presentation/department/department_governance_rules.h"
#include "modules/education/attendance/presentation/department/department_tab_page.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <exception>
#include <optional>

class QTableView;

namespace nuvra::attendance {

class ChoiceChipRow;
class DepartmentAlertsModel;

struct DepartmentAlertsArgs {
    std::optional<QString> facilityId;  // none: the current context's
    std::optional<QString> termId;
};

// The alerts tab: the students whose absence in a section reached its
// warning or critical level, narrowed by stage and study type on the
// server, and the same selection saved as a workbook.
class DepartmentAlertsPage : public DepartmentTabPage {
    Q_OBJECT
public:
    explicit DepartmentAlertsPage(DepartmentAlertsArgs args, DepartmentRuntimeSource runtimeSource = {},
                                  QWidget* parent = nullptr);

    QCoro::Task<> exportExcel();
    // A filter chip's tap: "all", "1".."6", "MORNING" or "EVENING".
    void chooseChip(const QString& id);

    bool isExporting() const { return exporting_; }
    const AlertFilters& filters() const { return filters_; }
    const QList<AbsenceAlertItem>& alerts() const { return alerts_; }
    DepartmentAlertsModel* model() const { return model_; }
    QTableView* table() const { return table_; }

signals:
    void exportFinished();

private:
    ReadLists listsToRead(const QString& facility) override;
    void showLists() override;
    void buildContent();
    void renderExport();

    DepartmentAlertsArgs args_;
    QList<AbsenceAlertItem> alerts_;
    AlertFilters filters_;
    bool exporting_ = false;

    QWidget* content_ = nullptr;
    ChoiceChipRow* chips_ = nullptr;
    design::NuvraButton* export_ = nullptr;
    QWidget* empty_ = nullptr;
    QWidget* tableCard_ = nullptr;
    QTableView* table_ = nullptr;
    DepartmentAlertsModel* model_;
};

}  // namespace nuvra::attendance
