/*
 * Asks for a session code and returns it together with the moment typing began. Each edit goes
 * through onChanged, which filters the text, refreshes the submit button and records the time of
 * the first change. The button has an action only while the code is complete; pressing it accepts
 * the dialog, and the static show turns that into a result and a rejection into nothing. The clock
 * is held by reference, so it must outlive the dialog.
 */
#include "modules/education/attendance/presentation/student/code_entry_dialog.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::attendance {

QString filterSessionCode(const QString& text, int length) {
    QString digits;
    for (const QChar c : text) {
        // The explicit range keeps out other scripts' digits, which QChar::isDigit would accept.
        // Characters past the limit are skipped, so "1234567" gives "123456".
        if (c >= u'0' && c <= u'9' && digits.size() < length) digits.append(c);
    }
    return digits;
}

CodeEntryDialog::CodeEntryDialog(Clock& clock, QWidget* parent) : QDialog(parent), clock_(clock) {
    setWindowTitle(EducationText::et(QStringLiteral("edu_code_title")));
    auto* column = new QVBoxLayout(this);
    auto* title = design::plainText(new QLabel(EducationText::et(QStringLiteral("edu_code_title")), this));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    column->addWidget(title);

    design::NuvraTextFieldParams params;
    params.label = EducationText::et(QStringLiteral("edu_code_label"));
    params.keyboardType = design::NuvraKeyboardType::number;
    // Digits read left to right in every language.
    params.textDirection = Qt::LeftToRight;
    params.onChanged = [this](const QString& text) { onChanged(text); };
    field_ = new design::NuvraTextField(params, this);
    field_->setObjectName(QStringLiteral("code_field"));
    column->addWidget(field_);

    QHBoxLayout* actions = dialogActionsRow(this, design::NuvraButtonVariant::text);
    submit_ = new design::NuvraButton(design::NuvraButtonParams{}, this);
    submit_->setObjectName(QStringLiteral("code_submit"));
    actions->addWidget(submit_);
    column->addLayout(actions);
    // Must come after both field_ and submit_ are created, since it reads the one and sets up the
    // other.
    refreshSubmit();
    setMinimumWidth(360);
}

QLineEdit* CodeEntryDialog::codeEdit() const { return field_->lineEdit(); }

bool CodeEntryDialog::isComplete() const { return field_->text().size() == kSessionCodeLength; }

// Before any edit there is no recorded start, so the present time is used.
CodeEntryResult CodeEntryDialog::result() const { return {field_->text(), typingStart_.value_or(clock_.now())}; }

void CodeEntryDialog::onChanged(const QString& text) {
    const QString filtered = filterSessionCode(text);
    if (filtered != text) {
        QLineEdit* edit = codeEdit();
        edit->setText(filtered);
        edit->setCursorPosition(int(filtered.size()));
    }
    refreshSubmit();
    // Recorded even when the filter removed everything, and kept through later edits, so clearing
    // the field does not move the start.
    if (!typingStart_) typingStart_ = clock_.now();
}

void CodeEntryDialog::refreshSubmit() {
    design::NuvraButtonParams params{.label = EducationText::et(QStringLiteral("edu_code_submit"))};
    // Without onPressed the button is disabled, so five digits cannot be submitted.
    if (isComplete()) params.onPressed = [this] { accept(); };
    submit_->setParams(params);
}

QCoro::Task<std::optional<CodeEntryResult>> CodeEntryDialog::show(QWidget* context, Clock& clock) {
    QPointer<CodeEntryDialog> dialog = new CodeEntryDialog(clock, context ? context->window() : nullptr);
    dialog->setLayoutDirection(context ? context->layoutDirection() : QGuiApplication::layoutDirection());
    // The result is read before openDialog deletes the dialog.
    std::optional<CodeEntryResult> result;
    // The slot writes into a local of this coroutine, which stays suspended while the dialog is
    // open.
    QObject::connect(dialog, &QDialog::accepted, dialog, [&result, d = dialog.data()] { result = d->result(); });
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    if (code != QDialog::Accepted) co_return std::nullopt;
    co_return result;
}

}  // namespace nuvra::attendance
