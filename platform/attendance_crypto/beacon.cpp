/*
 * Packs a session, a slot and two keyed values into the fixed beacon layout. The fields are
 * appended in wire order, and the tag comes last because it authenticates the 16 bytes before it.
 */
#include "platform/attendance_crypto/beacon.h"

#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/attendance_crypto/slot_challenge.h"
#include "platform/common/crypto.h"

#include <QtEndian>

#include <stdexcept>

namespace nuvra::attendance {

namespace {

int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

}  // namespace

QByteArray shortSessionId(const QString& sessionId) {
    QString digits = sessionId;
    // Dashes are dropped wherever they stand, so the dashed and undashed spellings give the same
    // id.
    digits.remove(u'-');
    if (digits.size() != 32) throw std::invalid_argument(("Not a UUID: " + sessionId).toStdString());
    QByteArray uuid(16, '\0');
    for (int i = 0; i < 16; ++i) {
        const int high = hexDigitValue(digits[2 * i]);
        const int low = hexDigitValue(digits[2 * i + 1]);
        if (high < 0 || low < 0) {
            throw FormatError(("Invalid hexadecimal digit in session id: " + sessionId).toStdString());
        }
        // Two digits make one byte: "2b" gives 2 * 16 + 11 = 43.
        uuid[i] = static_cast<char>(high * 16 + low);
    }
    return crypto::sha256(uuid).left(kShortSessionIdSize);
}

QByteArray encodeBeacon(QByteArrayView slotSecret, const QString& sessionId, qint64 slot, QByteArrayView nonceLabel,
                        QByteArrayView beaconLabel) {
    QByteArray beacon = shortSessionId(sessionId);
    char slotBytes[4];
    // Keeps the low 32 bits, so slot 2^32 + 5 is sent as 00 00 00 05.
    qToBigEndian(static_cast<quint32>(static_cast<quint64>(slot) & 0xffffffffU), slotBytes);
    beacon.append(slotBytes, sizeof slotBytes);
    beacon.append(slotNonce(slotSecret, slot, nonceLabel).left(8));
    // The message is assembled before the tag is appended, so the tag never covers itself.
    QByteArray tagMessage(beaconLabel.data(), beaconLabel.size());
    tagMessage.append(beacon);
    beacon.append(crypto::hmacSha256(slotSecret, tagMessage).left(8));
    return beacon;
}

}  // namespace nuvra::attendance
