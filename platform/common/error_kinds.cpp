/*
 * Stores an error's message for both what() and its prefixed text form.
 */
#include "platform/common/error_kinds.h"

namespace nuvra {

KindedError::KindedError(QLatin1String prefix, const QString& message)
    : std::runtime_error(message.toStdString()), prefix_(prefix), message_(message) {}

}  // namespace nuvra
