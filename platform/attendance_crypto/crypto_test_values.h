#pragma once

// Values several crypto tests of attendance share: a session id, a signing seed and a slot secret.

#include <QByteArray>
#include <QString>

namespace nuvra::attendance::cryptotest {

inline const QString kSessionId = QStringLiteral("123e4567-e89b-12d3-a456-426614174000");

// RFC 8032 section 7.1, TEST 1.
inline const QByteArray kSeed = QByteArray::fromHex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");

// The 32 bytes 0, 1, ..., 31.
inline QByteArray secret0to31() {
    QByteArray bytes;
    for (int i = 0; i < 32; ++i) bytes.append(char(i));
    return bytes;
}

}  // namespace nuvra::attendance::cryptotest
