#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QRegularExpression>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTcpServer;

namespace nuvra::testing {

// One request as the test back end received it.
struct RecordedRequest {
    QString method;                                // as sent, e.g. "GET"
    QString path;                                  // as on the wire (percent-encoded), no query
    QString decodedPath;                           // percent-decoded path
    QString rawQuery;                              // as on the wire, without "?"
    QList<QPair<QString, QString>> query;          // fully decoded ("+" stays "+"), in order
    QList<QPair<QByteArray, QByteArray>> headers;  // names lower-cased, in order
    QByteArray body;                               // de-chunked body bytes
    int connection = 0;                            // which TCP connection carried it (1, 2, ...)
    qint64 receivedMs = 0;                         // milliseconds since start()

    // First header with that name (case-insensitive), or empty.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    // First query value with that name, or nullopt when absent.
    std::optional<QString> queryValue(const QString& name) const;
    QStringList queryValues(const QString& name) const;
    // Body parsed as JSON; throws std::runtime_error when it is not JSON.
    Json json() const;
};

// One scripted answer.
struct ScriptedResponse {
    enum class Kind {
        Answer,             // write status, headers, body
        NeverAnswer,        // keep the connection open and never write anything
        CloseWithoutAnswer  // close the connection without writing anything
    };

    Kind kind = Kind::Answer;
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::optional<int> delayMs;  // falls back to the route's delay

    static ScriptedResponse json(int status, const Json& body);
    static ScriptedResponse text(int status, const QString& body, const QByteArray& contentType = "text/plain; charset=utf-8");
    static ScriptedResponse raw(int status, const QByteArray& body, const QByteArray& contentType = "application/octet-stream");
    static ScriptedResponse empty(int status);
    static ScriptedResponse neverAnswer();
    static ScriptedResponse closeWithoutAnswer();

    ScriptedResponse& withHeader(const QByteArray& name, const QByteArray& value);
    ScriptedResponse& withDelay(int ms);
};

using ResponseHandler = std::function<ScriptedResponse(const RecordedRequest&)>;

// A scripted route: builder calls replace what the route answers.
class Route {
public:
    Route& reply(int status, const Json& body);
    Route& replyText(int status, const QString& body, const QByteArray& contentType = "text/plain; charset=utf-8");
    Route& replyRaw(int status, const QByteArray& body, const QByteArray& contentType = "application/octet-stream");
    Route& replyEmpty(int status);
    Route& reply(ScriptedResponse response);
    // The n-th request gets the n-th answer; once they run out the last repeats.
    Route& replySequence(std::vector<ScriptedResponse> responses);
    Route& neverAnswer();
    Route& closeWithoutAnswer();
    // Dynamic answers; the handler runs on the event loop for every request.
    Route& handle(ResponseHandler handler);

    // Applied to every answer of this route (an answer's own delay wins).
    Route& delay(int ms);
    Route& header(const QByteArray& name, const QByteArray& value);

    // Answers wait until release(): lets a test decide exactly when an
    // in-flight request completes, without sleeping on wall time.
    Route& hold();
    void release();
    int heldCount() const { return int(held.size()); }

    int hits() const { return hitCount; }

private:
    friend class TestBackend;
    ScriptedResponse next(const RecordedRequest& request);

    QString method;  // "*" matches every method
    QString path;
    std::optional<QRegularExpression> pattern;
    std::vector<ScriptedResponse> responses;
    ResponseHandler handler;
    QList<QPair<QByteArray, QByteArray>> extraHeaders;
    int routeDelayMs = 0;
    int hitCount = 0;
    bool holding = false;
    std::vector<std::function<void()>> held;
};

// A scripted HTTP/1.1 server on 127.0.0.1 for repository, service and client
// tests. It runs on the calling thread's event loop, so tests spin the loop
// (runTask, waitUntil, waitForRequests) while requests are in flight.
// Unscripted routes answer 404 with a JSON body. Every request is recorded.
class TestBackend : public QObject {
    Q_OBJECT
public:
    explicit TestBackend(QObject* parent = nullptr);
    ~TestBackend() override;

    // Listens on 127.0.0.1 on a system-chosen port; throws when it cannot.
    void start();
    // Closes the listener and every open connection.
    void stop();
    bool isListening() const;

    quint16 port() const;
    // "http://127.0.0.1:<port>" (no trailing slash).
    QUrl baseUrl() const;
    // baseUrl() with the given path (and optional query) appended.
    QUrl url(const QString& pathAndQuery) const;

    // Exact match on the path (wire form or decoded); a later on() for the
    // same method and path replaces the earlier one. Method "*" matches any.
    Route& on(const QString& method, const QString& path);
    // Whole-path regular expression; tried after the exact routes, in order.
    Route& onMatch(const QString& method, const QRegularExpression& pathPattern);
    void clearRoutes();

    const std::vector<RecordedRequest>& requests() const { return recorded; }
    std::vector<RecordedRequest> requestsTo(const QString& method, const QString& path) const;
    int requestCount() const { return int(recorded.size()); }
    const RecordedRequest& lastRequest() const;  // throws when none
    void clearRequests();

    // Spin the event loop until at least n requests (in total / to one route)
    // have arrived; false when the limit passes first.
    bool waitForRequests(int n, std::chrono::milliseconds limit = std::chrono::seconds(5));
    bool waitForRequestsTo(const QString& method, const QString& path, int n,
                           std::chrono::milliseconds limit = std::chrono::seconds(5));

    // Connections accepted so far and currently open.
    int connectionsAccepted() const { return acceptedCount; }
    int openConnections() const;

    // A loopback port nothing listens on, for "connection refused" tests.
    static quint16 closedPort();
    static QUrl closedPortUrl();

    // Largest request head and body accepted; larger requests get 413/431
    // and the connection closes.
    void setMaxBodyBytes(qint64 bytes) { maxBody = bytes; }

signals:
    void requestReceived(const nuvra::testing::RecordedRequest& request);

private:
    class Connection;
    friend class Connection;

    void acceptPending();
    ScriptedResponse record(const RecordedRequest& request, Route** matched);
    Route* findRoute(const RecordedRequest& request);

    QTcpServer* server = nullptr;
    std::vector<std::unique_ptr<Route>> exactRoutes;
    std::vector<std::unique_ptr<Route>> patternRoutes;
    std::vector<RecordedRequest> recorded;
    std::vector<Connection*> connections;
    QElapsedTimer clock;
    int acceptedCount = 0;
    qint64 maxBody = 64 * 1024 * 1024;
};

}  // namespace nuvra::testing

Q_DECLARE_METATYPE(nuvra::testing::RecordedRequest)
