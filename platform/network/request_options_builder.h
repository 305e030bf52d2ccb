#pragma once

#include "platform/network/endpoint_descriptor.h"
#include "platform/network/request_options.h"

#include <optional>

namespace nuvra {

inline constexpr char kUserAgent[] = "NuvraPlatform-EnterpriseClient/1.0.0 (Qt/Desktop)";
inline constexpr char kJsonContentType[] = "application/json";

namespace RequestOptionsBuilder {

// The per-request options of `descriptor`: User-Agent then the caller's
// headers, the auth extras, the verb, content and response type, and the
// descriptor's time-out (10 s when it has none) for sending and receiving.
RequestOptions build(const EndpointDescriptor& descriptor, const HttpHeaders& headers,
                     std::optional<QString> contentType = std::nullopt, ResponseType responseType = ResponseType::json);

}  // namespace RequestOptionsBuilder
}  // namespace nuvra
