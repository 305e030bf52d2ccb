#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <optional>

namespace nuvra {

// Which digits dates are written with; ICU is always asked explicitly.
enum class NumberingSystem {
    latn,  // 0123456789
    arab,  // Arabic-Indic digits
};

// Dates and times in the language of a view, through ICU's skeletons.
class NuvraDateFormatter {
public:
    // A date-time as it is; a date at local midnight; otherwise the text form,
    // trimmed, read as ISO-8601 (date, or date and time, with or without a
    // zone). "", "-", "null" and "None" give nothing, as does unparsable text.
    static std::optional<QDateTime> tryParse(const QVariant& value);

    // Skeleton "yMMMMd" (day, full month name, year in the locale's order).
    static QString formatDate(const QLocale& locale, const QVariant& value, const QString& fallback,
                              std::optional<NumberingSystem> numbers = std::nullopt);
    // Skeleton "jm" (hour and minutes, the locale's 12- or 24-hour clock).
    static QString formatTime(const QLocale& locale, const QVariant& value, const QString& fallback,
                              std::optional<NumberingSystem> numbers = std::nullopt);
    // date + " • " + time, or the fallback.
    static QString formatDateTime(const QLocale& locale, const QVariant& value, const QString& fallback,
                                  std::optional<NumberingSystem> numbers = std::nullopt);

    // Formats the wall time of `value` (in its own offset) with an ICU skeleton.
    // A language without date symbols in ICU is formatted as English.
    static QString formatSkeleton(const QDateTime& value, const QString& language, const QString& skeleton,
                                  NumberingSystem numbers);
    // Arabic-Indic digits for Arabic, Western digits for the other languages.
    static NumberingSystem defaultNumberingSystem(const QString& language);
    // Whether ICU has date symbols of its own for the language.
    static bool hasDateSymbols(const QString& language);
};

}  // namespace nuvra
