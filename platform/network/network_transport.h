#pragma once

#include "platform/network/connection_policy.h"
#include "platform/network/http_response.h"
#include "platform/network/reply_deadlines.h"
#include "platform/network/request_options.h"

#include <coroutine>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace nuvra {

// The one long-lived manager of the calling thread (created on first use).
QNetworkAccessManager& sharedNetworkAccessManager();

// Deletes a reply once control is back in the event loop.
struct DeleteLater {
    void operator()(QNetworkReply* reply) const;
};

// A request on its way: the reply (deleted later with the request's frame)
// and its watch, kept by the thread's deadlines until the request ends.
// Time-outs measure inactivity in each phase (connect, send, receive).
struct SentRequest {
    std::unique_ptr<QNetworkReply, DeleteLater> reply;
    ReplyDeadlines::Entry deadline;
};

// Awaited, resumes its coroutine once the reply finishes, and only once: an
// aborted reply can report "finished" again later, when that request's
// coroutine is long gone.
struct ReplyFinished {
    QNetworkReply* reply;

    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

// A request is sent, awaited and read in three plain steps, so that their
// locals stay out of the awaiting coroutine's frame.

// Sends the request as it stands. Throws HttpException.
SentRequest sendRequest(const RequestOptions& options, const ConnectionPolicy& policy);

inline ReplyFinished replyFinished(const SentRequest& sent) { return ReplyFinished{sent.reply.get()}; }

// The finished reply as a response. Statuses outside 200-299 fail as
// `badResponse` with the response. Throws HttpException.
HttpResponse finishedResponse(RequestOptions&& options, const SentRequest& sent);

}  // namespace nuvra
