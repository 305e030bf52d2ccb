/*
 * Builds the widgets that laboratory hubs set around their rows: the refresh button, view
 * selector, toolbar, spinner and scrolling cards column. The functions keep no state of their own;
 * a hub passes in the current values and callbacks and gets new widgets back. labHubShowsTable
 * picks between table and cards, and buildLabHubCardsFace returns pointers into the column it
 * assembles, so that the hub can refill the grid and pager later.
 */
#include "modules/laboratory/presentation/hubs/lab_hub_frame.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/workbench/nuvra_filter_sheet.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/components/workbench/nuvra_workbench_toolbar.h"

#include <QVBoxLayout>

namespace nuvra::lab {

design::NuvraIconButton* labHubRefreshButton(const QString& name, const QString& tooltip, std::function<void()> onPressed) {
    design::NuvraIconButtonParams params;
    params.icon = QStringLiteral("refresh");
    params.tooltip = tooltip;
    params.onPressed = std::move(onPressed);
    params.variant = design::NuvraIconButtonVariant::outlined;
    // Created without a parent, so the caller has to place it in a layout or give it one.
    auto* refresh = new design::NuvraIconButton(std::move(params));
    refresh->setObjectName(name);
    return refresh;
}

design::NuvraViewModeSelector* labHubViewSelector(NuvraWorkbenchViewMode selected,
                                                  std::function<void(NuvraWorkbenchViewMode)> onChanged) {
    return new design::NuvraViewModeSelector(
        {selected,
         std::move(onChanged),
         {NuvraWorkbenchViewMode::table, NuvraWorkbenchViewMode::cards, NuvraWorkbenchViewMode::automatic}});
}

design::NuvraWorkbenchToolbar* labHubToolbar(design::NuvraSearchBox* search, std::vector<QWidget*> filters,
                                             std::vector<QWidget*> actions, design::NuvraViewModeSelector* selector,
                                             int activeFilterCount, std::function<void()> onClearFilters, QWidget* parent) {
    design::NuvraWorkbenchToolbarParams params;
    params.searchBox = search;
    params.filters = std::move(filters);
    params.actions = std::move(actions);
    params.viewModeSelector = selector;
    params.activeFilterCount = activeFilterCount;
    params.onClearFilters = std::move(onClearFilters);
    return new design::NuvraWorkbenchToolbar(std::move(params), parent);
}

QWidget* labHubSpinnerFace() {
    auto* spinner = new QWidget;
    auto* column = new QVBoxLayout(spinner);
    column->addWidget(new design::NuvraSpinner(32), 0, Qt::AlignCenter);
    return spinner;
}

// Table and cards modes ignore the width; automatic compares it with `tableFrom`, inclusive. With
// `tableFrom` 900, automatic gives the table at 900 and the cards at 899.
bool labHubShowsTable(NuvraWorkbenchViewMode mode, int width, int tableFrom) {
    return mode == NuvraWorkbenchViewMode::table || (mode != NuvraWorkbenchViewMode::cards && width >= tableFrom);
}

LabHubCardsFace buildLabHubCardsFace(const QString& gridName, QWidget* leading, LabResponsiveCardGrid* grid) {
    LabHubCardsFace face;
    face.scroll = new QScrollArea;
    face.scroll->setWidgetResizable(true);
    face.scroll->setFrameShape(QFrame::NoFrame);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    if (leading) column->addWidget(leading);
    face.grid = grid;
    face.grid->setObjectName(gridName);
    column->addWidget(face.grid);
    // Starts with default parameters; the hub supplies page, totals and callbacks afterwards, as
    // labHubPagerParams makes them.
    face.pager = new design::NuvraPagination({}, box);
    column->addWidget(face.pager);
    // The box grows to fill the viewport, and the stretch takes the spare height so that a few
    // cards stay at the top.
    column->addStretch();
    // The scroll area now owns the box, so the grid and pager pointers are valid only as long as
    // `face.scroll` lives.
    face.scroll->setWidget(box);
    return face;
}

}  // namespace nuvra::lab
