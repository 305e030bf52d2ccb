/*
 * Draws each test version of a list view as a card and turns mouse releases on it into calls.
 * Painting, row height, clicks and tooltips all find their record through versionOf. Painting,
 * clicks and tooltips also share the layout from geometryOf, so the buttons that are drawn are the
 * areas that react. sizeHint works out the row height with its own sums, which have to change
 * together with those in geometry. The buttons of a card follow from labCardActions applied to the
 * version and the stored actions_.
 */
#include "modules/laboratory/presentation/catalog/lab_test_version_card_delegate.h"

#include "modules/laboratory/presentation/catalog/lab_catalog_rules.h"
#include "modules/laboratory/presentation/catalog/lab_test_version_list_model.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_extension.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace nuvra::lab::catalog {
namespace {

// Strip left empty at the bottom of each row to part one card from the next; it belongs to the row
// but not to the card, so clicks there do nothing.
constexpr int kGap = 10;
constexpr int kPadding = 16;
constexpr int kBadge = 44;
constexpr int kCodeLine = 22;
constexpr int kFooter = 32;
// Equal to kFooter, so a button fills the footer's height; a taller one would run past the space
// that sizeHint reserves.
constexpr int kButton = 32;
constexpr int kButtonSpacing = 4;

// Used both to measure the title in titleHeight and to draw it in paint; two different fonts would
// wrap differently and the text would overrun its box.
QFont titleFont(const design::ControlTheme& theme) { return design::themeFont(theme, theme.type.titleMedium, 700); }

QFont codeFont() {
    QFont font = nuvra::design::fixedPitchFont();
    font.setPixelSize(10);
    return font;
}

QColor tint(QColor colour, double alpha) {
    colour.setAlphaF(alpha);
    return colour;
}

// Archived and inactive versions share the neutral outline colour, which also serves a value
// outside the enum.
QColor badgeColour(const design::ControlTheme& theme, LabVersionBadge badge) {
    switch (badge) {
    case LabVersionBadge::active: return theme.success;
    case LabVersionBadge::draft: return theme.warning;
    case LabVersionBadge::archived:
    case LabVersionBadge::inactive: break;
    }
    return theme.outline;
}

// Import, rename and edit take the primary colour; the other actions get a colour of their own.
QColor actionColour(const design::ControlTheme& theme, LabCardAction action) {
    switch (action) {
    case LabCardAction::reactivate: return theme.success;
    case LabCardAction::deprecate: return theme.textSecondary;
    case LabCardAction::remove: return theme.error;
    case LabCardAction::import:
    case LabCardAction::rename:
    case LabCardAction::edit: break;
    }
    return theme.primary;
}

QString metaLine(const LabTestVersionDTO& version) {
    return QStringLiteral("Version: ") + version.versionNumber + QStringLiteral(" • Parameters: ") +
           QString::number(version.parameters.size());
}

}  // namespace

// The view is also the QObject parent, so it deletes the delegate; view_ is kept for its theme and
// its viewport width.
LabTestVersionCardDelegate::LabTestVersionCardDelegate(OpenVersion onOpen, QAbstractItemView* view)
    : QStyledItemDelegate(view), onOpen_(std::move(onOpen)), view_(view) {}

// Lays out everything left to right first and mirrors each part at the end, so the sums exist once
// for both directions. It is static and reads no model or font, hence the title height and the
// number of buttons come from the caller.
LabVersionCardGeometry LabTestVersionCardDelegate::geometry(const QRect& row, Qt::LayoutDirection direction, int titleHeight,
                                                            int actionCount) {
    LabVersionCardGeometry g;
    g.card = row.adjusted(0, 0, 0, -kGap);
    const QRect& card = g.card;
    // Mirrors a rectangle inside the card for right-to-left. In a card 400 wide starting at 0, the
    // badge at x 16 moves to 400 - 16 - 44 = 340.
    const auto place = [&](const QRect& leftToRight) { return QStyle::visualRect(direction, card, leftToRight); };
    const int textStart = card.left() + kPadding + kBadge + 12;
    // The floor of 40 keeps the width positive in a very narrow view; titleHeight uses the same
    // floor.
    const int textWidth = std::max(40, card.right() - kPadding - textStart);
    g.badge = place(QRect(card.left() + kPadding, card.top() + kPadding, kBadge, kBadge));
    g.title = place(QRect(textStart, card.top() + kPadding, textWidth, titleHeight));
    g.codeLine = place(QRect(textStart, card.top() + kPadding + titleHeight + 6, textWidth, kCodeLine));
    // The head is as tall as the badge or the text block, whichever is larger. A title of 20 gives
    // 20 + 6 + 22 = 48, which beats the badge's 44.
    const int headHeight = std::max(kBadge, titleHeight + 6 + kCodeLine);
    const QRect footer(card.left() + kPadding, card.top() + kPadding + headHeight + 12, card.width() - 2 * kPadding, kFooter);
    g.footer = place(footer);
    // Packs the buttons against the footer's trailing end; the + 1 is there because QRect::right()
    // is the last pixel inside. With a card 400 wide and three buttons, x starts at 384 - 96 - 8 =
    // 280 and the buttons sit at 280, 316 and 352, ending exactly at 384.
    int x = footer.right() + 1 - actionCount * kButton - std::max(0, actionCount - 1) * kButtonSpacing;
    for (int i = 0; i < actionCount; ++i) {
        g.actions.push_back(place(QRect(x, footer.top(), kButton, kButton)));
        x += kButton + kButtonSpacing;
    }
    return g;
}

// Gives null for an invalid index, a row past the end, or a model of another type, such as a proxy
// put in between. The pointer refers to the model's own record, so it must not be kept across a
// change of the list.
const LabTestVersionDTO* LabTestVersionCardDelegate::versionOf(const QModelIndex& index) const {
    const auto* model = dynamic_cast<const LabTestVersionListModel*>(index.model());
    if (!model || !index.isValid() || index.row() >= model->rowCount()) return nullptr;
    return &model->versionAt(index.row());
}

// Wraps the title at the width left beside the badge and measures the result; the rectangle's huge
// height means that only the width limits the text.
int LabTestVersionCardDelegate::titleHeight(const QString& title, int rowWidth) const {
    const int width = std::max(40, rowWidth - 2 * kPadding - kBadge - 12);
    const QFontMetrics metrics(titleFont(design::controlThemeFor(view_)));
    return metrics.boundingRect(QRect(0, 0, width, 100000), int(Qt::TextWordWrap), title).height();
}

// Without a version the result is a bare layout with no buttons, so nothing in it can be hit.
LabVersionCardGeometry LabTestVersionCardDelegate::geometryOf(const QRect& row, Qt::LayoutDirection direction,
                                                              const QModelIndex& index) const {
    const LabTestVersionDTO* version = versionOf(index);
    if (!version) return geometry(row, direction, 0, 0);
    const QString title = labVersionDisplayName(*version, labCatalogUsesArabic());
    return geometry(row, direction, titleHeight(title, row.width()), int(labCardActions(*version, actions_).size()));
}

// Takes the same row rectangle and direction as paint; with others the hit areas would not match
// the drawn buttons.
std::optional<LabCardAction> LabTestVersionCardDelegate::actionAt(const QRect& row, Qt::LayoutDirection direction,
                                                                  const QModelIndex& index, const QPoint& point) const {
    const LabTestVersionDTO* version = versionOf(index);
    if (!version) return std::nullopt;
    const std::vector<LabCardAction> shown = labCardActions(*version, actions_);
    const LabVersionCardGeometry g = geometryOf(row, direction, index);
    // Button i belongs to action i because geometry places as many buttons as labCardActions
    // returns, in the same order.
    for (std::size_t i = 0; i < shown.size() && i < g.actions.size(); ++i) {
        if (g.actions[i].contains(point)) return shown[i];
    }
    return std::nullopt;
}

QSize LabTestVersionCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The viewport's width decides how the title wraps, so a height found at one width may be
    // wrong at another.
    const int width = view_ ? view_->viewport()->width() : option.rect.width();
    const LabTestVersionDTO* version = versionOf(index);
    const int title = version ? titleHeight(labVersionDisplayName(*version, labCatalogUsesArabic()), width) : 20;
    const int head = std::max(kBadge, title + 6 + kCodeLine);
    // Adds up the card from top to bottom, plus the gap. With a title of 20 that is 16 + 48 + 12 +
    // 32 + 16 + 10 = 134, which leaves 124 for the card itself.
    return {width, kPadding + head + 12 + kFooter + kPadding + kGap};
}

void LabTestVersionCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const LabTestVersionDTO* version = versionOf(index);
    if (!version) return;
    const auto theme = design::controlThemeFor(view_);
    const Qt::LayoutDirection direction = option.direction;
    const LabVersionCardGeometry g = geometryOf(option.rect, direction, index);
    const std::vector<LabCardAction> shown = labCardActions(*version, actions_);
    const bool arabic = labCatalogUsesArabic();

    // The painter is shared with the view's other rows, so the font, pen, direction and render
    // hint set below are undone by restore at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setLayoutDirection(direction);
    const bool hovered = option.state & QStyle::State_MouseOver;
    painter->setPen(QPen(hovered ? tint(theme.primary, 0.5) : theme.outlineVariant, 1));
    painter->setBrush(theme.cardBackground);
    // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps it crisp and
    // inside the card.
    painter->drawRoundedRect(QRectF(g.card).adjusted(0.5, 0.5, -0.5, -0.5), theme.radius.lg, theme.radius.lg);

    painter->setPen(Qt::NoPen);
    painter->setBrush(tint(theme.primary, 0.12));
    painter->drawEllipse(g.badge);
    design::paintIcon(*painter, QRectF(g.badge).adjusted(10, 10, -10, -10), QStringLiteral("science"), theme.primary);

    painter->setFont(titleFont(theme));
    painter->setPen(theme.onSurface);
    // With the painter's direction set above, AlignLeft means the leading edge, so the title
    // starts on the right in a right-to-left layout.
    painter->drawText(g.title, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), labVersionDisplayName(*version, arabic));

    // The code chip reads left to right in either direction.
    painter->setFont(codeFont());
    const QFontMetrics codeMetrics = painter->fontMetrics();
    // The chip fits its text plus 20 pixels but never exceeds the line; a longer id is elided to
    // the chip's width less the 7 pixels kept free on each side.
    const int chipWidth = std::min(g.codeLine.width(), codeMetrics.horizontalAdvance(version->testDefinitionId) + 20);
    const QRect chipLtr(0, 0, chipWidth, kCodeLine);
    // Placed by hand at the leading end of the code line, since its width is known only here and
    // not in geometry.
    QRect chip = chipLtr.translated(direction == Qt::RightToLeft ? g.codeLine.right() + 1 - chipWidth : g.codeLine.left(),
                                    g.codeLine.top());
    painter->setPen(QPen(theme.outlineVariant, 1));
    painter->setBrush(theme.surfaceContainerHighest.value_or(theme.muted));
    painter->drawRoundedRect(QRectF(chip).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter->setPen(theme.onSurface);
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(chip.adjusted(7, 0, -7, 0), int(Qt::AlignCenter | Qt::TextSingleLine),
                      codeMetrics.elidedText(version->testDefinitionId, Qt::ElideRight, chip.width() - 14));
    painter->setLayoutDirection(direction);
    painter->setFont(design::themeFont(theme, theme.type.bodySmall));
    painter->setPen(theme.textSecondary);
    // The meta text takes what the chip leaves of the line, after a gap of 8. With a chip from 72
    // to 171 on a line ending at 382, it runs from 180 to 382.
    const QRect meta = direction == Qt::RightToLeft
                           ? QRect(g.codeLine.left(), g.codeLine.top(), g.codeLine.width() - chipWidth - 8, kCodeLine)
                           : QRect(chip.right() + 9, g.codeLine.top(), g.codeLine.right() - chip.right() - 8, kCodeLine);
    painter->drawText(meta, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                      painter->fontMetrics().elidedText(metaLine(*version), Qt::ElideRight, meta.width()));

    const LabVersionBadge badge = labVersionBadge(*version);
    const QColor badgeInk = badgeColour(theme, badge);
    QFont badgeFont = design::themeFont(theme, theme.type.labelMedium, 700);
    painter->setFont(badgeFont);
    const QString badgeText = nuvra::tr(labVersionBadgeKey(badge), {}, "laboratory");
    const int badgeWidth = QFontMetrics(badgeFont).horizontalAdvance(badgeText) + 20;
    const QRect badgeLtr(0, 0, badgeWidth, 24);
    // Sits at the footer's leading end, opposite the buttons, and is centred vertically: (32 - 24)
    // / 2 = 4 pixels down. The radius of 12 is half its height, which makes the ends round.
    const QRect status = badgeLtr.translated(direction == Qt::RightToLeft ? g.footer.right() + 1 - badgeWidth : g.footer.left(),
                                             g.footer.top() + (kFooter - 24) / 2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(tint(badgeInk, 0.12));
    painter->drawRoundedRect(status, 12, 12);
    painter->setPen(badgeInk);
    painter->drawText(status, int(Qt::AlignCenter | Qt::TextSingleLine), badgeText);

    for (std::size_t i = 0; i < shown.size() && i < g.actions.size(); ++i) {
        const QColor ink = actionColour(theme, shown[i]);
        painter->setPen(Qt::NoPen);
        painter->setBrush(tint(ink, 0.08));
        painter->drawRoundedRect(g.actions[i], theme.radius.md, theme.radius.md);
        design::paintIcon(*painter, QRectF(g.actions[i]).adjusted(6, 6, -6, -6), QString::fromLatin1(labCardActionIcon(shown[i])),
                          ink);
    }
    painter->restore();
}

// Acts on the release of the left button; other event types go to the base class. True means the
// click was used, false that it fell on no card or came from another button.
bool LabTestVersionCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease) return QStyledItemDelegate::editorEvent(event, model, option, index);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const LabTestVersionDTO* found = versionOf(index);
    if (mouse->button() != Qt::LeftButton || !found) return false;
    const QRect card = option.rect.adjusted(0, 0, 0, -kGap);
    if (!card.contains(mouse->pos())) return false;
    // The action may change the list; it gets its own copy.
    const LabTestVersionDTO version = *found;
    if (const auto action = actionAt(option.rect, option.direction, index, mouse->pos())) {
        // Held by value, so the function being run stays alive even if it leads to setActions
        // replacing actions_.
        const LabVersionAction callback = labCardActionCallback(*action, actions_);
        if (callback) callback(version);
        // A click on a button counts as used even when no callback is set, so it never falls
        // through to opening the version.
        return true;
    }
    if (onOpen_) onOpen_(version);
    return true;
}

bool LabTestVersionCardDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip) {
        if (const auto action = actionAt(option.rect, option.direction, index, event->pos())) {
            QToolTip::showText(event->globalPos(), nuvra::tr(labCardActionTooltipKey(*action), {}, "laboratory"), view);
            return true;
        }
        // Away from the buttons an old tip is removed, and returning true keeps the base class
        // from showing one of its own.
        QToolTip::hideText();
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace nuvra::lab::catalog
