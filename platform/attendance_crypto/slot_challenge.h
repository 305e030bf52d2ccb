#pragma once

#include "platform/attendance_crypto/attendance_protocol.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace nuvra::attendance {

inline constexpr qsizetype kSlotNonceSize = 16;

// Whole seconds since the epoch, rounded down (time zones do not matter).
qint64 unixSeconds(const QDateTime& time);

// The slot that contains `unixSecondsValue` (or `time`) for slots of `stepSeconds`.
// A step of 0 throws std::domain_error (division by zero); a negative step
// throws std::invalid_argument.
qint64 slotFor(qint64 unixSecondsValue, qint64 stepSeconds);
qint64 slotFor(const QDateTime& time, qint64 stepSeconds);

// HMAC-SHA256 keyed with the slot secret over `label` followed by the slot as
// 8 bytes big-endian (two's complement).
QByteArray slotMacMessage(QByteArrayView label, qint64 slot);
QByteArray slotMac(QByteArrayView slotSecret, QByteArrayView label, qint64 slot);

// The first 16 bytes of the slot MAC under the nonce label.
QByteArray slotNonce(QByteArrayView slotSecret, qint64 slot, QByteArrayView label = protocol::kNonceLabel);
// Six decimal digits from the slot MAC under the code label.
QString slotCode(QByteArrayView slotSecret, qint64 slot, QByteArrayView label = protocol::kCodeLabel);

// HOTP dynamic truncation of a 32-byte MAC to six digits, zero-padded.
QString sixDigitCodeOf(QByteArrayView mac);

}  // namespace nuvra::attendance
