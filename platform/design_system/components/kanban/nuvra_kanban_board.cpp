/*
 * Builds the row of column views from a type-erased item source, sizes it to the scroll area and
 * runs the drag on top. apply() stores the configuration and source and rebuilds the columns. The
 * drag controller's callbacks lead into startDrag(), hover(), drop() and endDrag(), which change
 * dragged_ and hoveredColumn_ and then let refreshStates() pass the outcome to the views. An
 * accepted drop only calls the owner's handler; cards change place when the owner applies new
 * params.
 */
#include "platform/design_system/components/kanban/nuvra_kanban_board.h"

#include "platform/design_system/components/kanban/kanban_column_view.h"
#include "platform/design_system/components/kanban/kanban_drag_controller.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

constexpr double kLeftBehindOpacity = 0.35;
const char* const kPositionColumn = "nuvraKanbanColumn";
const char* const kPositionRow = "nuvraKanbanRow";

}  // namespace

// Creates the parts that outlive a rebuild: header slot, scroll area and drag controller. It must
// run before the first apply(), because rebuild() uses all three.
void NuvraKanbanBoard::init() {
    setObjectName(QStringLiteral("nuvra_kanban_board"));
    auto* column = design::flushColumn(this, 0);
    headerSlot_ = new QWidget(this);
    design::flushColumn(headerSlot_);
    column->addWidget(headerSlot_);
    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("kanban_columns_scroll"));
    area_->setFrameShape(QFrame::NoFrame);
    // layoutColumns() sets the size of the row itself; a resizable content widget would leave that
    // to the scroll area.
    area_->setWidgetResizable(false);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(area_, 1);
    // The lambdas capture the board, which is also the controller's parent, and the controller's
    // destructor calls none of them.
    drag_ = new KanbanDragController({.started = [this](QWidget* card) { startDrag(card); },
                                      .moved = [this](QPoint global) { hover(global); },
                                      .dropped = [this](QPoint global) { drop(global); },
                                      .cancelled = [this] { endDrag(); }},
                                     this);
}

NuvraKanbanBoard::~NuvraKanbanBoard() = default;

void NuvraKanbanBoard::apply(const NuvraKanbanBoardConfig& config, KanbanItemSource source) {
    config_ = config;
    source_ = std::move(source);
    rebuild();
}

// With duplicate ids the first column wins; an unknown id gives null.
KanbanColumnView* NuvraKanbanBoard::column(const QString& id) const {
    for (KanbanColumnView* view : columns_) {
        if (view->columnId() == id) return view;
    }
    return nullptr;
}

void NuvraKanbanBoard::rebuild() {
    const ControlTheme theme = controlThemeFor(this);
    headerSlot_->setVisible(bool(config_.header));
    // A header already in the slot is left alone, so repeated rebuilds do not add it to the layout
    // again.
    if (config_.header && config_.header->parentWidget() != headerSlot_) {
        config_.header->setParent(headerSlot_);
        headerSlot_->layout()->addWidget(config_.header);
        config_.header->show();
    }
    // A rebuild while a drag is under way keeps the dragged item only if the
    // owner still has it at the same place.
    if (dragged_ && (dragged_->column >= int(source_.columns.size()) ||
                     dragged_->row >= source_.columns[size_t(dragged_->column)].itemCount)) {
        dragged_.reset();
    }
    columns_.clear();
    // takeWidget() hands the old row back to the caller. deleteLater() keeps its cards alive until
    // control returns to the event loop, as a rebuild may run inside an event of one of them.
    if (QWidget* old = area_->takeWidget()) old->deleteLater();
    row_ = new QWidget;
    row_->setObjectName(QStringLiteral("kanban_columns_row"));
    auto* layout = new QHBoxLayout(row_);
    const int gap = int(theme.spacing.md);
    layout->setContentsMargins(gap, gap, gap, gap);
    layout->setSpacing(gap);
    for (int c = 0; c < int(source_.columns.size()); ++c) {
        const auto& info = source_.columns[size_t(c)];
        auto* view = new KanbanColumnView({info.id, info.title, info.icon, info.color, info.itemCount, config_.emptyColumnText,
                                           config_.transitionNotAllowedText},
                                          row_);
        for (int r = 0; r < info.itemCount; ++r) {
            QWidget* card = source_.buildCard(view, c, r);
            // The builder may return null for an item. The later cards still carry their true row,
            // because the loop index is stored and not their place in the view.
            if (!card) continue;
            // startDrag() reads these two properties back to find out which item a card stands
            // for.
            card->setProperty(kPositionColumn, c);
            card->setProperty(kPositionRow, r);
            if (!config_.readOnly) {
                card->setObjectName(QStringLiteral("kanban_draggable_") + source_.itemId(c, r));
                card->setCursor(Qt::OpenHandCursor);
                drag_->watch(card);
            }
            view->addCard(card);
        }
        layout->addWidget(view);
        columns_.push_back(view);
    }
    area_->setWidget(row_);
    layoutColumns();
    refreshStates();
}

void NuvraKanbanBoard::layoutColumns() {
    // A resize can arrive before the first rebuild has made a row.
    if (!row_) return;
    const ControlTheme theme = controlThemeFor(this);
    const double gap = theme.spacing.md;
    const QSize available = area_->size();
    geometry_ = kanban::columnsGeometry(int(columns_.size()), config_.columnWidth, available.width(), gap);
    const int columnHeight = int(kanban::columnHeight(available.height(), gap));
    // Cutting to whole pixels never makes the columns too wide: three of 378 with gap 16 take 1198
    // of 1200.
    for (KanbanColumnView* view : columns_) view->setFixedSize(int(geometry_.columnWidth), columnHeight);
    // A scrolling row takes the minimum width, rounded up; otherwise it fills the area exactly and
    // leaves nothing to scroll.
    const int width = geometry_.scrolls ? int(std::ceil(geometry_.minimumWidth)) : available.width();
    row_->setFixedSize(std::max(width, int(2 * gap)), columnHeight + int(2 * gap));
    area_->setHorizontalScrollBarPolicy(geometry_.scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void NuvraKanbanBoard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumns();
}

bool NuvraKanbanBoard::allowedTarget(const Position& item, const QString& columnId) const {
    return kanban::isAllowedTarget(config_.readOnly, source_.columnIdOf(item.column, item.row), columnId,
                                   [&] { return source_.canMoveTo && source_.canMoveTo(item.column, item.row, columnId); });
}

void NuvraKanbanBoard::refreshStates() {
    std::optional<QString> draggedColumn;
    // Taken from the item itself, not from the column whose list holds it.
    if (dragged_) draggedColumn = source_.columnIdOf(dragged_->column, dragged_->row);
    for (KanbanColumnView* view : columns_) {
        const bool other = draggedColumn && *draggedColumn != view->columnId();
        // other is true only during a drag, so dragged_ is not dereferenced when empty.
        const bool allowed = other && allowedTarget(*dragged_, view->columnId());
        view->setState(kanban::columnState(draggedColumn, view->columnId(), allowed, hoveredColumn_ == view->columnId()));
    }
    if (draggedCard_) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(draggedCard_->graphicsEffect());
        // The card left behind is dimmed during the drag. Afterwards setting a null effect removes
        // the dimming, and Qt deletes the old effect.
        if (dragged_) {
            if (!effect) {
                effect = new QGraphicsOpacityEffect(draggedCard_);
                draggedCard_->setGraphicsEffect(effect);
            }
            effect->setOpacity(kLeftBehindOpacity);
        } else if (effect) {
            draggedCard_->setGraphicsEffect(nullptr);
        }
    }
}

void NuvraKanbanBoard::startDrag(QWidget* card) {
    if (config_.readOnly) return;
    // The card must come from rebuild(): a missing property would read as 0 and point to the first
    // item.
    dragged_ = Position{card->property(kPositionColumn).toInt(), card->property(kPositionRow).toInt()};
    draggedCard_ = card;
    hoveredColumn_.clear();
    refreshStates();
}

// Compares in global coordinates. A point in the gap between two columns belongs to none and gives
// null.
KanbanColumnView* NuvraKanbanBoard::columnAt(QPoint global) const {
    for (KanbanColumnView* view : columns_) {
        if (QRect(view->mapToGlobal(QPoint(0, 0)), view->size()).contains(global)) return view;
    }
    return nullptr;
}

void NuvraKanbanBoard::hover(QPoint global) {
    if (!dragged_) return;
    KanbanColumnView* over = columnAt(global);
    const QString id = over ? over->columnId() : QString();
    // Moves within one column stop here, so the owner's rule is not asked for every mouse move.
    if (id == hoveredColumn_) return;
    hoveredColumn_ = id;  // entering asks the move rule again
    refreshStates();
}

void NuvraKanbanBoard::drop(QPoint global) {
    if (!dragged_) return;
    const Position item = *dragged_;
    KanbanColumnView* over = columnAt(global);
    // The rule is asked again at the release instead of relying on the state last shown. The
    // answer and the target id are taken before endDrag(), which clears the drag.
    const bool accepted = over && allowedTarget(item, over->columnId());
    const QString target = over ? over->columnId() : QString();
    // The drag ends before the handler runs, so a handler that rebuilds the board or asks
    // isDragging() finds no drag.
    endDrag();
    if (!accepted || !source_.moveItem) return;
    // A copy keeps the owner's items alive if the handler rebuilds the board.
    const auto move = source_.moveItem;
    move(item.column, item.row, target);
}

void NuvraKanbanBoard::endDrag() {
    dragged_.reset();
    hoveredColumn_.clear();
    refreshStates();
    // Cleared last, because refreshStates() still needs the card to remove its dimming.
    draggedCard_ = nullptr;
}

}  // namespace nuvra::design
