/*
 * Reads numbers and colours out of a theme's JSON tokens and does the small colour sums the
 * controls need. The component lookups fetch a value through `member` and hand it to one of the
 * parsers. Missing and unreadable both end as an empty optional, which lets `resolveToken` move on
 * to its next source.
 */
#include "platform/design_system/support/component_tokens.h"

#include "platform/common/numbers.h"
#include "platform/theme/color/hex_color_codec.h"

namespace nuvra::design {

namespace {

// The returned pointer points into `holder`, so the caller must keep `holder` alive and unchanged
// while using it. A JSON null counts as missing.
const Json* member(const ControlTheme& theme, const QString& component, const char* key, Json& holder) {
    holder = theme.getComponentTokens(component);
    const auto it = holder.find(key);
    if (it == holder.end() || it->is_null()) return nullptr;
    return &*it;
}

bool isHex(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

}  // namespace

std::optional<double> numberToken(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return parseFiniteDecimal(QString::fromStdString(value.get<std::string>()).trimmed());
    return std::nullopt;
}

std::optional<QColor> colorToken(const Json& value) {
    const auto color = theme::HexColorCodec::tryParse(value);
    if (!color) return std::nullopt;
    return QColor::fromRgba(color->argb32());
}

std::optional<QColor> cardColorToken(const Json& value) {
    QString text;
    if (value.is_string()) {
        text = QString::fromStdString(value.get<std::string>());
    } else if (value.is_number_integer()) {
        // Digits written without quotes work too: the integer 123456 becomes "123456" and then
        // opaque 0xFF123456.
        text = QString::number(value.get<qint64>());
    } else {
        return std::nullopt;
    }
    text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;
    text.remove(u'#');
    // Trimmed again because removing the mark can bare a space: " # 1F9B74 " passes through "
    // 1F9B74" before it is clean hex.
    text = text.trimmed();
    // Eight hex digits fill 32 bits exactly, so the conversion below cannot overflow.
    if (text.isEmpty() || text.size() > 8) return std::nullopt;
    for (QChar c : text) {
        if (!isHex(c)) return std::nullopt;
    }
    if (text.size() == 3 || text.size() == 4) {
        // Short forms as the hex codec reads them (RGB, RGBA).
        return colorToken(Json(text.toStdString()));
    }
    // Only six digits gain an opaque alpha. "12345" is converted as it stands to 0x00012345, whose
    // alpha is 0.
    if (text.size() == 6) text.prepend(QStringLiteral("FF"));
    bool ok = false;
    const quint32 argb = text.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return QColor::fromRgba(argb);
}

std::optional<QColor> componentColor(const ControlTheme& theme, const QString& component, const char* key) {
    Json holder;
    const Json* value = member(theme, component, key, holder);
    return value ? colorToken(*value) : std::nullopt;
}

std::optional<double> componentNumber(const ControlTheme& theme, const QString& component, const char* key) {
    Json holder;
    const Json* value = member(theme, component, key, holder);
    return value ? numberToken(*value) : std::nullopt;
}

QColor withAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// Each channel is top * a + bottom * (1 - a), where a is the alpha of `top`. The alpha of `bottom`
// is not looked at and the result is opaque.
QColor composite(const QColor& top, const QColor& bottom) {
    const double a = top.alphaF();
    auto mix = [a](double t, double b) { return t * a + b * (1 - a); };
    return QColor::fromRgbF(float(mix(top.redF(), bottom.redF())), float(mix(top.greenF(), bottom.greenF())),
                            float(mix(top.blueF(), bottom.blueF())), 1.0f);
}

}  // namespace nuvra::design
