/*
 * Draws the teacher's course cards and carries out what their controls ask for. load() gathers
 * sections, waiting marks and schedule, stores them in one go and calls rebuild(), which shows a
 * lone panel or the keyed rows of listRows(). Choices live in hashes keyed by section id, so they
 * outlast the cards; setters write the hash first and then refresh visible controls through
 * startControls_. Starting a session marks the page busy, goes through openLive() and reloads
 * afterwards. Coroutines that use the page after an await hold a QPointer to it and test that
 * first.
 */
#include "modules/education/attendance/presentation/teacher/teacher_sessions_page.h"

#include "modules/education/attendance/presentation/attendance_channel.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/personal_schedule_card.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/presentation/teacher/lecture_target_selector.h"
#include "modules/education/attendance/presentation/teacher/session_start_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_chips.h"
#include "modules/education/attendance/presentation/teacher/teacher_course_history_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_live_page.h"
#include "modules/education/attendance/teacher_runtime.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

// The new layout comes back through flow and the widget it arranges as the result: callers add
// chips or buttons to flow and then place or return the row, which has no parent until then.
QWidget* wrappingRow(design::FlowLayout*& flow) {
    auto* row = new QWidget;
    flow = new design::FlowLayout(row);
    flow->setContentsMargins(0, 0, 0, 0);
    return row;
}

// The label is translated once, here, so the button keeps the language it was made in; a language
// change needs a new button, and listRows() has the language in its looks for that. onPressed may
// be empty, as in pendingBanner() while busy.
design::NuvraButton* button(const char* labelKey, design::NuvraButtonVariant variant, const char* icon,
                            std::function<void()> onPressed, const char* name, bool loading = false) {
    auto* made = new design::NuvraButton({.label = et(labelKey),
                                          .onPressed = std::move(onPressed),
                                          .variant = variant,
                                          .icon = QString::fromLatin1(icon),
                                          .isLoading = loading});
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

}  // namespace

// The base constructor cannot reach this class's rebuild(), so the first drawing happens here. It
// comes before load(), because a QCoro task starts running at once and gets as far as its first
// suspension inside this constructor.
TeacherSessionsPage::TeacherSessionsPage(TeacherSessionsInputs inputs, TeacherRuntimeSource runtimeSource, QWidget* parent)
    : TeacherLoadingPage(std::move(runtimeSource), parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("teacher_sessions_page"));
    rebuild();
    run(load(), QStringLiteral("teacher sections load"));
}

// Button handlers start their coroutines through here, so the tasks belong to the page's own
// TaskScope.
void TeacherSessionsPage::run(QCoro::Task<> task, const QString& what) { tasks_.start(std::move(task), what); }

// Combines the term and department given when the page was made with the department picked on the
// page's own chips.
QList<TeacherSection> TeacherSessionsPage::shownSections() const {
    return visibleSections(sections_, inputs_.term, inputs_.department, localDepartment_);
}

// Taken from all loaded sections, not from shownSections(); otherwise picking one department would
// remove the chips that lead to the others.
QStringList TeacherSessionsPage::departments() const { return sectionDepartments(sections_); }

QCoro::Task<> TeacherSessionsPage::load() {
    // The page can be deleted during any await below. Answers therefore go into locals first, and
    // members are written only after self has been tested.
    QPointer<TeacherSessionsPage> self(this);
    // A reload leaves the shown cards, with their choices, up until the answer.
    const quint64 generation = beginLoad();
    try {
        auto ensuring = teacherRuntime();
        std::shared_ptr<TeacherRuntime> runtime = co_await std::move(ensuring);
        // Uploading comes before the waiting marks are counted, so the count covers what this
        // attempt left behind. The inner try keeps a failed upload from stopping the sections from
        // loading.
        try {
            auto flushing = runtime->service.flushManualQueue();
            co_await std::move(flushing);
        } catch (...) {
            // The marks stay queued; the banner shows how many.
        }
        auto reading = runtime->service.sections();
        QList<TeacherSection> sections = co_await std::move(reading);
        auto pending = runtime->service.pendingManualMarks();
        const int pendingCount = int((co_await std::move(pending)).size());
        std::optional<PersonalScheduleModel> schedule;
        // The schedule is optional: a failure leaves it unset and listRows() leaves its row out. A
        // failure of sections() or pendingManualMarks() reaches the outer catch instead and
        // becomes the error panel.
        try {
            auto scheduling = runtime->service.mySchedule();
            schedule = co_await std::move(scheduling);
        } catch (...) {
            schedule.reset();
        }
        // A superseded load leaves here without clearing loading_, redrawing or emitting
        // settled(); the newest one does all three. With loads 1 and 2 under way, a late answer to
        // 1 changes nothing.
        if (!self || !isNewestLoad(generation)) co_return;
        if (inputs_.onSectionsLoaded) inputs_.onSectionsLoaded(sections);
        // The callback runs the owner's code, which may delete the page, so self is tested again
        // before members are written.
        if (!self) co_return;
        runtime_ = std::move(runtime);
        sections_ = std::move(sections);
        schedule_ = std::move(schedule);
        pendingCount_ = pendingCount;
        // Needs the new list in sections_ and must run before rebuild(), which reads the choices
        // while making the cards.
        addDefaultChoices();
        error_ = nullptr;
        loaded_ = true;
    } catch (...) {
        // Only the newest load may report its error. sections_ and the choices keep their earlier
        // values, although rebuild() shows the error panel in place of the cards.
        if (!self || !isNewestLoad(generation)) co_return;
        error_ = std::current_exception();
    }
    loading_ = false;
    rebuild();
    emit settled();
}

// Fills gaps only: a section that has an entry keeps it, so a reload does not undo a choice. If
// the default is 60 minutes and the teacher picked 30, durations_ still holds 30 afterwards. An
// empty method set counts as an entry too, so switching off every method also survives.
void TeacherSessionsPage::addDefaultChoices() {
    for (const TeacherSection& section : sections_) {
        if (!methods_.contains(section.sectionId)) methods_.insert(section.sectionId, defaultMethods(section));
        if (!durations_.contains(section.sectionId)) durations_.insert(section.sectionId, defaultDuration(section));
        if (!targets_.contains(section.sectionId)) targets_.insert(section.sectionId, defaultLectureTarget(section));
    }
}

// The flag is part of the shared look text in listRows(), so setting and clearing it both change
// the look of every row.
void TeacherSessionsPage::setBusy(bool busy) {
    busy_ = busy;
    rebuild();
}

// The visible sections and the look of the chip row both depend on this value, so the list is
// worked out again; nothing is loaded.
void TeacherSessionsPage::setLocalDepartment(std::optional<QString> department) {
    localDepartment_ = std::move(department);
    rebuild();
}

// A choice updates its card's controls in place, so the chip keeps the focus.
void TeacherSessionsPage::setDuration(const QString& sectionId, int minutes) {
    durations_.insert(sectionId, minutes);
    showChoices(sectionId);
}

void TeacherSessionsPage::toggleMethod(const QString& sectionId, const QString& method) {
    // operator[] makes an empty set for an id without one. remove() tells whether the method was
    // there, so one call decides the toggle: {A, B} with A becomes {B}, and A once more gives {A,
    // B}.
    QSet<QString>& methods = methods_[sectionId];
    if (!methods.remove(method)) methods.insert(method);
    showChoices(sectionId);
}

// Called by the selector's own callback and by startFromSchedule(). The hash is written first, so
// the choice holds even with no selector on show; value() then yields a null pointer and the
// update is skipped.
void TeacherSessionsPage::setLectureTarget(const QString& sectionId, const SessionOpenConfig& config) {
    targets_.insert(sectionId, config);
    if (LectureTargetSelector* selector = startControls_.value(sectionId).selector) selector->setConfig(config);
}

// Brings a visible start panel in line with the hashes without a new card. A section without a
// panel has no entry and is skipped, and the QPointer tests cover controls deleted since the entry
// was made.
void TeacherSessionsPage::showChoices(const QString& sectionId) {
    const auto found = startControls_.constFind(sectionId);
    if (found == startControls_.constEnd()) return;
    const StartControls& controls = *found;
    for (auto it = controls.durations.begin(); it != controls.durations.end(); ++it) {
        if (*it) showChipChosen(*it, durations_.value(sectionId) == it.key());
    }
    const QSet<QString> chosen = methods_.value(sectionId);
    for (auto it = controls.methods.begin(); it != controls.methods.end(); ++it) {
        if (*it) showChipChosen(*it, chosen.contains(it.key()));
    }
    // Both buttons need fresh parameters because startParams() depends on the chosen methods:
    // removing the last one empties onPressed, adding one fills it again.
    if (controls.start) controls.start->setParams(startParams(controls.section, false));
    if (controls.offline) controls.offline->setParams(startParams(controls.section, true));
}

QCoro::Task<> TeacherSessionsPage::syncPendingNow() {
    if (!runtime_) co_return;
    QPointer<TeacherSessionsPage> self(this);
    // The local shared_ptr keeps the runtime alive during the await, even if the page goes away or
    // a load replaces runtime_.
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    setBusy(true);
    int left = 0;
    try {
        auto flushing = runtime->service.flushManualQueue();
        left = co_await std::move(flushing);
    } catch (...) {
        // A local store failure goes on to the general handling, without a message.
        if (self) setBusy(false);
        throw;
    }
    if (!self) co_return;
    // The answer is the number of marks still waiting. With 3 left the banner stays and shows 3;
    // with 0 the success message appears and the banner goes. The count has to be stored before
    // setBusy(false), whose redraw reads it.
    pendingCount_ = left;
    if (left == 0) design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, et("edu_sync_done"));
    setBusy(false);
    emit settled();
}

// Opens a session, or prepares an offline one, and stays busy until the live page and the reload
// after it are done. The section is taken by value, since the card that passed it may be gone when
// the coroutine resumes.
QCoro::Task<> TeacherSessionsPage::start(TeacherSection section, bool offlineMode,
                                         std::optional<SessionOpenConfig> overrideConfig) {
    QPointer<TeacherSessionsPage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    if (!runtime) co_return;
    setBusy(true);
    try {
        // Choices are read before the first await, so a change made while the request is under way
        // does not reach it. A QSet has no dependable order, hence the sorted list.
        const QStringList methods = sortedMethods(methods_.value(section.sectionId));
        const int minutes = durations_.value(section.sectionId, defaultDuration(section));
        // An override, as passed from the schedule, wins over the stored target, which is left as
        // it is.
        const SessionOpenConfig target = overrideConfig ? *overrideConfig : targets_.value(section.sectionId);
        QString sessionId;
        if (offlineMode) {
            auto preparing = runtime->service.prepareOfflineSession(section, methods, minutes, target);
            sessionId = co_await std::move(preparing);
        } else {
            auto opening = runtime->service.open(section.sectionId, methods, minutes, target);
            sessionId = co_await std::move(opening);
        }
        if (!self) co_return;
        if (offlineMode) design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, et("edu_offline_kit_ready"));
        auto living = openLive(sessionId, section.label, section.sectionId, std::nullopt, offlineMode);
        co_await std::move(living);
    } catch (...) {
        // Catches failures of the open or prepare request. Failed requests of the reload inside
        // openLive() do not arrive here, because load() keeps them in error_.
        if (self)
            design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, educationErrorText(std::current_exception()));
    }
    if (!self) co_return;
    setBusy(false);
    emit settled();
}

QCoro::Task<> TeacherSessionsPage::startFromSchedule(QString sectionId, QString slotId) {
    const auto found = std::find_if(sections_.begin(), sections_.end(),
                                    [&](const TeacherSection& section) { return section.sectionId == sectionId; });
    if (found == sections_.end()) co_return;
    // Copied because the calls below can reload the page, which replaces sections_ and would leave
    // the iterator dangling.
    const TeacherSection section = *found;
    // A section with a running session is entered, not started a second time; the slot plays no
    // part then.
    if (section.openSessionId) {
        auto living = openLive(*section.openSessionId, section.label, section.sectionId, section.openSessionEndsAt);
        co_await std::move(living);
        co_return;
    }
    const SessionOpenConfig target = scheduleStartTarget(slotId);
    // Storing the target makes the card show it; passing it to start() as well makes this start
    // use it directly.
    setLectureTarget(section.sectionId, target);
    auto starting = start(section, false, target);
    co_await std::move(starting);
}

QCoro::Task<> TeacherSessionsPage::openLive(QString sessionId, QString sectionLabel, QString sectionId,
                                            std::optional<QDateTime> endsAt, bool offlineMode) {
    QPointer<TeacherSessionsPage> self(this);
    auto* page = new TeacherLivePage(runtime_, {.sessionId = std::move(sessionId),
                                                .sectionLabel = std::move(sectionLabel),
                                                .sectionId = std::move(sectionId),
                                                .endsAt = std::move(endsAt),
                                                .offlineMode = offlineMode});
    auto pushing = PlatformRoutingService::pushPage(this, page);
    co_await std::move(pushing);
    if (!self) co_return;
    // Runs once the pushPage() task has finished, so the card follows what happened meanwhile:
    // sectionCard() picks the start panel or the open session's buttons by the reloaded
    // openSessionId.
    auto reloading = load();
    co_await std::move(reloading);
}

// Uses nothing of the page after the await, so it needs no guard, and it does not reload.
QCoro::Task<> TeacherSessionsPage::openHistory(TeacherSection section) {
    auto* page = new TeacherCourseHistoryPage(runtime_, section.sectionId, section.label);
    auto pushing = PlatformRoutingService::pushPage(this, page);
    co_await std::move(pushing);
}

// The order of the tests matters. An error hides sections kept from an earlier load, and the empty
// notice must wait until loading and errors are ruled out, or an unanswered first load would read
// as having no courses.
void TeacherSessionsPage::rebuild() {
    // Before the first answer the page has nothing to keep; later reloads leave the shown cards up.
    if (loading_ && !loaded_) return showAlone(centredBox(new design::NuvraSpinner(32)));
    if (error_) return showAlone(errorPanel(error_, [this] { run(load(), QStringLiteral("teacher sections retry")); }));
    if (sections_.isEmpty()) {
        auto* empty = new design::NuvraEmptyState({.title = et("edu_teach_empty_title"),
                                                   .message = et("edu_teach_empty_desc"),
                                                   .icon = QStringLiteral("school_outlined")});
        empty->setObjectName(QStringLiteral("teach_empty"));
        return showAlone(centredBox(empty));
    }
    scroll_->showRows(listRows());
}

// The single panel takes the place of the cards, so their control entries are dropped; setters
// then find none and only write the hashes.
void TeacherSessionsPage::showAlone(QWidget* content) {
    startControls_.clear();
    scroll_->setContent(content);
}

// A row is a key, a look text and a function that builds its widget. The key identifies the row
// across rebuilds and the look stands for what it was made from, so whatever a builder newly reads
// has to enter the look as well.
QList<design::KeyedRows::Row> TeacherSessionsPage::listRows() {
    // Every look carries what all rows are made under; a card's look is its
    // section (its choices update in place).
    const QString shared = PlatformLocalizationEngine::currentLanguage() + QString::number(int(layoutDirection())) +
                           (busy_ ? QStringLiteral("|busy") : QStringLiteral("|idle"));
    QList<design::KeyedRows::Row> rows;
    // With the language text en, a left-to-right layout and no work under way, shared reads
    // en0|idle; during a start it reads en0|busy.
    rows.append({QStringLiteral("heading"), shared, [] { return sectionHeading(QStringLiteral("edu_teach_title"), true); }});
    if (pendingCount_ > 0)
        rows.append({QStringLiteral("pending"), shared + QString::number(pendingCount_), [this] { return pendingBanner(); }});
    if (schedule_) {
        rows.append({QStringLiteral("schedule"), shared + scheduleLooks_.look(QStringLiteral("schedule"), *schedule_), [this] {
                         auto* card = new PersonalScheduleCard;
                         card->setObjectName(QStringLiteral("teacher_schedule_card"));
                         OpenSlotAction openSlot;
                         // While busy the slot action stays empty, so a second start cannot come
                         // from the schedule; the idle look afterwards goes with a row that has
                         // the action again.
                         if (!busy_) {
                             openSlot = [this](const QString& sectionId, const QString& slotId) {
                                 run(startFromSchedule(sectionId, slotId), QStringLiteral("teacher schedule start"));
                             };
                         }
                         card->setSchedule(*schedule_, std::move(openSlot));
                         return card;
                     }});
    }
    // A single department leaves nothing to choose, so the chips need at least two.
    if (const QStringList names = departments(); names.size() >= 2) {
        // The closing 1 or 0 tells a chosen department from none, which value_or() alone could not
        // do for an empty name. For departments A and B the part after the bar is 0 with none
        // chosen and A1 with A chosen.
        rows.append({QStringLiteral("departments"),
                     shared + names.join(u'\n') + QChar(u'|') + localDepartment_.value_or(QString()) +
                         (localDepartment_ ? QStringLiteral("1") : QStringLiteral("0")),
                     [this] { return departmentChips(); }});
    }
    QSet<QString> keys;
    for (const TeacherSection& section : shownSections()) {
        const QString& id = section.sectionId;
        if (keys.contains(QStringLiteral("section:") + id)) continue;  // a section is listed once
        keys.insert(QStringLiteral("section:") + id);
        const QString look = shared + sectionLooks_.look(id, section);
        // The section is captured by copy: the list from shownSections() is a temporary that ends
        // with the loop, while the builder is called after this method has returned.
        rows.append({QStringLiteral("section:") + id, look, [this, section] {
                         ++cardsBuilt_;
                         return sectionCard(section);
                     }});
    }
    return rows;
}

QWidget* TeacherSessionsPage::pendingBanner() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    auto* icon = new QLabel;
    icon->setPixmap(design::themedIcon(QStringLiteral("cloud_upload_outlined"), 22, theme.warning).pixmap(22, 22));
    row->addWidget(icon);
    row->addWidget(plainLabel(EducationText::et(QStringLiteral("edu_pending_sync_banner"),
                                                {{QStringLiteral("count"), QString::number(pendingCount_)}})),
                   1);
    // While busy the button gets an empty handler and its loading state, so one upload cannot be
    // started on top of another from here.
    row->addWidget(button(
        "edu_sync_now", design::NuvraButtonVariant::primary, "sync",
        busy_ ? std::function<void()>() : [this] { run(syncPendingNow(), QStringLiteral("teacher sync now")); }, "sync_now",
        busy_));
    auto* card = raisedCard(body);
    card->setObjectName(QStringLiteral("pending_banner"));
    return card;
}

QWidget* TeacherSessionsPage::departmentChips() {
    design::FlowLayout* flow = nullptr;
    QWidget* row = wrappingRow(flow);
    row->setObjectName(QStringLiteral("department_chips"));
    addChip(flow, et("edu_dept_all"), !localDepartment_, [this] {
        setLocalDepartment(std::nullopt);
    })->setObjectName(QStringLiteral("dept_all"));
    // An unset localDepartment_ equals no name, not even an empty one, so in that state only the
    // first chip is shown as chosen.
    for (const QString& name : departments()) {
        addChip(flow, name, localDepartment_ == name, [this, name] {
            setLocalDepartment(name);
        })->setObjectName(QStringLiteral("dept_") + name);
    }
    return row;
}

QWidget* TeacherSessionsPage::sectionCard(const TeacherSection& section) {
    // The old entry goes first: a section that now has a running session gets no start panel, and
    // its former entry would otherwise stay behind. startPanel() adds a new one where it is
    // needed.
    startControls_.remove(section.sectionId);
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    if (!section.departmentName.isEmpty()) {
        QString header = section.departmentName;
        // Department Physics with term 2A gives "Physics · 2A"; without a term the name stands
        // alone, and without a department the line is left out, term included.
        if (!section.term.isEmpty()) header += QStringLiteral(" · ") + section.term;
        QLabel* label = plainLabel(header, theme.primary);
        label->setObjectName(QStringLiteral("section_header"));
        column->addWidget(label);
    }
    column->addWidget(plainLabel(section.label, {}, true));
    column->addWidget(plainLabel(section.courseName, theme.muted));
    if (const QList<SectionBadge> badges = sectionBadges(section); !badges.isEmpty()) {
        design::FlowLayout* flow = nullptr;
        QWidget* row = wrappingRow(flow);
        row->setObjectName(QStringLiteral("section_badges"));
        for (const SectionBadge& badge : badges) addStatusBadge(flow, badge.status, badge.text);
        column->addWidget(row);
    }
    // A section with nobody enrolled still shows its absence limits when it has a department; with
    // neither, the line is left out.
    if (section.enrolledCount > 0 || !section.departmentName.isEmpty()) {
        QLabel* meta = plainLabel(EducationText::et(QStringLiteral("edu_section_meta"),
                                                    {{QStringLiteral("count"), QString::number(section.enrolledCount)},
                                                     {QStringLiteral("warn"), QString::number(section.absenceWarningPct)},
                                                     {QStringLiteral("crit"), QString::number(section.absenceCriticalPct)}}),
                                  theme.muted);
        meta->setObjectName(QStringLiteral("section_meta"));
        column->addWidget(meta);
    }
    column->addWidget(section.openSessionId ? openSessionActions(section) : startPanel(section));
    auto* card = raisedCard(body);
    card->setObjectName(QStringLiteral("section_") + section.sectionId);
    return card;
}

// Lays out target, durations, methods and buttons from the stored choices and records the controls
// in startControls_, so that later choices reach them without a new card.
QWidget* TeacherSessionsPage::startPanel(const TeacherSection& section) {
    const QString id = section.sectionId;
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("start_panel"));
    auto* column = design::paddedColumn(panel, QMargins(0, 8, 0, 0));
    // An insert into a QHash may move its entries, so nothing may add to startControls_ while this
    // reference is still in use.
    StartControls& controls = startControls_[id];
    // Assigning a fresh value empties both chip hashes and nulls the pointers, so nothing of an
    // earlier panel remains.
    controls = {.section = section};
    // The handlers in this panel capture the id or the section by copy, because the parameter is a
    // reference that need not outlive this call.
    auto* selector = new LectureTargetSelector(section, targets_.value(id),
                                               [this, id](const SessionOpenConfig& config) { setLectureTarget(id, config); });
    controls.selector = selector;
    column->addWidget(selector);

    column->addWidget(plainLabel(et("edu_choose_duration")));
    design::FlowLayout* durations = nullptr;
    QWidget* durationRow = wrappingRow(durations);
    // Chips are recorded under their minutes, the number setDuration() stores, so showChoices()
    // only compares the two: after 45 is picked, the chip under key 45 is the chosen one.
    for (const int minutes : offeredDurations(section.maxSessionMinutes)) {
        design::NuvraChip* chip = addChip(
            durations,
            EducationText::et(QStringLiteral("edu_duration_min"), {{QStringLiteral("minutes"), QString::number(minutes)}}),
            durations_.value(id) == minutes, [this, id, minutes] { setDuration(id, minutes); }, QStringLiteral("timer_outlined"));
        chip->setObjectName(QStringLiteral("duration_%1").arg(minutes));
        controls.durations.insert(minutes, chip);
    }
    column->addWidget(durationRow);

    column->addWidget(plainLabel(et("edu_choose_methods")));
    design::FlowLayout* methods = nullptr;
    QWidget* methodRow = wrappingRow(methods);
    // Unlike the duration, several methods can be on at once, so a chip's state is its membership
    // in this set.
    const QSet<QString> chosen = methods_.value(id);
    for (const QString& method : offeredMethods(section)) {
        const AttendanceChannel* channel = findAttendanceChannel(method);
        design::NuvraChip* chip = addChip(
            methods, EducationText::et(channel->labelKey), chosen.contains(method),
            [this, id, method] { toggleMethod(id, method); }, channel->icon, design::NuvraChipKind::filter);
        chip->setObjectName(QStringLiteral("method_") + method);
        controls.methods.insert(method, chip);
    }
    column->addWidget(methodRow);

    design::FlowLayout* buttons = nullptr;
    QWidget* buttonRow = wrappingRow(buttons);
    controls.start = new design::NuvraButton(startParams(section, false));
    controls.start->setObjectName(QStringLiteral("start_session"));
    buttons->addWidget(controls.start);
    controls.offline = new design::NuvraButton(startParams(section, true));
    controls.offline->setObjectName(QStringLiteral("prepare_offline"));
    buttons->addWidget(controls.offline);
    buttons->addWidget(button(
        "edu_course_history_btn", design::NuvraButtonVariant::secondary, "table_chart_outlined",
        [this, section] { run(openHistory(section), QStringLiteral("teacher history")); }, "course_history"));
    column->addWidget(buttonRow);
    return panel;
}

// Gives both the first look of a start button and its later updates from showChoices(), so the
// rule for when a start is possible stands in one place.
design::NuvraButtonParams TeacherSessionsPage::startParams(const TeacherSection& section, bool offline) {
    const bool canStart = !methods_.value(section.sectionId).isEmpty() && !busy_;
    std::function<void()> pressed;
    if (canStart) {
        // Only the section and the mode are captured. start() reads methods, minutes and target
        // when the press comes, so a changed duration or target needs no new handler.
        pressed = [this, section, offline] {
            run(start(section, offline), offline ? QStringLiteral("teacher offline start") : QStringLiteral("teacher start"));
        };
    }
    if (offline) {
        return {.label = et("edu_prepare_offline"),
                .onPressed = std::move(pressed),
                .variant = design::NuvraButtonVariant::outlined,
                .icon = QStringLiteral("offline_bolt_outlined")};
    }
    // Only the direct start shows the loading state; the offline button just loses its handler
    // while busy.
    return {.label = et("edu_start_session"),
            .onPressed = std::move(pressed),
            .variant = design::NuvraButtonVariant::primary,
            .icon = QStringLiteral("play_arrow"),
            .isLoading = busy_};
}

// Needs section.openSessionId to be set, as it is dereferenced without a test; sectionCard()
// checks it before choosing these buttons.
QWidget* TeacherSessionsPage::openSessionActions(const TeacherSection& section) {
    design::FlowLayout* buttons = nullptr;
    QWidget* row = wrappingRow(buttons);
    row->setObjectName(QStringLiteral("open_session_actions"));
    const QString sessionId = *section.openSessionId;
    buttons->addWidget(button(
        "edu_open_live", design::NuvraButtonVariant::primary, "cast",
        [this, section, sessionId] {
            run(openLive(sessionId, section.label, section.sectionId, section.openSessionEndsAt),
                QStringLiteral("teacher open live"));
        },
        "open_live"));
    // Enters the same session as the button before it; the only difference in the call is
    // offlineMode being true.
    buttons->addWidget(button(
        "edu_open_offline_btn", design::NuvraButtonVariant::outlined, "offline_bolt_outlined",
        [this, section, sessionId] {
            run(openLive(sessionId, section.label, section.sectionId, section.openSessionEndsAt, true),
                QStringLiteral("teacher open offline"));
        },
        "open_offline"));
    buttons->addWidget(button(
        "edu_course_history_btn", design::NuvraButtonVariant::secondary, "table_chart_outlined",
        [this, section] { run(openHistory(section), QStringLiteral("teacher history")); }, "course_history"));
    return row;
}

}  // namespace nuvra::attendance
