/*
 * Decodes UTF-8 with Qt's decoder and turns its error flag into an empty result or an exception.
 */
#include "platform/localization/strict_utf8.h"

#include "platform/localization/localization_errors.h"

#include <QStringDecoder>

namespace nuvra {

std::optional<QString> decodeStrictUtf8(QByteArrayView bytes) {
    // Stateless, so a sequence cut off at the end is an error and is not held back for a next
    // call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Asked only after the assignment to QString, which is what runs the conversion.
    if (decoder.hasError()) return std::nullopt;
    return text;
}

QString decodeStrictUtf8OrThrow(QByteArrayView bytes, const QString& what) {
    auto text = decodeStrictUtf8(bytes);
    if (!text) throw TextFormatError(what + QStringLiteral(" is not valid UTF-8"));
    return std::move(*text);
}

}  // namespace nuvra
