#include "platform/design_system/components/dialogs/dialog_task.h"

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

QCoro::Task<int> openDialog(QDialog* dialog) {
    QPointer<QDialog> guard(dialog);
    auto end = std::make_unique<DialogEnd>(dialog);
    dialog->open();
    const int code = co_await qCoro(end.get(), &DialogEnd::ended);
    if (guard) guard->deleteLater();
    co_return code;
}

}  // namespace nuvra::design

#include "dialog_task.moc"
