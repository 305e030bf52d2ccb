/*
 * Tests the order in which RequestQueue serves, with a real event loop. Enqueuing only stores a
 * request and posts a turn, so nothing is served until count() lets the loop run; Served then
 * notes each path as it is served. The last test checks isHealthProbe alone, the rule by which the
 * other tests' queues tell probes apart.
 */
#include "sandbox/request_queue.h"

#include "sandbox/endpoints.h"
#include "testing/run_task.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

SandboxRequest request(const char* method, const char* target) {
    SandboxRequest r;
    r.method = QString::fromLatin1(method);
    r.setTarget(target);
    return r;
}

SandboxRequest probe() { return request("GET", "/api/v1/health/"); }
SandboxRequest ordinary(const char* name) { return request("GET", (QByteArray("/api/v1/items/") + name + "/").constData()); }

// Serves by writing down what it served, in order.
struct Served {
    std::vector<QString> paths;
    std::function<void(const SandboxRequest&)> onServe;

    // The returned function holds a pointer to this object, so Served must stay in place and
    // outlive the queue. The tests declare it first for that reason.
    RequestQueue::Serve serve() {
        return [this](const SandboxRequest& r, const HttpReply::Delivery& deliver) {
            paths.push_back(r.path);
            // Runs after the path is noted and still inside the queue's turn, so a request it
            // enqueues is recorded later than the one being served.
            if (onServe) onServe(r);
            deliver(HttpReply::envelope(Json::object()));
        };
    }
    // Waits for n or more; extra requests would not make it fail.
    bool count(size_t n) {
        return nuvra::testing::waitUntil([&] { return paths.size() >= n; });
    }
    // Gives -1 for a path not served, which is less than any real position, so wait with count()
    // before comparing positions.
    qsizetype at(const char* path) const {
        const auto found = std::find(paths.begin(), paths.end(), QString::fromLatin1(path));
        return found == paths.end() ? -1 : qsizetype(found - paths.begin());
    }
};

const HttpReply::Delivery ignore = [](HttpReply) {};

TEST(RequestQueue, ProbesGoAheadOfWaitingRequestsWhichKeepTheirOrder) {
    Served served;
    RequestQueue queue(served.serve(), isHealthProbe);
    // All five are waiting before the first turn starts, so the two probes, enqueued second and
    // last, must come out first.
    queue.enqueue(ordinary("a"), ignore);
    queue.enqueue(probe(), ignore);
    queue.enqueue(ordinary("b"), ignore);
    queue.enqueue(ordinary("c"), ignore);
    queue.enqueue(request("GET", "/api/v1/identity/health/"), ignore);
    ASSERT_TRUE(served.count(5));
    EXPECT_EQ(served.paths, (std::vector<QString>{"/api/v1/health/", "/api/v1/identity/health/", "/api/v1/items/a/",
                                                  "/api/v1/items/b/", "/api/v1/items/c/"}));
    EXPECT_EQ(queue.waiting(), 0u);
}

TEST(RequestQueue, AProbeArrivingWhileOthersAreServedGoesNext) {
    Served served;
    RequestQueue queue(served.serve(), isHealthProbe);
    served.onServe = [&](const SandboxRequest& r) {
        if (r.path == QLatin1String("/api/v1/items/a/")) queue.enqueue(probe(), ignore);
    };
    for (const char* name : {"a", "b", "c"}) queue.enqueue(ordinary(name), ignore);
    ASSERT_TRUE(served.count(4));
    // Position 1 is right behind "a", ahead of "b" and "c", which had been waiting longer.
    EXPECT_EQ(served.at("/api/v1/health/"), 1);
}

TEST(RequestQueue, TheEventLoopRunsBetweenTurns) {
    // With turns of one request each, what the loop brings in while a
    // backlog waits (here a probe posted by the first request) is served
    // before the backlog is through.
    Served served;
    // A turn of zero still serves one request, as the queue checks the time only after serving,
    // and then posts the next turn.
    RequestQueue queue(served.serve(), isHealthProbe, std::chrono::microseconds{0});
    served.onServe = [&](const SandboxRequest& r) {
        // A timer, not a direct enqueue: the probe can only arrive if the loop gets to run between
        // turns.
        if (r.path == QLatin1String("/api/v1/items/a/")) QTimer::singleShot(0, &queue, [&] { queue.enqueue(probe(), ignore); });
    };
    for (const char* name : {"a", "b", "c", "d"}) queue.enqueue(ordinary(name), ignore);
    ASSERT_TRUE(served.count(5));
    // Only "before the last" is asked, as the exact place depends on when the loop fires the
    // timer.
    EXPECT_LT(served.at("/api/v1/health/"), served.at("/api/v1/items/d/"));
}

TEST(RequestQueue, OnlyHealthReadsAreProbes) {
    const struct {
        const char* method;
        const char* target;
        bool probe;
    } cases[] = {
        {"GET", "/api/v1/health/", true},
        {"HEAD", "/api/v1/health/", true},
        {"GET", "/api/v1/health/?verbose=1", true},
        {"GET", "/api/v1/identity/health/", true},
        {"POST", "/api/v1/health/", false},
        {"GET", "/api/v1/health/extra/", false},
        {"GET", "/api/v1/identity/context/", false},
    };
    for (const auto& c : cases) {
        // The method and target are printed on failure, since all cases share this one line.
        EXPECT_EQ(isHealthProbe(request(c.method, c.target)), c.probe) << c.method << ' ' << c.target;
    }
}

}  // namespace
}  // namespace nuvra::sandbox
