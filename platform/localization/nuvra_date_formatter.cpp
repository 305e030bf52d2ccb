/*
 * Reads a QVariant as a date-time and writes it in a given language through ICU. tryParse() yields
 * a date-time or nothing, and formatSkeleton() takes a cached ICU formatter, gives it the value's
 * UTC offset and formats the instant. The public format functions for dates and times chain the
 * two and hand back the caller's fallback when nothing could be read. The formatter cache is
 * shared by these calls and its entries change during formatting, so formatting must stay on one
 * thread at a time.
 */
#include "platform/localization/nuvra_date_formatter.h"

#include "platform/localization/icu_text.h"

#include <QRegularExpression>

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace nuvra {

namespace {

// Drops the territory: "ar_IQ" becomes "ar", so regional variants of a language share one format.
QString languageOf(const QLocale& locale) { return QLocale::languageToCode(locale.language()); }

// `value` in the locale's language through `skeleton`, or `fallback` when it
// reads as no date.
QString formatParsedSkeleton(const QLocale& locale, const QVariant& value, const QString& fallback,
                             std::optional<NumberingSystem> numbers, const QString& skeleton) {
    const auto parsed = NuvraDateFormatter::tryParse(value);
    if (!parsed) return fallback;
    const QString language = languageOf(locale);
    // Digits asked for by the caller win; only without them does the language decide.
    return NuvraDateFormatter::formatSkeleton(*parsed, language, skeleton,
                                              numbers.value_or(NuvraDateFormatter::defaultNumberingSystem(language)));
}

// A cached formatter and the offset its time zone has; setting a zone costs
// more than formatting, so it is set only when the offset changes.
struct ZonedFormat {
    std::unique_ptr<icu::SimpleDateFormat> format;
    // Empty until the first use. An empty optional differs from every int, 0 included, so the
    // first call sets a zone even for a UTC value.
    std::optional<int> offsetMs;
};

// One formatter per language, skeleton and numbering system: building them
// is far slower than formatting.
ZonedFormat* formatterFor(const QString& language, const QString& skeleton, NumberingSystem numbers) {
    using Key = std::tuple<QString, QString, NumberingSystem>;
    // Entries are not removed, and a std::map does not move its nodes on insertion, so the
    // pointers returned below stay valid as the cache grows. Another container would have to keep
    // that promise.
    static std::map<Key, ZonedFormat> cache;
    const Key key{language, skeleton, numbers};
    if (auto found = cache.find(key); found != cache.end()) return &found->second;

    // Gives, for example, "ar@numbers=arab". Naming the digits explicitly keeps ICU's own default
    // for the language from deciding.
    const QString localeId = language + QStringLiteral("@numbers=") +
                             (numbers == NumberingSystem::arab ? QStringLiteral("arab") : QStringLiteral("latn"));
    const icu::Locale locale(localeId.toLatin1().constData());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) return nullptr;
    // A skeleton only lists the wanted fields; the generator puts them in the language's order.
    // "yMMMMd" leads to "March 5, 2024" in English and "5 Mart 2024" in Turkish.
    const icu::UnicodeString pattern = generator->getBestPattern(toIcuText(skeleton), status);
    if (U_FAILURE(status)) return nullptr;
    auto formatter = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    // A failure is not cached, so the next call with the same key tries again.
    if (U_FAILURE(status)) return nullptr;
    return &cache.emplace(key, ZonedFormat{std::move(formatter), std::nullopt}).first->second;
}

// Qt's ISO reader takes any punctuation as a separator ("2024/03/05"), so
// the text must first have one of the ISO-8601 shapes: a calendar date,
// optionally a time of hours and minutes (seconds and a fraction optional)
// after "T" or a blank, optionally "Z" or an offset.
bool hasIsoShape(const QString& text) {
    // Checks the shape, not the ranges: "2024-02-30" passes here and is refused later by Qt's
    // reader. A zone is accepted only after a time, as "Z", "+03", "+0300" or "+03:00".
    static const QRegularExpression shape(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}([T ]\d{2}:\d{2}(:\d{2}([.,]\d{1,9})?)?(Z|[+-]\d{2}(:?\d{2})?)?)?$)"));
    return shape.match(text).hasMatch();
}

// Compares exactly and with case, so the text has to be trimmed before.
bool isBlankMarker(const QString& text) {
    return text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("null") || text == QLatin1String("None");
}

}  // namespace

bool NuvraDateFormatter::hasDateSymbols(const QString& language) {
    // ICU's list is walked once, on the first call. Only the language part of each locale is kept,
    // so regional variants fall together in the set.
    static const std::set<QString> available = [] {
        std::set<QString> languages;
        int32_t count = 0;
        const icu::Locale* locales = icu::DateFormat::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i) languages.insert(QString::fromLatin1(locales[i].getLanguage()));
        return languages;
    }();
    return available.count(language) > 0;
}

NumberingSystem NuvraDateFormatter::defaultNumberingSystem(const QString& language) {
    return language == QLatin1String("ar") ? NumberingSystem::arab : NumberingSystem::latn;
}

std::optional<QDateTime> NuvraDateFormatter::tryParse(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    if (value.typeId() == QMetaType::QDateTime) {
        return value.toDateTime();
    }
    if (value.typeId() == QMetaType::QDate) {
        const QDate date = value.toDate();
        if (!date.isValid()) return std::nullopt;
        return QDateTime(date, QTime(0, 0));
    }
    // Other types are read through their text form: the number 20240305 becomes "20240305" and
    // fails the shape check.
    QString text = value.toString().trimmed();
    if (isBlankMarker(text) || !hasIsoShape(text)) return std::nullopt;
    // After the shape check ten characters can only be a bare date; the next longer form,
    // "2024-03-05T14:30", has sixteen.
    if (text.size() == 10) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (!date.isValid()) return std::nullopt;
        return QDateTime(date, QTime(0, 0));
    }
    // "2024-03-05 10:00" is read like "2024-03-05T10:00".
    if (text.size() > 10 && text[10] == u' ') text[10] = u'T';
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid()) return std::nullopt;
    // The result keeps the zone of the text: local time without one, otherwise UTC or the given
    // offset. formatSkeleton() relies on this to show the wall time as written.
    return parsed;
}

QString NuvraDateFormatter::formatSkeleton(const QDateTime& value, const QString& language, const QString& skeleton,
                                           NumberingSystem numbers) {
    // Replaced before the cache lookup, so languages unknown to ICU share the English formatters.
    const QString effective = hasDateSymbols(language) ? language : QStringLiteral("en");
    ZonedFormat* formatter = formatterFor(effective, skeleton, numbers);
    // Without a formatter the value still appears, as plain ISO text; the caller's fallback is not
    // known here.
    if (formatter == nullptr) return value.toString(Qt::ISODate);
    // Qt counts the offset in seconds, ICU in milliseconds: +03:00 is 10800, so 10800000. It is
    // the offset at this very moment, so daylight saving time is already included.
    const int offsetMs = value.offsetFromUtc() * 1000;
    if (formatter->offsetMs != offsetMs) {
        // The formatter takes ownership of the zone, so it must not be deleted here.
        formatter->format->adoptTimeZone(new icu::SimpleTimeZone(offsetMs, icu::UnicodeString(u"nuvra")));
        formatter->offsetMs = offsetMs;
    }
    icu::UnicodeString out;
    // ICU gets the instant and adds the offset back: 14:30 at +03:00 is passed as 11:30 UTC and
    // printed as 14:30.
    formatter->format->format(UDate(value.toMSecsSinceEpoch()), out);
    return fromIcuText(out);
}

QString NuvraDateFormatter::formatDate(const QLocale& locale, const QVariant& value, const QString& fallback,
                                       std::optional<NumberingSystem> numbers) {
    return formatParsedSkeleton(locale, value, fallback, numbers, QStringLiteral("yMMMMd"));
}

QString NuvraDateFormatter::formatTime(const QLocale& locale, const QVariant& value, const QString& fallback,
                                       std::optional<NumberingSystem> numbers) {
    return formatParsedSkeleton(locale, value, fallback, numbers, QStringLiteral("jm"));
}

QString NuvraDateFormatter::formatDateTime(const QLocale& locale, const QVariant& value, const QString& fallback,
                                           std::optional<NumberingSystem> numbers) {
    const auto parsed = tryParse(value);
    if (!parsed) return fallback;
    // Date and time are both formatted from the value parsed above; as a QDateTime it passes
    // through tryParse() unchanged, so the text is read once.
    const QString date = formatDate(locale, *parsed, fallback, numbers);
    if (date == fallback) return fallback;
    return date + QStringLiteral(" • ") + formatTime(locale, *parsed, fallback, numbers);
}

}  // namespace nuvra
