/*
 * Holds the date picker's decisions apart from its widgets: which dates may be chosen, where the
 * calendar opens and what the field says. The current day and the language come in as arguments,
 * so results do not depend on the clock or on global state.
 */
#include "platform/design_system/components/details/date_picker_rules.h"

#include "platform/localization/calendar_localizations.h"

#include <QLocale>

namespace nuvra::design {

DateRange datePickerRange(const std::optional<QDate>& firstDate, const std::optional<QDate>& lastDate) {
    // Each bound falls back on its own, so a range may be given on one side only.
    return {firstDate.value_or(QDate(1900, 1, 1)), lastDate.value_or(QDate(2100, 1, 1))};
}

QDate datePickerInitialDate(const std::optional<QDate>& value, const std::optional<QDate>& initialDate, const QDate& today,
                            const DateRange& range) {
    QDate date = value ? *value : initialDate.value_or(today);
    // Expects first not to be after last. With 2020-01-01 to 2022-12-31, a value of 2019-01-01
    // becomes 2020-01-01.
    if (date < range.first) date = range.first;
    if (date > range.last) date = range.last;
    return date;
}

bool isArabicLanguage(const QString& languageCode) {
    return localizationLanguageOf(QLocale(languageCode)) == QLatin1String("ar");
}

QString datePickerText(const std::optional<QDate>& value, const std::optional<QString>& hint, bool arabic) {
    if (value) return arabic ? formatIraqiDate(*value) : value->toString(QStringLiteral("yyyy-MM-dd"));
    if (hint) return *hint;
    return arabic ? QStringLiteral("اختر التاريخ") : QStringLiteral("Select date");
}

}  // namespace nuvra::design
