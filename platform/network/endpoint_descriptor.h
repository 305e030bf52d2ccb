#pragma once

#include "platform/common/json.h"
#include "platform/network/http_method.h"

#include <QString>

#include <chrono>
#include <optional>

namespace nuvra {

// One back-end call: path, verb, whether it carries the signed-in person's
// credentials, and an optional send/receive time-out (10 s when absent).
// Paths with ids are built with ApiPath::segment.
struct EndpointDescriptor {
    QString path;
    HttpMethod method = HttpMethod::get;
    bool requiresAuth = true;
    std::optional<std::chrono::microseconds> timeout;

    // {"path", "method", "requires_auth", "timeout_ms" (only with a time-out)}.
    Json toJson() const;
    // Tolerant: a damaged field takes its default, reading never fails.
    static EndpointDescriptor fromJson(const Json& json);

    bool operator==(const EndpointDescriptor&) const = default;
};

inline constexpr std::chrono::milliseconds kDefaultRequestTimeout{10000};

}  // namespace nuvra
