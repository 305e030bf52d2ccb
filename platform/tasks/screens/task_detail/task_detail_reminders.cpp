/*
 * Shows a task's reminders as a list and lets the user add or delete them. setTask() feeds in the
 * task and starts a load when a relevant field changed; adding and deleting both go through
 * writeThenReload(), which performs the service call and then loads the list again, so rows come
 * from the service and are not patched locally. State changes end in render(), which rebuilds the
 * widgets from the task-independent members for reminders, loading, error and busy. The coroutines
 * can outlive the widget, so they check a QPointer after waiting.
 */
#include "platform/tasks/screens/task_detail/task_detail_reminders.h"

#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"
#include "platform/tasks/screens/task_detail/task_reminder_rules.h"
#include "platform/tasks/service/platform_task_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra {

using task_detail_text::shortDate;
using task_detail_text::t;
namespace reminder_rules = task_reminder_rules;

TaskDetailReminders::TaskDetailReminders(std::shared_ptr<PlatformTaskService> service, QWidget* parent)
    : QWidget(parent), service_(std::move(service)), clock_(&SystemClock::instance()), pickers_(TaskMomentPickers::standard()) {
    setObjectName(QStringLiteral("task_detail_reminders"));
    auto* layout = design::flushColumn(this);
    auto* heading = new QHBoxLayout;
    auto* title = new QLabel(t(QStringLiteral("taskRemindersTitle")), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    heading->addWidget(title, 1);
    add_ = new QToolButton(this);
    add_->setObjectName(QStringLiteral("task_reminders_add"));
    add_->setText(QStringLiteral("+"));
    add_->setToolTip(t(QStringLiteral("taskRemindersAdd")));
    add_->setAccessibleName(t(QStringLiteral("taskRemindersAdd")));
    connect(add_, &QToolButton::clicked, this,
            [this] { fireAndForget(showAddReminderDialog(), QStringLiteral("add a task reminder")); });
    heading->addWidget(add_);
    layout->addLayout(heading);
    state_ = design::plainText(new QLabel(this), design::TextWrap::words);
    layout->addWidget(state_);
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setMaximumHeight(220);
    layout->addWidget(list_);
    render();
}

// Only the address of the clock is kept, so it must outlive this widget or be replaced by another
// call.
void TaskDetailReminders::setDialogInputs(const Clock& clock, TaskMomentPickers pickers) {
    clock_ = &clock;
    pickers_ = std::move(pickers);
}

void TaskDetailReminders::setTask(const PlatformTaskModel& task, bool busy) {
    // Only a first task, another uuid, a new due date or a new status triggers a load. An update
    // that merely adds a comment keeps the reminders already loaded.
    const bool changed = !task_ || task_->uuid != task.uuid || task_->dueAt != task.dueAt || task_->status != task.status;
    task_ = task;
    busy_ = busy;
    setVisible(!task.isTerminal());
    if (changed && !task.isTerminal()) fireAndForget(loadReminders(), QStringLiteral("load task reminders"));
    // Needed even without a load, since busy may have changed and the buttons take their enabled
    // state from it.
    render();
}

QString TaskDetailReminders::reminderLabel(const TaskReminderModel& reminder) {
    const reminder_rules::ReminderLabel label = reminder_rules::reminderLabel(reminder);
    // Without custom minutes the translated key is the whole label; with 45 it becomes "45 "
    // followed by the translated text.
    if (!label.customMinutes) return t(label.key);
    return QString::number(*label.customMinutes) + QLatin1Char(' ') + t(label.key);
}

QCoro::Task<> TaskDetailReminders::loadReminders() {
    // Turns null if the widget is destroyed while the request is pending; members may be touched
    // after the wait only once this has been checked.
    QPointer<TaskDetailReminders> self(this);
    if (!task_) co_return;
    ++loadsStarted_;
    loading_ = true;
    error_.clear();
    render();
    const QString uuid = task_->uuid;
    // The local copy keeps the service alive until the coroutine ends, even if the widget and its
    // own reference are gone by then.
    const std::shared_ptr<PlatformTaskService> service = service_;
    try {
        auto reading = service->getTaskReminders(uuid);
        std::vector<TaskReminderModel> reminders = co_await std::move(reading);
        if (!self) co_return;
        // Replaced only on success: after a failed load the earlier rows stay visible beneath the
        // error text.
        reminders_ = std::move(reminders);
    } catch (const std::exception& error) {
        if (!self) co_return;
        error_ = nuvra::errorText(error);
    }
    loading_ = false;
    render();
}

QCoro::Task<> TaskDetailReminders::showAddReminderDialog() {
    QPointer<TaskDetailReminders> self(this);
    if (!task_) co_return;
    // render() hides the add button at the limit; this check also covers a call that arrives by
    // another way. The count is that of the last successful load.
    if (reminders_.size() >= reminder_rules::kMaxReminders) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::warning, t(QStringLiteral("taskReminderMaxReached")));
        co_return;
    }
    // Taken before the dialog opens, so the reminder goes to the task it was opened for even if
    // setTask() switches tasks meanwhile.
    const QString uuid = task_->uuid;
    auto asking = TaskReminderAddDialog::show(this, task_->dueAt.has_value(), *clock_, pickers_);
    const std::optional<reminder_rules::TaskReminderChoice> choice = co_await std::move(asking);
    // An empty choice ends here with nothing written and no reload.
    if (!self || !choice) co_return;
    const reminder_rules::TaskReminderChoice chosen = *choice;
    auto writing = writeThenReload([uuid, chosen](PlatformTaskService& service) -> QCoro::Task<> {
        auto creating = service.createTaskReminder(uuid, chosen.offsetMinutes, chosen.remindAt);
        co_await std::move(creating);
    });
    co_await std::move(writing);
}

// The reminder is passed by value because the row's click handler, which holds the source copy,
// may be destroyed by a render() during the wait.
QCoro::Task<> TaskDetailReminders::deleteReminder(TaskReminderModel reminder) {
    if (!task_) co_return;
    const QString uuid = task_->uuid;
    const QString reminderUuid = reminder.uuid;
    auto writing = writeThenReload([uuid, reminderUuid](PlatformTaskService& service) -> QCoro::Task<> {
        auto deleting = service.deleteTaskReminder(uuid, reminderUuid);
        co_await std::move(deleting);
    });
    co_await std::move(writing);
}

// Taking the function by value matters: the lambdas passed in are coroutines that read their
// captures from the closure, and this frame keeps that closure alive until the write finishes.
QCoro::Task<> TaskDetailReminders::writeThenReload(std::function<QCoro::Task<>(PlatformTaskService&)> write) {
    QPointer<TaskDetailReminders> self(this);
    const std::shared_ptr<PlatformTaskService> service = service_;
    try {
        auto writing = write(*service);
        co_await std::move(writing);
    } catch (const std::exception& error) {
        // A failed write is reported in a snack bar and skips the reload, leaving the list and its
        // error text untouched.
        if (self) design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, nuvra::errorText(error));
        co_return;
    }
    if (!self) co_return;
    auto reloading = loadReminders();
    co_await std::move(reloading);
}

QWidget* TaskDetailReminders::rowFor(const TaskReminderModel& reminder) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("task_reminder_") + reminder.uuid);
    auto* layout = design::paddedRow(row, QMargins(4, 2, 4, 2));
    auto* icon = new QLabel(reminder.isSent() ? QStringLiteral("🔕") : QStringLiteral("⏰"), row);
    layout->addWidget(icon);
    auto* texts = new QVBoxLayout;
    auto* label = design::plainText(new QLabel(reminderLabel(reminder), row));
    auto* when =
        design::plainText(new QLabel(shortDate(reminder.fireAt ? reminder.fireAt->toString(Qt::ISODateWithMs) : QString()), row));
    texts->addWidget(label);
    texts->addWidget(when);
    layout->addLayout(texts, 1);
    auto* status = design::plainText(new QLabel(reminder.status, row));
    status->setObjectName(QStringLiteral("task_reminder_status"));
    layout->addWidget(status);
    auto* remove = new QToolButton(row);
    remove->setObjectName(QStringLiteral("task_reminder_delete"));
    remove->setText(QStringLiteral("✕"));
    remove->setToolTip(t(QStringLiteral("taskHubDelete")));
    remove->setAccessibleName(t(QStringLiteral("taskHubDelete")));
    remove->setEnabled(!busy_);
    // Captures its own copy of the reminder, as the reference points into a vector that the next
    // load replaces.
    connect(remove, &QToolButton::clicked, this,
            [this, reminder] { fireAndForget(deleteReminder(reminder), QStringLiteral("delete a task reminder")); });
    layout->addWidget(remove);
    return row;
}

void TaskDetailReminders::render() {
    // At the limit the button disappears; while busy it stays in place but disabled.
    add_->setVisible(reminders_.size() < reminder_rules::kMaxReminders);
    add_->setEnabled(!busy_);
    // Loading takes precedence over an error, and an error over the empty hint. With rows and
    // neither of the first two, the text is cleared and the label hidden below.
    if (loading_) {
        state_->setText(t(QStringLiteral("taskDetailRemindersLoading")));
    } else if (!error_.isEmpty()) {
        state_->setText(error_);
    } else if (reminders_.empty()) {
        state_->setText(t(QStringLiteral("taskRemindersEmpty")));
    } else {
        state_->clear();
    }
    state_->setVisible(!state_->text().isEmpty());
    // Drops the old items together with their row widgets, so no pointer to a row may be kept
    // across a render.
    list_->clear();
    for (const TaskReminderModel& reminder : reminders_) {
        auto* item = new QListWidgetItem(list_);
        QWidget* row = rowFor(reminder);
        // The item does not take its height from the widget placed on it, so the row's size is
        // handed over explicitly.
        item->setSizeHint(row->sizeHint());
        list_->setItemWidget(item, row);
    }
    // Earlier rows are still built during a reload but stay hidden until it ends.
    list_->setVisible(!reminders_.empty() && !loading_);
}

}  // namespace nuvra
