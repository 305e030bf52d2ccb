#pragma once

#include "modules/work_groups/data/work_group_records.h"

namespace nuvra {

// One work group a lookup offers; items are equal by uuid only.
struct WorkGroupLookupItem {
    QString uuid;
    QString code;
    QString name;
    QString groupType;
    bool isActive = false;

    static WorkGroupLookupItem fromGroup(const WorkGroupDTO& group);
    friend bool operator==(const WorkGroupLookupItem& a, const WorkGroupLookupItem& b) { return a.uuid == b.uuid; }
};

}  // namespace nuvra
