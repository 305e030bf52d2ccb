/*
 * Checks that frames and beacons stay the same within one time slot and change at its end, and
 * that the signed token inside a frame carries that slot. config() builds a fresh valid
 * configuration that a test may alter before use, and frameAt() runs the generator's coroutine to
 * its end, so tests read as plain calls. Expected values come from slotNonce, slotCode and
 * encodeBeacon, or are written out for times around 1700000000, where the current 15-second slot
 * has ten seconds left.
 */
#include "platform/attendance_crypto/challenge_generator.h"

#include "platform/attendance_crypto/beacon.h"
#include "platform/attendance_crypto/crypto_test_values.h"
#include "platform/attendance_crypto/qr_token.h"
#include "platform/attendance_crypto/slot_challenge.h"
#include "platform/common/crypto.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra::attendance {
namespace {

using cryptotest::kSeed;
using cryptotest::kSessionId;

QDateTime at(qint64 unixSeconds) { return QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC); }

SessionChallengeGenerator::Config config() {
    SessionChallengeGenerator::Config c;
    c.sessionId = kSessionId;
    c.stepSeconds = 15;
    c.codeEnabled = true;
    c.slotSecret = QByteArray(32, '\x5a');
    c.signingSeed = kSeed;
    return c;
}

ChallengeFrame frameAt(const SessionChallengeGenerator& generator, qint64 unixSeconds) {
    return testing::runTask(generator.at(at(unixSeconds)));
}

TEST(SessionChallengeGenerator, FramesFollowTheSlots) {
    const SessionChallengeGenerator generator(config());
    struct Case {
        qint64 time;
        qint64 slot;
        qint64 expiresAt;
    };
    // The slot is the time divided by the 15-second step, rounded down: 1700000000 / 15 gives
    // 113333333, which ends at 113333334 * 15 = 1700000010. The expiry second already belongs to
    // the next slot, so the last two rows sit on either side of the boundary.
    const Case cases[] = {
        {1700000000, 113333333, 1700000010},
        {1700000009, 113333333, 1700000010},
        {1700000010, 113333334, 1700000025},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const ChallengeFrame frame = frameAt(generator, c.time);
        EXPECT_EQ(frame.slot, c.slot);
        EXPECT_EQ(frame.expiresAt, c.expiresAt);
    }
    // Whole frames are compared, so nothing in a frame may depend on the exact second, and the
    // signature has to be deterministic, as Ed25519 is.
    EXPECT_EQ(frameAt(generator, 1700000000), frameAt(generator, 1700000009));
    EXPECT_NE(frameAt(generator, 1700000009).qrToken, frameAt(generator, 1700000010).qrToken);
}

TEST(SessionChallengeGenerator, TokenCarriesTheSlotNonceAndVerifiesWithTheSessionKey) {
    const SessionChallengeGenerator generator(config());
    const ChallengeFrame frame = frameAt(generator, 1700000000);
    const auto scanned = testing::runTask(verifyQr(frame.qrToken, crypto::ed25519PublicKey(kSeed)));
    ASSERT_TRUE(scanned.has_value());
    EXPECT_EQ(scanned->slot, 113333333);
    EXPECT_EQ(scanned->nonce, QString::fromLatin1(slotNonce(config().slotSecret, 113333333).toBase64()));
    EXPECT_EQ(scanned->nonce.size(), 24);
    EXPECT_EQ(scanned->gatewayService, std::nullopt);
    EXPECT_EQ(unverifiedSessionId(frame.qrToken), kSessionId);

    // The part before the dot is the signed JSON itself. Its members must stand in alphabetical
    // order without spaces, because the signature covers these exact bytes, and svc is written as
    // null instead of being left out when no service is set.
    const QByteArray body = QByteArray::fromBase64(frame.qrToken.section(u'.', 0, 0).toLatin1(), QByteArray::Base64UrlEncoding);
    EXPECT_TRUE(body.startsWith(R"({"exp":1700000010,"nonce":")")) << body.toStdString();
    EXPECT_TRUE(body.endsWith(R"(","sid":"123e4567-e89b-12d3-a456-426614174000","slot":113333333,"svc":null,"v":1})"))
        << body.toStdString();
}

TEST(SessionChallengeGenerator, CodeOnlyWhenEnabled) {
    auto withCode = config();
    auto withoutCode = config();
    withoutCode.codeEnabled = false;
    const ChallengeFrame a = frameAt(SessionChallengeGenerator(withCode), 1700000000);
    const ChallengeFrame b = frameAt(SessionChallengeGenerator(withoutCode), 1700000000);
    EXPECT_EQ(a.code, slotCode(withCode.slotSecret, 113333333));
    EXPECT_EQ(a.code->size(), 6);
    EXPECT_EQ(b.code, std::nullopt);
    // The code setting must not reach the signed body, so switching it off leaves the token
    // unchanged to the last character.
    EXPECT_EQ(a.qrToken, b.qrToken);
}

TEST(SessionChallengeGenerator, GatewayServiceGoesIntoTheToken) {
    auto c = config();
    c.gatewayService = QStringLiteral("10.0.0.2:9443|") + QString(64, u'f');
    const ChallengeFrame frame = frameAt(SessionChallengeGenerator(c), 1700000000);
    const auto scanned = testing::runTask(verifyQr(frame.qrToken, crypto::ed25519PublicKey(kSeed)));
    ASSERT_TRUE(scanned.has_value());
    EXPECT_EQ(scanned->gatewayService, c.gatewayService);
}

TEST(SessionChallengeGenerator, FailsOnAZeroStepOrABadSeed) {
    auto zeroStep = config();
    zeroStep.stepSeconds = 0;
    // Construction and call stand in one expression, so the check holds whichever of the two
    // throws.
    EXPECT_THROW(frameAt(SessionChallengeGenerator(zeroStep), 1700000000), std::domain_error);
    auto badSeed = config();
    badSeed.signingSeed = kSeed.left(31);
    EXPECT_THROW(frameAt(SessionChallengeGenerator(badSeed), 1700000000), crypto::CryptoError);
}

TEST(SessionChallengeGenerator, BeaconIsThatOfTheSlot) {
    const SessionChallengeGenerator generator(config());
    const QByteArray beacon = generator.beaconAt(at(1700000000));
    EXPECT_EQ(beacon, encodeBeacon(config().slotSecret, kSessionId, 113333333));
    EXPECT_EQ(beacon, generator.beaconAt(at(1700000009)));
    EXPECT_NE(beacon, generator.beaconAt(at(1700000010)));
}

TEST(ChallengeFrame, SecondsLeftNeverGoesNegative) {
    const ChallengeFrame frame{113333333, QStringLiteral("t"), std::nullopt, 1700000010};
    struct Case {
        qint64 time;
        qint64 left;
    };
    // 1700000100 is 90 seconds past the expiry, where plain subtraction would give -90; the result
    // has to stay at 0.
    const Case cases[] = {{1700000000, 10}, {1700000009, 1}, {1700000010, 0}, {1700000100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(frame.secondsLeft(at(c.time)), c.left);
    }
}

}  // namespace
}  // namespace nuvra::attendance
