#pragma once

#include <QStyledItemDelegate>

namespace nuvra::lab {

// Paints a row of the grouped register's table: its check box, texts,
// status pill and action button, on the row's tint. Clicks and keys are
// the table's (LabSamplesRegisterTable), so no row holds a widget.
class LabSamplesRegisterDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit LabSamplesRegisterDelegate(QWidget* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Where a cell's action button sits, for its label.
    static QRect actionRect(const QStyleOptionViewItem& option, const QString& label);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void paintCheck(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintAction(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QWidget* view_;
};

}  // namespace nuvra::lab
