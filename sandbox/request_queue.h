#pragma once

#include "sandbox/http_reply.h"
#include "sandbox/sandbox_request.h"

#include <QObject>

#include <chrono>
#include <deque>
#include <functional>

namespace nuvra::sandbox {

// Requests that have fully arrived wait here for their turn on the event
// loop. Health probes go ahead of the rest, which keep their arrival order,
// and the loop gets control back between short turns, so a probe that
// arrives behind a backlog is read and answered within about one turn.
// Everything still runs on the one thread the stores belong to.
class RequestQueue : public QObject {
public:
    using Serve = std::function<void(const SandboxRequest& request, const HttpReply::Delivery& deliver)>;
    using IsUrgent = std::function<bool(const SandboxRequest& request)>;

    RequestQueue(Serve serve, IsUrgent isUrgent, std::chrono::microseconds turn = std::chrono::microseconds{2000});

    // The request is served even if its client goes away before its turn,
    // as it would have been when served at once; only the answer is lost.
    void enqueue(SandboxRequest request, HttpReply::Delivery deliver);
    size_t waiting() const { return urgent.size() + ordinary.size(); }

private:
    struct Entry {
        SandboxRequest request;
        HttpReply::Delivery deliver;
    };
    void scheduleTurn();
    void serveTurn();

    Serve serve;
    IsUrgent isUrgent;
    std::chrono::microseconds turn;
    std::deque<Entry> urgent;
    std::deque<Entry> ordinary;
    bool scheduled = false;
};

}  // namespace nuvra::sandbox
