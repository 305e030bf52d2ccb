/*
 * Pins the tolerant reading of inbox pages, items and saved views by parsing small JSON texts and
 * comparing the resulting records. The samples mix proper values with wrong types, nulls and near
 * misses, because the fallbacks are what callers depend on. Numbers follow one rule throughout: a
 * whole number may arrive as a number or as text, but one with a fraction part, even 7.0, does not
 * count.
 */
#include "platform/tasks/my_work/my_work_records.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

Json parse(const char* text) { return Json::parse(text); }

TEST(MyWorkRecords, PageReadsPaginationTolerantly) {
    struct Row {
        const char* json;
        int page;
        bool next;
        bool previous;
    };
    // The flags accept only JSON true, so "true" leaves previous false. The page accepts "3" but
    // not 2.0 or "two", which leave it at 1.
    const std::vector<Row> rows = {
        {R"({})", 1, false, false},
        {R"({"pagination": 5})", 1, false, false},
        {R"({"pagination": {"page": "3", "has_next": true, "has_previous": "true"}})", 3, true, false},
        {R"({"pagination": {"page": 2.0, "has_previous": true}})", 1, false, true},
        {R"({"pagination": {"page": "two"}})", 1, false, false},
    };
    for (const Row& row : rows) {
        const MyWorkPageModel page = MyWorkPageModel::fromJson(parse(row.json));
        EXPECT_EQ(page.page, row.page) << row.json;
        EXPECT_EQ(page.hasNext, row.next) << row.json;
        EXPECT_EQ(page.hasPrevious, row.previous) << row.json;
    }
    const MyWorkPageModel empty = MyWorkPageModel::fromJson(Json::object());
    // Compares every field at once, so an empty object must read exactly like a
    // default-constructed page.
    EXPECT_EQ(empty, MyWorkPageModel{});
    EXPECT_FALSE(empty.facets.has_value());
}

TEST(MyWorkRecords, CountsKeepTheIntegerRule) {
    // Mixes readable and unreadable counts in one answer, to show that a bad value costs only
    // itself and not its neighbours or the whole page.
    const MyWorkPageModel page = MyWorkPageModel::fromJson(parse(R"({
        "items": [{"id": "a"}, 3, "x", {"id": "b"}],
        "providers": [{"status": "TRUNCATED"}, {"status": "ERROR"}, {"status": "OK"}, null],
        "summary": {"total": "7", "overdue": 7.0, "by_type": {"TASK": 4, "APPROVAL": "2", "X": 1.5}, "by_provider": []},
        "facets": {"total": 9, "mine": "3", "shared": 2.5, "assigned_by_me": 1, "watching": true, "unseen": 4,
                   "by_provider": {"NATIVE_TASKS": 5}}
    })"));
    // The elements 3 and "x" are not objects and are skipped, so "b" moves up to index 1.
    ASSERT_EQ(page.items.size(), 2u);
    EXPECT_EQ(page.items[1].id, "b");
    // The null is skipped, but the provider with status OK stays, though it is neither truncated
    // nor failed.
    ASSERT_EQ(page.providers.size(), 3u);
    EXPECT_TRUE(page.providers[0].isTruncated());
    EXPECT_FALSE(page.providers[0].hasError());
    EXPECT_TRUE(page.providers[1].hasError());
    EXPECT_EQ(page.summary.total, 7);
    EXPECT_EQ(page.summary.overdue, 0);
    // The list compares in order, so this also checks that entries keep the order in which they
    // were sent. X has 1.5 and stays in the list with 0 instead of vanishing.
    const MyWorkCounts byType{{"TASK", 4}, {"APPROVAL", 2}, {"X", 0}};
    EXPECT_EQ(page.summary.byType, byType);
    // An array where an object is expected gives no counts.
    EXPECT_TRUE(page.summary.byProvider.isEmpty());
    ASSERT_TRUE(page.facets.has_value());
    EXPECT_EQ(page.facets->total, 9);
    EXPECT_EQ(page.facets->mine, 3);
    EXPECT_EQ(page.facets->shared, 0);
    // The text form of true is "true", which is not a number, so it does not count as 1.
    EXPECT_EQ(page.facets->watching, 0);
    EXPECT_EQ(page.facets->unseen, 4);
    EXPECT_EQ(page.facets->byProvider, (MyWorkCounts{{"NATIVE_TASKS", 5}}));
}

TEST(MyWorkRecords, ItemFieldsFallBackAndDerive) {
    // Several members are wrong on purpose: a numeric id, nulls, a lower-case type and kind, a
    // string in place of an assignee, and a flag sent as text.
    const WorkItemModel item = WorkItemModel::fromJson(parse(R"({
        "id": 12, "provider": "NATIVE_TASKS", "type": "task", "title": "T", "priority": null, "status": null,
        "due_at": "2026-01-01T10:00:00Z", "available_actions": [1, "CLAIM"], "metadata": {"task_number": "T-1"},
        "last_activity_at": "", "last_activity_kind": "comment", "oversight": ["WATCHING"],
        "source_ref": {"display_code": "LAB-7"}, "assigned_to": "nobody", "assigned_by": {"display_name": "Sara"},
        "has_unseen_changes": "true"
    })"));
    EXPECT_EQ(item.id, "12");
    // Null takes the NORMAL fallback here, while status has no fallback text and becomes empty.
    EXPECT_EQ(item.priority, "NORMAL");
    EXPECT_EQ(item.status, "");
    EXPECT_EQ(item.dueAt, QStringLiteral("2026-01-01T10:00:00Z"));
    // Elements that are not strings are converted rather than dropped, so 1 becomes "1".
    EXPECT_EQ(item.availableActions, (QStringList{"1", "CLAIM"}));
    EXPECT_TRUE(item.hasAction("CLAIM"));
    EXPECT_FALSE(item.hasAction("claim"));
    // The provider matches, but "task" differs in case from TASK.
    EXPECT_FALSE(item.isNativeTask());
    // An empty activity time counts as none.
    EXPECT_FALSE(item.lastActivityAt.has_value());
    EXPECT_FALSE(item.lastActivityIsComment());
    EXPECT_TRUE(item.isWatched());
    EXPECT_FALSE(item.isAssignedByMe());
    EXPECT_EQ(item.sourceRef->displayCode, "LAB-7");
    // A string is not an object, so no assignee is made from it.
    EXPECT_FALSE(item.assignedTo.has_value());
    EXPECT_EQ(item.assignedBy->displayName, "Sara");
    EXPECT_FALSE(item.hasUnseenChanges);
    EXPECT_EQ(item.metadata, Json({{"task_number", "T-1"}}));

    // The counterpart with exact codes, showing that the case of the letters alone decided the two
    // results above.
    const WorkItemModel native =
        WorkItemModel::fromJson(parse(R"({"provider": "NATIVE_TASKS", "type": "TASK", "last_activity_kind": "COMMENT"})"));
    EXPECT_TRUE(native.isNativeTask());
    EXPECT_TRUE(native.lastActivityIsComment());
    EXPECT_FALSE(native.dueAt.has_value());
}

TEST(MyWorkRecords, ProgressIsAWholeNumberClamped) {
    struct Row {
        const char* json;
        std::optional<int> progress;
    };
    // 42.5 and 40.0 both give none, because the fraction part rules them out even when it is zero.
    // 120 and -5 are pulled to 100 and 0, and a real 0 stays apart from none.
    const std::vector<Row> rows = {
        {R"({})", std::nullopt},
        {R"({"progress": null})", std::nullopt},
        {R"({"progress": 42.5})", std::nullopt},
        {R"({"progress": 40.0})", std::nullopt},
        {R"({"progress": 120})", 100},
        {R"({"progress": -5})", 0},
        {R"({"progress": "55"})", 55},
        {R"({"progress": 0})", 0},
        {R"({"progress": "x"})", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(WorkItemModel::fromJson(parse(row.json)).progress, row.progress) << row.json;
}

TEST(MyWorkRecords, ContextChipsNeedLabelAndValue) {
    // Only a and b have both parts. The others lack a label, have an empty one, lack a value or
    // are not objects; the number 4 is read as "4".
    const WorkItemModel item = WorkItemModel::fromJson(parse(R"({"context": [
        {"label_key": "a", "value": "1"}, {"label_key": "", "value": "2"}, {"value": "3"}, "x",
        {"label_key": "b", "value": 4}, {"label_key": "c"}
    ]})"));
    const std::vector<WorkItemContextChip> expected{{"a", "1"}, {"b", "4"}};
    EXPECT_EQ(item.context, expected);
    // A single chip object outside an array is not accepted as a list of one.
    EXPECT_TRUE(WorkItemModel::fromJson(parse(R"({"context": {"label_key": "a", "value": "1"}})")).context.empty());
}

TEST(MyWorkRecords, SavedViewReadsItsFields) {
    const TaskSavedViewModel view = TaskSavedViewModel::fromJson(
        parse(R"({"uuid": "v1", "name": "Mine", "view_mode": "cards", "filters": {"scope": "PERSONAL"}, "is_default": true})"));
    EXPECT_EQ(view.uuid, "v1");
    EXPECT_EQ(view.viewMode, "cards");
    EXPECT_EQ(view.filters, Json({{"scope", "PERSONAL"}}));
    EXPECT_TRUE(view.isDefault);
    // Filters of the wrong type become an empty object, and 1 is not JSON true.
    const TaskSavedViewModel odd = TaskSavedViewModel::fromJson(parse(R"({"filters": [1], "is_default": 1})"));
    EXPECT_EQ(odd.filters, Json::object());
    EXPECT_FALSE(odd.isDefault);
    EXPECT_TRUE(odd.viewMode.isEmpty());
}

}  // namespace
}  // namespace nuvra
