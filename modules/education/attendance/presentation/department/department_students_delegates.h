#pragma once

#include <QStyledItemDelegate>

namespace nuvra::attendance {

// Paints the item's background and selection without its text.
class StudentDelegateBase : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void paintBackground(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// The students table's cells: badges painted in place (no widget per row),
// the absent count in the danger colour, the open mark of the actions column.
class StudentTableDelegate : public StudentDelegateBase {
    Q_OBJECT
public:
    using StudentDelegateBase::StudentDelegateBase;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// One line per student for the compact sheet and the cards: position, name
// over number and group, the excused badge, the attendance and account badges.
class StudentLineDelegate : public StudentDelegateBase {
    Q_OBJECT
public:
    // Vertical padding: 6 in the compact sheet, the small spacing in cards.
    explicit StudentLineDelegate(int verticalPadding, QObject* parent = nullptr)
        : StudentDelegateBase(parent), padding_(verticalPadding) {}
    void setVerticalPadding(int padding) { padding_ = padding; }
    int verticalPadding() const { return padding_; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int padding_;
};

}  // namespace nuvra::attendance
