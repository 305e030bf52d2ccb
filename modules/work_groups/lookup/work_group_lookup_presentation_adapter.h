#pragma once

#include "modules/work_groups/lookup/work_group_lookup_item.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <memory>

namespace nuvra {

// Code and type under the name; inactive groups are shown with the badge
// "Inactive" and cannot be chosen.
class WorkGroupLookupPresentationAdapter final : public design::NuvraLookupPresentationAdapter<WorkGroupLookupItem> {
public:
    static std::shared_ptr<const WorkGroupLookupPresentationAdapter> shared();

    QString title(const WorkGroupLookupItem& item) const override { return item.name; }
    std::optional<QString> subtitle(const WorkGroupLookupItem& item) const override;
    std::optional<QString> icon(const WorkGroupLookupItem&) const override { return QStringLiteral("groups"); }
    std::optional<QString> badge(const WorkGroupLookupItem& item) const override;
    bool isEnabled(const WorkGroupLookupItem& item) const override { return item.isActive; }
};

}  // namespace nuvra
