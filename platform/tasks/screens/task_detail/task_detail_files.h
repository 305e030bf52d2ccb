#pragma once

#include "platform/design_system/components/files/file_drop_bridge.h"
#include "platform/tasks/models/platform_task_model.h"

#include <QWidget>

#include <functional>
#include <vector>

class QListWidget;

namespace nuvra {

namespace design {
class NuvraButton;
}

struct TaskFilesActions {
    std::function<void()> pickAndUpload;
    std::function<void(std::vector<design::DroppedFile>)> uploadDropped;
    std::function<void(const TaskAttachmentModel&)> remove;
};

// The files tab: the task's attachments, upload and removal.
class TaskDetailFiles : public QWidget {
    Q_OBJECT
public:
    TaskDetailFiles(TaskFilesActions actions, QWidget* parent = nullptr);
    void setTask(const PlatformTaskModel& task, bool busy);
    QListWidget* files() const { return files_; }

private:
    void render();

    TaskFilesActions actions_;
    PlatformTaskModel task_;
    bool busy_ = false;
    QListWidget* files_;
    design::NuvraButton* upload_;
    design::NuvraButton* remove_;
};

}  // namespace nuvra
