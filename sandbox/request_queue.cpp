#include "sandbox/request_queue.h"

#include <QElapsedTimer>

namespace nuvra::sandbox {

RequestQueue::RequestQueue(Serve serve, IsUrgent isUrgent, std::chrono::microseconds turn)
    : serve(std::move(serve)), isUrgent(std::move(isUrgent)), turn(turn) {}

void RequestQueue::enqueue(SandboxRequest request, HttpReply::Delivery deliver) {
    (isUrgent(request) ? urgent : ordinary).push_back(Entry{std::move(request), std::move(deliver)});
    scheduleTurn();
}

void RequestQueue::scheduleTurn() {
    if (scheduled) return;
    scheduled = true;
    // A posted call, not a zero timer: the loop runs zero timers again only
    // once no socket is ready, which under load would starve the queue.
    QMetaObject::invokeMethod(
        this,
        [this] {
            scheduled = false;
            serveTurn();
        },
        Qt::QueuedConnection);
}

void RequestQueue::serveTurn() {
    QElapsedTimer clock;
    clock.start();
    do {
        // Probes that arrived during this turn still go first.
        std::deque<Entry>& from = urgent.empty() ? ordinary : urgent;
        if (from.empty()) return;
        const Entry entry = std::move(from.front());
        from.pop_front();
        serve(entry.request, entry.deliver);
    } while (clock.nsecsElapsed() < std::chrono::nanoseconds(turn).count());
    if (waiting() > 0) scheduleTurn();
}

}  // namespace nuvra::sandbox
