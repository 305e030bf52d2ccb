#include "modules/education/attendance/presentation/student/student_shell.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/device_management_page.h"
#include "modules/education/attendance/presentation/student/student_attendance_page.h"
#include "modules/education/attendance/presentation/student/student_sidebar.h"
#include "modules/education/attendance/presentation/student/student_stand_in_test_support.h"
#include "platform/design_system/components/navigation/nuvra_breadcrumb.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QCoro/QCoroTimer>

namespace nuvra::attendance {
namespace {

using nuvra::sandbox::education::educationdemo::studentUserId;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// The cases sit on both sides of the limit and show that the expanded flag has no effect on a
// narrow window.
TEST(StudentShellLayout, WideFromNineHundredPixels) {
    struct Case {
        int width;
        bool expanded;
        StudentShellLayout expected;
    };
    const Case cases[] = {{899, true, {false, 0}},
                          {900, true, {true, 260}},
                          {900, false, {true, 72}},
                          {1600, true, {true, 260}},
                          {320, false, {false, 0}}};
    for (const Case& c : cases) EXPECT_EQ(studentShellLayout(c.width, c.expanded), c.expected) << c.width;
}

class StudentShellTest : public EducationWidgetTest {
protected:
    // The returned lambda reads the fixture through `this`, so a test can change failStart between
    // two starts of the same shell.
    StudentRuntimeSource source() {
        return [this]() -> QCoro::Task<std::shared_ptr<StudentRuntime>> {
            // Counted before the failure, so a failed attempt counts as well.
            ++starts;
            if (failStart) throw std::runtime_error("keychain locked");
            auto ensuring = StudentRuntime::ensureFor(standIn.setupFor(device, studentUserId));
            co_return co_await std::move(ensuring);
        };
    }
    // Processes ordinary events first, as they may queue deletions, and then sends the deferred
    // deletions that a nested event loop can leave waiting.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // False also while the spinner, the error panel or the devices page is showing, so waiting on
    // it covers both the boot and the page's load.
    static bool attendanceLoaded(const StudentShell& shell) {
        auto* page = qobject_cast<StudentAttendancePage*>(shell.contentPage());
        return page && !page->isLoading();
    }
    testing::StudentStandIn standIn;
    testing::StudentStandIn::Device device;
    int starts = 0;
    bool failStart = false;
};

// Follows one shell through its whole life: boot, profile, refresh, tab change, return to the
// foreground and close.
TEST_F(StudentShellTest, StartsTheLoopTakesTheProfileAndStopsOnClose) {
    auto shell = std::make_unique<StudentShell>(std::function<void()>(), source());
    shell->resize(1200, 800);
    shell->show();
    ASSERT_TRUE(waitUntil([&] { return shell->runtime() != nullptr; }, std::chrono::seconds(15)));
    // A shared pointer of the test's own, so the loop can still be inspected after the shell is
    // gone.
    const auto runtime = shell->runtime();
    EXPECT_FALSE(runtime->offline.isStopped());
    // Never fetched on this device: no profile until the page reports one.
    EXPECT_FALSE(shell->profile());
    ASSERT_TRUE(waitUntil([&] { return attendanceLoaded(*shell); }, std::chrono::seconds(15)));
    settle();
    ASSERT_TRUE(shell->profile());
    EXPECT_NE(shell->sidebar()->profileBlock(), nullptr);
    const auto crumbs = shell->topBar()->breadcrumb()->items();
    // Facility, application and tab: the full trail of a wide window with a known facility.
    ASSERT_EQ(crumbs.size(), 3u);
    EXPECT_EQ(crumbs[0].label, shell->profile()->facilityName);
    EXPECT_EQ(crumbs[2].label, EducationText::et(QStringLiteral("edu_tab_attendance")));

    // The same student again changes nothing, even with other fields.
    StudentProfileInfo same = *shell->profile();
    // Only the name differs, so the shell must keep its old profile. The next report has another
    // id and is taken over with the same name.
    same.fullName = QStringLiteral("Other name");
    shell->onProfile(same);
    EXPECT_NE(shell->profile()->fullName, "Other name");
    StudentProfileInfo other = same;
    other.studentId = QStringLiteral("someone-else");
    shell->onProfile(other);
    EXPECT_EQ(shell->profile()->fullName, "Other name");

    // Refresh makes a new attendance page; the devices page ignores it.
    QPointer<QWidget> first = shell->contentPage();
    shell->refresh();
    settle();
    EXPECT_TRUE(first.isNull());
    shell->setActiveTab(kDevicesTab);
    QPointer<QWidget> devices = shell->contentPage();
    EXPECT_NE(qobject_cast<DeviceManagementPage*>(devices.data()), nullptr);
    shell->refresh();
    // The devices page keeps its key across a refresh, so the very same widget must still be
    // there.
    EXPECT_EQ(shell->contentPage(), devices.data());
    // The page is left only once its load has ended, before the next step replaces it.
    ASSERT_TRUE(
        waitUntil([&] { return !qobject_cast<DeviceManagementPage*>(devices.data())->isLoading(); }, std::chrono::seconds(15)));
    // The application crumb goes back to attendance.
    shell->topBar()->breadcrumb()->items()[1].onTap();
    EXPECT_EQ(shell->activeTab(), kAttendanceTab);
    EXPECT_NE(qobject_cast<StudentAttendancePage*>(shell->contentPage()), nullptr);
    ASSERT_TRUE(waitUntil([&] { return attendanceLoaded(*shell); }, std::chrono::seconds(15)));

    // Back in the foreground: a tick at once; stop ends the loop.
    ASSERT_TRUE(waitUntil([&] { return !runtime->offline.isTicking(); }));
    AppLifecycle::instance().emitState(AppLifecycleState::inactive);
    // Leaving the foreground must not cause a tick; only `resumed` wakes the loop.
    EXPECT_FALSE(runtime->offline.isTicking());
    AppLifecycle::instance().emitState(AppLifecycleState::resumed);
    // A quick tick may already be over, and then the timer for the next one is the sign that the
    // loop was woken.
    EXPECT_TRUE(runtime->offline.isTicking() || runtime->offline.hasPendingTimer());
    ASSERT_TRUE(waitUntil([&] { return !runtime->offline.isTicking(); }));
    shell.reset();
    EXPECT_TRUE(runtime->offline.isStopped());
}

// The failed start comes from the constructor and the second from the test, so the count of two
// also shows that the shell does not retry on its own.
TEST_F(StudentShellTest, BootErrorAndRetry) {
    failStart = true;
    StudentShell shell({}, source());
    shell.show();
    ASSERT_TRUE(waitUntil([&] { return shell.hasBootError(); }));
    // Lets the spinner go and the error panel settle in before the search by name.
    settle();
    auto* panel = shell.findChild<QWidget*>(QStringLiteral("load_error"));
    ASSERT_NE(panel, nullptr);
    failStart = false;
    runTask(shell.start());
    EXPECT_FALSE(shell.hasBootError());
    EXPECT_NE(shell.runtime(), nullptr);
    EXPECT_EQ(starts, 2);
    // The page's load must end before the stand-in does.
    ASSERT_TRUE(waitUntil([&] { return attendanceLoaded(shell); }, std::chrono::seconds(15)));
    ASSERT_TRUE(waitUntil([&] { return !shell.runtime()->offline.isTicking(); }));
}

// Closes the shell while its source is still sleeping, then checks that the late runtime is not
// set ticking.
TEST_F(StudentShellTest, AShellClosedBeforeItsStartEndsStartsNoLoop) {
    auto shell =
        std::make_unique<StudentShell>(std::function<void()>(), [this]() -> QCoro::Task<std::shared_ptr<StudentRuntime>> {
            // The delay keeps the start unfinished when the shell is destroyed below.
            co_await QCoro::sleepFor(std::chrono::milliseconds(50));
            auto ensuring = StudentRuntime::ensureFor(standIn.setupFor(device, studentUserId));
            co_return co_await std::move(ensuring);
        });
    // Returning to the foreground before the start has ended does nothing.
    AppLifecycle::instance().emitState(AppLifecycleState::resumed);
    shell.reset();
    // The condition is never met, so this simply runs the event loop for 200 milliseconds. That
    // outlasts the 50 of the source and lets the abandoned start reach its check for the shell.
    waitUntil([] { return false; }, std::chrono::milliseconds(200));
    // Asks for the runtime of the same device again, because the closed shell can no longer hand
    // it out.
    const auto runtime = runTask(StudentRuntime::ensureFor(standIn.setupFor(device, studentUserId)));
    EXPECT_TRUE(runtime->offline.isStopped());
}

// Covers both sides of the limit with one shell: 899 pixels has the drawer and bottom bar, 900 the
// inline sidebar.
TEST_F(StudentShellTest, NarrowLayoutDrawerAndBottomBar) {
    QWidget window;
    auto* shell = new StudentShell({}, source(), &window);
    window.resize(899, 700);
    shell->resize(window.size());
    window.show();
    ASSERT_TRUE(waitUntil([&] { return attendanceLoaded(*shell); }, std::chrono::seconds(15)));
    settle();
    EXPECT_FALSE(shell->currentLayout().wide);
    EXPECT_TRUE(shell->sidebar()->isHidden());
    EXPECT_FALSE(shell->bottomBar()->isHidden());
    // A narrow top bar carries only the active tab's crumb.
    EXPECT_EQ(shell->topBar()->breadcrumb()->items().size(), 1u);
    shell->toggleSidebar();
    EXPECT_TRUE(shell->isDrawerOpen());
    EXPECT_TRUE(shell->drawerSidebar()->isExpanded());
    // Emitting the row's signal stands for a tap. Choosing a tab must both switch the page and
    // close the drawer.
    emit shell->drawerSidebar()->tabRow(kDevicesTab)->chosen(kDevicesTab);
    EXPECT_FALSE(shell->isDrawerOpen());
    EXPECT_EQ(shell->activeTab(), kDevicesTab);
    auto* devices = qobject_cast<DeviceManagementPage*>(shell->contentPage());
    ASSERT_NE(devices, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !devices->isLoading(); }, std::chrono::seconds(15)));

    // One more pixel is enough to change the layout of the living shell, without building it anew.
    window.resize(900, 700);
    shell->resize(window.size());
    settle();
    EXPECT_TRUE(shell->currentLayout().wide);
    EXPECT_FALSE(shell->sidebar()->isHidden());
    EXPECT_TRUE(shell->bottomBar()->isHidden());
    // The same toggle that opened the drawer in the narrow layout now collapses the inline sidebar
    // to 72 pixels.
    shell->toggleSidebar();
    EXPECT_FALSE(shell->isSidebarExpanded());
    EXPECT_EQ(shell->sidebar()->width(), kSidebarCollapsedWidth);
    ASSERT_TRUE(waitUntil([&] { return !shell->runtime()->offline.isTicking(); }));
}

// Takes four pictures, one for each pairing of two languages with a wide and a narrow window.
TEST_F(StudentShellTest, Screenshots) {
    nuvra::testing::ScreenshotLook look;
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        // The language and its font are set before the shell is built, so its texts need no later
        // update.
        useLanguage(language);
        look.useFontFor(language);
        for (const int width : {1200, 600}) {
            StudentShell shell({}, source());
            shell.resize(width, 900);
            shell.show();
            ASSERT_TRUE(waitUntil([&] { return attendanceLoaded(shell); }, std::chrono::seconds(15)));
            settle();
            // The shell is destroyed at the end of each pass, so its tick is allowed to finish
            // first.
            ASSERT_TRUE(waitUntil([&] { return !shell.runtime()->offline.isTicking(); }));
            // Named by the layout and not the width: 1200 gives "wide" and 600 gives "narrow".
            const QString name =
                QStringLiteral("student_shell_%1_%2").arg(width >= kShellWideFrom ? u"wide" : u"narrow", language);
            EXPECT_FALSE(nuvra::testing::saveScreenshot(&shell, "education", name).isNull());
        }
    }
}

}  // namespace
}  // namespace nuvra::attendance
