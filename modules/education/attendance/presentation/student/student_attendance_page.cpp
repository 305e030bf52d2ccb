/*
 * Runs the student's attendance screen as a cycle of loading and rendering. load() fetches through
 * the runtime and stores the answer in members, and rebuild() turns those members into a spinner,
 * an error panel or a list of keyed rows. Buttons start coroutines on tasks_ for scanning, typing
 * a code, uploading or opening a course, and these lead back to rebuild() through the busy flag or
 * a new load. The page can be destroyed while such a coroutine waits, so each checks a QPointer or
 * a returned flag before it touches members again.
 */
#include "modules/education/attendance/presentation/student/student_attendance_page.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/personal_schedule_card.h"
#include "modules/education/attendance/presentation/student/code_entry_dialog.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/evidence_history_model.h"
#include "modules/education/attendance/presentation/student/qr_scan_page.h"
#include "modules/education/attendance/presentation/student/student_attendance_cards.h"
#include "modules/education/attendance/presentation/student/student_attendance_rules.h"
#include "modules/education/attendance/presentation/student/student_claim_card.h"
#include "modules/education/attendance/presentation/student/student_course_detail_page.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/student_runtime.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

namespace nuvra::attendance {

StudentAttendancePage::StudentAttendancePage(std::shared_ptr<StudentRuntime> runtime, StudentProfileCallback onProfile,
                                             QWidget* parent)
    : QWidget(parent), runtime_(std::move(runtime)), onProfile_(std::move(onProfile)) {
    setObjectName(QStringLiteral("student_attendance_page"));
    // The page itself must be able to take keyboard focus, or F5 would not reach keyPressEvent
    // when no child widget has it.
    setFocusPolicy(Qt::StrongFocus);
    auto* column = design::flushColumn(this);
    scroll_ = new ContentScrollArea(this);
    column->addWidget(scroll_);
    history_ = new EvidenceHistoryModel(this);
    // loading_ starts true and loaded_ false, so this first render shows the spinner and does not
    // read runtime_, which may still be null.
    rebuild();
    tasks_.start(load(), QStringLiteral("student attendance load"));
}

StudentAttendancePage::~StudentAttendancePage() = default;

QCoro::Task<> StudentAttendancePage::load() {
    QPointer<StudentAttendancePage> self(this);
    // Numbers the loads. If F5 starts load 2 while load 1 waits, load 1 wakes with 1 against a
    // generation_ of 2 and leaves without touching loading_, which by then belongs to load 2.
    const int generation = ++generation_;
    loading_ = true;
    rebuild();
    try {
        auto ensuring = StudentRuntime::givenOrEnsure(runtime_);
        // The local pointer keeps the runtime alive through the waits below; runtime_ changes only
        // once the data has arrived too.
        std::shared_ptr<StudentRuntime> runtime = co_await std::move(ensuring);
        auto loading = loadStudentAttendance(runtime->bundles, runtime->sync);
        StudentAttendanceData data = co_await std::move(loading);
        if (!self || generation != generation_) co_return;
        // Runs before data_ takes the answer, because the move below empties the local copy.
        if (data.dashboard && onProfile_) onProfile_(data.dashboard->profile);
        // The profile callback is the host's code and may have destroyed the page, so the check is
        // repeated before members are written.
        if (!self) co_return;
        // Runtime and data are stored together with loaded_, so whenever rebuild() gets as far as
        // contentRows() there is a runtime to dereference.
        runtime_ = runtime;
        data_ = std::move(data);
        loaded_ = true;
        loadError_ = nullptr;
    } catch (...) {
        // A late failure of an older load must not put an error panel over the newer load's
        // result.
        if (!self || generation != generation_) co_return;
        loadError_ = std::current_exception();
    }
    loading_ = false;
    rebuild();
    emit settled();
}

void StudentAttendancePage::keyPressEvent(QKeyEvent* event) {
    // F5 stands in for pull-to-refresh.
    if (event->key() == Qt::Key_F5) {
        tasks_.start(load(), QStringLiteral("student attendance refresh"));
        // Leaving without the base call keeps the event accepted, so the key does not travel on to
        // the parent widget.
        return;
    }
    QWidget::keyPressEvent(event);
}

void StudentAttendancePage::setBusy(bool busy) {
    busy_ = busy;
    // Session cards take busy_ when they are built, so a change of the flag needs a new render.
    rebuild();
}

void StudentAttendancePage::rebuild() {
    // Before the first answer the page has nothing to keep; later reloads leave the shown rows up.
    if (loading_ && !loaded_) return showAlone(centredBox(new design::NuvraSpinner(32)));
    // Only a successful load clears loadError_. A retry after an earlier success therefore keeps
    // this panel up until it answers, while a retry with nothing loaded yet is caught by the
    // spinner line above.
    if (loadError_) {
        return showAlone(errorPanel(loadError_, [this] { tasks_.start(load(), QStringLiteral("student attendance retry")); }));
    }
    scroll_->showRows(contentRows());
    // The banner's row carries the same look from render to render, so the busy flag is handed to
    // the existing widget here. The cast gives null when there is no such row.
    if (auto* banner = qobject_cast<PendingBanner*>(scroll_->row(QStringLiteral("banner")))) banner->setBusy(busy_);
}

void StudentAttendancePage::showAlone(QWidget* content) { scroll_->setContent(content); }

QList<design::KeyedRows::Row> StudentAttendancePage::contentRows() {
    // The banner and the claim card keep themselves up to date (and the card its choices and typed
    // texts); every other row shows data of this render.
    const QString runtimeLook = QString::number(quintptr(runtime_.get()));
    // Each render gets a number of its own ("1", then "2"), so a row added through fresh never
    // carries the look it had before.
    const QString renderLook = QString::number(++renders_);
    QList<design::KeyedRows::Row> rows;
    const auto fresh = [&](const QString& key, std::function<QWidget*()> build) {
        rows.append({key, renderLook, std::move(build)});
    };
    // With the claim card up, identity, schedule, sessions, courses and history are all left out;
    // only the banner and the card remain.
    const bool claim = data_.showsClaimCard();
    if (data_.dashboard && !claim) {
        // The builders run after this function has returned, so they capture copies of the data
        // and no references to its locals.
        fresh(QStringLiteral("identity"), [dashboard = *data_.dashboard] { return studentIdentityHeader(dashboard); });
    }
    rows.append({QStringLiteral("banner"), runtimeLook, [this] {
                     return new PendingBanner(runtime_->evidence,
                                              [this] { tasks_.start(syncNow(), QStringLiteral("student upload")); });
                 }});
    if (data_.schedule && !claim) {
        fresh(QStringLiteral("schedule"), [schedule = *data_.schedule] {
            auto* card = new PersonalScheduleCard;
            card->setSchedule(schedule);
            return card;
        });
    }
    if (claim) {
        rows.append({QStringLiteral("claim"), runtimeLook, [this] { return buildClaimCard(); }});
        return rows;
    }
    // Read once, so that the session cards of one render all judge the same list of evidence.
    const QList<EvidenceEnvelope> evidence = runtime_->evidence.items();
    const bool hasSessions = data_.bundle && !data_.bundle->sessions.isEmpty();
    if (hasSessions) {
        fresh(QStringLiteral("sessions_heading"), [] { return sectionHeading(QStringLiteral("edu_live_sessions"), true); });
        for (const StudentSessionInfo& session : data_.bundle->sessions) {
            // The id in the key ties the row to its session even when the order of the sessions
            // changes.
            fresh(QStringLiteral("session:") + session.id, [this, session, evidence] {
                return studentSessionCard(
                    session, evidence,
                    {.busy = busy_,
                     .scan = [this] { tasks_.start(scan(), QStringLiteral("student scan")); },
                     .typeCode = [this, session] { tasks_.start(typeCode(session), QStringLiteral("student code")); }});
            });
        }
    }
    if (data_.dashboard && !data_.dashboard->courses.isEmpty()) {
        fresh(QStringLiteral("courses_heading"), [] { return sectionHeading(QStringLiteral("edu_stu_my_courses"), true); });
        int index = 0;
        for (const StudentEnrolledCourse& course : data_.dashboard->courses) {
            const auto live = liveSessionOf(course, data_.bundle);
            // Keyed by position ("course:0", "course:1"), so two courses with equal codes still
            // get different keys.
            fresh(QStringLiteral("course:%1").arg(index++), [this, course, live] {
                return studentCourseCard(course, live.has_value(), [this, course, live] {
                    tasks_.start(openCourse(course, live), QStringLiteral("student course"));
                });
            });
        }
    } else if (!hasSessions) {
        // Reached only with neither sessions nor courses. A student with courses but no open
        // session sees just the course list. The heading's key is not used twice in one list, as
        // the other use needs hasSessions.
        fresh(QStringLiteral("sessions_heading"), [] { return sectionHeading(QStringLiteral("edu_live_sessions"), false); });
        fresh(QStringLiteral("no_sessions"), [] {
            auto* empty = new design::NuvraEmptyState({.title = EducationText::et(QStringLiteral("edu_no_sessions_title")),
                                                       .message = EducationText::et(QStringLiteral("edu_no_sessions_desc")),
                                                       .icon = QStringLiteral("event_busy")});
            empty->setObjectName(QStringLiteral("no_sessions"));
            return empty;
        });
    }
    fresh(QStringLiteral("history_heading"), [] { return sectionHeading(QStringLiteral("edu_history_title"), true); });
    fresh(QStringLiteral("history"), [this] { return buildHistory(); });
    return rows;
}

QWidget* StudentAttendancePage::buildClaimCard() {
    QPointer<StudentAttendancePage> self(this);
    std::shared_ptr<StudentRuntime> runtime = runtime_;
    // The card keeps bundles as a reference. The claim action, which the card also stores, holds
    // the runtime behind it, so that runtime lives at least as long as the card.
    return new StudentClaimCard(
        runtime_->bundles,
        [runtime](QString number, QString code) { return runtime->bundles.claimAccount(std::move(number), std::move(code)); },
        [self] {
            // The reload runs on the page's tasks_ and not on the card's, because its result can
            // remove the card.
            if (self) self->tasks_.start(self->load(), QStringLiteral("student claimed"));
        });
}

QWidget* StudentAttendancePage::buildHistory() {
    // The model belongs to the page and is refilled on each render, while the views come and go;
    // setModel() does not take ownership.
    history_->setItems(runtime_->evidence.items());
    if (history_->rowCount() == 0) {
        auto* empty = design::plainText(new QLabel(EducationText::et(QStringLiteral("edu_history_empty"))));
        empty->setObjectName(QStringLiteral("history_empty"));
        return empty;
    }
    auto* view = new QListView;
    view->setObjectName(QStringLiteral("history_list"));
    view->setModel(history_);
    // setItemDelegate() does not take ownership either, so the view is made the delegate's parent
    // and deletes it.
    view->setItemDelegate(new EvidenceHistoryDelegate(view));
    view->setFrameShape(QFrame::NoFrame);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    // The fixed height below multiplies the first row's height, which is right only when all rows
    // are equally high.
    view->setUniformItemSizes(true);
    view->viewport()->setAutoFillBackground(false);
    // The page scrolls; the list shows every tile.
    const int rowHeight = view->sizeHintForRow(0);
    // Row 0 exists here because the empty case has already returned. Three tiles of 60 pixels give
    // 3 * 60 + 2 = 182.
    view->setFixedHeight(rowHeight * history_->rowCount() + 2);
    return view;
}

QCoro::Task<> StudentAttendancePage::scan() {
    QPointer<StudentAttendancePage> self(this);
    auto scanning = QrScanPage::scan(this);
    const std::optional<QString> token = co_await std::move(scanning);
    // No token means there is nothing to record. The page and its runtime are checked again, since
    // the scan may have taken any length of time.
    if (!token || !self || !runtime_) co_return;
    auto recording = record(scanCheckIn(runtime_->student, *token));
    co_await std::move(recording);
}

// Takes the session by value, because the row that started the task can be rebuilt while the
// dialog is open.
QCoro::Task<> StudentAttendancePage::typeCode(StudentSessionInfo session) {
    QPointer<StudentAttendancePage> self(this);
    auto asking = CodeEntryDialog::show(this, SystemClock::instance());
    const std::optional<CodeEntryResult> entry = co_await std::move(asking);
    if (!entry || !self || !runtime_) co_return;
    // The start time comes from the dialog's result, so it is not the moment at which this line
    // runs.
    auto recording = record(codeCheckIn(runtime_->student, session.id, entry->code, entry->startedAt));
    co_await std::move(recording);
}

QCoro::Task<> StudentAttendancePage::record(CheckInAction action) {
    // The action refers to the runtime's student service by reference; passing runtime_ by value
    // keeps that service's owner alive until the upload has ended. The lambda may use a bare this,
    // as it is called only before the first wait or after a check that the page still exists.
    auto recording = recordCheckInWhileBusy(
        this, [this](bool busy) { setBusy(busy); }, runtime_, std::move(action), UploadFailure::shown);
    if (co_await std::move(recording)) emit settled();
}

QCoro::Task<> StudentAttendancePage::syncNow() {
    QPointer<StudentAttendancePage> self(this);
    // A load that ends during the upload may replace runtime_, so the flush works on a pointer of
    // its own.
    std::shared_ptr<StudentRuntime> runtime = runtime_;
    setBusy(true);
    try {
        auto flushing = runtime->sync.flush();
        co_await std::move(flushing);
    } catch (...) {
        // The banner follows the pending count; no message either way.
    }
    if (!self) co_return;
    // Also reached after a failed flush, so the buttons do not stay blocked.
    setBusy(false);
    emit settled();
}

// Both arguments are copies, since the course card that supplied them may be gone before the
// coroutine ends.
QCoro::Task<> StudentAttendancePage::openCourse(StudentEnrolledCourse course, std::optional<StudentSessionInfo> live) {
    QPointer<StudentAttendancePage> self(this);
    auto pushing = PlatformRoutingService::pushPage(this, new StudentCourseDetailPage(runtime_, course, live));
    co_await std::move(pushing);
    if (!self) co_return;
    // Loads again once the wait for the pushed page is over, so the rows do not go on showing what
    // they held before the visit.
    auto loading = load();
    co_await std::move(loading);
}

}  // namespace nuvra::attendance
