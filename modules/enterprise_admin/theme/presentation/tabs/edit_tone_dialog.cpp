/*
 * Shows a small dialog with one text field and returns its text through a coroutine. `ask` creates
 * the dialog, waits for it to finish and turns the result code into a text or nothing. The text is
 * not checked here, so the caller gets whatever was typed and must tell an empty text from no
 * answer.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/edit_tone_dialog.h"

#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

namespace nuvra {

EditToneDialog::EditToneDialog(const QString& family, const QString& tone, const QString& colour, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("theme_editor_edit_tone"));
    // Family "primary" and tone "40" give "Edit Tone primary-40".
    const QString title = QStringLiteral("Edit Tone ") + family + QLatin1Char('-') + tone;
    setWindowTitle(title);
    auto* layout = design::paddedColumn(this, QMargins(24, 24, 24, 16), 16);
    QLabel* heading = makeCardHeading(title, this);
    heading->setObjectName(QStringLiteral("title"));
    layout->addWidget(heading);
    design::NuvraTextFieldParams params;
    params.label = QStringLiteral("Hex Value (#RRGGBB)");
    params.initialValue = colour;
    field_ = new design::NuvraTextField(params, this);
    field_->setObjectName(QStringLiteral("theme_editor_tone_value"));
    field_->setMinimumWidth(280);
    layout->addWidget(field_);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    design::NuvraButtonParams cancelParams;
    cancelParams.label = QStringLiteral("Cancel");
    cancelParams.variant = design::NuvraButtonVariant::text;
    cancelParams.onPressed = [this] { reject(); };
    cancel_ = new design::NuvraButton(cancelParams, this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    design::NuvraButtonParams applyParams;
    applyParams.label = QStringLiteral("Apply");
    // Closes with a code of its own, different from QDialog's Accepted (1) and Rejected (0), so
    // ending the dialog in one of those standard ways is not taken for Apply.
    applyParams.onPressed = [this] { done(kApplied); };
    apply_ = new design::NuvraButton(applyParams, this);
    apply_->setObjectName(QStringLiteral("apply"));
    actions->addWidget(cancel_);
    actions->addWidget(apply_);
    layout->addLayout(actions);
}

QCoro::Task<std::optional<QString>> EditToneDialog::ask(QWidget* context, QString family, QString tone, QString colour) {
    // A null context is allowed and gives a dialog without a parent. Otherwise it belongs to the
    // context's top-level window.
    QPointer<EditToneDialog> dialog = new EditToneDialog(family, tone, colour, context ? context->window() : nullptr);
    // Read the text before the dialog is deleted on finishing.
    std::optional<QString> text;
    // Connected before the dialog is opened, so that no finish is missed. `text` can be captured
    // by reference because it lives in the coroutine's frame, which stays alive while the
    // coroutine is suspended.
    QObject::connect(dialog, &QDialog::finished, dialog, [&text, dialog](int code) {
        if (code == kApplied && dialog) text = dialog->field()->text();
    });
    const int code = co_await design::openDialog(dialog);
    if (code != kApplied) co_return std::nullopt;
    co_return text;
}

}  // namespace nuvra
