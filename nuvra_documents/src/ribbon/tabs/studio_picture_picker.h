#pragma once

#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"
#include "platform/common/file_dialog_service.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QWidget;

namespace nuvra::documents {

// The largest picture file the studio takes: kept inside the document, a few
// of them still leave room within what the server stores of one document.
inline constexpr qint64 kStudioPictureMaxBytes = 2 * 1024 * 1024;
// Wider pictures are shown at this width, so they fit the page as they come.
inline constexpr int kStudioPictureShownWidth = 600;

// The picked file as the canvas takes it. Throws, with a text for the person,
// when the file is too large or is not a PNG, JPEG, GIF or BMP picture.
StudioImagePickedResult studioPicture(const PickedFile& file);

// Asks `files` for one picture titled `title`; none when the person cancels.
QCoro::Task<std::optional<StudioImagePickedResult>> pickImage(FileDialogService& files, QString title);

// The file dialogs the picture buttons open: the system's over `parent`, or
// the ones set here (tests drive a scripted one; none restores the system's).
std::shared_ptr<FileDialogService> studioPictureFiles(QWidget* parent);
void setStudioPictureFiles(std::shared_ptr<FileDialogService> files);

}  // namespace nuvra::documents
