#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace nuvra::design {

// The selectable range: the given bounds, else 1 January 1900 to 1 January 2100.
struct DateRange {
    QDate first;
    QDate last;
};
DateRange datePickerRange(const std::optional<QDate>& firstDate, const std::optional<QDate>& lastDate);

// The value, else the initial date, else today; clamped into the range.
QDate datePickerInitialDate(const std::optional<QDate>& value, const std::optional<QDate>& initialDate, const QDate& today,
                            const DateRange& range);

// True when the interface language is Arabic (deprecated codes mapped).
bool isArabicLanguage(const QString& languageCode);

// The field's text: the value (Iraqi month names in Arabic, else
// yyyy-MM-dd), else the hint, else the built-in prompt.
QString datePickerText(const std::optional<QDate>& value, const std::optional<QString>& hint, bool arabic);

}  // namespace nuvra::design
