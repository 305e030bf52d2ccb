/*
 * Turns inbox answers into typed records, replacing missing or mistyped members with defaults.
 * MyWorkPageModel::fromJson is the entry point for a page and hands nested objects to the fromJson
 * of each record type, while single values go through the my_work_json readers. Optional fields
 * keep "not sent" apart from zero or empty where that difference is modelled.
 */
#include "platform/tasks/my_work/my_work_records.h"

#include "platform/common/numbers.h"
#include "platform/tasks/models/task_json_reading.h"
#include "platform/tasks/my_work/my_work_json.h"

#include <algorithm>

namespace nuvra {
namespace {

namespace J = my_work_json;

using task_json::record;
using task_json::records;

}  // namespace

MyWorkSummaryModel MyWorkSummaryModel::fromJson(const Json& json) {
    // Values are matched to fields by position, so this order must follow the struct. Here by_type
    // comes before by_provider, while the facets have them the other way round; both have the same
    // type, so a swap would still compile.
    return {J::integer(json, "total"), J::integer(json, "overdue"), J::intMap(json, "by_type"), J::intMap(json, "by_provider")};
}

MyWorkFacetsModel MyWorkFacetsModel::fromJson(const Json& json) {
    return {J::integer(json, "total"),  J::integer(json, "overdue"),        J::integer(json, "mine"),
            J::integer(json, "shared"), J::integer(json, "assigned_by_me"), J::integer(json, "watching"),
            J::integer(json, "unseen"), J::intMap(json, "by_provider"),     J::intMap(json, "by_type")};
}

WorkProviderStateModel WorkProviderStateModel::fromJson(const Json& json) { return {J::text(json, "status")}; }

std::vector<WorkItemContextChip> WorkItemContextChip::listFrom(const Json* value) {
    std::vector<WorkItemContextChip> chips;
    if (value == nullptr || !value->is_array()) return chips;
    for (const Json& element : *value) {
        if (!element.is_object()) continue;
        WorkItemContextChip chip{J::text(element, "label_key"), J::text(element, "value")};
        // Checked after conversion to text, so a numeric value such as 4 is kept as "4", while a
        // missing or null member becomes empty and drops the chip.
        if (!chip.labelKey.isEmpty() && !chip.value.isEmpty()) chips.push_back(std::move(chip));
    }
    return chips;
}

WorkItemAssigneeModel WorkItemAssigneeModel::fromJson(const Json& json) { return {J::text(json, "display_name")}; }

WorkItemSourceRefModel WorkItemSourceRefModel::fromJson(const Json& json) { return {J::text(json, "display_code")}; }

// Absent and null become empty text, which does not parse and so ends as no progress rather than
// 0.
std::optional<int> WorkItemModel::progressOf(const Json* value) {
    const QString text = value == nullptr || value->is_null() ? QString() : J::textForm(*value);
    const std::optional<qint64> whole = parseStrictInteger(text);
    if (!whole) return std::nullopt;
    // Clamped while still 64 bits wide, so a huge number becomes 100 before it is narrowed to int.
    return int(std::clamp<qint64>(*whole, 0, 100));
}

std::optional<QString> WorkItemModel::nonEmpty(const Json* value) {
    if (value == nullptr || value->is_null()) return std::nullopt;
    QString text = J::textForm(*value);
    if (text.isEmpty()) return std::nullopt;
    return text;
}

WorkItemModel WorkItemModel::fromJson(const Json& json) {
    WorkItemModel item;
    item.id = J::text(json, "id");
    item.provider = J::text(json, "provider");
    item.type = J::text(json, "type");
    item.title = J::text(json, "title");
    item.summary = J::text(json, "summary");
    // Only a missing or null priority becomes NORMAL; an empty string stays empty.
    item.priority = J::text(json, "priority", QStringLiteral("NORMAL"));
    item.status = J::text(json, "status");
    // Unlike the activity fields below, an empty due_at is kept as a present, empty text.
    if (const Json* due = findMember(json, "due_at"); due != nullptr && !due->is_null()) item.dueAt = J::textForm(*due);
    item.sourceRef = record<WorkItemSourceRefModel>(json, "source_ref");
    item.availableActions = J::textList(json, "available_actions");
    item.assignedTo = record<WorkItemAssigneeModel>(json, "assigned_to");
    item.metadata = J::object(json, "metadata");
    item.lastActivityAt = nonEmpty(findMember(json, "last_activity_at"));
    item.lastActivityKind = nonEmpty(findMember(json, "last_activity_kind"));
    item.progress = progressOf(findMember(json, "progress"));
    item.context = WorkItemContextChip::listFrom(findMember(json, "context"));
    item.oversight = J::textList(json, "oversight");
    item.assignedBy = record<WorkItemAssigneeModel>(json, "assigned_by");
    item.hasUnseenChanges = J::flag(json, "has_unseen_changes");
    return item;
}

// Both codes are compared with case, so type "task" does not count.
bool WorkItemModel::isNativeTask() const { return provider == QLatin1String("NATIVE_TASKS") && type == QLatin1String("TASK"); }

MyWorkPageModel MyWorkPageModel::fromJson(const Json& json) {
    MyWorkPageModel page;
    page.items = records<WorkItemModel>(json, "items");
    page.providers = records<WorkProviderStateModel>(json, "providers");
    // A missing summary becomes zeros, whereas facets stay unset so that callers can tell "not
    // sent" from "none".
    page.summary = record<MyWorkSummaryModel>(json, "summary").value_or(MyWorkSummaryModel{});
    page.facets = record<MyWorkFacetsModel>(json, "facets");
    // Anything but an object becomes an empty one, which leaves the page at 1 and both flags
    // false.
    const Json pagination = J::object(json, "pagination");
    if (const Json* number = findMember(pagination, "page")) {
        // Parsed here rather than with J::integer, which would turn an unreadable number into page
        // 0. "3" gives 3, while 2.0 has the text "2.0" and leaves the default 1.
        if (const std::optional<qint64> whole = parseStrictInteger(J::textForm(*number))) page.page = int(*whole);
    }
    page.hasNext = J::flag(pagination, "has_next");
    page.hasPrevious = J::flag(pagination, "has_previous");
    return page;
}

TaskSavedViewModel TaskSavedViewModel::fromJson(const Json& json) {
    // Also filled by position; keep this in step with the field order of the struct.
    return {J::text(json, "uuid"), J::text(json, "name"), J::text(json, "view_mode"), J::object(json, "filters"),
            J::flag(json, "is_default")};
}

}  // namespace nuvra
