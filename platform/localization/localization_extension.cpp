/*
 * Forwards short free functions to the two classes that do the work: text lookups go to
 * PlatformLocalizationEngine, dates to NuvraDateFormatter. The date forms without a locale ask the
 * engine for its current one at each call, so a string formatted before a language change keeps
 * the old language until it is formatted again. The "In" forms and tryParseDate() do not consult
 * the engine.
 */
#include "platform/localization/localization_extension.h"

#include "platform/localization/nuvra_date_formatter.h"
#include "platform/localization/platform_localization_engine.h"

namespace nuvra {

QString tr(QStringView key, const TranslationArgs& args, QStringView ns) {
    return PlatformLocalizationEngine::translate(key, ns, args);
}

// The engine takes the namespace before the arguments, the reverse of the order here.
QString tr(const char* key, const TranslationArgs& args, const char* ns) {
    return PlatformLocalizationEngine::translate(QString::fromUtf8(key), QString::fromUtf8(ns), args);
}

QString trCode(const QString& code, const QString& fallback) { return PlatformLocalizationEngine::trCode(code, fallback); }

QString formatDate(const QVariant& value, const QString& fallback) {
    return NuvraDateFormatter::formatDate(PlatformLocalizationEngine::currentLocale(), value, fallback);
}

QString formatTime(const QVariant& value, const QString& fallback) {
    return NuvraDateFormatter::formatTime(PlatformLocalizationEngine::currentLocale(), value, fallback);
}

QString formatDateTime(const QVariant& value, const QString& fallback) {
    return NuvraDateFormatter::formatDateTime(PlatformLocalizationEngine::currentLocale(), value, fallback);
}

QString formatDateIn(const QLocale& locale, const QVariant& value, const QString& fallback) {
    return NuvraDateFormatter::formatDate(locale, value, fallback);
}

QString formatTimeIn(const QLocale& locale, const QVariant& value, const QString& fallback) {
    return NuvraDateFormatter::formatTime(locale, value, fallback);
}

QString formatDateTimeIn(const QLocale& locale, const QVariant& value, const QString& fallback) {
    return NuvraDateFormatter::formatDateTime(locale, value, fallback);
}

// The text is wrapped in a QVariant on the way, so it takes the string branch of tryParse().
std::optional<QDateTime> tryParseDate(const QString& text) { return NuvraDateFormatter::tryParse(text); }

}  // namespace nuvra
