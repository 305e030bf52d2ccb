#pragma once

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_page.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace nuvra {

// A row's revision: it grows each time the item shown in the row changes.
inline constexpr int kRegistryRowRevisionRole = Qt::UserRole + 1;

// Cards instead of rows: equal cards of at least `minWidth`, up to
// `maxColumns` a line, every line as tall as the tallest card.
struct RegistryCardLayout {
    int minWidth = 320;
    int minHeight = 140;
    int maxColumns = 4;
};

// The rows (or cards) view of the registry's lists: a list view over a model
// whose rows a delegate shows as widgets, built once per row and built again
// only when that row's revision grows. A model updated in place therefore
// keeps every other row's widget, the focus inside it, the selection and the
// scroll.
class RegistryRowList : public QListView {
    Q_OBJECT
public:
    using BuildRow = std::function<QWidget*(int row, QWidget* parent)>;

    // `model` outlives the view.
    RegistryRowList(const QString& objectName, QAbstractItemModel* model, BuildRow buildRow, QWidget* parent = nullptr,
                    std::optional<RegistryCardLayout> cards = std::nullopt);

    // Without a scroll bar of its own and as tall as its rows.
    void setShrinkWrap(bool shrinkWrap);
    // The widget that shows `row`, or nullptr.
    QWidget* rowWidget(int row) const;
    // The height the widget of `row` asks for.
    int rowHeight(int row) const;

    const std::optional<RegistryCardLayout>& cards() const { return cards_; }
    // Cards: how many fit on a line, the room each takes (the gap included)
    // and the gap between them.
    int cardColumns() const;
    QSize cardCell() const;
    int cardGap() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void openRows(int first, int last);
    int lineWidth() const;
    void refit();
    void restyle();

    std::optional<RegistryCardLayout> cards_;
    bool shrinkWrap_ = false;
    QString look_;
};

// The items of a registry list keyed by `keyOf`. `setItems` turns the rows
// into the new list by removing, moving and inserting rows and by changing
// in place the rows whose key stays, so views keep their state; a row whose
// item changed gets a new revision.
template <class Item>
class RegistryRowModel : public QAbstractListModel {
public:
    using KeyOf = std::function<QString(const Item&)>;

    explicit RegistryRowModel(KeyOf keyOf, QObject* parent = nullptr) : QAbstractListModel(parent), keyOf_(std::move(keyOf)) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const Row& row = rows_[std::size_t(index.row())];
        if (role == kRegistryRowRevisionRole) return row.revision;
        if (role == Qt::AccessibleTextRole) return keyOf_(row.item);
        return {};
    }

    const Item& item(int row) const { return rows_[std::size_t(row)].item; }

    void setItems(const std::vector<Item>& items) {
        QSet<QString> kept;
        for (const Item& item : items) kept.insert(keyOf_(item));
        for (int i = rowCount() - 1; i >= 0; --i) {
            if (!kept.contains(keyOf_(rows_[std::size_t(i)].item))) removeRow(i);
        }
        for (int i = 0; i < int(items.size()); ++i) placeAt(i, items[std::size_t(i)]);
        // Left over: a key the earlier list held twice.
        while (rowCount() > int(items.size())) removeRow(rowCount() - 1);
    }

private:
    struct Row {
        Item item;
        int revision = 0;
    };

    void removeRow(int i) {
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }

    // Row `i` becomes `item`: its own row moved up from further down, else a new row.
    void placeAt(int i, const Item& item) {
        const QString key = keyOf_(item);
        int found = -1;
        for (int j = i; j < rowCount() && found < 0; ++j) {
            if (keyOf_(rows_[std::size_t(j)].item) == key) found = j;
        }
        if (found < 0) {
            beginInsertRows({}, i, i);
            rows_.insert(rows_.begin() + i, Row{item, 0});
            endInsertRows();
            return;
        }
        if (found != i) {
            beginMoveRows({}, found, found, {}, i);
            std::rotate(rows_.begin() + i, rows_.begin() + found, rows_.begin() + found + 1);
            endMoveRows();
        }
        Row& row = rows_[std::size_t(i)];
        if (row.item == item) return;
        row.item = item;
        ++row.revision;
        emit dataChanged(index(i), index(i));
    }

    KeyOf keyOf_;
    std::vector<Row> rows_;
};

// A list page's rows view, and its cards view if it has one, over one model:
// each load hands back the view of the kind asked for, updated in place,
// until another view took its place.
template <class Item>
class RegistryRows {
public:
    using BuildItem = std::function<QWidget*(const Item&, QWidget* parent)>;

    RegistryRows(QString objectName, typename RegistryRowModel<Item>::KeyOf keyOf, BuildItem buildItem, QObject* owner)
        : rows_{std::move(objectName), std::move(buildItem), std::nullopt},
          model_(new RegistryRowModel<Item>(std::move(keyOf), owner)) {}

    // The cards view shows the same items.
    void setCards(QString objectName, BuildItem buildCard, RegistryCardLayout layout) {
        cards_ = Kind{std::move(objectName), std::move(buildCard), layout};
    }

    QWidget* show(const std::vector<Item>& items, RegistryListPage* frame) { return present(items, frame, rows_); }
    QWidget* showCards(const std::vector<Item>& items, RegistryListPage* frame) { return present(items, frame, *cards_); }

    // The view shown last, rows or cards.
    RegistryRowList* view() const { return view_; }
    RegistryRowModel<Item>* model() const { return model_; }

private:
    struct Kind {
        QString objectName;
        BuildItem build;
        std::optional<RegistryCardLayout> cards;
    };

    QWidget* present(const std::vector<Item>& items, RegistryListPage* frame, const Kind& kind) {
        if (view_ && (frame->listView() != view_ || view_->objectName() != kind.objectName)) {
            // The page dropped it, or drops it for the other kind, and deletes it soon.
            QObject::disconnect(model_, nullptr, view_, nullptr);
            view_ = nullptr;
        }
        model_->setItems(items);
        if (!view_) {
            view_ = new RegistryRowList(
                kind.objectName, model_,
                [this, build = kind.build](int row, QWidget* parent) { return build(model_->item(row), parent); }, frame,
                kind.cards);
        }
        view_->setShrinkWrap(frame->isCompact());
        return view_;
    }

    Kind rows_;
    std::optional<Kind> cards_;
    RegistryRowModel<Item>* model_;
    QPointer<RegistryRowList> view_;
};

}  // namespace nuvra
