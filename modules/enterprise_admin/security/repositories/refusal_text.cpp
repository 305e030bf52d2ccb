/*
 * Adds the server's own explanation to an error text. The base text comes back unchanged unless
 * the failure is an HttpException whose response body is an object with a non-empty "message"
 * string.
 */
#include "modules/enterprise_admin/security/repositories/refusal_text.h"

#include "platform/network/http_exception.h"

namespace nuvra {

QString withServerMessage(const QString& base, const std::exception& failure) {
    const auto* http = dynamic_cast<const HttpException*>(&failure);
    if (!http || !http->response() || !http->response()->data.is_object()) return base;
    const Json& body = http->response()->data;
    const auto message = body.find("message");
    if (message == body.end() || !message->is_string() || message->get_ref<const std::string&>().empty()) return base;
    return base + u'\n' + QString::fromStdString(message->get<std::string>());
}

}  // namespace nuvra
