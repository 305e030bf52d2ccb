#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <chrono>

namespace nuvra::sandbox {

// Events per key within a sliding window, in a table of bounded size: each
// key keeps at most `limit` times, and a full table drops keys whose window
// has passed, then the key with the oldest last event.
class FailureWindow {
public:
    FailureWindow(int limit, std::chrono::seconds window, int capacity) : limit(limit), window(window), capacity(capacity) {}

    bool reached(const QString& key, const QDateTime& now);
    void record(const QString& key, const QDateTime& now);
    void clear(const QString& key) { events.remove(key); }
    qsizetype size() const { return events.size(); }

private:
    void prune(QList<QDateTime>& times, const QDateTime& now) const;
    void makeRoom(const QDateTime& now);

    int limit;
    std::chrono::seconds window;
    int capacity;
    QHash<QString, QList<QDateTime>> events;
};

}  // namespace nuvra::sandbox
