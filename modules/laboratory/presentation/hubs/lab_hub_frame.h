#pragma once

#include "modules/laboratory/presentation/hubs/lab_pager_params.h"
#include "modules/laboratory/presentation/hubs/lab_range_text.h"
#include "modules/laboratory/presentation/hubs/lab_responsive_card_grid.h"
#include "platform/design_system/design_forward.h"
#include "platform/services/workbench_view_mode.h"

#include <QBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QString>

#include <functional>
#include <vector>

// The frame the laboratory hubs build alike around their own rows.
namespace nuvra::lab {

// The outlined refresh icon named `name`.
design::NuvraIconButton* labHubRefreshButton(const QString& name, const QString& tooltip, std::function<void()> onPressed);

// The table, cards and automatic choice, starting at `selected`.
design::NuvraViewModeSelector* labHubViewSelector(NuvraWorkbenchViewMode selected,
                                                  std::function<void(NuvraWorkbenchViewMode)> onChanged);

// Search, filters, actions and the view choice in the workbench strip.
design::NuvraWorkbenchToolbar* labHubToolbar(design::NuvraSearchBox* search, std::vector<QWidget*> filters,
                                             std::vector<QWidget*> actions, design::NuvraViewModeSelector* selector,
                                             int activeFilterCount, std::function<void()> onClearFilters, QWidget* parent);

// The centred spinner a hub shows while it loads.
QWidget* labHubSpinnerFace();

// The table in table mode, or in automatic mode from `tableFrom` wide.
bool labHubShowsTable(NuvraWorkbenchViewMode mode, int width, int tableFrom);

struct LabHubCardsFace {
    QScrollArea* scroll = nullptr;
    LabResponsiveCardGrid* grid = nullptr;
    design::NuvraPagination* pager = nullptr;
};

// The cards and their pager scrolling as one column (the grid itself does
// not scroll), `leading` above them when given; the grid is named `gridName`.
LabHubCardsFace buildLabHubCardsFace(const QString& gridName, QWidget* leading, LabResponsiveCardGrid* grid);

template <class T>
LabHubCardsFace buildLabHubCardsFace(const QString& gridName, QWidget* leading = nullptr) {
    LabResponsiveCardGridParams<T> params;
    params.scrollable = false;
    params.takesScrollGestures = false;
    return buildLabHubCardsFace(gridName, leading, new LabResponsiveCardGrid(std::move(params)));
}

// One card a row, in the column the cards face scrolls.
template <class T, class Rows>
LabResponsiveCardGridParams<T> labHubCards(const Rows& rows, std::function<QWidget*(QWidget*, const T&)> itemBuilder) {
    LabResponsiveCardGridParams<T> params;
    params.items.assign(rows.begin(), rows.end());
    params.itemBuilder = std::move(itemBuilder);
    params.scrollable = false;
    params.takesScrollGestures = false;
    return params;
}

// The cards pager; its page turns go to `hub` while it lives.
template <class Hub>
design::NuvraPaginationParams labHubPagerParams(Hub* hub, int page, int totalPages, int total, int pageSize,
                                                QString perPageLabel) {
    QPointer<Hub> h(hub);
    return labPagerParams(
        page, totalPages, total, pageSize,
        [h](int turned) {
            if (h) h->onPageChanged(turned);
        },
        [h](int size) {
            if (h) h->onPageSizeChanged(size);
        },
        std::move(perPageLabel));
}

// The table's own pager, as the cards pager: the same sizes and range text,
// its page turns going to `hub` while it lives.
template <class TableParams, class Hub>
void setLabHubTablePaging(TableParams& params, Hub* hub, int page, int pageSize, int total) {
    QPointer<Hub> h(hub);
    params.pagination = design::NuvraTablePaginationState{page, pageSize, total, {10, 25, 50, 100}};
    params.onPageChanged = [h](int turned) {
        if (h) h->onPageChanged(turned);
    };
    params.onPageSizeChanged = [h](int size) {
        if (h) h->onPageSizeChanged(size);
    };
    params.rangeLabelBuilder = [](int start, int end, int all) -> std::optional<QString> {
        return labRangeText(start, end, all);
    };
}

}  // namespace nuvra::lab
