/*
 * Runs the real frame against an injected facade, a loopback back end and a clock moved by hand,
 * and checks what a user would see. A typical test publishes a context, opens a frame, drives it
 * through its state or its buttons, and then reads the contextStatus property, the current page or
 * the requests that were sent. The context is usually published before open(), because the frame's
 * constructor already reads it. Many singletons are shared between tests, so the fixture resets
 * them on both sides. Layout, deletion and network work run through the event loop, which is why
 * checks often follow settle() or waitUntil().
 */
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"

#include "core/config/nuvra_app_config.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/management/services/management_test_support.h"
#include "modules/enterprise_admin/shell/enterprise_admin_top_bar.h"
#include "modules/enterprise_admin/shell/enterprise_branding_images.h"
#include "modules/enterprise_admin/shell/shell_test_support.h"
#include "nuvra_documents/src/runtime/document_studio_bridge.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/identity/identity_runtime_test_support.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/leave_guard.h"
#include "platform/navigation/page_registry.h"
#include "platform/notifications/ui/notification_bell_button.h"
#include "platform/notifications/ui/notification_realtime_service.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/routing/service/quillon_home.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;
using shelltest::context;
using shelltest::contextJson;

// The clock and the management rig are declared before the frames, so they are destroyed after
// them; a frame holds a reference to the clock and may cancel a call on it in its destructor.
class FrameTest : public identitytest::IdentityRuntimeFixture {
protected:
    // The registry and the facade are reset before the new parts are built, since the navigation
    // adapter is made on the registry instance in use. Frames must be opened after this, as their
    // constructor goes through the facade.
    void SetUp() override {
        IdentityRuntimeFixture::SetUp();
        PlatformRoutingService::resetForTesting();
        PlatformRoutingService::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        PageRegistry::resetForTesting();
        EnterpriseAdminFacade::resetForTesting();
        EnterpriseAdminFacade::Parts parts;
        parts.identity = std::make_unique<IdentityAdapter>(runtime());
        parts.navigation = std::make_unique<NavigationAdapter>(PageRegistry::instance());
        // Branding reads go to the loopback back end, which has no branding to give.
        parts.management = std::make_unique<EnterpriseManagementService>(managementRig.dependencies(), nullptr);
        parts.security = std::make_unique<SecurityService>();
        EnterpriseAdminFacade::injectForTesting(std::move(parts));
        EnterpriseBrandingImages::instance().clear();
    }
    // Frames go first and the event loop then runs for a while, so that pending deletions and
    // unfinished tasks end while the facade and the registry they use are still there. Resetting
    // the singletons before that would pull them away from live widgets.
    void TearDown() override {
        frames.clear();
        settle(150);
        EnterpriseBrandingImages::instance().clear();
        design::ImageLoader::setShared(nullptr);
        setGoHomeCallback({});
        EnterpriseAdminFacade::resetForTesting();
        PageRegistry::resetForTesting();
        PlatformRoutingService::resetForTesting();
        IdentityRuntimeFixture::TearDown();
    }

    // The fixture owns the frame and the returned pointer is valid until frames is cleared or
    // popped. The short settle lets the zero timer from the first show run, so the context request
    // has been started, if one is needed, when this returns.
    EnterpriseAdminShell* open(int width = 1280, std::optional<QString> organizationId = std::nullopt,
                               std::function<void()> onLogout = {}) {
        EnterpriseAdminShellParams params;
        params.organizationId = std::move(organizationId);
        params.onLogout = std::move(onLogout);
        params.clock = &frameClock;
        frames.push_back(std::make_unique<EnterpriseAdminShell>(std::move(params)));
        EnterpriseAdminShell* frame = frames.back().get();
        frame->resize(width, 760);
        frame->show();
        settle(30);
        return frame;
    }
    // The property holds a dotted text and the part after the first dot is the state, so a text
    // ending in ".ready" is read as "ready".
    static QString statusOf(const EnterpriseAdminShell* frame) {
        return frame->property("contextStatus").toString().section(u'.', 1);
    }
    static QString labelText(const QWidget* root, const char* name) {
        const auto* label = root->findChild<QLabel*>(QString::fromLatin1(name));
        return label && label->isVisible() ? label->text() : QStringLiteral("<none>");
    }
    void publish(const RuntimeContext& value) { runtime().currentContextNotifier.setValue(value); }
    void answerContext(const Json& runtimeContext) {
        backend.on("GET", identitytest::kContextPath)
            .reply(200, Json{{"status", "SUCCESS"}, {"user", {{"id", "u1"}}}, {"runtime_context", runtimeContext}});
    }
    // Saves a picture for people to look at and compares nothing. The folder comes from the
    // environment variable, or is the temporary folder when that is unset.
    void shoot(QWidget* frame, const QString& name) {
        settle(30);  // replaced views go and the new ones lay out first
        const QString dir = qEnvironmentVariable("NUVRA_ARTIFACTS_DIR", QDir::tempPath()) + QStringLiteral("/enterprise_admin");
        QDir().mkpath(dir);
        frame->grab().save(dir + u'/' + name + QStringLiteral(".png"));
    }

    // The visible button of that name (replaced ones wait hidden for deletion).
    static QAbstractButton* visibleButton(const QWidget* root, const QString& name) {
        for (auto* button : root->findChildren<QAbstractButton*>(name)) {
            if (button->isVisible()) return button;
        }
        return nullptr;
    }
    // The result of the wait is not checked here: on a timeout the second lookup gives null, so
    // callers assert on the pointer.
    static QAbstractButton* waitForButton(const QWidget* root, const QString& name) {
        testing::waitUntil([&] { return visibleButton(root, name) != nullptr; }, std::chrono::seconds(3));
        return visibleButton(root, name);
    }
    static QAbstractButton* brandingTile(const QWidget* frame) {
        return visibleButton(frame, QStringLiteral("enterpriseBrandingTile"));
    }
    // Reads the state the tile publishes as a property, which tells a loaded image from a failed
    // one or none without looking at pixels.
    static QString tileState(const QWidget* frame) {
        const QAbstractButton* tile = brandingTile(frame);
        return tile ? tile->property("brandingImage").toString() : QStringLiteral("<none>");
    }

    enterprise_test::ManagementRig managementRig;
    ManualClock frameClock;
    std::vector<std::unique_ptr<EnterpriseAdminShell>> frames;
};

// Opens the dashboard, the profile and two security pages. No facilities code is listed, which is
// why the first test expects the security group and no facilities group.
const QStringList kAdminCodes{"enterprise_dashboard", "enterprise_profile", "security_roles", "security_audit"};

// The padding is added behind the finished PNG, so it makes the download larger without changing
// the picture. The size limit can then be tested with an image that is otherwise valid.
QByteArray pngOf(const QColor& colour, int padding = 0) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes + QByteArray(padding, '\0');
}

// With a context present ensureContextAvailable() returns at once, so no context request may reach
// the back end. No page is registered here, so the dashboard passes the gate but has no builder
// and is shown as a placeholder.
TEST_F(FrameTest, AContextAlreadyThereShowsTheFrameAtOnceInBothDirections) {
    publish(context("o1", {"o1"}, kAdminCodes));
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(int(direction));
        QApplication::setLayoutDirection(direction);
        EnterpriseAdminShell* frame = open();
        EXPECT_EQ(statusOf(frame), QStringLiteral("ready"));
        EXPECT_EQ(hits("GET", identitytest::kContextPath), 0);
        ASSERT_NE(frame->findChild<QWidget*>(QStringLiteral("enterpriseShellPlaceholder")), nullptr);
        EXPECT_EQ(frame->currentPage()->property("pageId"), QStringLiteral("enterprise.dashboard"));
        // The sidebar settles into its expanded form after the first layout pass.
        testing::waitUntil([&] { return labelText(frame, "enterpriseSidebarOrgName") != QStringLiteral("<none>"); });
        EXPECT_EQ(labelText(frame, "enterpriseSidebarOrgName"), QStringLiteral("Org o1"));
        EXPECT_NE(frame->findChild<QWidget*>(QStringLiteral("enterpriseNavGroup:enterprise.security")), nullptr);
        EXPECT_EQ(frame->findChild<QWidget*>(QStringLiteral("enterpriseNavGroup:enterprise.facilities")), nullptr);
        shoot(frame, direction == Qt::RightToLeft ? QStringLiteral("frame_ready_ar") : QStringLiteral("frame_ready_en"));
        frames.clear();
    }
    // The direction belongs to the application, not to the frame, so it is put back for the tests
    // that follow.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// The default timeout is 20000 ms: after 19 s the frame is still loading, and one more second
// brings the error. Only the hand-moved clock counts for this, so the test does not wait 20 real
// seconds.
TEST_F(FrameTest, ARequestThatNeverAnswersTimesOutAndALateContextClearsIt) {
    establish();
    backend.on("GET", identitytest::kContextPath).neverAnswer();
    EnterpriseAdminShell* frame = open();
    ASSERT_TRUE(testing::waitUntil([&] { return hits("GET", identitytest::kContextPath) == 1; }, 3s));
    EXPECT_EQ(statusOf(frame), QStringLiteral("loading"));
    frameClock.advance(19s);
    EXPECT_EQ(statusOf(frame), QStringLiteral("loading"));
    frameClock.advance(1s);
    EXPECT_EQ(statusOf(frame), QStringLiteral("error"));
    testing::waitUntil([&] { return labelText(frame, "enterpriseShellErrorDetail") != QLatin1String("<none>"); });
    EXPECT_EQ(labelText(frame, "enterpriseShellErrorDetail"),
              QStringLiteral("انتهت مهلة تحميل سياق الجلسة. تحقق من الاتصال ثم أعد المحاولة."));
    shoot(frame, QStringLiteral("frame_error_timeout"));
    auto* retry = frame->findChild<QAbstractButton*>(QStringLiteral("btnEnterpriseRetry"));
    ASSERT_NE(retry, nullptr);
    retry->click();
    settle(50);
    EXPECT_EQ(statusOf(frame), QStringLiteral("error"));
    // The first request was never answered and still runs, so retry joins it: the count stays at
    // 1, and the error stays because requestContext() is not entered again.
    EXPECT_EQ(hits("GET", identitytest::kContextPath), 1);
    // A context that arrives by any route ends the error, since onIdentityContextChanged() clears
    // the text and rebuilds.
    publish(context("o1", {"o1"}, kAdminCodes));
    EXPECT_EQ(statusOf(frame), QStringLiteral("ready"));
    EXPECT_TRUE(frame->contextError().isEmpty());
}

// Both rows get a body with status ERROR, which the frame turns into the general text. The sign-in
// text of the first row must therefore come from the missing session and not from the reply. The
// second row shows that a 401 with a session present ends in the general text.
TEST_F(FrameTest, FailedRequestsShowTheirMessages) {
    struct Row {
        const char* name;
        bool signedIn;
        int status;
        const char* detail;
    };
    for (const Row& row : std::vector<Row>{
             {"no session", false, 200, "انتهت جلسة الدخول. يرجى تسجيل الدخول مجددًا."},
             {"refused", true, 401, "تعذر تحميل سياق الجلسة. أعد المحاولة."},
         }) {
        SCOPED_TRACE(row.name);
        // Called by hand to give each row a fresh fixture. The pairs stay balanced: the
        // framework's own SetUp comes before the first row and its TearDown after the last.
        TearDown();
        SetUp();
        if (row.signedIn) establish();
        backend.on("GET", identitytest::kContextPath).reply(row.status, Json{{"status", "ERROR"}});
        EnterpriseAdminShell* frame = open();
        ASSERT_TRUE(testing::waitUntil(
            [&] {
                return statusOf(frame) == QLatin1String("error") &&
                       labelText(frame, "enterpriseShellErrorDetail") != QLatin1String("<none>");
            },
            5s));
        EXPECT_EQ(labelText(frame, "enterpriseShellErrorDetail"), QString::fromUtf8(row.detail));
    }
}

// One frame is taken through several states without being reopened, so this also checks that a
// newly published context replaces the message view by the ready frame.
TEST_F(FrameTest, NoOrganizationAndDenialViews) {
    publish(context("", {}, {}));
    EnterpriseAdminShell* frame = open();
    EXPECT_EQ(statusOf(frame), QStringLiteral("noAccess"));
    auto* noOrg = frame->findChild<QWidget*>(QStringLiteral("EnterpriseNoOrgAccessScreen"));
    ASSERT_NE(noOrg, nullptr);
    EXPECT_EQ(noOrg->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(frame->findChild<QWidget*>(QStringLiteral("EnterpriseAdminSidebar")), nullptr);
    shoot(frame, QStringLiteral("frame_no_organization"));

    // The roles page is refused with the reason SCOPE_LIMIT, which has to reach the denied view as
    // denyScope. Its group is missing from the sidebar, yet navigating to the page by its id still
    // ends at the gate.
    publish(context("o1", {"o1"}, {"enterprise_dashboard"}, {"security_roles"}, "SCOPE_LIMIT"));
    EXPECT_EQ(statusOf(frame), QStringLiteral("ready"));
    frame->state().navigateTo(QStringLiteral("enterprise.security.roles"));
    QWidget* denied = frame->currentPage();
    ASSERT_EQ(denied->objectName(), QStringLiteral("EnterpriseAccessDeniedScreen"));
    EXPECT_EQ(denied->property("decision").toString(), QStringLiteral("denyScope"));
    EXPECT_EQ(denied->findChild<QLabel*>(QStringLiteral("enterpriseDeniedScreenCode"))->text(),
              QStringLiteral("رمز الشاشة: security_roles"));
    EXPECT_EQ(frame->findChild<QWidget*>(QStringLiteral("enterpriseNavGroup:enterprise.security")), nullptr);
    shoot(frame, QStringLiteral("frame_denied"));
    frame->findChild<QAbstractButton*>(QStringLiteral("btnEnterpriseBackToDashboard"))->click();
    EXPECT_EQ(frame->state().activePageId(), QStringLiteral("enterprise.dashboard"));
    // Going home from the denied view clears the history, so back can't lead to the refused page
    // again.
    EXPECT_FALSE(frame->state().history().canGoBack());

    // A registered page outside the tree and the open list is refused too.
    PageRegistry::instance().registerPage(QStringLiteral("other.page"), [](QWidget*) { return new QLabel(QStringLiteral("x")); });
    // The page has a builder, so without the gate's check of the id it would be shown;
    // unknownScreen proves that being registered is not enough.
    PageRegistry::instance().navigate(QStringLiteral("other.page"));
    denied = frame->currentPage();
    ASSERT_EQ(denied->objectName(), QStringLiteral("EnterpriseAccessDeniedScreen"));
    EXPECT_EQ(denied->property("decision").toString(), QStringLiteral("unknownScreen"));
}

// The session without an organization is used because its view carries a logout button of its own.
// No host logout is passed to open(), so the frame has to end the session itself and then go home.
TEST_F(FrameTest, SigningOutEndsTheSessionOnceAndGoesBackToSignIn) {
    backend.on("POST", identitytest::kLogoutPath).replyEmpty(204);
    establish();
    publish(context("", {}, {}));
    int wentHome = 0;
    setGoHomeCallback([&] { ++wentHome; });
    EnterpriseAdminShell* frame = open();
    QSignalSpy cleared(&runtime(), &PlatformIdentityRuntime::sessionCleared);
    QAbstractButton* logout = waitForButton(frame, QStringLiteral("btnEnterpriseNoOrgLogout"));
    ASSERT_NE(logout, nullptr);
    logout->click();
    ASSERT_TRUE(testing::waitUntil([&] { return wentHome == 1; }, 5s));
    // Leaves time for a second request or signal to turn up; the counts below would miss a late
    // one if they were read at once.
    settle(100);
    EXPECT_EQ(int(backend.requestsTo("POST", identitytest::kLogoutPath).size()), 1);
    // A second logout after the first would also clear the session of whoever signs in next.
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_FALSE(runtime().activeUserId().has_value());
}

// Inside the program the host signs out (it also resets the appearance); the frame leaves it to it.
TEST_F(FrameTest, SigningOutGoesThroughTheHostsLogoutWhenItHasOne) {
    backend.on("POST", identitytest::kLogoutPath).replyEmpty(204);
    establish();
    publish(context("", {}, {}));
    int hostLogouts = 0;
    EnterpriseAdminShell* frame = open(1280, std::nullopt, [&] { ++hostLogouts; });
    QAbstractButton* logout = waitForButton(frame, QStringLiteral("btnEnterpriseNoOrgLogout"));
    ASSERT_NE(logout, nullptr);
    logout->click();
    ASSERT_TRUE(testing::waitUntil([&] { return hostLogouts == 1; }, 5s));
    settle(100);
    // The host's function is a plain counter here, so any request or cleared user would have come
    // from the frame itself.
    EXPECT_TRUE(backend.requestsTo("POST", identitytest::kLogoutPath).empty());
    EXPECT_TRUE(runtime().activeUserId().has_value());
}

// 899 and 900 stand on the two sides of the limit: 899 is below it and gets the drawer, 900 is not
// and keeps the sidebar in place.
TEST_F(FrameTest, NarrowFramesUseADrawer) {
    publish(context("o1", {"o1"}, kAdminCodes));
    struct Row {
        int width;
        bool drawer;
    };
    for (const Row& row : std::vector<Row>{{899, true}, {900, false}}) {
        SCOPED_TRACE(row.width);
        EnterpriseAdminShell* frame = open(row.width);
        auto* bar = frame->findChild<design::NuvraUniversalTopBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->sidebarToggle()->isVisible(), row.drawer);
        auto* sidebar = frame->findChild<QWidget*>(QStringLiteral("EnterpriseAdminSidebar"));
        ASSERT_NE(sidebar, nullptr);
        EXPECT_EQ(sidebar->isVisible(), !row.drawer);
        if (row.drawer) {
            frame->openDrawer();
            EXPECT_TRUE(sidebar->isVisible());
            // The flag is shared by the process, so it has to follow the drawer both ways: set
            // while the drawer covers the content, and cleared again when choosing an entry closes
            // it.
            EXPECT_TRUE(documents::DocumentStudioBridge::globalOverlayActive());
            EXPECT_EQ(frame->findChild<QWidget*>(QStringLiteral("enterpriseSidebarPin")), nullptr);
            shoot(frame, QStringLiteral("frame_drawer"));
            // Groups start closed and their entries can't be clicked until the group is open.
            frame->state().toggleGroup(QStringLiteral("enterprise.security"));
            auto* entry = frame->findChild<QAbstractButton*>(QStringLiteral("enterpriseNav:enterprise.security.audit"));
            ASSERT_NE(entry, nullptr);
            entry->click();
            EXPECT_FALSE(frame->isDrawerOpen());
            EXPECT_FALSE(documents::DocumentStudioBridge::globalOverlayActive());
            EXPECT_EQ(frame->state().activePageId(), QStringLiteral("enterprise.security.audit"));
        } else {
            frame->state().toggleSidebarPin(false);
            // Unpinned, the sidebar shrinks to a rail 68 wide, and hovering widens it to 260
            // without pinning it. The width changes over time, so both values are waited for.
            EXPECT_TRUE(testing::waitUntil([&] { return sidebar->width() == 68; }, 2s));
            shoot(frame, QStringLiteral("frame_rail"));
            frame->state().setSidebarHovered(true);
            EXPECT_TRUE(testing::waitUntil([&] { return sidebar->width() == 260; }, 2s));
        }
        frames.clear();
    }
}

// Two frames are mounted at once and the handlers belong to the second. Once it is destroyed the
// first must answer again, and when no frame is left the registry's handler has to be empty, so
// that no call goes to a deleted frame.
TEST_F(FrameTest, TheNewestFrameTakesNavigationAndGivesItBack) {
    publish(context("o1", {"o1"}, kAdminCodes));
    EnterpriseAdminShell* first = open();
    EnterpriseAdminShell* second = open();
    PageRegistry::instance().navigate(QStringLiteral("enterprise.profile"), QVariantMap{{"tab", "legal"}});
    EXPECT_EQ(second->state().activePageId(), QStringLiteral("enterprise.profile"));
    EXPECT_EQ(first->state().activePageId(), QStringLiteral("enterprise.dashboard"));
    frames.pop_back();
    // The adapter takes the short id and the bare string: "security.audit" arrives as
    // "enterprise.security.audit", and "r1" arrives as a map with "r1" under roleId.
    EnterpriseAdminFacade::instance().navigation().navigateTo(QStringLiteral("security.audit"), QVariant(QStringLiteral("r1")));
    EXPECT_EQ(first->state().activePageId(), QStringLiteral("enterprise.security.audit"));
    EXPECT_EQ(first->state().activeRouteArgs()->value("roleId"), QStringLiteral("r1"));
    frames.clear();
    EXPECT_FALSE(static_cast<bool>(PageRegistry::instance().navigationHandler));
}

// Moving to another page rebuilds the frame's content, but within the same layout the top bar only
// takes new parameters. The bell must stay the very same object, or its polling and realtime
// connection would start over with each page.
TEST_F(FrameTest, TheTopBarHoldsOneBellAcrossPages) {
    publish(context("o1", {"o1"}, kAdminCodes));
    EnterpriseAdminShell* frame = open();
    auto* topBar = frame->findChild<EnterpriseAdminTopBar*>();
    ASSERT_NE(topBar, nullptr);
    NotificationBellButton* bell = topBar->bell();
    ASSERT_NE(bell, nullptr);
    EXPECT_TRUE(topBar->bellSlot()->isAncestorOf(bell));
    EXPECT_TRUE(topBar->bar()->isAncestorOf(bell));
    EXPECT_EQ(bell->params().pollInterval, std::chrono::seconds(30));
    // Its panel's "View all" takes the notifications route itself.
    EXPECT_FALSE(static_cast<bool>(bell->params().onViewAll));
    ASSERT_NE(bell->realtime(), nullptr);
    EXPECT_TRUE(bell->realtime()->isRunning());

    frame->state().navigateTo(QStringLiteral("enterprise.security.audit"));
    settle(10);
    EXPECT_EQ(topBar->bell(), bell);
    EXPECT_TRUE(topBar->bar()->isAncestorOf(bell));
    EXPECT_TRUE(bell->isVisible());
}

// The top bar's back asks about unsaved work; staying keeps the page and the work.
TEST_F(FrameTest, TheTopBarBackAsksAboutUnsavedWork) {
    // The same steps run twice, first answering "stay" and then "leave", each on a new frame. Back
    // needs a history entry, so the audit page is opened before the guard is set.
    publish(context("o1", {"o1"}, kAdminCodes));
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leave" : "stay");
        EnterpriseAdminShell* frame = open();
        auto* bar = frame->findChild<design::NuvraUniversalTopBar*>();
        ASSERT_NE(bar, nullptr);
        frame->state().navigateTo(QStringLiteral("enterprise.security.audit"));
        ASSERT_TRUE(bar->backButton()->isEnabled());
        LeaveGuard::instance().setActive(true);
        bar->backButton()->click();
        design::NuvraConfirmationDialog* asked = nullptr;
        // The dialog is stored from inside the condition, so asked is valid once the wait has
        // succeeded.
        ASSERT_TRUE(
            testing::waitUntil([&] { return (asked = frame->findChild<design::NuvraConfirmationDialog*>()) != nullptr; }));
        EXPECT_EQ(frame->state().activePageId(), QStringLiteral("enterprise.security.audit")) << "nothing moves while asked";
        (leave ? asked->confirmButton() : asked->cancelButton())->click();
        settle(30);
        EXPECT_EQ(frame->state().activePageId(),
                  leave ? QStringLiteral("enterprise.dashboard") : QStringLiteral("enterprise.security.audit"));
        // Staying keeps the work marked as unsaved, while leaving clears the mark. The guard is
        // shared by the process, so it is switched off by hand before the next round.
        EXPECT_EQ(LeaveGuard::instance().isDirty, !leave);
        LeaveGuard::instance().setActive(false);
        frames.clear();
        settle(20);
    }
}

// The frame has no parent and so no page host above it, which means that backToLauncher() ends in
// the go-home callback. The counter wentHome therefore shows which clicks leave the workspace.
TEST_F(FrameTest, SidebarAndTopBarControls) {
    publish(context("o1", {"o1"}, kAdminCodes));
    int wentHome = 0;
    setGoHomeCallback([&] { ++wentHome; });
    EnterpriseAdminShell* frame = open();
    auto* bar = frame->findChild<design::NuvraUniversalTopBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->backButton()->isEnabled());

    // Groups start closed; opening one shows its entries.
    const QString groupName = QStringLiteral("enterpriseNavGroup:enterprise.security");
    const QString entryName = QStringLiteral("enterpriseNav:enterprise.security.audit");
    ASSERT_TRUE(testing::waitUntil([&] { return visibleButton(frame, groupName) != nullptr; }));
    EXPECT_EQ(visibleButton(frame, entryName), nullptr);
    // The texts are taken while the sidebar is expanded, because the rail hides the group button
    // and moves both names into the entry's tooltip.
    const QString groupLabel = visibleButton(frame, groupName)->text();
    visibleButton(frame, groupName)->click();
    QAbstractButton* entry = waitForButton(frame, entryName);
    ASSERT_NE(entry, nullptr);
    const QString entryLabel = entry->text();
    EXPECT_TRUE(entry->toolTip().isEmpty());
    entry->click();
    settle(10);
    EXPECT_EQ(frame->state().activePageId(), QStringLiteral("enterprise.security.audit"));
    EXPECT_TRUE(bar->backButton()->isEnabled());
    bar->backButton()->click();
    EXPECT_EQ(frame->state().activePageId(), QStringLiteral("enterprise.dashboard"));
    EXPECT_FALSE(bar->backButton()->isEnabled());

    // The rail: entries of a group carry "group • entry"; the tile pins it open again.
    frame->state().toggleSidebarPin(false);
    ASSERT_NE(waitForButton(frame, QStringLiteral("enterpriseSidebarPinFoot")), nullptr);
    entry = waitForButton(frame, entryName);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->toolTip(), groupLabel + QStringLiteral(" • ") + entryLabel);
    EXPECT_EQ(visibleButton(frame, groupName), nullptr);
    EXPECT_EQ(wentHome, 0);
    // In the rail the tile's click is spent on pinning the sidebar open, so the counter stays at
    // 0; the same click on the expanded sidebar below raises it to 1.
    brandingTile(frame)->click();
    EXPECT_TRUE(frame->state().sidebarPinned());
    EXPECT_EQ(wentHome, 0);

    // Expanded, the tile and the home entry go back to the launcher.
    ASSERT_NE(waitForButton(frame, QStringLiteral("enterpriseSidebarPin")), nullptr);
    brandingTile(frame)->click();
    EXPECT_EQ(wentHome, 1);
    auto* home = frame->findChild<QWidget*>(QStringLiteral("enterpriseSidebarHome"));
    ASSERT_NE(home, nullptr);
    // The home entry is looked up as a plain widget, so it gets a real mouse click at its centre
    // instead of a click() call.
    QTest::mouseClick(home, Qt::LeftButton, {}, home->rect().center());
    EXPECT_EQ(wentHome, 2);
}

// The frame stays open through all three languages, so the name can't come from a text fixed when
// the sidebar was made. The sidebar is given a function for the label, which is why asking again
// after the event can give the new language.
TEST_F(FrameTest, TheHomeEntryFollowsTheLanguageWhileOpen) {
    publish(context("o1", {"o1"}, kAdminCodes));
    EnterpriseAdminShell* frame = open();
    auto homeName = [frame] {
        QWidget* home = frame->findChild<QWidget*>(QStringLiteral("enterpriseSidebarHome"));
        return home ? home->accessibleName() : QStringLiteral("<none>");
    };
    const struct {
        const char* language;
        const char* name;
    } cases[] = {{"en", "Back to Home"}, {"ar", "العودة للرئيسية"}, {"tr", "Ana Sayfaya Dön"}};
    for (const auto& step : cases) {
        testing::runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(step.language)));
        QEvent changed(QEvent::LanguageChange);  // what the program's installed translations send
        QCoreApplication::sendEvent(frame, &changed);
        ASSERT_TRUE(testing::waitUntil([&] { return homeName() == QString::fromUtf8(step.name); }))
            << step.language << ": " << homeName().toStdString();
    }
    // The other tests here read the built-in texts, not the packaged catalogs.
    PlatformLocalizationEngine::resetForTesting();
    CatalogStore::instance().resetForTesting();
}

// The constructor checks the wanted organization against the published list, so the context must
// be there before open(). "o3" is not listed and sends no request, while "o2" is listed and sends
// exactly one.
TEST_F(FrameTest, AnOrganizationFromTheOpeningIsSwitchedToOnlyWhenListed) {
    establish();
    // The switch request stays open on purpose; the new context is published by hand below, which
    // leaves its moment under the test's control.
    backend.on("POST", identitytest::kSwitchPath).neverAnswer();
    publish(context("o1", {"o1", "o2"}, kAdminCodes));
    open(1280, QStringLiteral("o3"));
    settle(50);
    EXPECT_EQ(hits("POST", identitytest::kSwitchPath), 0);
    frames.clear();

    EnterpriseAdminShell* frame = open(1280, QStringLiteral("o2"));
    ASSERT_TRUE(testing::waitUntil([&] { return hits("POST", identitytest::kSwitchPath) == 1; }, 3s));
    frame->state().navigateTo(QStringLiteral("enterprise.security.audit"));
    publish(context("o2", {"o1", "o2"}, kAdminCodes));
    EXPECT_EQ(frame->state().activeOrganizationId(), QStringLiteral("o2"));
    // Page and history belong to the organization left behind, so both are dropped: the audit page
    // opened under "o1" is gone and back has nowhere to go.
    EXPECT_EQ(frame->state().activePageId(), QStringLiteral("enterprise.dashboard"));
    EXPECT_FALSE(frame->state().history().canGoBack());
}

// Follows the page key. The adapter call with "legal" builds the page once. The state call with
// "contact" changes only the route arguments, so the key is the same and the page stays. The
// adapter call with "branding" changes the key and brings the count to 2.
TEST_F(FrameTest, APageKeepsItsStateUntilTheAdapterArgumentsChange) {
    publish(context("o1", {"o1"}, kAdminCodes));
    int built = 0;
    PageRegistry::instance().registerPage(QStringLiteral("enterprise.profile"), [&](QWidget*) {
        ++built;
        return new QLabel(QStringLiteral("profile"));
    });
    EnterpriseAdminShell* frame = open();
    auto& adapter = EnterpriseAdminFacade::instance().navigation();
    adapter.navigateTo(QStringLiteral("profile"), QVariantMap{{"tab", "legal"}});
    ASSERT_EQ(built, 1);
    // Held weakly because the page may be deleted when it is replaced; the comparison at the end
    // stays valid in either case.
    QPointer<QWidget> first = frame->currentPage();
    frame->state().navigateTo(QStringLiteral("enterprise.profile"), QVariantMap{{"tab", "contact"}});
    EXPECT_EQ(frame->currentPage(), first.data());
    EXPECT_EQ(built, 1);
    adapter.navigateTo(QStringLiteral("profile"), QVariantMap{{"tab", "branding"}});
    EXPECT_EQ(built, 2);
    EXPECT_NE(frame->currentPage(), first.data());
}

// Mostly takes pictures of each view in both directions, with a few checks that the wanted view is
// really on screen. Each opened frame is cleared before the next context is published, so it
// doesn't react to a context meant for another picture.
TEST_F(FrameTest, EveryViewInBothDirections) {
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        const QString suffix = direction == Qt::RightToLeft ? QStringLiteral("_ar") : QStringLiteral("_en");
        SCOPED_TRACE(suffix.toStdString());
        QApplication::setLayoutDirection(direction);
        publish(context("o1", {"o1"}, {"enterprise_dashboard", "security_audit"}, {"security_roles"}));
        EnterpriseAdminShell* frame = open();
        frame->state().toggleGroup(QStringLiteral("enterprise.security"));
        settle(10);
        shoot(frame, QStringLiteral("view_ready") + suffix);
        frame->state().navigateTo(QStringLiteral("enterprise.security.roles"));
        EXPECT_EQ(frame->currentPage()->objectName(), QStringLiteral("EnterpriseAccessDeniedScreen"));
        shoot(frame, QStringLiteral("view_denied") + suffix);
        frame->state().toggleSidebarPin(false);
        ASSERT_TRUE(testing::waitUntil(
            [&] {
                // The sidebar is looked up again on each try and may be null for a moment, so the
                // condition tests it before reading the width.
                auto* sidebar = frame->findChild<QWidget*>(QStringLiteral("EnterpriseAdminSidebar"));
                return sidebar && sidebar->width() == 68;
            },
            2s));
        shoot(frame, QStringLiteral("view_rail") + suffix);
        frames.clear();

        EnterpriseAdminShell* narrow = open(720);
        narrow->openDrawer();
        settle(10);
        EXPECT_TRUE(narrow->isDrawerOpen());
        shoot(narrow, QStringLiteral("view_drawer") + suffix);
        frames.clear();

        publish(context("", {}, {}));
        EnterpriseAdminShell* lonely = open();
        EXPECT_EQ(statusOf(lonely), QStringLiteral("noAccess"));
        shoot(lonely, QStringLiteral("view_no_organization") + suffix);
        frames.clear();

        // The context and its organization are there, but the session is SUSPENDED, and that alone
        // must bring up the error view.
        publish(context("o1", {"o1"}, kAdminCodes, {}, "ROLE_RULE", "SUSPENDED"));
        EnterpriseAdminShell* expired = open();
        EXPECT_EQ(statusOf(expired), QStringLiteral("error"));
        shoot(expired, QStringLiteral("view_error") + suffix);
        frames.clear();
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// Uses two servers: the management rig stands for the API origin and images for a foreign one.
// Each row gives a favicon and a logo address and names the state the tile must reach; an invalid
// colour means that there is no picture to check.
TEST_F(FrameTest, BrandingTileShowsTheImageOrTheGlyph) {
    testing::TestBackend images;
    images.start();
    images.on("GET", "/logo.png").replyRaw(200, pngOf(Qt::red), "image/png");
    images.on("GET", "/missing.png").replyEmpty(404);
    // The padding alone equals the limit, so together with the PNG's own bytes the download is
    // over it.
    images.on("GET", "/huge.png").replyRaw(200, pngOf(Qt::red, int(EnterpriseBrandingImages::kMaxBytes)), "image/png");
    const QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
        "<rect width=\"8\" height=\"8\" fill=\"#00ff00\"/></svg>";
    const std::string remote = images.url("/logo.png").toString().toStdString();
    struct Row {
        const char* name;
        std::string favicon, logo;
        const char* state;
        QColor centre;
    };
    for (const Row& row : std::vector<Row>{
             {"favicon on another origin", remote, "", "loaded", Qt::red},
             {"empty favicon falls back to the SVG logo", "", "data:image/svg+xml;base64," + svg.toBase64().toStdString(),
              "loaded", QColor(0, 255, 0)},
             {"relative path on the API origin", "/api/v1/files/attachments/a1/download/", "", "loaded", Qt::red},
             {"not found", images.url("/missing.png").toString().toStdString(), "", "failed", {}},
             {"over the size limit", images.url("/huge.png").toString().toStdString(), "", "failed", {}},
             {"refused scheme", "blob:https://nuvra.test/1", "", "failed", {}},
             {"placeholder logo", "", "https://cdn.test/placeholder.png", "none", {}},
             {"no branding", "", "", "none", {}},
         }) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        // The rig is a member that survives the manual TearDown and SetUp, so branding cached by
        // the previous row has to be removed by hand or it would be shown first.
        managementRig.store.removeAll();
        // Set before the frame opens so that the relative path in the third row resolves to the
        // rig's server; it is unset at the end of each row so that other tests don't see it.
        qputenv(kApiOriginVariable, managementRig.backend.baseUrl().toString().toUtf8());
        managementRig.backend.on("GET", QStringLiteral("/api/v1/files/attachments/a1/download/"))
            .replyRaw(200, pngOf(Qt::red), "image/png");
        // Must come after the manual TearDown, which removes the shared loader. The loader is
        // given the rig's address as its own origin, and requests to that origin may carry the
        // token.
        design::ImageLoader::setShared(std::make_shared<design::NetworkImageLoader>(
            managementRig.backend.baseUrl(), [] { return QStringLiteral("secret-token"); }));
        managementRig.answerStats(QStringLiteral("o1"));
        managementRig.answerDetail(
            QStringLiteral("o1"),
            Json{{"id", "o1"}, {"branding_config", {{"favicon_url", row.favicon}, {"logo_url", row.logo}}}});
        publish(context("o1", {"o1"}, kAdminCodes));
        EnterpriseAdminShell* frame = open();
        EXPECT_TRUE(testing::waitUntil([&] { return tileState(frame) == QLatin1String(row.state); }, 5s))
            << tileState(frame).toStdString();
        if (row.centre.isValid()) {
            // Checks the middle pixel of the tile as drawn, since the loaded state alone would not
            // show that the right picture was chosen.
            const QImage shown = brandingTile(frame)->grab().toImage();
            EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), row.centre);
        }
        qunsetenv(kApiOriginVariable);
    }
    // Another origin never sees the token.
    ASSERT_FALSE(images.requests().empty());
    for (const auto& request : images.requests()) EXPECT_FALSE(request.hasHeader("authorization"));
}

TEST_F(FrameTest, BrandingImagesAreKeptPerOrganizationAndTokensStayHome) {
    managementRig.backend.on("GET", QStringLiteral("/files/o1.png")).replyRaw(200, pngOf(Qt::red), "image/png");
    managementRig.backend.on("GET", QStringLiteral("/files/o2.png")).replyRaw(200, pngOf(Qt::blue), "image/png");
    design::ImageLoader::setShared(std::make_shared<design::NetworkImageLoader>(managementRig.backend.baseUrl(),
                                                                                [] { return QStringLiteral("secret-token"); }));
    // Has to run before publish(), because the published context makes the frame load its branding
    // at once and the rig must already answer for the new organization.
    const auto brandingOf = [&](const char* organizationId) {
        managementRig.organization = QString::fromLatin1(organizationId);
        managementRig.answerStats(QString::fromLatin1(organizationId));
        const std::string file =
            managementRig.backend.url(QStringLiteral("/files/%1.png").arg(organizationId)).toString().toStdString();
        managementRig.answerDetail(QString::fromLatin1(organizationId),
                                   Json{{"id", organizationId}, {"branding_config", {{"favicon_url", file}}}});
    };
    const auto centre = [](QWidget* frame) {
        const QImage shown = brandingTile(frame)->grab().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    };
    brandingOf("o1");
    publish(context("o1", {"o1", "o2"}, kAdminCodes));
    EnterpriseAdminShell* frame = open();
    // State and colour are tested together: after a switch the tile may still be in the loaded
    // state with the previous organization's picture.
    ASSERT_TRUE(testing::waitUntil([&] { return tileState(frame) == QLatin1String("loaded") && centre(frame) == Qt::red; }, 5s));
    const auto requests = managementRig.backend.requestsTo("GET", QStringLiteral("/files/o1.png"));
    // The frame loads branding more than once while opening, yet the image itself may be fetched
    // only a single time. This request goes to the loader's own origin, so here the token is
    // expected.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].header("authorization"), QByteArray("Bearer secret-token"));

    // A switch shows the other organization's image; going back reuses the first.
    brandingOf("o2");
    publish(context("o2", {"o1", "o2"}, kAdminCodes));
    EXPECT_TRUE(testing::waitUntil([&] { return tileState(frame) == QLatin1String("loaded") && centre(frame) == Qt::blue; }, 5s));
    settle(100);
    const auto fetched = [&] {
        return managementRig.backend.requestsTo("GET", QStringLiteral("/files/o1.png")).size() +
               managementRig.backend.requestsTo("GET", QStringLiteral("/files/o2.png")).size();
    };
    // Counts the requests for both files, so a repeated fetch of either one would show after the
    // way back to "o1". The settle before it lets late requests arrive first.
    const size_t before = fetched();
    brandingOf("o1");
    publish(context("o1", {"o1", "o2"}, kAdminCodes));
    EXPECT_TRUE(testing::waitUntil([&] { return tileState(frame) == QLatin1String("loaded") && centre(frame) == Qt::red; }, 5s));
    settle(100);
    EXPECT_EQ(fetched(), before);
    // A second frame gets the picture without a new request, which shows that the images are kept
    // for the process and not for one frame. The fixture clears them between tests.
    EnterpriseAdminShell* second = open();
    EXPECT_TRUE(
        testing::waitUntil([&] { return tileState(second) == QLatin1String("loaded") && centre(second) == Qt::red; }, 5s));
    settle(100);
    EXPECT_EQ(fetched(), before);
}

}  // namespace
}  // namespace nuvra
