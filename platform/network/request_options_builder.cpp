/*
 * Turns an endpoint descriptor and the caller's headers, content type and response type into fresh
 * RequestOptions. The base URL, query, body and connect time-out stay at their defaults.
 */
#include "platform/network/request_options_builder.h"

namespace nuvra::RequestOptionsBuilder {

namespace {
// Made once and shared by every request's options.
const QString& userAgent() {
    static const QString text = QString::fromLatin1(kUserAgent);
    return text;
}
const QString& jsonContentType() {
    static const QString text = QString::fromLatin1(kJsonContentType);
    return text;
}
}  // namespace

RequestOptions build(const EndpointDescriptor& descriptor, const HttpHeaders& headers, std::optional<QString> contentType,
                     ResponseType responseType) {
    RequestOptions options;
    options.path = descriptor.path;
    options.headers.set(QStringLiteral("User-Agent"), userAgent());
    // Merged after the default above, so a caller's own User-Agent replaces it.
    options.headers.merge(headers);
    options.extra["requiresAuth"] = descriptor.requiresAuth;
    // Set for public endpoints alone; otherwise the key is absent, and extraIsTrue and
    // extraIsFalse both answer false for it.
    if (!descriptor.requiresAuth) options.extra["nuvra.skipTokenRefresh"] = true;
    options.method = httpMethodWireName(descriptor.method);
    options.contentType = contentType ? std::move(*contentType) : jsonContentType();
    options.responseType = responseType;
    std::chrono::milliseconds timeout = kDefaultRequestTimeout;
    if (descriptor.timeout) {
        // Cut to whole milliseconds: 2500900 us becomes 2500 ms, and 400 us would become 0 but is
        // raised to 1.
        timeout =
            std::max(std::chrono::milliseconds(1), std::chrono::duration_cast<std::chrono::milliseconds>(*descriptor.timeout));
    }
    options.sendTimeout = timeout;
    options.receiveTimeout = timeout;
    return options;
}

}  // namespace nuvra::RequestOptionsBuilder
