/*
 * Lays one student's row out as a card: a 44-pixel header line, then a group that wraps over as
 * many lines as the width demands. The header is filled from both ends, number and status icon at
 * the left and the status badge at the right, and the name takes what remains between them. Rects
 * are placed left to right here; the base class mirrors them, paints them and matches clicks
 * against them.
 */
#include "modules/education/attendance/presentation/roster_card_delegate.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/live_roster_model.h"

namespace nuvra::attendance {

namespace {

constexpr int kCardPad = 10;
constexpr int kHeader = 44;
constexpr int kGroupGap = 6;
constexpr int kCardChipLine = 32;
constexpr int kCardGap = 8;

}  // namespace

RosterRow RosterCardDelegate::layoutRow(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QRect card = option.rect;
    const design::ControlTheme theme = themeOf(option);
    const LiveRosterModel& model = rosterModel(index);
    const LiveRosterStudent& student = model.student(index.row());
    // The bottom gets no padding because only the left, top and width of `inner` are used:
    // sizeHint asks for a layout in a rect one pixel high, so nothing here may depend on the
    // card's height.
    const QRect inner = card.adjusted(kCardPad, kCardPad, -kCardPad, 0);
    const QRect header(inner.left(), inner.top(), inner.width(), kHeader);

    QList<RosterPart> made;
    RosterPart number = textPart(QStringLiteral("row_number"), QString::number(index.row() + 1) + QStringLiteral(". "),
                                 fontOf(theme, theme.type.bodyMedium, 700), theme.textSecondary);
    RosterPart icon = statusIconPart(student, true, model.busy(), theme);
    QList<RosterPart> lead{number, icon};
    // The rects are set on the copies inside `lead`, so the name's left edge below is read from
    // lead.last() and not from `icon`.
    placeInLine(lead, header, 4, theme);
    made << lead;

    const RosterStatusLook look = rosterStatusLook(student.status, true);
    RosterPart status = badgePart(QStringLiteral("status_badge"), {look.badgeCode, EducationText::et(look.labelKey)}, theme,
                                  primaryToggle(student), !model.busy());
    const QSize statusSize = naturalSize(status, theme);
    // QRect::right() is the last pixel inside the rect, so the + 1 makes the badge end flush with
    // the header.
    status.rect = QRect(header.right() + 1 - statusSize.width(), header.top() + (kHeader - statusSize.height()) / 2,
                        statusSize.width(), statusSize.height());

    const bool canOpen = model.canOpenStudent();
    const RosterAction open = canOpen ? RosterAction::openStudent : RosterAction::none;
    RosterPart name = textPart(QStringLiteral("name"), rosterDisplayName(student), fontOf(theme, theme.type.bodyMedium, 600),
                               theme.textPrimary, open);
    RosterPart studentNumber = textPart(QStringLiteral("student_number"), student.studentNumber,
                                        fontOf(theme, theme.type.bodySmall), theme.textSecondary, open);
    const int nameLeft = lead.last().rect.right() + 1 + kCardGap;
    const int openIcon = canOpen ? 16 + 4 : 0;
    // With a header ending at x = 350, an 80-pixel badge starts at 270; a name starting at 64 then
    // has 270 - 8 - 64 - 20 = 178 pixels when the open icon is shown. The clamp keeps a narrow
    // card from producing a negative width.
    const int room = std::max(0, status.rect.left() - kCardGap - nameLeft - openIcon);
    const int nameWidth = std::min(room, naturalSize(name, theme).width());
    name.rect = QRect(nameLeft, header.top() + 2, nameWidth, 22);
    // No icon stands beside this second line, so it regains the icon's 20 pixels.
    studentNumber.rect =
        QRect(nameLeft, header.top() + 24, std::min(room + openIcon, naturalSize(studentNumber, theme).width()), kHeader - 26);
    made << name << studentNumber;
    if (canOpen) {
        RosterPart openMark;
        openMark.kind = RosterPart::Kind::icon;
        openMark.name = QStringLiteral("open_icon");
        openMark.icon = QStringLiteral("open_in_new");
        openMark.color = theme.textSecondary;
        openMark.action = RosterAction::openStudent;
        openMark.rect = QRect(name.rect.right() + 1 + 4, name.rect.top() + 3, 16, 16);
        made << openMark;
    }
    made << status;

    QList<RosterPart> group = markChipParts(student, model.busy(), true, theme, option.direction);
    if (const auto window = windowBadge(student)) group.append(badgePart(QStringLiteral("window_badge"), *window, theme));
    if (student.queuedOffline)
        group.append(badgePart(QStringLiteral("offline_badge"),
                               {QStringLiteral("WARNING"), EducationText::et(QStringLiteral("edu_queued_offline_badge"))},
                               theme));
    for (const QString& code : student.methods) {
        const MethodChipLook lookOfMethod = methodChipLook(code);
        design::ChipFace face;
        face.text = EducationText::et(lookOfMethod.labelKey);
        face.leadingIcon = lookOfMethod.icon;
        face.leadingIconColor = theme.textSecondary;
        face.direction = option.direction;
        group.append(chipPart(QStringLiteral("method_chip"), face, theme, RosterAction::none, true));
    }
    if (const auto warning = absenceWarningBadge(student))
        group.append(badgePart(QStringLiteral("absence_badge"), *warning, theme));
    const int groupTop = header.bottom() + 1 + kGroupGap;
    // placeWrapping reads no height from the area, so the 1 is a filler; the real height is its
    // return value.
    const int used = placeWrapping(group, QRect(inner.left(), groupTop, inner.width(), 1), 6, kCardChipLine, theme);
    made << group;
    // When the group fits one line the height is 10 + 44 + 6 + 32 + 10 + 1 = 103, and paint draws
    // the divider on the last pixel row. card.top() is subtracted because groupTop is in the
    // coordinates of option.rect.
    return {made, QSize(card.width(), groupTop + used + kCardPad + 1 - card.top())};
}

}  // namespace nuvra::attendance
