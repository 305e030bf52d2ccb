#pragma once

#include <QString>

#include <exception>
#include <optional>

// The query designer page's and save dialog's rules apart from their widgets.
namespace nuvra::reporting::QueryDesignerRules {

inline constexpr double headerNarrowBelow = 950;
bool headerIsNarrow(double width);

// A server path without its 36-character identifiers and web addresses,
// trimmed; empty when nothing readable is left.
QString cleanedValidationPath(const std::optional<QString>& path);
// The base text, with the cleaned path in parentheses when one is left.
QString validationMessage(const QString& baseText, const std::optional<QString>& path);

// A query code: a lower-case letter, then 2 to 119 of a-z, 0-9, "_", "." or
// "-", checked on the trimmed text.
bool isValidQueryCode(const QString& text);

struct SaveNames {
    QString code;
    QString ar;
    QString en;
    friend bool operator==(const SaveNames&, const SaveNames&) = default;
};
// The save dialog's starting texts: only a missing value takes its default,
// the code one made from the clock's milliseconds.
SaveNames saveDialogStart(const std::optional<QString>& code, const std::optional<QString>& nameAr,
                          const std::optional<QString>& nameEn, qint64 nowMsSinceEpoch);
// The names a query opened with a code is saved under without a dialog;
// none when it has no code, so the dialog asks.
std::optional<SaveNames> namesWithoutDialog(const std::optional<QString>& initialCode, const std::optional<QString>& nameAr,
                                            const std::optional<QString>& nameEn);

// The code of a failed operation, and the translation key of its text.
QString operationErrorCode(const std::exception_ptr& error);
QString operationErrorKey(const QString& code);

}  // namespace nuvra::reporting::QueryDesignerRules
