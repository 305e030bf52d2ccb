/*
 * Shows one student's record in one section and lets the teacher change the status of each listed
 * session. What is on screen follows from loading_, error_, student_, history_ and updating_: a
 * method changes these members and then calls rebuild(), which fills the top bar again and
 * replaces the scrolled body. load() and setSessionStatus() are coroutines started through tasks_,
 * and both emit settled() after the rebuild that shows their outcome. A tap in a session row goes
 * through startStatusChange() to setSessionStatus(), which passes load() on as a callback.
 */
#include "modules/education/attendance/presentation/teacher/teacher_student_detail_page.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_user_menu.h"
#include "modules/education/attendance/presentation/roster_panel_rules.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/presentation/teacher/session_record_mark.h"
#include "modules/education/attendance/presentation/teacher/teacher_history_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_page_parts.h"
#include "modules/education/attendance/teacher_runtime.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <tuple>

namespace nuvra::attendance {

namespace {

using edutext::et;

// Joins the translated label and the number, so a count of 3 reads as the label followed by ": 3".
QString countText(const char* key, qint64 count) { return et(key) + QStringLiteral(": ") + QString::number(count); }

}  // namespace

TeacherStudentDetailPage::TeacherStudentDetailPage(std::shared_ptr<TeacherRuntime> runtime, TeacherStudentRef ref,
                                                   QWidget* parent)
    : TeacherPage(parent), runtime_(std::move(runtime)), ref_(std::move(ref)) {
    setObjectName(QStringLiteral("teacher_student_detail_page"));
    // Both pointers are declared without an initial value, and rebuild() dereferences them, so
    // this assignment has to come before the first rebuild().
    std::tie(topBar_, scroll_) = topBarOver<ContentScrollArea>();
    rebuild();
    tasks_.start(load(), QStringLiteral("student detail load"));
}

// Runs from callbacks that the page's own top bar holds. deleteLater() puts the destruction off
// until control is back in the event loop, so the widget that was clicked is not destroyed inside
// its own handler.
void TeacherStudentDetailPage::close() {
    // The pushed page closes by going away.
    deleteLater();
}

// The name from the loaded history wins over the one handed in with ref_, and the generic text is
// used when both are empty. The result can change after a load, which is why rebuild() asks for it
// each time.
QString TeacherStudentDetailPage::title() const {
    if (student_ && !student_->fullName.isEmpty()) return student_->fullName;
    if (!ref_.studentName.isEmpty()) return ref_.studentName;
    return et("edu_student_detail_title");
}

// Sends the complete top bar parameters again, because the last breadcrumb carries title(). The
// section breadcrumb closes the page just as the back button does. Call this after each change to
// the state members, since nothing here watches them.
void TeacherStudentDetailPage::rebuild() {
    topBar_->setParams({.canGoBack = true,
                        .onBack = [this] { close(); },
                        .breadcrumbs = {{ref_.sectionLabel, QStringLiteral("menu_book_outlined"), [this] { close(); }},
                                        {.label = title(), .isActive = true}},
                        .onRefresh = [this] { tasks_.start(load(), QStringLiteral("student detail refresh")); },
                        .userMenu = new EducationUserMenu()});
    scroll_->setContent(buildBody());
}

// The order of the checks decides what is seen. loading_ comes first because error_ and student_
// keep their earlier values while a new load runs, and error_ comes before student_ because a
// failed reload leaves the previous student in place.
QWidget* TeacherStudentDetailPage::buildBody() {
    if (loading_) return centredBox(new design::NuvraSpinner(32));
    if (error_) return errorPanel(error_, [this] { tasks_.start(load(), QStringLiteral("student detail retry")); });
    // Reached after a load that succeeded but whose history listed no students. Below this block
    // student_ holds a value and may be dereferenced.
    if (!student_) {
        const QString title = et("edu_search_empty");
        auto* empty = new design::NuvraEmptyState({.title = title, .message = {}, .icon = QStringLiteral("person_off_outlined")});
        empty->setObjectName(QStringLiteral("student_missing"));
        return empty;
    }
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* content = new QWidget;
    auto* list = paddedColumn(content);
    list->addWidget(buildSummaryCard(*student_));
    auto* hint = plainLabel(et("edu_tap_toggle_hint"), theme.muted);
    hint->setObjectName(QStringLiteral("toggle_hint"));
    list->addWidget(hint);
    if (student_->entries.isEmpty()) {
        const QString title = et("edu_no_sessions_yet");
        auto* empty = new design::NuvraEmptyState({.title = title, .message = {}, .icon = QStringLiteral("event_busy")});
        empty->setObjectName(QStringLiteral("no_sessions"));
        list->addWidget(empty);
    }
    // Walks the entries backwards, so the last one in the history is the top row. With no entries
    // the loop adds nothing and the empty state above stands alone.
    for (auto entry = student_->entries.crbegin(); entry != student_->entries.crend(); ++entry) {
        list->addWidget(buildSessionRow(*entry));
    }
    // Takes up the spare height, so that a short list stays at the top instead of spreading out.
    list->addStretch();
    return content;
}

// Builds the card above the rows: names and course on the left, the warning badge at the top
// right, and the counts in a flow layout below. The counts are taken as the history gives them and
// are not added up from the entries.
QWidget* TeacherStudentDetailPage::buildSummaryCard(const CourseStudentHistory& student) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const auto [body, column, top] = iconHeadedColumn(QStringLiteral("person"), 28, theme.primary, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->addWidget(plainLabel(displayNameOf(student), {}, true));
    // load() sets history_ and student_ together with no suspension between them. The check keeps
    // the dereference valid for a caller that has a student but no history.
    const QString course = history_ ? history_->courseCode + u' ' + history_->courseName : QString();
    names->addWidget(plainLabel(student.studentNumber + QStringLiteral(" · ") + course, theme.muted));
    top->addLayout(names, 1);
    const WarningBadge warning = warningBadgeOf(student);
    auto* badge = new design::NuvraStatusBadge(warning.type, warning.text);
    badge->setObjectName(QStringLiteral("warning_badge"));
    top->addWidget(badge, 0, Qt::AlignTop);
    auto* counts = new design::FlowLayout;
    addStatusBadge(counts, QStringLiteral("SUCCESS"), countText("edu_stu_status_present", student.presentCount));
    addStatusBadge(counts, QStringLiteral("INFO"), countText("edu_status_excused", student.excusedCount));
    addStatusBadge(counts, QStringLiteral("DANGER"), countText("edu_stu_status_absent", student.absentCount));
    addStatusBadge(counts, QStringLiteral("ACTIVE"), countText("edu_tt_lectures", student.totalSessions));
    column->addLayout(counts);
    column->addWidget(plainLabel(et("edu_excused_note"), theme.muted));
    auto* card = raisedCard(body);
    card->setObjectName(QStringLiteral("student_summary"));
    return card;
}

// Builds one row with three ways to change the status: the icon and the badge both run the toggle,
// and the chips each set one fixed status. While this row's change runs, the icon gets an empty
// callback, a spinner takes the badge's place and the chips are disabled.
QWidget* TeacherStudentDetailPage::buildSessionRow(const StudentSessionEntry& entry) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const EntryStatusLook look = entryStatusLook(entry.status);
    // An empty updating_ compares unequal to every id, so without a running change no row is
    // marked.
    const bool updating = updating_ == entry.sessionId;
    // Copies the entry into the callback. The reference points into student_, which a later load()
    // replaces, while the callback lives as long as the widget that holds it.
    const std::function<void()> toggle = [this, entry] { startStatusChange(entry, toggledStatus(entry.status)); };
    auto* body = new QWidget;
    auto* column = design::flushColumn(body);
    auto* line = new QHBoxLayout;
    auto* icon = new design::GlyphButton({.icon = look.icon,
                                          .iconSize = 24,
                                          .minimumSize = {40, 40},
                                          .splashRadius = 20,
                                          .color = toneColour(theme, look.tone),
                                          .onPressed = updating ? std::function<void()>() : toggle});
    icon->setObjectName(QStringLiteral("status_icon"));
    line->addWidget(icon);
    auto* texts = new QVBoxLayout;
    auto* heading = new QHBoxLayout;
    auto* when = plainLabel(sessionDateTimeLabel(entry.startsAt), {}, true);
    when->setObjectName(QStringLiteral("session_when"));
    heading->addWidget(when);
    if (entry.sessionStatus == u"OPEN") {
        auto* live = new design::NuvraStatusBadge(QStringLiteral("ACTIVE"), et("edu_stu_live_now"));
        live->setObjectName(QStringLiteral("live_badge"));
        heading->addWidget(live);
    }
    heading->addStretch();
    texts->addLayout(heading);
    if (!entry.methods.isEmpty()) texts->addWidget(plainLabel(entry.methods.join(QStringLiteral(" · ")), theme.muted));
    line->addLayout(texts, 1);
    if (updating) {
        auto* spinner = new design::NuvraSpinner(18);
        spinner->setObjectName(QStringLiteral("row_progress"));
        line->addWidget(spinner);
    } else {
        auto* badge = new TappableBadge(look.badgeType, EducationText::et(look.labelKey), toggle);
        badge->setObjectName(QStringLiteral("status_badge"));
        line->addWidget(badge);
    }
    column->addLayout(line);
    auto* chips = new QHBoxLayout;
    const std::pair<const char*, QString> choices[] = {{"edu_stu_status_present", QStringLiteral("PRESENT")},
                                                       {"edu_status_excused", QStringLiteral("EXCUSED")},
                                                       {"edu_stu_status_absent", QStringLiteral("REJECTED")}};
    for (const auto& [key, status] : choices) {
        auto* chip = new design::NuvraChip(et(key), design::NuvraChipKind::choice);
        chip->setObjectName(QStringLiteral("status_chip_") + status);
        // The absent chip is selected through isAbsentLike() rather than by an exact match, unlike
        // the other two, which need the very same status string.
        chip->setSelected(status == u"REJECTED" ? isAbsentLike(entry.status) : entry.status == status);
        chip->setEnabled(!updating);
        // choices is a local array, so the handler needs its own copy of the status. Using `this`
        // as the context object ends the connection when the page is destroyed.
        connect(chip, &QAbstractButton::clicked, this, [this, entry, status = status] { startStatusChange(entry, status); });
        chips->addWidget(chip);
    }
    chips->addStretch();
    column->addLayout(chips);
    auto* card = raisedCard(body);
    card->setObjectName(QStringLiteral("session_row"));
    // The rows share one object name, and this property tells them apart.
    card->setProperty("sessionId", entry.sessionId);
    return card;
}

// The references need to last only for this call, because setSessionStatus() takes both by value
// and keeps the copies in its coroutine frame.
void TeacherStudentDetailPage::startStatusChange(const StudentSessionEntry& entry, const QString& status) {
    tasks_.start(setSessionStatus(entry, status), QStringLiteral("student detail status"));
}

// Each call takes the next generation number and compares it after the wait. If a refresh starts
// as number 2 while number 1 is still waiting, the answer to 1 finds 2 in loadGeneration_ and
// returns without touching the state, rebuilding or emitting settled(). The newest call is then
// the one that clears loading_.
QCoro::Task<> TeacherStudentDetailPage::load() {
    QPointer<TeacherStudentDetailPage> self(this);
    // Holds the runtime for as long as the request runs, even if the page and its runtime_ are
    // gone by then.
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    const quint64 generation = ++loadGeneration_;
    loading_ = true;
    rebuild();
    try {
        auto reading = runtime->service.courseHistory(ref_.sectionId, ref_.studentId);
        CourseHistory history = co_await std::move(reading);
        // self must be tested first: once the page is destroyed, reading loadGeneration_ would
        // touch freed memory.
        if (!self || generation != loadGeneration_) co_return;
        // Copies the student out before the next line moves the history away.
        student_ = history.students.isEmpty() ? std::nullopt : std::optional(history.students.first());
        history_ = std::move(history);
        error_ = nullptr;
    } catch (...) {
        // A superseded load must not put its error over the newer load's state, so the same test
        // applies to failures.
        if (!self || generation != loadGeneration_) co_return;
        error_ = std::current_exception();
    }
    loading_ = false;
    rebuild();
    emit settled();
}

QCoro::Task<> TeacherStudentDetailPage::setSessionStatus(StudentSessionEntry entry, QString status) {
    // One change at a time for the whole page, not per row. Asking for "PRESENT" on an entry that
    // is already "PRESENT" returns here, with no rebuild and no settled().
    if (updating_ || entry.status == status) co_return;
    updating_ = entry.sessionId;
    rebuild();
    auto marking = markSessionRecordOn(this, runtime_, entry.sessionId, ref_.studentId, status, [this] { return load(); });
    // On a false result no member is touched any more, so updating_ is not reset and settled() is
    // not emitted on this path.
    if (!co_await std::move(marking)) co_return;
    // Must come before the rebuild, or the row would be drawn with its spinner again.
    updating_.reset();
    rebuild();
    emit settled();
}

QCoro::Task<> TeacherStudentDetailPage::pushOver(QWidget* host, std::shared_ptr<TeacherRuntime> runtime, TeacherStudentRef ref,
                                                 std::function<QCoro::Task<>()> afterwards) {
    // The host can be destroyed while the pushed page is open. The guarded pointer then turns null
    // and `afterwards` is not called.
    QPointer<QWidget> alive(host);
    auto pushing = PlatformRoutingService::pushPage(host, new TeacherStudentDetailPage(std::move(runtime), std::move(ref)));
    co_await std::move(pushing);
    if (!alive) co_return;
    auto following = afterwards();
    co_await std::move(following);
}

}  // namespace nuvra::attendance
