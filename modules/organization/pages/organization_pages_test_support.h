/*
 * Puts the process-wide language, route registry, home callback and layout direction into a known
 * state before each test and back again afterwards, so no test sees what another left behind. A
 * test builds its page on service(), whose requests go to the scripted back end, and then reads
 * toastText() or homeCalls to learn how the page reacted.
 */
#pragma once

// Shared by the organization page tests: the packaged catalogs in one
// language, a window with a toast host, a scripted back end and a service on it.

#include "modules/organization/data/organization_service.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/quillon_home.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::organization_test {

inline Json envelope(const Json& data) { return Json{{"success", true}, {"data", data}}; }

class PagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The memory store is in place before a language is chosen, so the choice is made against
        // it.
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        useLanguage(QStringLiteral("en"));
        ModuleRouteRegistry::resetForTesting();
        setGoHomeCallback([this] { ++homeCalls; });
        backend.start();
        window.resize(1100, 860);
        toasts = std::make_unique<design::NuvraToastHost>(&window);
    }
    void TearDown() override {
        // The callback captures this fixture, so it must be gone before the fixture is destroyed.
        setGoHomeCallback({});
        ModuleRouteRegistry::resetForTesting();
        toasts.reset();
        PlatformLocalizationEngine::resetForTesting();
        // Layout direction belongs to the whole application; an Arabic test would otherwise leave
        // the next one mirrored.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Runs the language task to its end before setting the direction, so a page built afterwards
    // sees both. Only the exact code "ar" mirrors the layout.
    static void useLanguage(const QString& language) {
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    }

    std::shared_ptr<OrganizationService> service() {
        return std::make_shared<OrganizationService>(
            nuvra::testing::clientOn(backend.baseUrl(), QStringLiteral("tok-1"), QStringLiteral("org-1")));
    }

    // Empty when no toast is showing.
    QString toastText() const {
        const design::NuvraToast* toast = toasts->current();
        return toast ? toast->message() : QString();
    }

    nuvra::testing::TestBackend backend;
    QWidget window;
    // Declared after the window it is built on, so it is destroyed first even without the reset in
    // TearDown.
    std::unique_ptr<design::NuvraToastHost> toasts;
    int homeCalls = 0;
};

}  // namespace nuvra::organization_test
