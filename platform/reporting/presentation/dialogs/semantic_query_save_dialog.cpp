/*
 * Asks for a query's code and its Arabic and English names, and answers with them or with none
 * when cancelled. show() builds the dialog and waits for it; submit() checks the fields and then
 * either closes at once or hands over to saveAndClose(), which runs the caller's save first and
 * closes only if it is not refused. Both ways set answer_ before accept(), because the handler
 * that show() connects reads it at that moment.
 */
#include "platform/reporting/presentation/dialogs/semantic_query_save_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/localization_extension.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;

namespace {

QString saveText(QStringView key) { return nuvra::tr(key, {}, u"platform.reporting.query_builder"); }

QLineEdit* field(QVBoxLayout* column, const char* labelKey, const QString& name, const QString& text) {
    column->addWidget(design::makePlainLabel(saveText(QString::fromLatin1(labelKey))));
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    column->addWidget(edit);
    return edit;
}

QLabel* errorLabel(QVBoxLayout* column, const QString& name) {
    QLabel* label = design::makePlainLabel(QString());
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: #b3261e;"));
    // A hidden label takes no room in the layout, so the space for an error appears only together
    // with its text.
    label->hide();
    column->addWidget(label);
    return label;
}

// Shows `key`'s text under a field when `failed`; answers whether it passed.
bool check(QLabel* error, bool failed, const char* key) {
    error->setText(failed ? saveText(QString::fromLatin1(key)) : QString());
    error->setVisible(failed);
    return !failed;
}

}  // namespace

SemanticQuerySaveDialog::SemanticQuerySaveDialog(const QueryDesignerRules::SaveNames& start, bool codeLocked, QWidget* parent,
                                                 Save onSave)
    : QDialog(parent), save_(std::move(onSave)) {
    setObjectName(QStringLiteral("semantic-query-save-dialog"));
    setWindowTitle(saveText(u"report_query_save_title"));
    auto* column = new QVBoxLayout(this);
    QLabel* title = makeBoldLabel(saveText(u"report_query_save_title"));
    column->addWidget(title);

    code_ = field(column, "report_query_save_code", QStringLiteral("query-save-code"), start.code);
    // A locked code can't be edited but is still read, checked and returned by submit() like a
    // typed one.
    if (codeLocked) {
        code_->setReadOnly(true);
        code_->setEnabled(false);
        QLabel* locked = design::makePlainLabel(QStringLiteral("رمز الاستعلام ثابت وغير قابل للتعديل"));
        locked->setObjectName(QStringLiteral("query-save-code-locked"));
        column->addWidget(locked);
    }
    codeError_ = errorLabel(column, QStringLiteral("query-save-code-error"));
    nameAr_ = field(column, "report_query_save_name_ar", QStringLiteral("query-save-name-ar"), start.ar);
    nameArError_ = errorLabel(column, QStringLiteral("query-save-name-ar-error"));
    nameEn_ = field(column, "report_query_save_name_en", QStringLiteral("query-save-name-en"), start.en);
    nameEnError_ = errorLabel(column, QStringLiteral("query-save-name-en-error"));

    auto* cancel = new NuvraButton(
        {.label = saveText(u"btn_cancel"), .onPressed = [this] { reject(); }, .variant = NuvraButtonVariant::text});
    cancel->setObjectName(QStringLiteral("query-save-cancel"));
    auto* save = new NuvraButton(
        {.label = saveText(u"btn_save"), .onPressed = [this] { submit(); }, .variant = NuvraButtonVariant::primary});
    save->setObjectName(QStringLiteral("query-save-submit"));
    // Kept so that saveAndClose() can disable the button while a save runs.
    submit_ = save;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    column->addSpacing(12);
    column->addLayout(buttons);
    setFixedWidth(480);
}

void SemanticQuerySaveDialog::submit() {
    // Trimmed text is both checked and returned, so a name of spaces alone counts as empty.
    const QString code = code_->text().trimmed();
    const QString ar = nameAr_->text().trimmed();
    const QString en = nameEn_->text().trimmed();
    // Every field is checked, so each shows its own error at once.
    const bool codeOk = check(codeError_, !QueryDesignerRules::isValidQueryCode(code), "report_query_save_code_error");
    const bool arOk = check(nameArError_, ar.isEmpty(), "report_query_save_name_required");
    const bool enOk = check(nameEnError_, en.isEmpty(), "report_query_save_name_required");
    if (!codeOk || !arOk || !enOk) return;
    QueryDesignerRules::SaveNames names{code, ar, en};
    // Without a save function there is nothing to wait for, and the checked names are the answer.
    if (!save_) {
        answer_ = std::move(names);
        accept();
        return;
    }
    // A button's callback cannot await, so the save runs on its own and closes the dialog when it
    // is done.
    fireAndForget(saveAndClose(std::move(names)), QStringLiteral("query save dialog"));
}

QCoro::Task<> SemanticQuerySaveDialog::saveAndClose(QueryDesignerRules::SaveNames names) {
    // The dialog can be destroyed while the save is pending. The pointer then turns null, and no
    // member may be touched after the await until it has been checked.
    QPointer<SemanticQuerySaveDialog> self(this);
    // Stops a second press from starting another save while this one is pending.
    submit_->setEnabled(false);
    // `names` is not moved here because answer_ still needs it after the save.
    auto saving = save_(names);
    const std::optional<QString> refusal = co_await std::move(saving);
    if (!self) co_return;
    submit_->setEnabled(true);
    // A refusal is a text key rather than finished text. It appears under the code field and
    // leaves the dialog open with the entries intact; the next submit() replaces it.
    if (refusal) {
        codeError_->setText(saveText(*refusal));
        codeError_->setVisible(true);
        co_return;
    }
    answer_ = std::move(names);
    accept();
}

QCoro::Task<std::optional<QueryDesignerRules::SaveNames>> SemanticQuerySaveDialog::show(
    QWidget* context, std::optional<QString> code, std::optional<QString> nameAr, std::optional<QString> nameEn, bool codeLocked,
    Clock* clock, Save save) {
    // With no clock given the system clock is used. The same clock serves the start values and the
    // pause at the end.
    Clock& time = clock ? *clock : SystemClock::instance();
    const QueryDesignerRules::SaveNames start =
        QueryDesignerRules::saveDialogStart(code, nameAr, nameEn, time.now().toMSecsSinceEpoch());
    auto* dialog = new SemanticQuerySaveDialog(start, codeLocked, context ? context->window() : nullptr, std::move(save));
    // The answer is copied out while the dialog is certain to exist, so nothing reads the dialog
    // after it closes. On cancel the handler does not run and the optional stays empty.
    auto answer = std::make_shared<std::optional<QueryDesignerRules::SaveNames>>();
    connect(dialog, &QDialog::accepted, dialog, [dialog, answer] { *answer = dialog->answer(); });
    co_await design::openDialog(dialog);
    // The pause applies to a cancel as well as to a save, so callers get either answer 200 ms
    // after the dialog's task completes.
    co_await time.sleep(std::chrono::milliseconds(200));
    co_return *answer;
}

}  // namespace nuvra::reporting
