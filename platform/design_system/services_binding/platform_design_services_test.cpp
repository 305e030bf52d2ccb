/*
 * Checks that the installed services give the same answers as the localization engine and that a
 * language signal leads to one restyle, delivered by the event loop.
 */
#include "platform/design_system/services_binding/platform_design_services.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/localization/platform_localization_engine.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(PlatformDesignServices, TextsLanguageAndRestyles) {
    PlatformLocalizationEngine::resetForTesting();
    installPlatformDesignServices();
    auto& services = designServices();
    EXPECT_EQ(services.currentLanguage(), PlatformLocalizationEngine::currentLanguage());
    EXPECT_EQ(services.translate("no_such_key_here"), PlatformLocalizationEngine::translate(u"no_such_key_here"));
    services.toggleLightDark(nullptr);  // no provider installed: nothing happens

    QSignalSpy restyles(ControlThemeNotifier::instance(), &ControlThemeNotifier::changed);
    // The signal is emitted by hand, so only the path from signal to restyle is exercised and no
    // language is loaded.
    emit PlatformLocalizationEngine::notifier()->currentLanguageChanged("en");
    EXPECT_EQ(restyles.count(), 0);  // queued after the switch has been applied
    QCoreApplication::processEvents();
    EXPECT_EQ(restyles.count(), 1);
    // Clears the shared services for later tests; the signal connections made by the install
    // remain.
    resetDesignServices();
}

}  // namespace
}  // namespace nuvra::design
