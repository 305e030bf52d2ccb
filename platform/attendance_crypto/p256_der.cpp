/*
 * Builds the two DER structures by hand: a public key is a fixed header followed by two padded
 * coordinates, and a signature is a sequence of two minimal integers. The sizes are small enough
 * for each length to fit in one byte.
 */
#include "platform/attendance_crypto/p256_der.h"

#include <stdexcept>

namespace nuvra::attendance {

namespace {

// id-ecPublicKey on prime256v1 with an uncompressed point (RFC 5480).
constexpr unsigned char kSpkiHeader[] = {0x30, 0x59, 0x30, 0x13, 0x06, 0x07, 0x2a, 0x86, 0x48, 0xce, 0x3d, 0x02, 0x01, 0x06,
                                         0x08, 0x2a, 0x86, 0x48, 0xce, 0x3d, 0x03, 0x01, 0x07, 0x03, 0x42, 0x00, 0x04};
constexpr qsizetype kCoordinateSize = 32;

QByteArray leftPadded(QByteArrayView value) {
    if (value.size() > kCoordinateSize) throw std::invalid_argument("A P-256 coordinate has at most 32 bytes");
    return QByteArray(kCoordinateSize - value.size(), '\0') + value.toByteArray();
}

QByteArray derInteger(QByteArrayView unsignedBigEndian) {
    // Stops before the last byte, so an all-zero value still yields one 00 byte; the input must
    // not be empty.
    qsizetype start = 0;
    while (start < unsignedBigEndian.size() - 1 && unsignedBigEndian[start] == '\0') ++start;
    QByteArray content = unsignedBigEndian.sliced(start).toByteArray();
    // DER integers are signed, so a leading byte of 80 or more needs a 00 in front to stay
    // positive.
    if (static_cast<unsigned char>(content[0]) & 0x80) content.prepend('\0');
    QByteArray integer;
    integer.append('\x02');
    integer.append(static_cast<char>(content.size()));
    integer.append(content);
    return integer;
}

}  // namespace

QByteArray p256PublicKeyDer(QByteArrayView x, QByteArrayView y) {
    QByteArray der(reinterpret_cast<const char*>(kSpkiHeader), sizeof kSpkiHeader);
    der.append(leftPadded(x));
    der.append(leftPadded(y));
    return der;
}

QByteArray ecdsaRawToDer(QByteArrayView raw) {
    if (raw.size() != 64) throw std::invalid_argument("Expected 64 raw signature bytes");
    const QByteArray integers = derInteger(raw.first(32)) + derInteger(raw.last(32));
    QByteArray der;
    der.append('\x30');
    // At most 2 * (2 + 33) = 70, below the 128 where DER needs a longer length form.
    der.append(static_cast<char>(integers.size()));
    der.append(integers);
    return der;
}

}  // namespace nuvra::attendance
