/*
 * Chooses which name of a record to show by trying fields in turn, where a missing, non-text or
 * blank field simply passes the choice on to the next.
 */
#include "platform/localization/record_name.h"

#include "platform/localization/platform_localization_engine.h"

namespace nuvra {

namespace {

// Absent, not a string and only spaces all give an empty text, so callers need a single test.
QString textUnder(const Json& record, const std::string& key) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_string()) return {};
    return toQString(found->get<std::string>()).trimmed();
}

QString languageOrCurrent(const QString& language) {
    return language.isEmpty() ? PlatformLocalizationEngine::currentLanguage() : language;
}

}  // namespace

QString recordName(const Json& record, std::string_view key, const QString& language) {
    if (!record.is_object()) return {};
    const std::string base(key);
    // Only the first two letters count: "ar-IQ" looks under "name_ar".
    const QString own = textUnder(record, base + '_' + languageOrCurrent(language).left(2).toLower().toStdString());
    if (!own.isEmpty()) return own;
    const QString name = textUnder(record, base);
    return name.isEmpty() ? textUnder(record, base + "_ar") : name;
}

QString nameInLanguage(const QString& name, const QString& arabicName, const QString& language) {
    const bool arabic = languageOrCurrent(language).startsWith(QLatin1String("ar"));
    if (arabic && !arabicName.trimmed().isEmpty()) return arabicName.trimmed();
    // Reached for Arabic too when the Arabic name is blank.
    return name.trimmed().isEmpty() ? arabicName.trimmed() : name.trimmed();
}

}  // namespace nuvra
