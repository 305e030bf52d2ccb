#pragma once

#include "modules/identity/google_sign_in/loopback_redirect_server.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

namespace nuvra::google {

// What one request to the redirect server means for the flow.
struct RedirectVerdict {
    RedirectAnswer answer;
    bool endsWait = false;
    std::optional<QString> code;          // set when the flow got its code
    std::optional<QString> cancelReason;  // set when the flow ends without one
};

// Only a GET of "/" that carries the expected state ends the wait; any
// other request is answered (404 or 400) and the wait goes on, so nothing
// else on this machine can end or steer the sign-in.
RedirectVerdict judgeRedirect(const QString& method, const QUrl& url, const QString& expectedState);

// The wait for the redirect on one server. Settles once: with the code,
// with a cancellation, or with the failure given to fail(). Stops
// listening to the server's requests when it settles or is destroyed.
class RedirectWait final : public QObject {
    Q_OBJECT
public:
    RedirectWait(LoopbackRedirectServer& server, QString expectedState);
    ~RedirectWait() override;

    bool isSettled() const { return settled_; }
    // Ignored once settled.
    void fail(std::exception_ptr error);
    // The code, or the failure it settled with.
    QCoro::Task<QString> result();

signals:
    void finished();

private:
    void settle(std::optional<QString> code, std::exception_ptr error);
    void detach();

    QPointer<LoopbackRedirectServer> server_;
    QString expectedState_;
    bool settled_ = false;
    bool announced_ = false;
    std::optional<QString> code_;
    std::exception_ptr error_;
};

// Takes the server's requests until the one that settles the flow.
QCoro::Task<QString> waitForCode(LoopbackRedirectServer& server, QString expectedState);

}  // namespace nuvra::google
