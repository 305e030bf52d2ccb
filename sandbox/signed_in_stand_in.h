#pragma once

// For widget tests: the program's own identity runtime signed in to an
// in-process stand-in as a demo user, with the API origin pointed at it.
// Everything it changes is put back when it ends.

#include "core/config/nuvra_app_config.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/sandbox_server.h"
#include "testing/run_task.h"

#include <QGuiApplication>

#include <memory>

namespace nuvra::sandbox::testsupport {

class SignedInStandIn {
public:
    // `server` has its families registered and is not listening yet.
    explicit SignedInStandIn(SandboxServer& server, const QString& userId = homedemo::adminUserId,
                             const QString& email = demo::adminEmail) {
        const quint16 port = server.listen();
        previousOrigin_ = qgetenv(kApiOriginVariable);
        qputenv(kApiOriginVariable, (QStringLiteral("http://127.0.0.1:") + QString::number(port)).toUtf8());
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        IdentityRuntimeDependencies dependencies;
        dependencies.secureStore = std::make_shared<MemorySecureStore>();
        dependencies.identityBaseUrl = NuvraAppConfig::identityApiBaseUrl();
        PlatformIdentityRuntime::resetForTesting(dependencies);
        nuvra::testing::runTask(PlatformIdentityRuntime::instance().establishAuthenticatedSession(
            server.mintAccessToken(userId), 900, email, std::nullopt, QStringLiteral("thisDeviceOnly"), userId));
        // The organization header of every call comes from the runtime context.
        nuvra::testing::runTask(PlatformIdentityRuntime::instance().fetchRuntimeContext());
    }

    ~SignedInStandIn() {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // A context fetch a test left running (a refresh after a write) must end
        // before its runtime goes, or it resumes into freed memory.
        nuvra::testing::waitUntil([] { return !PlatformIdentityRuntime::instance().isContextLoading(); },
                                  std::chrono::seconds(15));
        PlatformIdentityRuntime::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        if (previousOrigin_.isNull()) {
            qunsetenv(kApiOriginVariable);
        } else {
            qputenv(kApiOriginVariable, previousOrigin_);
        }
    }

    SignedInStandIn(const SignedInStandIn&) = delete;
    SignedInStandIn& operator=(const SignedInStandIn&) = delete;

    // The interface language, with the layout direction that goes with it.
    static void useLanguage(const QString& language) {
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    }

private:
    QByteArray previousOrigin_;
};

}  // namespace nuvra::sandbox::testsupport
