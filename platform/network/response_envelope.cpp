#include "platform/network/response_envelope.h"

#include "platform/errors/json_text.h"

namespace nuvra {

ResponseEnvelope extractEnvelope(Json body) {
    ResponseEnvelope envelope;
    const bool isEnvelope = body.is_object() && body.contains("data") && (body.contains("success") || body.contains("status"));
    if (!isEnvelope) {
        envelope.data = std::move(body);
        envelope.status = QStringLiteral("SUCCESS");
        return envelope;
    }
    const Json* status = findMember(body, "status");
    envelope.status = status != nullptr ? jsonTextForm(*status) : QStringLiteral("SUCCESS");
    if (const Json* meta = findMember(body, "meta")) {
        if (!meta->is_object()) throw MalformedResponse("The envelope's \"meta\" is not an object");
        envelope.meta = *meta;
    }
    envelope.data = std::move(body["data"]);
    return envelope;
}

}  // namespace nuvra
