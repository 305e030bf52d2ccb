/*
 * Filters the events of an item view and its viewport and turns keys and focus changes into a
 * focus ring over the buttons a delegate paints. The ring is kept in `spot_`, but its row is read
 * back through the view's current index, so the two have to move together, which `place` takes
 * care of. A key is handled by refitting the ring to the present rows, asking `movedCardFocus` for
 * the target, and then placing the ring or emitting `activated`. Button counts are asked of the
 * delegate anew each time and not cached.
 */
#include "platform/design_system/support/card_keyboard_focus.h"

#include "platform/design_system/support/control_theme.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <limits>

namespace nuvra::design {

namespace {

// `initFrom` brings the view's palette, state and layout direction, which the delegate needs for
// mirroring, but sets the rectangle to the whole widget. The row's own rectangle therefore has to
// be set after it.
QStyleOptionViewItem optionFor(const QAbstractItemView* view, const QModelIndex& index) {
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    option.font = view->font();
    option.widget = view;
    return option;
}

}  // namespace

// The view becomes the parent and so deletes this object. `areas` is only borrowed and must
// outlive its use here. Two filters are needed because keys and focus changes reach the view,
// while mouse presses reach its viewport.
CardKeyboardFocus::CardKeyboardFocus(QAbstractItemView* view, const CardHitAreas* areas)
    : QObject(view), view_(view), areas_(areas) {
    view->setFocusPolicy(Qt::StrongFocus);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

// Callers must have checked that the view and its model exist.
int CardKeyboardFocus::areaCount(int row) const {
    const QModelIndex index = view_->model()->index(row, 0, view_->rootIndex());
    return int(areas_->hitAreas(optionFor(view_, index), index).size());
}

// The row comes from the current index and the area from `spot_`. With the ring at {2, 1}, a sort
// that carries the current card to row 5 gives {5, 1}. Without a current index directly under the
// root, the stored spot stands.
std::optional<CardFocusSpot> CardKeyboardFocus::followed() const {
    if (!spot_ || !view_) return spot_;
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid() || current.parent() != view_->rootIndex()) return spot_;
    return CardFocusSpot{current.row(), spot_->area};
}

// `spot_` outlives a loss of focus; the `hasFocus` test is what hides the ring meanwhile.
bool CardKeyboardFocus::ringAt(const QModelIndex& index, int area) const {
    const std::optional<CardFocusSpot> spot = followed();
    return view_ && view_->hasFocus() && spot && spot->row == index.row() && spot->area == area;
}

QString CardKeyboardFocus::focusedName() const {
    const std::optional<CardFocusSpot> spot = followed();
    if (!view_ || !spot || !view_->model()) return {};
    return areas_->hitAreaName(view_->model()->index(spot->row, 0, view_->rootIndex()), spot->area);
}

void CardKeyboardFocus::paintRing(QPainter* painter, const QRect& button, const QWidget* widget) {
    const ControlTheme theme = controlThemeFor(widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(theme.primary, 2));
    painter->setBrush(Qt::NoBrush);
    // The path lies 2 pixels outside the button and the pen is 2 wide, so the stroke covers 1 to 3
    // pixels beyond its edge. The radius grows by the same 2 to keep the corners parallel.
    painter->drawRoundedRect(QRectF(button).adjusted(-2, -2, 2, 2), theme.radius.md + 2, theme.radius.md + 2);
    painter->restore();
}

// With none, the ring goes but the view's current row stays.
void CardKeyboardFocus::place(std::optional<CardFocusSpot> spot) {
    spot_ = spot;
    if (spot_) {
        const QModelIndex index = view_->model()->index(spot_->row, 0, view_->rootIndex());
        view_->setCurrentIndex(index);
        view_->scrollTo(index);
    }
    // Must follow `setCurrentIndex`: `focusedName` takes its row from the current index and would
    // otherwise name a button of the old row.
    view_->setAccessibleDescription(focusedName());
    QAccessibleEvent changed(view_.data(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    view_->viewport()->update();
}

std::optional<CardFocusSpot> CardKeyboardFocus::entrySpot(bool forward) const {
    const int rows = view_->model()->rowCount(view_->rootIndex());
    const auto count = [this](int row) { return areaCount(row); };
    const QRect shown = view_->viewport()->rect();
    // Probes one pixel inside the corner, at the top going forward and at the bottom going back.
    const QModelIndex at = view_->indexAt(forward ? shown.topLeft() + QPoint(1, 1) : shown.bottomLeft() + QPoint(1, -1));
    // No card at the probed point, as in a list too short to reach the bottom: take the first or
    // last button of the whole list.
    if (!at.isValid())
        return movedCardFocus(std::nullopt, forward ? CardFocusMove::next : CardFocusMove::previous, view_->layoutDirection(),
                              rows, count);
    // A card cut at the edge is passed over for the next one wholly in sight.
    int row = at.row();
    // For example, going forward with the viewport starting at 0, a card whose top is at -40 gives
    // way to the next row. The row bounds keep the first and last card from stepping out of the
    // list.
    const QRect rect = view_->visualRect(at);
    if (forward && rect.top() < shown.top() && row + 1 < rows) ++row;
    if (!forward && rect.bottom() > shown.bottom() && row > 0) --row;
    // The largest int stands for "last button" and is clamped to the row's real count.
    return clampedCardFocus(CardFocusSpot{row, forward ? 0 : std::numeric_limits<int>::max()}, rows, count);
}

// Rows may have gone or lost buttons since the ring was placed.
void CardKeyboardFocus::refit() {
    if (!spot_) return;
    // Follow the current row before clamping, so that a card that moved keeps its ring and is not
    // mistaken for one that vanished.
    spot_ = followed();
    const int rows = view_->model() ? view_->model()->rowCount(view_->rootIndex()) : 0;
    const auto fitted = clampedCardFocus(*spot_, rows, [this](int row) { return areaCount(row); });
    // Placing only on a change spares the view a scroll and a new description on each key.
    if (fitted != spot_) place(fitted);
}

bool CardKeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
    if (!view_ || !view_->model()) return false;
    if (watched == view_->viewport()) {
        // A pointer press hides the ring; the mouse answers on its own.
        if (event->type() == QEvent::MouseButtonPress && spot_) place(std::nullopt);
        return false;
    }
    if (watched != view_) return false;
    const int rows = view_->model()->rowCount(view_->rootIndex());
    const auto count = [this](int row) { return areaCount(row); };
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Only Tab and Backtab choose a new entry point. Focus coming back another way, such as by
        // window activation, keeps the old spot if it still fits.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            place(entrySpot(reason == Qt::TabFocusReason));
        else
            refit();
        return false;
    }
    case QEvent::FocusOut: view_->viewport()->update(); return false;
    // Qt sends ShortcutOverride before a window shortcut may take the key; accepting it makes the
    // key come again as KeyPress. Both passes make the same decision, but moving, pressing and
    // leaving wait for the second, or one key would act twice.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto move = cardFocusMoveFor(key->key(), key->modifiers());
        const bool activation = isCardActivationKey(key->key(), key->modifiers());
        if (!move && !activation) return false;
        refit();
        std::optional<CardFocusSpot> to;
        if (move) {
            to = movedCardFocus(spot_, *move, view_->layoutDirection(), rows, count);
            // Tab past either end leaves the list: the view's own handling moves focus on.
            if (!to) {
                if (event->type() == QEvent::KeyPress) place(std::nullopt);
                return false;
            }
        } else if (!spot_) {
            // Enter or Space without a ring has nothing to press and goes on to the view.
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (move)
            place(to);
        else
            emit activated(spot_->row, spot_->area);
        return true;
    }
    default: return false;
    }
}

}  // namespace nuvra::design
