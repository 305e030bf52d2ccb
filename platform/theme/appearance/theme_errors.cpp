/*
 * Builds the theme exceptions, handing the standard base a UTF-8 message for what() while some
 * also keep the QString parts for text().
 */
#include "platform/theme/appearance/theme_errors.h"

namespace nuvra::theme {

ThemeStateError::ThemeStateError(const QString& message) : std::logic_error(message.toStdString()), message_(message) {}

namespace {
// Name "scale", message "too big" and value "9" give: Invalid argument (scale): too big: "9". The
// message is appended, not passed to arg(), so a "%1" in it stays literal.
QString argumentWhat(const QString& name, const QString& message, const QString& value) {
    QString text = name.isEmpty() ? QStringLiteral("Invalid argument(s): ") : QStringLiteral("Invalid argument (%1): ").arg(name);
    text += message;
    if (!value.isEmpty()) text += QStringLiteral(": \"%1\"").arg(value);
    return text;
}
}  // namespace

// The base is initialised before the members, so argumentWhat() reads the three strings before
// they are moved from.
ThemeArgumentError::ThemeArgumentError(QString name, QString message, QString value)
    : std::invalid_argument(argumentWhat(name, message, value).toStdString()),
      name_(std::move(name)),
      message_(std::move(message)),
      value_(std::move(value)) {}

ThemeArgumentError::ThemeArgumentError(const QString& message)
    : std::invalid_argument(argumentWhat({}, message, {}).toStdString()), message_(message) {}

QString ThemeArgumentError::text() const { return argumentWhat(name_, message_, value_); }

ThemeTypeError::ThemeTypeError(const QString& message) : std::runtime_error(message.toStdString()) {}

ThemeJsonFormatError::ThemeJsonFormatError(const QString& message) : std::runtime_error(message.toStdString()) {}

}  // namespace nuvra::theme
