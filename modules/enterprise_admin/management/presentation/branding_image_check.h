#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace nuvra {

// Branding images are refused before any upload when they are larger than
// this or do not decode as an image.
inline constexpr qint64 kBrandingImageLimit = 2 * 1024 * 1024;

enum class BrandingImageProblem { tooLarge, notAnImage };

// None when the bytes may be uploaded; SVG is checked by rendering, the
// other kinds by decoding.
std::optional<BrandingImageProblem> brandingImageProblem(const QString& fileName, const QByteArray& bytes);

}  // namespace nuvra
