/*
 * Declares the board widget and the data its owner passes in. The owner fills
 * NuvraKanbanBoardParams for its own item type; erase() turns that into functions over column and
 * row numbers, so the widget code in the source file needs no templates. The constructor and
 * setParams() both end in apply(), which replaces everything shown. Positions refer to the params
 * last applied.
 */
#pragma once

#include "platform/design_system/components/kanban/kanban_layout.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QScrollArea;

namespace nuvra::design {

class KanbanColumnView;
class KanbanDragController;

// id is what columnIdOf must return for the items that belong here; the two are compared to tell
// an item's own column from a target.
template <class T>
struct NuvraKanbanColumn {
    QString id;
    QString title;
    QString icon;
    QColor color;
    std::vector<T> items;
};

struct NuvraKanbanBoardConfig {
    bool readOnly = false;
    QString emptyColumnText{};
    QString transitionNotAllowedText{};
    // A QPointer, so a header its owner has deleted reads as null and the slot is hidden. The
    // board reparents the header into itself.
    QPointer<QWidget> header{};
    // The width at which columns begin to scroll; with more room they are stretched beyond it.
    double columnWidth = 310;
};

template <class T>
struct NuvraKanbanBoardParams : NuvraKanbanBoardConfig {
    std::vector<NuvraKanbanColumn<T>> columns{};
    // May return null, and the item then gets no card.
    std::function<QWidget*(QWidget*, const T&)> cardBuilder{};  // (parent, item)
    // Must be set unless the board is read-only, since the draggable cards are named with it.
    std::function<QString(const T&)> itemIdOf{};
    // Must be set for dragging: it is asked for the dragged item's column whenever the states are
    // refreshed.
    std::function<QString(const T&)> columnIdOf{};
    std::function<bool(const T&, const QString&)> canMoveTo{};  // none: nothing may move
    std::function<void(const T&, const QString&)> onMoveItem{};
};

// The columns and items, type-erased to (column, row) positions.
struct KanbanItemSource {
    struct Column {
        QString id, title, icon;
        QColor color;
        // Counted when the params are applied. The functions below do not check their arguments,
        // so callers must keep row under this count.
        int itemCount = 0;
    };
    std::vector<Column> columns;
    std::function<QWidget*(QWidget*, int, int)> buildCard;
    std::function<QString(int, int)> itemId;
    std::function<QString(int, int)> columnIdOf;
    // Left empty if the owner gave no rule, as is moveItem without a handler; callers test them
    // before the call.
    std::function<bool(int, int, const QString&)> canMoveTo;
    std::function<void(int, int, const QString&)> moveItem;
};

// Status columns side by side; a card dragged onto a column that accepts it
// goes to the owner's move handler. The board never moves a card itself.
class NuvraKanbanBoard : public QWidget {
    Q_OBJECT
public:
    template <class T>
    explicit NuvraKanbanBoard(NuvraKanbanBoardParams<T> params, QWidget* parent = nullptr) : QWidget(parent) {
        // init() comes first, because setParams() rebuilds at once and needs the widgets it
        // creates.
        init();
        setParams(std::move(params));
    }
    ~NuvraKanbanBoard() override;

    template <class T>
    void setParams(NuvraKanbanBoardParams<T> params) {
        // Copies the part that does not depend on T in a statement of its own, before params is
        // moved from.
        const NuvraKanbanBoardConfig config = params;
        apply(config, erase(std::move(params)));
    }

    bool isDragging() const { return dragged_.has_value(); }
    KanbanColumnView* column(const QString& id) const;
    kanban::ColumnsGeometry geometry() const { return geometry_; }
    QScrollArea* columnArea() const { return area_; }
    KanbanDragController* dragController() const { return drag_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    template <class T>
    static KanbanItemSource erase(NuvraKanbanBoardParams<T> params) {
        // The functions below share this one block, so the items live as long as any copy of any
        // of them. drop() relies on that when the handler replaces source_.
        auto p = std::make_shared<NuvraKanbanBoardParams<T>>(std::move(params));
        KanbanItemSource s;
        for (const auto& c : p->columns) s.columns.push_back({c.id, c.title, c.icon, c.color, int(c.items.size())});
        // The explicit return type matters: without it the lambda would return a copy of the item.
        auto item = [p](int c, int r) -> const T& { return p->columns[size_t(c)].items[size_t(r)]; };
        s.buildCard = [p, item](QWidget* parent, int c, int r) { return p->cardBuilder(parent, item(c, r)); };
        s.itemId = [p, item](int c, int r) { return p->itemIdOf(item(c, r)); };
        s.columnIdOf = [p, item](int c, int r) { return p->columnIdOf(item(c, r)); };
        if (p->canMoveTo) s.canMoveTo = [p, item](int c, int r, const QString& to) { return p->canMoveTo(item(c, r), to); };
        if (p->onMoveItem) s.moveItem = [p, item](int c, int r, const QString& to) { p->onMoveItem(item(c, r), to); };
        return s;
    }

    struct Position {
        int column = 0;
        int row = 0;
    };

    void init();
    void apply(const NuvraKanbanBoardConfig& config, KanbanItemSource source);
    void rebuild();
    void layoutColumns();
    bool allowedTarget(const Position& item, const QString& columnId) const;
    void refreshStates();
    void startDrag(QWidget* card);
    void hover(QPoint global);
    void drop(QPoint global);
    void endDrag();
    KanbanColumnView* columnAt(QPoint global) const;

    NuvraKanbanBoardConfig config_;
    KanbanItemSource source_;
    // Set exactly while the board has a drag under way; isDragging() reports it.
    std::optional<Position> dragged_;
    // A QPointer, because a rebuild during the drag destroys the card.
    QPointer<QWidget> draggedCard_;
    QString hoveredColumn_;
    QWidget* headerSlot_ = nullptr;
    QScrollArea* area_ = nullptr;
    // Owned by area_ and replaced by each rebuild; null until the first one.
    QWidget* row_ = nullptr;
    // The views are children of row_, so the list is emptied before the old row is scheduled for
    // deletion.
    std::vector<KanbanColumnView*> columns_;
    KanbanDragController* drag_ = nullptr;
    kanban::ColumnsGeometry geometry_;
};

}  // namespace nuvra::design
