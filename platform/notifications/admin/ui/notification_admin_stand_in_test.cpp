// The administration page against the in-process stand-in back end: what the
// stand-in answers is what the page reads, and writes round-trip.

#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/notifications/admin/ui/notification_admin_tab_strip.h"
#include "platform/notifications/admin/ui/notification_admin_ui_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/notifications/notification_administration.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/demo_account_ids.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QAbstractButton>
#include <QStackedWidget>
#include <QTest>

namespace nuvra {
namespace {

using namespace notifications_admin_test;

const QString& kAdmin = nuvra::testing::demo_ids::users::administrator;
const QString& kTechnician = nuvra::testing::demo_ids::users::technician;
// These ids must match dispatches in the demo data: the first starts out queued, and the second is
// one that can be retried.
const QString kQueued = QStringLiteral("6f1c2a10-0000-4000-8000-000000002130");
const QString kFailed = QStringLiteral("6f1c2a10-0000-4000-8000-000000002135");

// Puts the page in front of a real HTTP server in the same process, so that requests, access
// tokens and stored changes are exercised together. The server belongs to the fixture, so writes
// made in one test do not reach another.
class AdministrationOnStandIn : public AdminScreenTest {
protected:
    AdministrationOnStandIn() : server(sandbox::testsupport::quickSettings()) {}

    // The endpoints are registered before the server listens. listen() returns the port, which
    // completes the origin, and the demo's tenant and organization are set after the base set-up
    // so that they are the ones in force.
    void SetUp() override {
        AdminScreenTest::SetUp();
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerNotificationAdministrationEndpoints(server);
        origin = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.listen()));
        notifications_test::setContext(sandbox::demo::tenantId.toUtf8().constData(),
                                       sandbox::demo::organizationId.toUtf8().constData());
    }

    // The token is minted for the given user before the page is made, so its first load already
    // runs as that user. The service and client are new for each page, while the session is
    // shared.
    std::unique_ptr<NotificationAdministrationPage> pageFor(const QString& userId) {
        session->token = server.mintAccessToken(userId);
        return notifications_test::showSettled(
            std::make_unique<NotificationAdministrationPage>(
                std::make_shared<NotificationAdministrationService>(notifications_test::clientOn(origin, session))),
            {1000, 760});
    }

    void useInterface(const QString& language) {
        useLanguage(language);
        testing::ScreenshotLook::useFontFor(language);
    }

    // Only checks that an image was produced; its content is left to the eye.
    static void save(QWidget* screen, const QString& name) {
        QTest::qWait(150);
        const QImage image = testing::saveScreenshot(screen, QStringLiteral("notifications/admin"), name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }

    // The pointer leads into the page's snapshot, so it should not be kept across a reload; the
    // tests look the dispatch up again after each press. Null means that the uuid is not listed.
    static const NotificationDispatchItem* dispatch(const NotificationAdministrationPage& page, const QString& uuid) {
        for (const NotificationDispatchItem& d : page.snapshot().dispatches) {
            if (d.uuid == uuid) return &d;
        }
        return nullptr;
    }

    // Presses the card's button and waits for the action and its reload.
    static void press(NotificationAdministrationPage& page, const QString& card, const char* button) {
        // The tab is brought forward first, so that the simulated click lands on a button that is
        // showing.
        page.tabs()->select(NotificationAdministrationPage::dispatchesTab);
        QWidget* found = page.findChild<QWidget*>(card);
        ASSERT_NE(found, nullptr) << card.toStdString();
        auto* action = child<QAbstractButton>(found, button);
        ASSERT_NE(action, nullptr) << button;
        QTest::mouseClick(action, Qt::LeftButton);
        // The action is followed by a reload, so both flags have to clear before the new state can
        // be read.
        EXPECT_TRUE(testing::waitUntil([&] { return !page.isBusy() && !page.isLoading(); }));
        // Handles events still in the queue before the caller looks at the cards again.
        QCoreApplication::processEvents();
    }

    sandbox::SandboxServer server;
    QUrl origin;
    testing::ScreenshotLook look;
};

TEST_F(AdministrationOnStandIn, AdministratorLoadsTheDemoAndWritesRoundTrip) {
    // The loop only reads. Both passes use the same server, so a write made here would upset the
    // counts expected in the second language.
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useInterface(language);
        auto page = pageFor(kAdmin);
        ASSERT_FALSE(page->errorMessage().has_value()) << page->errorMessage()->toStdString();
        const NotificationAdministrationSnapshot& snapshot = page->snapshot();
        // No dispatch worker runs in process: the demo's queued dispatch has waited seven minutes.
        EXPECT_GE(snapshot.operations.oldestPendingAgeSeconds, 420);
        EXPECT_EQ(snapshot.operations.outboxPending, 2);
        EXPECT_FALSE(snapshot.operations.isPipelineHealthy);
        EXPECT_NE(page->findChild<QWidget*>(QStringLiteral("pipeline_alert")), nullptr);
        // An assertion rather than an expectation, because the next line indexes the second
        // template.
        ASSERT_EQ(snapshot.templates.size(), 2u);
        EXPECT_EQ(snapshot.templates[1].nextVersionNumber(), 4);
        ASSERT_EQ(snapshot.providerRoutes.size(), 3u);
        EXPECT_EQ(snapshot.dispatches.size(), 8u);
        for (int tab = 0; tab < 4; ++tab) {
            page->tabs()->select(tab);
            save(page.get(), QStringLiteral("stand_in_tab_%1_%2").arg(tab).arg(language));
        }
    }

    // A new page for the writes. The language is still English from the last pass, which is why
    // the picture's name below ends in "_en".
    auto page = pageFor(kAdmin);
    ASSERT_NE(dispatch(*page, kQueued), nullptr);
    EXPECT_EQ(dispatch(*page, kQueued)->status, "QUEUED");
    // Status is read from the reloaded snapshot, so it shows what the server stored and not just
    // what was clicked.
    press(*page, QStringLiteral("dispatch_card_") + kQueued, "btn_cancel_dispatch");
    EXPECT_EQ(dispatch(*page, kQueued)->status, "CANCELLED");
    press(*page, QStringLiteral("dispatch_card_") + kFailed, "btn_retry_dispatch");
    EXPECT_EQ(dispatch(*page, kFailed)->status, "QUEUED");
    // The retried dispatch was the only failed one, so moving it back to the queue brings the
    // count to zero.
    EXPECT_EQ(page->snapshot().operations.failed, 0);
    // The cancelled dispatch offers neither action any more.
    QWidget* card = page->findChild<QWidget*>(QStringLiteral("dispatch_card_") + kQueued);
    // The card is looked up again after the presses, because it has to reflect the reloaded state.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(child<QAbstractButton>(card, "btn_cancel_dispatch"), nullptr);
    save(page.get(), QStringLiteral("stand_in_dispatch_written_en"));
}

// The same page and server with another user's token: the refusal must appear as the page's error
// state.
TEST_F(AdministrationOnStandIn, LaboratoryTechnicianIsRefused) {
    auto page = pageFor(kTechnician);
    ASSERT_TRUE(page->errorMessage().has_value());
    // The cast brings both sides to the same pointer type for the comparison.
    EXPECT_EQ(page->body()->currentWidget(), static_cast<QWidget*>(page->errorState()));
    // A refused load leaves the snapshot without dispatches or routes, so no partial data stands
    // behind the error.
    EXPECT_TRUE(page->snapshot().dispatches.empty());
    EXPECT_TRUE(page->snapshot().providerRoutes.empty());
    save(page.get(), QStringLiteral("stand_in_refused_en"));
}

}  // namespace
}  // namespace nuvra
