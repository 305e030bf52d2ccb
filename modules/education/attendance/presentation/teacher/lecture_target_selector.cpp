/*
 * Shows the choice of lecture for a session as chips, dropdowns and a text field built from the
 * current config. User input doesn't alter that config: report() passes a changed copy to the
 * callback, and the display follows once the owner calls setConfig(), which rebuilds the body.
 * Each rebuild makes the body anew except for the room text field, which is taken out first and
 * can be used again. A language change rebuilds as well, because most texts are fetched during the
 * build.
 */
#include "modules/education/attendance/presentation/teacher/lecture_target_selector.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/presentation/teacher/session_start_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_chips.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

}  // namespace

LectureTargetSelector::LectureTargetSelector(TeacherSection section, SessionOpenConfig config, Report report, QWidget* parent)
    : QWidget(parent), section_(std::move(section)), config_(std::move(config)), report_(std::move(report)) {
    setObjectName(QStringLiteral("lecture_target_selector"));
    column_ = design::paddedColumn(this, QMargins(12, 10, 12, 10));
    // Comes last, since it uses column_ and the members moved in above.
    rebuild();
}

void LectureTargetSelector::setConfig(SessionOpenConfig config) {
    config_ = std::move(config);
    rebuild();
}

// The field stays alive while out of use, so the pointer alone doesn't tell whether it is offered.
// isHidden() reflects an explicit hide, so the answer also holds before the page itself is on
// screen.
design::NuvraTextField* LectureTargetSelector::roomField() const {
    return roomField_ && !roomField_->isHidden() ? roomField_.data() : nullptr;
}

// Null for a makeup lecture, for no slot id and for an id the section doesn't list. The pointer
// leads into section_, so it is valid only as long as that list stays unchanged.
const SectionScheduleSlotOption* LectureTargetSelector::selectedSlot() const {
    if (config_.isMakeup || !config_.scheduleSlotId) return nullptr;
    for (const SectionScheduleSlotOption& slot : section_.scheduleSlots) {
        if (slot.id == *config_.scheduleSlotId) return &slot;
    }
    return nullptr;
}

void LectureTargetSelector::report(const SessionOpenConfig::Changes& changes) {
    // The callback may be empty, and then the change is dropped. config_ stays as it is, so two
    // reports without a setConfig() between them both start from the same values.
    if (report_) report_(config_.copyWith(changes));
}

// An empty string stands for "no room", both as the first option and as the value when no room id
// is set. keepLabel decides what picking a room does to roomLabel: the scheduled slot's override
// leaves it alone, while the makeup choice empties it, so that a typed room name doesn't remain
// beside a listed room.
QWidget* LectureTargetSelector::roomDropdown(const QString& labelKey, const QString& emptyLabel, bool keepLabel) {
    std::vector<design::NuvraDropdownOption<QString>> options{{QString(), emptyLabel}};
    for (const FacilityRoomModel& room : section_.availableRooms)
        options.push_back({room.id, room.code + QStringLiteral(" · ") + room.name});
    auto* dropdown = new design::NuvraDropdown<QString>({.label = EducationText::et(labelKey),
                                                         .value = config_.roomId.value_or(QString()),
                                                         .options = std::move(options),
                                                         .onChanged =
                                                             [this, keepLabel](const QString& roomId) {
                                                                 if (roomId.isEmpty()) {
                                                                     report({.clearRoom = true});
                                                                 } else if (keepLabel) {
                                                                     report({.roomId = roomId});
                                                                 } else {
                                                                     report({.roomId = roomId, .roomLabel = QString()});
                                                                 }
                                                             },
                                                         .style = design::NuvraDropdownStyle::filter},
                                                        [](const QString& value) { return value; });
    dropdown->setObjectName(keepLabel ? QStringLiteral("room_override") : QStringLiteral("makeup_room"));
    return dropdown;
}

void LectureTargetSelector::rebuild() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // The field must leave the old body before that is deleted, or it would be deleted as its
    // child. It stays hidden unless the makeup part below shows it again.
    if (roomField_) {
        roomField_->hide();
        roomField_->setParent(this);
    }
    if (body_) {
        column_->removeWidget(body_);
        // Deletion is deferred because a rebuild can start inside a handler of this very body: a
        // chip reports, and the owner may call setConfig() before the click has returned.
        body_->deleteLater();
    }
    body_ = new QWidget(this);
    auto* lines = design::flushColumn(body_);
    column_->addWidget(body_);

    auto* header = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(design::themedIcon(QStringLiteral("event_note_outlined"), 18, theme.primary).pixmap(18, 18));
    header->addWidget(icon);
    header->addWidget(plainLabel(et("edu_select_lecture_target"), {}, true), 1);
    lines->addLayout(header);

    auto* chipRow = new QWidget;
    auto* chips = new design::FlowLayout(chipRow);
    chips->setContentsMargins(0, 0, 0, 0);
    for (const SectionScheduleSlotOption& slot : section_.scheduleSlots) {
        // With no slot id set the comparison is false for each slot, so no chip is lit.
        const bool selected = !config_.isMakeup && config_.scheduleSlotId == slot.id;
        addChip(
            chips, slotChipLabel(slot), selected,
            [this, slot] {
                // The room and its label are dropped along with the makeup choice, so that a room
                // picked for another lecture isn't carried over to this slot. The handler holds
                // its own copy of the slot.
                report({.scheduleSlotId = slot.id,
                        .isMakeup = false,
                        .lectureType = slot.lectureType,
                        .roomLabel = QString(),
                        .newMakeupLecture = false,
                        .clearRoom = true});
            },
            slot.isToday ? QStringLiteral("today_outlined") : QStringLiteral("schedule_outlined"))
            ->setObjectName(QStringLiteral("slot_") + slot.id);
    }
    addChip(
        chips, et("edu_makeup_lecture_chip"), config_.isMakeup,
        [this] {
            // A type already chosen is kept, so switching from a practical slot stays practical;
            // only an empty type becomes THEORY.
            report({.isMakeup = true,
                    .lectureType = config_.lectureType.isEmpty() ? QStringLiteral("THEORY") : config_.lectureType,
                    .clearSlot = true});
        },
        QStringLiteral("add_alarm_outlined"))
        ->setObjectName(QStringLiteral("makeup_chip"));
    lines->addWidget(chipRow);

    const SectionScheduleSlotOption* slot = selectedSlot();
    // The text gets the count plus one: with 2 windows today it says 3. At 0 there is no hint, so
    // the smallest number shown is 2.
    if (slot && slot->todayWindowsCount > 0) {
        auto* hint = new design::NuvraStatusBadge(
            QStringLiteral("SUCCESS"),
            EducationText::et(QStringLiteral("edu_same_lecture_followup_hint"),
                              {{QStringLiteral("count"), QString::number(slot->todayWindowsCount + 1)}}));
        hint->setObjectName(QStringLiteral("followup_hint"));
        lines->addWidget(hint, 0, Qt::AlignLeading);
    }
    // A room override needs both a known slot whose room it replaces and at least one room to
    // offer.
    if (!config_.isMakeup && slot && !section_.availableRooms.isEmpty()) {
        QString emptyLabel = et("edu_scheduled_room_default");
        // A slot with room code B12 adds " (B12)" to the default's label; without a code the label
        // stays plain.
        if (!slot->roomCode.isEmpty()) emptyLabel += QStringLiteral(" (") + slot->roomCode + QLatin1Char(')');
        lines->addWidget(roomDropdown(QStringLiteral("edu_temp_room_override"), emptyLabel, true));
    }
    if (config_.isMakeup) {
        auto* typeRow = new QWidget;
        auto* types = new design::FlowLayout(typeRow);
        types->setContentsMargins(0, 0, 0, 0);
        types->addWidget(plainLabel(et("edu_tt_lecture_type") + QLatin1Char(':'), theme.muted));
        // Theory is lit for whatever isPractical() turns down, so exactly one of the two chips is
        // lit.
        addChip(types, et("edu_tt_theory"), !isPractical(config_.lectureType), [this] {
            report({.lectureType = QStringLiteral("THEORY")});
        })->setObjectName(QStringLiteral("type_theory"));
        addChip(types, et("edu_tt_practical"), isPractical(config_.lectureType), [this] {
            report({.lectureType = QStringLiteral("PRACTICAL")});
        })->setObjectName(QStringLiteral("type_practical"));
        lines->addWidget(typeRow);
        if (!section_.availableRooms.isEmpty())
            lines->addWidget(roomDropdown(QStringLiteral("edu_makeup_room_select"), et("edu_room_custom_or_none"), false));
        // The free text is offered only while no listed room is chosen. An empty id counts as
        // none, just as in the dropdown.
        if (!config_.roomId || config_.roomId->isEmpty()) {
            // The QPointer is null before first use and after the field has been destroyed;
            // otherwise the existing field moves into the new body with its text.
            if (!roomField_) {
                roomField_ =
                    new design::NuvraTextField({.label = et("edu_makeup_room_custom_hint"),
                                                .onChanged = [this](const QString& text) { report({.roomLabel = text}); },
                                                .prefixIcon = QStringLiteral("meeting_room_outlined")});
                roomField_->setObjectName(QStringLiteral("makeup_room_field"));
            }
            lines->addWidget(roomField_);
            // Adding the field to a layout doesn't undo the explicit hide() at the start of the
            // rebuild.
            roomField_->show();
        }
        // The choice between continuing a makeup lecture and starting another appears only if
        // there already is a window for one today.
        if (section_.todayMakeupWindowsCount > 0) {
            auto* windowRow = new QWidget;
            auto* windows = new design::FlowLayout(windowRow);
            windows->setContentsMargins(0, 0, 0, 0);
            addChip(windows, et("edu_makeup_same_lecture"), !config_.newMakeupLecture, [this] {
                report({.newMakeupLecture = false});
            })->setObjectName(QStringLiteral("same_lecture"));
            addChip(windows, et("edu_makeup_new_lecture"), config_.newMakeupLecture, [this] {
                report({.newMakeupLecture = true});
            })->setObjectName(QStringLiteral("new_lecture"));
            lines->addWidget(windowRow);
        }
    }
    // A hidden field starts empty when it comes back.
    if (roomField_ && roomField_->isHidden() && roomField_->lineEdit()) {
        // Without the blocker, clearing could come back through onChanged as a report of an empty
        // roomLabel in the middle of a rebuild.
        const QSignalBlocker quiet(roomField_->lineEdit());
        roomField_->lineEdit()->clear();
    }
}

void LectureTargetSelector::paintEvent(QPaintEvent*) {
    // Read at each paint, so the frame takes up changed theme colours without a rebuild.
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = theme.primary;
    tint.setAlphaF(0.05f);
    painter.setBrush(tint);
    painter.setPen(theme.border);
    // The pen is centred on the outline, so half a pixel of inset keeps the border inside the
    // widget: a width of 200 is drawn from 0.5 to 199.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

void LectureTargetSelector::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) rebuild();
}

}  // namespace nuvra::attendance
