/*
 * Shows a facility's absence alerts as a table under a row of filter chips and an export button. A
 * chip changes filters_ and starts a load; listsToRead describes the read that fills alerts_, and
 * showLists puts that list into the model and switches between the table and the empty state. The
 * widgets are built by the first showLists, so their pointers are null before it. The export takes
 * the same filters and term as the load, and exporting_ keeps a second export from starting.
 */
#include "modules/education/attendance/presentation/department/department_alerts_page.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_alerts_model.h"
#include "modules/education/attendance/presentation/department/department_page_frame.h"
#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/department/department_workbook_save.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace nuvra::attendance {

using edutext::et;

// The base class is initialised before args_, so args.facilityId is read while args is still whole
// and the move comes after it.
DepartmentAlertsPage::DepartmentAlertsPage(DepartmentAlertsArgs args, DepartmentRuntimeSource runtimeSource, QWidget* parent)
    : DepartmentTabPage(QStringLiteral("alerts"), facilityOrContext(args.facilityId), std::move(runtimeSource), parent),
      args_(std::move(args)) {
    // The model is made here and not with the table, so model() is valid before the first answer.
    // The page owns it as its parent.
    model_ = new DepartmentAlertsModel(this);
    fillWithFrame();
    setNoFacilityState(QStringLiteral("alerts_no_facility"), QStringLiteral("apartment"));
    // Each load that succeeds ends in showLists, which needs model_, so the model has to exist by
    // now.
    startFirstLoad();
}

void DepartmentAlertsPage::chooseChip(const QString& id) {
    // chosen returns new filters and leaves the old ones alone: tapping "3" twice gives stage 3
    // and then no stage again.
    filters_ = filters_.chosen(id);
    start(load(), QStringLiteral("alerts filter"));
}

// A slower answer for older filters is dropped.
DepartmentTabPage::ReadLists DepartmentAlertsPage::listsToRead(const QString& facility) {
    // The term and filters are copied into the read, so a chip tapped while it runs changes
    // filters_ but not the request under way.
    return readInto<QList<AbsenceAlertItem>>(
        [facility, term = args_.termId, filters = filters_](DepartmentService& service) {
            return service.facilityAlerts(facility, term, filters.stage, filters.studyType);
        },
        &alerts_);
}

void DepartmentAlertsPage::showLists() {
    if (!content_) buildContent();
    chips_->showSelected([this](const QString& id) { return filters_.isSelected(id); });
    // The rows must be in the model before the columns and the height are measured below.
    model_->setAlerts(alerts_);
    empty_->setVisible(alerts_.isEmpty());
    tableCard_->setVisible(!alerts_.isEmpty());
    table_->resizeColumnsToContents();
    // The hidden vertical header still has the summed row heights as its length. With a header of
    // 30, ten rows of 30 and a frame of 1, the height is 30 + 300 + 2 + 24 = 356; thirty rows
    // would give 956, so the table stops at 640 and scrolls.
    table_->setFixedHeight(
        std::min(640, table_->horizontalHeader()->height() + table_->verticalHeader()->length() + 2 * table_->frameWidth() + 24));
    renderExport();
    frame()->showContent(content_);
}

void DepartmentAlertsPage::buildContent() {
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("alerts_content"));
    auto* column = paddedColumn(content_, 16);

    auto* filters = new QWidget;
    auto* row = design::flushRow(filters);
    chips_ = new ChoiceChipRow(QStringLiteral("alert_chip"), [this](const QString& id) { chooseChip(id); });
    chips_->addChip(QStringLiteral("all"), et("edu_filter_all"));
    for (int stage = 1; stage <= 6; ++stage)
        chips_->addChip(QString::number(stage), et("edu_acad_stage_n", {{QStringLiteral("n"), QString::number(stage)}}));
    chips_->addChip(QStringLiteral("MORNING"), et("edu_acad_morning"));
    chips_->addChip(QStringLiteral("EVENING"), et("edu_acad_evening"));
    row->addWidget(chips_, 1);
    const QString exportLabel = et("edu_export_excel");
    // The button is built without a handler; renderExport sets it at the end of showLists.
    export_ = new design::NuvraButton({.label = exportLabel, .icon = QStringLiteral("download")});
    export_->setObjectName(QStringLiteral("alerts_export"));
    row->addWidget(export_, 0, Qt::AlignTop);
    auto* filterCard = new design::NuvraCard(filters);
    filterCard->setObjectName(QStringLiteral("alerts_filters"));
    column->addWidget(filterCard);

    const QString emptyTitle = et("edu_alerts_empty_title");
    const QString emptyMessage = et("edu_alerts_empty_desc");
    auto* empty = new design::NuvraEmptyState({.title = emptyTitle, .message = emptyMessage, .icon = QStringLiteral("verified")});
    empty->setObjectName(QStringLiteral("alerts_empty"));
    empty_ = empty;
    column->addWidget(empty_);

    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("alerts_table"));
    table_->setModel(model_);
    // A view does not take ownership of its delegate, so the table is passed as the parent that
    // deletes it.
    table_->setItemDelegate(new AlertBadgeDelegate(table_));
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->horizontalHeader()->setStretchLastSection(true);
    tableCard_ = new design::NuvraCard(table_);
    tableCard_->setObjectName(QStringLiteral("alerts_table_card"));
    column->addWidget(tableCard_);
    column->addStretch();
}

void DepartmentAlertsPage::renderExport() {
    // exportExcel is public and can run before the first showLists has built the button.
    if (!export_) return;
    export_->setParams(export_->params().copyWith(
        {.onPressed = exporting_ ? std::function<void()>()
                                 : std::function<void()>([this] { start(exportExcel(), QStringLiteral("alerts export")); })}));
}

QCoro::Task<> DepartmentAlertsPage::exportExcel() {
    if (!this->runtime() || exporting_ || !hasFacility()) co_return;
    std::shared_ptr<DepartmentRuntime> runtime = this->runtime();
    // Set before the first suspension, so a second call made during the export stops at the check
    // above.
    exporting_ = true;
    renderExport();
    // The lambda holds its own reference to the runtime and copies of the filters, so the workbook
    // matches the selection at the moment of the call even if a chip is tapped meanwhile.
    auto saving = saveDepartmentWorkbook(
        this, frame(),
        [runtime, facility = *facilityId(), filters = filters_, term = args_.termId] {
            return runtime->service.exportFacilityAlerts(facility, filters.stage, filters.studyType, term);
        },
        QStringLiteral("department_absence_alerts.xlsx"), QStringLiteral("edu_acad_saved"));
    // On false no member is touched after this point. A cancelled file dialog does not end here:
    // it goes on to clear exporting_ and emit exportFinished.
    if (!co_await std::move(saving)) co_return;
    exporting_ = false;
    renderExport();
    emit exportFinished();
}

}  // namespace nuvra::attendance
