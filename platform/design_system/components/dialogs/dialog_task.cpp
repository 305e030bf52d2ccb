#include "platform/design_system/components/dialogs/dialog_task.h"

#include "platform/design_system/components/dialogs/dialog_backdrop.h"

#include <QCoro/QCoroSignal>

#include <QDialog>
#include <QPointer>

#include <memory>

namespace nuvra::design {

namespace {

// Reports the dialog's end: its result, or -1 when it is destroyed first
// (the awaiting coroutine must resume either way).
class DialogEnd : public QObject {
    Q_OBJECT
public:
    explicit DialogEnd(QDialog* dialog) {
        connect(dialog, &QDialog::finished, this, &DialogEnd::ended);
        connect(dialog, &QObject::destroyed, this, [this] { emit ended(-1); });
    }
signals:
    void ended(int code);
};

}  // namespace

QCoro::Task<int> openDialog(QDialog* dialog, PressOutside pressOutside) {
    QPointer<QDialog> guard(dialog);
    auto end = std::make_unique<DialogEnd>(dialog);
    QPointer<DialogBackdrop> backdrop;
    if (pressOutside == PressOutside::closes && dialog->parentWidget()) {
        // A window-modal dialog's window never sees the press, so the window
        // stays free and the backdrop over it takes every press instead.
        backdrop = new DialogBackdrop(dialog->parentWidget()->window(), [guard] {
            if (guard) guard->reject();
        });
        dialog->show();
    } else {
        dialog->open();
    }
    const int code = co_await qCoro(end.get(), &DialogEnd::ended);
    delete backdrop.data();
    if (guard) guard->deleteLater();
    co_return code;
}

}  // namespace nuvra::design

#include "dialog_task.moc"
