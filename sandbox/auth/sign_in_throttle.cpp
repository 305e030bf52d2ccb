/*
 * Turns sign-in and registration events into keys of three FailureWindow tables that share one
 * window and capacity. A failure is recorded under the source and under the source with the
 * account, and either count can block the next sign-in.
 */
#include "sandbox/auth/sign_in_throttle.h"

namespace nuvra::sandbox {

namespace {

QString pairKey(const QString& source, const QString& account) { return source + QLatin1Char('\n') + account.toLower(); }

}  // namespace

SignInThrottle::SignInThrottle(const Limits& limits)
    : pairs(limits.failuresPerAccountAndSource, limits.window, limits.capacity),
      sources(limits.failuresPerSource, limits.window, limits.capacity),
      registrations(limits.registrationsPerSource, limits.window, limits.capacity) {}

bool SignInThrottle::signInBlocked(const QString& source, const QString& account, const QDateTime& now) {
    return sources.reached(source, now) || pairs.reached(pairKey(source, account), now);
}

void SignInThrottle::signInFailed(const QString& source, const QString& account, const QDateTime& now) {
    sources.record(source, now);
    pairs.record(pairKey(source, account), now);
}

// The source's own count stays, so signing in to one account does not wipe out failures made on
// others.
void SignInThrottle::signInSucceeded(const QString& source, const QString& account) { pairs.clear(pairKey(source, account)); }

bool SignInThrottle::registrationBlocked(const QString& source, const QDateTime& now) {
    if (registrations.reached(source, now)) return true;
    // Refused attempts are not recorded, so they do not prolong the block.
    registrations.record(source, now);
    return false;
}

}  // namespace nuvra::sandbox
