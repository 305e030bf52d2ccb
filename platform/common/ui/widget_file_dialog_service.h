#pragma once

#include "platform/common/file_dialog_service.h"

#include <QPointer>
#include <QWidget>

namespace nuvra {

// QFileDialog opened window-modal with open() and awaited through its
// finished signal (never exec(), which would nest an event loop).
class WidgetFileDialogService final : public FileDialogService {
public:
    explicit WidgetFileDialogService(QWidget* parent = nullptr) : parent_(parent) {}

    QCoro::Task<std::vector<PickedFile>> openFiles(OpenFilesRequest request) override;
    QCoro::Task<std::optional<QString>> saveLocation(SaveFileRequest request) override;

    // "Files (*.pdf *.png)" for the given extensions; empty for any file.
    static QString nameFilter(const QStringList& extensions);

private:
    QPointer<QWidget> parent_;
};

}  // namespace nuvra
