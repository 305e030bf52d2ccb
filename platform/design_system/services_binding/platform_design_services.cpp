/*
 * Points the shared design services at the localization engine and the theme provider, and turns
 * their change signals into queued restyles. Installing again, for example after a reset, sets the
 * lambdas anew but connects the signals only once per process.
 */
#include "platform/design_system/services_binding/platform_design_services.h"

#include "platform/common/async.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/theme/provider/theme_provider.h"
#include "platform/theme/provider/theme_provider_scope.h"

#include <QPointer>

namespace nuvra::design {

namespace {

// Restyles are queued so they run after the new theme has been applied.
void restyleSoon() {
    QMetaObject::invokeMethod(
        ControlThemeNotifier::instance(), [] { notifyControlThemeChanged(); }, Qt::QueuedConnection);
}

void followProvider(theme::ThemeProvider* provider) {
    // Holds the single live connection, so a replaced provider stops causing restyles. On the
    // first call there is nothing to disconnect, and a null provider leaves none connected.
    static QMetaObject::Connection connection;
    QObject::disconnect(connection);
    if (provider) connection = QObject::connect(provider, &theme::ThemeProvider::changed, [] { restyleSoon(); });
}

}  // namespace

void installPlatformDesignServices() {
    auto& services = designServices();
    services.translate = [](const QString& key) { return PlatformLocalizationEngine::translate(key); };
    services.translateIn = [](const QString& ns, const QString& key) { return PlatformLocalizationEngine::translate(key, ns); };
    services.currentLanguage = [] { return PlatformLocalizationEngine::currentLanguage(); };
    services.setLanguage = [](const QString& code) {
        fireAndForget(PlatformLocalizationEngine::setLanguage(code), QStringLiteral("language switch"));
    };
    services.toggleLightDark = [](QWidget*) {
        // The runtime is asked for only when a provider is installed; otherwise the switch does
        // nothing.
        if (theme::ThemeProviderScope::of()) theme::ThemeProviderScope::runtimeOf().toggleLightDark();
    };

    // Without this flag a second install would connect again, and one language switch would
    // restyle twice.
    static bool connected = false;
    if (connected) return;
    connected = true;
    followProvider(theme::ThemeProviderScope::of());
    QObject::connect(&theme::ThemeProviderScope::instance(), &theme::ThemeProviderScope::providerChanged,
                     [](theme::ThemeProvider* provider) {
                         followProvider(provider);
                         restyleSoon();
                     });
    QObject::connect(PlatformLocalizationEngine::notifier(), &LocalizationNotifier::currentLanguageChanged,
                     [](const QString&) { restyleSoon(); });
}

}  // namespace nuvra::design
