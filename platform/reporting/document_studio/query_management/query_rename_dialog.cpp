/*
 * Builds the rename dialog, validates the typed name and offers the exchange as an awaitable call.
 * Enter and the save button both lead to submit(), which either leaves the dialog open or stores
 * the answer and accepts. ask() picks the answer up from the accepted signal and turns any other
 * ending into an empty optional.
 */
#include "platform/reporting/document_studio/query_management/query_rename_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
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
QString renameText(QStringView key) { return nuvra::tr(key, {}, u"platform.reporting.query_management"); }
}  // namespace

QueryRenameDialog::QueryRenameDialog(const QString& currentName, QStringList takenNames, QWidget* parent)
    : QDialog(parent), takenNames_(std::move(takenNames)) {
    setObjectName(QStringLiteral("query-rename-dialog"));
    setWindowTitle(renameText(u"qm_rename_title"));
    auto* column = new QVBoxLayout(this);
    QLabel* title = makeBoldLabel(renameText(u"qm_rename_title"));
    column->addWidget(title);
    column->addWidget(design::makePlainLabel(renameText(u"qm_rename_label")));
    field_ = new QLineEdit(currentName, this);
    field_->setObjectName(QStringLiteral("query-rename-field"));
    field_->setFixedWidth(420);
    connect(field_, &QLineEdit::returnPressed, this, &QueryRenameDialog::submit);
    column->addWidget(field_);
    // Built up front with its fixed text and kept hidden; submit() only has to show it. The
    // explicit hide() matters, because showing the dialog would otherwise show this label too.
    reason_ = design::makePlainLabel(renameText(u"qm_error_name_taken"));
    reason_->setObjectName(QStringLiteral("query-rename-reason"));
    reason_->setWordWrap(true);
    QPalette warning = reason_->palette();
    warning.setColor(QPalette::WindowText, design::controlThemeFor(this).error);
    reason_->setPalette(warning);
    reason_->hide();
    // textEdited fires for the user's typing but not for setText(), so the message goes away at
    // the first correction.
    connect(field_, &QLineEdit::textEdited, reason_, &QWidget::hide);
    column->addWidget(reason_);
    auto* cancel = new NuvraButton(
        {.label = renameText(u"qm_delete_draft_cancel"), .onPressed = [this] { reject(); }, .variant = NuvraButtonVariant::text});
    cancel->setObjectName(QStringLiteral("query-rename-cancel"));
    auto* save = new NuvraButton({.label = renameText(u"qm_rename_save"), .onPressed = [this] { submit(); }});
    save->setObjectName(QStringLiteral("query-rename-save"));
    column->addLayout(makeTrailingRow({cancel, save}));
}

// A blank name is ignored without a message. With "Sales " among the taken names, typing " sales"
// is trimmed to "sales", matches without case and shows the reason. The current name is refused
// only if takenNames holds it, so saving it unchanged is otherwise accepted.
void QueryRenameDialog::submit() {
    const QString text = field_->text().trimmed();
    if (text.isEmpty()) return;
    for (const QString& taken : takenNames_) {
        if (taken.trimmed().compare(text, Qt::CaseInsensitive) == 0) {
            reason_->show();
            return;
        }
    }
    // Must be set before accept(), which emits accepted at once, and ask() reads answer() in that
    // signal.
    answer_ = text;
    accept();
}

QCoro::Task<std::optional<QString>> QueryRenameDialog::ask(QWidget* context, QString currentName, QStringList takenNames) {
    QPointer<QueryRenameDialog> dialog =
        new QueryRenameDialog(currentName, std::move(takenNames), context ? context->window() : nullptr);
    QString answer;
    // Copies the answer while the dialog surely exists, so the code after the await does not touch
    // the dialog. The reference stays valid because `answer` lives in the suspended coroutine's
    // frame.
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, &answer] { answer = dialog->answer(); });
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    if (code != QDialog::Accepted) co_return std::nullopt;
    co_return answer;
}

}  // namespace nuvra::reporting
