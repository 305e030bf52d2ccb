#pragma once

#include "platform/identifications/codecs/qr_matrix.h"

#include <QString>

#include <optional>

namespace nuvra::identifications {

struct QrSvgOptions {
    bool fluid = false;
    int pixelSize = 96;
    int quietZone = 4;
};

// The QR payload of an identity token ("NUVRA-IDV:1:" + token) and its
// matrix and SVG forms.
class PlatformQrCodec {
public:
    static constexpr QLatin1String kPayloadPrefix{"NUVRA-IDV:1:"};

    // Throws IdentificationArgumentError for a blank token.
    static QString encodeToken(const QString& token);
    // The token of a scanned payload, a bare code trimmed, or none.
    static std::optional<QString> decodeToken(const QString& scanned);
    static QrMatrix imageForToken(const QString& token);
    static QString toSvg(const QString& token, const QrSvgOptions& options = {});
    // The SVG writer on its own, for a matrix already made.
    static QString matrixToSvg(const QrMatrix& matrix, const QrSvgOptions& options = {});
};

}  // namespace nuvra::identifications
