/*
 * Both functions ask afresh at each call, so a text fetched before a language change has to be
 * fetched again.
 */
#include "platform/notifications/ui/notification_ui_text.h"

#include "platform/localization/platform_localization_engine.h"
#include "platform/notifications/notification_strings.h"

namespace nuvra {

QString notificationUiLanguage() { return PlatformLocalizationEngine::currentLanguage(); }

QString notificationText(QStringView key) { return NotificationStrings::get(notificationUiLanguage(), key); }

}  // namespace nuvra
