#pragma once

#include <QStyledItemDelegate>

namespace nuvra {

// One ticket of the desk's list as a card: number, type and status chips,
// the title, two lines of description, the sender, files and date. The
// selected ticket's card is raised with a border in the primary colour.
class SupportTicketCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kCardHeight = 148;
    static constexpr int kGap = 10;  // between cards

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace nuvra
