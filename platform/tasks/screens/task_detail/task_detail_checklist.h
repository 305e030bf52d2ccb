#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/screens/task_detail/task_detail_rows.h"

#include <QWidget>

#include <functional>

class QLineEdit;

namespace nuvra {

struct TaskChecklistActions {
    std::function<void()> add;
    std::function<void(const TaskChecklistItemModel&, bool completed)> toggle;
    std::function<void(const TaskChecklistItemModel&)> remove;
};

// The checklist tab: one card per item with its tick and removal, and below
// the page's new-item field (it outlives the tab) with the add button. A new
// task state changes only the items that changed.
class TaskDetailChecklist : public QWidget {
    Q_OBJECT
public:
    TaskDetailChecklist(QLineEdit* newItemField, TaskChecklistActions actions, QWidget* parent = nullptr);
    ~TaskDetailChecklist() override;
    void setTask(const PlatformTaskModel& task, bool busy);
    design::NuvraIconButton* addButton() const { return add_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QWidget* rowFor(const TaskChecklistItemModel& item);

    QLineEdit* field_;
    TaskChecklistActions actions_;
    bool busy_ = false;
    TaskKeyedList list_;
    design::NuvraIconButton* add_;
};

}  // namespace nuvra
