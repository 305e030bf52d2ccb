#pragma once

#include "platform/common/json.h"

#include <QDialog>
#include <QPointer>

namespace nuvra::design {

// The preview of one attachment: the image when it has inline image
// content, else a file panel; close, view PDF (inline PDFs) and download.
class AttachmentPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // `context` receives the download's toasts (the tile, not the dialog).
    AttachmentPreviewDialog(Json entry, QWidget* context, QWidget* parent = nullptr);

    bool showsImage() const { return showsImage_; }
    QString caption() const { return caption_; }

private:
    QWidget* buildBody();

    Json entry_;
    QPointer<QWidget> context_;
    bool showsImage_ = false;
    QString caption_;
};

}  // namespace nuvra::design
