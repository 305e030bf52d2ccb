#pragma once

#include "platform/tasks/models/platform_task_model.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;

namespace nuvra {

namespace design {
class NuvraButton;
}

struct TaskChecklistActions {
    std::function<void()> add;
    std::function<void(const TaskChecklistItemModel&, bool completed)> toggle;
    std::function<void(const TaskChecklistItemModel&)> remove;
};

// The checklist tab: the items with their done marks, and the page's
// new-item field.
class TaskDetailChecklist : public QWidget {
    Q_OBJECT
public:
    TaskDetailChecklist(QLineEdit* newItemField, TaskChecklistActions actions, QWidget* parent = nullptr);
    void setTask(const PlatformTaskModel& task, bool busy);
    QListWidget* items() const { return items_; }
    design::NuvraButton* addButton() const { return add_; }

private:
    void render();

    QLineEdit* field_;
    TaskChecklistActions actions_;
    PlatformTaskModel task_;
    bool busy_ = false;
    bool rendering_ = false;
    QListWidget* items_;
    design::NuvraButton* add_;
    design::NuvraButton* remove_;
};

}  // namespace nuvra
