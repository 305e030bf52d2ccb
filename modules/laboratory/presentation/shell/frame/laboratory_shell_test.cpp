// The laboratory shell against the in-process stand-in, signed in as its
// laboratory demo users; screenshots in Arabic and English.
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"

#include "core/config/nuvra_app_config.h"
#include "modules/laboratory/presentation/shell/frame/lab_facility_logo.h"
#include "modules/laboratory/presentation/shell/frame/lab_sidebar.h"
#include "modules/laboratory/presentation/shell/frame/lab_top_bar.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_registrar.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "nuvra_documents/src/runtime/document_studio_bridge.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/navigation/nuvra_breadcrumb.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/dynamic_builder/capability_panels/dynamic_lifecycle_reminder_panel.h"
#include "platform/dynamic_builder/capability_panels/dynamic_methodology_panel.h"
#include "platform/dynamic_builder/capability_panels/dynamic_test_results_panel.h"
#include "platform/dynamic_builder/capability_panels/dynamic_turnaround_panel.h"
#include "platform/dynamic_builder/fields_panel/dynamic_fields_list_builder.h"
#include "platform/dynamic_builder/formula_panel/dynamic_formula_builder_panel.h"
#include "platform/dynamic_builder/presentation/demo_definition.h"
#include "platform/dynamic_builder/presentation/dynamic_definition_builder_page.h"
#include "platform/dynamic_builder/presentation/dynamic_drafts_manager_dialog.h"
#include "platform/dynamic_builder/presentation/dynamic_general_info_panel.h"
#include "platform/dynamic_builder/presentation/dynamic_live_preview_panel.h"
#include "platform/dynamic_builder/services/dynamic_draft_storage_service.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/immersive_mode.h"
#include "platform/navigation/leave_guard.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/notifications/ui/notification_bell_button.h"
#include "platform/notifications/ui/notification_panel_overlay.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/routing/service/quillon_home.h"
#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/notifications/notification_endpoints.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;

const QString& kLabAdmin = nuvra::testing::demo_ids::users::labAdministrator;
const QString& kLabTechnician = nuvra::testing::demo_ids::users::technician;

// The builder on the filled demonstration definition, as a catalog test
// handed to it would be (the sidebar's entry opens a blank draft).
void openBuilderOnDemo(LaboratoryShell& shell) {
    // The definition travels as a typed value in a QVariant under the key "definition", the same
    // way any page argument does. Tests that need the demo content must call this after the shell
    // is open, since it navigates the shell's own state.
    const auto demo = dynamic_builder::demoDefinition(QDateTime::currentDateTime());
    shell.state().navigateTo(QStringLiteral("lab.dynamic_builder"),
                             QVariantMap{{QStringLiteral("definition"), QVariant::fromValue(demo)}});
}

// Holds one shell at a time and puts process-wide state back after each test. The order in a test
// is: register any extra endpoints, sign in, then open() the shell, because open() passes on the
// session that signing in left behind. Each test gets a new fixture object, so homeCalls starts at
// zero.
class LaboratoryShellTest : public LabShellClientTest {
protected:
    void SetUp() override {
        // Signing in needs these endpoints on the server. Tests that also need notification or
        // laboratory endpoints add them themselves before they open the shell.
        sandbox::registerIdentityEndpoints(server);
        pointClientAtServer();
        // The callback belongs to the process rather than to the fixture, and it captures this.
        // TearDown replaces it with an empty one so that it cannot run on a destroyed fixture.
        setGoHomeCallback([this] { ++homeCalls; });
        useLanguage(QStringLiteral("en"));
    }

    void TearDown() override {
        // The shell goes first, while the state its widgets use is still in place. The base
        // class's TearDown comes last for the same reason.
        shell.reset();
        setGoHomeCallback({});
        // The flag outlives the test, and a test may end with the drawer still open, as the
        // screenshot test does. Lowering it here lets the next test start from a known value;
        // immersive mode is reset for the same reason.
        documents::DocumentStudioBridge::setGlobalOverlayActive(false);
        ImmersiveMode::resetForTesting();
        LabShellClientTest::TearDown();
    }

    // Hides the base version and adds a check that the identity runtime really has a context. A
    // failing ASSERT leaves only this helper, not the test that called it.
    void signInAs(const QString& userId, const QString& email) {
        LabShellClientTest::signInAs(userId, email);
        ASSERT_TRUE(PlatformIdentityRuntime::instance().currentContext().has_value());
    }

    // Replaces the current shell. The new one is built before the old one is destroyed, so both
    // exist for a moment, and references or widget pointers taken from an earlier open() are
    // dangling afterwards.
    LaboratoryShell& open(LaboratoryShellParams params, int width) {
        // A session set by the test wins. Otherwise the fixture's session is used, but only when
        // it is a JSON object; a shell opened without a signed-in session gets no platformSession
        // at all.
        if (!params.platformSession && session.is_object()) params.platformSession = session;
        shell = std::make_unique<LaboratoryShell>(std::move(params));
        // The width decides the layout, so it is set before the shell is shown: 900 or more gives
        // the inline sidebar, less gives the drawer. The height is the same for every test.
        shell->resize(width, 720);
        shell->show();
        QCoreApplication::processEvents();
        return *shell;
    }

    static LaboratoryShellParams on(const char* pageId) {
        LaboratoryShellParams params;
        params.initialPageId = QString::fromLatin1(pageId);
        return params;
    }

    // The administrator's builder on the demo definition, its drafts kept in memory.
    void openDemoBuilderAsAdmin(dynamic_builder::DynamicDefinitionBuilderPage*& builder) {
        using dynamic_builder::DynamicDefinitionBuilderPage;
        using dynamic_builder::DynamicDraftStorageService;
        // The draft service is a singleton, so drafts from an earlier test could still be there.
        // It is reset first and then given an empty in-memory store, which is what lets the draft
        // tests count on finding exactly one draft.
        DynamicDraftStorageService::resetForTesting();
        DynamicDraftStorageService::instance().setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
        open(on("lab.command_center"), 1280);
        openBuilderOnDemo(*shell);
        // The predicate stores what it finds in the caller's pointer on each try, so builder is
        // set once the wait succeeds. Callers wrap this helper in ASSERT_NO_FATAL_FAILURE, because
        // a failure here would otherwise let them go on with a null builder.
        ASSERT_TRUE(nuvra::testing::waitUntil([&] { return (builder = shell->findChild<DynamicDefinitionBuilderPage*>()); }));
    }

    // Searches the whole shell, so it finds the entry both in the inline sidebar and in the
    // drawer. It returns null when the entry does not exist, and the access test relies on that to
    // tell a missing entry from a present one.
    QToolButton* navItem(const char* pageId) const {
        return shell->findChild<QToolButton*>(QStringLiteral("labNavItem:") + QString::fromLatin1(pageId));
    }
    // Each drawn item is a kind, a colon and its text, so separators are listed too: two crumbs
    // give three entries. The top bar must exist, so this cannot be called in immersive mode,
    // where topBar() is null.
    QStringList crumbs() const { return shell->topBar()->bar()->breadcrumb()->drawnItems(); }

    void save(const QString& name) { LabShellClientTest::save(name, 50); }

    int homeCalls = 0;
};

TEST_F(LaboratoryShellTest, At900TheSidebarIsInlineAndBelowItMovesIntoTheDrawer) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    // isCompact() tests width() < 900, so 900 is the narrowest wide layout and 899, used below, is
    // the widest compact one. The pair pins down the boundary from both sides.
    LaboratoryShell& wide = open(on("lab.command_center"), 900);
    EXPECT_FALSE(wide.isCompact());
    ASSERT_NE(wide.sidebar(), nullptr);
    EXPECT_TRUE(wide.sidebar()->isVisible());
    EXPECT_FALSE(wide.topBar()->bar()->sidebarToggle()->isVisible());

    wide.resize(899, 720);
    QCoreApplication::processEvents();
    EXPECT_TRUE(wide.isCompact());
    // The sidebar object still exists in the compact layout; it is only not visible while the
    // drawer is closed. In immersive mode, by contrast, sidebar() returns null.
    EXPECT_FALSE(wide.sidebar()->isVisible());
    EXPECT_TRUE(wide.topBar()->bar()->sidebarToggle()->isVisible());
    // The page survives the change of layout.
    EXPECT_EQ(wide.currentPage()->property("labPageKey").toString().section(QLatin1Char(':'), 1, 1), "lab.command_center");
}

TEST_F(LaboratoryShellTest, TheTopBarsBellPollsTheStandInAndViewAllOpensTheInboxHere) {
    // Registered before the shell opens, so that the bell's first request already finds an
    // endpoint to answer it.
    sandbox::registerNotificationEndpoints(server);
    signInAs(kLabTechnician, nuvra::testing::demo_ids::emails::technician);
    LaboratoryShell& frame = open(on("lab.command_center"), 1200);
    NotificationBellButton* bell = frame.topBar()->bell();
    ASSERT_NE(bell, nullptr);
    EXPECT_TRUE(frame.topBar()->bellSlot()->isAncestorOf(bell));
    EXPECT_TRUE(frame.topBar()->bar()->isAncestorOf(bell));
    EXPECT_EQ(bell->params().pollInterval, std::chrono::seconds(30));
    // No service given: the bell's own, over the signed-in session.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return bell->lastReportedCount().has_value(); }));
    // Only meaningful after the wait above: until a count has been reported, a displayed zero
    // would say nothing about the server's answer.
    EXPECT_GT(bell->displayedCount(), 0);

    // Pages come and go; the bell stays and keeps its count.
    frame.state().navigateTo(QStringLiteral("lab.requests"));
    QCoreApplication::processEvents();
    // Compares the pointers, so a new bell with the same count would fail here. Navigation may
    // replace the page but not the top bar's bell.
    EXPECT_EQ(frame.topBar()->bell(), bell);
    EXPECT_TRUE(frame.topBar()->bar()->isAncestorOf(bell));
    EXPECT_TRUE(bell->isVisible());

    bell->open();
    // The overlay appears and then loads its content, so the wait asks for both. Checking the
    // tiles as soon as the overlay exists could see an empty list that is still loading.
    NotificationPanelOverlay* overlay = nullptr;
    ASSERT_TRUE(nuvra::testing::waitUntil(
        [&] { return (overlay = frame.findChild<NotificationPanelOverlay*>()) && !overlay->panel()->isLoading(); }));
    EXPECT_FALSE(overlay->panel()->tiles().empty());
    // The inbox opens as a page of this shell: the active page id changes and the breadcrumb
    // follows, while the frame around it stays.
    overlay->panel()->viewAll();
    EXPECT_EQ(frame.state().activePageId(), "platform.notifications");
    EXPECT_EQ(crumbs().last(), "crumb:Notifications");
}

TEST_F(LaboratoryShellTest, TheDrawerOpensFromTheMenuRaisesTheOverlayFlagAndClosesAfterAnItem) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    LaboratoryShell& compact = open(on("lab.command_center"), 700);
    // Records every change of the flag, not just its final value, so the last check can require
    // exactly one raise and one drop. It is declared before the listening object and so destroyed
    // after it, which means the connection can never write to a dead vector.
    std::vector<bool> flags;
    QObject listening;  // ends the connection with the test
    QObject::connect(&documents::DocumentStudioBridge::globalOverlay(), &documents::ObservableFlag::changed, &listening,
                     [&flags](bool active) { flags.push_back(active); });
    compact.topBar()->bar()->sidebarToggle()->click();
    EXPECT_TRUE(compact.isDrawerOpen());
    EXPECT_TRUE(documents::DocumentStudioBridge::globalOverlayActive());
    ASSERT_TRUE(compact.sidebar()->isVisible());
    // In the drawer the sidebar is expanded and has neither pin nor footer.
    EXPECT_EQ(compact.sidebar()->width(), LabSidebar::kExpandedWidth);
    EXPECT_EQ(compact.sidebar()->findChild<QToolButton*>(QStringLiteral("labSidebarPin")), nullptr);
    EXPECT_EQ(compact.sidebar()->findChild<QToolButton*>(QStringLiteral("labSidebarFooterPin")), nullptr);
    save(QStringLiteral("shell_drawer_en"));

    ASSERT_NE(navItem("lab.requests"), nullptr);
    // The checks follow the click with no event processing in between, so both the navigation and
    // the closing of the drawer have to happen within the click itself.
    navItem("lab.requests")->click();
    EXPECT_EQ(compact.state().activePageId(), "lab.requests");
    EXPECT_FALSE(compact.isDrawerOpen());
    EXPECT_FALSE(documents::DocumentStudioBridge::globalOverlayActive());
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(LaboratoryShellTest, ImmersiveModeHidesTheChromeAndLeavingItRestoresIt) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    LaboratoryShell& frame = open(on("lab.catalog"), 1200);
    // Immersive mode is a process-wide switch that the shell follows, not a call on the shell. The
    // layout is checked after the pending events have been handled.
    ImmersiveMode::instance().enter();
    QCoreApplication::processEvents();
    // The chrome is gone rather than hidden: both accessors return null, so code that uses them
    // has to check for null while immersive mode is on.
    EXPECT_EQ(frame.sidebar(), nullptr);
    EXPECT_EQ(frame.topBar(), nullptr);
    EXPECT_EQ(frame.currentPage()->width(), 1200);
    ImmersiveMode::instance().exit();
    QCoreApplication::processEvents();
    // Asks the shell again instead of reusing a pointer from before, since the accessors were null
    // in between. The chrome that comes back need not be the same objects.
    ASSERT_NE(frame.sidebar(), nullptr);
    EXPECT_TRUE(frame.sidebar()->isVisible());
    EXPECT_TRUE(frame.topBar()->isVisible());
}

TEST_F(LaboratoryShellTest, AnUnpinnedSidebarOpensOnHoverAndPinningFromTheFooterKeepsItOpen) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    LaboratoryShell& frame = open(on("lab.command_center"), 1200);
    // This pointer is used to the end of the test: collapsing, hovering and pinning change the
    // sidebar's width and contents but do not replace the widget.
    LabSidebar* side = frame.sidebar();
    EXPECT_EQ(side->width(), LabSidebar::kExpandedWidth);
    // With an argument the call sets the pin state; without one, as in the placeholder test, it
    // flips it. A new shell starts pinned here, which is why the width was the expanded one just
    // before.
    frame.state().toggleSidebarPin(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(side->width(), LabSidebar::kCollapsedWidth);

    // The events are sent straight to the sidebar, so the result does not depend on where the real
    // mouse pointer is. sendEvent does not take ownership, so the same stack object can be sent
    // again further down.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(side, &enter);
    QCoreApplication::processEvents();
    EXPECT_EQ(side->width(), LabSidebar::kExpandedWidth);
    QToolButton* footer = side->findChild<QToolButton*>(QStringLiteral("labSidebarFooterPin"));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->text(), "Pin sidebar");

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(side, &leave);
    QCoreApplication::processEvents();
    EXPECT_EQ(side->width(), LabSidebar::kCollapsedWidth);

    QCoreApplication::sendEvent(side, &enter);
    QCoreApplication::processEvents();
    // Looked up again instead of reusing the earlier pointer, because the sidebar has collapsed
    // and expanded since then and its footer may have been rebuilt.
    side->findChild<QToolButton*>(QStringLiteral("labSidebarFooterPin"))->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.state().isSidebarPinned());
    QCoreApplication::sendEvent(side, &leave);
    QCoreApplication::processEvents();
    EXPECT_EQ(side->width(), LabSidebar::kExpandedWidth);
    // Widgets released with deleteLater can outlive a plain processEvents call and would still be
    // found by findChild. Handling the deferred deletions explicitly makes the next check see only
    // what is really left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(side->findChild<QToolButton*>(QStringLiteral("labSidebarFooterPin")), nullptr);
}

TEST_F(LaboratoryShellTest, TheTechnicianSeesOnlyTheGroupsHoldingPagesTheyMayOpen) {
    signInAs(kLabTechnician, nuvra::testing::demo_ids::emails::technician);
    LaboratoryShell& frame = open(on("platform.my_work"), 1200);
    const LabShellState& state = frame.state();
    // The expected entries are worked out from the navigation provider and the user's rights, not
    // from a fixed list, so new groups and items are covered without changing the test.
    for (const LabNavGroup& group : LabNavigationProvider::groups()) {
        bool anyOpen = false;
        for (const LabNavItem& item : group.items) {
            // Pages not built yet get no entry.
            const bool open = state.canOpenItem(item) && !LabPageRegistrar::isPlaceholder(item.id);
            // A group's header is expected as soon as one of its items is. With three items of
            // which only the second can be opened, this goes false, true, true, and the header
            // must be there with a single entry under it.
            anyOpen = anyOpen || open;
            // Compares presence with permission in both directions: an entry that is missing
            // although allowed fails just like one that is shown although not allowed.
            EXPECT_EQ(navItem(item.id.toLatin1().constData()) != nullptr, open) << item.id.toStdString();
        }
        EXPECT_EQ(frame.sidebar()->findChild<QWidget*>(QStringLiteral("labNavGroup:") + group.id) != nullptr, anyOpen)
            << group.id.toStdString();
    }
    // My Work is open to everyone and is the active item.
    ASSERT_NE(navItem("platform.my_work"), nullptr);
    EXPECT_TRUE(navItem("platform.my_work")->property("active").toBool());
    save(QStringLiteral("shell_technician_en"));
}

TEST_F(LaboratoryShellTest, APageTheUserMayNotOpenShowsAccessDeniedAndTheChromeStaysUsable) {
    signInAs(kLabTechnician, nuvra::testing::demo_ids::emails::technician);
    LaboratoryShell& frame = open(on("lab.document_studio"), 1200);
    const std::optional<LabNavItem> studio = LabNavigationProvider::findItem(QStringLiteral("lab.document_studio"));
    ASSERT_TRUE(studio.has_value());
    // States the precondition that gives the test its sense. If the demo technician were granted
    // this right, the checks below would fail for a reason that has nothing to do with the access
    // gate.
    ASSERT_FALSE(frame.state().canOpenItem(*studio)) << "the technician is expected not to hold the studio's right";
    EXPECT_EQ(frame.currentPage()->objectName(), "labAccessDenied");
    // Compared with the state rather than with a fixed value, because this check is about the
    // button following canGoBack(). The fixed expectation comes after the second page, when there
    // is certainly somewhere to go back to.
    EXPECT_EQ(frame.topBar()->bar()->backButton()->isEnabled(), frame.state().canGoBack());
    navItem("platform.my_work")->click();
    // The class is checked by its meta-object name, so the test does not need the page's type.
    EXPECT_EQ(QByteArray(frame.currentPage()->metaObject()->className()), QByteArray("nuvra::MyWorkPage"));
    EXPECT_TRUE(frame.topBar()->bar()->backButton()->isEnabled());
    // A refused page still takes its place in the history: going back from My Work returns to the
    // studio's entry, and the gate refuses it again.
    frame.topBar()->bar()->backButton()->click();
    EXPECT_EQ(frame.currentPage()->objectName(), "labAccessDenied");
}

TEST_F(LaboratoryShellTest, AnUnregisteredPageShowsThePlaceholderNamingItAndARegisteredOneIsBuilt) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    int built = 0;
    // Registered before the shell opens. The factory counts its calls, which later shows that the
    // page was built once and then kept.
    LabPageRegistrar::registerPage(QStringLiteral("lab.catalog"), [&built](QWidget* parent, LabShellState&) {
        ++built;
        auto* page = new QLabel(QStringLiteral("catalog page"), parent);
        page->setObjectName(QStringLiteral("lab.catalog"));
        return page;
    });
    LaboratoryShell& frame = open(LaboratoryShellParams{}, 1200);
    // With no initial page given, the shell starts on lab.my_tasks.
    EXPECT_EQ(frame.state().activePageId(), "lab.my_tasks");
    EXPECT_EQ(frame.currentPage()->objectName(), "labPagePlaceholder");
    EXPECT_EQ(frame.currentPage()->findChild<QLabel*>(QStringLiteral("labPlaceholderPageId"))->text(), "lab.my_tasks");
    // The trail falls back to the bare page id here, whereas the catalog page further down is
    // shown under its title, "Test Catalog".
    EXPECT_EQ(crumbs(), QStringList{"crumb:lab.my_tasks"});
    save(QStringLiteral("shell_placeholder_en"));

    frame.state().navigateTo(QStringLiteral("lab.catalog"));
    EXPECT_EQ(frame.currentPage()->objectName(), "lab.catalog");
    // The same view keeps its page through a hover or pin change.
    frame.state().toggleSidebarPin();
    // The pin change has just laid out the sidebar again; a count of two would mean that it had
    // also rebuilt the page and lost whatever the user had entered there.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(crumbs(), QStringList{"crumb:Test Catalog"});
}

TEST_F(LaboratoryShellTest, TheHomeEntryRunsTheReturnActionOrGoesToTheLauncher) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    int returned = 0;
    LaboratoryShellParams params = on("lab.command_center");
    params.onReturnHome = [&returned] { ++returned; };
    open(std::move(params), 1200);
    QWidget* home = shell->findChild<QWidget*>(QStringLiteral("labSidebarHome"));
    ASSERT_NE(home, nullptr);
    QTest::mouseClick(home, Qt::LeftButton);
    EXPECT_EQ(returned, 1);
    // The host's action replaces the trip to the launcher; the two never both run. The second
    // shell below has no such action, so the same click reaches the fixture's callback instead.
    EXPECT_EQ(homeCalls, 0);

    open(on("lab.command_center"), 1200);
    QTest::mouseClick(shell->findChild<QWidget*>(QStringLiteral("labSidebarHome")), Qt::LeftButton);
    EXPECT_EQ(homeCalls, 1);
}

TEST_F(LaboratoryShellTest, TheHomeEntryFollowsTheLanguageWhileOpen) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    open(on("lab.command_center"), 1200);
    auto homeName = [this] {
        QWidget* home = shell->findChild<QWidget*>(QStringLiteral("labSidebarHome"));
        return home ? home->accessibleName() : QStringLiteral("<none>");
    };
    EXPECT_EQ(homeName(), "Back to home");
    useLanguage(QStringLiteral("ar"));
    QEvent changed(QEvent::LanguageChange);  // what the program's installed translations send
    // sendEvent delivers the event before it returns, which is why an event on the stack is
    // enough; a posted event would have to be allocated on the heap.
    QCoreApplication::sendEvent(shell.get(), &changed);
    QCoreApplication::processEvents();
    EXPECT_EQ(homeName(), QString::fromUtf8("العودة للرئيسية"));
}

TEST_F(LaboratoryShellTest, LogoutIsTheHostsWhenItHasOne) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    int hostLogouts = 0;
    LaboratoryShellParams params = on("lab.command_center");
    params.onLogout = [&hostLogouts] { ++hostLogouts; };
    open(std::move(params), 1200);
    shell->topBar()->logout();
    // Gives any request still under way time to finish, so that a second logout started by the bar
    // would show up in the checks below.
    QTest::qWait(100);
    EXPECT_EQ(hostLogouts, 1);
    // The host ends the session; the bar does not end it a second time behind its back.
    EXPECT_FALSE(PlatformIdentityRuntime::instance().accessToken().isEmpty());
}

TEST_F(LaboratoryShellTest, TheTopBarNamesTheUserAndFollowsTheTrail) {
    // Checked before signing in, while there is no identity context: the name then falls back to a
    // fixed text. Once signed in, the display name is used, or the username when the display name
    // is empty.
    EXPECT_EQ(labTopBarUserName(), "Lab User");
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    EXPECT_EQ(labTopBarUserName(), PlatformIdentityRuntime::instance().currentContext()->identity.displayName.isEmpty()
                                       ? PlatformIdentityRuntime::instance().currentContext()->identity.username
                                       : PlatformIdentityRuntime::instance().currentContext()->identity.displayName);
    LaboratoryShellParams params = on("lab.command_center");
    params.initialArgs = QVariantMap{{QStringLiteral("tab"), QStringLiteral("kpi")}};
    LaboratoryShell& frame = open(std::move(params), 1200);
    // The page's arguments shape the trail: tab "kpi" adds "KPIs" as a second crumb after the
    // page's title. In the same way, sampleId "S-9" below appears in brackets in the last crumb.
    EXPECT_EQ(crumbs(), (QStringList{"crumb:Command Center", "separator:chevron_right", "crumb:KPIs"}));
    frame.state().navigateTo(QStringLiteral("lab.samples.detail"),
                             QVariantMap{{QStringLiteral("sampleId"), QStringLiteral("S-9")}});
    EXPECT_EQ(crumbs(), (QStringList{"crumb:Samples", "separator:chevron_right", "crumb:Sample details (S-9)"}));
}

TEST_F(LaboratoryShellTest, ScreenshotsInArabicAndEnglish) {
    signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        open(on("lab.command_center"), 1280);
        save(QStringLiteral("shell_wide_") + language);
        shell->state().toggleSidebarPin(false);
        QCoreApplication::processEvents();
        save(QStringLiteral("shell_collapsed_") + language);
        // 760 is under the limit of 900, so this new shell keeps its sidebar in the drawer and
        // openDrawer() has something to show.
        open(on("lab.requests"), 760);
        shell->openDrawer();
        save(QStringLiteral("shell_compact_drawer_") + language);
    }
}

TEST_F(LaboratoryShellTest, TheBuilderShowsTheLivePreviewWithReferenceRangeStatuses) {
    using namespace dynamic_builder;
    DynamicDefinitionBuilderPage* builder = nullptr;
    // The helper's own ASSERTs only return from the helper. This wrapper stops the test as well,
    // before the builder pointer is used.
    ASSERT_NO_FATAL_FAILURE(openDemoBuilderAsAdmin(builder));
    auto* preview = qobject_cast<DynamicLivePreviewPanel*>(builder->previewPanel());
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return preview->isVisible(); }));

    auto* hemoglobin = preview->findChild<design::NuvraTextField*>(QStringLiteral("previewInput_HGB"));
    ASSERT_NE(hemoglobin, nullptr);
    QTest::keyClicks(hemoglobin->lineEdit(), "18");
    QLabel* status = nullptr;
    ASSERT_TRUE(nuvra::testing::waitUntil([&] {
        // All status chips share one object name, so the right one is found by its fieldCode
        // property. Hidden chips are skipped, so the wait goes on until the chip for HGB is
        // actually shown.
        for (QLabel* label : preview->findChildren<QLabel*>(QStringLiteral("previewStatusChip"))) {
            if (label->property("fieldCode") == QStringLiteral("HGB") && !label->isHidden()) status = label;
        }
        return status != nullptr;
    }));
    // The value typed above, 18, lies over the upper limit of the demo definition's range for this
    // field, so the chip reads HIGH.
    EXPECT_EQ(status->text(), "HIGH");
    // Nothing entered in the preview changes the definition being built.
    EXPECT_FALSE(builder->hasUnsavedChanges());
    save(QStringLiteral("dynamic_builder_live_preview_en"));
}

TEST_F(LaboratoryShellTest, TheAdministratorSeesTheCapabilityTabsOfTheBuilder) {
    using namespace dynamic_builder;
    DynamicDefinitionBuilderPage* builder = nullptr;
    ASSERT_NO_FATAL_FAILURE(openDemoBuilderAsAdmin(builder));
    // Pairs each tab key with a check of its panel's type. The lambdas capture nothing, so they
    // convert to plain function pointers and the table needs no further storage.
    const struct {
        const char* key;
        bool (*isOwnPanel)(QWidget*);
    } tabs[] = {
        {"test_results", [](QWidget* w) { return qobject_cast<DynamicTestResultsPanel*>(w) != nullptr; }},
        {"methodology", [](QWidget* w) { return qobject_cast<DynamicMethodologyPanel*>(w) != nullptr; }},
        {"lifecycle_reminders", [](QWidget* w) { return qobject_cast<DynamicLifecycleReminderPanel*>(w) != nullptr; }},
        {"turnaround", [](QWidget* w) { return qobject_cast<DynamicTurnaroundPanel*>(w) != nullptr; }},
        {"fields", [](QWidget* w) { return qobject_cast<DynamicFieldsListBuilder*>(w) != nullptr; }},
        {"formulas", [](QWidget* w) { return qobject_cast<DynamicFormulaBuilderPanel*>(w) != nullptr; }},
    };
    for (const auto& tab : tabs) {
        const QString key = QString::fromLatin1(tab.key);
        builder->jumpToTab(key);
        EXPECT_EQ(builder->selectedTab(), key);
        QWidget* panel = builder->panel(key);
        ASSERT_NE(panel, nullptr) << tab.key;
        EXPECT_TRUE(tab.isOwnPanel(panel)) << tab.key;
        // The tab is selected at once, but its panel may become visible only after further events,
        // so visibility is waited for while the selection is checked directly.
        EXPECT_TRUE(nuvra::testing::waitUntil([&] { return panel->isVisible(); })) << tab.key;
    }
    // The demo definition's reference ranges are listed on the results tab.
    builder->jumpToTab(QStringLiteral("test_results"));
    // The loop above has already checked with qobject_cast that this key gives a panel of this
    // type, so a static_cast is enough here.
    auto* results = static_cast<DynamicTestResultsPanel*>(builder->panel(QStringLiteral("test_results")));
    EXPECT_FALSE(results->capability().referenceRanges.isEmpty());
    EXPECT_EQ(results->rows().size(), results->capability().referenceRanges.size());
    save(QStringLiteral("dynamic_builder_results_tab_en"));
}

TEST_F(LaboratoryShellTest, TheAdministratorSavesABuilderDraftAndFindsItInTheDrafts) {
    using namespace dynamic_builder;
    // The draft goes to the stand-in's test catalog before it is kept locally.
    sandbox::registerLaboratoryEndpoints(server);
    DynamicDefinitionBuilderPage* builder = nullptr;
    ASSERT_NO_FATAL_FAILURE(openDemoBuilderAsAdmin(builder));
    // The labPageKey property has several parts separated by colons; the second one, index 1, is
    // the page id.
    EXPECT_EQ(shell->currentPage()->property("labPageKey").toString().section(QLatin1Char(':'), 1, 1), "lab.dynamic_builder");

    auto* general = static_cast<DynamicGeneralInfoPanel*>(builder->panel(QStringLiteral("general")));
    QLineEdit* nameEn = general->field(DynamicGeneralInfoPanel::nameEn)->lineEdit();
    nameEn->setFocus();
    // Moves the cursor to the end without selecting anything, so the typed text is appended:
    // "Complete Blood Count" becomes "Complete Blood Count panel", the name expected in the drafts
    // list later.
    nameEn->end(false);
    QTest::keyClicks(nameEn, " panel");
    EXPECT_TRUE(builder->hasUnsavedChanges());
    EXPECT_TRUE(LeaveGuard::instance().isDirty);
    save(QStringLiteral("dynamic_builder_edited_en"));
    builder->header()->button(BuilderAction::saveDraft)->click();
    // Saving goes through the server, so the click only starts it. The unsaved mark is checked
    // once the builder is no longer busy.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !builder->isBusy(); }));
    EXPECT_FALSE(builder->hasUnsavedChanges());

    builder->header()->button(BuilderAction::drafts)->click();
    DynamicDraftsManagerDialog* dialog = nullptr;
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return (dialog = shell->findChild<DynamicDraftsManagerDialog*>()); }));
    // Exactly one, because openDemoBuilderAsAdmin started with an empty store and this test has
    // saved once.
    ASSERT_EQ(dialog->drafts().size(), 1);
    EXPECT_EQ(dialog->drafts().front().nameEn, QStringLiteral("Complete Blood Count panel"));
    dialog->reject();
    // The leave guard and the draft service are both shared by the whole process, and the
    // fixture's TearDown resets neither, so a test that edits and saves has to clean them up
    // itself.
    LeaveGuard::instance().setActive(false);
    DynamicDraftStorageService::resetForTesting();
}

TEST_F(LaboratoryShellTest, TheAdministratorAddsAFieldAndAFormulaAndReopensThemFromTheDrafts) {
    using namespace dynamic_builder;
    sandbox::registerLaboratoryEndpoints(server);
    DynamicDefinitionBuilderPage* builder = nullptr;
    ASSERT_NO_FATAL_FAILURE(openDemoBuilderAsAdmin(builder));

    builder->jumpToTab(QStringLiteral("fields"));
    auto* fields = qobject_cast<DynamicFieldsListBuilder*>(builder->panel(QStringLiteral("fields")));
    ASSERT_NE(fields, nullptr);
    // The later checks count from here rather than from a fixed number, so the demo definition can
    // gain or lose fields without breaking the test.
    const qsizetype before = builder->currentDefinition().fields.size();
    fields->addButton()->click();
    DynamicFieldEditorDialog* fieldEditor = nullptr;
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return (fieldEditor = fields->editor()) != nullptr; }));
    QLineEdit* code = fieldEditor->field(QStringLiteral("fieldCodeLabel"))->lineEdit();
    code->setFocus();
    // Selects whatever the editor has filled in, so that typing replaces it; otherwise "load"
    // would be added to the existing code.
    code->selectAll();
    QTest::keyClicks(code, "load");
    const auto& shown = fieldEditor->typeDropdown()->shownOptions();
    for (int i = 0; i < int(shown.size()); ++i) {
        // The signal carries a position in the list of shown options, so the index is looked up
        // there. Emitting it directly has the effect of a choice without opening the popup.
        if (shown[i].value == QLatin1String("NUMBER")) emit fieldEditor->typeDropdown()->indexChosen(i);
    }
    fieldEditor->applyButton()->click();
    ASSERT_EQ(builder->currentDefinition().fields.size(), before + 1);
    EXPECT_EQ(builder->currentDefinition().fields.back().dataType, "NUMBER");

    builder->jumpToTab(QStringLiteral("formulas"));
    auto* formulas = qobject_cast<DynamicFormulaBuilderPanel*>(builder->panel(QStringLiteral("formulas")));
    ASSERT_NE(formulas, nullptr);
    const qsizetype formulasBefore = formulas->formulas().size();
    formulas->openAddFormulaDialog();
    FormulaEditorDialog* formulaEditor = nullptr;
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return (formulaEditor = formulas->editor()) != nullptr; }));
    QTest::keyClicks(formulaEditor->targetField()->lineEdit(), "stress");
    QTest::keyClicks(formulaEditor->expressionField()->lineEdit(), "load / 2");
    // The expression refers to "load", the field added a moment ago, so the formula step has to
    // come after the field step.
    EXPECT_EQ(formulaEditor->currentCheck().state, formula_expression::Check::State::sound);
    formulaEditor->saveButton()->click();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return formulas->formulas().size() == formulasBefore + 1; }));

    builder->header()->button(BuilderAction::saveDraft)->click();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !builder->isBusy(); }));
    EXPECT_FALSE(builder->hasUnsavedChanges());

    // A fresh definition, then the draft again from the drafts dialog.
    const auto drafts = [&] {
        builder->header()->button(BuilderAction::drafts)->click();
        DynamicDraftsManagerDialog* dialog = nullptr;
        // An ASSERT cannot be used in a lambda that returns a value, so this is an EXPECT and the
        // callers check the returned pointer for null.
        EXPECT_TRUE(nuvra::testing::waitUntil([&] { return (dialog = shell->findChild<DynamicDraftsManagerDialog*>()); }));
        return dialog;
    };
    DynamicDraftsManagerDialog* dialog = drafts();
    ASSERT_NE(dialog, nullptr);
    dialog->newButton()->click();
    // The old dialog must be gone before the drafts are opened again, or findChild could return
    // the closing dialog instead of the new one.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !shell->findChild<DynamicDraftsManagerDialog*>(); }));
    // An empty field list shows that the blank definition is in place. Without this step, the
    // restored content could not be told from what was there before.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return builder->currentDefinition().fields.isEmpty(); }));
    dialog = drafts();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->restoreButtons().size(), 1);
    dialog->restoreButtons().front()->click();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return builder->currentDefinition().fields.size() == before + 1; }));
    EXPECT_EQ(builder->currentDefinition().fields.back().fieldCode, "load");
    // Formulas are kept apart from the fields, as a JSON array under "formulas" in the capability
    // data. The newest one is last, so back() is the formula added above.
    const Json& stored = builder->currentDefinition().capabilitiesData.at("formulas");
    ASSERT_EQ(qsizetype(stored.size()), formulasBefore + 1);
    EXPECT_EQ(stored.back().at("target_field_code"), "stress");
    builder->jumpToTab(QStringLiteral("formulas"));
    // The text is produced from the stored expression tree, so this shows that the formula
    // survived saving and restoring as a tree and still reads as it was typed.
    EXPECT_EQ(formulas->formulas().back().expressionAst.toExpressionString(), "load / 2");
    LeaveGuard::instance().setActive(false);
    DynamicDraftStorageService::resetForTesting();
}

TEST(LabFacilityLogoSource, Base64FirstThenTheAddress) {
    const QString pixel =
        QStringLiteral("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    const QString base = QStringLiteral("http://api.test");
    EXPECT_TRUE(labLogoSource(QStringLiteral("data:image/png;base64,") + pixel, QStringLiteral("/x.png"), base).image);
    EXPECT_TRUE(labLogoSource(pixel, std::nullopt, base).image);
    // Undecodable text falls through to the address, then to the placeholder.
    const LabLogoSource broken = labLogoSource(QStringLiteral("not-an-image"), QStringLiteral("/logos/f.png"), base);
    EXPECT_FALSE(broken.image);
    EXPECT_EQ(broken.address, QUrl(QStringLiteral("http://api.test/logos/f.png")));
    const LabLogoSource none = labLogoSource(QStringLiteral("not-an-image"), std::nullopt, base);
    EXPECT_FALSE(none.image || none.address);
    // The address may itself hold an embedded image. It is then decoded like the first argument,
    // and the leading space does not prevent that.
    EXPECT_TRUE(labLogoSource(std::nullopt, QStringLiteral(" data:image/png;base64,") + pixel, base).image);
    // An embedded image that cannot be decoded must not be passed on as an address to load.
    EXPECT_FALSE(labLogoSource(std::nullopt, QStringLiteral("data:image/png;base64,@@"), base).address);
    // A complete address is kept as it is; the base is put in front only of a relative path such
    // as /logos/f.png above.
    EXPECT_EQ(labLogoSource(std::nullopt, QStringLiteral("https://cdn.test/l.png"), base).address,
              QUrl(QStringLiteral("https://cdn.test/l.png")));
}

}  // namespace
}  // namespace nuvra::lab
