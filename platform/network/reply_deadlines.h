#pragma once

#include "platform/errors/transport_failure.h"

#include <QPointer>

#include <chrono>
#include <memory>
#include <vector>

class QNetworkReply;
class QTimer;

namespace nuvra {

// One reply in flight: what is known about it, and its inactivity limit in
// each phase: connect (until the request is sent), send (while a large body
// uploads), then receive (counted from the last sign of the answer).
struct ReplyWatch {
    using Clock = std::chrono::steady_clock;

    QPointer<QNetworkReply> reply;
    std::chrono::milliseconds connectLimit{0};
    std::chrono::milliseconds sendLimit{0};
    std::chrono::milliseconds receiveLimit{0};
    Clock::time_point lastActivity = Clock::now();
    bool sending = false;
    bool sent = false;
    bool timedOut = false;
    bool cancelled = false;
    bool redirectRefused = false;
    HttpFailureKind timeoutKind = HttpFailureKind::connectionTimeout;

    HttpFailureKind phaseTimeoutKind() const;
    Clock::time_point deadline() const;
};

// The inactivity limits of one thread's replies in flight, kept by one timer:
// a timer per reply costs more than a loopback request's own work. The timer
// is armed for the earliest deadline it knows of; when it fires it aborts the
// replies past theirs and waits on for the rest.
class ReplyDeadlines {
public:
    // Removes its watch from the keeper when it goes; moves, never copies.
    class Entry {
    public:
        Entry(ReplyDeadlines* keeper, std::shared_ptr<ReplyWatch> watch);
        Entry(Entry&& other) noexcept;
        ~Entry();

        ReplyWatch& watch() const { return *watch_; }

    private:
        ReplyDeadlines* keeper_ = nullptr;
        std::shared_ptr<ReplyWatch> watch_;
    };

    // The calling thread's keeper. Its timer is made a child of `owner`
    // (the thread's network manager), so it goes with the replies it watches.
    static ReplyDeadlines& ofThread(QObject& owner);
    ~ReplyDeadlines();
    ReplyDeadlines(const ReplyDeadlines&) = delete;
    ReplyDeadlines& operator=(const ReplyDeadlines&) = delete;

    Entry add(std::shared_ptr<ReplyWatch> watch);
    // A sign of progress: the watch's current phase limit counts from now.
    void noteActivity(ReplyWatch& watch);

private:
    explicit ReplyDeadlines(QObject& owner) : owner_(&owner) {}
    void remove(const ReplyWatch* watch);
    void armFor(ReplyWatch::Clock::time_point deadline);
    void expire();

    QPointer<QObject> owner_;
    QPointer<QTimer> timer_;
    ReplyWatch::Clock::time_point armedFor_;
    std::vector<std::shared_ptr<ReplyWatch>> watches_;
};

}  // namespace nuvra
