/*
 * Holds the one process-wide session that callers reach through current(), or through
 * resolveSession() when they may have been given their own.
 */
#include "platform/network/session_source.h"

namespace nuvra {

namespace {

class SignedOutSession final : public SessionSource {
public:
    QString accessToken() const override { return {}; }
    QString organizationId() const override { return {}; }
    QString tenantId() const override { return {}; }
    bool refreshRejected() const override { return false; }
    QCoro::Task<bool> refreshAccessToken() override { co_return false; }
    void handleAuthenticationFailure() override {}
};

// Built at first use, so it is ready even for a call made during static initialisation.
std::shared_ptr<SessionSource>& slot() {
    static std::shared_ptr<SessionSource> source = std::make_shared<SignedOutSession>();
    return source;
}

}  // namespace

// Returned by value: the caller's copy keeps its session alive even if setCurrent() replaces it
// meanwhile.
std::shared_ptr<SessionSource> SessionSource::current() { return slot(); }

void SessionSource::setCurrent(std::shared_ptr<SessionSource> source) {
    // A null pointer is never stored, so current() can be used without a check.
    slot() = source ? std::move(source) : std::make_shared<SignedOutSession>();
}

std::shared_ptr<SessionSource> resolveSession(const std::shared_ptr<SessionSource>& fixed) {
    return fixed ? fixed : SessionSource::current();
}

}  // namespace nuvra
