/*
 * Reads a chart's JSON options into a ReportChartStyle and answers questions that depend on the
 * drawn data: how a value is written and how far category labels turn. Options that are absent or
 * not understood fall back to defaults, so a chart can be drawn from an empty object. number() and
 * labelAngle() rely on of() having upper-cased the kind, currency and rotation they compare.
 */
#include "sandbox/reporting/report_chart_style.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace nuvra::sandbox::reporting {

namespace {

const QList<QColor>& reportColours() {
    static const QList<QColor> colours{QColor(0x2e, 0x6b, 0xc6), QColor(0xe0, 0x7a, 0x1f), QColor(0x3a, 0x9e, 0x5c),
                                       QColor(0xc6, 0x2e, 0x4a), QColor(0x7b, 0x4f, 0xb8), QColor(0x1f, 0xa3, 0xb0),
                                       QColor(0xb8, 0x9a, 0x1f), QColor(0x6d, 0x6d, 0x6d)};
    return colours;
}

// "#rgb", "#rrggbb" or "#rrggbbaa" only, as the dialog keeps them.
QList<QColor> paletteOf(const Json& appearance) {
    static const QRegularExpression hex(QStringLiteral("^#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    QList<QColor> colours;
    for (const Json& entry : readArray(appearance, "palette")) {
        if (!entry.is_string()) continue;
        const QString text = toQString(entry.get<std::string>()).trimmed();
        // A rejected entry is dropped without a gap, so later colours move up one place. The
        // pattern lets through lengths 4, 7 and 9 only, which is why 9 below means eight digits:
        // "#8e24aa80" becomes "#808e24aa".
        if (!hex.match(text).hasMatch()) continue;
        // QColor reads eight digits as #aarrggbb; CSS writes the alpha last.
        colours << (text.size() == 9 ? QColor(QStringLiteral("#") + text.mid(7) + text.mid(1, 6)) : QColor(text));
    }
    return colours;
}

bool shown(const Json& options, const char* section, bool fallback) {
    return readBool(readObject(options, section), "show", fallback);
}

}  // namespace

ReportChartStyle ReportChartStyle::of(const Json& chartOptions) {
    ReportChartStyle style;
    const Json appearance = readObject(chartOptions, "appearance");
    style.colours = paletteOf(appearance);
    // Keeps the list from ever being empty, also when each palette entry was rejected.
    if (style.colours.isEmpty()) style.colours = reportColours();
    style.legend = shown(chartOptions, "legend", true);
    style.values = shown(chartOptions, "labels", false);
    const Json axes = readObject(chartOptions, "axes");
    style.grid = readBool(axes, "showGrid", false);
    style.xTitle = readString(axes, "xTitle").trimmed();
    style.yTitle = readString(axes, "yTitle").trimmed();
    style.subtitle = readString(chartOptions, "subtitle").trimmed();
    const Json format = readObject(chartOptions, "numberFormat");
    style.numberKind = readString(format, "kind", QStringLiteral("AUTO")).trimmed().toUpper();
    // The places and currency sit in "options", as a field's formatter keeps them; older maps hold them alongside "kind".
    const Json details = format.contains("options") ? readObject(format, "options") : format;
    // -1 stands for no chosen number of places and lets number() use the kind's own; a stored 9
    // becomes 6.
    style.decimals = int(std::clamp<qint64>(readInt(details, "decimalPlaces", -1), -1, 6));
    style.fractional = readBool(details, "isFractional", false);
    style.currency = readString(details, "currencyCode", QStringLiteral("IQD")).trimmed().toUpper();
    const QString position = readString(readObject(chartOptions, "legend"), "position").trimmed().toUpper();
    // Assigned only on a match, so "TOP", a blank and an unknown word all leave the member's
    // default in place.
    if (QStringList{"BOTTOM", "LEFT", "RIGHT"}.contains(position)) style.legendPosition = position;
    const QString rotation = readString(axes, "labelRotate").trimmed().toUpper();
    if (QStringList{"HORIZONTAL", "SLANTED", "VERTICAL"}.contains(rotation)) style.labelRotation = rotation;
    style.smooth = readBool(appearance, "smooth", false);
    const Json* radius = findMember(appearance, "barRadius");
    // An out-of-range radius is pulled to the nearest limit, so 20 becomes 16, whereas a font size
    // outside 9 to 18 is ignored below and the default stays.
    if (radius != nullptr && radius->is_number()) style.barRadius = std::clamp(radius->get<double>(), 0.0, 16.0);
    const Json* size = findMember(appearance, "fontSize");
    if (size != nullptr && size->is_number_integer() && size->get<qint64>() >= 9 && size->get<qint64>() <= 18)
        style.fontSize = int(size->get<qint64>());
    return style;
}

QString ReportChartStyle::number(double value) const {
    const auto fixed = [this](double shown, int places) {
        // Chosen places win over the kind's own, and a chosen 0 counts as a choice.
        return QString::number(shown, 'f', decimals >= 0 ? decimals : places);
    };
    // Ignores the chosen places; halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
    if (numberKind == QLatin1String("INTEGER")) return QString::number(std::llround(value));
    if (numberKind == QLatin1String("DECIMAL")) return fixed(value, 2);
    // A fractional 0.256 is written as 26%, or 25.6% with one place chosen; when not fractional,
    // the value already counts in hundredths.
    if (numberKind == QLatin1String("PERCENT")) return fixed(fractional ? value * 100 : value, 0) + QLatin1Char('%');
    if (numberKind == QLatin1String("CURRENCY"))
        return fixed(value, currency == QLatin1String("IQD") ? 0 : 2) + QLatin1Char(' ') + currency;
    // AUTO and unknown kinds get Qt's default six significant digits: 0.1234567 reads 0.123457.
    return QString::number(value);
}

qreal ReportChartStyle::labelAngle(qreal widestLabel, qreal room) const {
    if (labelRotation == QLatin1String("HORIZONTAL")) return 0;
    if (labelRotation == QLatin1String("SLANTED")) return 45;
    if (labelRotation == QLatin1String("VERTICAL")) return 90;
    // Under AUTO a label exactly as wide as the room stays level; 80 in a room of 60 turns to 45
    // degrees.
    return widestLabel > room ? 45 : 0;
}

}  // namespace nuvra::sandbox::reporting
