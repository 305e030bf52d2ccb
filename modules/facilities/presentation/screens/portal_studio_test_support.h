/*
 * Gives screen tests a fixture that runs the identity runtime and the facility services against a
 * scripted back end. SetUp starts the back end, points the API origin variable at it, signs in and
 * then resets the facility services; TearDown drains pending work first and then undoes those
 * steps. The free helpers build reply bodies, drain the event loop and read the toast on screen. A
 * test picks its facility with workAt, a call that SetUp leaves to it.
 */
#pragma once

// For the portal studio's screen tests: a scripted back end as the API
// origin, with the identity runtime signed in on it at a chosen facility.

#include "core/config/nuvra_app_config.h"
#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/services/facility_portal_facade_service.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace nuvra::facilities::testsupport {

// The scripted back end's portal calls: facility f1 has portal p1.
inline const QString kPortalOfFacility = QStringLiteral("/api/v1/public-portals/portals/by-facility/f1/");
inline const QString kPortalServices = QStringLiteral("/api/v1/public-portals/p1/services/");

// Wraps data as a successful reply: {"id": 1} becomes {"success": true, "data": {"id": 1}}.
inline Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        // processEvents leaves objects passed to deleteLater alone when no event loop is running,
        // so they are deleted here; the repeated rounds let events posted by one pass run in the
        // next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The message of the toast shown over `widget`'s window, empty when none.
inline QString shownToast(const QWidget* widget) {
    design::NuvraToastHost* host = design::NuvraToastHost::of(widget);
    return host && host->current() ? host->current()->message() : QString();
}

class ScriptedPortalBackEnd : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        // Read before the overwrite so that TearDown can put it back; the back end is already
        // started because its address is needed next.
        previousOrigin_ = qgetenv(kApiOriginVariable);
        qputenv(kApiOriginVariable, backend.baseUrl().toString().toUtf8());
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        IdentityRuntimeDependencies dependencies;
        dependencies.secureStore = std::make_shared<MemorySecureStore>();
        dependencies.identityBaseUrl = NuvraAppConfig::identityApiBaseUrl();
        PlatformIdentityRuntime::resetForTesting(dependencies);
        nuvra::testing::runTask(PlatformIdentityRuntime::instance().establishAuthenticatedSession(
            QStringLiteral("tok"), 900, QStringLiteral("admin@example.org"), std::nullopt, QStringLiteral("thisDeviceOnly"),
            QStringLiteral("u1")));
        FacilitiesFacade::resetForTesting();
        FacilityPortalFacadeService::resetForTesting();
    }

    void TearDown() override {
        // Widgets and late events go first, then the calls in flight, so that nothing still
        // running reaches a service after its reset.
        settle();
        nuvra::testing::endCallsInFlight(backend);
        FacilityPortalFacadeService::resetForTesting();
        FacilitiesFacade::resetForTesting();
        PlatformIdentityRuntime::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // A null array means the variable was not set at all, so it is removed and not set to an
        // empty value.
        if (previousOrigin_.isNull()) {
            qunsetenv(kApiOriginVariable);
        } else {
            qputenv(kApiOriginVariable, previousOrigin_);
        }
    }

    // The signed-in context now works at `facility`.
    static void workAt(const QString& facility) {
        PlatformIdentityRuntime::instance().updateContextFromMap(Json{
            {"runtime_context", Json{{"execution", Json{{"organization_id", "o1"}, {"facility_id", toStdString(facility)}}}}}});
    }

    // Only "ar" lays out right to left. This sets the direction and the font, not the localization
    // engine's language.
    static void useLanguage(const QString& language) {
        QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        nuvra::testing::ScreenshotLook::useFontFor(language);
    }

    nuvra::testing::TestBackend backend;
    nuvra::testing::ScreenshotLook look;

private:
    QByteArray previousOrigin_;
};

}  // namespace nuvra::facilities::testsupport
