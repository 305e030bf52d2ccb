#include "modules/identity/authentication/authentication_messages.h"

#include "platform/errors/json_text.h"
#include "platform/errors/nuvra_api_exception.h"

namespace nuvra {

namespace auth_messages {

QString serverError(int statusCode) {
    return QStringLiteral("تعذر إكمال طلب المصادقة (خطأ سيرفر ") + QString::number(statusCode) + QLatin1Char(')');
}

QString externalProviderUnreachable(const QString& detail) {
    return kExternalProviderUnreachable + QStringLiteral(" (") + detail + QLatin1Char(')');
}

}  // namespace auth_messages

namespace {

std::optional<QString> fromDetails(const Json& details) {
    for (const char* key : {"error", "message", "detail"}) {
        if (const Json* member = findMember(details, key)) {
            const QString text = jsonTextForm(*member).trimmed();
            if (!text.isEmpty()) return text;
        }
    }
    if (const Json* list = findMember(details, "non_field_errors"); list && list->is_array() && !list->empty()) {
        return jsonTextForm(list->front()).trimmed();
    }
    return std::nullopt;
}

}  // namespace

QString mapApiErrorToUserMessage(const NuvraApiException& exception) {
    const ApiError& error = exception.error();
    if (!error.detail.isEmpty() && error.detail != QLatin1String(kDefaultErrorDetail)) return error.detail;
    if (error.details) {
        if (auto text = fromDetails(*error.details)) return *text;
    }
    using namespace auth_messages;
    switch (error.statusCode) {
    case 400:
    case 401: return kInvalidCredentials;
    case 403: return kAccessDenied;
    case 409: return kAlreadyRegistered;
    case 422: return kWeakData;
    case 429: return kTooManyAttempts;
    default: break;
    }
    if (error.statusCode >= 500) return serverError(error.statusCode);
    return kNetworkProblem;
}

}  // namespace nuvra
