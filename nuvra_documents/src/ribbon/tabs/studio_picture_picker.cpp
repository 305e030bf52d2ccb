/*
 * Turns a picked picture file into a data URL with the size to show it at. pickImage() awaits the
 * file dialog and hands the first file to studioPicture(), which throws a localized message when
 * it refuses one. The dialog service can be replaced for the whole process.
 */
#include "nuvra_documents/src/ribbon/tabs/studio_picture_picker.h"

#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "platform/common/ui/widget_file_dialog_service.h"

#include <QBuffer>
#include <QImageReader>

#include <stdexcept>

namespace nuvra::documents {
namespace {

std::shared_ptr<FileDialogService>& pictureFilesOverride() {
    static std::shared_ptr<FileDialogService> files;
    return files;
}

[[noreturn]] void refusePicture(const char* key) {
    throw std::runtime_error(DocumentStudioLocalizations::ribbon().text(QString::fromLatin1(key)).toStdString());
}

}  // namespace

StudioImagePickedResult studioPicture(const PickedFile& file) {
    // Checked before decoding. A file of exactly the limit passes.
    if (file.sizeInBytes() > kStudioPictureMaxBytes) refusePicture("msg_picture_too_large");
    QByteArray bytes = file.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format is told from the bytes, not from the file name, and it also becomes the type in
    // the data URL.
    const QByteArray format = reader.format();
    static const QList<QByteArray> kFormats{"png", "jpeg", "gif", "bmp"};
    // Decoded in full: a file that only starts like a picture is refused here, not on the page.
    const QImage image = kFormats.contains(format) ? reader.read() : QImage();
    if (image.isNull()) refusePicture("msg_picture_unreadable");
    QSize shown = image.size();
    if (shown.width() > kStudioPictureShownWidth)
        shown = shown.scaled(kStudioPictureShownWidth, shown.height(), Qt::KeepAspectRatio);
    StudioImagePickedResult picture;
    picture.name = file.name;
    picture.dataUrl =
        QStringLiteral("data:image/%1;base64,%2").arg(QString::fromLatin1(format), QString::fromLatin1(bytes.toBase64()));
    // Scaling uses whole numbers, so a 6000 by 1 picture would become 600 by 0; the height is kept
    // at 1 or more.
    picture.width = std::max(1, shown.width());
    picture.height = std::max(1, shown.height());
    return picture;
}

// `files` is held by reference across the wait, so the caller must keep the service alive until
// the task ends. The title is a copy and has no such need.
QCoro::Task<std::optional<StudioImagePickedResult>> pickImage(FileDialogService& files, QString title) {
    OpenFilesRequest request;
    request.title = title;
    request.extensions = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
                          QStringLiteral("bmp")};
    // A larger file is measured, not read.
    request.maxBytes = kStudioPictureMaxBytes;
    QCoro::Task<std::vector<PickedFile>> opening = files.openFiles(std::move(request));
    const std::vector<PickedFile> picked = co_await std::move(opening);
    if (picked.empty()) co_return std::nullopt;
    co_return studioPicture(picked.front());
}

std::shared_ptr<FileDialogService> studioPictureFiles(QWidget* parent) {
    // An override wins over `parent`; otherwise each call makes a new service.
    if (pictureFilesOverride()) return pictureFilesOverride();
    return std::make_shared<WidgetFileDialogService>(parent ? parent->window() : nullptr);
}

void setStudioPictureFiles(std::shared_ptr<FileDialogService> files) { pictureFilesOverride() = std::move(files); }

}  // namespace nuvra::documents
