#pragma once

// Shared by the tests that sign a demo account in against the stand-in back
// end and reach an enterprise page from the frame: the registries a module
// registration fills, the stand-in in this process or as its own process, and
// the sidebar entries.

#include "core/config/nuvra_app_config.h"
#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"
#include "modules/enterprise_admin/security/presentation/enterprise_stand_in_test_support.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_test_support.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/catalog_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/network/http_client.h"
#include "platform/routing/module_route_registry.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/stand_in_process_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace nuvra::enterprise_reach {

// The demo laboratory technician the reach tests sign in as or look up.
inline const QString& kTechnicianId = nuvra::testing::demo_ids::users::technician;
inline const QString& kTechnicianEmail = nuvra::testing::demo_ids::emails::technician;
// The sidebar's studios group.
inline const QString kStudiosGroup = QStringLiteral("enterpriseNavGroup:enterprise.studios");

// The administrators who open the module's pages, each in a language of its own.
struct ReachAccount {
    QString email;
    QString userId;
    const char* language;
};
inline const ReachAccount kAdministrators[] = {
    {nuvra::testing::demo_ids::emails::administrator, nuvra::testing::demo_ids::users::administrator, "ar"},
    {QStringLiteral("platform.admin@demo.nuvra.local"), nuvra::testing::demo_ids::users::platformAdministrator, "en"}};

// Forgets what a registration of the module filled in, so the next one starts afresh.
inline void resetRegistries() {
    PageRegistry::resetForTesting();
    ScreenRuntimeRegistry::resetForTesting();
    NuvraApplicationSDK::resetForTesting();
    ModuleRouteRegistry::resetForTesting();
    NuvraNavigationHierarchyRegistry::resetForTesting();
    EnterpriseAdminFacade::resetForTesting();
}

// The first shown button of that name under `root`.
inline QAbstractButton* visibleButton(const QWidget* root, const QString& name) {
    for (auto* button : root->findChildren<QAbstractButton*>(name)) {
        if (button->isVisible()) return button;
    }
    return nullptr;
}

// The frame's shown denial view, once it shows; null when it does not in time.
inline QWidget* shownDenialView(const QWidget& frame) {
    QWidget* denied = nullptr;
    testing::waitUntil([&] {
        denied = nullptr;
        for (QWidget* shown : frame.findChildren<QWidget*>(QStringLiteral("EnterpriseAccessDeniedScreen"))) {
            if (shown->isVisible()) denied = shown;
        }
        return denied != nullptr;
    });
    return denied;
}

// Waits for the sidebar button `entry`, unfolding the group button `group`
// while it is folded; false when the entry does not show in time.
inline bool sidebarShows(const QWidget& frame, const QString& group, const QString& entry,
                         std::chrono::milliseconds within = std::chrono::seconds(10)) {
    return testing::waitUntil(
        [&] {
            if (visibleButton(&frame, entry)) return true;
            if (auto* folded = visibleButton(&frame, group); folded && !folded->property("expanded").toBool()) folded->click();
            return false;
        },
        within);
}

// Shows the frame at `width` and waits until its context is ready.
inline bool frameReady(EnterpriseAdminShell& frame, int width = 1440) {
    frame.resize(width, 900);
    frame.show();
    return testing::waitUntil([&] { return frame.status() == EnterpriseShellContextStatus::ready; }, std::chrono::seconds(10));
}

// The first shown page of that kind under `root`, or null.
template <typename Page>
Page* shownPage(const QWidget& root) {
    for (auto* page : root.findChildren<Page*>()) {
        if (page->isVisible()) return page;
    }
    return nullptr;
}

// A screenshot under <artifacts>/<area> once the pending paints are done.
inline void shoot(QWidget* widget, const QString& area, const QString& name) {
    testing::waitUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_FALSE(testing::saveScreenshot(widget, area, name).isNull()) << name.toStdString();
}

// Switches the interface language as the program does: the catalogs and the
// direction, then a LanguageChange to every window.
inline void switchLanguage(const QString& language) {
    enterprise_test::useLanguage(language);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

// The stand-in in this process with the given families of endpoints, the
// demo administrator signed in to it and the module registered afresh.
struct SignedInFrameStandIn : enterprise_test::EnterpriseStandIn {
    explicit SignedInFrameStandIn(std::initializer_list<Family> families) : EnterpriseStandIn(families) {
        // As the program does before its first window: the interface starts in Arabic.
        enterprise_test::useLanguage(QStringLiteral("ar"));
        resetRegistries();
        EnterpriseAdminModule::registerModule();
    }
    ~SignedInFrameStandIn() { resetRegistries(); }
};

// The stand-in as its own process on a database of its own, with a password
// made for the run; the program signs in to it as one demo account after
// another.
class StandInProcessTest : public testing::StandInProcessFixture {
protected:
    StandInProcessTest() : StandInProcessFixture("Roles") {}

    void onStarted() override {
        previousOrigin = qgetenv(kApiOriginVariable);
        qputenv(kApiOriginVariable, standIn.origin().toUtf8());
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    }

    void TearDown() override {
        waitForContext();
        resetRegistries();
        PlatformIdentityRuntime::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        CatalogStore::instance().resetForTesting();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        if (previousOrigin.isNull()) {
            qunsetenv(kApiOriginVariable);
        } else {
            qputenv(kApiOriginVariable, previousOrigin);
        }
    }

    // A context fetch, or a load a closed frame left running, must end before
    // the runtime and the services under it go.
    static void waitForContext() {
        testing::waitUntil(
            [] { return !PlatformIdentityRuntime::instance().isContextLoading() && HttpClient::callsInFlight() == 0; },
            std::chrono::seconds(15));
    }

    // The program signed in as `email`, with the module registered afresh.
    void signInProgram(const QString& email, const QString& userId) {
        waitForContext();
        resetRegistries();
        token = standIn.signIn(email, password);
        ASSERT_FALSE(token.isEmpty()) << email.toStdString();
        IdentityRuntimeDependencies dependencies;
        dependencies.secureStore = std::make_shared<MemorySecureStore>();
        dependencies.identityBaseUrl = NuvraAppConfig::identityApiBaseUrl();
        PlatformIdentityRuntime::resetForTesting(dependencies);
        testing::runTask(PlatformIdentityRuntime::instance().establishAuthenticatedSession(
            token, 900, email, std::nullopt, QStringLiteral("thisDeviceOnly"), userId));
        testing::runTask(PlatformIdentityRuntime::instance().fetchRuntimeContext());
        EnterpriseAdminModule::registerModule();
        afterSignIn();
    }

    // What a test registers or resets once the program has signed in anew.
    virtual void afterSignIn() {}

    // Signs `email` in, switches to `language` (empty: the current one stays)
    // and hands `visit` a ready frame.
    void withSignedInFrame(const QString& email, const QString& userId, const QString& language,
                           const std::function<void(EnterpriseAdminShell& frame)>& visit) {
        signInProgram(email, userId);
        if (HasFatalFailure()) return;
        if (!language.isEmpty()) enterprise_test::useLanguage(language);
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        ASSERT_TRUE(frameReady(frame));
        visit(frame);
    }

    // Each administrator in the account's language; stops at the first fatal failure.
    void forEachAdministrator(const std::function<void(EnterpriseAdminShell& frame, const QString& language)>& visit) {
        for (const ReachAccount& account : kAdministrators) {
            SCOPED_TRACE(account.email.toStdString());
            const QString language = QString::fromLatin1(account.language);
            withSignedInFrame(account.email, account.userId, language,
                              [&](EnterpriseAdminShell& frame) { visit(frame, language); });
            if (HasFatalFailure()) return;
        }
    }

    // The demo laboratory technician, in the current language.
    void asTechnician(const std::function<void(EnterpriseAdminShell& frame)>& visit) {
        withSignedInFrame(kTechnicianEmail, kTechnicianId, {}, visit);
    }

    QByteArray previousOrigin;
};

// The stand-in as its own process, the facility directory read from it and
// each full page a page opens (the access preview) shown on its own;
// `pushed` is the last one.
class FullPageStandInProcessTest : public StandInProcessTest {
protected:
    void SetUp() override {
        StandInProcessTest::SetUp();
        if (HasFatalFailure()) return;
        design::NuvraFacilityDirectory::setLoader(ui_access::test_support::standInFacilities());
        EnterpriseAdminShell::setFullPagePusher([this](QWidget*, QWidget* page) -> QCoro::Task<> {
            delete pushed.data();
            pushed = page;
            page->resize(1280, 900);
            page->show();
            co_return;
        });
    }

    void TearDown() override {
        delete pushed.data();
        waitForContext();
        testing::waitUntil([] { return false; }, std::chrono::milliseconds(500));
        EnterpriseAdminShell::setFullPagePusher({});
        design::NuvraFacilityDirectory::resetForTesting();
        StandInProcessTest::TearDown();
    }

    QPointer<QWidget> pushed;
};

}  // namespace nuvra::enterprise_reach
