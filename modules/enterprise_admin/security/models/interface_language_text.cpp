/*
 * Picks the translated variant of a JSON text member, falling back to the plain one.
 */
#include "modules/enterprise_admin/security/models/interface_language_text.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "platform/localization/platform_localization_engine.h"

namespace nuvra::records {

QString textInInterfaceLanguage(const Json& json, std::string_view key, const QString& fallback) {
    // Two letters are kept, so a language such as "ar-EG" still leads to "name_ar".
    const std::string inLanguage = std::string(key) + "_" + PlatformLocalizationEngine::currentLanguage().left(2).toStdString();
    // Trimming makes a translation of mere spaces count as missing.
    const QString own = text(json, inLanguage).trimmed();
    return own.isEmpty() ? text(json, key, fallback) : own;
}

}  // namespace nuvra::records
