#include "platform/tasks/screens/task_detail/task_reminder_add_dialog.h"

#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_time_pick_dialog.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nuvra {

using namespace task_reminder_rules;
using task_detail_text::t;

namespace {

QCoro::Task<std::optional<QDate>> pickDateWithDialog(QWidget* parent, QDate initial, QDate first, QDate last) {
    QPointer<design::NuvraDateDialog> dialog(
        new design::NuvraDateDialog(initial, first, last, parent->layoutDirection() == Qt::RightToLeft, parent));
    auto opening = design::openDialog(dialog);
    const int result = co_await std::move(opening);
    if (!dialog || result != QDialog::Accepted) co_return std::nullopt;
    const QDate picked = dialog->selectedDate();
    co_return picked;
}

QCoro::Task<std::optional<QTime>> pickTimeWithDialog(QWidget* parent, QTime initial) {
    auto picking = design::pickTimeInDialog(parent, initial, QStringLiteral("reminder_time_dialog"));
    co_return co_await std::move(picking);
}

}  // namespace

TaskMomentPickers TaskMomentPickers::standard() { return {pickDateWithDialog, pickTimeWithDialog}; }

TaskReminderAddDialog::TaskReminderAddDialog(bool hasDueMoment, const Clock& clock, TaskMomentPickers pickers, QWidget* parent)
    : QDialog(parent), clock_(clock), pickers_(std::move(pickers)) {
    setObjectName(QStringLiteral("task_reminder_add_dialog"));
    setWindowTitle(t(QStringLiteral("taskRemindersAdd")));
    auto* layout = new QVBoxLayout(this);
    options_ = new QButtonGroup(this);
    for (const ReminderOption& option : reminderOptions(hasDueMoment)) {
        auto* radio = new QRadioButton(t(QLatin1String(option.labelKey)), this);
        radio->setObjectName(QStringLiteral("reminder_option_") + QString::number(option.value));
        options_->addButton(radio, option.value);
        layout->addWidget(radio);
    }
    customMinutes_ = new QLineEdit(this);
    customMinutes_->setObjectName(QStringLiteral("reminder_custom_minutes"));
    customMinutes_->setPlaceholderText(QStringLiteral("30"));
    customMinutes_->setAccessibleName(t(QStringLiteral("taskReminderCustom")));
    layout->addWidget(customMinutes_);
    dateButton_ = new QPushButton(this);
    dateButton_->setObjectName(QStringLiteral("reminder_pick_date"));
    timeButton_ = new QPushButton(this);
    timeButton_->setObjectName(QStringLiteral("reminder_pick_time"));
    layout->addWidget(dateButton_);
    layout->addWidget(timeButton_);
    error_ = design::plainText(new QLabel(this));
    error_->setObjectName(QStringLiteral("reminder_error"));
    error_->setStyleSheet(QStringLiteral("color: #b3261e;"));
    layout->addWidget(error_);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(t(QStringLiteral("taskHubCancel")), QDialogButtonBox::RejectRole);
    QPushButton* add = buttons->addButton(t(QStringLiteral("taskRemindersAdd")), QDialogButtonBox::AcceptRole);
    add->setObjectName(QStringLiteral("reminder_add_confirm"));
    add->setDefault(true);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(add, &QPushButton::clicked, this, &TaskReminderAddDialog::submit);
    connect(options_, &QButtonGroup::idClicked, this, [this] {
        clearError();
        render();
    });
    connect(dateButton_, &QPushButton::clicked, this,
            [this] { fireAndForget(pickDate(), QStringLiteral("pick a reminder date")); });
    connect(timeButton_, &QPushButton::clicked, this,
            [this] { fireAndForget(pickTime(), QStringLiteral("pick a reminder time")); });
    selectOption(initialReminderOption(hasDueMoment));
}

int TaskReminderAddDialog::selectedOption() const { return options_->checkedId(); }

void TaskReminderAddDialog::selectOption(int value) {
    if (QAbstractButton* button = options_->button(value)) button->setChecked(true);
    clearError();
    render();
}

QString TaskReminderAddDialog::errorText() const { return error_->text(); }

void TaskReminderAddDialog::clearError() { error_->clear(); }

void TaskReminderAddDialog::render() {
    const int option = selectedOption();
    customMinutes_->setVisible(option == kCustomOption);
    dateButton_->setVisible(option == kSpecificOption);
    timeButton_->setVisible(option == kSpecificOption);
    dateButton_->setText(date_ ? date_->toString(QStringLiteral("yyyy-MM-dd")) : t(QStringLiteral("taskReminderPickDate")));
    timeButton_->setText(time_ ? time_->toString(QStringLiteral("HH:mm")) : t(QStringLiteral("taskReminderPickTime")));
    error_->setVisible(!error_->text().isEmpty());
}

QCoro::Task<> TaskReminderAddDialog::pickDate() {
    QPointer<TaskReminderAddDialog> self(this);
    const QDateTime now = clock_.now().toLocalTime();
    auto picking = pickers_.pickDate(this, date_.value_or(now.date()), now.date(), now.addSecs(31'536'000).date());
    const std::optional<QDate> picked = co_await std::move(picking);
    if (!self || !picked) co_return;
    date_ = picked;
    clearError();
    render();
}

QCoro::Task<> TaskReminderAddDialog::pickTime() {
    QPointer<TaskReminderAddDialog> self(this);
    const QTime current = clock_.now().toLocalTime().time();
    auto picking = pickers_.pickTime(this, time_.value_or(QTime(current.hour(), current.minute())));
    const std::optional<QTime> picked = co_await std::move(picking);
    if (!self || !picked) co_return;
    time_ = picked;
    clearError();
    render();
}

void TaskReminderAddDialog::submit() {
    const ReminderSubmit result =
        submitReminder(selectedOption(), customMinutes_->text(), date_, time_, clock_.now().toLocalTime());
    if (!result.errorKey.isEmpty()) {
        error_->setText(t(result.errorKey));
        render();
        return;
    }
    if (!result.choice) return;
    choice_ = result.choice;
    accept();
}

QCoro::Task<std::optional<TaskReminderChoice>> TaskReminderAddDialog::show(QWidget* context, bool hasDueMoment,
                                                                           const Clock& clock, TaskMomentPickers pickers) {
    QPointer<TaskReminderAddDialog> dialog(new TaskReminderAddDialog(hasDueMoment, clock, std::move(pickers), context));
    auto opening = design::openDialog(dialog);
    co_await std::move(opening);
    if (!dialog) co_return std::nullopt;
    std::optional<TaskReminderChoice> choice = dialog->result() == QDialog::Accepted ? dialog->choice() : std::nullopt;
    co_return choice;
}

}  // namespace nuvra
