/*
 * Pins the slot arithmetic, the MAC message and the six-digit truncation to fixed values, since
 * devices that compute them apart must agree bit for bit. The tests follow the data: time to slot,
 * slot to message, message to MAC, MAC to nonce and code.
 */
#include "platform/attendance_crypto/slot_challenge.h"

#include "platform/attendance_crypto/crypto_test_values.h"
#include "platform/common/crypto.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra::attendance {
namespace {

using cryptotest::secret0to31;

TEST(SlotFor, DividesUnixSecondsByTheStep) {
    struct Case {
        qint64 unixSeconds;
        qint64 step;
        qint64 slot;
    };
    // Slot 113333333 starts at 113333333 * 15 = 1699999995 and its last second is 1700000009, so
    // 1700000010 already belongs to the next slot.
    const Case cases[] = {
        {1700000000, 15, 113333333}, {1700000009, 15, 113333333}, {1700000010, 15, 113333334}, {0, 15, 0}, {14, 15, 0},
        {1700000000, 1, 1700000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unixSeconds);
        EXPECT_EQ(slotFor(c.unixSeconds, c.step), c.slot);
        EXPECT_EQ(slotFor(QDateTime::fromSecsSinceEpoch(c.unixSeconds, Qt::UTC), c.step), c.slot);
    }
}

TEST(SlotFor, IgnoresTheTimeZoneAndRoundsSecondsDown) {
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(1700000009999, Qt::UTC);
    // The last millisecond of the slot: rounding up would give 1700000010 and so slot 113333334.
    // The three-hour offset changes the displayed time, not the instant.
    EXPECT_EQ(slotFor(utc.toOffsetFromUtc(3 * 3600), 15), 113333333);
    // Half a second before the epoch belongs to second -1; plain integer division would give 0.
    EXPECT_EQ(unixSeconds(QDateTime::fromMSecsSinceEpoch(-500, Qt::UTC)), -1);
}

TEST(SlotFor, RefusesAStepOfZeroOrLess) {
    EXPECT_THROW(slotFor(qint64(1700000000), 0), std::domain_error);
    EXPECT_THROW(slotFor(qint64(1700000000), -15), std::invalid_argument);
}

TEST(SlotMac, MessageIsTheLabelThenTheSlotBigEndian) {
    struct Case {
        qint64 slot;
        const char* hex;
    };
    // The five label bytes come first, then eight slot bytes. 113333333 is 0x06c15455, the value
    // above 32 bits shows that the upper half is written too, and -1 becomes eight ff bytes.
    const Case cases[] = {
        {113333333, "41424344450000000006c15455"},
        {(qint64(1) << 32) + 5, "41424344450000000100000005"},
        {-1, "4142434445ffffffffffffffff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(slotMacMessage("ABCDE", c.slot).toHex(), QByteArray(c.hex));
    }
}

TEST(SlotMac, HmacSha256MatchesRfc4231) {
    struct Case {
        QByteArray key;
        QByteArray message;
        const char* mac;
    };
    // Published vectors for the HMAC itself, so a fault there can be told apart from one in the
    // slot message.
    const Case cases[] = {
        {QByteArray(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        // A key longer than the block is hashed first.
        {QByteArray(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(crypto::hmacSha256(c.key, c.message).toHex(), QByteArray(c.mac));
    }
}

TEST(SlotMac, NonceAndCodeOfAKnownSecret) {
    const QByteArray secret = secret0to31();
    EXPECT_EQ(slotMac(secret, "ABCDE", 113333333).toHex(),
              QByteArray("68628c82b72ab436bf190c9d6c22bc64453c9eecc1239ac1fb56c827a7ed1486"));
    // The nonce is the first half of the MAC above, 68628c82 to 6c22bc64, shown as base64.
    EXPECT_EQ(slotNonce(secret, 113333333, "ABCDE").toBase64(), QByteArray("aGXIdsogfPe/VTpdiBR9HR=="));
    EXPECT_EQ(slotMac(secret, "ABCD", 113333333).toHex(),
              QByteArray("15730cce840156f834cd3a9b17bacf62d37b158dad7c6d8388fd22f9d6a65341"));
    // The MAC ends in 0x41, so the offset is 1 and bytes 1 to 4 are 730cce84, or 1930219140. Its
    // last six digits are 219140.
    EXPECT_EQ(slotCode(secret, 113333333, "ABCD"), QStringLiteral("219140"));
}

TEST(SlotMac, ProductionLabelsGiveDistinctMacs) {
    const QByteArray secret = secret0to31();
    const QByteArray nonce = slotNonce(secret, 113333333);
    EXPECT_EQ(nonce.size(), kSlotNonceSize);
    EXPECT_EQ(nonce, slotMac(secret, protocol::kNonceLabel, 113333333).left(16));
    // Secret and slot are equal, so only the labels keep the two apart. With one shared label,
    // nonce and code would be cut from the same MAC.
    EXPECT_NE(slotMac(secret, protocol::kNonceLabel, 113333333), slotMac(secret, protocol::kCodeLabel, 113333333));
    EXPECT_EQ(slotCode(secret, 113333333), sixDigitCodeOf(slotMac(secret, protocol::kCodeLabel, 113333333)));
}

TEST(SixDigitCode, TruncatesAsHotp) {
    struct Case {
        const char* name;
        QByteArray mac;
        const char* code;
    };
    // Byte 31 is zero, so the offset is 0. Clearing the top bit of 8000002a leaves 0x2a, which is
    // 42, padded to "000042".
    QByteArray topBitSet = QByteArray::fromHex("8000002a") + QByteArray(28, '\0');
    QByteArray offsetTwelve(32, '\0');
    // Offset 12 reads ffffffff, which becomes 7fffffff or 2147483647 once the top bit is cleared,
    // hence "483647".
    offsetTwelve.replace(12, 4, QByteArray::fromHex("ffffffff"));
    offsetTwelve[31] = '\x0c';
    const Case cases[] = {
        {"leading zeros are kept and the top bit is cleared", topBitSet, "000042"},
        {"offset from the low nibble of byte 31", offsetTwelve, "483647"},
        {"largest offset reads bytes 15 to 18",
         [] {
             QByteArray mac(32, '\0');
             mac[31] = '\x0f';
             // 0x0001e240 is 123456, placed at the furthest position an offset can reach.
             mac.replace(15, 4, QByteArray::fromHex("0001e240"));
             return mac;
         }(),
         "123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sixDigitCodeOf(c.mac), QString::fromLatin1(c.code));
    }
    // Byte 31 supplies the offset, so a 31-byte MAC has to be refused before it is read.
    EXPECT_THROW(sixDigitCodeOf(QByteArray(31, '\0')), std::invalid_argument);
}

}  // namespace
}  // namespace nuvra::attendance
