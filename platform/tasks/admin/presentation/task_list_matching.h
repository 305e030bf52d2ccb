#pragma once

#include "platform/tasks/models/platform_task_model.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace nuvra {

inline constexpr int kTaskListPageSize = 20;

// What the task list filters by; empty texts mean "all".
struct TaskListFilter {
    QString query;  // as typed; trimmed and lower-cased when matched
    QString status;
    QString priority;
};

// The search text of every task, lower-cased once per load so that a
// keystroke only compares.
class TaskListIndex {
public:
    explicit TaskListIndex(const std::vector<PlatformTaskModel>& tasks = {});

    // Rows of the matching tasks, in list order.
    std::vector<int> match(const TaskListFilter& filter) const;
    int size() const { return int(haystacks_.size()); }

    // Number, title, description, source code and application joined by spaces.
    static QString searchText(const PlatformTaskModel& task);

private:
    QStringList haystacks_;
    QStringList statuses_;
    QStringList priorities_;
};

// One page of the matching tasks.
struct TaskListPage {
    int page = 1;      // the requested page clamped to 1 .. pages
    int pages = 1;     // at least 1
    int firstRow = 0;  // index into the matches, inclusive
    int endRow = 0;    // exclusive
    int count = 0;     // matching tasks
    bool hasPrevious() const { return page >= 2; }
    bool hasNext() const { return page < pages; }
};

TaskListPage taskListPage(int matchCount, int requestedPage);

// Number, status, priority and source, leaving out empty parts.
QString taskListSubtitle(const PlatformTaskModel& task, const QString& statusLabel, const QString& priorityLabel);

}  // namespace nuvra
