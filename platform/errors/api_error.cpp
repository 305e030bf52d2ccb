#include "platform/errors/api_error.h"

#include "platform/errors/json_text.h"

#include <QStringList>

#include <array>
#include <string_view>

namespace nuvra {

namespace {

// Envelope keys that say nothing about what went wrong.
constexpr std::array<std::string_view, 4> kNonDetailKeys = {"code", "error_code", "success", "status"};

bool isNonDetailKey(const std::string& key) {
    for (auto skipped : kNonDetailKeys) {
        if (key == skipped) return true;
    }
    return false;
}

std::optional<QString> textOf(const Json& object, std::string_view key) {
    if (const Json* member = findMember(object, key)) return jsonTextForm(*member);
    return std::nullopt;
}

QString detailOf(const Json& body, const Json& errorObject) {
    if (auto text = textOf(body, "message")) return *text;
    if (auto text = textOf(errorObject, "message")) return *text;
    if (const Json* error = findMember(body, "error"); error != nullptr && !error->is_object()) {
        return jsonTextForm(*error);
    }
    if (auto text = textOf(body, "detail")) return *text;
    // Nothing named: list what the body does say, in its own order.
    QStringList entries;
    if (body.is_object()) {
        for (auto it = body.begin(); it != body.end(); ++it) {
            if (isNonDetailKey(it.key())) continue;
            entries.append(toQString(it.key()) + QStringLiteral(": ") + jsonTextForm(it.value()));
        }
    }
    return entries.join(QStringLiteral("; "));
}

QString codeOf(const Json& body, const Json& errorObject) {
    if (auto text = textOf(body, "code")) return *text;
    if (auto text = textOf(body, "error_code")) return *text;
    if (auto text = textOf(errorObject, "code")) return *text;
    return QString::fromLatin1(kDefaultErrorCode);
}

}  // namespace

ApiError ApiError::fromJson(const Json& body, int statusCode) {
    const Json errorObject = readObject(body, "error");
    ApiError error;
    error.detail = detailOf(body, errorObject);
    if (error.detail.isEmpty()) error.detail = QString::fromLatin1(kDefaultErrorDetail);
    error.code = codeOf(body, errorObject);
    // Details that are not an object carry no structure callers could use.
    if (const Json* details = findMember(body, "details"); details != nullptr && details->is_object()) {
        error.details = *details;
    }
    error.statusCode = statusCode;
    return error;
}

}  // namespace nuvra
