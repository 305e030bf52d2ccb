#include "platform/tasks/widgets/task_completion_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/localization/platform_localization_engine.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra {

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}  // namespace

QString TaskCompletionDialog::translate(const QString& key, const QMap<QString, QString>& args) {
    QString text = PlatformLocalizationEngine::translate(key);
    for (auto it = args.cbegin(); it != args.cend(); ++it) {
        text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
    }
    return text;
}

TaskCompletionDialog::TaskCompletionDialog(PlatformTaskModel task, std::optional<TaskParticipantModel> participant,
                                           QWidget* parent)
    : QDialog(parent),
      task_(std::move(task)),
      participant_(std::move(participant)),
      fields_(taskCompletionFields(task_)),
      inputs_(initialTaskCompletionInputs(fields_)) {
    setObjectName(QStringLiteral("taskCompletionDialog"));
    setModal(true);
    setWindowTitle(translate(QStringLiteral("taskHubCompleteTitle")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildRequirements());
    auto* form = new QFormLayout;
    for (const TaskCompletionField& field : fields_) {
        form->addRow(plainLabel(field.label, this), buildFieldInput(field));
    }
    remarks_ = new QPlainTextEdit(this);
    remarks_->setObjectName(QStringLiteral("task_completion_remarks"));
    remarks_->setPlaceholderText(translate(QStringLiteral("taskHubCompletionNotes")));
    remarks_->setFixedHeight(remarks_->fontMetrics().lineSpacing() * 4 + 12);
    connect(remarks_, &QPlainTextEdit::textChanged, this, [this] { inputs_.remarks = remarks_->toPlainText(); });
    form->addRow(plainLabel(translate(QStringLiteral("taskHubCompletionNotes")), this), remarks_);
    layout->addLayout(form);
    error_ = plainLabel(QString(), this);
    error_->setObjectName(QStringLiteral("task_completion_error"));
    error_->setStyleSheet(QStringLiteral("color: #b3261e;"));
    error_->hide();
    layout->addWidget(error_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new design::NuvraButton({.label = translate(QStringLiteral("taskHubCancel")),
                                       .onPressed = [this] { reject(); },
                                       .variant = design::NuvraButtonVariant::secondary},
                                      this);
    submit_ = new design::NuvraButton(
        {.label = translate(QStringLiteral("taskCompletionSubmit")), .onPressed = [this] { submit(); }}, this);
    submit_->setObjectName(QStringLiteral("task_completion_submit"));
    buttons->addWidget(cancel_);
    buttons->addWidget(submit_);
    layout->addLayout(buttons);
}

QWidget* TaskCompletionDialog::buildRequirements() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    if (task_.requireChecklistComplete()) {
        const int open = openChecklistItems(task_);
        column->addWidget(plainLabel(open == 0 ? translate(QStringLiteral("taskCompletionChecklistComplete"))
                                               : translate(QStringLiteral("taskCompletionChecklistPending"),
                                                           {{QStringLiteral("count"), QString::number(open)}}),
                                     box));
    }
    const QStringList missing = missingAttachmentRoles(task_);
    for (const QString& role : task_.requiredAttachmentRoles()) {
        const QString state = translate(missing.contains(role) ? QStringLiteral("taskCompletionRoleMissing")
                                                               : QStringLiteral("taskCompletionRolePresent"));
        column->addWidget(plainLabel(role + QStringLiteral(": ") + state, box));
    }
    return box;
}

QWidget* TaskCompletionDialog::buildFieldInput(const TaskCompletionField& field) {
    const QString key = field.key;
    const QString name = QStringLiteral("task_completion_field_") + key;
    if (field.isBoolean()) {
        auto* check = new QCheckBox(this);
        check->setObjectName(name);
        connect(check, &QCheckBox::toggled, this, [this, key](bool on) { inputs_.booleans.insert(key, on); });
        return check;
    }
    if (field.isDate()) {
        auto* button = new design::NuvraButton({.label = translate(QStringLiteral("taskCompletionSelectDate")),
                                                .variant = design::NuvraButtonVariant::secondary,
                                                .icon = QStringLiteral("event")},
                                               this);
        button->setObjectName(name);
        button->setParams(button->params().copyWith(
            {.onPressed = std::function<void()>([this, key, button = QPointer<design::NuvraButton>(button)] {
                 fireAndForget(pickDate(key, button), QStringLiteral("pick a completion date"));
             })}));
        return button;
    }
    auto* input = new QLineEdit(this);
    input->setObjectName(name);
    connect(input, &QLineEdit::textChanged, this, [this, key](const QString& text) { inputs_.texts.insert(key, text); });
    textInputs_.insert(key, input);
    return input;
}

QCoro::Task<> TaskCompletionDialog::pickDate(QString key, QPointer<design::NuvraButton> button) {
    QPointer<TaskCompletionDialog> self(this);
    const QDate initial = inputs_.dates.value(key, QDate::currentDate());
    auto* picker =
        new design::NuvraDateDialog(initial, QDate(1900, 1, 1), QDate(2100, 12, 31), layoutDirection() == Qt::RightToLeft, this);
    QPointer<design::NuvraDateDialog> pickerGuard(picker);
    connect(picker, &QDialog::accepted, this, [this, key, picker] { inputs_.dates.insert(key, picker->selectedDate()); });
    auto opening = design::openDialog(picker);
    co_await std::move(opening);
    if (!self || !button) co_return;
    const QDate picked = inputs_.dates.value(key);
    if (picked.isValid()) button->setParams(button->params().copyWith({.label = picked.toString(Qt::ISODate)}));
}

void TaskCompletionDialog::submit() {
    const TaskCompletionCheck check = checkTaskCompletion(task_, participant_, inputs_);
    if (!check.result) {
        error_->setText(translate(check.errorKey));
        error_->show();
        return;
    }
    result_ = check.result;
    accept();
}

QString TaskCompletionDialog::errorMessage() const { return error_->isHidden() ? QString() : error_->text(); }

QLineEdit* TaskCompletionDialog::textInput(const QString& key) const { return textInputs_.value(key); }

QCoro::Task<std::optional<TaskCompletionResult>> TaskCompletionDialog::show(QWidget* context, PlatformTaskModel task,
                                                                            std::optional<TaskParticipantModel> participant) {
    auto* dialog = new TaskCompletionDialog(std::move(task), std::move(participant), context ? context->window() : nullptr);
    std::optional<TaskCompletionResult> result;
    connect(dialog, &QDialog::accepted, dialog, [dialog, &result] { result = dialog->result(); });
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    if (code != QDialog::Accepted) co_return std::nullopt;
    co_return result;
}

}  // namespace nuvra
