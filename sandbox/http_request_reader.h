#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

namespace nuvra::sandbox {

// Why a request cannot be served: the status and error code it is answered with.
struct WireRefusal {
    int status = 400;
    QString code;
    QString message;
    qint64 maxBodyBytes = -1;  // set when the body was too large
};

// One request as it came off the socket.
struct WireRequest {
    QByteArray method;
    QByteArray target;
    QByteArray version;
    QList<QPair<QByteArray, QByteArray>> headers;  // names lower-cased
    QByteArray body;

    QByteArray header(const QByteArray& lowerName) const;
    bool keepAlive() const;
    bool expectsContinue() const;
};

// Reads one HTTP/1.1 request at a time from bytes as they arrive. The
// request line and headers are checked before a body byte is kept, and a
// body is refused as soon as it passes its limit, declared or chunked.
class HttpRequestReader {
public:
    struct Limits {
        qsizetype maxHeadBytes = 32 * 1024;
        int maxHeaderCount = 100;
    };
    // The largest body the request may carry, asked once its head is read.
    using BodyLimit = std::function<qint64(const WireRequest& head)>;
    // A refusal for a head that must not be served (e.g. a foreign Host).
    using HeadCheck = std::function<std::optional<WireRefusal>(const WireRequest& head)>;

    enum class Progress { NeedHead, NeedBody, Complete, Refused };

    HttpRequestReader(Limits limits, BodyLimit bodyLimit, HeadCheck headCheck);

    // Consumes what it uses from `input` (bytes of a following request stay).
    Progress feed(QByteArray& input);
    // Ready for the next request on the same connection.
    void reset();

    bool started() const { return state != State::Head; }
    const WireRequest& request() const { return current; }
    const WireRefusal& refusal() const { return refused; }

private:
    enum class State { Head, Fixed, ChunkSize, ChunkData, ChunkEnd, Trailers, Complete, Refused };

    Progress readHead(QByteArray& input);
    Progress readBody(QByteArray& input);
    std::optional<WireRefusal> parseHead(const QByteArray& head);
    std::optional<WireRefusal> chooseFraming();
    Progress refuse(int status, const char* code, const char* message);
    Progress refuse(const WireRefusal& refusal);

    Limits limits;
    BodyLimit bodyLimit;
    HeadCheck headCheck;
    State state = State::Head;
    WireRequest current;
    WireRefusal refused;
    qint64 maxBody = 0;
    qint64 remaining = 0;  // of the declared body or of the current chunk
    qsizetype trailerBytes = 0;
};

}  // namespace nuvra::sandbox
