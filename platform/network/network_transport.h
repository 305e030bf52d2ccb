#pragma once

#include "platform/network/connection_policy.h"
#include "platform/network/http_response.h"
#include "platform/network/request_options.h"

#include <QCoro/QCoroTask>

#include <optional>

class QNetworkAccessManager;

namespace nuvra {

// The one long-lived manager of the calling thread (created on first use).
QNetworkAccessManager& sharedNetworkAccessManager();

// Sends one request as it stands and puts the answer in `response`.
// Statuses outside 200-299 fail as `badResponse` with the response;
// time-outs measure inactivity in each phase (connect, send, receive).
// Throws HttpException. The policy is read only before the first wait.
QCoro::Task<> performRequest(RequestOptions options, const ConnectionPolicy& policy, std::optional<HttpResponse>& response);

}  // namespace nuvra
