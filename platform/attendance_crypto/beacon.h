#pragma once

#include "platform/attendance_crypto/attendance_protocol.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace nuvra::attendance {

inline constexpr qsizetype kBeaconSize = 24;
inline constexpr qsizetype kShortSessionIdSize = 4;

// The first 4 bytes of SHA-256 over the session UUID's 16 bytes. Throws
// std::invalid_argument "Not a UUID: <id>" unless 32 characters remain after
// removing "-", and FormatError when one of them is not a hexadecimal digit.
QByteArray shortSessionId(const QString& sessionId);

// short id (4) | slot's low 32 bits, big-endian (4) | slot nonce[0..7] (8) |
// tag (8): the first 8 bytes of HMAC-SHA256(secret, label | bytes 0..15).
// The nonce and tag use the full 64-bit slot.
QByteArray encodeBeacon(QByteArrayView slotSecret, const QString& sessionId, qint64 slot,
                        QByteArrayView nonceLabel = protocol::kNonceLabel, QByteArrayView beaconLabel = protocol::kBeaconLabel);

}  // namespace nuvra::attendance
