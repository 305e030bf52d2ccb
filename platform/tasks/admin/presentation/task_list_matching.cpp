/*
 * Filters tasks by text, status and priority, cuts the matches into pages and builds a row's
 * subtitle. The index holds three parallel lists filled in one loop, so one row number addresses
 * the same task in each. match() returns such row numbers, while taskListPage() returns bounds
 * into that result, not into the tasks.
 */
#include "platform/tasks/admin/presentation/task_list_matching.h"

#include <algorithm>

namespace nuvra {
namespace {

QString joinPresent(const QStringList& parts, const QString& separator) {
    QStringList present;
    for (const QString& part : parts) {
        if (!part.isEmpty()) present.append(part);
    }
    return present.join(separator);
}

}  // namespace

TaskListIndex::TaskListIndex(const std::vector<PlatformTaskModel>& tasks) {
    haystacks_.reserve(qsizetype(tasks.size()));
    statuses_.reserve(qsizetype(tasks.size()));
    priorities_.reserve(qsizetype(tasks.size()));
    for (const PlatformTaskModel& task : tasks) {
        haystacks_.append(searchText(task).toLower());
        statuses_.append(task.status);
        priorities_.append(task.priority);
    }
}

QString TaskListIndex::searchText(const PlatformTaskModel& task) {
    // Empty fields are joined too: an empty description leaves two spaces between title and source
    // code.
    return QStringList{task.taskNumber, task.title, task.description, task.sourceDisplayCode, task.sourceApplication}.join(
        QLatin1Char(' '));
}

std::vector<int> TaskListIndex::match(const TaskListFilter& filter) const {
    const QString query = filter.query.trimmed().toLower();
    std::vector<int> rows;
    for (int row = 0; row < haystacks_.size(); ++row) {
        // Status and priority compare case-sensitively, so "OPEN" does not match "open", unlike
        // the lower-cased query.
        if (!filter.status.isEmpty() && statuses_[row] != filter.status) continue;
        if (!filter.priority.isEmpty() && priorities_[row] != filter.priority) continue;
        if (!query.isEmpty() && !haystacks_[row].contains(query)) continue;
        rows.push_back(row);
    }
    return rows;
}

TaskListPage taskListPage(int matchCount, int requestedPage) {
    TaskListPage page;
    page.count = std::max(0, matchCount);
    // Rounds up: 45 matches give (45 + 19) / 20 = 3 pages. No matches still give 1 page, which
    // keeps the upper bound of the clamp below from falling under its lower bound, as std::clamp
    // requires.
    page.pages = page.count == 0 ? 1 : (page.count + kTaskListPageSize - 1) / kTaskListPageSize;
    page.page = std::clamp(requestedPage, 1, page.pages);
    page.firstRow = (page.page - 1) * kTaskListPageSize;
    page.endRow = std::min(page.page * kTaskListPageSize, page.count);
    return page;
}

QString taskListSubtitle(const PlatformTaskModel& task, const QString& statusLabel, const QString& priorityLabel) {
    const QString bullet = QStringLiteral(" • ");
    const QString source = joinPresent({task.sourceDisplayCode, task.sourceApplication}, bullet);
    return joinPresent({task.taskNumber, statusLabel, priorityLabel, source}, bullet);
}

}  // namespace nuvra
