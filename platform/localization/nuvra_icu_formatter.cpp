/*
 * Turns numbers and date-times into localized text with ICU and strips the outer marks before
 * handing it back. The number methods and pattern() fetch an ICU formatter from a static map,
 * building it on first use; skeleton() goes through NuvraDateFormatter instead. The locale names
 * given to ICU here carry a digit keyword, so digit choice follows defaultNumberingSystem(). The
 * maps have no lock and pattern() changes the formatter it fetched, so calls must stay on one
 * thread.
 */
#include "platform/localization/nuvra_icu_formatter.h"

#include "platform/localization/icu_text.h"
#include "platform/localization/nuvra_date_formatter.h"

#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace nuvra {

namespace {

// The digits are asked for explicitly: ICU's default for a locale can change.
icu::Locale icuLocale(const QString& locale) {
    // The choice travels as a locale keyword: "ar" becomes "ar@numbers=arab" and "en" becomes
    // "en@numbers=latn".
    const bool arabic = NuvraDateFormatter::defaultNumberingSystem(locale) == NumberingSystem::arab;
    const QString id = locale + QStringLiteral("@numbers=") + (arabic ? QStringLiteral("arab") : QStringLiteral("latn"));
    return icu::Locale(id.toLatin1().constData());
}

bool isMark(QChar c) { return c.isSpace() || c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C); }

// The locale's decimal formatter of that style, or null when ICU has none.
std::unique_ptr<icu::DecimalFormat> decimalFormat(const QString& locale, UNumberFormatStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> base(icu::NumberFormat::createInstance(icuLocale(locale), style, status));
    // The cast to DecimalFormat below is unchecked, so the type is tested first; on this path base
    // still owns the object and frees it.
    if (U_FAILURE(status) || dynamic_cast<icu::DecimalFormat*>(base.get()) == nullptr) return nullptr;
    return std::unique_ptr<icu::DecimalFormat>(static_cast<icu::DecimalFormat*>(base.release()));
}

// Null when ICU cannot build it; the failure is kept so it is not retried.
icu::DecimalFormat* currencyFormat(const QString& locale, int digits) {
    static std::map<std::pair<QString, int>, std::unique_ptr<icu::DecimalFormat>> cache;
    const std::pair<QString, int> key{locale, digits};
    // A stored null is found here as well, which is how a failed build is answered without asking
    // ICU again.
    if (auto found = cache.find(key); found != cache.end()) return found->second.get();
    std::unique_ptr<icu::DecimalFormat> format = decimalFormat(locale, UNUM_CURRENCY);
    if (format) {
        icu::DecimalFormatSymbols symbols(*format->getDecimalFormatSymbols());
        // Both symbols are emptied but the pattern's own spacing stays, for instance a space
        // between amount and symbol; trimMarks() in formatNumber() takes it off the ends.
        symbols.setSymbol(icu::DecimalFormatSymbols::kCurrencySymbol, icu::UnicodeString());
        symbols.setSymbol(icu::DecimalFormatSymbols::kIntlCurrencySymbol, icu::UnicodeString());
        format->setDecimalFormatSymbols(symbols);
        format->setMinimumFractionDigits(digits);
        format->setMaximumFractionDigits(digits);
        format->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
    }
    // The map keeps ownership and drops no entry, so the raw pointer stays valid for later calls.
    return cache.emplace(key, std::move(format)).first->second.get();
}

icu::DecimalFormat* integerFormat(const QString& locale) {
    static std::map<QString, std::unique_ptr<icu::DecimalFormat>> cache;
    if (auto found = cache.find(locale); found != cache.end()) return found->second.get();
    std::unique_ptr<icu::DecimalFormat> format = decimalFormat(locale, UNUM_DECIMAL);
    if (format) {
        format->setGroupingUsed(true);
        format->setMaximumFractionDigits(0);
    }
    return cache.emplace(locale, std::move(format)).first->second.get();
}

icu::SimpleDateFormat* patternFormat(const QString& locale, const QString& pattern) {
    static std::map<std::pair<QString, QString>, std::unique_ptr<icu::SimpleDateFormat>> cache;
    const std::pair<QString, QString> key{locale, pattern};
    if (auto found = cache.find(key); found != cache.end()) return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(toIcuText(pattern), icuLocale(locale), status);
    if (U_FAILURE(status)) format.reset();
    return cache.emplace(key, std::move(format)).first->second.get();
}

std::optional<QString> formatNumber(icu::DecimalFormat* format, double number) {
    // Infinity and NaN give no text, so callers see nullopt rather than ICU's symbols for them.
    if (format == nullptr || !std::isfinite(number)) return std::nullopt;
    icu::UnicodeString out;
    format->format(number, out);
    return NuvraIcuFormatter::trimMarks(fromIcuText(out));
}

bool hasNumberData(const QString& language) {
    // Built once, on the first call. Only the language part of each ICU locale is kept, so
    // regional variants fall together into one entry.
    static const std::set<QString> available = [] {
        std::set<QString> languages;
        int32_t count = 0;
        const icu::Locale* locales = icu::NumberFormat::getAvailableLocales(count);
        for (int32_t i = 0; i < count; ++i) languages.insert(QString::fromLatin1(locales[i].getLanguage()));
        return languages;
    }();
    return available.count(language) > 0;
}

}  // namespace

QString NuvraIcuFormatter::localeFor(const QString& language) {
    if (language == QLatin1String("ku")) return QStringLiteral("ar");
    if (language == QLatin1String("ar") || language == QLatin1String("en") || language == QLatin1String("tr")) return language;
    return !language.isEmpty() && hasNumberData(language) ? language : QStringLiteral("en");
}

std::optional<QString> NuvraIcuFormatter::fixed(double number, int digits, const QString& locale) {
    // Negative digit counts become 0 before the cache key is made: 12.5 with -1 digits shares the
    // formatter for 0 and gives "13".
    return formatNumber(currencyFormat(locale, std::max(digits, 0)), number);
}

std::optional<QString> NuvraIcuFormatter::integer(double number, const QString& locale) {
    // Rounding happens before ICU sees the number, because DecimalFormat rounds halves to even by
    // default: 2.5 would give "2", while std::round makes it 3.
    return formatNumber(integerFormat(locale), std::round(number));
}

QString NuvraIcuFormatter::skeleton(const QDateTime& value, const QString& locale, const QString& skeleton) {
    return trimMarks(
        NuvraDateFormatter::formatSkeleton(value, locale, skeleton, NuvraDateFormatter::defaultNumberingSystem(locale)));
}

std::optional<QString> NuvraIcuFormatter::pattern(const QDateTime& value, const QString& locale, const QString& pattern) {
    icu::SimpleDateFormat* format = patternFormat(locale, pattern);
    if (format == nullptr || !value.isValid()) return std::nullopt;
    // The cached formatter still holds the zone of its previous use, so the zone is set on each
    // call before formatting; the formatter takes ownership of it. For 23:30 at +3 hours the
    // offset is 10800 s, or 10800000 ms, and the instant 20:30 UTC prints as 23:30 again.
    format->adoptTimeZone(new icu::SimpleTimeZone(value.offsetFromUtc() * 1000, icu::UnicodeString(u"nuvra")));
    icu::UnicodeString out;
    format->format(UDate(value.toMSecsSinceEpoch()), out);
    return trimMarks(fromIcuText(out));
}

QString NuvraIcuFormatter::trimMarks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isMark(text[begin])) ++begin;
    while (end > begin && isMark(text[end - 1])) --end;
    // Marks inside the text are kept. Text made only of marks ends with begin equal to end and
    // gives an empty string.
    return text.mid(begin, end - begin);
}

}  // namespace nuvra
