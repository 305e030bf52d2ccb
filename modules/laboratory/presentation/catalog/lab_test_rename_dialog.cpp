/*
 * Edits a test's Arabic and English names and returns them as a trimmed pair. The confirm button
 * runs submit(), which accepts the dialog once at least one name is left after trimming. ask()
 * waits for the dialog to end and reads the stored pair, or returns none if it was not accepted.
 */
#include "modules/laboratory/presentation/catalog/lab_test_rename_dialog.h"

#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

namespace nuvra::lab::catalog {
namespace {

constexpr int kContentWidth = 420;

design::NuvraTextFieldParams nameField(const char* labelKey, const QString& value) {
    design::NuvraTextFieldParams params;
    params.label = labSampleText(labelKey);
    params.initialValue = value;
    return params;
}

}  // namespace

LabTestRenameDialog::LabTestRenameDialog(const QString& nameAr, const QString& nameEn, QWidget* parent)
    : LabSampleDialogFrame(labSampleText("dialog_title_rename_test"), {}, std::nullopt, parent) {
    setObjectName(QStringLiteral("labTestRenameDialog"));
    arabic_ = addTextField(nameField("lbl_name_ar", nameAr));
    arabic_->setObjectName(QStringLiteral("labRenameNameAr"));
    arabic_->setMinimumWidth(kContentWidth);
    english_ = addTextField(nameField("lbl_name_en", nameEn));
    english_->setObjectName(QStringLiteral("labRenameNameEn"));
    english_->setMinimumWidth(kContentWidth);
    error_ = design::plainText(new QLabel(this), design::TextWrap::words);
    error_->setObjectName(QStringLiteral("labRenameError"));
    error_->setStyleSheet(QStringLiteral("color:%1;").arg(design::controlThemeFor(parent).error.name()));
    error_->hide();
    content()->addWidget(error_);
    rename_ = addAction({labSampleText("btn_rename_test"), [this] { submit(); }});
    rename_->setObjectName(QStringLiteral("labRenameConfirm"));
    setInitialFocus(arabic_->editor());
}

void LabTestRenameDialog::submit() {
    const QString nameAr = arabic_->text().trimmed();
    const QString nameEn = english_->text().trimmed();
    // One name is enough: blanks and " CBC " pass as an empty Arabic name and "CBC". Two blank
    // fields show the error and keep the dialog open.
    if (nameAr.isEmpty() && nameEn.isEmpty()) {
        error_->setText(labSampleText("msg_rename_test_name_required"));
        error_->show();
        return;
    }
    // Stored before accept(), because ask() reads names() once the dialog has ended.
    names_ = {nameAr, nameEn};
    accept();
}

QCoro::Task<std::optional<LabTestNames>> LabTestRenameDialog::ask(QWidget* context, QString nameAr, QString nameEn) {
    // The pointer turns null if the dialog is destroyed during the wait, for instance along with
    // its parent, and the answer is then none.
    QPointer<LabTestRenameDialog> dialog = new LabTestRenameDialog(nameAr, nameEn, context);
    const int code = co_await design::openDialog(dialog);
    // The dialog is deleted later, so its answer is still there.
    if (code != QDialog::Accepted || !dialog) co_return std::nullopt;
    co_return dialog->names();
}

}  // namespace nuvra::lab::catalog
