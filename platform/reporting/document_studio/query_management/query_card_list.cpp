/*
 * Shows saved queries as a scrolling list of cards with a title and action buttons, and turns a
 * click or a key press on a button into one signal. The model hands out the localized title and
 * the allowed actions through two roles, and the delegate recomputes the card geometry from them
 * whenever it paints, measures or hit-tests. No button positions are stored, so these paths agree
 * only while they use the same font, widths and 8 pixel gap. A button is identified throughout by
 * its position in the row's action list.
 */
#include "platform/reporting/document_studio/query_management/query_card_list.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_extension.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextLayout>

namespace nuvra::reporting {

namespace {

constexpr int kIconSize = 16;
constexpr int kButtonPadding = 10;

QString qmText(const QString& key) { return nuvra::tr(key, {}, u"platform.reporting.query_management"); }

QString glyphOf(QueryCardAction action) {
    switch (action) {
    case QueryCardAction::preview: return QStringLiteral("visibility");
    case QueryCardAction::edit: return QStringLiteral("edit");
    case QueryCardAction::rename: return QStringLiteral("drive_file_rename_outline");
    case QueryCardAction::duplicate: return QStringLiteral("content_copy");
    case QueryCardAction::remove: return QStringLiteral("delete");
    }
    return {};
}

// Reads back the integers that QueryCardModel::data() stored for the row. The order is kept,
// because a button's position in this list is also its hit area number.
QList<QueryCardAction> actionsOf(const QModelIndex& index) {
    QList<QueryCardAction> actions;
    for (const QVariant& v : index.data(kQueryCardActionsRole).toList()) actions << static_cast<QueryCardAction>(v.toInt());
    return actions;
}

QFont titleFont(const QFont& base) {
    QFont font = base;
    font.setBold(true);
    return font;
}

// Reserves two lines even for a title that needs one, so the card height does not depend on the
// title text.
int titleHeight(const QFont& font) { return QFontMetrics(titleFont(font)).lineSpacing() * 2; }

// The title on at most two lines, the last cut with an ellipsis.
void paintTitle(QPainter* painter, const QRect& rect, const QString& text, const QFont& font, Qt::LayoutDirection direction) {
    // The layout serves only to find where the first line breaks; the drawing is done with
    // drawText. It must use the same bold font as the painter, or the break would not match the
    // drawn width.
    QTextLayout layout(text, titleFont(font));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    const QFontMetrics metrics(titleFont(font));
    layout.beginLayout();
    QTextLine first = layout.createLine();
    if (!first.isValid()) {
        layout.endLayout();
        return;
    }
    first.setLineWidth(rect.width());
    // Index of the first character that did not fit on line one. It is only meaningful after
    // setLineWidth has broken the text.
    const int rest = first.textStart() + first.textLength();
    layout.endLayout();
    painter->setFont(titleFont(font));
    const Qt::Alignment align = Qt::AlignVCenter | Qt::AlignLeading;
    const QRect line1(rect.x(), rect.y(), rect.width(), metrics.lineSpacing());
    if (rest >= text.size()) {
        painter->drawText(QStyle::visualRect(direction, rect, line1), int(align), text);
        return;
    }
    painter->drawText(QStyle::visualRect(direction, rect, line1), int(align), text.left(rest).trimmed());
    const QRect line2(rect.x(), rect.y() + metrics.lineSpacing(), rect.width(), metrics.lineSpacing());
    painter->drawText(QStyle::visualRect(direction, rect, line2), int(align),
                      metrics.elidedText(text.mid(rest).trimmed(), Qt::ElideRight, rect.width()));
}

}  // namespace

// The language is stored before the rows are replaced, so a title read while the view reacts to
// the change is already in the new language. Rows are matched by id, which therefore has to be
// unique and stable between updates.
void QueryCardModel::setRows(QList<QueryManagementRow> rows, QString languageCode) {
    languageCode_ = std::move(languageCode);
    replaceRows(std::move(rows), [](const QueryManagementRow& row) { return row.id; });
}

QVariant QueryCardModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const QueryManagementRow& row = rows_[index.row()];
    // Assistive tools read the same localized name that is painted.
    if (role == kQueryCardTitleRole || role == Qt::AccessibleTextRole) return row.localizedName(languageCode_);
    // Actions travel as a list of plain integers, which actionsOf() casts back to the enum.
    if (role == kQueryCardActionsRole) {
        QVariantList actions;
        for (QueryCardAction action : queryCardActions(row.allowedActions)) actions << int(action);
        return actions;
    }
    return {};
}

// The remove button shows only its icon, so it is always 16 + 2 * 10 = 36 wide. The others add the
// translated label and a gap of 6: a label of 40 gives 16 + 46 + 20 = 82. Widths therefore change
// with the font and the language.
QList<int> QueryCardDelegate::buttonWidths(const QFont& font, const QList<QueryCardAction>& actions) const {
    const QFontMetrics metrics(font);
    QList<int> widths;
    for (QueryCardAction action : actions) {
        const int label =
            action == QueryCardAction::remove ? 0 : metrics.horizontalAdvance(qmText(queryCardActionKey(action))) + 6;
        widths << kIconSize + label + 2 * kButtonPadding;
    }
    return widths;
}

QueryCardGeometry QueryCardDelegate::geometry(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The lowest 8 pixels of the item are left empty as the gap between cards. paint() cuts off
    // the same amount and sizeHint() adds it back, so the three values must change together.
    const QRect card = option.rect.adjusted(0, 0, 0, -8);
    QueryCardGeometry g = queryCardGeometry(card.width(), titleHeight(option.font), buttonWidths(option.font, actionsOf(index)));
    // The rectangle is moved into the card's coordinates first, because visualRect mirrors it
    // within the card's own bounds. Left-to-right leaves it as it is.
    const auto place = [&](QRect r) { return QStyle::visualRect(option.direction, card, r.translated(card.topLeft())); };
    g.title = place(g.title);
    for (QRect& r : g.buttons) r = place(r);
    return g;
}

void QueryCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const QueryCardGeometry g = geometry(option, index);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The half pixel inset puts the centre of the one pixel pen on pixel centres, which keeps the
    // antialiased outline sharp.
    const QRectF card = QRectF(option.rect.adjusted(0, 0, 0, -8)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(theme.outlineVariant.isValid() ? theme.outlineVariant : theme.border, 1));
    painter->setBrush(theme.cardBackground);
    painter->drawRoundedRect(card, theme.radius.lg, theme.radius.lg);
    painter->setPen(theme.textPrimary);
    paintTitle(painter, g.title, index.data(kQueryCardTitleRole).toString(), option.font, option.direction);
    const QList<QueryCardAction> actions = actionsOf(index);
    // paintTitle() leaves its bold font on the painter, while the button widths were measured with
    // the normal one.
    painter->setFont(option.font);
    for (qsizetype i = 0; i < actions.size() && i < g.buttons.size(); ++i) {
        const QueryCardAction action = actions[i];
        const QRectF r = QRectF(g.buttons[i]).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool destructive = action == QueryCardAction::remove;
        const bool secondary = action == QueryCardAction::edit;
        const QColor ink = destructive ? theme.error : theme.primary;
        painter->setPen(QPen(ink, 1));
        // Only the edit button gets a tint, the secondary colour at an alpha of 40 out of 255; the
        // rest show the card through.
        painter->setBrush(secondary ? QColor(theme.secondary.red(), theme.secondary.green(), theme.secondary.blue(), 40)
                                    : QColor(Qt::transparent));
        painter->drawRoundedRect(r, theme.radius.md, theme.radius.md);
        const bool rtl = option.direction == Qt::RightToLeft;
        // The icon sits at the leading edge, which is the right one in right-to-left layouts.
        const QRectF iconRect(rtl ? r.right() - kButtonPadding - kIconSize : r.left() + kButtonPadding,
                              r.center().y() - kIconSize / 2.0, kIconSize, kIconSize);
        if (destructive) {
            // With no label beside it, the icon is centred across the button instead of sitting at
            // the leading edge.
            design::paintIcon(*painter, QRectF(r.center().x() - kIconSize / 2.0, iconRect.y(), kIconSize, kIconSize),
                              glyphOf(action), ink);
            continue;
        }
        design::paintIcon(*painter, iconRect, glyphOf(action), ink);
        painter->setPen(ink);
        // The label takes what remains between the icon and the far edge, less the gap of 6 that
        // buttonWidths() allowed for. It is centred there, so the far padding is shared between
        // its two sides.
        const QRectF textRect = rtl ? QRectF(r.left(), r.top(), iconRect.left() - r.left() - 6, r.height())
                                    : QRectF(iconRect.right() + 6, r.top(), r.right() - iconRect.right() - 6, r.height());
        painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignHCenter, qmText(queryCardActionKey(action)));
    }
    // Rings are drawn after the buttons, so that no neighbouring button paints over them. Without
    // a keyboard object the loop ends at once.
    for (qsizetype i = 0; keyboard_ && i < g.buttons.size(); ++i)
        if (keyboard_->ringAt(index, int(i))) design::CardKeyboardFocus::paintRing(painter, g.buttons[i], option.widget);
    painter->restore();
}

QSize QueryCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // A view may ask for a size before it has a width. The fallback of 720 is the narrowest width
    // that still gives the one-row layout.
    const int width = option.rect.width() > 0 ? option.rect.width() : 720;
    const QueryCardGeometry g = queryCardGeometry(width, titleHeight(option.font), buttonWidths(option.font, actionsOf(index)));
    return {width, g.height + 8};
}

QList<QRect> QueryCardDelegate::hitAreas(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QList<QRect> areas = geometry(option, index).buttons;
    return areas.mid(0, actionsOf(index).size());
}

QString QueryCardDelegate::hitAreaName(const QModelIndex& index, int area) const {
    const QList<QueryCardAction> actions = actionsOf(index);
    return area >= 0 && area < actions.size() ? qmText(queryCardActionKey(actions[area])) : QString();
}

// Emits the same signal as a mouse click. An area outside the row's current actions is ignored,
// which covers a row whose rights have shrunk since the area was chosen.
void QueryCardDelegate::press(const QModelIndex& index, int area) {
    const QList<QueryCardAction> actions = actionsOf(index);
    if (area >= 0 && area < actions.size()) emit actionTriggered(index.row(), actions[area]);
}

bool QueryCardDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    // Acts on release of the left button, and other events are reported as unhandled. The geometry
    // is worked out again from the option the view passes, so the test matches the card's current
    // position and direction.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QueryCardGeometry g = geometry(option, index);
    const QList<QueryCardAction> actions = actionsOf(index);
    for (qsizetype i = 0; i < actions.size() && i < g.buttons.size(); ++i) {
        if (g.buttons[i].contains(mouse->position().toPoint())) {
            emit actionTriggered(index.row(), actions[i]);
            return true;
        }
    }
    return false;
}

// The delegate and the keyboard object need each other, so the delegate is built first, passed to
// the keyboard object, and then given its pointer back in the body. This relies on delegate_ being
// declared before keyboard_, since members are initialised in declaration order.
QueryCardList::QueryCardList(QWidget* parent)
    : QListView(parent),
      model_(new QueryCardModel(this)),
      delegate_(new QueryCardDelegate(this)),
      keyboard_(new design::CardKeyboardFocus(this, delegate_)) {
    setObjectName(QStringLiteral("query-card-list"));
    setModel(model_);
    setItemDelegate(delegate_);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Cards differ in height when their buttons wrap onto a different number of rows, so one
    // measured size cannot stand for the whole list.
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    delegate_->setKeyboardFocus(keyboard_);
    connect(keyboard_, &design::CardKeyboardFocus::activated, this,
            [this](int row, int area) { delegate_->press(model_->index(row), area); });
}

// Rebuilds the option the view would give the delegate, so the result matches what is painted. An
// action the row does not offer gives an empty rectangle.
QRect QueryCardList::buttonRect(int row, QueryCardAction action) const {
    const QModelIndex index = model_->index(row);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.direction = layoutDirection();
    const QueryCardGeometry g = delegate_->geometry(option, index);
    const qsizetype at = actionsOf(index).indexOf(action);
    return at < 0 || at >= g.buttons.size() ? QRect() : g.buttons[at];
}

// The layout is postponed to the event loop, so a quick run of resize events does not measure the
// cards once per event.
void QueryCardList::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // Card heights depend on the width mode; re-measure without rebuilding rows.
    scheduleDelayedItemsLayout();
}

}  // namespace nuvra::reporting
