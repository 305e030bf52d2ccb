/*
 * Drives SignInThrottle with small limits and times passed in by hand, so windows pass without
 * waiting. The tests cover the two failure counts, the registration count and the bound on the
 * tables.
 */
#include "sandbox/auth/sign_in_throttle.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

const QDateTime t0(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

SignInThrottle::Limits small() {
    // The account limit of 2 lies below the source limit of 4, so a test can reach the first
    // without the second.
    SignInThrottle::Limits limits;
    limits.failuresPerAccountAndSource = 2;
    limits.failuresPerSource = 4;
    limits.registrationsPerSource = 2;
    limits.window = std::chrono::seconds(60);
    limits.capacity = 50;
    return limits;
}

TEST(SignInThrottle, CountsPerAccountFromASourceAndPerSource) {
    SignInThrottle throttle(small());
    const QString a = QStringLiteral("127.0.0.1"), b = QStringLiteral("127.0.0.2");
    throttle.signInFailed(a, QStringLiteral("Ann@x.io"), t0);
    EXPECT_FALSE(throttle.signInBlocked(a, QStringLiteral("ann@x.io"), t0));
    throttle.signInFailed(a, QStringLiteral("ann@x.io"), t0);
    // Two failures reach the account limit, and the three spellings of the address share one key.
    EXPECT_TRUE(throttle.signInBlocked(a, QStringLiteral("ANN@x.io"), t0));
    EXPECT_FALSE(throttle.signInBlocked(b, QStringLiteral("ann@x.io"), t0));
    EXPECT_FALSE(throttle.signInBlocked(a, QStringLiteral("bob@x.io"), t0));
    // Two more failures on other accounts use up the source.
    throttle.signInFailed(a, QStringLiteral("c@x.io"), t0);
    // This is the fourth failure from the source, so bob is refused below without a failure of his
    // own.
    throttle.signInFailed(a, QStringLiteral("d@x.io"), t0);
    EXPECT_TRUE(throttle.signInBlocked(a, QStringLiteral("bob@x.io"), t0));
    EXPECT_FALSE(throttle.signInBlocked(b, QStringLiteral("bob@x.io"), t0));
    // The window passes.
    EXPECT_FALSE(throttle.signInBlocked(a, QStringLiteral("ann@x.io"), t0.addSecs(61)));
}

TEST(SignInThrottle, RegistrationsAreCountedPerSource) {
    SignInThrottle throttle(small());
    const QString source = QStringLiteral("127.0.0.1");
    EXPECT_FALSE(throttle.registrationBlocked(source, t0));
    EXPECT_FALSE(throttle.registrationBlocked(source, t0));
    // The first two calls were recorded and used up the limit of 2.
    EXPECT_TRUE(throttle.registrationBlocked(source, t0));
    EXPECT_FALSE(throttle.registrationBlocked(QStringLiteral("127.0.0.9"), t0));
    // The cutoff is now one second after t0, so both recorded times are dropped.
    EXPECT_FALSE(throttle.registrationBlocked(source, t0.addSecs(61)));
}

TEST(SignInThrottle, TablesStayBoundedWhateverTheNumberOfAccounts) {
    SignInThrottle throttle(small());
    // The quotient runs from 0 to 79 and the remainder from 0 to 249, which makes 20000 different
    // sources, each failing once on its own account. Their times span 29 seconds of a 60-second
    // window, so no key expires and room comes from evicting the oldest.
    for (int i = 0; i < 20000; ++i) {
        throttle.signInFailed(QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250), QStringLiteral("u%1@x.io").arg(i),
                              t0.addSecs(i % 30));
    }
    // No registration was recorded, so just two tables of 50 keys count.
    EXPECT_LE(throttle.trackedKeys(), 2 * 50);
    // The newest keys are the ones kept.
    throttle.signInFailed(QStringLiteral("9.9.9.9"), QStringLiteral("last@x.io"), t0.addSecs(40));
    // The second failure reaches the account limit only if the key survived from the first call,
    // which is what the check below shows.
    throttle.signInFailed(QStringLiteral("9.9.9.9"), QStringLiteral("last@x.io"), t0.addSecs(40));
    EXPECT_TRUE(throttle.signInBlocked(QStringLiteral("9.9.9.9"), QStringLiteral("last@x.io"), t0.addSecs(40)));
}

}  // namespace
}  // namespace nuvra::sandbox
