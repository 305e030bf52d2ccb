/*
 * Turns one page of persons into the settings of a data table: seven columns, a details button and
 * a menu entry per row. Each column has a function that makes a cell from a person, either plain
 * text or a painter callback. These callbacks run later than the function that creates them, so
 * they hold copies of what they draw and take fonts and colours from the theme they are handed
 * when painting.
 */
#include "modules/person/registry/person_registry_table.h"

#include "modules/person/registry/person_badge_look.h"
#include "modules/person/registry/person_registry_texts.h"
#include "platform/common/ui/left_to_right_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace nuvra::person_registry {

using design::ControlTheme;
using design::NuvraColumnWidth;
using design::NuvraRowAction;
using design::NuvraTableCell;
using design::NuvraTableColumn;

namespace {
constexpr double kAvatarRadius = 14;

// Works on its own copy of the colour. At 14 percent opacity the row's background still shows
// through the avatar.
QColor lightTint(QColor color) {
    color.setAlphaF(0.14);
    return color;
}

// Text too long for the cell ends in an ellipsis. AlignLeading follows the painter's layout
// direction, so the text starts at the right edge in Arabic.
NuvraTableCell semibold(const QString& text) {
    return NuvraTableCell::painted(
        [text](QPainter& painter, const QRectF& rect, const ControlTheme& theme) {
            painter.setFont(design::themeFont(theme, theme.type.bodyMedium, 600));
            painter.setPen(theme.onSurface);
            const QString shown = QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, rect.width());
            painter.drawText(rect, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine, shown);
        },
        QSizeF(120, 20));
}

// Puts a circle with the initial at the leading edge and the name beside it. In a cell 200 wide
// starting at 0, the circle is 28 wide and the gap 8, leaving 164 for the name: left to right the
// circle takes 0 to 28 and the name 36 to 200; right to left the circle takes 172 to 200 and the
// name 0 to 164.
NuvraTableCell nameCell(const PersonDTO& person) {
    return NuvraTableCell::painted(
        [initial = initialOf(person), name = person.fullName](QPainter& painter, const QRectF& rect, const ControlTheme& theme) {
            const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
            const double diameter = 2 * kAvatarRadius;
            const QRectF avatar(rtl ? rect.right() - diameter : rect.left(), rect.center().y() - kAvatarRadius, diameter,
                                diameter);
            // Brush, pen, font and antialiasing all change below, and must not carry over to the
            // next cell drawn with this painter.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(lightTint(theme.primary));
            painter.drawEllipse(avatar);
            painter.setFont(design::themeFont(theme, theme.type.labelLarge, 700));
            painter.setPen(theme.primary);
            painter.drawText(avatar, Qt::AlignCenter, initial);
            painter.setFont(design::themeFont(theme, theme.type.bodyMedium, 600));
            painter.setPen(theme.onSurface);
            const double gap = 8;
            const QRectF text = rtl ? QRectF(rect.left(), rect.top(), rect.width() - diameter - gap, rect.height())
                                    : QRectF(avatar.right() + gap, rect.top(), rect.width() - diameter - gap, rect.height());
            // Must be measured after the name's font is set; with the avatar's font still active
            // the ellipsis would fall in the wrong place.
            const QString shown = QFontMetricsF(painter.font()).elidedText(name, Qt::ElideRight, text.width());
            painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine, shown);
            painter.restore();
        },
        QSizeF(160, 2 * kAvatarRadius));
}

// Asks for the look on each paint rather than once, so the badge follows a change of theme without
// the table being rebuilt.
NuvraTableCell badgeCell(std::function<BadgeLook(const ControlTheme&)> lookOf) {
    return NuvraTableCell::painted(
        [lookOf](QPainter& painter, const QRectF& rect, const ControlTheme& theme) {
            paintBadge(painter, rect, lookOf(theme), theme, painter.layoutDirection());
        },
        QSizeF(110, 24));
}

// Labels hold Arabic and need UTF-8 decoding, while ids are plain ASCII, for which Latin-1 is
// enough.
NuvraTableColumn<PersonDTO> column(const char* id, const char* label, double flex,
                                   std::function<NuvraTableCell(const PersonDTO&)> cell) {
    NuvraTableColumn<PersonDTO> c;
    c.id = QString::fromLatin1(id);
    c.label = QString::fromUtf8(label);
    c.width = NuvraColumnWidth::flex(flex);
    c.cellBuilder = std::move(cell);
    return c;
}
}  // namespace

design::NuvraDataTableParams<PersonDTO> personTableParams(const std::vector<PersonDTO>& persons, PersonActions actions) {
    design::NuvraDataTableParams<PersonDTO> params;
    params.tableId = QStringLiteral("person.registry");
    // Copies the persons, so the caller's vector may change or go away afterwards.
    params.rows = QList<PersonDTO>(persons.begin(), persons.end());
    params.sortMode = design::NuvraTableSortMode::client;
    params.minTableWidth = 950;
    // The data columns' shares add up to 9.6, and 1.4 for the actions makes 11, so the name column
    // with 2.2 gets a fifth of the shared width.
    params.actionsColumnWidth = NuvraColumnWidth::flex(1.4);
    params.columns = {
        column("code", "الكود", 1.0, [](const PersonDTO& p) { return semibold(p.personCode); }),
        column("name", "الاسم الكامل", 2.2, nameCell),
        column("nationalId", "الهوية الوطنية", 1.3,
               [](const PersonDTO& p) { return NuvraTableCell::plain(orDash(p.nationalId)); }),
        column("phone", "الهاتف", 1.3,
               [](const PersonDTO& p) { return NuvraTableCell::plain(leftToRightEmbedded(orDash(p.phone))); }),
        column("gender", "الجنس", 0.8, [](const PersonDTO& p) { return NuvraTableCell::plain(genderText(p)); }),
        column("account", "حالة الحساب", 1.8,
               [](const PersonDTO& p) {
                   return badgeCell([linked = p.hasUserAccount](const ControlTheme& t) { return accountBadgeLook(linked, t); });
               }),
        column("status", "الحالة", 1.2,
               [](const PersonDTO& p) {
                   return badgeCell([status = p.status](const ControlTheme& t) { return statusBadgeLook(status, t); });
               }),
    };
    // The details button shows its eye alone, so the menu fits beside it.
    params.primaryActionBuilder = [showDetails = actions.showDetails](const PersonDTO& p) -> std::optional<NuvraRowAction> {
        // The action keeps its own copy of the person and the callback, so it does not depend on
        // the row it was built from. showDetails must be set, as calling an empty std::function
        // throws.
        return NuvraRowAction{.id = QStringLiteral("details"),
                              .icon = QStringLiteral("visibility"),
                              .variant = design::NuvraButtonVariant::text,
                              .onSelected = [showDetails, p] { showDetails(p); }};
    };
    params.overflowActionsBuilder = [edit = actions.edit](const PersonDTO& p) -> std::optional<QList<NuvraRowAction>> {
        const bool linked = p.hasUserAccount;
        // A linked person's entry differs in id, label and icon only: choosing it still calls
        // edit, and the refusal happens in that callback. An edit callback without that check
        // would open linked persons for editing.
        return QList<NuvraRowAction>{{.id = QString::fromLatin1(linked ? "locked" : "edit"),
                                      .label = QString::fromUtf8(linked ? kLinkedReadOnly : kEditData),
                                      .icon = QString::fromLatin1(linked ? "lock" : "edit"),
                                      .variant = design::NuvraButtonVariant::text,
                                      .onSelected = [edit, p] { edit(p); }}};
    };
    return params;
}

}  // namespace nuvra::person_registry
