/*
 * Takes a parsed body apart into data, status and meta, moving the data instead of copying it.
 * Failure is decided before "meta" is looked at, so a failed envelope with a malformed "meta"
 * still surfaces as its API error.
 */
#include "platform/network/response_envelope.h"

#include "platform/errors/json_text.h"
#include "platform/errors/nuvra_api_exception.h"

namespace nuvra {

namespace {

// Either sign is enough: "success": true with the status "error" is still a failure. A "success"
// that is not a boolean, such as the text "false", does not count.
bool reportsFailure(const Json& envelope, const QString& status) {
    const Json* success = findMember(envelope, "success");
    if (success != nullptr && success->is_boolean() && !success->get<bool>()) return true;
    return status.compare(QLatin1String("ERROR"), Qt::CaseInsensitive) == 0;
}

}  // namespace

ResponseEnvelope extractEnvelope(Json body, int statusCode) {
    ResponseEnvelope envelope;
    const bool isEnvelope = body.is_object() && body.contains("data") && (body.contains("success") || body.contains("status"));
    if (!isEnvelope) {
        envelope.data = std::move(body);
        envelope.status = QStringLiteral("SUCCESS");
        return envelope;
    }
    const Json* status = findMember(body, "status");
    envelope.status = status != nullptr && !status->is_null() ? jsonTextForm(*status) : QStringLiteral("SUCCESS");
    if (reportsFailure(body, envelope.status)) throw NuvraApiException(ApiError::fromJson(body, statusCode));
    if (const Json* meta = findMember(body, "meta")) {
        if (!meta->is_object()) throw MalformedResponse("The envelope's \"meta\" is not an object");
        envelope.meta = *meta;
    }
    // Comes last because it empties the member inside `body`.
    envelope.data = std::move(body["data"]);
    return envelope;
}

}  // namespace nuvra
