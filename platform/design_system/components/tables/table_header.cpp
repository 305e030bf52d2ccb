/*
 * Paints a table's header row and turns mouse input on it into sorting, resizing and reordering.
 * Sections set from outside hold the look, while the base class supplies the positions. A left
 * press on a handle starts a resize; elsewhere on a column it arms a timer. If the timer fires,
 * the column is carried, and a release before that counts as a tap. Results leave through the
 * controller or the callbacks, and a gesture does not edit the section list itself. Painting reads
 * the gesture fields, so a change to them needs a viewport update.
 */
#include "platform/design_system/components/tables/table_header.h"

#include "platform/design_system/components/tables/table_cell.h"
#include "platform/design_system/components/tables/table_layout_controller.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/shadow_painter.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nuvra::design {

namespace {

constexpr double kCellPadY = 10;
constexpr double kSortIcon = 16;
constexpr double kSortGap = 4;

QFont headerFont(const ControlTheme& theme) { return themeFont(theme, theme.type.labelMedium, 700); }

QColor headerBackground(const ControlTheme& theme) {
    return componentColor(theme, "dataTable", "headerBackground").value_or(theme.tableHeaderBackground);
}

QColor dividerColor(const ControlTheme& theme) {
    return componentColor(theme, "dataTable", "divider").value_or(theme.tableDivider);
}

// The card that travels under the pointer while a column is carried.
class DragFeedbackCard : public QWidget {
public:
    DragFeedbackCard(const QString& label, const ControlTheme& theme, QWidget* parent)
        : QWidget(parent), label_(label), theme_(theme) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("nuvra_column_drag_feedback"));
        const QFontMetrics metrics(font());
        // Room for 12 px beside and 8 px above and below the label, plus the shadow margin: a
        // label 60 wide gives 60 + 24 + 12 = 96.
        resize(metrics.horizontalAdvance(label_) + 24 + 2 * kShadow, metrics.height() + 16 + 2 * kShadow);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF body = QRectF(rect()).adjusted(kShadow, kShadow, -kShadow, -kShadow);
        paintElevationShadow(p, body, 6, 4, theme_.shadow.value_or(Qt::black));
        p.setPen(Qt::NoPen);
        p.setBrush(theme_.primaryContainer.value_or(theme_.primary));
        p.drawRoundedRect(body, 6, 6);
        p.setPen(theme_.primaryContainer ? theme_.onSurface : theme_.onPrimary);
        p.drawText(body, Qt::AlignCenter, label_);
    }

private:
    static constexpr int kShadow = 6;
    QString label_;
    ControlTheme theme_;
};

}  // namespace

NuvraTableHeader::NuvraTableHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsMovable(false);
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(1);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    longPress_.setSingleShot(true);
    longPress_.setInterval(kLongPressMs);
    connect(&longPress_, &QTimer::timeout, this, &NuvraTableHeader::pickUp);
    watchRestyle(this, [this] {
        theme_ = controlThemeFor(this);
        viewport()->update();
    });
}

void NuvraTableHeader::setSections(std::vector<TableHeaderSection> sections) {
    sections_ = std::move(sections);
    viewport()->update();
}

// A resize remembers the column's id and looks its index up again on each move, so it survives a
// new section list; -1 means the column is no longer there.
int NuvraTableHeader::sectionOf(const QString& id) const {
    for (size_t i = 0; i < sections_.size(); ++i) {
        if (sections_[i].kind == TableHeaderSection::Kind::column && sections_[i].id == id) return int(i);
    }
    return -1;
}

// Resizing and carrying need a controller and a real column. Without a controller a sort tap still
// works, because the release counts as a tap where there is no chrome.
bool NuvraTableHeader::hasChrome(int section) const {
    return controller_ && section >= 0 && section < int(sections_.size()) &&
           sections_[section].kind == TableHeaderSection::Kind::column;
}

double NuvraTableHeader::labelWidth(int section) const {
    if (section < 0 || section >= int(sections_.size())) return 0;
    const TableHeaderSection& s = sections_[size_t(section)];
    if (s.kind != TableHeaderSection::Kind::column) return 0;
    const double label = s.labelIcon.isEmpty() ? QFontMetricsF(headerFont(theme_)).horizontalAdvance(s.label) : kSortIcon + 2;
    // A sortable label 50 wide with padding 8 needs 50 + 4 + 16 + 2 * 8 = 86, and 1 to spare makes
    // 87.
    return std::ceil(label + (s.sortable ? kSortGap + kSortIcon : 0) + 2 * s.paddingX) + 1;
}

QSize NuvraTableHeader::sizeHint() const {
    const QFontMetricsF metrics(headerFont(theme_));
    const double content = std::max(metrics.height(), kSortIcon);
    // With a font no taller than the icon this is 16 + 20 + 1.5, rounded up to 38; the 1.5 is the
    // divider that paintEvent draws.
    return {QHeaderView::sizeHint().width(), int(std::ceil(content + 2 * kCellPadY + 1.5))};
}

QRect NuvraTableHeader::visualSectionRect(int section) const {
    return {sectionViewportPosition(section), 0, sectionSize(section), height()};
}

QRect NuvraTableHeader::handleRect(int section) const {
    const QRect cell = visualSectionRect(section);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // QRect::right() is left + width - 1, hence the + 1: a section at 100 and 80 wide has its
    // strip at 170 to 179.
    return rtl ? QRect(cell.left(), 0, kHandleWidth, height())
               : QRect(cell.right() - kHandleWidth + 1, 0, kHandleWidth, height());
}

int NuvraTableHeader::handleAt(const QPoint& pos) const {
    for (int section = 0; section < count(); ++section) {
        if (hasChrome(section) && handleRect(section).contains(pos)) return section;
    }
    return -1;
}

void NuvraTableHeader::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), headerBackground(theme_));
    // The base class opens its own painter on the viewport, and only one may be active there at a
    // time.
    p.end();
    QHeaderView::paintEvent(event);
    QPainter line(viewport());
    // The room past the last section keeps the header colour.
    if (count() > 0) {
        const QRect last = visualSectionRect(count() - 1);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const QRect rest = rtl ? QRect(0, 0, std::max(0, last.left()), height())
                               : QRect(last.right() + 1, 0, std::max(0, viewport()->width() - last.right() - 1), height());
        line.fillRect(rest, headerBackground(theme_));
    }
    line.fillRect(QRectF(0, height() - 1.5, viewport()->width(), 1.5), dividerColor(theme_));
}

void NuvraTableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (logicalIndex < 0 || logicalIndex >= int(sections_.size())) return;
    const TableHeaderSection& s = sections_[logicalIndex];
    const ControlTheme& t = theme_;
    const Qt::LayoutDirection direction = layoutDirection();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, headerBackground(t));
    // Set after the fill, so the carried column's content fades while its background stays solid.
    if (carried_ && s.kind == TableHeaderSection::Kind::column && *carried_ == s.id) painter->setOpacity(0.4);
    const QRectF box = QRectF(rect).adjusted(s.paddingX, kCellPadY, -s.paddingX, -kCellPadY);

    if (s.kind == TableHeaderSection::Kind::actions) {
        QFont font = headerFont(t);
        font.setPixelSize(13);
        painter->setFont(font);
        painter->setPen(t.muted);
        painter->drawText(box, Qt::AlignCenter, QStringLiteral("\u2014"));
    } else if (s.kind == TableHeaderSection::Kind::column) {
        const QFont font = headerFont(t);
        const QFontMetricsF metrics(font);
        const double iconRoom = s.sortable ? kSortGap + kSortIcon : 0;
        // The sort mark keeps its 20 px and the label gives way: a 70 wide box leaves it 50.
        const double labelRoom = std::max(0.0, box.width() - iconRoom);
        const double labelWidth =
            s.labelIcon.isEmpty() ? std::min(metrics.horizontalAdvance(s.label), labelRoom) : std::min(kSortIcon + 2, labelRoom);
        const double contentWidth = labelWidth + iconRoom;
        const Qt::Alignment h = horizontalAlignment(s.alignment, direction);
        const bool rtl = direction == Qt::RightToLeft;
        // This is the content's left edge in left-to-right reading and its right edge in
        // right-to-left, so the cases below subtract or add the width accordingly. End-aligned
        // content 60 wide in a box from 8 to 108 starts at 108 - 60 = 48, or at 8 + 60 = 68 when
        // mirrored.
        double start = rtl ? box.right() : box.left();  // the content's start edge
        if (h & Qt::AlignHCenter) start = rtl ? box.center().x() + contentWidth / 2 : box.center().x() - contentWidth / 2;
        if ((h & Qt::AlignRight) && !rtl) start = box.right() - contentWidth;
        if ((h & Qt::AlignLeft) && rtl) start = box.left() + contentWidth;
        const QRectF label(rtl ? start - labelWidth : start, box.top(), labelWidth, box.height());
        const QColor ink = s.sorted ? t.primary : t.onSurface;
        if (s.labelIcon.isEmpty()) {
            painter->setFont(font);
            painter->setPen(ink);
            painter->drawText(label, int((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                              metrics.elidedText(s.label, Qt::ElideRight, labelWidth));
        } else {
            paintIcon(*painter, QRectF(label.left(), label.center().y() - kSortIcon / 2, kSortIcon, kSortIcon), s.labelIcon, ink);
        }
        if (s.sortable) {
            const double iconX = rtl ? label.left() - kSortGap - kSortIcon : label.right() + kSortGap;
            const QRectF icon(iconX, box.center().y() - kSortIcon / 2, kSortIcon, kSortIcon);
            if (!s.sorted) {
                paintIcon(*painter, icon, QStringLiteral("unfold_more_rounded"), withOpacity(t.muted, 0.5));
            } else {
                const bool up = *s.sorted == NuvraSortDirection::ascending;
                paintIcon(*painter, icon, up ? QStringLiteral("arrow_upward_rounded") : QStringLiteral("arrow_downward_rounded"),
                          t.primary);
            }
        }
    }
    painter->setOpacity(1);

    if (hasChrome(logicalIndex)) {
        const bool rtl = direction == Qt::RightToLeft;
        if (dropTarget_ && *dropTarget_ == s.id) {
            // The mark is on the start edge because a drop places the carried column before this
            // one.
            const double x = rtl ? rect.right() - 2 : rect.left();
            painter->fillRect(QRectF(x, rect.top(), 3, rect.height()), t.primary);
        }
        // The resize handle's line on the end edge.
        const bool active = resizing_ && *resizing_ == s.id;
        const bool hovered = hovering_ && *hovering_ == s.id;
        const double lineWidth = active || hovered ? 2 : 1;
        const double lineHeight = active || hovered ? rect.height() : rect.height() * 0.55;
        const QColor color = active ? t.primary : hovered ? withOpacity(t.primary, 0.7) : withOpacity(t.outline, 0.45);
        const double x = rtl ? rect.left() : rect.right() + 1 - lineWidth;
        painter->fillRect(QRectF(x, rect.center().y() - lineHeight / 2, lineWidth, lineHeight), color);
    }
    painter->restore();
}

void NuvraTableHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    // The handle is tested first; otherwise a press on the strip would also arm the hold that
    // picks the column up.
    const int handle = handleAt(pos);
    if (handle >= 0) {
        const QString id = sections_[handle].id;
        resizing_ = id;
        startWidth_ = onResizeStart ? onResizeStart(id) : sectionSize(handle);
        dragDelta_ = 0;
        lastX_ = pos.x();
        viewport()->update();
        return;
    }
    pressed_ = logicalIndexAt(pos);
    pressPos_ = pos;
    if (hasChrome(pressed_)) longPress_.start();
}

void NuvraTableHeader::pickUp() {
    if (!hasChrome(pressed_)) return;
    const TableHeaderSection& s = sections_[pressed_];
    carried_ = s.id;
    // The distance from the section's corner to the press is kept, so the card first shows over
    // its column and then follows without a jump. A press at 130 in a section starting at 100
    // keeps 30, and a pointer at 200 puts the card at 170.
    grabOffset_ = pressPos_ - visualSectionRect(pressed_).topLeft();
    QWidget* host = window();
    feedback_ = new DragFeedbackCard(s.label, theme_, host);
    feedback_->show();
    feedback_->raise();
    moveCarried(pressPos_);
}

void NuvraTableHeader::moveCarried(const QPoint& pos) {
    if (feedback_) feedback_->move(mapTo(feedback_->parentWidget(), pos - grabOffset_));
    // For a horizontal header this goes by x alone, so the rect test below is what drops the
    // target once the pointer leaves the row upwards or downwards.
    const int over = logicalIndexAt(pos);
    std::optional<QString> target;
    // Only another column of this same table accepts it.
    if (hasChrome(over) && sections_[over].id != *carried_ && rect().contains(pos)) target = sections_[over].id;
    if (target != dropTarget_) {
        dropTarget_ = target;
        viewport()->update();
    }
}

void NuvraTableHeader::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (resizing_) {
        // Steps are summed unclamped and only the resulting width is clamped, so after a drag past
        // a limit the pointer has to come back the same distance before the column changes again.
        // With a start width of 120 and steps adding up to 12, the request is 132.
        dragDelta_ += resizeDragStep(pos.x() - lastX_, layoutDirection());
        lastX_ = pos.x();
        const int section = sectionOf(*resizing_);
        if (section < 0) return;
        const TableHeaderSection& s = sections_[section];
        const double width = clampColumnWidth(startWidth_ + dragDelta_, s.minWidth, s.maxWidth);
        // The header does not resize the section itself: the width goes to the controller on each
        // move, and persist() waits for the release.
        if (controller_) controller_->setWidths({{*resizing_, width}});
        return;
    }
    if (carried_) {
        moveCarried(pos);
        return;
    }
    // Moving more than 6 in total, say 4 across and 3 down, cancels the hold. The release then
    // finds the timer stopped and does not sort either.
    if (pressed_ >= 0 && (pos - pressPos_).manhattanLength() > 6) longPress_.stop();
    const int handle = event->buttons() == Qt::NoButton ? handleAt(pos) : -1;
    const std::optional<QString> hovered = handle >= 0 ? std::optional<QString>(sections_[handle].id) : std::nullopt;
    if (hovered != hovering_) {
        hovering_ = hovered;
        if (hovering_) {
            setCursor(Qt::SplitHCursor);
        } else {
            unsetCursor();
        }
        viewport()->update();
    }
}

void NuvraTableHeader::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    if (resizing_) {
        resizing_.reset();
        viewport()->update();
        if (controller_) controller_->persist();
        return;
    }
    if (carried_) {
        // Both are copied first, as endGesture clears the fields. A drop without a target just
        // ends the gesture.
        const QString dragged = *carried_;
        const std::optional<QString> target = dropTarget_;
        endGesture();
        if (target && controller_) controller_->moveBefore(dragged, *target);
        return;
    }
    // A timer still running means the hold was neither reached nor cancelled by movement, so it
    // has to be read before stop().
    const bool wasTap = longPress_.isActive() || !hasChrome(pressed_);
    longPress_.stop();
    const int released = logicalIndexAt(pos);
    if (wasTap && released == pressed_ && released >= 0 && released < int(sections_.size())) {
        const TableHeaderSection& s = sections_[released];
        if (s.kind == TableHeaderSection::Kind::column && s.sortable && onSortTap) onSortTap(s.id);
    }
    pressed_ = -1;
}

// Qt sends the second press of a double click here instead of to mousePressEvent. Doing nothing
// leaves pressed_ at -1, so the second release matches no section and a double click sorts once.
void NuvraTableHeader::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void NuvraTableHeader::leaveEvent(QEvent* event) {
    // The pointer may leave the row during a resize; keeping the hover then keeps the split
    // cursor.
    if (hovering_ && !resizing_) {
        hovering_.reset();
        unsetCursor();
        viewport()->update();
    }
    QHeaderView::leaveEvent(event);
}

// The card is deleted later, from the event loop, and the null pointer keeps moveCarried and
// dragFeedback() off it in the meantime.
void NuvraTableHeader::endGesture() {
    carried_.reset();
    dropTarget_.reset();
    pressed_ = -1;
    if (feedback_) feedback_->deleteLater();
    feedback_ = nullptr;
    viewport()->update();
}

}  // namespace nuvra::design
