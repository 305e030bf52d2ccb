#pragma once

#include "modules/education/attendance/presentation/roster_delegate.h"

namespace nuvra::attendance {

// The table layout's cells: the name opens the student, the absence column
// is a badge and the status column a badge that runs the primary toggle.
class RosterTableDelegate : public RosterDelegate {
    Q_OBJECT
public:
    using RosterDelegate::RosterDelegate;

private:
    RosterRow layoutRow(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QList<RosterPart> cellParts(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

}  // namespace nuvra::attendance
