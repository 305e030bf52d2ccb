/*
 * Wraps an identity token in a prefixed payload, unwraps scanned text again, and draws the payload
 * as a QR matrix or SVG. toSvg() runs encodeToken(), the matrix generator and matrixToSvg() in
 * that order, so a blank token throws before anything is drawn.
 */
#include "platform/identifications/codecs/platform_qr_codec.h"

#include "platform/identifications/codecs/code_geometry.h"
#include "platform/identifications/codecs/identification_errors.h"
#include "platform/identifications/codecs/qr_matrix_generator.h"

namespace nuvra::identifications {

QString PlatformQrCodec::encodeToken(const QString& token) {
    const QString trimmed = token.trimmed();
    if (trimmed.isEmpty()) {
        // The error carries the token as it was passed, with its blanks, not the trimmed text.
        throw IdentificationArgumentError(QStringLiteral("token"), QStringLiteral("IDV token is required"), token);
    }
    return kPayloadPrefix + trimmed;
}

std::optional<QString> PlatformQrCodec::decodeToken(const QString& scanned) {
    const QString trimmed = scanned.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    // The prefix matches in any case, but the rest keeps its own: "nuvra-idv:1:AbC" gives "AbC". A
    // prefix with nothing behind it gives no token.
    if (trimmed.startsWith(kPayloadPrefix, Qt::CaseInsensitive)) {
        const QString rest = trimmed.mid(kPayloadPrefix.size()).trimmed();
        if (rest.isEmpty()) return std::nullopt;
        return rest;
    }
    return trimmed;
}

QrMatrix PlatformQrCodec::imageForToken(const QString& token) { return generateQrMatrix(encodeToken(token).toUtf8()); }

QString PlatformQrCodec::toSvg(const QString& token, const QrSvgOptions& options) {
    return matrixToSvg(imageForToken(token), options);
}

QString PlatformQrCodec::matrixToSvg(const QrMatrix& matrix, const QrSvgOptions& options) {
    const int q = options.quietZone;
    // The side includes the quiet zone twice: 21 modules with a zone of 4 give 29 units.
    const QString full = QString::number(matrix.size() + 2 * q);
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %1\"").arg(full);
    if (!options.fluid) {
        svg += QStringLiteral(" width=\"%1\" height=\"%1\"").arg(options.pixelSize);
    }
    // The white square comes first because SVG paints in document order; placed later it would
    // cover the dark modules. It also fills the quiet zone.
    svg += QStringLiteral(" style=\"shape-rendering:crispEdges\"><rect width=\"%1\" height=\"%1\" fill=\"#fff\"/>").arg(full);
    // One SVG unit per module.
    const int units = matrix.size() + 2 * q;
    for (const QRectF& module : layoutQrModules(matrix, QRectF(0, 0, units, units), q).darkModules) {
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"1\" height=\"1\" fill=\"#000\"/>")
                   .arg(qRound(module.x()))
                   .arg(qRound(module.y()));
    }
    svg += QStringLiteral("</svg>");
    return svg;
}

}  // namespace nuvra::identifications
