/*
 * Turns tokens and a template into a sheet that is ready to paint. Both codes are encoded while
 * planning, so a token that cannot be encoded throws here, before a printer is involved, and no
 * partial sheet is returned.
 */
#include "platform/identifications/presentation/label_sheet.h"

#include "platform/identifications/codecs/identification_errors.h"
#include "platform/identifications/codecs/platform_code128.h"
#include "platform/identifications/codecs/platform_qr_codec.h"

#include <cmath>

namespace nuvra::identifications {
namespace {

// NaN, infinity, zero and negative sizes all take the fallback; each side is judged alone, so 70 x
// -3 becomes 70 x 25.
double sizeOrFallback(double value, double fallback) { return std::isfinite(value) && value > 0 ? value : fallback; }

}  // namespace

QString labelTimeStamp(const QDateTime& moment) {
    const QDate d = moment.date();
    const QTime t = moment.time();
    // Seconds are dropped, not rounded: 09:05:41 gives "09:05".
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(d.year())
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'));
}

LabelSheet planLabelSheet(int copies, const QStringList& displayCodes, const QString& title,
                          const LabelTemplateDTO& labelTemplate, const QStringList& tokens, const QDateTime& now) {
    if (tokens.isEmpty()) {
        throw IdentificationArgumentError(QStringLiteral("tokens"), QStringLiteral("At least one token is required"),
                                          QStringLiteral("[]"));
    }
    LabelSheet sheet;
    sheet.title = title;
    sheet.widthMm = sizeOrFallback(labelTemplate.widthMm, 50);
    sheet.heightMm = sizeOrFallback(labelTemplate.heightMm, 25);
    sheet.stamp = labelTimeStamp(now);
    for (int i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens[i];
        auto artwork = std::make_shared<LabelArtwork>();
        artwork->token = token;
        // Runs before the copies loop, so a bad token is refused whatever the number of copies.
        artwork->barWidths = PlatformCode128::widths(token);
        artwork->qr = std::make_shared<QrMatrix>(PlatformQrCodec::imageForToken(token));
        // Codes pair with tokens by position; a list that is too short or holds an empty entry
        // falls back to the token.
        const QString code = i < displayCodes.size() && !displayCodes[i].isEmpty() ? displayCodes[i] : token;
        for (int copy = 0; copy < copies; ++copy) sheet.labels.push_back({artwork, code});
    }
    return sheet;
}

}  // namespace nuvra::identifications
