/*
 * Checks paging, matching and subtitle text on plain values, without a widget or a service. The
 * page and match cases are tables run in a loop, with SCOPED_TRACE naming the failing row. One
 * test chains the two steps: it matches 45 tasks and then uses the page bounds to index the
 * returned rows.
 */
#include "platform/tasks/admin/presentation/task_list_matching.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

std::vector<PlatformTaskModel> numbered(int count) {
    std::vector<PlatformTaskModel> tasks(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) tasks[std::size_t(i)].taskNumber = QStringLiteral("T-%1").arg(i + 1);
    return tasks;
}

TEST(TaskListPages, CountsClampsAndBoundsThePage) {
    struct Row {
        int matches;
        int requested;
        int page, pages, first, end;
        bool previous, next;
    };
    // 45 matches fall on 3 pages, so page 3 covers rows 40 to 44. Requests for pages 9 and 0 are
    // clamped to 3 and 1, the counts 20 and 21 sit on either side of a page boundary, and 0
    // matches still report page 1 of 1.
    const std::vector<Row> rows{
        {45, 3, 3, 3, 40, 45, true, false}, {45, 1, 1, 3, 0, 20, false, true}, {20, 1, 1, 1, 0, 20, false, false},
        {21, 2, 2, 2, 20, 21, true, false}, {0, 1, 1, 1, 0, 0, false, false},  {45, 9, 3, 3, 40, 45, true, false},
        {45, 0, 1, 3, 0, 20, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.matches << " matches, page " << row.requested);
        const TaskListPage page = taskListPage(row.matches, row.requested);
        EXPECT_EQ(page.page, row.page);
        EXPECT_EQ(page.pages, row.pages);
        EXPECT_EQ(page.firstRow, row.first);
        EXPECT_EQ(page.endRow, row.end);
        EXPECT_EQ(page.hasPrevious(), row.previous);
        EXPECT_EQ(page.hasNext(), row.next);
    }
}

TEST(TaskListMatch, SearchesTheJoinedFieldsAndFiltersExactly) {
    std::vector<PlatformTaskModel> tasks(3);
    tasks[0].taskNumber = "TSK-1";
    tasks[0].title = "Calibrate Centrifuge";
    tasks[0].sourceDisplayCode = "LAB-9";
    tasks[0].status = "OPEN";
    tasks[0].priority = "HIGH";
    // This task and the next leave the priority unset, and the "NORMAL" cases below expect to find
    // them, so those cases depend on the default value in a new model.
    tasks[1].title = "Order reagents";
    tasks[1].description = "Monthly";
    tasks[1].sourceApplication = "laboratory";
    // Differs from the first task's status in letter case alone, so the exact status case fails if
    // the comparison starts to ignore case.
    tasks[1].status = "open";
    tasks[2].title = "Void me";
    tasks[2].status = "VOIDED";
    const TaskListIndex index(tasks);
    struct Row {
        const char* name;
        TaskListFilter filter;
        std::vector<int> rows;
    };
    const std::vector<Row> rows{
        {"all", {}, {0, 1, 2}},
        {"case-insensitive title", {"centrifuge"}, {0}},
        {"surrounding spaces ignored", {"  ORDER  "}, {1}},
        {"across the joining space", {"tsk-1 calibrate"}, {0}},
        {"title across into description", {"reagents monthly"}, {1}},
        {"application", {"laboratory"}, {1}},
        {"source code", {"lab-9"}, {0}},
        {"exact status", {"", "OPEN"}, {0}},
        {"voided only under all", {"", "VOIDED"}, {2}},
        {"priority", {"", "", "NORMAL"}, {1, 2}},
        {"all three", {"order", "open", "NORMAL"}, {1}},
        {"nothing", {"zzz"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(index.match(row.filter), row.rows);
    }
}

TEST(TaskListMatch, FortyFiveTasksGiveThreePagesAndTheLastHoldsFive) {
    const TaskListIndex index(numbered(45));
    const std::vector<int> rows = index.match({});
    const TaskListPage page = taskListPage(int(rows.size()), 3);
    // ASSERT rather than EXPECT: with wrong bounds the next line could read outside rows.
    ASSERT_EQ(page.endRow - page.firstRow, 5);
    EXPECT_EQ(rows[std::size_t(page.firstRow)], 40);
    EXPECT_EQ(page.count, 45);
}

TEST(TaskListSubtitle, LeavesOutEmptyParts) {
    PlatformTaskModel task;
    task.taskNumber = "N-1";
    task.sourceApplication = "lab";
    EXPECT_EQ(taskListSubtitle(task, "Open", "Normal"), QStringLiteral("N-1 • Open • Normal • lab"));
    task.sourceDisplayCode = "R-2";
    task.taskNumber.clear();
    // The source code comes before the application, and neither the cleared number nor the empty
    // priority label leaves a stray bullet.
    EXPECT_EQ(taskListSubtitle(task, "Open", ""), QStringLiteral("Open • R-2 • lab"));
}

}  // namespace
}  // namespace nuvra
