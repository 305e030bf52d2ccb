#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace nuvra {

// UTF-8 bytes to text; nothing when any byte sequence is malformed (no
// replacement characters are ever produced).
std::optional<QString> decodeStrictUtf8(QByteArrayView bytes);

// The same, but malformed bytes throw TextFormatError naming `what`.
QString decodeStrictUtf8OrThrow(QByteArrayView bytes, const QString& what);

}  // namespace nuvra
