#pragma once

#include "platform/design_system/support/card_keyboard_focus.h"
#include "platform/design_system/support/keyed_list_model.h"
#include "platform/reporting/document_studio/query_management/query_card_layout.h"
#include "platform/reporting/models/query_management_records.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

namespace nuvra::reporting {

// The listed saved queries; an update with the same ids in the same order
// changes the rows in place, so scroll and selection stay.
class QueryCardModel : public design::KeyedListModel<QueryManagementRow> {
    Q_OBJECT
public:
    using KeyedListModel::KeyedListModel;

    void setRows(QList<QueryManagementRow> rows, QString languageCode);
    const QList<QueryManagementRow>& rows() const { return rows_; }

    QVariant data(const QModelIndex& index, int role) const override;

private:
    QString languageCode_;
};

// Paints each row as an outlined card whose buttons are hit areas, answering
// the mouse here and the keyboard through `CardKeyboardFocus`.
class QueryCardDelegate : public QStyledItemDelegate, public design::CardHitAreas {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The keyboard's ring, painted around the button it stands on.
    void setKeyboardFocus(const design::CardKeyboardFocus* keyboard) { keyboard_ = keyboard; }
    QList<QRect> hitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString hitAreaName(const QModelIndex& index, int area) const override;
    // Presses button `area` of the row, as a click on it does.
    void press(const QModelIndex& index, int area);

    // The card's geometry inside `rect`, mirrored for right-to-left.
    QueryCardGeometry geometry(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void actionTriggered(int row, nuvra::reporting::QueryCardAction action);

private:
    QList<int> buttonWidths(const QFont& font, const QList<QueryCardAction>& actions) const;
    const design::CardKeyboardFocus* keyboard_ = nullptr;
};

// The card list: a list view over the model with the delegate; rows grow
// with the view's width mode.
class QueryCardList : public QListView {
    Q_OBJECT
public:
    explicit QueryCardList(QWidget* parent = nullptr);
    QueryCardModel* cards() const { return model_; }
    QueryCardDelegate* delegate() const { return delegate_; }
    design::CardKeyboardFocus* keyboard() const { return keyboard_; }
    // The rectangle of a row's button, in viewport coordinates.
    QRect buttonRect(int row, QueryCardAction action) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QueryCardModel* model_;
    QueryCardDelegate* delegate_;
    design::CardKeyboardFocus* keyboard_;
};

// Row roles of the model.
inline constexpr int kQueryCardTitleRole = Qt::DisplayRole;
inline constexpr int kQueryCardActionsRole = Qt::UserRole + 1;

}  // namespace nuvra::reporting
