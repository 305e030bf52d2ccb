/*
 * Turns hex texts into colours by trimming, dropping hash signs, widening short forms and moving
 * alpha from the last byte to the first. The JSON overload and parse both go through the text
 * overload, so the same forms are accepted everywhere.
 */
#include "platform/theme/color/hex_color_codec.h"

namespace nuvra::theme {
namespace {

bool isHexDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

QString doubled(const QString& digits) {
    QString out;
    out.reserve(digits.size() * 2);
    for (QChar c : digits) {
        out.append(c);
        out.append(c);
    }
    return out;
}

}  // namespace

HexColorFormatError::HexColorFormatError(const QString& message) : std::runtime_error(message.toStdString()) {}

std::optional<ThemeColor> HexColorCodec::tryParse(const QString& text) {
    QString digits = text.trimmed();
    if (digits.isEmpty()) return std::nullopt;
    digits.remove(u'#');
    // Trimmed again for blanks after the hash, as in "# 2156cb".
    digits = digits.trimmed();
    if (digits.isEmpty()) return std::nullopt;
    // Needed before toUInt, which accepts a 0x prefix in base 16: 0x1234 has six characters and
    // would pass the length check.
    for (QChar c : digits) {
        if (!isHexDigit(c)) return std::nullopt;
    }
    // F808 becomes FF880088.
    if (digits.size() == 3 || digits.size() == 4) digits = doubled(digits);
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    bool ok = false;
    const quint32 value = digits.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    // For 2156CB80 the low byte 80 moves to the top and the rest shifts down, giving 802156CB.
    const quint32 argb = digits.size() == 6 ? (0xFF000000u | value) : ((value & 0xFFu) << 24) | (value >> 8);
    return ThemeColor::fromArgb32(argb);
}

std::optional<ThemeColor> HexColorCodec::tryParse(const Json& value) {
    if (value.is_string()) return tryParse(QString::fromStdString(value.get_ref<const std::string&>()));
    // Tested first because unsigned numbers also count as integers, and large ones would not fit
    // qint64.
    if (value.is_number_unsigned()) return tryParse(QString::number(value.get<quint64>()));
    if (value.is_number_integer()) return tryParse(QString::number(value.get<qint64>()));
    // Reals always print with a point or an exponent, booleans and containers
    // are not digits: none of them can be a hex colour.
    return std::nullopt;
}

ThemeColor HexColorCodec::parse(const QString& text) {
    if (auto color = tryParse(text)) return *color;
    throw HexColorFormatError(QStringLiteral("Invalid hex color format: \"%1\"").arg(text));
}

}  // namespace nuvra::theme
