/*
 * Carries HTTP requests over one client socket, one at a time. Arriving bytes go through
 * readAvailable() into the buffer, process() feeds them to the reader, and a complete request goes
 * to the responder, whose reply comes back to deliver(). While a request is served, busy stops
 * further reading; after the reply, process() runs again on what is left. One deadline timer
 * covers first the head, then the body. Once closing is set there is no way back: the answer goes
 * out, the write side is shut, and drop() ends the connection.
 */
#include "sandbox/http_connection.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_request.h"

#include <algorithm>

#include <sys/socket.h>

namespace nuvra::sandbox {

namespace {

constexpr qint64 kReadBufferBytes = 64 * 1024;
// How long a closed connection may linger for the client to hang up before it is cut off.
constexpr std::chrono::milliseconds kLingerTime{2000};

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Content Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Content";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    default: return "Status";
    }
}

bool printable(const QByteArray& text) {
    // Bytes from 0x80 up fail whether char is signed or not: as negative numbers they fall below
    // 0x20, as positive ones they lie above 0x7f.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

}  // namespace

QByteArray serializeReply(const HttpReply& reply, bool keepAlive, bool withBody, const QByteArray& correlationId) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    // HTTP gives 204 and 304 no body, so their type, length and content are all left out.
    const bool bodyAllowed = reply.status != 204 && reply.status != 304;
    if (bodyAllowed) {
        if (!reply.contentType.isEmpty()) out += "Content-Type: " + reply.contentType + "\r\n";
        // The length is written even when withBody is false: the answer to HEAD tells the size
        // that GET would send.
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    }
    out += "Cache-Control: no-store\r\n";
    // The id is the client's own text sent back. Line breaks in it would add header lines to the
    // reply, so an id with control characters, or one of 201 bytes, is left out; 200 still passes.
    if (!correlationId.isEmpty() && correlationId.size() <= 200 && printable(correlationId)) {
        out += "X-Correlation-ID: " + correlationId + "\r\n";
    }
    for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    out += "\r\n";
    if (bodyAllowed && withBody) out += reply.body;
    return out;
}

HttpConnection::HttpConnection(QTcpSocket* socket, const ConnectionLimits& limits, HttpRequestReader::BodyLimit bodyLimit,
                               HttpRequestReader::HeadCheck headCheck, Responder responder, QObject* parent)
    : QObject(parent),
      socket(socket),
      limits(limits),
      reader(limits.head, std::move(bodyLimit), std::move(headCheck)),
      responder(std::move(responder)) {
    // As a child object the socket is destroyed together with the connection.
    socket->setParent(this);
    // Unread bytes wait in the kernel, not in this process, while a request is served.
    socket->setReadBufferSize(kReadBufferBytes);
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [this] { timedOut(); });
    connect(socket, &QTcpSocket::readyRead, this, [this] { readAvailable(); });
    connect(socket, &QTcpSocket::disconnected, this, [this] { deleteLater(); });
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A client that hangs up also raises disconnected, which deletes this object; only other
        // errors need close().
        if (error != QAbstractSocket::RemoteHostClosedError) close();
    });
    deadline.start(limits.headTimeout);
    // Bytes that arrived before readyRead was connected would raise no new signal, and the request
    // would wait until the timeout.
    if (socket->bytesAvailable() > 0) readAvailable();
}

void HttpConnection::readAvailable() {
    if (closing) {
        socket->readAll();  // what a refused client still sends is dropped
        return;
    }
    // The bytes stay in the socket; process() fetches them after the reply.
    if (busy) return;
    buffer += socket->readAll();
    process();
}

void HttpConnection::process() {
    while (!busy && !closing) {
        const bool hadHead = reader.started();
        switch (reader.feed(buffer)) {
        case HttpRequestReader::Progress::NeedHead: break;
        case HttpRequestReader::Progress::NeedBody:
            // True only on the pass that finished the head. The body deadline thus starts once and
            // covers the whole body; a client that sends byte by byte does not extend it.
            if (!hadHead) {
                deadline.start(limits.bodyTimeout);
                // Only a client still holding its body back gets here; if the body came along with
                // the head, the reader is already complete.
                if (reader.request().expectsContinue() && !continueSent) {
                    continueSent = true;
                    socket->write("HTTP/1.1 100 Continue\r\n\r\n");
                }
            }
            break;
        case HttpRequestReader::Progress::Refused: answerAndClose(reader.refusal()); return;
        case HttpRequestReader::Progress::Complete: dispatch(); return;
        }
        // Buffered bytes are used up first, then the socket is asked for more. When it has none,
        // the next readyRead goes on from here.
        if (socket->bytesAvailable() == 0) return;
        buffer += socket->readAll();
    }
}

void HttpConnection::dispatch() {
    // Set before the responder is called, since the reply may come back within that very call and
    // deliver() clears the flag.
    busy = true;
    deadline.stop();
    // The connection may be gone before a late reply arrives; the guarded pointer turns null and
    // the reply is discarded.
    QPointer<HttpConnection> self(this);
    responder(SandboxRequest::fromWire(reader.request(), socket->peerAddress().toString()), [self](HttpReply reply) {
        if (self) self->deliver(reply);
    });
}

void HttpConnection::deliver(const HttpReply& reply) {
    const WireRequest& request = reader.request();
    const bool keepAlive = request.keepAlive() && !closing;
    socket->write(serializeReply(reply, keepAlive, request.method != "HEAD", request.header("x-correlation-id")));
    busy = false;
    continueSent = false;
    if (!keepAlive) {
        close();
        return;
    }
    // Only now may the reader be cleared: request above refers to its contents, and the reply is
    // built from them.
    reader.reset();
    deadline.start(limits.headTimeout);
    // A client may have sent its next request already. Those bytes sit in the buffer and raise no
    // signal, so they must be looked at here.
    process();
}

void HttpConnection::answerAndClose(const WireRefusal& refusal) {
    deadline.stop();
    // A refusal that carries a size limit, such as 413, passes it on as "max_bytes"; the others
    // have empty details.
    const ApiError error(refusal.status, refusal.code, refusal.message,
                         refusal.maxBodyBytes >= 0 ? Json{{"max_bytes", refusal.maxBodyBytes}} : Json::object());
    socket->write(serializeReply(HttpReply::error(error), false, true, {}));
    close();
}

void HttpConnection::evict() {
    // The state may have changed since the caller chose this connection, so it is checked again.
    if (!evictable()) return;
    refuseOrClose(WireRefusal{503, QStringLiteral("TOO_MANY_CONNECTIONS"), QStringLiteral("The server is busy; try again.")});
}

void HttpConnection::drop() {
    socket->abort();
    deleteLater();
}

void HttpConnection::timedOut() {
    if (busy) return;
    refuseOrClose(WireRefusal{408, QStringLiteral("REQUEST_TIMEOUT"), QStringLiteral("The request took too long to arrive.")});
}

void HttpConnection::refuseOrClose(const WireRefusal& refusal) {
    // A request that has begun to arrive gets its refusal; an idle connection just closes.
    if (reader.started() || !buffer.isEmpty()) {
        answerAndClose(refusal);
        return;
    }
    close();
}

void HttpConnection::close() {
    if (closing) return;
    closing = true;
    deadline.stop();
    // Half-close once the answer is out and drain what the client still
    // sends: closing at once with unread input would reset the connection
    // and could destroy the answer before the client reads it.
    auto endWrites = [this] {
        // bytesWritten can fire several times: wait until nothing is queued, then shut the write
        // side just once.
        if (halfClosed || socket->bytesToWrite() > 0) return;
        halfClosed = true;
        ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
    };
    connect(socket, &QTcpSocket::bytesWritten, this, endWrites);
    socket->flush();
    // If the flush emptied the queue, or nothing was queued, no later signal is certain to come,
    // hence the direct call.
    endWrites();
    QTimer::singleShot(kLingerTime, this, [this] { drop(); });
}

}  // namespace nuvra::sandbox
