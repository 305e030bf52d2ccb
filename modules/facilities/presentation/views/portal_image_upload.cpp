/*
 * Takes one image from the file dialog to an uploaded link. The picked file is first checked by
 * size and content, without any network work, and only an image that passes reaches the upload.
 * Cancelling or picking an empty file ends quietly, while a refusal, a failed upload or an
 * exception goes through the error callback.
 */
#include "modules/facilities/presentation/views/portal_image_upload.h"

#include "platform/common/error_text.h"
#include "platform/design_system/components/files/nuvra_image_upload_card.h"

namespace nuvra::facilities {

// The file name plays no part: the dialog's extension filter narrows the choice, but the bytes
// decide.
std::optional<QString> portalImageMimeType(const QByteArray& bytes) {
    if (bytes.startsWith(QByteArray::fromHex("89504E470D0A1A0A"))) return QStringLiteral("image/png");
    if (bytes.startsWith(QByteArray::fromHex("FFD8FF"))) return QStringLiteral("image/jpeg");
    // RIFF fills bytes 0 to 3, a length bytes 4 to 7 and WEBP bytes 8 to 11, hence the minimum of
    // 12.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return QStringLiteral("image/webp");
    return std::nullopt;
}

PortalImagePick preparePortalImage(const PickedFile& file) {
    PortalImagePick pick;
    // Larger files come with their size and without their bytes.
    if (file.sizeInBytes() > kPortalImageMaxBytes) {
        pick.outcome = PortalImagePick::Outcome::refused;
        pick.reason = QStringLiteral("حجم الصورة أكبر من 5 ميغابايت");
        return pick;
    }
    // This test must follow the size test: an oversized file also arrives without bytes and would
    // otherwise end here as empty, with no reason shown.
    if (file.bytes.isEmpty()) return pick;
    const std::optional<QString> mime = portalImageMimeType(file.bytes);
    if (!mime) {
        pick.outcome = PortalImagePick::Outcome::refused;
        pick.reason = QStringLiteral("الملف ليس صورة PNG أو JPEG أو WebP");
        return pick;
    }
    pick.outcome = PortalImagePick::Outcome::ready;
    pick.image = {file.name, file.bytes, *mime, QString::fromLatin1(file.bytes.toBase64())};
    return pick;
}

QCoro::Task<std::optional<QString>> pickAndUploadPortalImage(std::shared_ptr<FileDialogService> dialogs,
                                                             std::function<void(const QString&)> showError) {
    const QString failed = QStringLiteral("تعذر رفع الصورة: ");
    try {
        OpenFilesRequest request;
        request.extensions = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("webp")};
        request.maxBytes = kPortalImageMaxBytes;
        auto opening = dialogs->openFiles(std::move(request));
        const std::vector<PickedFile> files = co_await std::move(opening);
        if (files.empty()) co_return std::nullopt;
        const PortalImagePick pick = preparePortalImage(files.front());
        if (pick.outcome == PortalImagePick::Outcome::empty) co_return std::nullopt;
        if (pick.outcome == PortalImagePick::Outcome::refused) {
            showError(failed + pick.reason);
            co_return std::nullopt;
        }
        auto uploading = design::NuvraImageUploadCard::uploadBrandingAsset(pick.image);
        const std::optional<QString> link = co_await std::move(uploading);
        if (!link) showError(QStringLiteral("تعذر رفع الصورة، حاول مجدداً"));
        co_return link;
    } catch (const std::exception& error) {
        showError(failed + errorText(error));
        co_return std::nullopt;
    }
}

}  // namespace nuvra::facilities
