#pragma once

#include "modules/enterprise_admin/security/presentation/registry_kit.h"
#include "modules/enterprise_admin/security/presentation/registry_kpi_tiles.h"
#include "modules/enterprise_admin/security/presentation/registry_page.h"
#include "modules/enterprise_admin/security/presentation/registry_page_rows.h"
#include "platform/common/async.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QLayout>
#include <QStackedWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace nuvra::registry_kit {

// A security registry page over its own `Controller` of `Row`s, with
// `Tiles` figure tiles and a table of the rows. It builds its states from
// the page's sections, starts the first load, and shows the drawer of the
// controller's selected row.
template <typename Controller, typename Row, std::size_t Tiles>
class RegistryPageOf : public RegistryPage {
public:
    Controller& controller() const { return *controller_; }
    design::NuvraKpiCard* kpiCard(int index) const { return kpis_[std::size_t(index)]; }
    design::NuvraDataTable<Row>* table() const { return table_; }

protected:
    // `prefix` begins the object names and names the loads in the log.
    template <typename Dependencies>
    RegistryPageOf(const QString& prefix, const QString& objectName, Dependencies dependencies, QWidget* parent)
        : RegistryPage(prefix, parent), controller_(new Controller(std::move(dependencies), this)) {
        setObjectName(objectName);
    }
    // The controller is a child of the page and goes with it: nothing it says
    // while it goes may reach a page that is half gone.
    ~RegistryPageOf() override { disconnect(controller_, nullptr, this, nullptr); }

    // The registry's sections, built in this order.
    virtual QWidget* buildHeader() = 0;
    virtual QWidget* buildKpiMetricsRow() = 0;
    virtual QWidget* buildFilterBar() = 0;
    virtual QWidget* buildResults() = 0;
    virtual QWidget* buildSideDetailsDrawer(const Row& row) = 0;

    // Shows the states (`between` before the failure), follows the
    // controller, draws once and starts the first load.
    void startRegistry(std::initializer_list<QWidget*> between = {}) {
        QWidget* states =
            buildStatesOf([this] { fireAndForget(controller_->loadInitialData(), prefix() + QStringLiteral(" retry")); }, between,
                          {buildHeader(), buildKpiMetricsRow(), buildFilterBar(), buildResults()});
        design::flushColumn(this)->addWidget(states);
        connect(controller_, &Controller::changed, this, &RegistryPageOf::onControllerUpdate);
        followLanguage();
        fireAndForget(controller_->loadInitialData(), prefix() + QStringLiteral(" first load"));
    }

    // The row of tiles "<prefix>Kpi:<name>", one per name.
    QWidget* buildKpiTiles(const std::array<const char*, Tiles>& names) { return buildKpiRow(prefix(), names, kpis_); }

    // The table "<prefix>Table", at least 360 high and empty until drawn.
    design::NuvraDataTable<Row>* buildTable() {
        table_ = registryTable<Row>(prefix() + QStringLiteral("Table"));
        return table_;
    }

    // An empty state "<prefix><suffix>" with `icon`, its texts following the language.
    design::NuvraEmptyState* buildEmptyState(const char* suffix, const QString& icon, std::function<QString()> title,
                                             std::function<QString()> message) {
        design::NuvraEmptyState* view = emptyStateView(icon, std::move(title), std::move(message));
        view->setObjectName(prefix() + QLatin1String(suffix));
        return view;
    }

    // The first tile: every row; a tap empties the search and clears the filters.
    RegistryKpiTile allRowsTile(QString label, qint64 value, const char* icon) {
        return {std::move(label),
                {},
                value,
                icon,
                design::NuvraKpiAccent::primary,
                [this] {
                    clearSearchBox();
                    controller_->clearFilters();
                },
                false};
    }

    // The drawer's title and subtitle; closing it closes the selection.
    design::NuvraDetailsDrawerParams drawerParams(QString title, QString subtitle) {
        design::NuvraDetailsDrawerParams params;
        params.title = std::move(title);
        params.subtitle = std::move(subtitle);
        params.onClose = [this] { controller_->closeDrawer(); };
        return params;
    }

    void renderDrawer() override {
        const std::optional<Row>& selected = controller_->selected();
        frame_.host->setDrawer(selected ? buildSideDetailsDrawer(*selected) : nullptr);
    }

    Controller* controller_;
    std::array<design::NuvraKpiCard*, Tiles> kpis_{};
    design::NuvraDataTable<Row>* table_ = nullptr;
};

// Shows the results in `area`: the empty view when there are no rows and
// `emptyShown`, else the table when `tableShown`, else a card a row.
template <typename Row>
void showResultRows(const RegistryResultsArea& area, const std::vector<Row>& rows, bool emptyShown, bool tableShown,
                    const std::function<QWidget*(QWidget* parent, const Row& row)>& card) {
    enum Index { table, cards, empty };
    clearCards(area.cards);
    if (rows.empty() && emptyShown) {
        area.stack->setCurrentIndex(empty);
    } else if (tableShown) {
        area.stack->setCurrentIndex(table);
    } else {
        for (const Row& row : rows) area.cards->layout()->addWidget(card(area.cards, row));
        area.stack->setCurrentIndex(cards);
    }
}

}  // namespace nuvra::registry_kit
