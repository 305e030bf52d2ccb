#pragma once

#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/screens/task_detail/task_detail_rows.h"

#include <QHash>
#include <QWidget>

#include <optional>

namespace nuvra {

// Whether the viewer has not seen an entry yet: it happened strictly after
// their last visit and someone else did it (anyone, when the viewer is not
// known). Unreadable moments and no last visit make nothing new.
bool isNewActivity(const TaskActivityModel& entry, const std::optional<QString>& viewerLastSeenAt,
                   const std::optional<QString>& viewerId);

// The activity tab: what happened to the task, with what is new to the
// viewer marked. A new task state changes only the entries that changed.
class TaskDetailActivity : public QWidget {
    Q_OBJECT
public:
    explicit TaskDetailActivity(QWidget* parent = nullptr);
    ~TaskDetailActivity() override;
    void setTask(const PlatformTaskModel& task, const std::optional<QString>& viewerId);
    // Entry rows built since the tab was made.
    int rowsBuilt() const { return rowsBuilt_; }

private:
    struct EntryTime {
        std::optional<qint64> moment;  // milliseconds since the epoch
        QString date;                  // as shown
    };
    // An entry's moment, as read the first time it was listed.
    const EntryTime& timeOf(const QString& occurredAt);
    QWidget* entryRow(const TaskActivityModel& entry);

    TaskKeyedList list_;
    QHash<QString, EntryTime> times_;
    int rowsBuilt_ = 0;
};

}  // namespace nuvra
