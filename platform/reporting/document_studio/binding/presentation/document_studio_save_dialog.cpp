/*
 * Collects a name and a description and returns them to an awaiting caller. The save button is
 * switched on and off as the name changes, but the rule that a name is required is kept in save(),
 * which the Return key reaches as well. save() stores the trimmed texts and accepts; show() copies
 * them out on acceptance and returns nothing for any other way of closing.
 */
#include "platform/reporting/document_studio/binding/presentation/document_studio_save_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/presentation/studio_dialog_direction.h"
#include "platform/reporting/document_studio/binding/presentation/studio_text_field_limits.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;

// titleKey is a localization key and not a finished text; it supplies both the window title and
// the heading.
DocumentStudioSaveDialog::DocumentStudioSaveDialog(const PlatformDocumentStudioLocalizations& texts, const QString& titleKey,
                                                   const QString& initialName, const QString& initialDescription, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("document-studio-save-dialog"));
    setWindowTitle(texts.text(titleKey));
    applyStudioDirection(this, texts);
    auto* column = new QVBoxLayout(this);
    QLabel* title = design::makePlainLabel(texts.text(titleKey));
    title->setObjectName(QStringLiteral("save-document-title"));
    QFont heading = title->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.2);
    title->setFont(heading);

    // The starting name is cut as well as later typing: one of 130 characters appears as its first
    // 120.
    name_ = new QLineEdit(initialName.left(kNameLimit));
    name_->setObjectName(QStringLiteral("save-document-name"));
    name_->setMaxLength(kNameLimit);
    description_ = new QPlainTextEdit;
    description_->setObjectName(QStringLiteral("save-document-description"));
    // Installed before the starting text is set, so that the limit is already in place when that
    // text arrives.
    limitPlainTextLength(description_, kDescriptionLimit);
    description_->setPlainText(initialDescription);
    // Room for three lines plus 16 pixels: a line spacing of 17 gives 17 * 3 + 16 = 67.
    description_->setFixedHeight(QFontMetrics(description_->font()).lineSpacing() * 3 + 16);

    auto* cancel = new NuvraButton({.label = texts.text(QStringLiteral("btn_cancel")),
                                    .onPressed = [this] { reject(); },
                                    .variant = NuvraButtonVariant::secondary});
    cancel->setObjectName(QStringLiteral("save-document-cancel"));
    saveButton_ = new NuvraButton({.label = texts.text(QStringLiteral("btn_save_changes")),
                                   .onPressed = [this] { save(); },
                                   .variant = NuvraButtonVariant::primary});
    saveButton_->setObjectName(QStringLiteral("save-document-save"));
    // The save button follows the name as it is typed; without an action it is off.
    const auto follow = [this] {
        // Works on a copy of the current parameters, so that only the action changes and the label
        // and variant stay.
        design::NuvraButtonParams params = saveButton_->params();
        params.onPressed = name_->text().trimmed().isEmpty() ? std::function<void()>() : [this] { save(); };
        saveButton_->setParams(std::move(params));
    };
    connect(name_, &QLineEdit::textChanged, this, follow);
    connect(name_, &QLineEdit::returnPressed, this, &DocumentStudioSaveDialog::save);
    // The starting name was set before textChanged was connected, so the first state has to be
    // worked out by hand. With an empty name the button starts switched off.
    follow();

    column->addWidget(title);
    column->addSpacing(12);
    column->addWidget(design::makePlainLabel(texts.text(QStringLiteral("save_name_label"))));
    column->addWidget(name_);
    column->addSpacing(8);
    column->addWidget(design::makePlainLabel(texts.text(QStringLiteral("save_description_label"))));
    column->addWidget(description_);
    column->addSpacing(12);
    column->addLayout(makeTrailingRow({cancel, saveButton_}));
    setFixedWidth(440);
    name_->setFocus();
}

void DocumentStudioSaveDialog::save() {
    const QString name = name_->text().trimmed();
    // Return in the name field comes here even while the button has no action, so the blank name
    // is checked again.
    if (name.isEmpty()) return;
    // Stored before accept(), whose signal makes show() read it.
    details_ = DocumentStudioSaveDetails{name, description_->toPlainText().trimmed()};
    accept();
}

QCoro::Task<std::optional<DocumentStudioSaveDetails>> DocumentStudioSaveDialog::show(QWidget* context, QString initialName,
                                                                                     QString initialDescription,
                                                                                     QString titleKey) {
    auto* dialog = new DocumentStudioSaveDialog(PlatformDocumentStudioLocalizations::current(), titleKey, initialName,
                                                initialDescription, context ? context->window() : nullptr);
    // Lives outside the dialog, so the coroutine can read it after the dialog has closed.
    auto answer = std::make_shared<std::optional<DocumentStudioSaveDetails>>();
    connect(dialog, &QDialog::accepted, dialog, [dialog, answer] { *answer = dialog->details(); });
    // A press outside closes the dialog too. Only acceptance fills the answer, so closing that way
    // returns nothing.
    co_await design::openDialog(dialog, design::PressOutside::closes);
    co_return *answer;
}

}  // namespace nuvra::reporting
