#include "platform/common/ui/widget_file_dialog_service.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>

#include <QCoro/QCoroSignal>

#include <memory>

namespace nuvra {

namespace {

Q_LOGGING_CATEGORY(lcDialogs, "nuvra.file_dialogs")

struct DialogDeleter {
    void operator()(QFileDialog* dialog) const { dialog->deleteLater(); }
};

std::unique_ptr<QFileDialog, DialogDeleter> makeDialog(QWidget* parent, const QString& title,
                                                        const QStringList& extensions) {
    std::unique_ptr<QFileDialog, DialogDeleter> dialog(new QFileDialog(parent, title));
    dialog->setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    const QString filter = WidgetFileDialogService::nameFilter(extensions);
    if (!filter.isEmpty()) dialog->setNameFilter(filter);
    return dialog;
}

}  // namespace

QString WidgetFileDialogService::nameFilter(const QStringList& extensions) {
    QStringList patterns;
    for (QString extension : extensions) {
        extension = extension.trimmed();
        while (extension.startsWith(u'.')) extension.remove(0, 1);
        if (!extension.isEmpty()) patterns << QStringLiteral("*.") + extension;
    }
    if (patterns.isEmpty()) return {};
    return QFileDialog::tr("Files (%1)").arg(patterns.join(u' '));
}

QCoro::Task<std::vector<PickedFile>> WidgetFileDialogService::openFiles(OpenFilesRequest request) {
    auto dialog = makeDialog(parent_.data(), request.title, request.extensions);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog->open();
    const auto result = co_await qCoro(dialog.get(), &QDialog::finished);
    std::vector<PickedFile> picked;
    if (result.value_or(QDialog::Rejected) != QDialog::Accepted) co_return picked;
    for (const QString& path : dialog->selectedFiles()) {
        PickedFile file{QFileInfo(path).fileName(), QFileInfo(path).absoluteFilePath(), {}};
        if (request.withBytes) {
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly)) {
                qCWarning(lcDialogs) << "Could not read a chosen file";
                continue;
            }
            file.bytes = source.readAll();
        }
        picked.push_back(std::move(file));
    }
    co_return picked;
}

QCoro::Task<std::optional<QString>> WidgetFileDialogService::saveLocation(SaveFileRequest request) {
    auto dialog = makeDialog(parent_.data(), request.title, request.extensions);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!request.suggestedName.isEmpty()) dialog->selectFile(request.suggestedName);
    dialog->open();
    const auto result = co_await qCoro(dialog.get(), &QDialog::finished);
    if (result.value_or(QDialog::Rejected) != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
        co_return std::nullopt;
    }
    co_return dialog->selectedFiles().constFirst();
}

}  // namespace nuvra
