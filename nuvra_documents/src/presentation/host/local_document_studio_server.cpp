/*
 * Answers HTTP on a loopback port for one folder. Each request is reduced to a plain
 * StaticFileRequest, answerCanvasRequest decides status, headers and body, and the handler only
 * writes that answer out. The handler's existence is what marks the server as running: start()
 * keeps it once a port is bound, and stop() destroys it.
 */
#include "nuvra_documents/src/presentation/host/local_document_studio_server.h"

#include "nuvra_documents/src/presentation/host/canvas_asset_folder.h"
#include "nuvra_documents/src/presentation/host/static_file_answer.h"
#include "platform/common/error_kinds.h"

#include <QAbstractHttpServer>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QLoggingCategory>

namespace nuvra::documents {

namespace {

Q_LOGGING_CATEGORY(lcServer, "nuvra.documents.server")

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    default: return "OTHER";
    }
}

}  // namespace

// The static handler with its filter on Qt's HTTP server.
class LocalDocumentStudioServer::Handler final : public QAbstractHttpServer {
public:
    explicit Handler(QString canonicalRoot) : root_(std::move(canonicalRoot)) {}

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        StaticFileRequest read;
        read.method = methodName(request.method());
        // Kept percent-encoded, so an encoded slash (%2f) stays distinct from a real separator
        // when the path is judged.
        read.encodedPath = request.url().path(QUrl::FullyEncoded).toUtf8();
        read.encodedQuery = request.url().query(QUrl::FullyEncoded).toUtf8();
        read.headers = request.headers();
        const StaticFileAnswer answer = answerCanvasRequest(root_, read);

        QHttpServerResponder responder = makeResponder(request, socket);
        responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(answer.status));
        for (const auto& [name, value] : answer.headers) responder.writeHeader(name, value);
        responder.writeBody(answer.writeBody ? answer.body : QByteArray());
        // True tells Qt the request is dealt with, so missingHandler is not called.
        return true;
    }

    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    QString root_;
};

LocalDocumentStudioServer::LocalDocumentStudioServer(QString assetDirectory) : assetDirectory_(std::move(assetDirectory)) {}

// Defined here because the unique_ptr can delete a Handler only where that class is complete.
LocalDocumentStudioServer::~LocalDocumentStudioServer() = default;

std::optional<QString> LocalDocumentStudioServer::resolveAssetDirectory() {
    return findCanvasFolder(CanvasAssetSearch::fromProcess());
}

QCoro::Task<quint16> LocalDocumentStudioServer::start() {
    if (server_) co_return port_;
    // Resolves links and gives an empty string when nothing exists at the path, which doubles as
    // the existence check.
    const QString root = QFileInfo(assetDirectory_).canonicalFilePath();
    if (root.isEmpty()) throw StateError(QStringLiteral("Canvas folder %1 does not exist.").arg(assetDirectory_));
    auto server = std::make_unique<Handler>(root);
    // Port 0 lets the system pick, and a returned 0 means failure. The handler stays local until
    // then, so a throw leaves the server stopped and start() can be called again.
    const quint16 port = server->listen(QHostAddress::LocalHost, 0);
    if (port == 0) throw StateError(QStringLiteral("No loopback port could be bound for the canvas."));
    server_ = std::move(server);
    port_ = port;
    qCInfo(lcServer).noquote() << "Started on http://127.0.0.1:" + QString::number(port) + " serving " + root;
    co_return port;
}

QCoro::Task<> LocalDocumentStudioServer::stop() {
    if (!server_) co_return;
    server_.reset();
    qCInfo(lcServer).noquote() << "Stopped on port" << port_;
    // Cleared last because the log line above still needs the old number.
    port_ = 0;
}

}  // namespace nuvra::documents
