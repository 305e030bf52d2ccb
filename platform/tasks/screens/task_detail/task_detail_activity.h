#pragma once

#include "platform/tasks/models/platform_task_model.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace nuvra {

// Whether the viewer has not seen an entry yet: it happened strictly after
// their last visit and someone else did it (anyone, when the viewer is not
// known). Unreadable moments and no last visit make nothing new.
bool isNewActivity(const TaskActivityModel& entry, const std::optional<QString>& viewerLastSeenAt,
                   const std::optional<QString>& viewerId);

// The activity tab: what happened to the task, with what is new to the
// viewer marked.
class TaskDetailActivity : public QWidget {
    Q_OBJECT
public:
    explicit TaskDetailActivity(QWidget* parent = nullptr);
    void setTask(const PlatformTaskModel& task, const std::optional<QString>& viewerId);

private:
    QVBoxLayout* rows_;
};

}  // namespace nuvra
