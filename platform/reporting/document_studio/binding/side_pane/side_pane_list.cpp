/*
 * Implements a searchable list of rows with buttons, and the delegate base that places, names and
 * paints those buttons. Rows pass from the source model through a filtering proxy to the view;
 * presses come back through the delegate as a row key and an action name, which the list forwards
 * as its own signal. Painting, tooltips and button lookup all take their rectangles from
 * namedHitAreas(), so what is drawn is also what responds.
 */
#include "platform/reporting/document_studio/binding/side_pane/side_pane_list.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"

#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QToolTip>

namespace nuvra::reporting {

namespace {

constexpr int kIconSize = 18;
constexpr int kButtonGap = 2;
constexpr int kEndMargin = 6;

}  // namespace

// Rebuilds the option from the view, since the caller has only an index. An area outside the list
// gives an empty name.
QString SidePaneRowDelegate::hitAreaName(const QModelIndex& index, int area) const {
    QStyleOptionViewItem option;
    if (view_) option.initFrom(view_);
    option.rect = view_ ? view_->visualRect(index) : QRect();
    const QList<CardHitArea> areas = namedHitAreas(option, index);
    return area >= 0 && area < areas.size() ? actionText(index, areas[area].name) : QString();
}

// The row counts in the view's filtered model. Sending the key instead spares listeners a row
// number that changes with the search.
void SidePaneRowDelegate::pressNamed(int row, const QString& name) {
    if (!view_ || !view_->model()) return;
    emit pressed(view_->model()->index(row, 0).data(kSidePaneKeyRole).toString(), name);
}

bool SidePaneRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip) return NamedHitAreaDelegate::helpEvent(event, view, option, index);
    for (const CardHitArea& area : namedHitAreas(option, index)) {
        if (!area.rect.contains(event->pos())) continue;
        QToolTip::showText(event->globalPos(), actionText(index, area.name), view);
        return true;
    }
    // Between buttons the last tip is hidden, and the event still counts as handled.
    QToolTip::hideText();
    return true;
}

QList<QRect> SidePaneRowDelegate::trailingButtons(const QStyleOptionViewItem& option, int count, int size) {
    const QRect row = option.rect;
    QList<QRect> buttons;
    // QRect::right() is the last pixel inside the row, hence the + 1. For a row from 0 to 339 with
    // 4 buttons of 28: 339 - 6 - 112 - 6 + 1 = 216, so the last button covers 306 to 333 and
    // leaves 6 pixels.
    int left = row.right() - kEndMargin - count * size - (count - 1) * kButtonGap + 1;
    for (int i = 0; i < count; ++i) {
        const QRect ltr(left, row.center().y() - size / 2, size, size);
        // Positions are worked out left to right and then mirrored within the row, so the first
        // button stays first in reading order.
        buttons << QStyle::visualRect(option.direction, row, ltr);
        left += size + kButtonGap;
    }
    return buttons;
}

QString SidePaneRowDelegate::keyedActionText(const PlatformDocumentStudioLocalizations& texts, const QString& action,
                                             std::initializer_list<std::pair<QString, const char*>> keys) {
    for (const auto& [name, key] : keys)
        if (name == action) return texts.text(QString::fromLatin1(key));
    return {};
}

QFont SidePaneRowDelegate::chipFont(const QFont& base, qreal pointSize) {
    QFont font = base;
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

void SidePaneRowDelegate::paintButtons(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                       const QStringList& icons) const {
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const QList<CardHitArea> areas = namedHitAreas(option, index);
    // The option tells only that the mouse is over the row, so the pointer's position is needed to
    // find the button.
    const QPoint pointer = view_ ? view_->viewport()->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Icons pair with areas by position; the shorter list ends the loop.
    for (qsizetype i = 0; i < areas.size() && i < icons.size(); ++i) {
        const QRect rect = areas[i].rect;
        if ((option.state & QStyle::State_MouseOver) && rect.contains(pointer)) {
            QColor hover = theme.primary;
            hover.setAlphaF(0.12);
            painter->setPen(Qt::NoPen);
            painter->setBrush(hover);
            painter->drawRoundedRect(rect, theme.radius.sm, theme.radius.sm);
        }
        const QRectF icon(rect.center().x() - kIconSize / 2.0 + 0.5, rect.center().y() - kIconSize / 2.0 + 0.5, kIconSize,
                          kIconSize);
        design::paintIcon(*painter, icon, icons[i], theme.textSecondary);
    }
    painter->restore();
    paintKeyboardRing(painter, option, index);
}

SidePaneList::SidePaneList(QAbstractItemModel* model, SidePaneRowDelegate* delegate, QWidget* parent)
    : QListView(parent), proxy_(new QSortFilterProxyModel(this)), delegate_(delegate) {
    proxy_->setSourceModel(model);
    proxy_->setFilterRole(kSidePaneSearchRole);
    setModel(proxy_);
    // The list takes ownership of the delegate, while the source model stays with its owner.
    delegate_->setParent(this);
    delegate_->setView(this);
    setItemDelegate(delegate_);
    styleCardListView(this);
    setUniformItemSizes(false);
    keyboard_ = attachCardKeyboard(this, delegate_);
    connect(delegate_, &SidePaneRowDelegate::pressed, this, &SidePaneList::pressed);
}

void SidePaneList::setSearch(const QString& search) {
    // The proxy stores a fixed string in escaped form, so "a.b" has to be escaped before
    // comparing. Returning early avoids filtering again for the same text.
    if (proxy_->filterRegularExpression().pattern() == QRegularExpression::escape(search)) return;
    proxy_->setFilterFixedString(search);
}

QStringList SidePaneList::shownKeys() const {
    QStringList keys;
    for (int row = 0; row < proxy_->rowCount(); ++row) keys << proxy_->index(row, 0).data(kSidePaneKeyRole).toString();
    return keys;
}

QModelIndex SidePaneList::indexOf(const QString& key) const {
    for (int row = 0; row < proxy_->rowCount(); ++row) {
        const QModelIndex index = proxy_->index(row, 0);
        if (index.data(kSidePaneKeyRole).toString() == key) return index;
    }
    return {};
}

// Builds the option with the view's direction, so the result is mirrored as painted. A hidden key
// gives a null rectangle.
QRect SidePaneList::buttonRect(const QString& key, const QString& action) const {
    const QModelIndex index = indexOf(key);
    if (!index.isValid()) return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.direction = layoutDirection();
    return hitAreaRect(delegate_->namedHitAreas(option, index), action);
}

void SidePaneList::mouseMoveEvent(QMouseEvent* event) {
    QListView::mouseMoveEvent(event);
    const QModelIndex under = indexAt(event->position().toPoint());
    // Moving between buttons of one row changes the highlight, so that row is repainted on each
    // move.
    if (under.isValid()) viewport()->update(visualRect(under));
}

void SidePaneList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Row heights may depend on the width; the layout is queued, not run inside the resize.
    scheduleDelayedItemsLayout();
}

}  // namespace nuvra::reporting
