/*
 * Runs the page a teacher keeps open during a live attendance session, showing a changing QR token
 * and code, the counts, a roster for marking, and the extend, export and close actions. Frames
 * come from a local generator when one can be built, otherwise from the server. After start()
 * succeeds, a one-second timer drives refreshFrame() and a ten-second timer drives refreshTally().
 * Both write page state, which rebuild() turns into widgets and renderTicking() refreshes in part.
 * Work runs as coroutines that can overlap and outlive the page, so they check that the page still
 * exists before touching it after a wait.
 */
#include "modules/education/attendance/presentation/teacher/teacher_live_page.h"

#include "modules/education/attendance/methods/ble_broadcaster.h"
#include "modules/education/attendance/presentation/attendance_qr_image.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_user_menu.h"
#include "modules/education/attendance/presentation/live_channel_controls_card.h"
#include "modules/education/attendance/presentation/live_roster_panel.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/presentation/teacher/manual_reason_dialog.h"
#include "modules/education/attendance/presentation/teacher/teacher_history_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_live_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_student_detail_page.h"
#include "modules/education/attendance/teacher_runtime.h"
#include "platform/attendance_crypto/slot_challenge.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_banners.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/external/platform_file_viewer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <tuple>

namespace nuvra::attendance {

namespace {

using design::NuvraSnackBarType;

using edutext::et;

// The changes-in and remaining texts count in seconds, so the frame is looked at once a second; a
// new frame is made only when the slot has moved on.
constexpr std::chrono::milliseconds kFrameInterval{1000};
// Counts and roster are polled ten times less often than the frame, since each poll asks the
// service for the roster.
constexpr std::chrono::milliseconds kTallyInterval{10'000};
// The letter spacing of the code's digits.
constexpr double kCodeLetterSpacing = 2;
// Used for the session code in projector mode; rebuild() takes the theme's headlineMedium
// otherwise.
const design::TypeStyle kDisplayMedium{45, 400};

// Order and duplicates are dropped, so a list of qr, code, qr becomes a set of two. The page only
// asks whether a method is contained.
QSet<QString> setOf(const QStringList& list) { return QSet<QString>(list.begin(), list.end()); }

// Keeps the broadcaster alive until its stop has finished.
QCoro::Task<> stopBroadcaster(std::shared_ptr<BleBroadcaster> broadcaster) {
    // The shared pointer is a by-value parameter, so it lives in this coroutine's frame,
    // independent of the page that started it.
    auto stopping = broadcaster->stop();
    co_await std::move(stopping);
}

// Keeps the broadcaster alive until the beacon has been handed over.
QCoro::Task<> feedBroadcaster(std::shared_ptr<BleBroadcaster> broadcaster, QByteArray beacon) {
    auto updating = broadcaster->update(std::move(beacon));
    co_await std::move(updating);
}

// The alignment keeps the child at its own size instead of letting the row stretch it across the
// full width. The child becomes owned by the returned box.
QWidget* boxed(QWidget* child, Qt::Alignment alignment) {
    auto* box = new QWidget;
    auto* row = design::flushRow(box);
    row->addWidget(child, 0, alignment);
    return box;
}

}  // namespace

// The order in the body matters: rebuild() uses the control widgets without null checks, so
// buildControls() has to come first, and start() comes last because it rebuilds at once. Among the
// members, timers_ is built from clock_, and endTime_ and offline_ from inputs_, so the header
// must declare clock_ and inputs_ ahead of them.
TeacherLivePage::TeacherLivePage(std::shared_ptr<TeacherRuntime> runtime, TeacherLiveInputs inputs, TeacherLiveTiming timing,
                                 QWidget* parent)
    : TeacherPage(parent),
      runtime_(std::move(runtime)),
      inputs_(std::move(inputs)),
      clock_(timing.clock ? *timing.clock : SystemClock::instance()),
      timers_(timing.timers ? std::move(timing.timers) : clockTimerFactory(clock_)),
      endTime_(inputs_.endsAt),
      offline_(inputs_.offlineMode) {
    setObjectName(QStringLiteral("teacher_live_page"));
    std::tie(topBar_, stack_) = topBarOver<QStackedWidget>();
    loadingView_ = centredBox(new design::NuvraSpinner(32));
    stack_->addWidget(loadingView_);
    content_ = new QWidget;
    auto* halves = design::flushRow(content_, 0);
    startScroll_ = new ContentScrollArea(content_);
    endScroll_ = new ContentScrollArea(content_);
    halves->addWidget(startScroll_, 1);
    halves->addWidget(endScroll_, 1);
    auto* startHolder = new QWidget;
    startColumn_ = paddedColumn(startHolder);
    auto* endHolder = new QWidget;
    endColumn_ = paddedColumn(endHolder);
    startScroll_->setContent(startHolder);
    endScroll_->setContent(endHolder);
    stack_->addWidget(content_);
    buildControls();
    startColumn_->addWidget(controls_);
    // This stretch sits at index 1, behind the controls. placeBody() relies on that when it
    // inserts the roster panel at index 1, which puts the panel between the two.
    startColumn_->addStretch();
    endColumn_->addStretch();
    rebuild();
    tasks_.start(start(), QStringLiteral("live session start"));
}

// The stop is started as a detached task that holds its own share of the broadcaster, because it
// may finish after the page and its members are gone.
TeacherLivePage::~TeacherLivePage() {
    stopTimers();
    if (broadcaster_) fireAndForget(stopBroadcaster(broadcaster_), QStringLiteral("live beacon stop"));
    // No NFC session is ever held by this page.
}

void TeacherLivePage::leave() {
    // The pushed page closes by going away.
    stopTimers();
    // Deletion waits for the event loop, so a button handler that called leave() can still return.
    // The timers are stopped first, so no tick starts new work in that gap.
    deleteLater();
}

void TeacherLivePage::setBleBroadcaster(std::shared_ptr<BleBroadcaster> broadcaster, bool advertising) {
    broadcaster_ = std::move(broadcaster);
    // Without a broadcaster the flag is false whatever the caller passed, so the channel card does
    // not show advertising that nothing carries out.
    advertising_ = broadcaster_ && advertising;
    // Forgetting the last slot makes the next frame refresh feed the new broadcaster, even if the
    // old one already got a beacon for the same slot.
    lastBeaconSlot_.reset();
    rebuild();
}

// Time is read through clock_, so a clock handed in with the timing values governs slots,
// countdown and session end alike.
QDateTime TeacherLivePage::now() const { return clock_.now(); }

// The namespace qualifier is needed here and in resolvedSectionId(): without it the name would
// resolve to the member itself, which hides the free function.
std::optional<QString> TeacherLivePage::remainingText() const { return attendance::remainingText(endTime_, now()); }

QString TeacherLivePage::resolvedSectionId() const { return attendance::resolvedSectionId(inputs_.sectionId, roster_); }

QWidget* TeacherLivePage::bodyView() const { return stack_->currentWidget(); }

void TeacherLivePage::showToast(NuvraSnackBarType type, const QString& message) {
    design::NuvraSnackBar::show(this, type, message);
}

void TeacherLivePage::showError(std::exception_ptr error) { showToast(NuvraSnackBarType::error, educationErrorText(error)); }

// ---- timers ----

void TeacherLivePage::startTimers() {
    // Dropping the old handles first means that a start after a retry does not leave two sets of
    // timers running.
    stopTimers();
    armFrameTimer();
    armTallyTimer();
}

// Each firing arms the next one before it starts the refresh, so a slow refresh does not hold up
// the ticks. The price is that refreshes can overlap, which refreshFrame() handles with its slot
// comparison and fetchingFrame_.
void TeacherLivePage::armFrameTimer() {
    frameTimer_ = timers_(kFrameInterval, [this] {
        armFrameTimer();
        tasks_.start(refreshFrame(), QStringLiteral("live frame"));
    });
}

// Re-arms itself in the same way; overlapping tallies are sorted out by tallyGeneration_ in
// refreshTally().
void TeacherLivePage::armTallyTimer() {
    tallyTimer_ = timers_(kTallyInterval, [this] {
        armTallyTimer();
        tasks_.start(refreshTally(), QStringLiteral("live tally"));
    });
}

void TeacherLivePage::stopTimers() {
    frameTimer_.reset();
    tallyTimer_.reset();
}

// ---- start and refreshes ----

QCoro::Task<> TeacherLivePage::start() {
    // The page can be deleted while a coroutine waits. The QPointer then turns null, and each
    // resumption tests it before using a member; the local shared pointer keeps the runtime alive
    // for the same span. The other coroutines here that use the page after a wait follow this
    // pattern.
    QPointer<TeacherLivePage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    // Also the entry point of the retry button, so the earlier error and mode are cleared before
    // the rebuild. That brings the page back from the error view, and the local generator is tried
    // first again.
    error_ = nullptr;
    serverChallengeMode_ = false;
    rebuild();
    try {
        auto starting = runStart();
        co_await std::move(starting);
        if (!self) co_return;
        // Timers start only after a full start, so a page showing the start error does not poll
        // behind it.
        startTimers();
    } catch (...) {
        if (!self) co_return;
        // Anything runStart() lets out ends up here, including a failure of its first tally or
        // pending count, and placeBody() then shows it with a retry.
        error_ = std::current_exception();
    }
    rebuild();
    emit settled();
}

// Tries the local generator first and falls back to a server challenge when online. Afterwards it
// fills frame, tally and pending count in turn, so the page has its data before the timers begin.
QCoro::Task<> TeacherLivePage::runStart() {
    QPointer<TeacherLivePage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    const QString sessionId = inputs_.sessionId;
    const QDateTime time = now();
    // The failure is carried out of the handler because C++ does not allow co_await inside a catch
    // block, and the fallback below has to wait for the server.
    std::exception_ptr kitFailure;
    try {
        auto building = runtime->service.generator(sessionId, offline_);
        SessionChallengeGenerator generator = co_await std::move(building);
        auto framing = generator.at(time);
        ChallengeFrame frame = co_await std::move(framing);
        auto reading = runtime->service.cachedSessionMethods(sessionId);
        const QStringList methods = co_await std::move(reading);
        if (!self) co_return;
        // Members are set only after all three reads have succeeded, so a failure halfway does not
        // leave a new generator beside an old frame.
        generator_ = std::move(generator);
        frame_ = std::move(frame);
        // An empty list means nothing is cached; the present set stays instead of hiding each
        // channel.
        if (!methods.isEmpty()) methods_ = setOf(methods);
    } catch (...) {
        kitFailure = std::current_exception();
    }
    if (!self) co_return;
    if (kitFailure) {
        // Offline there is no server to fall back to.
        if (offline_) std::rethrow_exception(kitFailure);
        // refreshFrame() looks at generator_ before serverChallengeMode_, so a generator left from
        // an earlier start would win over the server's frames.
        generator_.reset();
        auto fetching = runtime->service.serverChallenge(sessionId, time);
        ChallengeFrame frame = co_await std::move(fetching);
        if (!self) co_return;
        frame_ = std::move(frame);
        serverChallengeMode_ = true;
    } else {
        startBle();
        startNfc();
    }
    // Called directly so that the first beacon and the end-of-session check do not wait for the
    // first tick.
    auto framing = refreshFrame();
    co_await std::move(framing);
    if (!self) co_return;
    auto counting = refreshTally();
    co_await std::move(counting);
    if (!self) co_return;
    auto pending = refreshPendingCount();
    co_await std::move(pending);
}

// One step of the ticking display: it notices the end of the session, renews the frame if its slot
// has passed, feeds the beacon and redraws the changing texts. All of it uses the one time read at
// the top, so slot and beacon belong to the same instant.
QCoro::Task<> TeacherLivePage::refreshFrame() {
    QPointer<TeacherLivePage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    const QDateTime time = now();
    // The ended_ test makes this happen once and not on each later tick. With an end at 10:00:00,
    // the tick at exactly 10:00:00 already counts as ended.
    if (endTime_ && time >= *endTime_ && !ended_) {
        ended_ = true;
        // Started as a task of its own, so the frame does not wait for the roster read.
        tasks_.start(refreshTally(), QStringLiteral("live tally at the end"));
        rebuild();
    }
    if (generator_) {
        // A copy is used because toggleChannel() can replace generator_ while the frame is still
        // being made.
        const SessionChallengeGenerator generator = *generator_;
        const qint64 slot = slotFor(time, generator.stepSeconds());
        // Within a slot the stored frame stays valid, so ticks that fall into the same slot skip
        // the signing and only redraw.
        if (!frame_ || frame_->slot != slot) {
            auto framing = generator.at(time);
            ChallengeFrame frame = co_await std::move(framing);
            if (!self) co_return;
            // A slower signature of an earlier slot never replaces a newer frame.
            if (!frame_ || frame.slot >= frame_->slot) frame_ = std::move(frame);
        }
        auto feeding = beaconStep(time);
        co_await std::move(feeding);
        if (!self) co_return;
    } else if (serverChallengeMode_ && !offline_ && !fetchingFrame_ && (!frame_ || frame_->secondsLeft(time) < 1)) {
        fetchingFrame_ = true;
        try {
            auto fetching = runtime->service.serverChallenge(inputs_.sessionId, time);
            ChallengeFrame frame = co_await std::move(fetching);
            if (!self) co_return;
            // Same rule as for local frames: with slot 101 stored, a late answer for slot 100 is
            // dropped, while one for 101 or 102 is taken.
            if (!frame_ || frame.slot >= frame_->slot) frame_ = std::move(frame);
        } catch (...) {
            // The old frame stays.
            if (!self) co_return;
        }
        // Reached after success and failure alike, so a failed fetch is tried again on the next
        // tick.
        fetchingFrame_ = false;
    }
    // Redraws only what changes with time; a full rebuild each second would also set all buttons,
    // chips and the roster again.
    renderTicking();
}

// Hands the broadcaster one beacon per slot. If a slot spans five ticks, the first one feeds and
// the other four return at the comparison.
QCoro::Task<> TeacherLivePage::beaconStep(QDateTime time) {
    if (!broadcaster_ || !advertising_ || !generator_) co_return;
    const qint64 slot = slotFor(time, generator_->stepSeconds());
    if (lastBeaconSlot_ == slot) co_return;
    // Noted before the wait, so an overlapping tick does not feed the same slot twice. A beacon
    // that fails is therefore not repeated until the next slot.
    lastBeaconSlot_ = slot;
    try {
        auto feeding = feedBroadcaster(broadcaster_, generator_->beaconAt(time));
        co_await std::move(feeding);
    } catch (...) {
        // A beacon that cannot be made or handed over is skipped.
    }
}

QCoro::Task<> TeacherLivePage::stopBle() {
    // Cleared before the wait so that beaconStep() hands over nothing more while the broadcaster
    // is stopping.
    advertising_ = false;
    if (!broadcaster_) co_return;
    auto stopping = stopBroadcaster(broadcaster_);
    co_await std::move(stopping);
}

// Reads roster, end time, methods and counts in one pass, after first trying to send marks that
// are still queued. It can be started by the timer, a mark, the refresh button or the session end,
// so several may be under way together.
QCoro::Task<> TeacherLivePage::refreshTally() {
    QPointer<TeacherLivePage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    const QString sessionId = inputs_.sessionId;
    // Each call takes a new number, and after the roster or count read only the latest may store
    // its result. If calls 4 and 5 overlap, call 4 finds 5 in the counter and returns, even when
    // its answer arrives last.
    const quint64 generation = ++tallyGeneration_;
    if (!offline_ && pendingCount_ > 0) {
        auto flushing = runtime->service.flushManualQueue(sessionId);
        co_await std::move(flushing);
        if (!self) co_return;
        auto counting = refreshPendingCount();
        co_await std::move(counting);
        if (!self) co_return;
    }
    // Read after the flush, because the mode may have been switched during it. The copy also makes
    // the branch below match the mode the roster was asked for.
    const bool offline = offline_;
    auto reading = runtime->service.liveRoster(sessionId, offline);
    std::optional<LiveSessionRoster> roster = co_await std::move(reading);
    if (!self || generation != tallyGeneration_) co_return;
    if (roster) {
        if (roster->endsAt) endTime_ = roster->endsAt;
        // While a channel switch is running, the roster may still carry the methods from before
        // it, so toggleChannel() has the say until switching_ is lowered.
        if (!roster->methods.isEmpty() && !switching_) methods_ = setOf(roster->methods);
        if (!roster->allowedMethods.isEmpty()) allowed_ = roster->allowedMethods;
        // The server can close a session ahead of endTime_. This line only raises the flag; a
        // roster with another status does not clear it.
        if (roster->status == u"CLOSED") ended_ = true;
        // Cached figures are not presented as live counts. With no tally, renderTicking() hides
        // the counts and shows the offline banner, while the roster itself stays usable for
        // marking. This tests the current offline_, so a switch made during the read counts too.
        if (offline_ || roster->fromCache) {
            tally_.reset();
        } else {
            tally_ = tallyOfRoster(*roster);
        }
        roster_ = std::move(roster);
    } else if (offline) {
        tally_.reset();
    } else {
        // Online without a roster, the plain counts are still asked for. The last roster stays on
        // screen, and an empty answer here brings up the offline banner.
        auto counting = runtime->service.tally(sessionId);
        std::optional<QHash<QString, int>> tally = co_await std::move(counting);
        if (!self || generation != tallyGeneration_) co_return;
        tally_ = std::move(tally);
    }
    rebuild();
}

QCoro::Task<> TeacherLivePage::refreshPendingCount() {
    QPointer<TeacherLivePage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    auto reading = runtime->service.pendingManualMarks(inputs_.sessionId);
    const QList<PendingManualMark> marks = co_await std::move(reading);
    if (!self) co_return;
    // The count decides whether the sync button shows and whether refreshTally() flushes the queue
    // first.
    pendingCount_ = int(marks.size());
    rebuild();
}

// ---- channels and connection mode ----

QCoro::Task<> TeacherLivePage::toggleChannel(QString method) {
    // A second switch during a running one would start from a methods_ that is about to change, so
    // it is ignored, as is any switch after the session has ended.
    if (switching_ || ended_) co_return;
    const std::optional<QStringList> next = toggledMethods(methods_, method);
    // No result means the toggle is refused; the teacher gets a warning and nothing is sent.
    if (!next) {
        showToast(NuvraSnackBarType::warning, et("edu_keep_one_channel"));
        co_return;
    }
    QPointer<TeacherLivePage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    const QString sessionId = inputs_.sessionId;
    auto switching = whileRaised(switching_, [this, self, runtime, sessionId, next]() -> QCoro::Task<> {
        auto updating = runtime->service.updateMethods(sessionId, *next);
        // The page takes the methods the service returns, which need not equal the ones it asked
        // for.
        const QSet<QString> methods = setOf(co_await std::move(updating));
        if (!self) co_return;
        const QDateTime time = now();
        // Offline the local generator is used even if the page started on server challenges. Once
        // generator_ is set, refreshFrame() prefers it from then on.
        if (!serverChallengeMode_ || offline_) {
            // The stored kit's code flag now follows the new methods.
            auto building = runtime->service.generator(sessionId, true);
            SessionChallengeGenerator generator = co_await std::move(building);
            auto framing = generator.at(time);
            ChallengeFrame frame = co_await std::move(framing);
            if (!self) co_return;
            generator_ = std::move(generator);
            frame_ = std::move(frame);
            if (methods.contains(QStringLiteral("ble"))) {
                startBle();
            } else {
                auto stopping = stopBle();
                co_await std::move(stopping);
                if (!self) co_return;
            }
            if (methods.contains(QStringLiteral("nfc"))) startNfc();
        } else {
            auto fetching = runtime->service.serverChallenge(sessionId, time);
            ChallengeFrame frame = co_await std::move(fetching);
            if (!self) co_return;
            frame_ = std::move(frame);
        }
        // Stored last, after the new frame is in place, so the QR and code boxes do not change
        // visibility while the old frame is still there. If a step above fails, the previous set
        // stays until a tally brings the roster's methods.
        methods_ = methods;
    });
    co_await std::move(switching);
}

QCoro::Task<> TeacherLivePage::toggleConnectionMode(bool offline) {
    // A click on the mode already chosen ends here, without a rebuild or a settled signal.
    if (offline == offline_) co_return;
    QPointer<TeacherLivePage> self(this);
    offline_ = offline;
    rebuild();
    // Going online sends the queued marks before the roster is read again, so that the roster can
    // include them. syncOfflineQueue() emits settled itself, so this direction emits it twice.
    if (!offline) {
        auto syncing = syncOfflineQueue();
        co_await std::move(syncing);
        if (!self) co_return;
    }
    auto counting = refreshTally();
    co_await std::move(counting);
    if (!self) co_return;
    emit settled();
}

QCoro::Task<> TeacherLivePage::syncOfflineQueue() {
    QPointer<TeacherLivePage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    auto flushing = runtime->service.flushManualQueue(inputs_.sessionId);
    const int remaining = co_await std::move(flushing);
    if (!self) co_return;
    auto counting = afterMark();
    co_await std::move(counting);
    if (!self) co_return;
    // Success is reported only with an empty queue. If 2 marks remain, there is no toast, and the
    // sync button keeps showing the number still pending.
    if (remaining == 0) showToast(NuvraSnackBarType::success, et("edu_sync_done"));
    emit settled();
}

// ---- marks ----

QCoro::Task<> TeacherLivePage::afterMark() {
    // The pending count comes first because refreshTally() reads it: a mark that was queued
    // although the page is online raises the count to 1, and the tally that follows tries to send
    // it.
    QPointer<TeacherLivePage> self(this);
    auto counting = refreshPendingCount();
    co_await std::move(counting);
    if (!self) co_return;
    auto tallying = refreshTally();
    co_await std::move(tallying);
}

// Shared path of the single, correcting and bulk marks. The marking step returns the text to show,
// or nothing for no toast, and the toast appears after the roster has been refreshed.
QCoro::Task<> TeacherLivePage::runMark(Marking mark) {
    QPointer<TeacherLivePage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    // Both lambdas are held by value, this one in whileRaised() and mark inside it. Their
    // coroutines read the captures after waiting, so the closures have to live until the step is
    // finished.
    auto marking = whileRaised(busy_, [this, self, runtime, mark]() -> QCoro::Task<> {
        auto marked = mark(runtime->service);
        const std::optional<QString> report = co_await std::move(marked);
        if (!self) co_return;
        auto refreshing = afterMark();
        co_await std::move(refreshing);
        if (!self) co_return;
        if (report) showToast(NuvraSnackBarType::success, *report);
    });
    co_await std::move(marking);
}

// Raises a flag of the page around one step, with a rebuild on both sides so that the controls
// show it. An exception becomes an error toast and goes no further. The flag is a reference into
// the page, so it is not touched once the page is gone.
QCoro::Task<> TeacherLivePage::whileRaised(bool& flag, std::function<QCoro::Task<>()> step) {
    QPointer<TeacherLivePage> self(this);
    flag = true;
    rebuild();
    try {
        auto stepping = step();
        co_await std::move(stepping);
        if (!self) co_return;
    } catch (...) {
        if (!self) co_return;
        showError(std::current_exception());
    }
    flag = false;
    rebuild();
    emit settled();
}

// Not a coroutine itself: it hands a marking step to runMark(). The student is a copy, since a
// tally may replace roster_ while the mark is on its way.
QCoro::Task<> TeacherLivePage::quickMark(LiveRosterStudent student, QString status) {
    return runMark([this, student, status](TeacherSessionService& service) -> QCoro::Task<std::optional<QString>> {
        auto marking = service.markStudent(inputs_.sessionId, student, status, offline_, inputs_.sectionLabel);
        const ManualMarkResult result = co_await std::move(marking);
        // The queue is checked first: an unsynced mark reads as queued whether or not it is
        // flagged as applied. A synced mark reads as saved if applied, and as pending otherwise.
        const char* key = !result.synced   ? "edu_queued_offline_badge"
                          : result.applied ? "edu_manual_saved"
                                           : "edu_manual_pending_head";
        co_return et(key);
    });
}

// Turns an approved student into a rejected one, with a reason typed into a dialog. The dialog can
// stay open across several tallies, so the student is held by value.
QCoro::Task<> TeacherLivePage::editApproved(LiveRosterStudent student) {
    QPointer<TeacherLivePage> self(this);
    const QString name = student.fullName.isEmpty() ? student.studentNumber : student.fullName;
    auto asking = ManualReasonDialog::show(this, name);
    const std::optional<QString> reason = co_await std::move(asking);
    // No reason means the dialog gave no answer, so nothing is marked.
    if (!self || !reason) co_return;
    auto running =
        runMark([this, student, reason = *reason](TeacherSessionService& service) -> QCoro::Task<std::optional<QString>> {
            auto marking = service.markStudent(inputs_.sessionId, student, QStringLiteral("REJECTED"), offline_,
                                               inputs_.sectionLabel, reason);
            const ManualMarkResult result = co_await std::move(marking);
            // A mark queued offline counts as applied.
            co_return et(result.applied ? "edu_manual_saved" : "edu_manual_pending_head");
        });
    co_await std::move(running);
}

QCoro::Task<> TeacherLivePage::markAllPresent() {
    if (!roster_) co_return;
    auto running =
        runMark([this, students = roster_->students](TeacherSessionService& service) -> QCoro::Task<std::optional<QString>> {
            auto marking = service.markAllPresent(inputs_.sessionId, students, offline_, inputs_.sectionLabel);
            const BulkMarkResult result = co_await std::move(marking);
            // With no student marked there is nothing to report, and runMark() shows no toast.
            if (result.count == 0) co_return std::nullopt;
            co_return et(result.synced ? "edu_bulk_marked_ok" : "edu_queued_offline_badge",
                         {{QStringLiteral("count"), QString::number(result.count)}});
        });
    co_await std::move(running);
}

QCoro::Task<> TeacherLivePage::openStudentDetail(LiveRosterStudent student) {
    const QString sectionId = resolvedSectionId();
    // The detail page needs a section. rebuild() leaves the roster's open handler unset in this
    // case, so this covers a handler from an earlier rebuild.
    if (sectionId.isEmpty()) co_return;
    auto opening = TeacherStudentDetailPage::pushOver(this, runtime_,
                                                      {.sectionId = sectionId,
                                                       .sectionLabel = inputs_.sectionLabel,
                                                       .studentId = student.studentId,
                                                       .studentName = student.fullName},
                                                      [this] { return refreshTally(); });
    co_await std::move(opening);
}

// ---- session actions ----

QCoro::Task<> TeacherLivePage::extend() {
    QPointer<TeacherLivePage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    try {
        auto extending = runtime->service.extend(inputs_.sessionId);
        const std::optional<QDateTime> end = co_await std::move(extending);
        if (!self) co_return;
        // Without a returned end the known one is kept, so the countdown does not vanish.
        if (end) endTime_ = end;
        // The session may have run out on this page while the request was under way; clearing the
        // flag brings back the extend button and the remaining time.
        ended_ = false;
        showToast(NuvraSnackBarType::success, et("edu_session_extended", {{QStringLiteral("minutes"), QStringLiteral("5")}}));
    } catch (...) {
        if (!self) co_return;
        showError(std::current_exception());
    }
    rebuild();
    emit settled();
}

QCoro::Task<> TeacherLivePage::closeSession() {
    QPointer<TeacherLivePage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    auto asking = design::NuvraConfirmationDialog::show(this, et("edu_close_title"), et("edu_close_body"),
                                                        et("edu_close_session"), et("edu_cancel"), {.isDanger = true});
    const std::optional<bool> confirmed = co_await std::move(asking);
    // Covers both a refusal and a dialog dismissed without an answer; only an explicit yes closes
    // the session.
    if (!self || confirmed != true) co_return;
    try {
        auto closing = runtime->service.close(inputs_.sessionId);
        co_await std::move(closing);
        if (!self) co_return;
        // Emitted before leave(), while the page is still in use; a failed close emits it too but
        // keeps the page open.
        emit settled();
        leave();
    } catch (...) {
        if (!self) co_return;
        showError(std::current_exception());
        emit settled();
    }
}

QCoro::Task<> TeacherLivePage::exportSessionExcel() {
    // One export at a time: clicks during a running export are dropped, while the button shows its
    // loading state.
    if (exporting_) co_return;
    QPointer<TeacherLivePage> self(this);
    std::shared_ptr<TeacherRuntime> runtime = runtime_;
    auto exporting = whileRaised(exporting_, [this, self, runtime]() -> QCoro::Task<> {
        auto fetching = runtime->service.exportSessionExcel(inputs_.sessionId);
        QByteArray bytes = co_await std::move(fetching);
        // The download's sanitiser keeps the label from shaping the path.
        auto saving = PlatformFileViewer::download(
            std::move(bytes), QStringLiteral("session-") + inputs_.sectionLabel + QStringLiteral(".xlsx"), kXlsxType);
        const std::optional<QString> path = co_await std::move(saving);
        if (!self) co_return;
        // No path means no file was saved, and no toast appears.
        if (path) showToast(NuvraSnackBarType::success, et("edu_export_saved", {{QStringLiteral("path"), *path}}));
    });
    co_await std::move(exporting);
}

void TeacherLivePage::setProjector(bool projector) {
    projector_ = projector;
    rebuild();
}

// ---- view ----

void TeacherLivePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The arrangement depends on the width and the QR side on the page size, so both are worked
    // out again, without a full rebuild.
    placeBody();
    renderTicking();
}

// Creates the widgets once, mostly without text. Labels, icons, button handlers and visibility are
// set by rebuild(), so state changes reuse these objects and the channel, QR and code widgets are
// not made anew.
void TeacherLivePage::buildControls() {
    controls_ = new QWidget;
    auto* column = design::flushColumn(controls_, 12);

    auto* modeBody = new QWidget;
    auto* modeRow = design::flushRow(modeBody);
    onlineChip_ = new design::NuvraChip({}, design::NuvraChipKind::choice);
    onlineChip_->setObjectName(QStringLiteral("mode_online"));
    // The chips are wired by signal here, once, while the buttons get their handlers as parameters
    // in rebuild(). Connecting in rebuild() would add another call per rebuild.
    connect(onlineChip_, &QAbstractButton::clicked, this,
            [this] { tasks_.start(toggleConnectionMode(false), QStringLiteral("live mode")); });
    offlineChip_ = new design::NuvraChip({}, design::NuvraChipKind::choice);
    offlineChip_->setObjectName(QStringLiteral("mode_offline"));
    connect(offlineChip_, &QAbstractButton::clicked, this,
            [this] { tasks_.start(toggleConnectionMode(true), QStringLiteral("live mode")); });
    modeRow->addWidget(onlineChip_);
    modeRow->addWidget(offlineChip_);
    modeRow->addStretch();
    syncButton_ = new design::NuvraButton();
    syncButton_->setObjectName(QStringLiteral("sync_now"));
    modeRow->addWidget(syncButton_);
    modeBar_ = raisedCard(modeBody);
    modeBar_->setObjectName(QStringLiteral("mode_bar"));
    column->addWidget(modeBar_);

    channelCard_ = new LiveChannelControlsCard({});
    channelCard_->setObjectName(QStringLiteral("channel_card"));
    column->addWidget(channelCard_);

    qrImage_ = new AttendanceQrImage;
    qrImage_->setObjectName(QStringLiteral("live_qr"));
    qrBox_ = boxed(qrImage_, Qt::AlignCenter);
    column->addWidget(qrBox_);

    codeBox_ = new QWidget;
    codeBox_->setObjectName(QStringLiteral("code_box"));
    // Has the box paint the background from the style sheet that rebuild() sets. The sheet's
    // selector uses the object name code_box, so the two must change together.
    codeBox_->setAttribute(Qt::WA_StyledBackground);
    auto* codeRow = new QHBoxLayout(codeBox_);
    auto* dial = new design::IconView;
    // rebuild() finds the icon by this name and skips it when there is no match, so a rename on
    // one side would leave the icon unset without an error.
    dial->setObjectName(QStringLiteral("code_icon"));
    codeRow->addStretch();
    codeRow->addWidget(dial);
    codeLabel_ = plainLabel({});
    codeLabel_->setObjectName(QStringLiteral("live_code"));
    codeRow->addWidget(codeLabel_);
    codeRow->addStretch();
    column->addWidget(codeBox_);

    changesLabel_ = plainLabel({});
    changesLabel_->setObjectName(QStringLiteral("changes_in"));
    changesLabel_->setAlignment(Qt::AlignCenter);
    column->addWidget(changesLabel_);
    remainingLabel_ = plainLabel({});
    remainingLabel_->setObjectName(QStringLiteral("remaining"));
    remainingLabel_->setAlignment(Qt::AlignCenter);
    column->addWidget(remainingLabel_);
    countsLabel_ = plainLabel({});
    countsLabel_->setObjectName(QStringLiteral("live_counts"));
    countsLabel_->setAlignment(Qt::AlignCenter);
    column->addWidget(countsLabel_);
    offlineBanner_ = new design::NuvraOfflineStateBanner({});
    offlineBanner_->setObjectName(QStringLiteral("live_offline"));
    column->addWidget(offlineBanner_);

    buttonRow_ = new QWidget;
    auto* buttons = design::flushRow(buttonRow_);
    buttons->addStretch();
    extendButton_ = new design::NuvraButton();
    extendButton_->setObjectName(QStringLiteral("extend"));
    exportButton_ = new design::NuvraButton();
    exportButton_->setObjectName(QStringLiteral("export"));
    closeButton_ = new design::NuvraButton();
    closeButton_->setObjectName(QStringLiteral("close_session"));
    buttons->addWidget(extendButton_);
    buttons->addWidget(exportButton_);
    buttons->addWidget(closeButton_);
    buttons->addStretch();
    column->addWidget(buttonRow_);
}

void TeacherLivePage::renderTopBar() {
    // Made anew on each call because its label and icon depend on projector_.
    auto* projector =
        new design::NuvraButton({.label = et(projector_ ? "edu_projector_exit" : "edu_projector_mode"),
                                 .onPressed = [this] { setProjector(!projector_); },
                                 .variant = design::NuvraButtonVariant::text,
                                 .icon = projector_ ? QStringLiteral("close_fullscreen") : QStringLiteral("present_to_all")});
    projector->setObjectName(QStringLiteral("projector_toggle"));
    topBar_->setParams({.canGoBack = true,
                        .onBack = [this] { leave(); },
                        .breadcrumbs = {{et("edu_live_title"), QStringLiteral("qr_code"), [this] { leave(); }},
                                        {.label = inputs_.sectionLabel, .isActive = true}},
                        .onRefresh = [this] { tasks_.start(refreshTally(), QStringLiteral("live refresh")); },
                        .actions = {projector},
                        .userMenu = new EducationUserMenu()});
}

// Chooses between error, loading and content view, and moves the roster panel to the half that
// fits the width. It is called on each rebuild and resize, so it has to cope with being run
// repeatedly in the same state.
void TeacherLivePage::placeBody() {
    const LiveBodyLayout layout = liveBodyLayout(error_ != nullptr, frame_.has_value(), projector_, roster_.has_value(), width());
    if (layout == LiveBodyLayout::error) {
        // The error view is built again on each pass, with the text of the current error. The old
        // one may hold the button whose click led here, so it is deleted later rather than at
        // once.
        if (errorView_) errorView_->deleteLater();
        auto* view = new QWidget;
        auto* column = new QVBoxLayout(view);
        column->addStretch();
        auto* empty = new design::NuvraEmptyState({.title = educationErrorText(error_),
                                                   .message = {},
                                                   .icon = QStringLiteral("error_outline"),
                                                   .actionLabel = et("edu_retry"),
                                                   .onAction = [this] { tasks_.start(start(), QStringLiteral("live retry")); }});
        empty->setObjectName(QStringLiteral("live_error"));
        column->addWidget(empty);
        auto* back = new design::NuvraButton({.label = et("edu_back_to_sections"),
                                              .onPressed = [this] { leave(); },
                                              .variant = design::NuvraButtonVariant::secondary,
                                              .icon = QStringLiteral("arrow_back")});
        back->setObjectName(QStringLiteral("back_to_sections"));
        column->addWidget(boxed(back, Qt::AlignCenter));
        column->addStretch();
        errorView_ = view;
        stack_->addWidget(view);
        stack_->setCurrentWidget(view);
        return;
    }
    if (errorView_) {
        errorView_->deleteLater();
        errorView_ = nullptr;
    }
    if (layout == LiveBodyLayout::loading) {
        stack_->setCurrentWidget(loadingView_);
        return;
    }
    stack_->setCurrentWidget(content_);
    const bool twoHalves = layout == LiveBodyLayout::twoHalves;
    endScroll_->setVisible(twoHalves);
    // The panel does not exist until the first roster has arrived.
    if (!rosterPanel_) return;
    // The projector view hides the student list but keeps the panel, so it returns as it was.
    const bool showRoster = !projector_ && roster_.has_value();
    QVBoxLayout* target = twoHalves ? endColumn_ : startColumn_;
    // The parent tells which half holds the panel. A newly built panel has none and is inserted;
    // one already in the right half is left alone, so resizing within a layout does not reinsert
    // it.
    if (rosterPanel_->parentWidget() != target->parentWidget()) {
        // Just after the controls (or at the top of the end half), taking the room the stretch would.
        target->insertWidget(twoHalves ? 0 : 1, rosterPanel_, 1);
    }
    rosterPanel_->setVisible(showRoster);
}

// Brings the widgets in line with the page state. State-changing methods call it after their
// change, and it ends with placeBody() and renderTicking(), so layout and ticking texts follow as
// well.
void TeacherLivePage::rebuild() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    renderTopBar();

    if (roster_) {
        LiveRosterPanelInputs inputs{
            .roster = *roster_,
            .onQuickMark = [this](
                               const LiveRosterStudent& student,
                               const QString& status) { tasks_.start(quickMark(student, status), QStringLiteral("live mark")); },
            .onEditApproved =
                [this](const LiveRosterStudent& student) {
                    tasks_.start(editApproved(student), QStringLiteral("live correction"));
                },
            .onOpenStudent = {},
            .onMarkAllPresent = [this] { tasks_.start(markAllPresent(), QStringLiteral("live mark all")); },
            .busy = busy_};
        // With no section known the handler stays empty, since openStudentDetail() could not open
        // anything.
        if (!resolvedSectionId().isEmpty()) {
            inputs.onOpenStudent = [this](const LiveRosterStudent& student) {
                tasks_.start(openStudentDetail(student), QStringLiteral("live student"));
            };
        }
        // An existing panel gets new inputs instead of being replaced, so it keeps its place in
        // the column.
        if (rosterPanel_) {
            rosterPanel_->setInputs(std::move(inputs));
        } else {
            rosterPanel_ = new LiveRosterPanel(std::move(inputs));
            rosterPanel_->setObjectName(QStringLiteral("live_roster"));
        }
    }

    modeBar_->setVisible(!projector_);
    onlineChip_->setText(et("edu_mode_online"));
    onlineChip_->setLeadingIcon(QStringLiteral("cloud"), offline_ ? theme.muted : theme.primary);
    onlineChip_->setSelected(!offline_);
    offlineChip_->setText(et("edu_mode_offline"));
    offlineChip_->setLeadingIcon(QStringLiteral("offline_bolt"), offline_ ? theme.primary : theme.muted);
    offlineChip_->setSelected(offline_);
    // The button shows only while marks are queued; with 3 pending, its label ends in (3).
    syncButton_->setVisible(pendingCount_ > 0);
    syncButton_->setParams({.label = et("edu_sync_now") + QStringLiteral(" (") + QString::number(pendingCount_) + u')',
                            .onPressed = [this] { tasks_.start(syncOfflineQueue(), QStringLiteral("live sync")); },
                            .variant = design::NuvraButtonVariant::secondary,
                            .icon = QStringLiteral("sync")});

    channelCard_->setVisible(!projector_);
    channelCard_->setInputs(
        {.activeMethods = methods_,
         .allowedMethods = allowed_,
         .toggle = [this](const QString& method) { tasks_.start(toggleChannel(method), QStringLiteral("live channel")); },
         .advertising = advertising_,
         .nfcActive = false,
         .switching = switching_});

    codeBox_->setStyleSheet(
        QStringLiteral("#code_box { background: %1; border-radius: 8px; }")
            .arg(QColor(theme.primary.red(), theme.primary.green(), theme.primary.blue(), 28).name(QColor::HexArgb)));
    QFont codeFont = design::themeFont(theme, projector_ ? kDisplayMedium : theme.type.headlineMedium, 700);
    codeFont.setLetterSpacing(QFont::AbsoluteSpacing, kCodeLetterSpacing);
    codeLabel_->setFont(codeFont);
    if (auto* dial = codeBox_->findChild<design::IconView*>(QStringLiteral("code_icon"))) {
        dial->setIcon(QStringLiteral("dialpad"), projector_ ? 40 : 28, theme.primary);
    }
    offlineBanner_->setMessage(et("edu_live_offline"));

    buttonRow_->setVisible(!projector_);
    // Extending needs the server and a session that has not ended; the close button below stays
    // visible in both cases.
    extendButton_->setVisible(!ended_ && !offline_);
    extendButton_->setParams({.label = et("edu_extend_5m"),
                              .onPressed = [this] { tasks_.start(extend(), QStringLiteral("live extend")); },
                              .variant = design::NuvraButtonVariant::secondary,
                              .icon = QStringLiteral("more_time")});
    exportButton_->setVisible(!offline_);
    exportButton_->setParams({.label = et("edu_export_excel"),
                              .onPressed = [this] { tasks_.start(exportSessionExcel(), QStringLiteral("live export")); },
                              .variant = design::NuvraButtonVariant::outlined,
                              .icon = QStringLiteral("table_chart"),
                              .isLoading = exporting_});
    closeButton_->setParams({.label = et("edu_close_session"),
                             .onPressed = [this] { tasks_.start(closeSession(), QStringLiteral("live close")); },
                             .variant = design::NuvraButtonVariant::destructive,
                             .icon = QStringLiteral("stop")});
    placeBody();
    renderTicking();
}

void TeacherLivePage::renderTicking() {
    // Before the first frame there is no token or code to draw, for instance during the
    // constructor's rebuild.
    if (!frame_) return;
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QDateTime time = now();
    const bool showQr = methods_.contains(QStringLiteral("qr"));
    qrBox_->setVisible(showQr);
    if (showQr) {
        const int side = int(liveQrSide(QSizeF(size()), projector_, theme.spacing.md));
        qrImage_->setFixedSize(side, side);
        // The symbol is encoded again only when the token changes.
        if (qrImage_->token() != frame_->qrToken) qrImage_->setToken(frame_->qrToken);
    }
    // Both conditions are needed: a frame may come without a code, and a frame made before a
    // switch may still carry one although the channel is now off.
    const bool showCode = frame_->code.has_value() && methods_.contains(QStringLiteral("code"));
    codeBox_->setVisible(showCode);
    if (showCode) codeLabel_->setText(et("edu_live_code", {{QStringLiteral("code"), *frame_->code}}));
    changesLabel_->setText(et("edu_live_changes_in", {{QStringLiteral("seconds"), QString::number(frame_->secondsLeft(time))}}));
    const std::optional<QString> remaining = remainingText();
    // A session without a known end has no remaining time, so the label is hidden.
    remainingLabel_->setVisible(remaining.has_value());
    if (remaining) {
        remainingLabel_->setText(ended_ ? et("edu_session_auto_closed")
                                        : et("edu_session_remaining", {{QStringLiteral("time"), *remaining}}));
        QPalette palette = remainingLabel_->palette();
        palette.setColor(QPalette::WindowText, ended_ ? theme.error : theme.primary);
        remainingLabel_->setPalette(palette);
    }
    // Exactly one of the two is visible: the counts when there is a tally, the offline banner when
    // there is none.
    countsLabel_->setVisible(tally_.has_value());
    offlineBanner_->setVisible(!tally_.has_value());
    if (tally_) {
        // A status missing from the tally yields 0, so a session without rejected marks shows 0
        // and not a gap.
        countsLabel_->setText(
            et("edu_live_counts", {{QStringLiteral("present"), QString::number(tally_->value("PRESENT"))},
                                   {QStringLiteral("pending"), QString::number(tally_->value("PENDING_REVIEW"))},
                                   {QStringLiteral("rejected"), QString::number(tally_->value("REJECTED"))}}));
    }
}

}  // namespace nuvra::attendance
