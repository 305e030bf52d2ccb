#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>

namespace nuvra {

// What the interceptors need of the signed-in session. The identity runtime
// implements it and installs itself with setCurrent(); until then a
// signed-out stand-in answers (no token, no context, no refresh).
class SessionSource {
public:
    virtual ~SessionSource() = default;

    virtual QString accessToken() const = 0;
    // Of the current platform context's execution location.
    virtual QString organizationId() const = 0;
    virtual QString tenantId() const = 0;
    // The last renewal was refused or impossible.
    virtual bool refreshRejected() const = 0;
    // True when the access token was renewed.
    virtual QCoro::Task<bool> refreshAccessToken() = 0;
    virtual void handleAuthenticationFailure() = 0;

    static std::shared_ptr<SessionSource> current();
    // nullptr puts the signed-out stand-in back.
    static void setCurrent(std::shared_ptr<SessionSource> source);
};

// `fixed` when given, else the process-wide session at the time of the call.
std::shared_ptr<SessionSource> resolveSession(const std::shared_ptr<SessionSource>& fixed);

}  // namespace nuvra
