/*
 * Draws roster rows and handles clicks on them from one list of parts, without child widgets. A
 * subclass's layoutRow makes the parts with the helpers here and places them left to right;
 * parts() then mirrors them for the row's direction. paint and editorEvent both go through
 * parts(), so what is drawn and what reacts to a click share the same rects. Nothing is cached:
 * each call lays the row out again from the model, so the model must hold the current state when a
 * row is painted or clicked.
 */
#include "modules/education/attendance/presentation/roster_delegate.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/live_roster_model.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/support/icons.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace nuvra::attendance {

namespace {

// Danger leaves the switch for the shared return, which also covers a value outside the enum.
QColor toneColor(RosterTone tone, const design::ControlTheme& theme) {
    switch (tone) {
    case RosterTone::success: return theme.success;
    case RosterTone::primary: return theme.primary;
    case RosterTone::danger: break;
    }
    return theme.danger;
}

constexpr int kStatusIconSize = 22;

}  // namespace

// The cast is unchecked, so the index must be valid and come straight from a LiveRosterModel. An
// index of a proxy model put between view and roster would make this undefined behaviour.
const LiveRosterModel& RosterDelegate::rosterModel(const QModelIndex& index) {
    return *static_cast<const LiveRosterModel*>(index.model());
}

design::ControlTheme RosterDelegate::themeOf(const QStyleOptionViewItem& option) {
    return design::controlThemeFor(option.widget);
}

QFont RosterDelegate::fontOf(const design::ControlTheme& theme, const design::TypeStyle& style, std::optional<int> weight) {
    return design::themeFont(theme, style, weight);
}

RosterPart RosterDelegate::textPart(QString name, QString text, QFont font, QColor color, RosterAction action) {
    RosterPart part;
    part.kind = RosterPart::Kind::text;
    part.name = std::move(name);
    part.text = std::move(text);
    part.font = std::move(font);
    part.color = std::move(color);
    part.action = action;
    return part;
}

// The icon doubles as a button for the student's primary toggle. While busy it keeps its colour,
// since paint does not look at `enabled` for icons; only editorEvent refuses the click.
RosterPart RosterDelegate::statusIconPart(const LiveRosterStudent& student, bool inCard, bool busy,
                                          const design::ControlTheme& theme) {
    const RosterStatusLook look = rosterStatusLook(student.status, inCard);
    RosterPart part;
    part.kind = RosterPart::Kind::icon;
    part.name = QStringLiteral("status_icon");
    part.icon = look.icon;
    part.color = toneColor(look.tone, theme);
    part.action = primaryToggle(student);
    part.enabled = !busy;
    return part;
}

RosterPart RosterDelegate::badgePart(QString name, const RosterBadge& badge, const design::ControlTheme&, RosterAction action,
                                     bool enabled) {
    RosterPart part;
    part.kind = RosterPart::Kind::badge;
    part.name = std::move(name);
    part.text = badge.text;
    part.badgeCode = badge.code;
    part.action = action;
    part.enabled = enabled;
    return part;
}

RosterPart RosterDelegate::chipPart(QString name, design::ChipFace face, const design::ControlTheme&, RosterAction action,
                                    bool enabled) {
    RosterPart part;
    part.kind = RosterPart::Kind::chip;
    part.name = std::move(name);
    // The flag goes into the face, which paint hands to the chip painter, and into the part, which
    // editorEvent checks, so look and behaviour agree. The text is then read from part.chip
    // because `face` has been moved from.
    face.enabled = enabled;
    part.chip = std::move(face);
    part.text = part.chip.text;
    part.action = action;
    part.enabled = enabled;
    return part;
}

QList<RosterPart> RosterDelegate::markChipParts(const LiveRosterStudent& student, bool busy, bool inCard,
                                                const design::ControlTheme& theme, Qt::LayoutDirection direction) {
    // Indexed by the numeric value of MarkChipKind, so the names must stay in the enum's order and
    // grow with it.
    static const char* const names[] = {"chip_present", "chip_excused", "chip_absent"};
    QList<RosterPart> made;
    for (const MarkChip& chip : markChips(student, busy, inCard)) {
        design::ChipFace face;
        face.text = EducationText::et(chip.textKey);
        face.kind = design::NuvraChipKind::choice;
        face.selected = chip.selected;
        face.direction = direction;
        made.append(chipPart(QString::fromLatin1(names[int(chip.kind)]), face, theme, chip.action, chip.enabled));
    }
    return made;
}

QSize RosterDelegate::naturalSize(const RosterPart& part, const design::ControlTheme& theme) {
    switch (part.kind) {
    case RosterPart::Kind::text: {
        const QFontMetrics metrics(part.font);
        // The extra pixel leaves slack, so that text given its natural width is not elided by
        // paint over rounding.
        return {metrics.horizontalAdvance(part.text) + 1, metrics.height()};
    }
    case RosterPart::Kind::icon: return {kStatusIconSize, kStatusIconSize};
    case RosterPart::Kind::badge: return design::badgeSize(theme, part.text);
    case RosterPart::Kind::chip: return design::chipFaceSize(theme, part.chip);
    }
    return {};
}

int RosterDelegate::placeInLine(QList<RosterPart>& parts, const QRect& line, int gap, const design::ControlTheme& theme) {
    int x = line.left();
    int wanted = 0;
    for (RosterPart& part : parts) {
        QSize size = naturalSize(part, theme);
        wanted += size.width() + gap;
        // Once x has passed the end of the line the room is negative; the outer max turns that
        // into an empty rect, which draws no text and takes no click.
        size.setWidth(std::max(0, std::min(size.width(), line.right() + 1 - x)));
        part.rect = QRect(x, line.top() + (line.height() - size.height()) / 2, size.width(), size.height());
        x += size.width() + gap;
    }
    return parts.isEmpty() ? 0 : wanted - gap;
}

int RosterDelegate::placeWrapping(QList<RosterPart>& parts, const QRect& area, int gap, int lineHeight,
                                  const design::ControlTheme& theme) {
    if (parts.isEmpty()) return 0;
    int x = area.left();
    int y = area.top();
    for (RosterPart& part : parts) {
        QSize size = naturalSize(part, theme);
        size.setWidth(std::min(size.width(), area.width()));
        // The first part of a line stays where it is, so a part as wide as the area leaves no
        // blank line above it. With width 100, gap 6 and lineHeight 32, three parts of 45 go to x
        // = 0, 51 and, since 102 + 45 passes 100, to 0 on a second line at y = 38; the height
        // returned is 70.
        if (x > area.left() && x + size.width() > area.right() + 1) {
            x = area.left();
            y += lineHeight + gap;
        }
        part.rect = QRect(x, y + (lineHeight - size.height()) / 2, size.width(), size.height());
        x += size.width() + gap;
    }
    return y + lineHeight - area.top();
}

// For a right-to-left row, a part at x = 10 and 20 wide in bounds of 0 to 99 moves to x = 70,
// keeping its 10 pixels from the leading edge. Left-to-right rects come back unchanged, so this
// must run once, after placement.
void RosterDelegate::mirror(QList<RosterPart>& parts, const QRect& bounds, Qt::LayoutDirection direction) {
    for (RosterPart& part : parts) part.rect = QStyle::visualRect(direction, bounds, part.rect);
}

// The viewport's width leaves out the frame and scroll bar, so wrapping is measured against the
// space a row really gets.
int RosterDelegate::rowWidth(const QStyleOptionViewItem& option) {
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) return view->viewport()->width();
    return option.rect.width();
}

QList<RosterPart> RosterDelegate::parts(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    RosterRow row = layoutRow(option, index);
    mirror(row.parts, option.rect, option.direction);
    return row.parts;
}

QSize RosterDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem laidOut(option);
    // Only the width matters for measuring; the height of 1 is a placeholder, so a layout must
    // derive its size from its parts and not from this rect.
    laidOut.rect = QRect(0, 0, rowWidth(option), 1);
    return rowSize(laidOut, index);
}

void RosterDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const design::ControlTheme theme = themeOf(option);
    // Font, pen and layout direction are changed below; save and restore keep them from leaking
    // into the next row the view paints with the same painter.
    painter->save();
    painter->setLayoutDirection(option.direction);
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), dividerColor(theme));
    for (const RosterPart& part : parts(option, index)) {
        switch (part.kind) {
        case RosterPart::Kind::text: {
            painter->setFont(part.font);
            painter->setPen(part.color);
            const Qt::Alignment leading = option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
            painter->drawText(part.rect, int(leading | Qt::AlignVCenter | Qt::TextSingleLine),
                              QFontMetrics(part.font).elidedText(part.text, Qt::ElideRight, part.rect.width()));
            break;
        }
        case RosterPart::Kind::icon: design::paintIcon(*painter, part.rect, part.icon, part.color); break;
        case RosterPart::Kind::badge:
            design::paintBadge(*painter, part.rect, theme, part.text, design::statusBadgeVariant(part.badgeCode));
            break;
        case RosterPart::Kind::chip: design::paintChipFace(*painter, part.rect, theme, part.chip); break;
        }
    }
    painter->restore();
}

bool RosterDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
    // Acting on the release gives one action per click. Returning false, here and below, leaves
    // the event unhandled.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QPoint at = mouse->position().toPoint();
    for (const RosterPart& part : parts(option, index)) {
        if (!part.rect.contains(at)) continue;
        // The first part under the point decides, so where parts overlap the earlier one in the
        // list wins. A plain or disabled part ends the search instead of letting the click through
        // to one behind it.
        if (part.action == RosterAction::none || !part.enabled) return false;
        emit triggered(part.action, index.row());
        return true;
    }
    return false;
}

}  // namespace nuvra::attendance
