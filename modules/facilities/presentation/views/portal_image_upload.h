#pragma once

#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/files/image_reference.h"

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace nuvra::facilities {

inline constexpr qint64 kPortalImageMaxBytes = 5 * 1024 * 1024;

// The MIME type of PNG, JPEG or WebP bytes, from their first bytes.
std::optional<QString> portalImageMimeType(const QByteArray& bytes);

// What a picked file gives: an image to upload, nothing (an empty file),
// or a refusal with its reason.
struct PortalImagePick {
    enum class Outcome { ready, empty, refused };
    Outcome outcome = Outcome::empty;
    design::NuvraPickedImageData image;
    QString reason;
};
PortalImagePick preparePortalImage(const PickedFile& file);

// Asks for one image file and uploads it as a branding asset; its link, or
// none after a cancel, an empty file or a failure (then `showError` has
// been told why).
QCoro::Task<std::optional<QString>> pickAndUploadPortalImage(std::shared_ptr<FileDialogService> dialogs,
                                                             std::function<void(const QString&)> showError);

}  // namespace nuvra::facilities
