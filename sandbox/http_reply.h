#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QList>
#include <QPair>

namespace nuvra::sandbox {

class ApiError;

// What a sandbox handler answers; turned into a QHttpServerResponse at the edge.
struct HttpReply {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    // {"success":true,"status":"SUCCESS","data":...[,"meta":...]}
    static HttpReply envelope(const Json& data, int status = 200, const Json& meta = nullptr);
    // A JSON body as it is.
    static HttpReply json(const Json& body, int status = 200);
    // {"code","message","details"} with the error's HTTP status.
    static HttpReply error(const ApiError& error);
    static HttpReply empty(int status = 204);
    static HttpReply bytes(const QByteArray& body, const QByteArray& contentType, int status = 200);
};

Json envelopeBody(const Json& data, const Json& meta = nullptr);

}  // namespace nuvra::sandbox
