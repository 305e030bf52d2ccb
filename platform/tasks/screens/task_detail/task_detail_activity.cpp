#include "platform/tasks/screens/task_detail/task_detail_activity.h"

#include "platform/tasks/screens/task_detail/task_detail_texts.h"

namespace nuvra {

TaskDetailActivity::TaskDetailActivity(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("task_detail_activity"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(true);
}

void TaskDetailActivity::setTask(const PlatformTaskModel& task) {
    clear();
    for (const auto& entry : task.activity) {
        const QString what = entry.summary.isEmpty() ? entry.action : entry.summary;
        addItem(task_detail_text::shortDate(entry.occurredAt) + QStringLiteral(" · ") + what);
    }
}

}  // namespace nuvra
