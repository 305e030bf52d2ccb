/*
 * Runs the teacher pages against a scripted HTTP back end and checks what happens to widgets
 * already on screen when answers change, overlap, fail or arrive late. A test scripts its answers
 * first and then builds the page, because the pages begin to load by themselves and the later
 * `load()` calls are further requests. Widgets are found by object name, and comparing their
 * pointers before and after a step tells an updated card from a rebuilt one. The fixture owns the
 * back end, the runtime and the window that parents the pages, and its teardown resets the
 * process-wide routing and file hooks.
 */
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/teacher/session_start_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_alerts_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_course_history_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_pages_test_support.h"
#include "modules/education/attendance/presentation/teacher/teacher_schedule_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_sessions_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_student_detail_page.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/external/platform_file_environment.h"
#include "platform/routing/service/platform_routing_service.h"
#include "testing/backend/test_backend.h"
#include "testing/screenshots.h"

#include <QCoro/QCoroTimer>

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace nuvra::attendance {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;

// Read by both the course history page and the student page. The student page adds a `student`
// query, and requests are still looked up by this path alone.
const QString kHistoryPath = QStringLiteral("/api/v1/education/attendance/sections/s1/history/");
const QString kSectionsPath = QStringLiteral("/api/v1/education/attendance/teacher/sections/");
// Takes the queued marks together in one POST, as an `items` array.
const QString kManualBulkPath = QStringLiteral("/api/v1/education/attendance/records/manual-bulk/");
const QString kAlertsPath = QStringLiteral("/api/v1/education/attendance/teacher/alerts/");

// For answers given as bare data. `historyNamed` and `tenSections` return bodies that are wrapped
// already, so passing those through here would nest `data` twice.
Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

ScriptedResponse unavailable() { return ScriptedResponse::json(500, Json{{"code", "SERVER_ERROR"}, {"detail", "down"}}); }

// Section, number and absence are the same for every alert, so a search can tell students apart by
// name but not by number, and sorting by absence meets nothing but ties. Cards are then found as
// `alert_<studentId>_s1`.
Json alertOf(const char* studentId, const char* name, const char* level) {
    return Json{{"student_id", studentId},    {"student_number", "CE1"}, {"full_name", name},     {"section_id", "s1"},
                {"section_label", "CE201-A"}, {"course_code", "CE201"},  {"course_name", "Data"}, {"section_code", "A"},
                {"absence_pct", 30.0},        {"warning_level", level}};
}

// The number and name derive from the id: "st1" gives "CE-st1" and "Student st1".
LiveRosterStudent rosterStudent(const char* id) {
    LiveRosterStudent student;
    student.studentId = QString::fromLatin1(id);
    student.studentNumber = QStringLiteral("CE-") + student.studentId;
    student.fullName = QStringLiteral("Student ") + student.studentId;
    return student;
}

// A course with one student, st1, and no sessions. Two answers that differ in `courseName` or
// `studentName` can be told apart on the page, which is how the overlap tests see whose answer was
// applied.
Json historyNamed(const char* courseName, const char* studentName) {
    return Json{{"success", true},
                {"data",
                 {{"section", {{"id", "s1"}, {"course_code", "CE201"}, {"course_name", courseName}}},
                  {"sessions", Json::array()},
                  {"students", Json::array({{{"student_id", "st1"}, {"student_number", "CE1"}, {"full_name", studentName}}})}}}};
}

// Fixture for pages that talk to the scripted back end. Tests create pages with `new` and
// `&window` as parent, so they need no delete of their own.
class TeacherPagesScriptedTest : public EducationWidgetTest {
protected:
    // The back end starts first because the runtime is built from its base URL. The window is
    // really shown, as the tests depend on layout, scroll ranges and mouse clicks.
    void SetUp() override {
        backend.start();
        runtime = testing::teacherRuntimeAt(keychain, backend.baseUrl(), QStringLiteral("tok"), QStringLiteral("teacher-1"));
        window.resize(800, 900);
        window.show();
    }
    // A pushed page still open is deleted first, which also lets the pusher's loop end; if it has
    // gone already the pointer is null and the delete does nothing. The pusher captures this
    // fixture, so it has to be reset before the fixture goes away.
    void TearDown() override {
        delete pushed.data();
        endCallsInFlight(backend);
        TeacherRuntime::drop();
        PlatformRoutingService::resetForTesting();
        PlatformFileEnvironment::resetForTesting();
        EducationWidgetTest::TearDown();
    }
    // Lets answers still on their way arrive.
    static void drain(int ms) {
        // The coroutine reads `ms` from the closure, which is a temporary. `runTask` runs it to
        // its end within this statement; a task kept for later would read a closure that is gone.
        runTask([ms]() -> QCoro::Task<> { co_await QCoro::sleepFor(std::chrono::milliseconds(ms)); }());
    }

    // For the pages that fetch their runtime asynchronously; the history and student pages take
    // `runtime` itself. The closure holds its own shared pointer, so the runtime lives at least as
    // long as the source does.
    TeacherRuntimeSource source() const {
        return [runtime = runtime]() -> QCoro::Task<std::shared_ptr<TeacherRuntime>> { co_return runtime; };
    }
    // Pushed pages show on their own; the push ends when they go away.
    void pushPagesOnTheirOwn() {
        // The task returned here stands for the page being open: whoever pushed it waits until it
        // ends, and a reload on closing hangs on that.
        PlatformRoutingService::setFullPagePusher([this](QWidget*, QWidget* page) -> QCoro::Task<> {
            pushed = page;
            page->show();
            // The guard turns null when the page is destroyed, not when it is hidden or closed, so
            // the push lasts as long as the object.
            for (QPointer<QWidget> guard(page); guard;) {
                co_await QCoro::sleepFor(std::chrono::milliseconds(10));
                // Qt holds a `deleteLater` back until control returns to the event loop level it
                // was called from, which may not happen while a test waits. Delivering these
                // events here lets the page go, so that the guard can turn null.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        });
    }

    // The alerts page over thirty students, st0 to st29 named "Student 0" to
    // "Student 29", the odd ones warnings and the even ones critical; shown
    // once its first load has ended.
    void showThirtyAlerts(TeacherAlertsPage*& page) {
        // The page goes out through a reference because `ASSERT_TRUE` needs a void function. It
        // leaves just this function when it fails, so callers wrap the call in
        // `ASSERT_NO_FATAL_FAILURE` to stop as well.
        Json alerts = Json::array();
        for (int i = 0; i < 30; ++i) {
            const std::string id = "st" + std::to_string(i), name = "Student " + std::to_string(i);
            // Fifteen of each level: st3 is a warning and st2 is critical.
            alerts.push_back(alertOf(id.c_str(), name.c_str(), i % 2 ? "WARNING" : "CRITICAL"));
        }
        backend.on(QStringLiteral("GET"), kAlertsPath).reply(200, envelope(Json{{"alerts", alerts}}));
        page = new TeacherAlertsPage(std::nullopt, source(), &window);
        page->resize(800, 600);
        page->show();
        ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
        QCoreApplication::processEvents();
    }

    // Shows the page 800 px wide, waits for its first load and scrolls it to
    // the middle; its scroll bar, or null when it never got to scroll.
    template <class Page>
    QScrollBar* shownScrolledToTheMiddle(Page* page, int height) {
        // `height` has to be less than the content needs, or the bar gets no range and the result
        // is null. Fatal assertions can't be used in a function that returns a value, so the
        // caller checks the pointer.
        page->resize(800, height);
        page->show();
        if (!waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10))) return nullptr;
        QScrollBar* bar = page->template findChild<QScrollArea*>()->verticalScrollBar();
        // The range is worked out by the layout, which may come after the load has ended, so it is
        // waited for rather than read once.
        if (!waitUntil([&] { return bar->maximum() > 0; })) return nullptr;
        // In the middle, a jump to the top or to the bottom would both change the value; at 0 a
        // reset to the top would go unseen.
        bar->setValue(bar->maximum() / 2);
        return bar;
    }

    // Serves `answer` at `path` and loads the page again, with a screenshot
    // before and after; how many cards the reload built anew.
    template <class Page>
    int cardsBuiltByReload(Page* page, const QString& path, const Json& answer, const QString& shot) {
        // `cardsBuilt()` is a running total that includes the first load, so the reload's share is
        // the difference: 10 before and 11 after means one card was built.
        const int built = page->cardsBuilt();
        nuvra::testing::saveScreenshot(page, "education", shot + QStringLiteral("_before_reload"));
        backend.on(QStringLiteral("GET"), path).reply(200, answer);
        // Returns when the reload has ended; the events processed next let layout and scroll
        // position settle before the screenshot and the caller's checks.
        runTask(page->load());
        QCoreApplication::processEvents();
        nuvra::testing::saveScreenshot(page, "education", shot + QStringLiteral("_after_reload"));
        return page->cardsBuilt() - built;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // window and the pages in it go before the runtime, the key store and the back end they use.
    nuvra::testing::TestBackend backend;
    MemorySecureStore keychain;
    std::shared_ptr<TeacherRuntime> runtime;
    QWidget window;
    // Declared after `window`, since it is built from its address.
    design::NuvraToastHost toasts{&window};
    // Set by the pusher. It turns null by itself once the page is destroyed, so it can be tested
    // or deleted at any time.
    QPointer<QWidget> pushed;
};

// Three uploads happen in all: one at load, then one for each press. The queue must survive the
// two failures whole, and the banner must last exactly as long as the queue has marks.
TEST_F(TeacherPagesScriptedTest, SyncNowUploadsTheQueuedMarksAndTheBannerGoes) {
    backend.on(QStringLiteral("GET"), kSectionsPath)
        .reply(200, envelope(Json{{"sections", Json::array({{{"section_id", "s1"},
                                                             {"label", "CE201-A"},
                                                             {"course_name", "Data"},
                                                             {"allowed_methods", {"qr", "code"}}}})}}));
    // The upload at load and the first press fail; the second press gets through.
    backend.on(QStringLiteral("POST"), kManualBulkPath)
        .replySequence({unavailable(), unavailable(), ScriptedResponse::json(200, envelope(Json{{"results", Json::array()}}))});
    // Queued through the service before the page exists, so that the upload at load finds them.
    for (const char* id : {"st1", "st2"}) {
        runTask(runtime->service.markStudent(QStringLiteral("sess-1"), rosterStudent(id), QStringLiteral("PRESENT"), true,
                                             QStringLiteral("CE201-A")));
    }
    auto* page = new TeacherSessionsPage({}, source(), &window);
    page->resize(800, 900);
    page->show();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
    ASSERT_FALSE(page->hasError());
    // The upload at load has failed by now. That is no load error for the page: the marks are kept
    // and counted.
    EXPECT_EQ(page->pendingCount(), 2);
    // A missing banner and one without text both give an empty string, so the checks below read
    // empty as "no banner".
    const auto bannerText = [&]() -> QString {
        auto* banner = page->findChild<QWidget*>(QStringLiteral("pending_banner"));
        if (banner == nullptr) return {};
        QStringList texts;
        for (QLabel* label : banner->findChildren<QLabel*>()) texts << label->text();
        return texts.join(u' ');
    };
    EXPECT_TRUE(
        bannerText().contains(EducationText::et(QStringLiteral("edu_pending_sync_banner"), {{QStringLiteral("count"), "2"}})))
        << bannerText().toStdString();
    // Looks the button up again at each press rather than keeping a pointer, as the banner it sits
    // in comes and goes with the queue.
    const auto press = [&] {
        auto* button = page->findChild<QAbstractButton*>(QStringLiteral("sync_now"));
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return;
        EXPECT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    };

    // A failed upload: the count stays and nothing is said.
    press();
    // The upload at load was the first request, so the press makes the second. Waiting for it
    // comes first: a page that has not begun the upload yet isn't busy either, and the next wait
    // would pass too soon.
    ASSERT_TRUE(backend.waitForRequestsTo(QStringLiteral("POST"), kManualBulkPath, 2));
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }, std::chrono::seconds(10)));
    EXPECT_EQ(page->pendingCount(), 2);
    EXPECT_FALSE(bannerText().isEmpty());
    EXPECT_EQ(toasts.current(), nullptr);

    press();
    // The answer's `results` list is empty, and the marks leave the queue all the same. Both
    // conditions are needed, so that the toast checked below has had its turn.
    ASSERT_TRUE(waitUntil([&] { return page->pendingCount() == 0 && !page->isBusy(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(bannerText().isEmpty());
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->message(), EducationText::et(QStringLiteral("edu_sync_done")));
    // Both marks went up in the upload, and none is left queued.
    const auto uploads = backend.requestsTo(QStringLiteral("POST"), kManualBulkPath);
    ASSERT_EQ(uploads.size(), 3u);
    // The last body is the one that got through. It holds the marks in the order they were made,
    // st1 before st2.
    const Json items = uploads.back().json()["items"];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["student_id"], "st1");
    EXPECT_EQ(items[1]["student_id"], "st2");
    // Asks the stored queue itself and not the page's count.
    EXPECT_TRUE(runTask(runtime->service.pendingManualMarks()).isEmpty());
}

// Ten courses; the seventh's label is `label7`.
Json tenSections(const char* label7) {
    // Index 7, the card `section_s7`, takes `label7`; the others are labelled by index, such as
    // "CE206-A" for s6. Two calls with different arguments therefore differ in one section.
    Json sections = Json::array();
    for (int i = 0; i < 10; ++i) {
        const std::string id = "s" + std::to_string(i);
        sections.push_back({{"section_id", id},
                            {"label", i == 7 ? std::string(label7) : "CE20" + std::to_string(i) + "-A"},
                            {"course_name", "Data"},
                            {"allowed_methods", {"qr", "code"}}});
    }
    return envelope(Json{{"sections", sections}});
}

// First a press on a chip must update card s2 in place, then a reload must rebuild s7 alone.
// Focus, scroll position and the choices made on s2 have to come through both.
TEST_F(TeacherPagesScriptedTest, AReloadBuildsOnlyTheCourseCardThatChangedAndKeepsTheScrollAndFocus) {
    backend.on(QStringLiteral("GET"), kSectionsPath).reply(200, tenSections("CE207-A"));
    auto* page = new TeacherSessionsPage({}, source(), &window);
    QScrollBar* bar = shownScrolledToTheMiddle(page, 900);
    ASSERT_NE(bar, nullptr);
    // Guarded pointers, because a new card could be given the address of a deleted one. If a kept
    // card were deleted its pointer would turn null and the comparison below would fail, where a
    // raw pointer might still match.
    QPointer<QWidget> kept = page->findChild<QWidget*>(QStringLiteral("section_s6"));
    QPointer<QWidget> changed = page->findChild<QWidget*>(QStringLiteral("section_s7"));
    QPointer<QWidget> chosen = page->findChild<QWidget*>(QStringLiteral("section_s2"));
    ASSERT_TRUE(kept && changed && chosen);
    auto* history = kept->findChild<QAbstractButton*>(QStringLiteral("course_history"));
    ASSERT_NE(history, nullptr);
    history->setFocus();
    QCoreApplication::processEvents();
    // `focusWidget()` of the window names the child that would have the focus even when the window
    // isn't active, so this does not depend on the window manager.
    ASSERT_EQ(window.focusWidget(), history);
    // Taken after the focus change has been processed; this is the state the reload has to keep.
    const int scrolled = bar->value();
    const int built = page->cardsBuilt();

    // A duration or method chip pressed updates its card in place and keeps the focus on it.
    const QList<int> durations = offeredDurations(90);
    const int first = page->durationOf(QStringLiteral("s2"));
    // Picks an offered duration other than the present one, whatever the default is, so that the
    // press makes a real change.
    const auto other = std::find_if(durations.begin(), durations.end(), [&](int m) { return m != first; });
    ASSERT_NE(other, durations.end());
    auto* firstChip = chosen->findChild<design::NuvraChip*>(QStringLiteral("duration_%1").arg(first));
    auto* otherChip = chosen->findChild<design::NuvraChip*>(QStringLiteral("duration_%1").arg(*other));
    ASSERT_TRUE(firstChip && otherChip);
    // The focus is placed on the chip by hand; what is tested is that updating the card does not
    // take it away.
    otherChip->setFocus();
    otherChip->click();
    QCoreApplication::processEvents();
    // The count and the pointer check different things: no card was built anywhere on the page,
    // and s2 is still the same widget.
    EXPECT_EQ(page->cardsBuilt(), built);
    EXPECT_EQ(page->durationOf(QStringLiteral("s2")), *other);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("section_s2")), chosen.data());
    EXPECT_EQ(window.focusWidget(), otherChip);
    EXPECT_TRUE(otherChip->isSelected());
    EXPECT_FALSE(firstChip->isSelected());
    auto* start = chosen->findChild<design::NuvraButton*>(QStringLiteral("start_session"));
    ASSERT_NE(start, nullptr);
    // Enabled at the outset, so that a disabled button further down can be put down to the method
    // chips.
    ASSERT_TRUE(start->params().isEnabled());
    // Taking every method off leaves nothing to start with; one back enables it again.
    const QSet<QString> methods = page->methodsOf(QStringLiteral("s2"));
    ASSERT_FALSE(methods.isEmpty());
    // Ends up as the chip clicked last. A `QSet` has no fixed order, so which method that is may
    // differ between runs, and the checks hold for either.
    design::NuvraChip* lastMethod = nullptr;
    for (const QString& method : methods) {
        lastMethod = chosen->findChild<design::NuvraChip*>(QStringLiteral("method_") + method);
        ASSERT_NE(lastMethod, nullptr) << method.toStdString();
        lastMethod->setFocus();
        lastMethod->click();
        EXPECT_FALSE(lastMethod->isSelected());
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(start->params().isEnabled());
    EXPECT_FALSE(chosen->findChild<design::NuvraButton*>(QStringLiteral("prepare_offline"))->params().isEnabled());
    // One method is enough to start with: the others stay off and both the chip and the start
    // button come back.
    lastMethod->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(lastMethod->isSelected());
    EXPECT_TRUE(start->params().isEnabled());
    EXPECT_EQ(window.focusWidget(), lastMethod);
    EXPECT_EQ(page->cardsBuilt(), built);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("section_s2")), chosen.data());
    // Back to the button on s6, the card next to the one about to be rebuilt, so the reload is
    // tested with the focus close to the change.
    history->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(window.focusWidget(), history);

    // The back end renamed one course.
    EXPECT_EQ(cardsBuiltByReload(page, kSectionsPath, tenSections("CE207-B"), QStringLiteral("teacher_courses")), 1);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("section_s6")), kept.data());
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("section_s2")), chosen.data());
    EXPECT_TRUE(otherChip->isSelected()) << "the kept card shows the choice";
    QWidget* renamed = page->findChild<QWidget*>(QStringLiteral("section_s7"));
    ASSERT_NE(renamed, nullptr);
    // The old card is either still held and different, or deleted and then null; in both cases the
    // comparison shows a new widget.
    EXPECT_NE(renamed, changed.data());
    QStringList texts;
    for (QLabel* label : renamed->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("CE207-B"))) << texts.join(u' ').toStdString();
    EXPECT_EQ(page->durationOf(QStringLiteral("s2")), *other) << "the choice survives the reload";
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(window.focusWidget(), history);
}

// A week of eight lectures; the sixth's room is `room5`.
Json weekOf(const char* room5) {
    // As with the sections, the name counts from zero: `room5` goes to t5, the card `slot_t5`.
    Json lectures = Json::array();
    // Lectures take the days in turn, five to a period. t0 to t4 fall in period 1 from 08:30; t5
    // wraps round to `days[0]` in period 2 from 10:30, and t6 and t7 follow on the next two days.
    const int days[] = {6, 0, 1, 2, 3};
    for (int i = 0; i < 8; ++i) {
        lectures.push_back({{"id", "t" + std::to_string(i)},
                            {"section_id", "s1"},
                            {"course_code", "CE201"},
                            {"course_name", "Data"},
                            {"day_of_week", days[i % 5]},
                            {"period_number", 1 + i / 5},
                            {"starts_at", i < 5 ? "08:30" : "10:30"},
                            {"ends_at", i < 5 ? "10:00" : "12:00"},
                            {"lecture_type", "THEORY"},
                            {"room_code", i == 5 ? std::string(room5) : "R1"}});
    }
    return envelope(Json{
        {"all_slots", lectures}, {"working_days", {6, 0, 1, 2, 3}}, {"total_weekly_lectures", 8}, {"total_weekly_hours", 16}});
}

// The same promise for the week's lecture cards. The room of t5 changes while the totals stay
// equal, so the summary must keep its widget too.
TEST_F(TeacherPagesScriptedTest, AScheduleReloadBuildsOnlyTheLectureCardThatChanged) {
    const QString schedulePath = QStringLiteral("/api/v1/education/attendance/teacher/schedule/");
    backend.on(QStringLiteral("GET"), schedulePath).reply(200, weekOf("R1"));
    auto* page = new TeacherSchedulePage(source(), &window);
    // A lower window than for the courses, as the page has to overflow before there is a scroll
    // position to keep.
    QScrollBar* bar = shownScrolledToTheMiddle(page, 500);
    ASSERT_NE(bar, nullptr);
    const int scrolled = bar->value();
    QPointer<QWidget> summary = page->findChild<QWidget*>(QStringLiteral("schedule_summary"));
    QPointer<QWidget> kept = page->findChild<QWidget*>(QStringLiteral("slot_t1"));
    QPointer<QWidget> changed = page->findChild<QWidget*>(QStringLiteral("slot_t5"));
    ASSERT_TRUE(summary && kept && changed);

    EXPECT_EQ(cardsBuiltByReload(page, schedulePath, weekOf("R9"), QStringLiteral("teacher_week")), 1);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("schedule_summary")), summary.data());
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("slot_t1")), kept.data());
    QWidget* moved = page->findChild<QWidget*>(QStringLiteral("slot_t5"));
    ASSERT_NE(moved, nullptr);
    EXPECT_NE(moved, changed.data());
    EXPECT_TRUE(moved->findChild<QLabel*>(QStringLiteral("slot_detail"))->text().contains(QStringLiteral("R9")));
    EXPECT_EQ(bar->value(), scrolled);
}

// The two scripted answers differ by st1, so the list shrinking from two alerts to one shows that
// the second load was applied.
TEST_F(TeacherPagesScriptedTest, AlertsLoadAgainWhenTheStudentPageCloses) {
    // Has to be in place before the card is clicked, since the click opens the student page
    // through it.
    pushPagesOnTheirOwn();
    backend.on(QStringLiteral("GET"), kHistoryPath).reply(200, historyNamed("Data", "Student one"));
    backend.on(QStringLiteral("GET"), kAlertsPath)
        .replySequence(
            {ScriptedResponse::json(200, envelope(Json{{"alerts", Json::array({alertOf("st1", "Student one", "CRITICAL"),
                                                                               alertOf("st2", "Student two", "WARNING")})}})),
             ScriptedResponse::json(200, envelope(Json{{"alerts", Json::array({alertOf("st2", "Student two", "WARNING")})}}))});
    auto* page = new TeacherAlertsPage(std::nullopt, source(), &window);
    page->resize(800, 900);
    page->show();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
    ASSERT_EQ(page->alerts().size(), 2);

    auto* card = page->findChild<QWidget*>(QStringLiteral("alert_st1_s1"));
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card, Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return qobject_cast<TeacherStudentDetailPage*>(pushed.data()) != nullptr; }, std::chrono::seconds(10)));
    // Nothing reloads while the student page is open.
    drain(100);
    // One request so far, the page's own first load; a reload started on opening instead of on
    // closing would make it two.
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), kAlertsPath).size(), 1u);

    // The pusher's loop delivers the deferred delete, sees its guard turn null and ends the push,
    // and the alerts page then loads again.
    pushed->deleteLater();
    ASSERT_TRUE(waitUntil([&] { return page->alerts().size() == 1 && !page->isLoading(); }, std::chrono::seconds(10)));
    EXPECT_EQ(page->alerts().first().studentId, QStringLiteral("st2"));
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), kAlertsPath).size(), 2u);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("alert_st1_s1")), nullptr);
}

// After a change of language the search hint reads in the new one, and the typed text stays.
TEST_F(TeacherPagesScriptedTest, TheSearchHintFollowsALanguageChange) {
    useLanguage(QStringLiteral("en"));
    TeacherAlertsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(showThirtyAlerts(page));
    auto* search = page->findChild<QLineEdit*>();
    ASSERT_NE(search, nullptr);
    const QString english = et("edu_search_students");
    EXPECT_EQ(search->placeholderText(), english);
    search->setText(QStringLiteral("Student 1"));
    // Switches the texts; the page itself is told by the event sent below.
    useLanguage(QStringLiteral("ar"));
    QEvent change(QEvent::LanguageChange);
    // `sendEvent` delivers at once and returns when the page has handled the event, so the event
    // can live on the stack.
    QCoreApplication::sendEvent(page, &change);
    QCoreApplication::processEvents();
    // Looked up again, because the page is free to answer a language change with a new field. What
    // counts is the text in whichever field is there now.
    search = page->findChild<QLineEdit*>();
    ASSERT_NE(search, nullptr);
    // Without two different texts the next check would pass even if the hint had not changed.
    EXPECT_NE(et("edu_search_students"), english);
    EXPECT_EQ(search->placeholderText(), et("edu_search_students"));
    EXPECT_EQ(search->text(), QStringLiteral("Student 1"));
}

TEST_F(TeacherPagesScriptedTest, TypingASearchKeepsTheCardsItStillShowsAndTheFocus) {
    TeacherAlertsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(showThirtyAlerts(page));
    // `findChild` finds hidden widgets as well, so null means the card has left the page and isn't
    // merely out of sight.
    const auto card = [&](const char* id) { return page->findChild<QWidget*>(QStringLiteral("alert_%1_s1").arg(id)); };
    QWidget* fifteen = card("st15");
    ASSERT_NE(fifteen, nullptr);
    auto* field = page->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    // "Student 1" is part of eleven names, Student 1 and Student 10 to 19, so st15 stays and st2
    // goes. The keys arrive one at a time, and the card has to last through each shorter text on
    // the way.
    QTest::keyClicks(field, QStringLiteral("Student 1"));
    QCoreApplication::processEvents();
    EXPECT_EQ(card("st15"), fifteen) << "a card the search still shows was built again";
    EXPECT_EQ(card("st2"), nullptr);
    EXPECT_EQ(window.focusWidget(), field);
    EXPECT_EQ(field->text(), QStringLiteral("Student 1"));
    // The text is now "Student 15", which leaves st15 and drops st14.
    QTest::keyClicks(field, QStringLiteral("5"));
    QCoreApplication::processEvents();
    EXPECT_EQ(card("st15"), fifteen);
    EXPECT_EQ(card("st14"), nullptr);
    // Empties the field in one edit. st15 was on show all along and must still be the same widget;
    // st2 had gone, so just its presence is checked.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_EQ(card("st15"), fifteen);
    EXPECT_NE(card("st2"), nullptr);
    EXPECT_EQ(window.focusWidget(), field);
}

TEST_F(TeacherPagesScriptedTest, SortAndLevelFilterKeepTheTypedSearchTheCardsAndTheScroll) {
    TeacherAlertsPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(showThirtyAlerts(page));
    const auto card = [&](const char* id) { return page->findChild<QWidget*>(QStringLiteral("alert_%1_s1").arg(id)); };
    auto* field = page->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    // Part of all thirty names: the field holds a text that could be lost, yet no card is filtered
    // out by it.
    QTest::keyClicks(field, QStringLiteral("Student"));
    QCoreApplication::processEvents();
    auto* scroll = page->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
    const int offset = scroll->verticalScrollBar()->value();
    // A page that fits its window would have offset 0, and the scroll checks would then prove
    // nothing.
    ASSERT_GT(offset, 0);
    // Kept for comparing addresses, not for use: the card may be deleted once a filter hides it.
    QWidget* three = card("st3");
    ASSERT_NE(three, nullptr);

    // Student 3 is a warning: its card stays until a filter hides it, and
    // one that comes back is a new card.
    enum class Three { same, gone, back };
    // One change to the page and what it should do to the card of st3.
    struct Step {
        const char* name;
        std::function<void()> act;
        Three three;
    };
    // Run in this order, each on the state the one before left: the filters work on the list
    // sorted by absence, and "all again" has a card to bring back because "critical only" removed
    // it.
    const Step steps[] = {
        {"order by number", [&] { page->setSortMode(RosterSortMode::universityId); }, Three::same},
        {"order by absence", [&] { page->setSortMode(RosterSortMode::highestAbsence); }, Three::same},
        {"warnings only", [&] { page->setLevelFilter(QStringLiteral("WARNING")); }, Three::same},
        {"critical only", [&] { page->setLevelFilter(QStringLiteral("CRITICAL")); }, Three::gone},
        {"all again", [&] { page->setLevelFilter(QStringLiteral("ALL")); }, Three::back},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        QCoreApplication::processEvents();
        // Checked after every step, whatever happens to the card: the same field with the same
        // text and focus, inside the same scroll area.
        EXPECT_EQ(page->findChild<QLineEdit*>(), field);
        EXPECT_EQ(field->text(), QStringLiteral("Student"));
        EXPECT_EQ(window.focusWidget(), field);
        EXPECT_EQ(page->findChild<QScrollArea*>(), scroll);
        switch (step.three) {
        case Three::same:
            EXPECT_EQ(card("st3"), three) << "a card still shown was built again";
            // Compared just while st3 stays; once the list has shrunk to the critical students the
            // old offset is no longer required.
            EXPECT_EQ(scroll->verticalScrollBar()->value(), offset);
            break;
        case Three::gone: EXPECT_EQ(card("st3"), nullptr); break;
        // Not compared with `three`, as a new card might happen to get the old address.
        case Three::back: EXPECT_NE(card("st3"), nullptr); break;
        }
    }
    // The last step set the level back to "ALL", and "Student" matches everyone.
    EXPECT_EQ(page->shown().size(), 30);
}

TEST_F(TeacherPagesScriptedTest, OverlappingCourseHistoryLoadsApplyOnlyTheNewestAnswer) {
    // The first answer is slow, so it arrives after the second.
    backend.on(QStringLiteral("GET"), kHistoryPath)
        .replySequence({ScriptedResponse::json(200, historyNamed("old", "A")).withDelay(400),
                        ScriptedResponse::json(200, historyNamed("new", "B"))});
    // Building the page sends the first request, the slow one, without waiting for it.
    auto* page = new TeacherCourseHistoryPage(runtime, QStringLiteral("s1"), QStringLiteral("CE201-A"), &window);
    // Sends the second request while the first is still open. It is answered at once, so "new" is
    // on the page when this returns.
    runTask(page->load(), std::chrono::seconds(10));
    ASSERT_TRUE(page->history());
    EXPECT_EQ(page->history()->courseName, QStringLiteral("new"));
    // Longer than the 400 ms delay, so the slow answer has come in by the next lines. The count of
    // two requests then shows that there really was an overlap.
    drain(700);
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), kHistoryPath).size(), 2u);
    EXPECT_EQ(page->history()->courseName, QStringLiteral("new"));
    // The outdated answer must not leave the page in its loading state either.
    EXPECT_FALSE(page->isLoading());
}

// The same rule on the student page, seen through the title, which takes the student's name from
// the answer.
TEST_F(TeacherPagesScriptedTest, OverlappingStudentLoadsApplyOnlyTheNewestAnswer) {
    backend.on(QStringLiteral("GET"), kHistoryPath)
        .replySequence({ScriptedResponse::json(200, historyNamed("c", "Old name")).withDelay(400),
                        ScriptedResponse::json(200, historyNamed("c", "New name"))});
    auto* page = new TeacherStudentDetailPage(
        runtime, {QStringLiteral("s1"), QStringLiteral("CE201-A"), QStringLiteral("st1"), {}}, &window);
    runTask(page->load(), std::chrono::seconds(10));
    // Lets the answer delayed by 400 ms arrive before the title is read; read earlier, it could
    // not show whether the late name overwrote the new one.
    drain(700);
    EXPECT_EQ(page->title(), QStringLiteral("New name"));
    EXPECT_EQ(backend.requestsTo(QStringLiteral("GET"), kHistoryPath).front().queryValue(QStringLiteral("student")),
              QStringLiteral("st1"));
}

TEST_F(TeacherPagesScriptedTest, StudentDetailEmptyStates) {
    Json noStudents = historyNamed("c", "B");
    // The section stays valid and just the student list is emptied, so this is a successful load
    // that lacks the student and not a failed one.
    noStudents["data"]["students"] = Json::array();
    backend.on(QStringLiteral("GET"), kHistoryPath)
        .replySequence({ScriptedResponse::json(200, historyNamed("c", "B")), ScriptedResponse::json(200, noStudents)});
    auto* page = new TeacherStudentDetailPage(
        runtime, {QStringLiteral("s1"), QStringLiteral("CE201-A"), QStringLiteral("st1"), {}}, &window);
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
    // A student without sessions: the summary and the no-sessions state.
    EXPECT_NE(page->findChild<QWidget*>(QStringLiteral("student_summary")), nullptr);
    EXPECT_NE(page->findChild<QWidget*>(QStringLiteral("no_sessions")), nullptr);
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("session_row")), nullptr);
    // No student in the history: the search-empty state, and the opener's name is the title.
    runTask(page->load(), std::chrono::seconds(10));
    // Widgets the page has dropped may still wait for their deferred delete; removing them first
    // keeps the old state out of the searches below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(page->student());
    // The opener gave an empty name here, the last value in the braces above, so the title falls
    // back to the general one.
    EXPECT_EQ(page->title(), EducationText::et(QStringLiteral("edu_student_detail_title")));
    const auto missing = page->findChildren<QWidget*>(QStringLiteral("student_missing"));
    EXPECT_FALSE(missing.isEmpty());
}

TEST_F(TeacherPagesScriptedTest, FailedLoadsShowTheErrorViewAndRetryRecovers) {
    backend.on(QStringLiteral("GET"), kHistoryPath)
        .replySequence({ScriptedResponse::json(500, Json{{"code", "SERVER_ERROR"}, {"detail", "down"}}),
                        ScriptedResponse::json(200, historyNamed("c", "B"))});
    auto* page = new TeacherCourseHistoryPage(runtime, QStringLiteral("s1"), QStringLiteral("CE201-A"), &window);
    // Ends the load begun by the constructor, which meets the 500.
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(page->hasError());
    // A later load that succeeds must clear the error as well as fill in the history.
    runTask(page->load(), std::chrono::seconds(10));
    EXPECT_FALSE(page->hasError());
    ASSERT_TRUE(page->history());
    EXPECT_EQ(page->history()->students.size(), 1);
}

// The course label goes into the suggested file name, so characters that mean something in a path
// have to be replaced before folder and name are joined.
TEST_F(TeacherPagesScriptedTest, AnExportNameNeverShapesThePath) {
    backend.on(QStringLiteral("GET"), kHistoryPath).reply(200, historyNamed("c", "B"));
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/education/attendance/sections/s1/export/"))
        .replyRaw(200, "PKbytes", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    // Installs a file environment whose save dialog is cancelled, and keeps the requests made to
    // that dialog for the checks below.
    testing::CancelledSaveEnvironment files;
    const std::shared_ptr<ScriptedFileDialogService>& dialog = files.dialog;
    auto* page = new TeacherCourseHistoryPage(runtime, QStringLiteral("s1"), QStringLiteral("../CE:201/A"), &window);
    runTask(page->exportExcel(), std::chrono::seconds(10));
    ASSERT_EQ(dialog->saveRequests.size(), 1u);
    const QFileInfo suggested(dialog->saveRequests[0].suggestedName);
    // The two slashes and the colon of "../CE:201/A" each become an underscore, and the dots stay.
    // Had the slashes been left in, the last part would read "A.xlsx".
    EXPECT_EQ(suggested.fileName(), QStringLiteral("course-.._CE_201_A.xlsx"));
    // The folder is still the one the environment offers, so the label has not moved the
    // suggestion elsewhere.
    EXPECT_EQ(suggested.absolutePath(), QFileInfo(files.folder.path()).absoluteFilePath());
    EXPECT_EQ(toasts.current(), nullptr);  // cancelled: nothing to say
    // Cancelling ends the export too; a flag left set would show the page as still exporting.
    EXPECT_FALSE(page->isExporting());
}

}  // namespace
}  // namespace nuvra::attendance
