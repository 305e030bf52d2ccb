#include "modules/work_groups/lookup/work_group_lookup_item.h"

namespace nuvra {

// Builds a lookup item from a group record; draft, suspended and archived groups come out as not
// active.
WorkGroupLookupItem WorkGroupLookupItem::fromGroup(const WorkGroupDTO& group) {
    return WorkGroupLookupItem{group.uuid, group.code, group.name, group.groupType, group.status == WorkGroupStatus::active};
}

}  // namespace nuvra
