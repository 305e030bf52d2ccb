/*
 * Shows Qt file dialogs without blocking and hands the user's choice to a coroutine. Both requests
 * build a dialog with makeDialog(), suspend in DialogResultAwaiter, and read the selection only
 * after an accepted result. The dialog may vanish with its parent during the wait, so it is held
 * through a QPointer and checked again after resuming. Cancelling and losing the dialog look the
 * same to the caller: no files, or no path.
 */
#include "platform/common/ui/widget_file_dialog_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>

#include <coroutine>
#include <memory>

namespace nuvra {

namespace {

Q_LOGGING_CATEGORY(lcDialogs, "nuvra.file_dialogs")

// Owns a dialog that its parent may delete first.
class DialogHandle {
public:
    explicit DialogHandle(QFileDialog* dialog) : dialog_(dialog) {}
    ~DialogHandle() {
        // The coroutine can finish inside the dialog's own finished signal, so deleting at once
        // would destroy an object that is still emitting.
        if (dialog_) dialog_->deleteLater();
    }
    DialogHandle(const DialogHandle&) = delete;
    DialogHandle& operator=(const DialogHandle&) = delete;
    QFileDialog* get() const { return dialog_.data(); }
    QFileDialog* operator->() const { return dialog_.data(); }

private:
    QPointer<QFileDialog> dialog_;
};

// What one wait for a dialog needs; lives in the waiting coroutine's frame.
struct DialogWait {
    // Also the answer when there is no dialog to wait for and the coroutine never suspends.
    int result = QDialog::Rejected;
    QMetaObject::Connection finished;
    QMetaObject::Connection destroyed;
};

// Resumes with the dialog's result, or Rejected when the dialog is destroyed
// before it finishes (its window closed with the parent). Plain pointers only:
// GCC 12 mishandles `co_await Aggregate{...}` with members that have destructors.
struct DialogResultAwaiter {
    QDialog* dialog;
    DialogWait* wait;

    bool await_ready() const noexcept { return dialog == nullptr; }
    void await_suspend(std::coroutine_handle<> handle) {
        DialogWait* state = wait;
        // Whichever handler runs first cuts both connections, so the coroutine is resumed once.
        // Without that, the deleteLater() after a normal finish would raise destroyed and resume a
        // frame that may be gone.
        state->finished = QObject::connect(dialog, &QDialog::finished, dialog, [state, handle](int code) {
            QObject::disconnect(state->finished);
            QObject::disconnect(state->destroyed);
            state->result = code;
            handle.resume();
        });
        state->destroyed = QObject::connect(dialog, &QObject::destroyed, [state, handle] {
            QObject::disconnect(state->finished);
            QObject::disconnect(state->destroyed);
            state->result = QDialog::Rejected;
            // Resume once the dialog is gone for good, not from inside its destructor.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
        });
        // Opened last, when both handlers are in place, so no result can be missed.
        dialog->open();
    }
    int await_resume() const noexcept { return wait->result; }
};

std::unique_ptr<DialogHandle> makeDialog(QWidget* parent, const QString& title, const QStringList& extensions) {
    // The handle is on the heap because it can be neither copied nor moved. With a parent, the
    // parent's destructor may delete the dialog before the handle does.
    auto dialog = std::make_unique<DialogHandle>(new QFileDialog(parent, title));
    (*dialog)->setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    const QString filter = WidgetFileDialogService::nameFilter(extensions);
    if (!filter.isEmpty()) (*dialog)->setNameFilter(filter);
    return dialog;
}

}  // namespace

QString WidgetFileDialogService::nameFilter(const QStringList& extensions) {
    QStringList patterns;
    // Copied, since it is edited below. {"pdf", ".png", " "} gives "*.pdf *.png": leading dots go,
    // and an entry left empty is dropped.
    for (QString extension : extensions) {
        extension = extension.trimmed();
        while (extension.startsWith(u'.')) extension.remove(0, 1);
        if (!extension.isEmpty()) patterns << QStringLiteral("*.") + extension;
    }
    if (patterns.isEmpty()) return {};
    return QFileDialog::tr("Files (%1)").arg(patterns.join(u' '));
}

// The request is taken by value because withBytes and maxBytes are read after the suspension, when
// a caller's object might be gone.
QCoro::Task<std::vector<PickedFile>> WidgetFileDialogService::openFiles(OpenFilesRequest request) {
    auto dialog = makeDialog(parent_.data(), request.title, request.extensions);
    (*dialog)->setAcceptMode(QFileDialog::AcceptOpen);
    (*dialog)->setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    DialogWait wait;
    const int result = co_await DialogResultAwaiter{dialog->get(), &wait};
    std::vector<PickedFile> picked;
    if (result != QDialog::Accepted || dialog->get() == nullptr) co_return picked;
    const QStringList paths = (*dialog)->selectedFiles();
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // The size is filled in even when the content is not read, so the caller can tell a file
        // over the limit from an empty one.
        PickedFile file{info.fileName(), info.absoluteFilePath(), {}, info.size()};
        // The limit is inclusive, and no maxBytes means no limit: with 63, a 64-byte file is still
        // returned but with empty bytes.
        if (request.withBytes && (!request.maxBytes || file.size <= *request.maxBytes)) {
            QFile source(path);
            if (!source.open(QIODevice::ReadOnly)) {
                qCWarning(lcDialogs) << "Could not read a chosen file";
                // An unreadable file is left out of the result, which can therefore be shorter
                // than the selection.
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
    (*dialog)->setAcceptMode(QFileDialog::AcceptSave);
    (*dialog)->setFileMode(QFileDialog::AnyFile);
    if (!request.suggestedName.isEmpty()) (*dialog)->selectFile(request.suggestedName);
    DialogWait wait;
    const int result = co_await DialogResultAwaiter{dialog->get(), &wait};
    // The null check comes before selectedFiles(), which needs a living dialog.
    if (result != QDialog::Accepted || dialog->get() == nullptr || (*dialog)->selectedFiles().isEmpty()) {
        co_return std::nullopt;
    }
    co_return (*dialog)->selectedFiles().constFirst();
}

}  // namespace nuvra
