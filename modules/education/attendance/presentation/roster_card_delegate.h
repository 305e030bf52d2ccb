#pragma once

#include "modules/education/attendance/presentation/roster_delegate.h"

namespace nuvra::attendance {

// The detailed layout: a header line with number, status icon, name and the
// status badge, over a wrapping group of mark chips, badges and method chips.
class RosterCardDelegate : public RosterDelegate {
    Q_OBJECT
public:
    using RosterDelegate::RosterDelegate;

private:
    // The card fills option.rect's width from its top; its height is what its parts need.
    RosterRow layoutRow(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace nuvra::attendance
