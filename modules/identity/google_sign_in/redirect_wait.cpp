#include "modules/identity/google_sign_in/redirect_wait.h"

#include "modules/identity/google_sign_in/google_desktop_oauth_cancelled.h"
#include "modules/identity/google_sign_in/redirect_page.h"
#include "platform/logging/nuvra_logger.h"

#include <QCoro/QCoroSignal>
#include <QMetaObject>
#include <QUrlQuery>

namespace nuvra::google {

RedirectVerdict judgeRedirect(const QString& method, const QUrl& url, const QString& expectedState) {
    RedirectVerdict verdict;
    if (method != QLatin1String("GET") || url.path() != QLatin1String("/")) return verdict;  // 404

    const QUrlQuery query(url);
    const bool hasState = query.hasQueryItem(QStringLiteral("state"));
    const bool hasError = query.hasQueryItem(QStringLiteral("error"));
    const bool hasCode = query.hasQueryItem(QStringLiteral("code"));
    if (!hasState && !hasError) return verdict;  // an icon or the like: 404

    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    verdict.answer.status = 400;
    verdict.answer.body = page(false);
    if (!hasState || state != expectedState) {
        NuvraLogger::warning(QStringLiteral("Google sign-in state mismatch."));
        return verdict;
    }
    verdict.endsWait = true;
    if (!hasError && hasCode) {
        verdict.answer.status = 200;
        verdict.answer.body = page(true);
        verdict.code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    } else {
        verdict.cancelReason =
            hasError ? query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded) : QStringLiteral("no code");
    }
    return verdict;
}

RedirectWait::RedirectWait(LoopbackRedirectServer& server, QString expectedState)
    : server_(&server), expectedState_(std::move(expectedState)) {
    server.setHandler([this](const QString& method, const QUrl& url) -> std::optional<RedirectAnswer> {
        if (settled_) return std::nullopt;  // later requests are not answered
        RedirectVerdict verdict = judgeRedirect(method, url, expectedState_);
        if (verdict.endsWait) {
            if (verdict.code) {
                settle(verdict.code, nullptr);
            } else {
                settle(std::nullopt,
                       std::make_exception_ptr(GoogleDesktopOAuthCancelled(verdict.cancelReason.value_or(QString()))));
            }
        }
        return verdict.answer;
    });
    connect(&server, &LoopbackRedirectServer::closed, this,
            [this] { settle(std::nullopt, std::make_exception_ptr(GoogleDesktopOAuthCancelled(QStringLiteral("closed")))); });
}

RedirectWait::~RedirectWait() { detach(); }

void RedirectWait::detach() {
    if (server_) {
        server_->setHandler({});
        disconnect(server_, nullptr, this, nullptr);
    }
}

void RedirectWait::fail(std::exception_ptr error) { settle(std::nullopt, std::move(error)); }

void RedirectWait::settle(std::optional<QString> code, std::exception_ptr error) {
    if (settled_) return;
    settled_ = true;
    code_ = std::move(code);
    error_ = std::move(error);
    // Announced from the event loop, so the waiting coroutine never runs
    // inside the server's request handling.
    QMetaObject::invokeMethod(
        this,
        [this] {
            detach();
            announced_ = true;
            emit finished();
        },
        Qt::QueuedConnection);
}

QCoro::Task<QString> RedirectWait::result() {
    if (!announced_) co_await qCoro(this, &RedirectWait::finished);
    if (error_) std::rethrow_exception(error_);
    co_return *code_;
}

QCoro::Task<QString> waitForCode(LoopbackRedirectServer& server, QString expectedState) {
    RedirectWait wait(server, std::move(expectedState));
    QString code = co_await wait.result();
    co_return code;
}

}  // namespace nuvra::google
