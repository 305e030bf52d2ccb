/*
 * Declares a registry page that keeps two kinds of state apart: the controller owns the filter,
 * result and selection, while the page holds the view mode, the table's sort and the widgets. The
 * public methods do what the toolbar and table callbacks do, so the page can also be driven from
 * code.
 */
#pragma once

#include "modules/facilities/models/facility_dto.h"
#include "modules/facilities/models/facility_filter.h"
#include "platform/controllers/registry_controller.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/design_system/design_forward.h"
#include "platform/services/workbench_view_mode.h"

#include <QWidget>

#include <optional>

class QStackedWidget;
class QVBoxLayout;

namespace nuvra {
class RegistryToolbar;
}  // namespace nuvra

namespace nuvra::facilities {

using FacilityRegistryController = RegistryController<FacilityDTO, FacilityFilter>;

// The organization's facilities: server search, status filter, ordering and
// paging, as a table or as cards, with selection, export and deactivation.
class FacilityRegistryPage : public QWidget {
    Q_OBJECT
public:
    explicit FacilityRegistryPage(QWidget* parent = nullptr);
    ~FacilityRegistryPage() override;

    FacilityRegistryController& controller() const { return *controller_; }
    NuvraWorkbenchViewMode viewMode() const { return viewMode_; }
    void setViewMode(NuvraWorkbenchViewMode mode);
    // The view shown now: table or cards.
    NuvraWorkbenchViewMode shownMode() const { return shownMode_; }
    // Exists in every mode; it is hidden while cards or the empty state are shown.
    design::NuvraDataTable<FacilityDTO>* table() const { return table_; }
    RegistryToolbar* toolbar() const { return toolbar_; }
    void chooseStatus(const QString& status);
    void sortBy(std::optional<design::NuvraTableSort> sort);
    void toggleSelected(const QString& facilityId);
    // Both tasks use the page when they start, so it must be alive at that point.
    QCoro::Task<> deactivateSelected();
    QCoro::Task<> exportSelectedJson();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Picks the stack page from the controller's state; renderList() redraws only the content.
    void render();
    design::NuvraDropdown<QString>::Params statusFilterParams(const QString& value);
    void renderList();
    QWidget* buildCards();
    QWidget* buildCard(const FacilityDTO& facility);
    void openDetails(const FacilityDTO& facility) const;
    void onTableClicked(const QModelIndex& index);

    FacilityRegistryController* controller_;
    // The mode chosen, which may be automatic; shownMode_ is what it resolved to at the last
    // redraw.
    NuvraWorkbenchViewMode viewMode_ = NuvraWorkbenchViewMode::automatic;
    NuvraWorkbenchViewMode shownMode_ = NuvraWorkbenchViewMode::table;
    // Empty while no column is sorted.
    std::optional<design::NuvraTableSort> sort_;
    QStackedWidget* frame_;
    QWidget* loading_;
    // Null until a load first fails.
    QWidget* error_ = nullptr;
    QWidget* content_;
    RegistryToolbar* toolbar_;
    design::NuvraDropdown<QString>* statusFilter_;
    design::NuvraViewModeSelector* modeSelector_;
    QVBoxLayout* listSlot_;
    // Cards or empty state; null while the table is shown.
    QWidget* list_ = nullptr;
    QWidget* pagination_ = nullptr;
    design::NuvraDataTable<FacilityDTO>* table_;
};

}  // namespace nuvra::facilities
