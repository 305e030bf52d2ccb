#pragma once

#include "platform/notifications/push/push_token_source.h"

#include <memory>

namespace nuvra {

// The only source this desktop has: no push service, so never a token and
// never a refresh.
class NoPushTokenSource final : public PushTokenSource {
    Q_OBJECT
public:
    using PushTokenSource::PushTokenSource;

    // The one instance every registrar shares; it holds no state.
    static std::shared_ptr<NoPushTokenSource> shared();

    bool isSupported() const override { return false; }
    QCoro::Task<std::optional<QString>> currentToken() override;
    PushDeviceInfo deviceInfo() const override;
};

}  // namespace nuvra
