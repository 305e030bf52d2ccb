/*
 * Paints the table's cells and turns clicks in the actions column into calls of the row's actions.
 * Both painting and clicking get their geometry from actionRects, so a click lands on what was
 * drawn. Shown rows are mapped to source rows through the model before a config builder is called,
 * since the builders know source rows. One hidden button serves as a stamp for all primary
 * actions: it has to be loaded with an action before it is measured or rendered. The look and
 * theme set by setLook feed both the drawing and the measuring.
 */
#include "platform/design_system/components/tables/data_table_delegate.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/tables/data_table_model.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/destructive_entry_menu.h"
#include "platform/design_system/support/icons.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace nuvra::design {

namespace {

constexpr int kCellPadX = 8;
constexpr int kCellInsetY = 10;
constexpr int kActionsPadX = 4;
constexpr int kActionsPadY = 6;
constexpr int kActionsGap = 4;
constexpr int kOverflowIcon = 18;

// The icon's 18 alone when compact, or 34 with 8 of room on each side.
int overflowSide(bool compact) { return kOverflowIcon + (compact ? 0 : 16); }

}  // namespace

RowActionRects rowActionRects(const QRect& cell, std::optional<QSize> primary, bool hasOverflow, bool compact,
                              Qt::LayoutDirection direction) {
    const QRect box = cell.adjusted(kActionsPadX, kActionsPadY, -kActionsPadX, -kActionsPadY);
    const int side = overflowSide(compact);
    // The gap counts only when both actions are there. A primary 80 wide with a full-size overflow
    // button gives 80 + 34 + 4 = 118.
    int total = (primary ? primary->width() : 0) + (hasOverflow ? side : 0) + (primary && hasOverflow ? kActionsGap : 0);
    // QRect::center() rounds down for an even width, which the + 1 makes up for. A cell spanning 0
    // to 159 has a box from 4 to 155 with centre 79, so a total of 118 starts at 79 - 59 + 1 = 21
    // and leaves 17 free on both sides.
    int start = box.center().x() - total / 2 + 1;
    // Too narrow: the actions begin at the start edge and the rest is cut.
    if (total > box.width()) start = direction == Qt::RightToLeft ? box.right() - total + 1 : box.left();
    RowActionRects rects;
    const bool rtl = direction == Qt::RightToLeft;
    int x = start;
    // Places the next action and moves x past it and the gap. x always counts from the start edge;
    // right-to-left mirrors it within the run. With start 21 and total 118, a primary of 80 lies
    // at 21 and the overflow at 105, or mirrored at 59 and 21.
    auto place = [&](int width, int height) {
        const QRect r(rtl ? start + total - (x - start) - width : x, box.center().y() - height / 2 + 1, width, height);
        x += width + kActionsGap;
        return r;
    };
    if (primary) rects.primary = place(primary->width(), primary->height());
    if (hasOverflow) rects.overflow = place(side, side);
    return rects;
}

// The stamp is a child of the view, which therefore deletes it. It stays hidden and is used for
// its size hint and for render().
DataTableDelegate::DataTableDelegate(QWidget* view) : QStyledItemDelegate(view), view_(view), stamp_(new NuvraButton({}, view)) {
    stamp_->hide();
    stamp_->setAttribute(Qt::WA_DontShowOnScreen);
}

void DataTableDelegate::setLook(const TableLook& look, const ControlTheme& theme) {
    look_ = look;
    theme_ = theme;
}

const DataTableModel* DataTableDelegate::model() const {
    // Looked up on each call, so a model set on the view later is picked up. The result is null
    // when the view is no item view or holds another kind of model, and the callers check for
    // that.
    const auto* view = qobject_cast<const QAbstractItemView*>(view_);
    return view ? dynamic_cast<const DataTableModel*>(view->model()) : nullptr;
}

std::optional<NuvraRowAction> DataTableDelegate::primaryOf(int sourceRow) const {
    const auto* m = model();
    if (!m || !m->config().primaryActionBuilder) return std::nullopt;
    return m->config().primaryActionBuilder(sourceRow);
}

QList<NuvraRowAction> DataTableDelegate::overflowOf(int sourceRow) const {
    const auto* m = model();
    if (!m || !m->config().overflowActionsBuilder) return {};
    // No builder, a builder that returns nothing and an empty list all end as an empty list, which
    // means no overflow button.
    return m->config().overflowActionsBuilder(sourceRow).value_or(QList<NuvraRowAction>{});
}

void DataTableDelegate::preparePrimary(const NuvraRowAction& action) const {
    const bool compact = model() && model()->config().compact;
    NuvraButtonParams params{.label = action.label,
                             .onPressed = action.enabled ? action.onSelected : std::function<void()>(),
                             .variant = action.variant,
                             .icon = action.icon,
                             .isCompact = compact};
    // An enabled action without a handler gets one that does nothing, so an empty onPressed
    // reaches the button for disabled actions alone.
    if (!params.onPressed && action.enabled) params.onPressed = [] {};
    stamp_->setLayoutDirection(view_->layoutDirection());
    stamp_->setParams(std::move(params));
}

std::optional<QSize> DataTableDelegate::primarySize(const std::optional<NuvraRowAction>& action) const {
    if (!action) return std::nullopt;
    // The stamp still holds whichever action was prepared last, so it must be loaded before its
    // size hint means anything for this one.
    preparePrimary(*action);
    return stamp_->sizeHint();
}

RowActionRects DataTableDelegate::actionRects(const QRect& cell, int sourceRow) const {
    const bool compact = model() && model()->config().compact;
    return rowActionRects(cell, primarySize(primaryOf(sourceRow)), !overflowOf(sourceRow).isEmpty(), compact,
                          view_->layoutDirection());
}

void DataTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* m = model();
    if (!m) return;
    const int source = m->sourceRow(index.row());
    const auto& config = m->config();
    const bool highlighted = config.isRowHighlighted && config.isRowHighlighted(source);
    // The stripe follows the shown row, not the source row, so stripes still alternate after a
    // sort. A highlight replaces the stripe, and the hover fill below replaces both outside the
    // actions column.
    QColor fill = highlighted ? composite(withOpacity(look_.primary, 0.14), look_.background)
                              : (index.row() % 2 ? look_.rowOdd : look_.rowEven);
    const bool actions = m->isActionsColumn(index.column());
    if (!actions && hoverEnabled_ && (option.state & QStyle::State_MouseOver)) fill = look_.rowHover;
    painter->fillRect(option.rect, fill);
    // The divider takes the cell's last pixel line and must come after the fill, which would cover
    // it.
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), look_.divider);

    if (actions) {
        const std::optional<NuvraRowAction> primary = primaryOf(source);
        const RowActionRects rects = actionRects(option.rect, source);
        painter->save();
        // Actions wider than the cell run past its edge; the clip keeps them off the neighbouring
        // cell.
        painter->setClipRect(option.rect);
        if (primary && rects.primary) {
            preparePrimary(*primary);
            stamp_->resize(rects.primary->size());
            painter->save();
            painter->translate(rects.primary->topLeft());
            // DrawChildren without DrawWindowBackground leaves the row's fill visible around the
            // button. The painter's translation gives the position, so the target offset is zero.
            stamp_->render(painter, QPoint(), QRegion(), QWidget::DrawChildren);
            painter->restore();
        }
        if (rects.overflow) {
            const QRect r = *rects.overflow;
            paintIcon(*painter,
                      QRectF(r.center().x() - kOverflowIcon / 2.0 + 0.5, r.center().y() - kOverflowIcon / 2.0 + 0.5,
                             kOverflowIcon, kOverflowIcon),
                      QStringLiteral("more_vert_rounded"), look_.muted);
        }
        painter->restore();
        return;
    }
    const DataTableColumn* column = m->columnAt(index.column());
    if (!column) return;
    // A cell taller than the padded box (two lines) takes of the row's padding what it needs.
    const NuvraTableCell& cell = m->cell(index);
    // In a row 56 high, content of 20 would leave 18 above and below and is held to 10, for a box
    // of 36. Content of 44 leaves 6 and gets a box of 44. Content of 60 gets no padding and the
    // full 56.
    const double padY =
        std::clamp((option.rect.height() - tableCellContentSize(cell, theme_).height()) / 2.0, 0.0, double(kCellInsetY));
    const QRectF box = QRectF(option.rect).adjusted(kCellPadX, padY, -kCellPadX, -padY);
    paintTableCell(*painter, box, cell, column->alignment, option.direction, theme_);
}

QSize DataTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* m = model();
    if (!m) return QStyledItemDelegate::sizeHint(option, index);
    // This is the theme's height even for tall content; rowHeight() is what lets a row grow.
    const int height = int(theme_.density.rowHeight);
    if (m->isActionsColumn(index.column())) return {160, height};
    const QSizeF content = tableCellContentSize(m->cell(index), theme_);
    return {int(std::ceil(content.width())) + 2 * kCellPadX, height};
}

int DataTableDelegate::wholeWidth(const QModelIndex& index) const {
    const auto* m = model();
    if (!m || !index.isValid()) return 0;
    if (m->isActionsColumn(index.column())) {
        const int source = m->sourceRow(index.row());
        const bool compact = m->config().compact;
        const std::optional<QSize> primary = primarySize(primaryOf(source));
        const bool overflow = !overflowOf(source).isEmpty();
        // The same sum as in rowActionRects, and the two must stay in step, or a column sized by
        // this width would cut its actions. With a primary of 80 and a full-size overflow button
        // it is 118, and 128 with padding and the 2 spare pixels.
        const int total =
            (primary ? primary->width() : 0) + (overflow ? overflowSide(compact) : 0) + (primary && overflow ? kActionsGap : 0);
        return total + 2 * kActionsPadX + 2;
    }
    // Rounded up so that a fraction of a pixel does not cut the text: a content width of 61.2
    // gives 62 + 16 + 1 = 79.
    return int(std::ceil(tableCellContentSize(m->cell(index), theme_).width())) + 2 * kCellPadX + 1;
}

bool DataTableDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) {
    const auto* m = model();
    if (!m || event->type() != QEvent::ToolTip || !index.isValid() || m->isActionsColumn(index.column())) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    const NuvraTableCell cell = m->cell(index);
    // A painted cell draws itself, so its text is not offered in place of a missing tooltip.
    const bool cut = wholeWidth(index) > option.rect.width() && cell.kind != NuvraTableCell::Kind::painted;
    const QString tip = !cell.toolTip.isEmpty() ? cell.toolTip : (cut ? cell.text : QString());
    if (tip.isEmpty()) {
        // Without this the tip of the cell visited before could stay up over a cell that has none.
        QToolTip::hideText();
        return true;
    }
    // Passing the cell's rectangle makes Qt hide the tip once the pointer leaves the cell.
    QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}

int DataTableDelegate::rowHeight(int row) const {
    int height = int(theme_.density.rowHeight);
    const auto* m = model();
    // A row out of range, or a view without the table's model, gets the theme's height.
    if (!m || row < 0 || row >= m->rowCount()) return height;
    for (int column = 0; column < m->columnCount(); ++column) {
        const QModelIndex index = m->index(row, column);
        if (m->isActionsColumn(column)) continue;
        const double content = tableCellContentSize(m->cell(index), theme_).height();
        // The tallest cell decides, with the full 10 of padding above and below: content of 44
        // asks for 64. Each cell is built anew for this, so measuring a row costs one cell builder
        // call per data column.
        height = std::max(height, int(std::ceil(content)) + 2 * kCellInsetY);
    }
    return height;
}

bool DataTableDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    const auto* m = model();
    if (!m || !m->isActionsColumn(index.column())) return false;
    // The press is consumed without effect, because actions run on the release. Returning false
    // for the other columns leaves their events to the view.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) return true;
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return true;
    const int source = m->sourceRow(index.row());
    const QPoint pos = mouse->position().toPoint();
    const RowActionRects rects = actionRects(option.rect, source);
    if (rects.primary && rects.primary->contains(pos)) {
        const std::optional<NuvraRowAction> primary = primaryOf(source);
        // The button is just a picture here, so nothing else stops a click on a disabled one; the
        // enabled flag has to be checked before the handler runs.
        if (primary && primary->enabled && primary->onSelected) primary->onSelected();
    } else if (rects.overflow && rects.overflow->contains(pos)) {
        openOverflow(source, *rects.overflow, view_);
    }
    return true;  // the actions cell never counts as a row tap
}

void DataTableDelegate::openOverflow(int sourceRow, const QRect& anchor, QWidget* view) {
    const QList<NuvraRowAction> actions = overflowOf(sourceRow);
    if (actions.isEmpty()) return;
    // A menu that was closed has deleted itself and cleared the QPointer, so this meets one that
    // is still alive. deleteLater() lets any event it is handling finish first.
    if (menu_) menu_->deleteLater();
    menu_ = new DestructiveEntryMenu(theme_.danger, view);
    menu_->setAttribute(Qt::WA_DeleteOnClose);
    menu_->setObjectName(QStringLiteral("nuvra_row_overflow_menu"));
    for (const NuvraRowAction& action : actions) {
        const QColor ink = action.destructive ? theme_.danger : theme_.onSurface;
        QAction* item = menu_->addAction(action.label);
        if (!action.icon.isEmpty()) item->setIcon(themedIcon(action.icon, 16, ink));
        item->setData(action.id);
        item->setEnabled(action.enabled);
        if (action.destructive) DestructiveEntryMenu::markDestructive(item);
    }
    // Menu items are 48 high.
    menu_->setStyleSheet(QStringLiteral("QMenu::item{min-height:48px;padding:0 16px;}"));
    // The list is captured by value because popup() returns at once and the choice comes later,
    // when the model may hold another config. Entries are matched by id, so if two share an id the
    // first one runs.
    connect(menu_, &QMenu::triggered, this, [actions](QAction* chosen) {
        const QString id = chosen->data().toString();
        for (const NuvraRowAction& action : actions) {
            if (action.id != id) continue;
            if (action.enabled && action.onSelected) action.onSelected();
            return;
        }
    });
    menu_->popup(view->mapToGlobal(anchor.bottomLeft()));
}

}  // namespace nuvra::design
