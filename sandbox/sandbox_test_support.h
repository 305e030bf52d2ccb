/*
 * Gives the sandbox tests their settings, two blocking clients and helpers for reading responses
 * and building upload forms. HttpClient sends well-formed requests through Qt and returns an
 * HttpResult, while RawClient writes bytes as given and returns bytes, which statusOf() and
 * bodyOf() take apart. Both clients wait with waitUntil(), so a test reads as a plain sequence of
 * calls. Construct a server from quickSettings(), call its listen(), and pass the resulting port
 * to a client.
 */
#pragma once

// Shared by the sandbox's own tests: a server on a free loopback port and a
// small QNetworkAccessManager client that talks real HTTP to it.

#include "platform/common/json.h"
#include "sandbox/sandbox_server.h"
#include "testing/run_task.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QUrl>

#include <memory>
#include <stdexcept>
#include <vector>

namespace nuvra::sandbox::testsupport {

// A status of 0 means that no HTTP response came, and error then tells why. Qt also sets error for
// 4xx and 5xx replies, so an error alone does not mean the connection failed.
struct HttpResult {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QList<QNetworkReply::RawHeaderPair> headers;

    // Header names compare without regard to case, and the first match wins. A missing header and
    // an empty one both give an empty value.
    QByteArray header(const QByteArray& name) const {
        for (const auto& h : headers) {
            if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
        }
        return {};
    }
    // Throws if the body is not valid JSON, an empty body included; bodyOf() below does not throw.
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

    // Sets a header for the requests that follow, replacing an earlier value. Names are compared
    // exactly here and in removeHeader(), so keep to one spelling.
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

    // Sends one request and blocks until its reply is finished. The path must begin with a slash,
    // because it is appended directly to the scheme, host and port.
    HttpResult send(const QByteArray& method, const QString& pathAndQuery, const QByteArray& body = {},
                    const QByteArray& contentType = "application/json", const QList<QPair<QByteArray, QByteArray>>& extra = {}) {
        QNetworkRequest request(QUrl(base.toString() + pathAndQuery));
        for (const auto& h : defaults) request.setRawHeader(h.first, h.second);
        // Set after the defaults, so a header given for this call replaces a default of the same
        // name.
        for (const auto& h : extra) request.setRawHeader(h.first, h.second);
        // POST, PUT and PATCH carry a content type even with an empty body; a GET or DELETE gets
        // one only when it has a body.
        if (!body.isEmpty() || method == "POST" || method == "PUT" || method == "PATCH") {
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        }
        std::unique_ptr<QNetworkReply> reply(nam.sendCustomRequest(request, method, body));
        // The reply is owned here, so it is also freed when the wait of 20 seconds runs out and
        // this throws.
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
    HttpResult patch(const QString& path, const Json& body) {
        return send("PATCH", path, QByteArray::fromStdString(body.dump()));
    }
    HttpResult put(const QString& path, const Json& body) { return send("PUT", path, QByteArray::fromStdString(body.dump())); }
    HttpResult del(const QString& path) { return send("DELETE", path); }

private:
    QUrl base;
    QList<QPair<QByteArray, QByteArray>> defaults;
    QNetworkAccessManager nam;
};

// A client that writes raw bytes, for requests no HTTP library would send.
class RawClient {
public:
    // `from`: the local address to connect from (any 127.x.y.z is loopback).
    explicit RawClient(quint16 port, const QHostAddress& from = QHostAddress::LocalHost) {
        // Must come before connectToHost(), since it fixes the source address that the server
        // sees.
        socket.bind(from);
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(5000)) throw std::runtime_error("cannot connect");
    }

    void write(const QByteArray& bytes) {
        socket.write(bytes);
        // Also stops when the server hangs up, as it may refuse a request before reading it to the
        // end.
        nuvra::testing::waitUntil([&] { return socket.bytesToWrite() == 0 || closed(); });
    }
    // Everything the server sends until it closes the connection.
    QByteArray readUntilClosed(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        // Running into the limit is not an error: the bytes received so far are returned, and
        // closed() tells whether the server really hung up.
        QByteArray got;
        nuvra::testing::waitUntil(
            [&] {
                got += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            limit);
        got += socket.readAll();
        return got;
    }
    // One complete response (headers and a Content-Length body).
    QByteArray readResponse() {
        QByteArray got;
        nuvra::testing::waitUntil(
            [&] {
                got += socket.readAll();
                const qsizetype end = got.indexOf("\r\n\r\n");
                // Until the blank line after the headers has arrived, only a closed connection
                // ends the wait.
                if (end < 0) return socket.state() == QAbstractSocket::UnconnectedState;
                const qsizetype at = got.toLower().indexOf("content-length: ");
                // The 16 is the length of the header name with its colon and space. With the blank
                // line at 60 and a length of 5, the response is complete at 60 + 4 + 5 = 69 bytes.
                // Without the header, the body counts as empty.
                const qsizetype length = at < 0 ? 0 : got.mid(at + 16, got.indexOf("\r\n", at) - at - 16).toLongLong();
                return got.size() >= end + 4 + length;
            },
            std::chrono::seconds(20));
        return got;
    }
    bool closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }
    QTcpSocket& raw() { return socket; }

private:
    QTcpSocket socket;
};

// In "HTTP/1.1 200 OK" the code takes up positions 9 to 11. Input that is too short gives 0.
inline int statusOf(const QByteArray& response) { return response.mid(9, 3).toInt(); }
// The body of the first response in `response` (its Content-Length bytes).
inline Json bodyOf(const QByteArray& response) {
    const qsizetype end = response.indexOf("\r\n\r\n");
    const qsizetype at = response.toLower().indexOf("content-length: ");
    // A match beyond the headers belongs to the body and is ignored. The length is then -1, which
    // makes mid() take everything that is left.
    const qsizetype length = at < 0 || at > end ? -1 : response.mid(at + 16, response.indexOf("\r\n", at) - at - 16).toLongLong();
    // With exceptions turned off, invalid JSON gives a discarded value instead of a throw.
    return Json::parse(response.mid(end + 4, length).toStdString(), nullptr, false);
}

inline SandboxServer::Settings quickSettings() {
    SandboxServer::Settings s;
    // Each server gets a database of its own, so tests do not see one another's data.
    s.databasePath = QStringLiteral(":memory:");
    s.demoPassword = QStringLiteral("demo-pass-for-tests");
    s.passwordHashIterations = 1000;  // the work factor is not what these tests are about
    return s;
}

// One part of a multipart/form-data test body; an empty fileName makes a text field.
struct FormPartSpec {
    QByteArray name;
    QByteArray fileName;
    QByteArray data;
};

// Must not occur in the data of a part, or the body would be split there.
inline const QByteArray formBoundary = "nuvra-test-boundary";

// Names and file names are inserted without escaping, so they must not contain quotes or line
// breaks.
inline QByteArray multipartBody(const std::vector<FormPartSpec>& parts) {
    QByteArray body;
    for (const FormPartSpec& part : parts) {
        body += "--" + formBoundary + "\r\nContent-Disposition: form-data; name=\"" + part.name + "\"";
        if (!part.fileName.isEmpty()) body += "; filename=\"" + part.fileName + "\"\r\nContent-Type: application/octet-stream";
        body += "\r\n\r\n" + part.data + "\r\n";
    }
    // The two extra dashes mark the end of the form; without parts, this line is the whole body.
    return body + "--" + formBoundary + "--\r\n";
}

inline HttpResult uploadForm(HttpClient& client, const QString& path, const std::vector<FormPartSpec>& parts) {
    return client.send("POST", path, multipartBody(parts), "multipart/form-data; boundary=" + formBoundary);
}

}  // namespace nuvra::sandbox::testsupport
