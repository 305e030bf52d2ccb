#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace nuvra::attendance {

// DER SubjectPublicKeyInfo (91 bytes) of the P-256 point (x, y); each
// coordinate is big-endian and is left-padded to 32 bytes. Throws
// std::invalid_argument for a coordinate longer than 32 bytes.
QByteArray p256PublicKeyDer(QByteArrayView x, QByteArrayView y);

// DER ECDSA-Sig-Value of a raw signature r || s (64 bytes): 8 to 72 bytes.
// Throws std::invalid_argument "Expected 64 raw signature bytes" otherwise.
QByteArray ecdsaRawToDer(QByteArrayView raw);

}  // namespace nuvra::attendance
