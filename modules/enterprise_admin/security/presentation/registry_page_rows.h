#pragma once

#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/registry_page_parts.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The rows of a security registry page: its table and its pager.
namespace nuvra::registry_kit {

template <typename Row>
design::NuvraTableColumn<Row> registryColumn(const char* id, const QString& label, double flex,
                                             std::function<design::NuvraTableCell(const Row&)> cell) {
    design::NuvraTableColumn<Row> column;
    column.id = QString::fromLatin1(id);
    column.label = label;
    column.width = design::NuvraColumnWidth::flex(flex);
    column.cellBuilder = std::move(cell);
    return column;
}

// The empty table `name` of a registry, at least 360 high.
template <typename Row>
design::NuvraDataTable<Row>* registryTable(const QString& name) {
    auto* table = new design::NuvraDataTable<Row>(design::NuvraDataTableParams<Row>{});
    table->setObjectName(name);
    table->setMinimumHeight(360);
    return table;
}

// The rows sorted by the client, at least 900 wide, their actions in a
// column of `actionsFlex`.
template <typename Row>
design::NuvraDataTableParams<Row> registryTableParams(const char* tableId, const std::vector<Row>& rows, double actionsFlex) {
    design::NuvraDataTableParams<Row> params;
    params.tableId = QString::fromLatin1(tableId);
    params.rows = QList<Row>(rows.begin(), rows.end());
    params.sortMode = design::NuvraTableSortMode::client;
    params.minTableWidth = 900;
    params.actionsColumnWidth = design::NuvraColumnWidth::flex(actionsFlex);
    return params;
}

// A row's first action: its details in the drawer.
inline design::NuvraRowAction detailsRowAction(std::function<void()> open) {
    return design::NuvraRowAction{.id = QStringLiteral("details"),
                                  .label = invitation_texts::text("lblDetails", "Details"),
                                  .icon = QStringLiteral("visibility"),
                                  .variant = design::NuvraButtonVariant::text,
                                  .onSelected = std::move(open)};
}

// The pager of a registry controller: its figures, its page and page size
// as the choices, "per page" as `perPageLabel` and the range as `rangeText`
// gives it.
template <typename Controller>
design::NuvraPaginationParams controllerPaging(Controller* controller, const QString& perPageLabel,
                                               std::function<std::optional<QString>(int start, int end, int total)> rangeText) {
    design::NuvraPaginationParams paging = registryPaging(
        controller->currentPage(), controller->totalPages(), controller->totalCount(), controller->pageSize(),
        [controller](int page) { controller->setPage(page); }, [controller](int size) { controller->setPageSize(size); });
    paging.perPageLabel = perPageLabel;
    paging.rangeLabelBuilder = std::move(rangeText);
    return paging;
}

}  // namespace nuvra::registry_kit
