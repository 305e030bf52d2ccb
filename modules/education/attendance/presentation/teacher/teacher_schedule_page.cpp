/*
 * Loads the teacher's timetable and turns it into a scrolling week. A load stores its answer in
 * the page and then calls rebuild, which picks between a spinner, an empty state with retry, and
 * keyed rows. The rows carry builders that read the stored timetable or a copied slot, so the
 * cards are made from data already loaded and not from the network.
 */
#include "modules/education/attendance/presentation/teacher/teacher_schedule_page.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/personal_schedule_rules.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/presentation/teacher/session_start_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_schedule_rules.h"
#include "modules/education/attendance/teacher_runtime.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/localization/platform_localization_engine.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

#include <cmath>

namespace nuvra::attendance {

namespace {

using edutext::et;

}  // namespace

TeacherSchedulePage::TeacherSchedulePage(TeacherRuntimeSource runtimeSource, QWidget* parent)
    : TeacherLoadingPage(std::move(runtimeSource), parent) {
    setObjectName(QStringLiteral("teacher_schedule_page"));
    rebuild();
    tasks_.start(load(), QStringLiteral("teacher schedule load"));
}

QCoro::Task<> TeacherSchedulePage::load() {
    QPointer<TeacherSchedulePage> self(this);
    // A reload leaves the shown week up until the answer.
    const quint64 generation = beginLoad();
    try {
        auto ensuring = teacherRuntime();
        std::shared_ptr<TeacherRuntime> runtime = co_await std::move(ensuring);
        auto reading = runtime->service.mySchedule();
        std::optional<PersonalScheduleModel> schedule = co_await std::move(reading);
        // Self is tested first because the generation check is a member call. A load overtaken by
        // a newer one leaves here without changing the timetable or emitting settled; the newest
        // one does both.
        if (!self || !isNewestLoad(generation)) co_return;
        schedule_ = std::move(schedule);
    } catch (...) {
        // The last timetable stays; no error is shown.
        if (!self || !isNewestLoad(generation)) co_return;
    }
    // Reached after a failure too. If the first load fails, loaded_ turns true with no timetable,
    // so rebuild moves from the spinner to the empty state and its retry button.
    loading_ = false;
    loaded_ = true;
    rebuild();
    emit settled();
}

void TeacherSchedulePage::rebuild() {
    const auto showAlone = [this](QWidget* content) { scroll_->setContent(content); };
    // The spinner is for the first load only; once loaded_ is set, a later reload no longer brings
    // it back.
    if (loading_ && !loaded_) return showAlone(centredBox(new design::NuvraSpinner(32)));
    if (!schedule_ || schedule_->allSlots.isEmpty()) {
        auto* empty =
            new design::NuvraEmptyState({.title = et("edu_tt_empty_title"),
                                         .message = et("edu_tt_empty_desc"),
                                         .icon = QStringLiteral("calendar_month_outlined"),
                                         .actionLabel = et("edu_retry"),
                                         .onAction = [this] { tasks_.start(load(), QStringLiteral("teacher schedule retry")); }});
        empty->setObjectName(QStringLiteral("schedule_empty"));
        return showAlone(centredBox(empty));
    }
    scroll_->showRows(weekRows());
}

// Needs schedule_ to be set, which rebuild checks before calling. Each row is a stable key, a text
// describing its current look, and a builder for its widget.
QList<design::KeyedRows::Row> TeacherSchedulePage::weekRows() {
    // Language and layout direction go into every row's look, so switching either changes the text
    // of all rows, headings included.
    const QString shared = PlatformLocalizationEngine::currentLanguage() + QString::number(int(layoutDirection()));
    QList<design::KeyedRows::Row> rows;
    rows.append(
        {QStringLiteral("summary"),
         shared + QStringList{QString::number(schedule_->totalWeeklyLectures), QString::number(schedule_->totalWeeklyHours),
                              QString::number(schedule_->workingDays.size())}
                      .join(u'|'),
         [this] { return summaryCard(); }});
    // Declared outside the day loop, so keys stay unique across the whole week and not just within
    // a day.
    QSet<QString> keys;
    for (const ScheduleDayGroup& group : teachingWeekGroups(schedule_->allSlots)) {
        rows.append({QStringLiteral("day:%1").arg(group.dayOfWeek), shared, [day = group.dayOfWeek] {
                         QLabel* heading = sectionHeading(schedulecard::dayKey(day), true);
                         heading->setObjectName(QStringLiteral("day_%1").arg(day));
                         return heading;
                     }});
        for (const ScheduleSlotModel& slot : group.lectures) {
            // A slot listed twice gets a second card of its own.
            QString key = QStringLiteral("slot:") + slot.id;
            // For three slots with id 7 the keys are slot:7, slot:7#2 and slot:7#3: the count
            // restarts at 2 for each slot and climbs until a free key is found.
            for (int repeat = 2; keys.contains(key); ++repeat) key = QStringLiteral("slot:%1#%2").arg(slot.id).arg(repeat);
            keys.insert(key);
            // The slot is captured by copy because the builder outlives this loop and the groups
            // it walks; a reference would dangle once weekRows returns.
            rows.append({key, shared + slotLooks_.look(key, slot), [this, slot] {
                             ++cardsBuilt_;
                             return slotCard(slot);
                         }});
        }
    }
    return rows;
}

QWidget* TeacherSchedulePage::summaryCard() const {
    auto* body = new QWidget;
    auto* badges = new design::FlowLayout(body);
    addStatusBadge(badges, QStringLiteral("INFO"),
                   QString::number(schedule_->totalWeeklyLectures) + QLatin1Char(' ') + et("edu_tt_lectures"));
    addStatusBadge(badges, QStringLiteral("SUCCESS"),
                   QString::number(qint64(std::llround(schedule_->totalWeeklyHours))) + QLatin1Char(' ') + et("edu_tt_hrs"));
    addStatusBadge(badges, QStringLiteral("ACTIVE"),
                   QString::number(schedule_->workingDays.size()) + QLatin1Char(' ') + et("edu_tt_days"));
    auto* card = raisedCard(body);
    card->setObjectName(QStringLiteral("schedule_summary"));
    return card;
}

QWidget* TeacherSchedulePage::slotCard(const ScheduleSlotModel& slot) const {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool practical = isPracticalSlot(slot);
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    auto* time = new design::NuvraStatusBadge(practical ? QStringLiteral("SUCCESS") : QStringLiteral("INFO"), slot.timeRange());
    time->setObjectName(QStringLiteral("slot_time"));
    row->addWidget(time, 0, Qt::AlignVCenter);
    auto* lines = new QVBoxLayout;
    lines->addWidget(plainLabel(slot.courseCode + QStringLiteral(" · ") + slot.courseName, {}, true));
    // Empty room or group texts are left out before joining, so no stray separator appears. Room
    // B12 with no group gives the pin, B12, a dot and the lecture kind.
    QStringList parts;
    if (!slot.roomCode.isEmpty()) parts << QStringLiteral("📍 ") + slot.roomCode;
    if (!slot.groupLabel.isEmpty()) parts << slot.groupLabel;
    parts << et(practical ? "edu_tt_practical" : "edu_tt_theory");
    QLabel* detail = plainLabel(parts.join(QStringLiteral(" · ")), theme.muted);
    detail->setObjectName(QStringLiteral("slot_detail"));
    lines->addWidget(detail);
    row->addLayout(lines, 1);
    auto* card = raisedCard(body);
    // Named by the slot id alone, so cards of a slot listed twice share this object name even
    // though their row keys differ.
    card->setObjectName(QStringLiteral("slot_") + slot.id);
    return card;
}

}  // namespace nuvra::attendance
