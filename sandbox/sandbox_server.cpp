#include "sandbox/sandbox_server.h"

#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/endpoints.h"
#include "sandbox/password_hash.h"
#include "sandbox/sandbox_request.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QUrl>

#include <stdexcept>

namespace nuvra::sandbox {

namespace {

QHttpServerResponse toResponse(const HttpReply& reply) {
    const auto status = static_cast<QHttpServerResponse::StatusCode>(reply.status);
    QHttpServerResponse response = reply.body.isEmpty() && reply.contentType.isEmpty()
                                       ? QHttpServerResponse(status)
                                       : QHttpServerResponse(reply.contentType, reply.body, status);
    for (const auto& h : reply.headers) response.addHeader(h.first, h.second);
    return response;
}

}  // namespace

SandboxServer::Settings SandboxServer::settingsFrom(const SandboxOptions& options) {
    Settings s;
    s.databasePath = options.databasePath.isEmpty() ? defaultSandboxDatabasePath() : options.databasePath;
    s.reset = options.reset;
    s.maxBodyBytes = options.maxBodyBytes;
    s.demoPassword = options.demoPassword;
    return s;
}

SandboxServer::SandboxServer(const Settings& s)
    : settings(s), db(s.databasePath), resourceStore(db), userDirectory(db), tokenStore(db),
      guard(resourceStore, tokenStore, userDirectory), routeTable(resourceStore, guard) {
    userDirectory.setHashIterations(s.passwordHashIterations);
    if (s.reset) db.reset();
    password = s.demoPassword;
    if (password.isEmpty()) {
        password = randomToken(12);
        generatedPassword = true;
    }
    if (s.seedDemo && !seedDemoData(db, resourceStore, userDirectory, password)) {
        // The password is a setting read at each start, so the stored demo
        // accounts follow it.
        userDirectory.setDemoPassword(password);
    }
    registerEndpoints(*this);
}

SandboxServer::~SandboxServer() = default;

QString SandboxServer::mintAccessToken(const QString& userId, int lifetimeSeconds) {
    return tokenStore.mint(userId, TokenKind::Access, lifetimeSeconds);
}

HttpReply SandboxServer::handle(const SandboxRequest& request) {
    try {
        bool ok = false;
        const qint64 declared = request.header("content-length").toLongLong(&ok);
        if ((ok && declared > settings.maxBodyBytes) || request.body.size() > settings.maxBodyBytes) {
            throw ApiError(413, QStringLiteral("PAYLOAD_TOO_LARGE"), QStringLiteral("The request body is too large."),
                           Json{{"max_bytes", settings.maxBodyBytes}});
        }
        std::optional<HttpReply> reply;
        const bool reads = request.method == QLatin1String("GET") || request.method == QLatin1String("HEAD");
        if (reads) {
            reply = routeTable.dispatch(request);
        } else {
            db.transaction([&] { reply = routeTable.dispatch(request); });
        }
        if (!reply) throw ApiError::notFound(QStringLiteral("No such endpoint."));
        return *reply;
    } catch (const ApiError& e) {
        return HttpReply::error(e);
    } catch (const std::exception& e) {
        qWarning("sandbox: %s %s failed: %s", qPrintable(request.method), qPrintable(request.path), e.what());
        return HttpReply::error(ApiError(500, QStringLiteral("SERVER_ERROR"), QStringLiteral("Internal server error.")));
    }
}

quint16 SandboxServer::listen(quint16 requested) {
    if (http) throw std::logic_error("the sandbox server is already listening");
    http = std::make_unique<QHttpServer>();
    // One catch-all rule: the route table knows the path templates, scopes
    // and error bodies, and every request takes the same road through handle().
    http->route(QStringLiteral("/<arg>"), [this](const QUrl&, const QHttpServerRequest& request) {
        return toResponse(handle(SandboxRequest::from(request)));
    });
    http->afterRequest([](QHttpServerResponse&& response, const QHttpServerRequest& request) {
        const QByteArray correlation = request.value("X-Correlation-ID");
        if (!correlation.isEmpty() && correlation.size() <= 200) response.setHeader("X-Correlation-ID", correlation);
        response.setHeader("Cache-Control", "no-store");
        return std::move(response);
    });
    const quint16 bound = http->listen(QHostAddress::LocalHost, requested);
    if (bound == 0) {
        http.reset();
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(requested));
    }
    listeningPort = bound;
    return bound;
}

}  // namespace nuvra::sandbox
