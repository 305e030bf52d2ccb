#pragma once

#include <QStyledItemDelegate>

#include <functional>

namespace nuvra::permissions {

// Paints the catalog's rows: applications as cards' headings, resources with
// their granted count and (when editable) a select-all button, actions with
// their check box, badges and monospace code. A press on a resource's button
// calls `onSelectAll(resourceKey)`; a press on an enabled action's check box
// flips its Qt::CheckStateRole.
class PermissionCatalogDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using SelectAll = std::function<void(const QString& resourceKey)>;
    PermissionCatalogDelegate(SelectAll onSelectAll, QObject* parent = nullptr);

    void setEditable(bool editable) { editable_ = editable; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where a resource row's button and an action row's check box sit.
    static QRect selectAllRect(const QRect& row, const QFont& font, const QString& label, Qt::LayoutDirection direction);
    static QRect checkRect(const QRect& row, Qt::LayoutDirection direction);
    // The button's label for a resource row.
    static QString selectAllLabel(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    SelectAll onSelectAll_;
    bool editable_ = false;
};

}  // namespace nuvra::permissions
