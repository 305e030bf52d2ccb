#pragma once

#include "platform/tasks/models/platform_task_model.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QVBoxLayout;

namespace nuvra {

namespace design {
class NuvraIconButton;
}

struct TaskChecklistActions {
    std::function<void()> add;
    std::function<void(const TaskChecklistItemModel&, bool completed)> toggle;
    std::function<void(const TaskChecklistItemModel&)> remove;
};

// The checklist tab: one card per item with its tick and removal, and below
// the page's new-item field (it outlives the tab) with the add button.
class TaskDetailChecklist : public QWidget {
    Q_OBJECT
public:
    TaskDetailChecklist(QLineEdit* newItemField, TaskChecklistActions actions, QWidget* parent = nullptr);
    void setTask(const PlatformTaskModel& task, bool busy);
    design::NuvraIconButton* addButton() const { return add_; }

private:
    QWidget* rowFor(const TaskChecklistItemModel& item);

    QLineEdit* field_;
    TaskChecklistActions actions_;
    bool busy_ = false;
    QVBoxLayout* rows_;
    design::NuvraIconButton* add_;
};

}  // namespace nuvra
