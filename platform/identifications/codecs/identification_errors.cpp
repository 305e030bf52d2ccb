/*
 * Builds the texts of the two codec errors: what() of the standard base carries just the message,
 * while text() adds the argument and value, or the position.
 */
#include "platform/identifications/codecs/identification_errors.h"

namespace nuvra::identifications {

// The base class is built first, so message is read there before the member initialiser moves it
// out.
IdentificationArgumentError::IdentificationArgumentError(QString name, QString message, QString value)
    : std::invalid_argument(message.toStdString()),
      name_(std::move(name)),
      message_(std::move(message)),
      value_(std::move(value)) {}

QString IdentificationArgumentError::text() const {
    return QStringLiteral("Invalid argument (%1): %2: \"%3\"").arg(name_, message_, value_);
}

IdentificationFormatError::IdentificationFormatError(QString message, QString source, std::optional<int> offset)
    : std::runtime_error(message.toStdString()), message_(std::move(message)), source_(std::move(source)), offset_(offset) {}

QString IdentificationFormatError::text() const {
    QString out = QStringLiteral("FormatException: ") + message_;
    // The offset counts from zero and the text from one: offset 3 reads "at character 4".
    if (offset_) out += QStringLiteral(" (at character %1)").arg(*offset_ + 1);
    return out;
}

}  // namespace nuvra::identifications
