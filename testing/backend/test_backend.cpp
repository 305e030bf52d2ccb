/*
 * Runs a small scripted HTTP/1.1 server on the loopback interface, so that tests can exercise a
 * real client over real sockets. Each accepted socket gets a Connection, which cuts the bytes into
 * requests, queues them and takes them up one at a time. For each one the backend records the
 * request, finds a Route and asks it for a ScriptedResponse, which the Connection then writes,
 * delays, holds back or withholds. It all advances through the Qt event loop, so a test must keep
 * that loop running, for instance with the wait functions. Call start() before reading the port.
 */
#include "testing/backend/test_backend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

namespace nuvra::testing {

namespace {

// Applies while the blank line that ends a request head has not arrived; an unfinished head beyond
// this size is answered with 431.
constexpr qsizetype maxHeadBytes = 64 * 1024;

// The phrase is for people reading the traffic; an unlisted code still goes out with its number,
// so 418 becomes "418 Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 413: return "Payload Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Entity";
    case 423: return "Locked";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

// For these codes write() sends neither a Content-Length nor a body, even if one was scripted. A
// client expects none and would read the extra bytes as the start of the next answer.
bool statusHasNoBody(int status) { return (status >= 100 && status < 200) || status == 204 || status == 304; }

bool hasHeaderNamed(const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& name) {
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// Splits first and decodes afterwards, so an encoded & or = inside a value survives. "a=1&&b"
// gives (a, 1) and (b, empty), and "x=1=2" gives x the value "1=2".
QList<QPair<QString, QString>> decodeQuery(const QString& raw) {
    QList<QPair<QString, QString>> items;
    const auto parts = raw.split(u'&', Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const qsizetype eq = part.indexOf(u'=');
        const QString name = eq < 0 ? part : part.left(eq);
        const QString value = eq < 0 ? QString() : part.mid(eq + 1);
        // Percent-decoding only: a literal "+" stays "+", so tests see what
        // a server that follows RFC 3986 would see.
        items.append({QUrl::fromPercentEncoding(name.toUtf8()), QUrl::fromPercentEncoding(value.toUtf8())});
    }
    return items;
}

// Pumps events between checks, because sockets served on this thread make no progress while it
// merely sleeps. The condition is tested before the deadline, so it gets a last look after the
// final pump and one look even with a limit of zero.
bool spinUntil(const std::function<bool()>& pred, std::chrono::milliseconds limit) {
    QDeadlineTimer deadline(limit);
    while (!pred()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

}  // namespace

// ---- RecordedRequest ------------------------------------------------------

QByteArray RecordedRequest::header(const QByteArray& name) const {
    // The first match wins, whatever its case. An absent header and an empty one both give an
    // empty value here; hasHeader() tells them apart.
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray& name) const { return hasHeaderNamed(headers, name); }

std::optional<QString> RecordedRequest::queryValue(const QString& name) const {
    // A name without "=" gives an empty string, an absent name gives nullopt. For repeated names
    // this returns the first, and queryValues() returns them in the order sent.
    for (const auto& item : query) {
        if (item.first == name) return item.second;
    }
    return std::nullopt;
}

QStringList RecordedRequest::queryValues(const QString& name) const {
    QStringList values;
    for (const auto& item : query) {
        if (item.first == name) values.append(item.second);
    }
    return values;
}

Json RecordedRequest::json() const {
    // An empty body is not JSON either and throws as well.
    try {
        return Json::parse(body.constBegin(), body.constEnd());
    } catch (const Json::exception& e) {
        throw std::runtime_error(std::string("request body is not JSON: ") + e.what());
    }
}

// ---- ScriptedResponse -----------------------------------------------------

ScriptedResponse ScriptedResponse::json(int status, const Json& body) {
    return raw(status, QByteArray::fromStdString(body.dump()), "application/json");
}

ScriptedResponse ScriptedResponse::text(int status, const QString& body, const QByteArray& contentType) {
    return raw(status, body.toUtf8(), contentType);
}

ScriptedResponse ScriptedResponse::raw(int status, const QByteArray& body, const QByteArray& contentType) {
    ScriptedResponse r;
    r.status = status;
    r.body = body;
    // An empty contentType leaves the header out altogether, which lets a test script an answer
    // without one.
    if (!contentType.isEmpty()) r.headers.append({"Content-Type", contentType});
    return r;
}

ScriptedResponse ScriptedResponse::empty(int status) {
    ScriptedResponse r;
    r.status = status;
    return r;
}

ScriptedResponse ScriptedResponse::neverAnswer() {
    ScriptedResponse r;
    r.kind = Kind::NeverAnswer;
    return r;
}

ScriptedResponse ScriptedResponse::closeWithoutAnswer() {
    ScriptedResponse r;
    r.kind = Kind::CloseWithoutAnswer;
    return r;
}

// Appends without replacing, so a repeated name is sent twice.
ScriptedResponse& ScriptedResponse::withHeader(const QByteArray& name, const QByteArray& value) {
    headers.append({name, value});
    return *this;
}

ScriptedResponse& ScriptedResponse::withDelay(int ms) {
    delayMs = ms;
    return *this;
}

// ---- Route ----------------------------------------------------------------

Route& Route::reply(int status, const Json& body) { return reply(ScriptedResponse::json(status, body)); }

Route& Route::replyText(int status, const QString& body, const QByteArray& contentType) {
    return reply(ScriptedResponse::text(status, body, contentType));
}

Route& Route::replyRaw(int status, const QByteArray& body, const QByteArray& contentType) {
    return reply(ScriptedResponse::raw(status, body, contentType));
}

Route& Route::replyEmpty(int status) { return reply(ScriptedResponse::empty(status)); }

Route& Route::reply(ScriptedResponse response) { return replySequence({std::move(response)}); }

Route& Route::replySequence(std::vector<ScriptedResponse> list) {
    if (list.empty()) throw std::invalid_argument("replySequence needs at least one answer");
    responses = std::move(list);
    // next() asks the handler first, so an old handler would hide the new list. handle() clears
    // the list in turn: the last call decides.
    handler = nullptr;
    return *this;
}

Route& Route::neverAnswer() { return reply(ScriptedResponse::neverAnswer()); }

Route& Route::closeWithoutAnswer() { return reply(ScriptedResponse::closeWithoutAnswer()); }

Route& Route::handle(ResponseHandler h) {
    handler = std::move(h);
    responses.clear();
    return *this;
}

// From now on requests are still recorded and their answers chosen, but the writing waits for
// release().
Route& Route::hold() {
    holding = true;
    return *this;
}

void Route::release() {
    holding = false;
    // The list is emptied before the writes run, because a write can start the connection's next
    // request, which may come back to this route. With holding already false that request is
    // answered directly.
    auto pending = std::exchange(held, {});
    for (auto& write : pending) write();
}

Route& Route::delay(int ms) {
    routeDelayMs = ms;
    return *this;
}

Route& Route::header(const QByteArray& name, const QByteArray& value) {
    extraHeaders.append({name, value});
    return *this;
}

// Picks the answer for one hit. A route with neither handler nor list answers 200 with an empty
// object.
ScriptedResponse Route::next(const RecordedRequest& request) {
    ++hitCount;
    ScriptedResponse r;
    if (handler) {
        r = handler(request);
    } else if (responses.empty()) {
        r = ScriptedResponse::json(200, Json::object());
    } else {
        // The last answer repeats once the list is used up. With two answers, hit 1 takes index 0,
        // hit 2 takes index 1, and hit 3 takes min(2, 1) = 1.
        const size_t index = std::min(size_t(hitCount - 1), responses.size() - 1);
        r = responses[index];
    }
    // The answer's own headers win over the route's. The test sees the list as it grows, so of two
    // route headers with the same name the first is sent.
    for (const auto& h : extraHeaders) {
        if (!hasHeaderNamed(r.headers, h.first)) r.headers.append(h);
    }
    // A delay of 0 set on the answer counts as set and overrides the route's delay.
    if (!r.delayMs) r.delayMs = routeDelayMs;
    return r;
}

// ---- Connection -----------------------------------------------------------

// One accepted socket: parses HTTP/1.1 requests and answers them in order.
class TestBackend::Connection : public QObject {
public:
    Connection(TestBackend* owner, QTcpSocket* socket, int id) : QObject(owner), owner(owner), socket(socket), id(id) {
        // Takes the socket over from the QTcpServer, which owns it after accepting. Otherwise
        // deleting the server in stop() would delete the socket under this object.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this] { onReadable(); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { finish(); });
        // Bytes may have arrived before readyRead was connected, and no new signal comes for
        // those.
        onReadable();
    }

    bool closed = false;

    void finish() {
        if (closed) return;
        // Set before abort(), which can raise disconnected and lead back here. Deletion is
        // deferred because this runs inside a signal of the socket, possibly with other methods of
        // this object still on the stack.
        closed = true;
        socket->abort();
        deleteLater();
    }

private:
    // A parsed request with the two facts that write() needs later: whether to close after the
    // answer, and whether it was a HEAD.
    struct Pending {
        RecordedRequest request;
        bool closeAfter = false;
        bool head = false;
    };

    void onReadable() {
        if (closed) return;
        buffer.append(socket->readAll());
        parse();
        processNext();
    }

    // Extracts every complete request from the buffer.
    void parse() {
        // One read can hold several requests, or just part of one. What is incomplete stays in the
        // buffer, and inBody remembers that the head is done, so the next read resumes with the
        // body.
        while (!closed && !hung) {
            if (!inBody) {
                const qsizetype end = buffer.indexOf("\r\n\r\n");
                if (end < 0) {
                    if (buffer.size() > maxHeadBytes) failAndClose(431, "request head too large");
                    return;
                }
                if (!parseHead(buffer.left(end))) return;
                buffer.remove(0, end + 4);
                inBody = true;
                // A client that sent this header may wait for the interim answer before it sends
                // the body, and without it both sides would wait.
                if (current.request.header("expect").compare("100-continue", Qt::CaseInsensitive) == 0) {
                    socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                }
            }
            if (!readBody()) return;
            inBody = false;
            queue.push_back(std::move(current));
            current = Pending{};
        }
    }

    // Fills current and the body counters from the head, which comes without its closing blank
    // line. On false the error has already been answered and the connection is closing.
    bool parseHead(const QByteArray& head) {
        const QList<QByteArray> lines = head.split('\n');
        // Exactly three parts are needed: "GET /a b HTTP/1.1" splits into four and gets 400.
        const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
        if (start.size() != 3 || !start[2].startsWith("HTTP/1.")) {
            failAndClose(400, "malformed request line");
            return false;
        }
        Pending p;
        RecordedRequest& r = p.request;
        r.method = QString::fromLatin1(start[0]);
        QByteArray target = start[1];
        // A client talking to a proxy sends the whole URL as the target; it is cut down to path
        // and query, such as "/a?x=1". Staying encoded keeps an escaped question mark from being
        // taken for the start of the query.
        if (target.startsWith("http://") || target.startsWith("https://")) {
            const QUrl absolute(QString::fromLatin1(target));
            target = absolute.path(QUrl::FullyEncoded).toLatin1();
            if (absolute.hasQuery()) target += "?" + absolute.query(QUrl::FullyEncoded).toLatin1();
        }
        const qsizetype q = target.indexOf('?');
        r.path = QString::fromLatin1(q < 0 ? target : target.left(q));
        r.rawQuery = q < 0 ? QString() : QString::fromLatin1(target.mid(q + 1));
        // Both forms are kept because decoding loses information: "/a%2Fb" and "/a/b" are equal
        // once decoded.
        r.decodedPath = QUrl::fromPercentEncoding(r.path.toLatin1());
        r.query = decodeQuery(r.rawQuery);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            if (line.isEmpty()) continue;
            const qsizetype colon = line.indexOf(':');
            // Refuses a line with no colon as well as one with an empty name. Cutting at the first
            // colon leaves later ones in the value, as in "Host: localhost:80".
            if (colon <= 0) {
                failAndClose(400, "malformed header line");
                return false;
            }
            r.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
        }
        r.connection = id;
        const QByteArray connectionHeader = r.header("connection").toLower();
        const bool http10 = start[2] == "HTTP/1.0";
        // HTTP/1.1 connections stay open unless told to close, HTTP/1.0 ones close unless told to
        // stay open.
        p.closeAfter = connectionHeader.contains("close") || (http10 && !connectionHeader.contains("keep-alive"));
        p.head = r.method == QLatin1String("HEAD");
        // Chunked takes precedence over a Content-Length. With neither, remaining is 0 and the
        // request is complete without a body.
        chunked = r.header("transfer-encoding").toLower().contains("chunked");
        remaining = 0;
        if (!chunked && r.hasHeader("content-length")) {
            bool ok = false;
            remaining = r.header("content-length").toLongLong(&ok);
            if (!ok || remaining < 0) {
                failAndClose(400, "bad Content-Length");
                return false;
            }
            // Refused on the announced length, before the body is read; a body of exactly maxBody
            // bytes passes.
            if (remaining > owner->maxBody) {
                failAndClose(413, "request body too large");
                return false;
            }
        }
        current = std::move(p);
        return true;
    }

    // True once the whole body of the current request is in.
    bool readBody() {
        QByteArray& body = current.request.body;
        // Takes what has arrived and leaves the bytes after the body for the next request. With 10
        // announced and 4 in the buffer, remaining drops to 6 and the next read goes on from
        // there.
        if (!chunked) {
            const qint64 take = std::min<qint64>(remaining, buffer.size());
            body.append(buffer.left(take));
            buffer.remove(0, take);
            remaining -= take;
            return remaining == 0;
        }
        while (true) {
            if (remaining > 0) {
                const qint64 take = std::min<qint64>(remaining, buffer.size());
                body.append(buffer.left(take));
                buffer.remove(0, take);
                remaining -= take;
                if (remaining > 0) return false;
                expectChunkEnd = true;
            }
            if (expectChunkEnd) {
                if (buffer.size() < 2) return false;
                buffer.remove(0, 2);
                expectChunkEnd = false;
            }
            const qsizetype eol = buffer.indexOf("\r\n");
            if (eol < 0) return false;
            bool ok = false;
            // The size is hexadecimal and may carry extensions after a semicolon: "1a;x=y" means
            // 26 bytes.
            const qint64 size = buffer.left(eol).split(';').value(0).trimmed().toLongLong(&ok, 16);
            if (!ok || size < 0 || body.size() + size > owner->maxBody) {
                // A failed conversion gives 0, so unreadable and negative sizes get 400, while a
                // readable size that exceeds maxBody gets 413.
                failAndClose(size > 0 ? 413 : 400, "bad chunk");
                return false;
            }
            if (size == 0) {
                // Trailers end with an empty line.
                const qsizetype end = buffer.indexOf("\r\n\r\n", eol);
                if (end < 0) return false;
                buffer.remove(0, end + 4);
                return true;
            }
            buffer.remove(0, eol + 2);
            remaining = size;
        }
    }

    void processNext() {
        // One request at a time: busy stays set until its answer is written, so a delayed or held
        // answer keeps later ones behind it, in the order HTTP/1.1 demands.
        if (closed || busy || hung || queue.empty()) return;
        busy = true;
        Pending p = std::move(queue.front());
        queue.pop_front();
        // Milliseconds since start(), taken when the request's turn comes; one that waited behind
        // another shows the later time.
        if (owner->clock.isValid()) p.request.receivedMs = owner->clock.elapsed();
        Route* route = nullptr;
        const ScriptedResponse answer = owner->record(p.request, &route);
        // record() runs slots and handlers of the test, during which the socket may have closed.
        if (closed) return;
        if (route && route->holding) {
            // The connection may be gone by the time of release(), so the stored write checks a
            // guarded pointer. The answer is already chosen, and later changes to the route do not
            // affect it.
            QPointer<Connection> self(this);
            route->held.push_back([self, answer, p] {
                if (self) self->dispatch(answer, p);
            });
            return;
        }
        dispatch(answer, p);
    }

    void dispatch(const ScriptedResponse& answer, const Pending& p) {
        if (closed) return;
        switch (answer.kind) {
        // The socket stays open and silent: hung stops both parsing and answering, so later
        // requests on it are not recorded either.
        case ScriptedResponse::Kind::NeverAnswer: hung = true; return;
        case ScriptedResponse::Kind::CloseWithoutAnswer: socket->disconnectFromHost(); return;
        case ScriptedResponse::Kind::Answer: break;
        }
        const int wait = answer.delayMs.value_or(0);
        if (wait <= 0) {
            write(answer, p);
        } else {
            // With this object as context the timer is dropped if the connection is deleted first.
            // The check in write() covers the time between finish() and the deferred deletion.
            QTimer::singleShot(wait, this, [this, answer, p] { write(answer, p); });
        }
    }

    void write(const ScriptedResponse& answer, const Pending& p) {
        if (closed) return;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(answer.status) + " " + reasonPhrase(answer.status) + "\r\n";
        for (const auto& h : answer.headers) out += h.first + ": " + h.second + "\r\n";
        const bool noBody = statusHasNoBody(answer.status);
        // A scripted Content-Length goes out as given, even if it differs from the body's size.
        if (!noBody && !hasHeaderNamed(answer.headers, "content-length")) {
            out += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        }
        if (p.closeAfter) out += "Connection: close\r\n";
        out += "\r\n";
        // A HEAD answer still announces the length of the body it leaves out.
        if (!noBody && !p.head) out += answer.body;
        socket->write(out);
        // Has to be cleared before processNext(), which otherwise returns at once and leaves the
        // queue waiting.
        busy = false;
        if (p.closeAfter) {
            socket->disconnectFromHost();
            return;
        }
        processNext();
    }

    // Answers input that the parser refuses. Such a request is neither recorded nor matched to a
    // route, and the code in the body is the same for each error, so tell them apart by status or
    // message.
    void failAndClose(int status, const QByteArray& message) {
        const QByteArray body = Json{{"code", "bad_request"}, {"message", message.toStdString()}}.dump().c_str();
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " " + reasonPhrase(status) +
                      "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
        // Stops the parser, since after a bad request there is no telling where the next one
        // begins.
        hung = true;
        socket->disconnectFromHost();
    }

    TestBackend* owner;
    QTcpSocket* socket;
    int id;
    QByteArray buffer;
    // The request being read; it moves to the queue once its body is complete.
    Pending current;
    std::deque<Pending> queue;
    bool inBody = false;
    bool chunked = false;
    // Set when a chunk's data is in but its closing line end is still to be dropped, which may
    // take another read.
    bool expectChunkEnd = false;
    // Bytes still due, of the whole body with a Content-Length or of the current chunk.
    qint64 remaining = 0;
    bool busy = false;
    bool hung = false;
};

// ---- TestBackend ----------------------------------------------------------

TestBackend::TestBackend(QObject* parent) : QObject(parent) { qRegisterMetaType<nuvra::testing::RecordedRequest>(); }

// Deletes the connections while the routes and the request list they use still exist.
TestBackend::~TestBackend() { stop(); }

void TestBackend::start() {
    // A second call changes nothing, so the port and the clock stay as they are.
    if (isListening()) return;
    server = new QTcpServer(this);
    // Port 0 lets the system pick a free port, so several backends can run side by side.
    if (!server->listen(QHostAddress::LocalHost, 0)) {
        const QString error = server->errorString();
        delete server;
        // Back to null, so port() gives 0 and start() can be tried again.
        server = nullptr;
        throw std::runtime_error("TestBackend could not listen: " + error.toStdString());
    }
    connect(server, &QTcpServer::newConnection, this, [this] { acceptPending(); });
    clock.start();
}

void TestBackend::stop() {
    if (server) {
        server->close();
        delete server;
        server = nullptr;
    }
    // The list is emptied first, because each deletion triggers the destroyed handler, which
    // erases from connections. Routes and recorded requests survive a stop().
    const std::vector<Connection*> open = std::exchange(connections, {});
    for (Connection* c : open) {
        // Turns finish() into a no-op, so a signal during the deletion cannot schedule a second
        // one.
        c->closed = true;
        delete c;
    }
}

bool TestBackend::isListening() const { return server && server->isListening(); }

quint16 TestBackend::port() const { return server ? server->serverPort() : 0; }

QUrl TestBackend::baseUrl() const {
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(port());
    return u;
}

// Joined as plain text, so the argument should begin with a slash and may carry a query, as in
// "/a?x=1".
QUrl TestBackend::url(const QString& pathAndQuery) const { return QUrl(baseUrl().toString() + pathAndQuery); }

Route& TestBackend::on(const QString& method, const QString& path) {
    // Scripting the same method and path again replaces the old route and ends the life of
    // references to it, along with its held answers. There is at most one such route, hence the
    // break.
    for (auto it = exactRoutes.begin(); it != exactRoutes.end(); ++it) {
        if ((*it)->method == method && (*it)->path == path) {
            exactRoutes.erase(it);
            break;
        }
    }
    auto route = std::make_unique<Route>();
    route->method = method;
    route->path = path;
    exactRoutes.push_back(std::move(route));
    // Routes live behind unique_ptr, so this reference stays good while more routes are added.
    return *exactRoutes.back();
}

Route& TestBackend::onMatch(const QString& method, const QRegularExpression& pathPattern) {
    auto route = std::make_unique<Route>();
    route->method = method;
    // The pattern must cover the whole path: "/a/\d+" matches "/a/7" but not "/a/7/b".
    route->pattern = QRegularExpression(QRegularExpression::anchoredPattern(pathPattern.pattern()), pathPattern.patternOptions());
    patternRoutes.push_back(std::move(route));
    return *patternRoutes.back();
}

void TestBackend::clearRoutes() {
    exactRoutes.clear();
    patternRoutes.clear();
}

std::vector<RecordedRequest> TestBackend::requestsTo(const QString& method, const QString& path) const {
    std::vector<RecordedRequest> out;
    for (const auto& r : recorded) {
        // Either form of the path will do. The method is compared literally, so "*" is no wildcard
        // here. The result holds copies, which outlive clearRequests().
        if (r.method == method && (r.path == path || r.decodedPath == path)) out.push_back(r);
    }
    return out;
}

const RecordedRequest& TestBackend::lastRequest() const {
    if (recorded.empty()) throw std::runtime_error("TestBackend: no request recorded");
    return recorded.back();
}

void TestBackend::clearRequests() { recorded.clear(); }

bool TestBackend::waitForRequests(int n, std::chrono::milliseconds limit) {
    // A request counts as soon as it is recorded, which is before its answer is written.
    return spinUntil([&] { return requestCount() >= n; }, limit);
}

bool TestBackend::waitForRequestsTo(const QString& method, const QString& path, int n, std::chrono::milliseconds limit) {
    // n is the total since the last clearRequests(), not the number still to come: with two
    // recorded, waiting for one more takes n = 3.
    return spinUntil([&] { return int(requestsTo(method, path).size()) >= n; }, limit);
}

// A closed connection leaves the count when its deferred deletion runs, so the event loop has to
// turn once more after the client hangs up.
int TestBackend::openConnections() const { return int(connections.size()); }

quint16 TestBackend::closedPort() {
    // Bind, read the port, release it: nothing listens there afterwards.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("closedPort: cannot bind a probe socket");
    }
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

QUrl TestBackend::closedPortUrl() {
    QUrl u;
    u.setScheme(QStringLiteral("http"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(closedPort());
    return u;
}

void TestBackend::acceptPending() {
    // One newConnection signal can stand for several waiting sockets.
    while (server && server->hasPendingConnections()) {
        QTcpSocket* socket = server->nextPendingConnection();
        auto* c = new Connection(this, socket, ++acceptedCount);
        connections.push_back(c);
        // By now c is being destroyed, so it serves merely as an address to compare.
        connect(c, &QObject::destroyed, this, [this, c] { std::erase(connections, c); });
    }
}

// Exact routes come before patterns, and the path as sent before its decoded form, so a route for
// "/a%20b" beats one for "/a b". Within each pass the route added first wins, with "*" standing
// for any method.
Route* TestBackend::findRoute(const RecordedRequest& request) {
    auto methodMatches = [&](const Route& r) { return r.method == QLatin1String("*") || r.method == request.method; };
    for (const auto& r : exactRoutes) {
        if (methodMatches(*r) && r->path == request.path) return r.get();
    }
    for (const auto& r : exactRoutes) {
        if (methodMatches(*r) && r->path == request.decodedPath) return r.get();
    }
    for (const auto& r : patternRoutes) {
        if (methodMatches(*r) &&
            (r->pattern->match(request.path).hasMatch() || r->pattern->match(request.decodedPath).hasMatch())) {
            return r.get();
        }
    }
    return nullptr;
}

ScriptedResponse TestBackend::record(const RecordedRequest& request, Route** matched) {
    // Recorded before the signal, so that a slot called directly finds the request in
    // lastRequest(). The route is looked up after it, so such a slot can still script the answer.
    recorded.push_back(request);
    emit requestReceived(request);
    *matched = findRoute(request);
    if (Route* route = *matched) return route->next(request);
    // The code "not_scripted" tells a forgotten route apart from a 404 that the test scripted
    // itself.
    return ScriptedResponse::json(
        404, Json{{"code", "not_scripted"},
                  {"message", "No scripted answer for " + request.method.toStdString() + " " + request.path.toStdString()},
                  {"method", request.method.toStdString()},
                  {"path", request.path.toStdString()}});
}

}  // namespace nuvra::testing
