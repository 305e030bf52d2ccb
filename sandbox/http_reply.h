#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <functional>

namespace nuvra::sandbox {

class ApiError;

// What a sandbox handler answers; written to the socket at the edge.
struct HttpReply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    // Set when the answer comes later (work on another thread): it is
    // called once with the function that delivers the final reply.
    using Delivery = std::function<void(HttpReply)>;
    std::function<void(Delivery)> later;

    // {"success":true,"status":"SUCCESS","data":...[,"meta":...]}
    static HttpReply envelope(const Json& data, int status = 200, const Json& meta = nullptr);
    // A JSON body as it is.
    static HttpReply json(const Json& body, int status = 200);
    // {"code","message","details"} with the error's HTTP status.
    static HttpReply error(const ApiError& error);
    static HttpReply empty(int status = 204);
    static HttpReply bytes(const QByteArray& body, const QByteArray& contentType, int status = 200);
    static HttpReply deferred(std::function<void(Delivery)> start);
};

Json envelopeBody(const Json& data, const Json& meta = nullptr);

// "attachment" with the name: printable ASCII quoted, the full name in filename*.
QByteArray attachmentDisposition(const QString& fileName);

}  // namespace nuvra::sandbox
