#pragma once

#include "platform/design_system/components/files/file_drop_bridge.h"
#include "platform/design_system/design_forward.h"
#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/screens/task_detail/task_detail_rows.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

namespace nuvra {

struct TaskFilesActions {
    std::function<void()> pickAndUpload;
    std::function<void(std::vector<design::DroppedFile>)> uploadDropped;
    std::function<void(const TaskAttachmentModel&)> remove;
    // Tapping a row; the design system's download when empty.
    std::function<void(const TaskAttachmentModel&)> download{};
};

// The files tab, inside a drop zone: the task's attachments other than voice
// notes, each a card that downloads when tapped, with upload and removal.
class TaskDetailFiles : public QWidget {
    Q_OBJECT
public:
    TaskDetailFiles(TaskFilesActions actions, QWidget* parent = nullptr);
    ~TaskDetailFiles() override;
    void setTask(const PlatformTaskModel& task, bool busy);
    design::NuvraFileDropZone* dropZone() const { return dropZone_; }

    // The attachments the tab lists: active ones, but no voice notes (they
    // belong to the conversation).
    static std::vector<TaskAttachmentModel> shownFiles(const PlatformTaskModel& task);
    // The roles the completion contract asks for that no active attachment has, in the contract's order:
    // the next uploads take them, then "GENERAL".
    static QStringList missingRoles(const PlatformTaskModel& task);
    static QString uploadRole(const QStringList& missing, std::size_t index);
    // The role and, above 0 bytes, the size, joined with " • ".
    static QString subtitle(const TaskAttachmentModel& attachment);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    QWidget* rowFor(const TaskAttachmentModel& attachment);
    void download(const TaskAttachmentModel& attachment);

    TaskFilesActions actions_;
    bool busy_ = false;
    design::NuvraFileDropZone* dropZone_;
    QLabel* help_;
    design::NuvraButton* upload_;
    TaskKeyedList list_;
};

}  // namespace nuvra
