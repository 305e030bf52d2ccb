/*
 * Measures and paints rounded chips, for the chip widget itself and for callers that draw a chip
 * face without a widget. The widget packs its current state into a ChipFace, and the two free
 * functions turn that face into a size or a picture, so both work from the same constants and
 * font. One helper places a tag's delete mark for the painting as well as for the mouse test. A
 * release on that mark is reported as a delete request; other releases go through the normal
 * button handling.
 */
#include "platform/design_system/components/chips/nuvra_chip.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace nuvra::design {

namespace {
constexpr int kHeight = 32;
constexpr int kPadding = 12;
constexpr int kMarkSize = 18;
constexpr int kGap = 6;

QFont chipFont(const ControlTheme& theme, bool selected) {
    return themeFont(theme, theme.type.labelLarge, selected ? std::optional<int>(600) : std::nullopt);
}

// A selected filter chip has a mark even with no icon name, since its check mark takes that place.
bool showsLeadingMark(const ChipFace& face) {
    return (face.selected && face.kind == NuvraChipKind::filter) || !face.leadingIcon.isEmpty();
}

// The delete mark of a tag inside `box`.
QRect deleteMark(const QRect& box, Qt::LayoutDirection direction) {
    const int y = box.top() + (box.height() - kMarkSize) / 2;
    // QRect::right() is the last pixel inside the box, hence the + 1. In a box 100 px wide at 0,
    // the mark starts at 99 + 1 - 12 + 4 - 18 = 74 and ends 8 px before the edge; right to left it
    // starts at 8.
    const int x = direction == Qt::RightToLeft ? box.left() + kPadding - 4 : box.right() + 1 - kPadding + 4 - kMarkSize;
    return {x, y, kMarkSize, kMarkSize};
}

}  // namespace

QSize chipFaceSize(const ControlTheme& theme, const ChipFace& face) {
    // Rounded up with a pixel to spare: a text exactly as wide as its room is elided.
    const QFontMetricsF metrics(chipFont(theme, face.selected));
    // A text 50.3 px wide gives 24 + 51 + 1 = 76; a tag's mark adds 6 + 18, making 100.
    int width = kPadding * 2 + int(std::ceil(metrics.horizontalAdvance(face.text))) + 1;
    if (face.kind == NuvraChipKind::tag) width += kGap + kMarkSize;
    if (showsLeadingMark(face)) width += kGap + kMarkSize;
    return {width, kHeight};
}

void paintChipFace(QPainter& painter, const QRect& rect, const ControlTheme& theme, const ChipFace& face) {
    // Callers pass in their own painter, so its pen, brush, font and hints are put back at the
    // end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts a 1 px outline on pixel centres, which keeps it sharp and inside
    // `rect`.
    const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, box.height() / 2, box.height() / 2);

    QColor fill = theme.surface;
    QColor border = theme.border;
    QColor ink = theme.textPrimary;
    // The order sets the priority: selection hides an accent, and an accent overrides the
    // suggestion colour.
    if (face.selected) {
        fill = theme.primary;
        fill.setAlphaF(0.14);
        border = theme.primary;
        ink = theme.primary;
    } else if (face.accent.isValid()) {
        ink = face.accent;
        border = face.accent;
        border.setAlphaF(0.35);
    } else if (face.kind == NuvraChipKind::suggestion) {
        ink = theme.primary;
    }
    if (face.hovered && face.enabled) fill = fill.darker(104);
    painter.fillPath(path, fill);
    painter.setPen(QPen(border, face.focused ? 2 : 1));
    painter.drawPath(path);

    const bool rtl = face.direction == Qt::RightToLeft;
    // Starts with padding on both sides; the branches below then move the edge next to the mark,
    // so the text is centred in what is left.
    QRect textRect = rect.adjusted(kPadding, 0, -kPadding, 0);
    if (face.kind == NuvraChipKind::tag) {
        const QRect mark = deleteMark(rect, face.direction);
        paintIcon(painter, mark, QStringLiteral("cancel"), theme.muted);
        if (rtl)
            textRect.setLeft(mark.right() + kGap);
        else
            textRect.setRight(mark.left() - kGap);
    } else if (showsLeadingMark(face)) {
        const int y = rect.top() + (rect.height() - kMarkSize) / 2;
        // Left to right in a 100 px chip at 0, the mark covers 12 to 29 and the text starts at 29
        // + 6 = 35.
        const QRect mark(rtl ? rect.right() + 1 - kPadding - kMarkSize : rect.left() + kPadding, y, kMarkSize, kMarkSize);
        const bool checked = face.selected && face.kind == NuvraChipKind::filter;
        paintIcon(painter, mark, checked ? QStringLiteral("check") : face.leadingIcon,
                  checked ? theme.primary : face.leadingIconColor);
        if (rtl)
            textRect.setRight(mark.left() - kGap);
        else
            textRect.setLeft(mark.right() + kGap);
    }
    // The font must be set before the text is elided, because painter.fontMetrics() measures with
    // the current one.
    painter.setFont(chipFont(theme, face.selected));
    painter.setPen(face.enabled ? ink : theme.muted);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignHCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(face.text, Qt::ElideRight, textRect.width()));
    painter.restore();
}

NuvraChip::NuvraChip(const QString& text, NuvraChipKind kind, QWidget* parent) : QAbstractButton(parent), kind_(kind) {
    // The text comes first, as updateAccessibleName() reads it back through text().
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateAccessibleName();
    watchRestyle(this, [this] {
        // A restyle can change the label font, and with it the size hint.
        updateGeometry();
        update();
    });
}

void NuvraChip::setKind(NuvraChipKind kind) {
    if (kind_ == kind) return;
    kind_ = kind;
    updateAccessibleName();
    // Becoming or ceasing to be a tag changes the width by the delete mark and its gap.
    updateGeometry();
    update();
}

void NuvraChip::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    updateAccessibleName();
    update();
}

void NuvraChip::setLeadingIcon(const QString& name, const QColor& color) {
    leadingIcon_ = name;
    leadingIconColor_ = color;
    updateGeometry();
    update();
}

void NuvraChip::updateAccessibleName() {
    setAccessibleName(text());
    if (kind_ == NuvraChipKind::choice || kind_ == NuvraChipKind::filter) {
        setAccessibleDescription(selected_ ? QStringLiteral("selected") : QString());
    }
}

ChipFace NuvraChip::face() const {
    // The values are matched to ChipFace's fields by position, so this list must follow the order
    // of their declaration.
    return ChipFace{text(),     kind_,        selected_,         isEnabled(),       hovered_,
                    hasFocus(), leadingIcon_, leadingIconColor_, layoutDirection(), accent_};
}

void NuvraChip::setAccent(const QColor& color) {
    if (accent_ == color) return;
    accent_ = color;
    // An accent changes colours and not the size, so a repaint is enough.
    update();
}

QSize NuvraChip::sizeHint() const { return chipFaceSize(controlThemeFor(this), face()); }

QRect NuvraChip::deleteMarkRect() const {
    if (kind_ != NuvraChipKind::tag) return {};
    // Uses the rectangle that painting uses, so the area that reacts is the one drawn.
    return deleteMark(rect(), layoutDirection());
}

void NuvraChip::mouseReleaseEvent(QMouseEvent* event) {
    if (kind_ == NuvraChipKind::tag && event->button() == Qt::LeftButton &&
        deleteMarkRect().contains(event->position().toPoint())) {
        // The base class is skipped here so that clicked() is not emitted, which means the pressed
        // state has to be cleared by hand. The signal goes last, with no member used after it, as
        // its receiver may dispose of the chip.
        setDown(false);
        event->accept();
        emit deleteRequested();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void NuvraChip::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void NuvraChip::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void NuvraChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChipFace(painter, rect(), controlThemeFor(this), face());
}

}  // namespace nuvra::design
