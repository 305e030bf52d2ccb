/*
 * Shows a modest time dialog and suspends the calling coroutine until it finishes, then returns
 * the chosen time or none.
 */
#include "platform/design_system/components/inputs/nuvra_time_pick_dialog.h"

#include "platform/design_system/components/dialogs/dialog_task.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace nuvra::design {

QCoro::Task<std::optional<QTime>> pickTimeInDialog(QWidget* parent, QTime initial, QString objectName, QString title) {
    // The QPointer turns null if the dialog is destroyed while the coroutine waits, for example
    // together with its parent.
    QPointer<QDialog> dialog(new QDialog(parent));
    dialog->setObjectName(objectName);
    if (!title.isEmpty()) dialog->setWindowTitle(title);
    auto* layout = new QVBoxLayout(dialog);
    auto* field = new QTimeEdit(initial, dialog);
    // Shows hours on the 24-hour clock, without seconds.
    field->setDisplayFormat(QStringLiteral("HH:mm"));
    layout->addWidget(field);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    auto opening = openDialog(dialog);
    const int result = co_await std::move(opening);
    // The null test must come before field is read, because field is a child of the dialog and
    // dies with it.
    if (!dialog || result != QDialog::Accepted) co_return std::nullopt;
    const QTime picked = field->time();
    co_return picked;
}

}  // namespace nuvra::design
