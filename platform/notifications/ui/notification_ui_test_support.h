#pragma once

// Shared by the notification screen tests: process-wide state reset between
// tests, the English interface, a recorded navigation and JSON builders.

#include "platform/common/async.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/notifications/notification_screen_test_support.h"
#include "platform/notifications/notification_test_support.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/tasks/my_work/my_work_application_context.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/ui_language.h"

#include <QApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <vector>

namespace nuvra::notifications_test {

// The demo administrator the screenshot tests sign in as, and the artifacts
// folder their pictures land in.
inline const QString& kDemoAdmin = nuvra::testing::demo_ids::users::administrator;
inline const QString kScreenshotArea = QStringLiteral("notifications");

inline Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

// Where navigation went: the page and record the active shell was asked for.
struct Navigation {
    QString pageId;
    QString entityId;
};

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        setContext(nullptr, nullptr);
        MyWorkApplicationContext::resolver = {};
        nuvra::testing::useUiLanguage(QStringLiteral("en"));
        PlatformRoutingService::resetForTesting();
        ModuleRouteRegistry::resetForTesting();
        ModuleRouteRegistry::registerShellNavigator(
            [this](QWidget*, const QString& pageId, const std::optional<QVariantMap>&, const std::optional<QString>& entity) {
                navigations.push_back({pageId, entity.value_or(QString())});
                return true;
            });
        setTaskErrorHandler([this](const QString& what, std::exception_ptr) { taskErrors << what; });
    }

    void TearDown() override {
        setTaskErrorHandler({});
        design::setControlThemeSource({});
        design::notifyControlThemeChanged();
        ModuleRouteRegistry::resetForTesting();
        PlatformRoutingService::resetForTesting();
        MyWorkApplicationContext::resolver = {};
        setContext(nullptr, nullptr);
        PlatformLocalizationEngine::resetForTesting();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    static void useLanguage(const QString& language) { speak(language); }

    template <typename Screen>
    static void settle(const Screen& screen) {
        settleScreen(screen);
    }

    // The language switch as the scaffold sends it to every window.
    static void retranslate(QWidget* window) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }

    std::vector<Navigation> navigations;
    QStringList taskErrors;
};

}  // namespace nuvra::notifications_test
