/*
 * Builds a modal form with two name fields and turns its outcome into an awaitable answer. ask()
 * creates the dialog, waits for it to finish and reads the stored answer; the rename button runs
 * submit(), which either shows an error and leaves the dialog open or stores the trimmed names and
 * accepts. Cancelling stores nothing, so the caller gets an empty optional.
 */
#include "platform/dynamic_builder/presentation/dynamic_rename_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

DynamicRenameDialog::DynamicRenameDialog(const QString& initialNameAr, const QString& initialNameEn, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(views::text("renameTitle"));
    setModal(true);
    setFixedWidth(420);
    const auto theme = design::controlThemeFor(this);
    auto* column = design::paddedColumn(this, QMargins(24, 20, 24, 20), 12);
    column->addWidget(views::label(views::text("renameTitle"), this, true, theme.onSurface, theme.type.titleMedium.pixelSize));
    nameAr_ = new design::NuvraTextField({.label = views::text("renameNameAr"), .initialValue = initialNameAr}, this);
    nameEn_ = new design::NuvraTextField({.label = views::text("renameNameEn"), .initialValue = initialNameEn}, this);
    error_ = views::label({}, this, false, theme.error);
    error_->setWordWrap(true);
    error_->hide();
    column->addWidget(nameAr_);
    column->addWidget(nameEn_);
    column->addWidget(error_);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    cancel_ = new design::NuvraButton({.label = views::text("dynBuilderCancel"),
                                       .onPressed = [this] { reject(); },
                                       .variant = design::NuvraButtonVariant::text},
                                      this);
    rename_ = new design::NuvraButton({.label = views::text("btnRename"), .onPressed = [this] { submit(); }}, this);
    buttons->addWidget(cancel_);
    buttons->addWidget(rename_);
    column->addLayout(buttons);
}

// One name is enough: "  " and " Glucose " give an empty Arabic name and "Glucose". Only when both
// are empty after trimming does the dialog stay open with the error shown.
void DynamicRenameDialog::submit() {
    const QString ar = nameAr_->text().trimmed();
    const QString en = nameEn_->text().trimmed();
    if (ar.isEmpty() && en.isEmpty()) {
        error_->setText(views::text("renameNameRequired"));
        error_->show();
        return;
    }
    // Must be stored before accept(), which finishes the dialog and lets the waiting ask() go on
    // to read it.
    answer_ = RenameAnswer{ar, en};
    accept();
}

// The names are taken by value because a coroutine keeps its own copies of such parameters, while
// references could outlive the caller's strings.
QCoro::Task<std::optional<RenameAnswer>> DynamicRenameDialog::ask(QWidget* context, QString initialNameAr,
                                                                  QString initialNameEn) {
    // The dialog is a child of the context and can be destroyed with it during the wait; the
    // QPointer then becomes null.
    QPointer<DynamicRenameDialog> dialog = new DynamicRenameDialog(initialNameAr, initialNameEn, context);
    const std::optional<RenameAnswer> none;
    QCoro::Task<int> shown = design::openDialog(dialog);
    const int code = co_await std::move(shown);
    // The null check comes first, since a destroyed dialog has no answer to read whatever the code
    // says.
    if (!dialog || code != QDialog::Accepted) co_return none;
    co_return dialog->answer();
}

}  // namespace nuvra::dynamic_builder
