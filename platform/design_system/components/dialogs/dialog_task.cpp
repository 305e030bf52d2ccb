#include "platform/design_system/components/dialogs/dialog_task.h"

#include <QCoro/QCoroSignal>

#include <QDialog>
#include <QPointer>

namespace nuvra::design {

QCoro::Task<int> openDialog(QDialog* dialog) {
    QPointer<QDialog> guard(dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->open();
    const auto code = co_await qCoro(dialog, &QDialog::finished);
    if (!guard) co_return -1;
    guard->deleteLater();
    co_return code;
}

}  // namespace nuvra::design
