/*
 * Converts an endpoint description to JSON and back, with a reader that falls back field by field
 * instead of rejecting the whole object.
 */
#include "platform/network/endpoint_descriptor.h"

#include "platform/common/numbers.h"
#include "platform/errors/json_text.h"

namespace nuvra {

Json EndpointDescriptor::toJson() const {
    Json json = Json::object();
    json["path"] = toStdString(path);
    json["method"] = toStdString(httpMethodStoredName(method));
    json["requires_auth"] = requiresAuth;
    // The count is in microseconds and the integer division drops the remainder: 1500900 is stored
    // as 1500.
    if (timeout) json["timeout_ms"] = static_cast<std::int64_t>(timeout->count() / 1000);
    return json;
}

EndpointDescriptor EndpointDescriptor::fromJson(const Json& json) {
    EndpointDescriptor descriptor;
    descriptor.path = readString(json, "path");
    // A stored form without a recognised method reads as post, although a newly constructed
    // descriptor starts as get.
    descriptor.method = HttpMethod::post;
    if (const Json* method = findMember(json, "method")) {
        descriptor.method = httpMethodFromStoredName(jsonTextForm(*method)).value_or(HttpMethod::post);
    }
    const Json* requiresAuth = findMember(json, "requires_auth");
    // Only the JSON boolean false turns authentication off; a missing field or the text "false"
    // leaves it on.
    descriptor.requiresAuth = !(requiresAuth != nullptr && requiresAuth->is_boolean() && !requiresAuth->get<bool>());
    if (const Json* timeout = findMember(json, "timeout_ms")) {
        // A negative stored value is as damaged as an unreadable one.
        const auto ms = parseStrictInteger(jsonTextForm(*timeout));
        if (ms && *ms >= 0) descriptor.timeout = std::chrono::milliseconds(*ms);
    }
    return descriptor;
}

}  // namespace nuvra
