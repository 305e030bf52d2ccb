/*
 * Sends one JSON body over a fresh TLS connection and turns the outcome into a status with a JSON
 * object or into a GatewayError. Signal handlers abort the reply on a wrong certificate or an
 * oversized answer and leave the cause in a shared PostState. After the wait, that state is read
 * before the network error and the HTTP status.
 */
#include "modules/education/attendance/methods/io_gateway_transport.h"

#include "modules/education/attendance/methods/gateway_error.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>

#include <QCoro/QCoroNetworkReply>

#include <memory>

namespace nuvra::attendance {

namespace {

// Why a handler aborted: Qt reports an abort as OperationCanceledError, which alone would read as
// a timeout below.
struct PostState {
    bool pinMismatch = false;
    bool tooLarge = false;
};

GatewayResponse responseOf(int status, const QByteArray& text) {
    GatewayResponse response;
    response.statusCode = status;
    if (text.isEmpty()) return response;
    Json parsed;
    try {
        // Broken JSON counts as unreachable, whatever the status was.
        parsed = Json::parse(text.toStdString());  // also refuses malformed UTF-8
    } catch (const std::exception& error) {
        throw GatewayError(GatewayError::unreachable, QString::fromUtf8(error.what()));
    }
    // An array or a bare string leaves the body as {}, while the status is still returned.
    if (parsed.is_object()) response.body = std::move(parsed);
    return response;
}

}  // namespace

QCoro::Task<GatewayResponse> IoGatewayTransport::post(GatewayAddress address, Json body) {
    // A manager of its own: no connection verified under one pin serves another post.
    auto manager = std::make_unique<QNetworkAccessManager>();
    manager->setProxy(QNetworkProxy::NoProxy);

    QNetworkRequest request(address.evidenceUrl());
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    // The chain is not what decides: the pin is compared in `encrypted` below.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(int(timeout_.count()));

    auto state = std::make_shared<PostState>();
    QNetworkReply* reply = manager->post(request, QByteArray::fromStdString(body.dump()));
    const QString pin = address.pin;
    QObject::connect(reply, &QNetworkReply::encrypted, reply, [reply, state, pin] {
        const QSslCertificate peer = reply->sslConfiguration().peerCertificate();
        // toHex gives lowercase digits and the comparison is case-sensitive, so the pin must be
        // lowercase hex without separators.
        const QString fingerprint = QString::fromLatin1(peer.digest(QCryptographicHash::Sha256).toHex());
        if (peer.isNull() || fingerprint != pin) {
            state->pinMismatch = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, state](qint64 received, qint64 total) {
        // total is -1 when no length was announced, so received is tested too; 65536 bytes pass,
        // 65537 do not.
        if (received > kMaxAnswerBytes || total > kMaxAnswerBytes) {
            state->tooLarge = true;
            reply->abort();
        }
    });

    co_await qCoro(reply).waitForFinished();

    // Everything needed is copied out here, because the manager owns the reply and its reset
    // deletes both.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    const QByteArray text = state->tooLarge || !reply->isOpen() ? QByteArray() : reply->readAll();
    manager.reset();  // drops the connection in every case

    if (state->pinMismatch || error == QNetworkReply::SslHandshakeFailedError) {
        throw GatewayError(GatewayError::badService, GatewayError::pinMismatch);
    }
    if (state->tooLarge) throw GatewayError(GatewayError::unreachable, QStringLiteral("The answer is too large"));
    // An HTTP error such as 404 has a valid status and is returned as an answer; only a post
    // without a status throws here.
    if (!status.isValid()) {
        const bool timedOut = error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError;
        throw GatewayError(GatewayError::unreachable,
                           timedOut ? QStringLiteral("The gateway did not answer in time") : errorText);
    }
    co_return responseOf(status.toInt(), text);
}

}  // namespace nuvra::attendance
