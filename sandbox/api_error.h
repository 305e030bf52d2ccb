/*
 * Carries a refusal from wherever it is thrown up to the code that writes the reply, as an
 * exception holding status, code, message and details. The message lives in the std::runtime_error
 * base, the rest in members.
 */
#pragma once

#include "platform/common/json.h"

#include <QString>

#include <stdexcept>

namespace nuvra::sandbox {

// A refusal with its HTTP status and the error body {"code","message","details"}.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, QString code, const QString& message, Json details = Json::object())
        : std::runtime_error(message.toStdString()),
          httpStatus(status),
          errorCode(std::move(code)),
          errorDetails(std::move(details)) {}

    int status() const { return httpStatus; }
    const QString& code() const { return errorCode; }
    // Both conversions use UTF-8, so Arabic or other non-ASCII messages come back unchanged.
    QString message() const { return QString::fromStdString(what()); }
    const Json& details() const { return errorDetails; }

    // Takes a code from the caller, since a 400 has many causes; the three factories below each
    // fix their own.
    static ApiError badRequest(const QString& code, const QString& message, Json details = Json::object()) {
        return ApiError(400, code, message, std::move(details));
    }
    static ApiError unauthorized(const QString& message) { return ApiError(401, "NOT_AUTHENTICATED", message); }
    static ApiError forbidden(const QString& message) { return ApiError(403, "PERMISSION_DENIED", message); }
    static ApiError notFound(const QString& message = QStringLiteral("Not found.")) {
        return ApiError(404, "NOT_FOUND", message);
    }

private:
    int httpStatus;
    QString errorCode;
    Json errorDetails;
};

}  // namespace nuvra::sandbox
