#include "platform/network/request_options_builder.h"

namespace nuvra::RequestOptionsBuilder {

RequestOptions build(const EndpointDescriptor& descriptor, const HttpHeaders& headers, std::optional<QString> contentType,
                     ResponseType responseType) {
    RequestOptions options;
    options.path = descriptor.path;
    options.headers.set(QStringLiteral("User-Agent"), QString::fromLatin1(kUserAgent));
    options.headers.merge(headers);
    options.extra["requiresAuth"] = descriptor.requiresAuth;
    if (!descriptor.requiresAuth) options.extra["nuvra.skipTokenRefresh"] = true;
    options.method = httpMethodWireName(descriptor.method);
    options.contentType = contentType.value_or(QString::fromLatin1(kJsonContentType));
    options.responseType = responseType;
    std::chrono::milliseconds timeout = kDefaultRequestTimeout;
    if (descriptor.timeout) {
        timeout =
            std::max(std::chrono::milliseconds(1), std::chrono::duration_cast<std::chrono::milliseconds>(*descriptor.timeout));
    }
    options.sendTimeout = timeout;
    options.receiveTimeout = timeout;
    return options;
}

}  // namespace nuvra::RequestOptionsBuilder
