#include "platform/tasks/screens/task_detail/task_detail_reminders.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"
#include "platform/tasks/service/platform_task_service.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::shortDate;
using task_detail_text::t;

TaskDetailReminders::TaskDetailReminders(std::shared_ptr<PlatformTaskService> service, QWidget* parent)
    : QWidget(parent), service_(std::move(service)) {
    setObjectName(QStringLiteral("task_detail_reminders"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(t(QStringLiteral("taskDetailReminders")), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    state_ = new QLabel(this);
    state_->setTextFormat(Qt::PlainText);
    state_->setWordWrap(true);
    layout->addWidget(state_);
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setMaximumHeight(140);
    layout->addWidget(list_);
    render();
}

void TaskDetailReminders::setTask(const PlatformTaskModel& task, bool busy) {
    Q_UNUSED(busy);
    const bool changed = !task_ || task_->uuid != task.uuid || task_->dueAt != task.dueAt || task_->status != task.status;
    task_ = task;
    if (changed && !task.isTerminal()) fireAndForget(loadReminders(), QStringLiteral("load task reminders"));
    render();
}

QCoro::Task<> TaskDetailReminders::loadReminders() {
    QPointer<TaskDetailReminders> self(this);
    if (!task_) co_return;
    ++loadsStarted_;
    loading_ = true;
    error_.clear();
    render();
    const QString uuid = task_->uuid;
    const std::shared_ptr<PlatformTaskService> service = service_;
    try {
        auto reading = service->getTaskReminders(uuid);
        std::vector<TaskReminderModel> reminders = co_await std::move(reading);
        if (!self) co_return;
        reminders_ = std::move(reminders);
    } catch (const std::exception& error) {
        if (!self) co_return;
        error_ = nuvra::errorText(error);
    }
    loading_ = false;
    render();
}

void TaskDetailReminders::render() {
    if (loading_) {
        state_->setText(t(QStringLiteral("taskDetailRemindersLoading")));
    } else if (!error_.isEmpty()) {
        state_->setText(error_);
    } else if (reminders_.empty()) {
        state_->setText(t(QStringLiteral("taskDetailRemindersEmpty")));
    } else {
        state_->clear();
    }
    state_->setVisible(!state_->text().isEmpty());
    list_->clear();
    for (const TaskReminderModel& reminder : reminders_) {
        const QString when = shortDate(reminder.fireAt.toString(Qt::ISODateWithMs));
        const QString status = t(reminder.isSent() ? QStringLiteral("taskReminderSent") : QStringLiteral("taskReminderPending"));
        list_->addItem(when + QStringLiteral(" · ") + status);
    }
    list_->setVisible(!reminders_.empty());
}

}  // namespace nuvra
