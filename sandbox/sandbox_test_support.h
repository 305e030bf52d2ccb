#pragma once

// Shared by the sandbox's own tests: a server on a free loopback port and a
// small QNetworkAccessManager client that talks real HTTP to it.

#include "platform/common/json.h"
#include "sandbox/sandbox_server.h"
#include "testing/run_task.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>
#include <stdexcept>

namespace nuvra::sandbox::testsupport {

struct HttpResult {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;

    QByteArray header(const QByteArray& name) const {
        for (const auto& h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
        }
        return {};
    }
    Json json() const { return Json::parse(body.constBegin(), body.constEnd()); }
};

class HttpClient {
public:
    explicit HttpClient(quint16 port = 0) { setPort(port); }

    void setPort(quint16 port) {
        base.setScheme(QStringLiteral("http"));
        base.setHost(QStringLiteral("127.0.0.1"));
        base.setPort(port);
    }

    void setHeader(const QByteArray& name, const QByteArray& value) {
        for (auto& h : defaults) {
            if (h.first == name) {
                h.second = value;
                return;
            }
        }
        defaults.append({name, value});
    }
    void removeHeader(const QByteArray& name) {
        defaults.removeIf([&](const auto& h) { return h.first == name; });
    }

    HttpResult send(const QByteArray& method, const QString& pathAndQuery, const QByteArray& body = {},
                    const QByteArray& contentType = "application/json",
                    const QList<QPair<QByteArray, QByteArray>>& extra = {}) {
        QNetworkRequest request(QUrl(base.toString() + pathAndQuery));
        for (const auto& h : defaults) request.setRawHeader(h.first, h.second);
        for (const auto& h : extra) request.setRawHeader(h.first, h.second);
        if (!body.isEmpty() || method == "POST" || method == "PUT" || method == "PATCH") {
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        }
        std::unique_ptr<QNetworkReply> reply(nam.sendCustomRequest(request, method, body));
        if (!nuvra::testing::waitUntil([&] { return reply->isFinished(); }, std::chrono::seconds(20))) {
            throw std::runtime_error("request did not finish");
        }
        HttpResult result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.error = reply->error();
        result.body = reply->readAll();
        result.headers = reply->rawHeaderPairs();
        return result;
    }
    HttpResult get(const QString& path) { return send("GET", path); }
    HttpResult post(const QString& path, const Json& body) { return send("POST", path, QByteArray::fromStdString(body.dump())); }
    HttpResult patch(const QString& path, const Json& body) { return send("PATCH", path, QByteArray::fromStdString(body.dump())); }
    HttpResult put(const QString& path, const Json& body) { return send("PUT", path, QByteArray::fromStdString(body.dump())); }
    HttpResult del(const QString& path) { return send("DELETE", path); }

private:
    QUrl base;
    QList<QPair<QByteArray, QByteArray>> defaults;
    QNetworkAccessManager nam;
};

inline SandboxServer::Settings quickSettings() {
    SandboxServer::Settings s;
    s.databasePath = QStringLiteral(":memory:");
    s.demoPassword = QStringLiteral("demo-pass-for-tests");
    s.passwordHashIterations = 1000;  // the work factor is not what these tests are about
    return s;
}

}  // namespace nuvra::sandbox::testsupport
