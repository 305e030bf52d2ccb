#include "modules/education/attendance/data/evidence_store.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/device_management_page.h"
#include "modules/education/attendance/presentation/student/evidence_history_model.h"
#include "modules/education/attendance/presentation/student/qr_scan_page.h"
#include "modules/education/attendance/presentation/student/student_attendance_cards.h"
#include "modules/education/attendance/presentation/student/student_attendance_page.h"
#include "modules/education/attendance/presentation/student/student_stand_in_test_support.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/identifications/codecs/code_painters.h"
#include "platform/identifications/codecs/qr_matrix_generator.h"
#include "platform/identifications/presentation/scripted_frame_source.h"
#include "platform/routing/service/platform_routing_service.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QCoro/QCoroTimer>

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

namespace nuvra::attendance {
namespace {

using nuvra::sandbox::education::educationdemo::newStudentUserId;
using nuvra::sandbox::education::educationdemo::studentUserId;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// Collects the descendants of type T with this object name, leaving out the ones hidden
// themselves. isHidden() does not ask whether a widget is on screen, so this also works on pages
// that a test never shows.
template <typename T>
QList<T*> named(const QWidget& root, const QString& name) {
    QList<T*> found;
    for (T* widget : root.findChildren<T*>(name)) {
        if (!widget->isHidden()) found << widget;
    }
    return found;
}

using widgettest::processThenDelete;

class StudentPagesTest : public EducationWidgetTest {
protected:
    // Both hooks outlive the test object. The camera factory set by the scan test captures that
    // test's locals by reference, so it must not stay installed once the test has ended.
    void TearDown() override {
        QrScanPage::setSourceFactory({});
        PlatformRoutingService::resetForTesting();
        EducationWidgetTest::TearDown();
    }
    // Pushed pages show on their own and the push ends when they delete themselves.
    void pushPagesOnTheirOwn() {
        // The lambda captures nothing on purpose: a coroutine reads captures from its closure but
        // keeps its parameters in its own frame, so the page pointer stays valid across each
        // suspension.
        PlatformRoutingService::setFullPagePusher([](QWidget*, QWidget* page) -> QCoro::Task<> {
            page->resize(480, 640);
            page->show();
            // The QPointer turns null when the page is destroyed, and that is what ends the push.
            for (QPointer<QWidget> guard(page); guard;) {
                co_await QCoro::sleepFor(std::chrono::milliseconds(10));
                // Deferred deletions can stay queued while a nested event loop runs. Sending them
                // by hand lets a page that called deleteLater() really go; otherwise the guard
                // could stay set and the push would not end.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        });
    }
    // One backend for each test. Devices registered through it add up in the same student's list,
    // and the next test starts with a new one.
    testing::StudentStandIn standIn;
};

// Follows one student from the first load through a QR scan to an uploaded record, then takes the
// screenshots.
TEST_F(StudentPagesTest, AttendancePageShowsTheDemoStudentAndRecordsAScan) {
    nuvra::testing::ScreenshotLook look;
    testing::StudentStandIn::Device device;
    auto runtime = standIn.runtimeFor(device, studentUserId);
    runTask(runtime->registration.registerDevice());

    QWidget window;
    design::NuvraToastHost toasts(&window);
    QList<QString> reported;
    auto* page = new StudentAttendancePage(
        runtime, [&](const StudentProfileInfo& p) { reported << p.studentId; }, &window);
    window.resize(760, 1500);
    page->resize(window.size());
    window.show();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(15)));
    // Widgets that a load replaces can linger until their deferred deletion runs and would still
    // be found by name, so the counts below wait for it.
    processThenDelete();
    ASSERT_FALSE(page->hasLoadError());
    ASSERT_TRUE(page->data().bundle);
    ASSERT_TRUE(page->data().dashboard);
    EXPECT_FALSE(page->data().showsClaimCard());
    // The single load so far must report the profile once, not once for each stage of loading.
    EXPECT_EQ(reported.size(), 1);
    EXPECT_FALSE(page->data().dashboard->courses.isEmpty());
    EXPECT_FALSE(named<QWidget>(*page, QStringLiteral("session_card")).isEmpty());
    EXPECT_EQ(named<QWidget>(*page, QStringLiteral("course_card")).size(), page->data().dashboard->courses.size());
    EXPECT_EQ(named<QWidget>(*page, QStringLiteral("identity_header")).size(), 1);
    EXPECT_EQ(named<QLabel>(*page, QStringLiteral("history_empty")).size(), 1);
    EXPECT_TRUE(named<QWidget>(*page, QStringLiteral("pending_banner")).isEmpty());

    // Scan: the scripted camera shows the teacher's current code.
    const QString token = standIn.openSessionToken();
    QrScanPage::setSourceFactory([&] {
        auto source = std::make_unique<identifications::ScriptedFrameSource>();
        // The raw pointer is taken before ownership moves to the caller, because the timer needs
        // it after the unique_ptr has been returned.
        auto* scripted = source.get();
        // A zero timer pushes the frame from the event loop, after the factory has returned, so
        // the receiver has a chance to attach first. With the source as context object, the
        // callback is dropped if the source is destroyed before it fires.
        QTimer::singleShot(0, scripted, [scripted, token] {
            QImage frame(QSize(900, 900), QImage::Format_RGB32);
            frame.fill(Qt::white);
            QPainter painter(&frame);
            // The code fills 800 of the frame's 900 pixels, which leaves 50 white pixels on each
            // side. QR readers need such a light margin to find the symbol.
            identifications::QrPainter(
                std::make_shared<identifications::QrMatrix>(identifications::generateQrMatrix(token.toUtf8())))
                .paint(painter, QRectF(50, 50, 800, 800));
            // The painter has to release the image before the frame is handed on.
            painter.end();
            scripted->pushFrame(frame);
        });
        return source;
    });
    pushPagesOnTheirOwn();
    runTask(page->scan(), std::chrono::seconds(20));
    processThenDelete();
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::success);
    EXPECT_EQ(toasts.current()->message(), EducationText::et(QStringLiteral("edu_recorded_ok")));
    EXPECT_FALSE(page->isBusy());
    ASSERT_EQ(page->historyModel()->rowCount(), 1);
    EXPECT_EQ(page->historyModel()->index(0).data().toString(), EducationText::et(QStringLiteral("edu_method_qr")));
    EXPECT_EQ(runtime->evidence.pendingCount(), 0);  // uploaded straight after
    EXPECT_FALSE(named<QLabel>(*page, QStringLiteral("trust_line")).isEmpty());

    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useScreenshotLanguage(window, look, language);
        // Loading again after the switch builds the cards with texts in the new language before
        // the height is measured.
        runTask(page->load(), std::chrono::seconds(20));
        processThenDelete();
        auto* content = page->findChild<QScrollArea*>()->widget();
        // The window grows to the content's preferred height plus 20, so the shot needs no
        // scrolling, but stays at 900 or more: a hint of 1200 gives 1220, a hint of 700 gives 900.
        window.resize(760, std::max(900, content->sizeHint().height() + 20));
        page->resize(window.size());
        processThenDelete();
        EXPECT_FALSE(
            nuvra::testing::saveScreenshot(page, "education", QStringLiteral("student_attendance_") + language).isNull());
    }
}

// No page takes part here: the banner is given the evidence store itself and has to show and hide
// as the number of pending items changes.
TEST_F(StudentPagesTest, PendingBannerFollowsTheCountWithoutAReload) {
    testing::StudentStandIn::Device device;
    auto runtime = standIn.runtimeFor(device, studentUserId);
    int synced = 0;
    PendingBanner banner(runtime->evidence, [&] { ++synced; });
    EXPECT_TRUE(banner.isHidden());
    runTask(runtime->registration.registerDevice());
    runTask(runtime->bundles.refresh());
    // recordScan() on the runtime leaves the evidence pending, while the page's scan() in the test
    // above ends with nothing pending. That difference is what makes the banner appear here.
    runTask(runtime->student.recordScan(standIn.openSessionToken()));
    EXPECT_FALSE(banner.isHidden());
    const auto* text = banner.findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(),
              EducationText::et(QStringLiteral("edu_pending_count"), {{QStringLiteral("count"), QStringLiteral("1")}}));
    // The click comes before setBusy(true), since a disabled button ignores click().
    banner.syncButton()->click();
    EXPECT_EQ(synced, 1);
    banner.setBusy(true);
    EXPECT_FALSE(banner.syncButton()->isEnabled());
    // The sync callback only counted the click, so the item is still pending at this point. The
    // flush empties the store, and the banner hides even though it is still marked busy.
    runTask(runtime->sync.flush());
    EXPECT_TRUE(banner.isHidden());
}

// For an account with no student linked to it, the load ends normally but without a dashboard, so
// neither the identity header nor a session card may be built.
TEST_F(StudentPagesTest, AnUnlinkedAccountGetsOnlyTheClaimCard) {
    testing::StudentStandIn::Device device;
    auto runtime = standIn.runtimeFor(device, newStudentUserId);
    StudentAttendancePage page(runtime);
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }, std::chrono::seconds(15)));
    processThenDelete();
    EXPECT_TRUE(page.data().showsClaimCard());
    EXPECT_FALSE(page.data().dashboard);
    EXPECT_TRUE(named<QWidget>(page, QStringLiteral("identity_header")).isEmpty());
    EXPECT_TRUE(named<QWidget>(page, QStringLiteral("session_card")).isEmpty());
}

// Takes one page through registering, listing and revoking. The register button must be there
// exactly while this device is unregistered, whatever the number of other devices.
TEST_F(StudentPagesTest, DevicesRegisterMarkThisOneAndRevoke) {
    nuvra::testing::ScreenshotLook look;
    testing::StudentStandIn::Device device;
    auto runtime = standIn.runtimeFor(device, studentUserId);
    QWidget window;
    design::NuvraToastHost toasts(&window);
    auto* page = new DeviceManagementPage(runtime, &window);
    window.resize(720, 640);
    page->resize(window.size());
    window.show();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(15)));
    processThenDelete();
    EXPECT_FALSE(page->currentDeviceId());
    auto registers = named<design::NuvraButton>(*page, QStringLiteral("register_device"));
    ASSERT_EQ(registers.size(), 1);
    EXPECT_TRUE(registers[0]->isEnabled());

    runTask(page->registerThisDevice());
    processThenDelete();
    ASSERT_TRUE(page->currentDeviceId());
    EXPECT_TRUE(named<design::NuvraButton>(*page, QStringLiteral("register_device")).isEmpty());
    EXPECT_EQ(named<QWidget>(*page, QStringLiteral("this_device")).size(), 1);
    EXPECT_EQ(toasts.current()->message(), EducationText::et(QStringLiteral("edu_device_registered_ok")));

    // Two more devices of the same student fill the list.
    testing::StudentStandIn::Device second, third;
    for (auto* other : {&second, &third}) {
        // The runtime is shared by the whole process, so it is dropped before one is made for
        // another device. The page keeps working on the first one, which `runtime` above still
        // holds.
        StudentRuntime::drop();
        runTask(standIn.runtimeFor(*other, studentUserId)->registration.registerDevice());
    }
    runTask(page->load());
    processThenDelete();
    // This device and the two just registered make three.
    EXPECT_EQ(page->devices().size(), 3);

    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useScreenshotLanguage(window, look, language);
        runTask(page->load());
        processThenDelete();
        EXPECT_FALSE(nuvra::testing::saveScreenshot(page, "education", QStringLiteral("student_devices_") + language).isNull());
    }

    // Revoking another device keeps this one's registration.
    const QString thisId = *page->currentDeviceId();
    QString otherId;
    // Either of the other two devices will do; the loop keeps the last one it meets.
    for (const DeviceRecord& d : page->devices()) {
        if (d.id != thisId) otherId = d.id;
    }
    // revoke() waits for an answer in a dialog and runTask() blocks until it ends, so the click
    // has to be queued beforehand. The timer fires once, when the event loop runs; a dialog that
    // opened later than that would stay unanswered.
    const auto confirmNextDialog = [] {
        QTimer::singleShot(0, [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<design::NuvraConfirmationDialog*>(top); dialog && dialog->isVisible()) {
                    dialog->confirmButton()->click();
                }
            }
        });
    };
    confirmNextDialog();
    runTask(page->revoke(otherId));
    processThenDelete();
    EXPECT_EQ(page->devices().size(), 2);
    EXPECT_EQ(page->currentDeviceId(), thisId);
    // Below three but registered: still no register button.
    EXPECT_TRUE(named<design::NuvraButton>(*page, QStringLiteral("register_device")).isEmpty());

    // Revoking this device brings the register button back.
    confirmNextDialog();
    runTask(page->revoke(thisId));
    processThenDelete();
    EXPECT_FALSE(page->currentDeviceId());
    EXPECT_TRUE(named<QWidget>(*page, QStringLiteral("this_device")).isEmpty());
    registers = named<design::NuvraButton>(*page, QStringLiteral("register_device"));
    ASSERT_EQ(registers.size(), 1);
    EXPECT_TRUE(registers[0]->isEnabled());
}

// An unregistered device that finds three others listed keeps its register button, but disabled.
// This differs from a registered device, where the button is absent.
TEST_F(StudentPagesTest, ThreeListedDevicesDisableRegistering) {
    for (int i = 0; i < 3; ++i) {
        // The backend keeps each registration, so the list shows three devices although these
        // objects are gone after their pass.
        testing::StudentStandIn::Device other;
        StudentRuntime::drop();
        runTask(standIn.runtimeFor(other, studentUserId)->registration.registerDevice());
    }
    StudentRuntime::drop();
    testing::StudentStandIn::Device device;
    DeviceManagementPage page(standIn.runtimeFor(device, studentUserId));
    ASSERT_TRUE(waitUntil([&] { return !page.isLoading(); }, std::chrono::seconds(15)));
    processThenDelete();
    EXPECT_EQ(page.devices().size(), 3);
    const auto registers = named<design::NuvraButton>(page, QStringLiteral("register_device"));
    ASSERT_EQ(registers.size(), 1);
    EXPECT_FALSE(registers[0]->isEnabled());
}

}  // namespace
}  // namespace nuvra::attendance
