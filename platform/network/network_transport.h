#pragma once

#include "platform/network/connection_policy.h"
#include "platform/network/http_response.h"
#include "platform/network/request_options.h"

#include <QCoro/QCoroTask>

class QNetworkAccessManager;

namespace nuvra {

// The one long-lived manager of the calling thread (created on first use).
QNetworkAccessManager& sharedNetworkAccessManager();

// Sends one request as it stands. Statuses outside 200-299 fail as
// `badResponse` with the response; time-outs measure inactivity in each
// phase (connect, send, receive). Throws HttpException.
QCoro::Task<HttpResponse> performRequest(RequestOptions options, ConnectionPolicy policy);

}  // namespace nuvra
