#include "sandbox/auth/sign_in_throttle.h"

namespace nuvra::sandbox {

void SignInThrottle::prune(QList<QDateTime>& times, const QDateTime& now) const {
    const QDateTime cutoff = now.addSecs(-qint64(window.count()));
    times.removeIf([&](const QDateTime& t) { return t <= cutoff; });
}

bool SignInThrottle::isBlocked(const QString& account, const QDateTime& now) {
    auto it = failures.find(account.toLower());
    if (it == failures.end()) return false;
    prune(*it, now);
    return it->size() >= maxFailures;
}

void SignInThrottle::recordFailure(const QString& account, const QDateTime& now) {
    QList<QDateTime>& times = failures[account.toLower()];
    prune(times, now);
    times.append(now);
}

}  // namespace nuvra::sandbox
