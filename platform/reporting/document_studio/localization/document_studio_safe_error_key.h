#pragma once

#include <QString>

#include <exception>

namespace nuvra::reporting {

// One of the four user-safe message keys for an error raised while changing a
// report object, chosen by a fragment of its text form; `fallbackKey` when none
// matches. The raw error text never reaches the user.
QString documentStudioSafeErrorKey(const std::exception& error, const QString& fallbackKey);
QString documentStudioSafeErrorKey(const std::exception_ptr& error, const QString& fallbackKey);
// The same choice made on an error's text form.
QString documentStudioSafeErrorKeyForText(const QString& errorText, const QString& fallbackKey);

}  // namespace nuvra::reporting
