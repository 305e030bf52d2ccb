/*
 * Checks that one registerScreens call makes the support form reachable as a screen, by page id,
 * by route and from the avatar menu, and the desk from its menu entry. The registries are shared
 * by the whole process, so the fixture clears them around each test. Instead of showing pages, the
 * tests install a pusher that records them, then look at the recorded widget before its deferred
 * deletion runs.
 */
#include "platform/support/support_platform_onboarding.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "platform/design_system/support/design_services.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/support/presentation/admin_support_tickets_screen.h"
#include "platform/support/presentation/support_ticket_create_screen.h"
#include "testing/run_task.h"

#include <QCoreApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;
using testing::waitUntil;

class SupportOnboarding : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    // Recorded pages were only marked with deleteLater, so they are destroyed here first, while
    // the registrations still exist. The reset then also drops the pusher, which holds a pointer
    // to this fixture.
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        reset();
    }
    // Puts back every registry that registerScreens or a test writes to. One left out would carry
    // its entries into the next test and defeat the checks made before registration.
    static void reset() {
        NuvraApplicationSDK::resetForTesting();
        ScreenRuntimeRegistry::resetForTesting();
        PageRegistry::resetForTesting();
        ModuleRouteRegistry::resetForTesting();
        PlatformRoutingService::resetForTesting();
        design::resetDesignServices();
    }
    // Pages pushed over the screen, as forms.
    void recordPushes() {
        // Stands in for real navigation: it notes the page, schedules its deletion and finishes at
        // once. deleteLater keeps the widget alive until events are handled, so a test can inspect
        // it right after the push.
        PlatformRoutingService::setFullPagePusher([this](QWidget*, QWidget* page) -> QCoro::Task<> {
            // The cast gives null for any other kind of page, so the later isNull checks catch a
            // wrong page as well as a deleted one.
            pushed.push_back(qobject_cast<SupportTicketCreateScreen*>(page));
            page->deleteLater();
            co_return;
        });
    }
    // QPointer turns null when the widget is destroyed, so a late look at a page fails a check
    // instead of reading freed memory.
    std::vector<QPointer<SupportTicketCreateScreen>> pushed;
};

TEST_F(SupportOnboarding, TheFormIsAScreenAndTwoEmbeddedPages) {
    EXPECT_FALSE(design::designServices().openSupportTicketForm) << "no contact entry before the form is registered";
    SupportPlatformOnboarding::registerScreens();
    const auto contract = ScreenRuntimeRegistry::screen(QStringLiteral("platform.support.create"));
    ASSERT_TRUE(contract.has_value());
    EXPECT_EQ(contract->appCode, QStringLiteral("platform"));
    EXPECT_EQ(contract->titleKey, QStringLiteral("supportCreateTicketTitle"));
    EXPECT_EQ(contract->titleAr, QStringLiteral("اتصل بنا / التبليغ عن مشكلة ومقترح"));
    EXPECT_EQ(contract->titleEn, QStringLiteral("Contact Us / Support & Feedback"));
    EXPECT_EQ(contract->route, QStringLiteral("/support/create"));
    // The pages are built without a parent, so the test has to own them.
    std::vector<std::unique_ptr<QWidget>> built;
    built.emplace_back(contract->builder(nullptr));
    for (const char* id : {"platform.support.create", "platform.contact_support"}) {
        built.emplace_back(PageRegistry::instance().build(QString::fromLatin1(id), nullptr));
    }
    for (const auto& page : built) {
        auto* form = qobject_cast<SupportTicketCreateScreen*>(page.get());
        ASSERT_NE(form, nullptr);
        // The top bar is what tells the two forms apart: the embedded form has none, because the
        // shell around it supplies the frame.
        EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("support_top_bar")), nullptr) << "embedded";
        // Nothing passed a route here, so this is the form's default.
        EXPECT_EQ(form->pageRouteSent(), QStringLiteral("Mobile / Desktop"));
    }
    EXPECT_TRUE(design::designServices().openSupportTicketForm);
}

TEST_F(SupportOnboarding, SupportRoutesOpenInTheShellElseAsAPageSendingTheRoute) {
    SupportPlatformOnboarding::registerScreens();
    recordPushes();
    // The navigator captures this by reference, so changing it later changes the shell's answer
    // without registering again.
    bool shellTakes = false;
    std::vector<QString> offered;
    // The return value decides: true means the shell shows the page, false lets routing go on to
    // push one.
    ModuleRouteRegistry::registerShellNavigator(
        [&](QWidget*, const QString& pageId, const std::optional<QVariantMap>& args, const std::optional<QString>&) {
            offered.push_back(pageId);
            EXPECT_FALSE(args.has_value());
            return shellTakes;
        });
    QWidget origin;
    // Page ids and paths, including the laboratory's own, all lead to the same form. The form must
    // send the spelling that was asked for, not the page id it resolved to.
    const QStringList routes = {"platform.support.create", "platform.contact_support", "lab.contact_support",
                                "/laboratory/contact-support", "/support/create"};
    for (const QString& route : routes) {
        runTask(PlatformRoutingService::navigateTo(&origin, route));
        ASSERT_FALSE(pushed.empty()) << route.toStdString();
        ASSERT_FALSE(pushed.back().isNull()) << route.toStdString();
        EXPECT_NE(pushed.back()->findChild<QWidget*>(QStringLiteral("support_top_bar")), nullptr) << "a page of its own";
        EXPECT_EQ(pushed.back()->pageRouteSent(), route);
    }
    // The shell is asked exactly once per route, even though it refuses each time.
    EXPECT_EQ(offered.size(), std::size_t(routes.size()));
    EXPECT_EQ(offered.front(), QStringLiteral("platform.support.create"));

    shellTakes = true;
    // Earlier pages stay in the list, so an unchanged size shows that nothing was pushed this
    // time.
    const std::size_t before = pushed.size();
    runTask(PlatformRoutingService::navigateTo(&origin, QStringLiteral("/support/create")));
    EXPECT_EQ(pushed.size(), before) << "the shell shows it";
}

TEST_F(SupportOnboarding, TheAvatarMenuEntryOpensTheForm) {
    SupportPlatformOnboarding::registerScreens();
    recordPushes();
    QWidget origin;
    design::designServices().openSupportTicketForm(&origin);
    // The entry starts its task without waiting for it, so the page may arrive only after the call
    // has returned.
    ASSERT_TRUE(waitUntil([&] { return !pushed.empty(); }));
    ASSERT_FALSE(pushed.back().isNull());
    // The menu passes no route, so the default is sent.
    EXPECT_EQ(pushed.back()->pageRouteSent(), QStringLiteral("Mobile / Desktop"));
}

TEST_F(SupportOnboarding, TheAvatarMenuDeskEntryPushesTheDeskAsAPage) {
    EXPECT_FALSE(design::designServices().openAdminSupportTickets) << "no desk entry before the desk is registered";
    SupportPlatformOnboarding::registerScreens();
    // An assertion, since calling an empty std::function below would throw.
    ASSERT_TRUE(design::designServices().openAdminSupportTickets);
    std::vector<QPointer<AdminSupportTicketsScreen>> desks;
    // recordPushes casts to the form, so the desk needs a recorder of its own. It captures the
    // local list by reference, which is why the test waits for the push before it ends.
    PlatformRoutingService::setFullPagePusher([&](QWidget*, QWidget* page) -> QCoro::Task<> {
        desks.push_back(qobject_cast<AdminSupportTicketsScreen*>(page));
        page->deleteLater();
        co_return;
    });
    // Without a superuser's context the desk it pushes refuses and loads nothing.
    PlatformIdentityRuntime::instance().currentContextNotifier.setValue(std::nullopt);
    QWidget origin;
    design::designServices().openAdminSupportTickets(&origin);
    ASSERT_TRUE(waitUntil([&] { return !desks.empty(); }));
    ASSERT_FALSE(desks.back().isNull());
    // The desk is pushed even without a superuser; the refusal comes from the page itself and not
    // from the menu callback.
    EXPECT_TRUE(desks.back()->showsRefusal());
}

}  // namespace
}  // namespace nuvra
