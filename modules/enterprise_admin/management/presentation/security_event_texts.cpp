/*
 * Words a security event's code and time for display, falling back to readable text when no
 * translation or date is found.
 */
#include "modules/enterprise_admin/management/presentation/security_event_texts.h"

#include "platform/localization/code_texts.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"

namespace nuvra {

QString securityEventName(const QString& eventCode) {
    const QString code = eventCode.trimmed();
    // Text that is already words is returned trimmed, without a catalogue lookup.
    if (!looksLikeACode(code)) return code;
    const auto name = PlatformLocalizationEngine::findTranslation(QStringLiteral("auditEvent_") + code, u"enterprise_admin");
    return name ? *name : codeInWords(code);
}

// The fallback is the untrimmed stamp.
QString securityEventTime(const QString& stamp) { return formatDateTime(stamp.trimmed(), stamp); }

}  // namespace nuvra
