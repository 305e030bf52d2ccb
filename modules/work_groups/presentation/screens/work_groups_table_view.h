#pragma once

#include "modules/work_groups/presentation/screens/work_groups_group_actions.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

#include <vector>

namespace nuvra {

// The groups as the "work_groups.registry" table in server sort mode: the
// screen sorts, the table only reports header clicks.
class WorkGroupsTableView : public design::NuvraDataTable<WorkGroupDTO> {
public:
    static constexpr char kTableId[] = "work_groups.registry";

    WorkGroupsTableView(GroupActionHandler onAction, std::function<void(std::optional<design::NuvraTableSort>)> onSort,
                        QWidget* parent = nullptr);

    void show(const std::vector<WorkGroupDTO>& groups, const std::optional<design::NuvraTableSort>& sort);

private:
    GroupActionHandler onAction_;
    std::function<void(std::optional<design::NuvraTableSort>)> onSort_;
};

}  // namespace nuvra
