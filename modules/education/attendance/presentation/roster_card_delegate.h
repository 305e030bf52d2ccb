#pragma once

#include "modules/education/attendance/presentation/roster_delegate.h"

namespace nuvra::attendance {

// The detailed layout: a header line with number, status icon, name and the
// status badge, over a wrapping group of mark chips, badges and method chips.
class RosterCardDelegate : public RosterDelegate {
    Q_OBJECT
public:
    using RosterDelegate::RosterDelegate;

    QList<RosterPart> parts(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void paintBackground(QPainter& painter, const QStyleOptionViewItem& option, const design::ControlTheme& theme) const override;

private:
    // The parts for a card `width` wide with its top at `top`, in reading order; the card's height in `height`.
    QList<RosterPart> layout(const QStyleOptionViewItem& option, const QModelIndex& index, const QRect& card, int* height) const;
};

}  // namespace nuvra::attendance
