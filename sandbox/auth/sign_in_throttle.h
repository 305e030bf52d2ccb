#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <chrono>

namespace nuvra::sandbox {

// Counts failed sign-ins per account; too many within the window refuse
// further attempts until the oldest failure leaves it.
class SignInThrottle {
public:
    SignInThrottle(int maxFailures, std::chrono::seconds window) : maxFailures(maxFailures), window(window) {}

    bool isBlocked(const QString& account, const QDateTime& now);
    void recordFailure(const QString& account, const QDateTime& now);
    void recordSuccess(const QString& account) { failures.remove(account.toLower()); }

private:
    void prune(QList<QDateTime>& times, const QDateTime& now) const;

    int maxFailures;
    std::chrono::seconds window;
    QHash<QString, QList<QDateTime>> failures;
};

}  // namespace nuvra::sandbox
