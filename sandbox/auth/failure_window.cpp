/*
 * Keeps the recent event times of each key and answers whether a key has reached its limit. Both
 * reached and record prune the key's list first, so expired times do not count, and record frees a
 * place before a new key enters a full table.
 */
#include "sandbox/auth/failure_window.h"

namespace nuvra::sandbox {

void FailureWindow::prune(QList<QDateTime>& times, const QDateTime& now) const {
    const QDateTime cutoff = now.addSecs(-qint64(window.count()));
    // An event exactly one window old is already out: with 60 seconds, one from 09:00:00 stops
    // counting at 09:01:00.
    times.removeIf([&](const QDateTime& t) { return t <= cutoff; });
}

bool FailureWindow::reached(const QString& key, const QDateTime& now) {
    auto it = events.find(key);
    if (it == events.end()) return false;
    prune(*it, now);
    if (it->isEmpty()) {
        events.erase(it);
        return false;
    }
    return it->size() >= limit;
}

void FailureWindow::record(const QString& key, const QDateTime& now) {
    if (!events.contains(key) && events.size() >= capacity) makeRoom(now);
    QList<QDateTime>& times = events[key];
    prune(times, now);
    times.append(now);
    while (times.size() > limit) times.removeFirst();
}

void FailureWindow::makeRoom(const QDateTime& now) {
    const QDateTime cutoff = now.addSecs(-qint64(window.count()));
    // The empty test comes first because last() needs an element, and the scan for the oldest key
    // below relies on empty lists being gone.
    events.removeIf([&](const auto& entry) { return entry.value().isEmpty() || entry.value().last() <= cutoff; });
    if (events.size() < capacity) return;
    auto oldest = events.begin();
    for (auto it = events.begin(); it != events.end(); ++it) {
        if (it->last() < oldest->last()) oldest = it;
    }
    events.erase(oldest);
}

}  // namespace nuvra::sandbox
