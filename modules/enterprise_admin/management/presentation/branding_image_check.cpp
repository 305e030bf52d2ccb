/*
 * Decides whether picked bytes may be uploaded, by size first and then by decoding them.
 */
#include "modules/enterprise_admin/management/presentation/branding_image_check.h"

#include <QBuffer>
#include <QImageReader>
#include <QSvgRenderer>

namespace nuvra {

std::optional<BrandingImageProblem> brandingImageProblem(const QString& fileName, const QByteArray& bytes) {
    // An oversized file is refused before any decoding; exactly 2097152 bytes still passes.
    if (bytes.size() > kBrandingImageLimit) return BrandingImageProblem::tooLarge;
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        const QSvgRenderer renderer(bytes);
        return renderer.isValid() ? std::nullopt : std::optional(BrandingImageProblem::notAnImage);
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The content decides the format, so a PNG named .jpg is accepted.
    reader.setDecideFormatFromContent(true);
    if (reader.read().isNull()) return BrandingImageProblem::notAnImage;
    return std::nullopt;
}

}  // namespace nuvra
