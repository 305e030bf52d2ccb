/*
 * Pins the short session id and the beacon bytes to known values, and checks which exception each
 * kind of malformed id raises.
 */
#include "platform/attendance_crypto/beacon.h"

#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/attendance_crypto/crypto_test_values.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra::attendance {
namespace {

using cryptotest::kSessionId;
using cryptotest::secret0to31;

TEST(ShortSessionId, HashesTheSixteenUuidBytes) {
    struct Case {
        QString id;
        const char* hex;
    };
    // Dashes and letter case must not change the hash: within each group the spellings differ but
    // the 16 bytes are the same.
    const Case cases[] = {
        {QStringLiteral("00000000-0000-0000-0000-000000000000"), "374708ff"},
        {QString(32, u'0'), "374708ff"},
        {kSessionId, "2065bb2b"},
        {kSessionId.toUpper(), "2065bb2b"},
        {QStringLiteral("123e4567e89b12d3a456426614174000"), "2065bb2b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(shortSessionId(c.id).toHex(), QByteArray(c.hex));
    }
}

TEST(ShortSessionId, RefusesTextThatIsNotAUuid) {
    const QString shortId = QString(31, u'a');
    try {
        // Written as try and catch because the message is checked too, not just the type; without
        // the explicit failure a call that returns would pass unnoticed.
        shortSessionId(shortId);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("Not a UUID: ") + shortId);
    }
    EXPECT_THROW(shortSessionId(QString(33, u'a')), std::invalid_argument);
    // Both ids have 32 characters once the dashes are gone, so they pass the length check and fail
    // on a digit: the last one here, the first one below.
    EXPECT_THROW(shortSessionId(QStringLiteral("123e4567-e89b-12d3-a456-42661417400g")), FormatError);
    EXPECT_THROW(shortSessionId(QStringLiteral("+23e4567-e89b-12d3-a456-426614174000")), FormatError);
}

TEST(EncodeBeacon, KnownLayouts) {
    struct Case {
        qint64 slot;
        const char* hex;
    };
    // Slot 113333333 is 0x06c15455, the second field of the first case. The last two cases share
    // that field but differ in nonce and tag.
    const Case cases[] = {
        {113333333,
         "2065bb2b"
         "06c15455"
         "68628c82b72ab436"
         "20b2e654071b9831"},
        // Only the low 32 bits go on air; nonce and tag use the full slot.
        {(qint64(1) << 32) + 5,
         "2065bb2b"
         "00000005"
         "dc03a42eb6961034"
         "8a77e900653ea9f9"},
        {5,
         "2065bb2b"
         "00000005"
         "35bd3ddc0cd0dd08"
         "7d7acff6006787a6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        // The labels are given explicitly, so these expected bytes do not depend on the protocol
        // defaults; the next test uses the defaults.
        const QByteArray beacon = encodeBeacon(secret0to31(), kSessionId, c.slot, "ABCDE", "ABC");
        EXPECT_EQ(beacon.size(), kBeaconSize);
        EXPECT_EQ(beacon.toHex(), QByteArray(c.hex));
    }
}

TEST(EncodeBeacon, ConsecutiveSlotsDifferAfterTheShortId) {
    const QByteArray a = encodeBeacon(secret0to31(), kSessionId, 113333333);
    const QByteArray b = encodeBeacon(secret0to31(), kSessionId, 113333334);
    EXPECT_EQ(a.left(4), b.left(4));
    EXPECT_NE(a.mid(4, 4), b.mid(4, 4));
    EXPECT_NE(a.mid(8, 8), b.mid(8, 8));
    EXPECT_NE(a.mid(16, 8), b.mid(16, 8));
}

TEST(EncodeBeacon, RefusesASessionIdThatIsNotAUuid) {
    // Removing the dash leaves 8 characters, so the length check throws before any beacon byte is
    // built.
    EXPECT_THROW(encodeBeacon(secret0to31(), QStringLiteral("session-1"), 1), std::invalid_argument);
}

}  // namespace
}  // namespace nuvra::attendance
