#pragma once

// A push source a test scripts: whether push is supported, the token it
// gives, and refreshes announced by hand.

#include "platform/notifications/push/push_token_source.h"

#include <stdexcept>

namespace nuvra::pushtest {

inline const PushDeviceInfo kTestDevice{QStringLiteral("Test laptop"), QStringLiteral("DESKTOP"), QStringLiteral("linux"),
                                        QStringLiteral("2.4.0")};

class ScriptedPushTokenSource final : public PushTokenSource {
public:
    bool supported = true;
    std::optional<QString> token;
    bool failToken = false;
    int tokenRequests = 0;

    bool isSupported() const override { return supported; }
    QCoro::Task<std::optional<QString>> currentToken() override {
        ++tokenRequests;
        if (failToken) throw std::runtime_error("token service unavailable");
        // A copy: the coroutine would move a member it returns by name.
        std::optional<QString> current = token;
        co_return current;
    }
    PushDeviceInfo deviceInfo() const override { return kTestDevice; }

    void refresh(const QString& next) { emit onTokenRefresh(next); }
};

}  // namespace nuvra::pushtest
