#pragma once

#include "modules/education/attendance/presentation/roster_delegate.h"

namespace nuvra::attendance {

// The compact layout: number, status icon, name over student number and the
// window and absence badges, with the three mark chips on a second line.
class RosterSheetDelegate : public RosterDelegate {
    Q_OBJECT
public:
    using RosterDelegate::RosterDelegate;

    QList<RosterPart> parts(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void paintBackground(QPainter& painter, const QStyleOptionViewItem& option, const design::ControlTheme& theme) const override;
};

}  // namespace nuvra::attendance
