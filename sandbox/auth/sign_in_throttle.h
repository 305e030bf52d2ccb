#pragma once

#include "sandbox/auth/failure_window.h"

#include <QDateTime>
#include <QString>

#include <chrono>

namespace nuvra::sandbox {

// Throttles password guessing without letting a stranger lock an account:
// failures count per account from one source and per source over all
// accounts, so wrong passwords sent from elsewhere never refuse the owner.
// Registrations count per source. Every table has a bounded size.
class SignInThrottle {
public:
    struct Limits {
        int failuresPerAccountAndSource = 5;
        int failuresPerSource = 50;
        int registrationsPerSource = 10;
        std::chrono::seconds window{15 * 60};
        int capacity = 10'000;  // keys per table
    };

    explicit SignInThrottle(const Limits& limits);

    bool signInBlocked(const QString& source, const QString& account, const QDateTime& now);
    void signInFailed(const QString& source, const QString& account, const QDateTime& now);
    void signInSucceeded(const QString& source, const QString& account);
    // Counts the attempt; true when the source has used up its registrations.
    bool registrationBlocked(const QString& source, const QDateTime& now);

    qsizetype trackedKeys() const { return pairs.size() + sources.size() + registrations.size(); }

private:
    FailureWindow pairs;
    FailureWindow sources;
    FailureWindow registrations;
};

}  // namespace nuvra::sandbox
