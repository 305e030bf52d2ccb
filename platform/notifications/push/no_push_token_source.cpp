/*
 * Supplies a source without push: it yields no token, describes a fixed device, and is created on
 * the first call to shared(), which later calls reuse.
 */
#include "platform/notifications/push/no_push_token_source.h"

namespace nuvra {

std::shared_ptr<NoPushTokenSource> NoPushTokenSource::shared() {
    static const auto source = std::make_shared<NoPushTokenSource>();
    return source;
}

QCoro::Task<std::optional<QString>> NoPushTokenSource::currentToken() { co_return std::nullopt; }

PushDeviceInfo NoPushTokenSource::deviceInfo() const {
    return {QStringLiteral("Nuvra client"), QStringLiteral("BROWSER"), QStringLiteral("unknown"), QString()};
}

}  // namespace nuvra
