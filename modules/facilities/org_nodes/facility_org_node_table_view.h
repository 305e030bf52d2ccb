#pragma once

#include "modules/facilities/models/facility_org_node_records.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QStackedLayout;
class QLabel;

namespace nuvra {

class FacilityOrgNodeRegistryUiService;

// The page of units as a table the view sorts itself, with edit, move and
// (for active units) delete on every row.
class FacilityOrgNodeTableView : public QWidget {
    Q_OBJECT
public:
    using NodeAction = std::function<void(const FacilityOrgNodeDTO&)>;
    struct Actions {
        NodeAction edit, move, remove;
    };
    using Table = design::NuvraDataTable<FacilityOrgNodeDTO>;

    FacilityOrgNodeTableView(FacilityOrgNodeRegistryUiService* service, Actions actions, QWidget* parent = nullptr);

    // A sorted copy by the sort's column: code (also for an unknown id),
    // name, type or status (active first); texts by character code.
    static std::vector<FacilityOrgNodeDTO> sortItems(const std::vector<FacilityOrgNodeDTO>& items,
                                                     const std::optional<design::NuvraTableSort>& sort);

    const std::optional<design::NuvraTableSort>& sort() const { return sort_; }
    Table* table() const { return table_; }
    // The page shown: 0 progress, 1 no units, 2 the table.
    int shownPage() const;
    void render();

private:
    void placeRowActions();
    QWidget* rowActions(const FacilityOrgNodeDTO& node);

    QPointer<FacilityOrgNodeRegistryUiService> service_;
    Actions actions_;
    std::optional<design::NuvraTableSort> sort_ = design::NuvraTableSort{QStringLiteral("code")};
    QStackedLayout* stack_ = nullptr;
    QLabel* emptyText_ = nullptr;
    Table* table_ = nullptr;
};

}  // namespace nuvra
