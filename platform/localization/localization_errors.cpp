/*
 * Both constructors store the message twice: as UTF-8 for what() and as the QString that message()
 * returns.
 */
#include "platform/localization/localization_errors.h"

namespace nuvra {

TextFormatError::TextFormatError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

JsonValueTypeError::JsonValueTypeError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

}  // namespace nuvra
