/*
 * Turns a time into a slot number, and a slot number into a nonce or a six-digit code. Both
 * results start from slotMac, an HMAC over slotMacMessage; slotNonce cuts it short and slotCode
 * passes it to sixDigitCodeOf. Nothing is stored, so two sides with the same secret, label and
 * slot get the same result.
 */
#include "platform/attendance_crypto/slot_challenge.h"

#include "platform/common/crypto.h"

#include <QtEndian>

#include <stdexcept>

namespace nuvra::attendance {

namespace {

qint64 floorDiv(qint64 value, qint64 divisor) {
    qint64 quotient = value / divisor;
    // C++ division rounds toward zero, so -500 / 1000 gives 0; the correction makes it -1 and
    // keeps slots equally long before the epoch.
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
    return quotient;
}

}  // namespace

qint64 unixSeconds(const QDateTime& time) { return floorDiv(time.toMSecsSinceEpoch(), 1000); }

qint64 slotFor(qint64 unixSecondsValue, qint64 stepSeconds) {
    if (stepSeconds == 0) throw std::domain_error("Integer division by zero");
    if (stepSeconds < 0) throw std::invalid_argument("The slot step must be positive");
    return floorDiv(unixSecondsValue, stepSeconds);
}

qint64 slotFor(const QDateTime& time, qint64 stepSeconds) { return slotFor(unixSeconds(time), stepSeconds); }

QByteArray slotMacMessage(QByteArrayView label, qint64 slot) {
    QByteArray message(label.data(), label.size());
    char slotBytes[8];
    qToBigEndian(static_cast<quint64>(slot), slotBytes);
    message.append(slotBytes, sizeof slotBytes);
    return message;
}

QByteArray slotMac(QByteArrayView slotSecret, QByteArrayView label, qint64 slot) {
    return crypto::hmacSha256(slotSecret, slotMacMessage(label, slot));
}

QByteArray slotNonce(QByteArrayView slotSecret, qint64 slot, QByteArrayView label) {
    return slotMac(slotSecret, label, slot).left(kSlotNonceSize);
}

QString slotCode(QByteArrayView slotSecret, qint64 slot, QByteArrayView label) {
    return sixDigitCodeOf(slotMac(slotSecret, label, slot));
}

QString sixDigitCodeOf(QByteArrayView mac) {
    if (mac.size() != crypto::kSha256Size) throw std::invalid_argument("Expected a 32-byte MAC");
    // The low four bits give at most 15, so the four bytes read end at byte 18 at the latest, well
    // inside the 32.
    const int offset = static_cast<unsigned char>(mac[31]) & 0x0f;
    const quint32 value = qFromBigEndian<quint32>(mac.data() + offset) & 0x7fffffffU;
    return QStringLiteral("%1").arg(value % 1000000U, 6, 10, QLatin1Char('0'));
}

}  // namespace nuvra::attendance
