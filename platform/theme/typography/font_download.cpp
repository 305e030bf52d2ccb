/*
 * Fetches one font file over HTTP as a coroutine and turns the outcome into bytes or an error
 * text. The size limit is applied twice: during the transfer, where passing it aborts the request,
 * and again when the body is read.
 */
#include "platform/theme/typography/font_download.h"

#include <QCoro/QCoroNetworkReply>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace nuvra::theme {

// The URL and limits are taken by value, so the coroutine has its own copies after it suspends;
// the manager is a reference and must stay alive until the task ends.
QCoro::Task<FontDownload> downloadFontFile(QNetworkAccessManager& manager, QUrl url, FontDownloadLimits limits) {
    QNetworkRequest request(url);
    request.setTransferTimeout(int(limits.timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    QNetworkReply* reply = manager.get(request);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    QPointer<QNetworkReply> guard(reply);
    auto tooLarge = std::make_shared<bool>(false);
    const qint64 maxBytes = limits.maxBytes;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, tooLarge, maxBytes](qint64 got, qint64 total) {
        // Qt reports a total of -1 when the length is unknown, so the received count is checked
        // too.
        if (got > maxBytes || total > maxBytes) {
            *tooLarge = true;
            reply->abort();
        }
    });
    // A reply that has already finished will not signal again, so it is not awaited.
    if (!reply->isFinished()) co_await qCoro(reply).waitForFinished();
    if (!guard) co_return FontDownload{{}, QStringLiteral("the request was dropped")};
    // Checked before the reply's own error, because abort() sets a cancellation error that would
    // hide the real reason.
    if (*tooLarge) co_return FontDownload{{}, QStringLiteral("larger than %1 bytes").arg(maxBytes)};
    // Reads as 0 when no HTTP response arrived, for example on a refused connection; the error
    // text is then the one explanation there is.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError && status == 0) co_return FontDownload{{}, reply->errorString()};
    if (status < 200 || status > 299) co_return FontDownload{{}, QStringLiteral("HTTP status %1").arg(status)};
    // The extra byte tells a body of exactly the limit from a longer one: with a limit of 100,
    // reading 101 bytes means too large.
    QByteArray bytes = reply->read(maxBytes + 1);
    if (bytes.size() > maxBytes) co_return FontDownload{{}, QStringLiteral("larger than %1 bytes").arg(maxBytes)};
    if (bytes.isEmpty()) co_return FontDownload{{}, QStringLiteral("an empty body")};
    co_return FontDownload{std::move(bytes), {}};
}

}  // namespace nuvra::theme
