/*
 * Asks for a short text in a dialog and returns it trimmed, or nothing when the dialog is
 * cancelled. Each change of the field runs follow(), which gives the confirm button a handler or
 * takes it away. show() opens the dialog, copies the text out as it finishes and hands it to the
 * waiting caller.
 */
#include "modules/education/attendance/presentation/department/note_dialog.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::attendance {

NoteDialog::NoteDialog(Params params, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("note_dialog"));
    setWindowTitle(params.title);
    setMinimumWidth(420);
    auto* column = new QVBoxLayout(this);
    QLabel* title = plainLabel(params.title, {}, true);
    title->setObjectName(QStringLiteral("note_title"));
    column->addWidget(title);
    if (params.hint) {
        QLabel* hint = plainLabel(*params.hint, design::controlThemeFor(this).muted);
        hint->setObjectName(QStringLiteral("note_hint"));
        hint->setWordWrap(true);
        QFont small = hint->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        hint->setFont(small);
        column->addWidget(hint);
        column->addSpacing(8);
    }
    field_ = new design::NuvraTextField(
        {.label = params.fieldLabel, .onChanged = [this](const QString&) { follow(); }, .maxLines = 5, .minLines = 2});
    field_->setObjectName(QStringLiteral("note_field"));
    column->addWidget(field_);
    QHBoxLayout* actions = dialogActionsRow(this, design::NuvraButtonVariant::text, QStringLiteral("note_cancel"));
    confirm_ = new design::NuvraButton({.label = params.confirmLabel}, this);
    confirm_->setObjectName(QStringLiteral("note_confirm"));
    actions->addWidget(confirm_);
    column->addLayout(actions);
    // Sets the button's first state, since nothing has been typed yet to trigger it. It has to
    // come after both field_ and confirm_ are set, because follow() uses both.
    follow();
}

QPlainTextEdit* NoteDialog::editor() const { return field_->textEdit(); }

// Trimming here serves ready() as well: "  late  " gives "late", while three spaces give an empty
// note and leave the dialog not ready.
QString NoteDialog::note() const { return field_->text().trimmed(); }

bool NoteDialog::ready() const { return !note().isEmpty(); }

void NoteDialog::follow() {
    confirm_->setParams(confirm_->params().copyWith(
        {.onPressed = ready() ? std::function<void()>([this] { accept(); }) : std::function<void()>()}));
}

QCoro::Task<std::optional<QString>> NoteDialog::show(QWidget* context, Params params) {
    auto* dialog = new NoteDialog(std::move(params), context ? context->window() : nullptr);
    if (context) dialog->setWindowFlags(dialog->windowFlags() | Qt::Dialog);
    dialog->setLayoutDirection(context ? context->layoutDirection() : QGuiApplication::layoutDirection());
    // Read as it closes, while the field still exists.
    auto note = std::make_shared<std::optional<QString>>();
    connect(dialog, &QDialog::finished, dialog, [dialog, note](int code) {
        // Acceptance alone is not enough: the text is tested again, so a caller that receives a
        // value can count on it not being empty.
        if (code == QDialog::Accepted && dialog->ready()) *note = dialog->note();
    });
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
    co_return *note;
}

}  // namespace nuvra::attendance
