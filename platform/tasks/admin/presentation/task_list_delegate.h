#pragma once

#include <QStyledItemDelegate>

namespace nuvra {

// Paints one task row as a raised card: title, subtitle and a chevron at
// the end side, mirrored right to left.
class TaskListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace nuvra
