/*
 * Builds a modal dialog with one text field, opens it and suspends the caller's coroutine until it
 * is answered, then turns the dialog's result code into a text or none.
 */
#include "platform/tasks/screens/task_detail/task_text_prompt_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace nuvra {

QCoro::Task<std::optional<QString>> promptForText(QWidget* context, QString title, QString fieldLabel, QString confirmLabel,
                                                  QString cancelLabel) {
    // Parented to the whole window of the context, not the widget itself; without a context the
    // dialog stands alone.
    auto* dialog = new QDialog(context ? context->window() : nullptr);
    dialog->setObjectName(QStringLiteral("task_text_prompt"));
    dialog->setWindowTitle(title);
    dialog->setModal(true);
    auto* layout = new QVBoxLayout(dialog);
    auto* heading = design::plainText(new QLabel(title, dialog));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* label = design::plainText(new QLabel(fieldLabel, dialog));
    layout->addWidget(label);
    auto* field = new QPlainTextEdit(dialog);
    field->setObjectName(QStringLiteral("task_text_prompt_field"));
    const int line = field->fontMetrics().lineSpacing();
    // The height follows the font: at a line spacing of 16 the field ranges from 44 to 76 pixels.
    field->setMinimumHeight(line * 2 + 12);
    field->setMaximumHeight(line * 4 + 12);
    layout->addWidget(field);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Escape and the window's close button also end in reject(), so they count as cancelling.
    buttons->addWidget(new design::NuvraButton(
        {.label = cancelLabel, .onPressed = [dialog] { dialog->reject(); }, .variant = design::NuvraButtonVariant::secondary},
        dialog));
    auto* confirm = new design::NuvraButton({.label = confirmLabel, .onPressed = [dialog] { dialog->accept(); }}, dialog);
    confirm->setObjectName(QStringLiteral("task_text_prompt_confirm"));
    buttons->addWidget(confirm);
    layout->addLayout(buttons);
    QString text;
    // The field is read here, on acceptance, so nothing after the co_await needs the dialog or its
    // widgets. The text variable lives in the coroutine's frame and keeps its place across the
    // suspension.
    QObject::connect(dialog, &QDialog::accepted, dialog, [&text, field] { text = field->toPlainText(); });
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    // Confirming an empty field gives an empty string, not none, and the text isn't trimmed;
    // callers must tell these cases apart.
    if (code != QDialog::Accepted) co_return std::nullopt;
    co_return text;
}

}  // namespace nuvra
