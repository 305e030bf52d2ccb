/*
 * Shows a timetable by building its whole content anew from three things it keeps: the schedule,
 * the open action and whether the week is expanded. The constructor, setSchedule, toggleWeek and a
 * language change all end in build(), which drops the old frame and, if there are slots, stacks
 * the header, next lecture, today's part, optional week and toggle into a new card. Pointers to
 * inner widgets are therefore good only until the next build. Height questions go straight to the
 * current frame.
 */
#include "modules/education/attendance/presentation/personal_schedule_card.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/personal_schedule_rules.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace nuvra::attendance {

namespace {

using edutext::et;

// Returns a label without a parent; the layout it is added to takes it over. Wrapping makes its
// height depend on the width, which is why the card answers heightForWidth. The colour is written
// as #rrggbb, so an alpha value would be lost here.
QLabel* label(const QString& text, bool bold = false, const std::optional<QColor>& color = std::nullopt) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);  // course and room texts come from the server
    l->setWordWrap(true);
    if (bold) {
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    if (color) l->setStyleSheet(QStringLiteral("color: %1").arg(color->name()));
    return l;
}

QString joined(const QStringList& parts) { return parts.join(QStringLiteral(" · ")); }

}  // namespace

// The column must exist before build(), which adds the frame through layout(). With no schedule
// yet, this first build just hides the card.
PersonalScheduleCard::PersonalScheduleCard(QWidget* parent) : QWidget(parent) {
    design::flushColumn(this);
    build();
}

// Leaving out openSlot clears an earlier action, so the open buttons disappear with the next
// build.
void PersonalScheduleCard::setSchedule(PersonalScheduleModel schedule, OpenSlotAction openSlot) {
    schedule_ = std::move(schedule);
    openSlot_ = std::move(openSlot);
    build();
}

void PersonalScheduleCard::toggleWeek() {
    weekExpanded_ = !weekExpanded_;
    build();
}

// Texts are translated while the labels are made, so a new language needs a full rebuild.
void PersonalScheduleCard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) build();
    QWidget::changeEvent(event);
}

bool PersonalScheduleCard::hasHeightForWidth() const { return body_ != nullptr && body_->hasHeightForWidth(); }

int PersonalScheduleCard::heightForWidth(int width) const { return body_ != nullptr ? body_->heightForWidth(width) : 0; }

// Both are needed: without an action there is nothing to call, and without a section id the call
// would not say what to open.
bool PersonalScheduleCard::canOpen(const ScheduleSlotModel& slot) const { return openSlot_ && !slot.sectionId.isEmpty(); }

QWidget* PersonalScheduleCard::slotRow(const ScheduleSlotModel& slot) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("slot_row"));
    auto* flow = new design::FlowLayout(row);
    flow->setContentsMargins(0, 0, 0, 0);
    // The tone tells the kind of lecture, practical or not; the state of today's session comes
    // from the execution badge below.
    flow->addWidget(new design::NuvraStatusBadge(schedulecard::isPractical(slot) ? "SUCCESS" : "INFO", slot.timeRange()));
    QString text = schedulecard::courseTitle(slot);
    // Room and group bring their own separator, so an empty one leaves no stray dot. Room B-12 and
    // group A give "title · 📍 B-12 · A".
    if (!slot.roomCode.isEmpty()) text += QStringLiteral(" · 📍 ") + slot.roomCode;
    if (!slot.groupLabel.isEmpty()) text += QStringLiteral(" · ") + slot.groupLabel;
    flow->addWidget(label(text));
    if (const auto badge = schedulecard::executionBadge(slot))
        flow->addWidget(new design::NuvraStatusBadge(badge->status, badge->text));
    if (canOpen(slot)) {
        design::NuvraButtonParams params;
        params.label = et(schedulecard::openLabelKey(slot));
        params.variant = design::NuvraButtonVariant::text;
        // Copies the two ids because the slot is a reference into schedule_, which setSchedule
        // replaces. The action itself is read from the card when the button is pressed.
        params.onPressed = [this, section = slot.sectionId, id = slot.id] { openSlot_(section, id); };
        flow->addWidget(new design::NuvraButton(params));
    }
    return row;
}

QWidget* PersonalScheduleCard::nextLecture(const ScheduleSlotModel& slot) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("next_lecture"));
    QColor tint = theme.primary;
    tint.setAlphaF(0.08);
    // QLabel is a QFrame too, so without the object name in the selector the labels inside would
    // get the tinted background as well. HexArgb keeps the alpha of 0.08; the plain colour name
    // would drop it and paint a solid box.
    box->setStyleSheet(
        QStringLiteral("QFrame#next_lecture { background: %1; border-radius: 10px; }").arg(tint.name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(box);
    column->addWidget(label(et("edu_tt_next_lecture"), false, theme.textSecondary));
    column->addWidget(label(joined({schedulecard::courseTitle(slot), slot.timeRange()}), true));
    QStringList facts;
    if (!slot.roomCode.isEmpty()) facts << QStringLiteral("📍 ") + slot.roomCode;
    if (!slot.groupLabel.isEmpty()) facts << slot.groupLabel;
    // Added without a condition, so the facts line has text even when room and group are empty.
    facts << et(schedulecard::isPractical(slot) ? "edu_tt_practical" : "edu_tt_theory");
    column->addWidget(label(joined(facts), false, theme.muted));
    if (canOpen(slot)) {
        design::NuvraButtonParams params;
        params.label = et(schedulecard::openLabelKey(slot));
        params.icon = QStringLiteral("play_arrow");
        params.onPressed = [this, section = slot.sectionId, id = slot.id] { openSlot_(section, id); };
        column->addWidget(new design::NuvraButton(params), 0, Qt::AlignLeading);
    }
    return box;
}

void PersonalScheduleCard::build() {
    // Deleted later, not at once: toggleWeek runs from a button inside this very frame, and the
    // button must survive its own click. Until the event loop gets to it, the old frame remains a
    // child of the card next to the new one.
    if (body_ != nullptr) body_->deleteLater();
    body_ = nullptr;
    // Nothing at all without a timetable.
    setVisible(!schedule_.allSlots.isEmpty());
    if (schedule_.allSlots.isEmpty()) return;
    const design::ControlTheme theme = design::controlThemeFor(this);

    const auto [content, column, header] = iconHeadedColumn(QStringLiteral("calendar_today"), 20, theme.primary);
    header->addWidget(
        label(et("edu_tt_today_lectures") + QStringLiteral(" · ") + et(schedulecard::dayKey(schedule_.todayDay)), true), 1);
    // Hours are rounded to a whole number, halves upwards: 12.5 reads as 13.
    const QString summary = QString::number(schedule_.allSlots.size()) + u' ' + et("edu_tt_lectures") + QStringLiteral(" · ") +
                            QString::number(std::llround(schedule_.totalWeeklyHours)) + u' ' + et("edu_tt_hrs");
    header->addWidget(new design::NuvraStatusBadge(QStringLiteral("INFO"), summary));

    if (schedule_.nextSlot) column->addWidget(nextLecture(*schedule_.nextSlot));

    // The holiday is tested first, so it wins even when today's slots are listed. The next lecture
    // above is shown either way.
    if (schedule_.isHoliday()) {
        column->addWidget(label(et("edu_tt_holiday_today"), false, theme.muted));
    } else if (!schedule_.todaySlots.isEmpty()) {
        for (const ScheduleSlotModel& slot : schedule_.todaySlots) column->addWidget(slotRow(slot));
    } else {
        column->addWidget(label(et("edu_tt_no_day_lectures"), false, theme.muted));
    }

    if (weekExpanded_) {
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        column->addWidget(divider);
        const auto week = schedulecard::weekDays(schedule_);
        // A day appears only if weekDays returns it. When the slots all fall on days it leaves
        // out, the divider stands alone.
        for (const auto& [day, daySlots] : week) {
            auto* name = label(et(schedulecard::dayKey(day)), true);
            name->setObjectName(QStringLiteral("week_day"));
            column->addWidget(name);
            for (const ScheduleSlotModel& slot : daySlots) column->addWidget(slotRow(slot));
        }
    }

    design::NuvraButtonParams toggle;
    toggle.label = et(weekExpanded_ ? "edu_close" : "edu_tt_view_week");
    toggle.icon = weekExpanded_ ? QStringLiteral("expand_less") : QStringLiteral("calendar_month");
    toggle.variant = design::NuvraButtonVariant::text;
    toggle.onPressed = [this] { toggleWeek(); };
    auto* toggleButton = new design::NuvraButton(toggle);
    toggleButton->setObjectName(QStringLiteral("week_toggle"));
    column->addWidget(toggleButton, 0, Qt::AlignLeading);

    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    // The card takes over the finished content, and the layout then takes over the card. body_
    // must point to the new frame from here on, as both height methods read it.
    body_ = new design::NuvraCard(content, params);
    layout()->addWidget(body_);
}

}  // namespace nuvra::attendance
