#pragma once

#include "modules/education/attendance/presentation/roster_delegate.h"

namespace nuvra::attendance {

// The compact layout: number, status icon, name over student number and the
// window and absence badges, with the three mark chips on a second line.
class RosterSheetDelegate : public RosterDelegate {
    Q_OBJECT
public:
    using RosterDelegate::RosterDelegate;

private:
    // The row's height is fixed; its width is the view's.
    RosterRow layoutRow(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize rowSize(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Half as strong as the table's.
    QColor dividerColor(const design::ControlTheme& theme) const override;
};

}  // namespace nuvra::attendance
