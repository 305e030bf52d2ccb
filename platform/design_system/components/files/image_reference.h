#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace nuvra::design {

// An image picked for a branding slot, as handed to the card's owner.
struct NuvraPickedImageData {
    QString fileName;
    QByteArray bytes;
    QString mimeType;  // "image/svg+xml", "image/x-icon" or "image/" + extension
    QString base64;
};

NuvraPickedImageData pickedImageData(const QString& fileName, const QByteArray& bytes);

// A reference that stands for no image: it holds "placeholder" or the
// reserved example domain.
bool isPlaceholderImageReference(const QString& reference);

// The loadable address of a stored reference against `apiOrigin`: blob: and
// data: as they are, paths on the origin, and local development hosts moved
// onto the origin.
QString resolveImageReference(const QString& reference, const QString& apiOrigin);

// The download address of an upload answer: its "download_url", or that of
// its "data" object.
std::optional<QString> uploadedDownloadUrl(const Json& body);

// What an image preview shows.
struct ImagePreviewSource {
    enum class Kind { bytes, address, placeholder };
    Kind kind = Kind::placeholder;
    QByteArray bytes;
    QString address;
};

// Bytes first, then a data:image URI with valid base64, then the resolved
// reference; placeholder references and blanks give the placeholder.
ImagePreviewSource planImagePreview(const std::optional<QString>& reference, const QByteArray& bytes, const QString& apiOrigin);

}  // namespace nuvra::design
