/*
 * Shows a small form with one text field and returns what was entered to an awaiting caller. The
 * save button and the Return key both lead to save(), which stores the trimmed text and accepts;
 * cancelling rejects and leaves the answer unset. show() copies the answer out of the dialog at
 * the moment of acceptance, so its result does not depend on how long the dialog lives.
 */
#include "platform/reporting/document_studio/binding/presentation/document_studio_rename_object_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/presentation/studio_dialog_direction.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;

DocumentStudioRenameObjectDialog::DocumentStudioRenameObjectDialog(const PlatformDocumentStudioLocalizations& texts,
                                                                   const QString& label, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("document-studio-rename-dialog"));
    setWindowTitle(texts.text(QStringLiteral("rename_object_title")));
    applyStudioDirection(this, texts);
    auto* column = new QVBoxLayout(this);
    QLabel* title = design::makePlainLabel(texts.text(QStringLiteral("rename_object_title")));
    QFont heading = title->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.2);
    title->setFont(heading);
    name_ = new QLineEdit(label);
    name_->setObjectName(QStringLiteral("rename-object-name"));
    connect(name_, &QLineEdit::returnPressed, this, &DocumentStudioRenameObjectDialog::save);
    auto* cancel = new NuvraButton({.label = texts.text(QStringLiteral("btn_cancel")),
                                    .onPressed = [this] { reject(); },
                                    .variant = NuvraButtonVariant::secondary});
    cancel->setObjectName(QStringLiteral("rename-object-cancel"));
    // The local variable save hides the method of that name, so the handler has to call it through
    // this.
    auto* save = new NuvraButton({.label = texts.text(QStringLiteral("btn_save_changes")),
                                  .onPressed = [this] { this->save(); },
                                  .variant = NuvraButtonVariant::primary});
    save->setObjectName(QStringLiteral("rename-object-save"));
    column->addWidget(title);
    column->addSpacing(12);
    column->addWidget(design::makePlainLabel(texts.text(QStringLiteral("rename_object_label"))));
    column->addWidget(name_);
    column->addSpacing(12);
    column->addLayout(makeTrailingRow({cancel, save}));
    setFixedWidth(400);
    name_->setFocus();
}

// The answer is stored before accept(), because accepting emits the signal whose handler in show()
// reads it. Blank input gives an empty string, which differs from the unset value left by
// cancelling.
void DocumentStudioRenameObjectDialog::save() {
    answer_ = name_->text().trimmed();
    accept();
}

QCoro::Task<std::optional<QString>> DocumentStudioRenameObjectDialog::show(QWidget* context, QString label) {
    auto* dialog = new DocumentStudioRenameObjectDialog(PlatformDocumentStudioLocalizations::current(), label,
                                                        context ? context->window() : nullptr);
    // Shared between this coroutine and the handler, and still unset if the dialog closes in any
    // way other than accept().
    auto answer = std::make_shared<std::optional<QString>>();
    // With the dialog as context object, the connection ends when the dialog is destroyed.
    connect(dialog, &QDialog::accepted, dialog, [dialog, answer] { *answer = dialog->answer(); });
    co_await design::openDialog(dialog);
    co_return *answer;
}

}  // namespace nuvra::reporting
