#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace nuvra::lab::report_builder {

// Paints the placeholder list: category headers with their count pill, and
// outlined cards with a kind badge, the token (always left to right), the
// label, the closing token of a loop and a copy button.
class PlaceholderCardDelegate : public QStyledItemDelegate {
public:
    PlaceholderCardDelegate(std::function<void(const QString&)> onCopy, QWidget* view);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    // A double-click opens the token as read-only, selectable text.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The token's line of a card row, in the view's coordinates.
    static QRect tokenRect(const QRect& row, Qt::LayoutDirection direction);
    // The copy button's tooltip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The copy button of a card row, in the view's coordinates.
    static QRect copyButtonRect(const QRect& row, Qt::LayoutDirection direction);

private:
    std::function<void(const QString&)> onCopy_;
    QWidget* view_;
};

}  // namespace nuvra::lab::report_builder
