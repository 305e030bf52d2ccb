#pragma once

#include "platform/tasks/models/task_lookup_records.h"
#include "platform/tasks/service/platform_task_service.h"

#include <QDate>
#include <QString>

#include <exception>
#include <optional>
#include <vector>

namespace nuvra {

class UiAccessResolver;

inline constexpr char kAssignPermission[] = "assignments.task.assign";

// Whether the form may assign to others: the given flag decides outright;
// else the resolver (its bypass, or the exact permission; "*" does not
// count there); else the capability store's answer, where no context means no.
bool taskFormCanAssign(const std::optional<bool>& canAssign, const UiAccessResolver* resolver,
                       const std::optional<bool>& capabilityAnswer);

// The nested assignee choices of the form. Changing an outer choice forgets
// what was chosen inside it, so a hidden choice is never sent.
struct TaskAssigneeChoice {
    bool assignToSelf = false;
    bool useRoutingPolicy = false;
    QString assigneeType = QStringLiteral("WORK_GROUP");
    std::optional<QString> selectedAssignee;
    std::optional<QString> selectedPolicy;
    std::optional<QString> errorText;

    void setAssignToSelf(bool on);
    void setUseRoutingPolicy(bool on);
    void setAssigneeType(const QString& type);
};

// Where a new task lives: none for a record's task; else the active facility,
// else the organization, else nowhere.
struct TaskAssignmentScope {
    std::optional<QString> type;
    std::optional<QString> uuid;
};
TaskAssignmentScope taskAssignmentScope(bool hasSource, const QString& activeFacilityId, const QString& organizationId);

// The chosen day's local midnight in UTC, with milliseconds and "Z".
QString taskAssignmentDueAt(const QDate& day);

// What the form holds when it creates a task.
struct TaskCreateValues {
    TaskAssigneeChoice choice;
    QString currentUserId;
    QString title;
    QString description;
    QString notes;
    QString priority = QStringLiteral("NORMAL");
    std::optional<QDate> dueDate;
    std::optional<QString> sourceResource;
    std::optional<QString> sourceUuid;
    QString activeFacilityId;
    QString organizationId;
    QString tenantId;

    bool hasSource() const;
};
TaskCreateRequest taskCreateArguments(const TaskCreateValues& values);

// The banner text of a failed request: a translation key, or the server's
// own detail for a refused input (shown as written).
struct TaskAssignmentSubmitError {
    QString text;
    bool isServerDetail = false;
};
TaskAssignmentSubmitError taskAssignmentSubmitError(const std::exception_ptr& failure);

// The policies the list offers (the active ones, in order) and the one a
// fresh load preselects.
std::vector<TaskRoutingPolicyModel> activeRoutingPolicies(const std::vector<TaskRoutingPolicyModel>& policies);
std::optional<QString> preselectedRoutingPolicy(const std::vector<TaskRoutingPolicyModel>& policies);
// "name → target", or the name alone.
QString routingPolicyText(const TaskRoutingPolicyModel& policy);

// The reminder choices offered once a due date is set: minutes before the
// due time and their label keys; -1 is "no reminder".
struct TaskReminderPreset {
    int minutes;
    const char* labelKey;
};
const std::vector<TaskReminderPreset>& taskReminderPresets();

// The picker's own rule: nothing chosen and nothing typed, or text typed
// without choosing; none when a value is chosen.
std::optional<QString> taskAssigneePickerError(const std::optional<QString>& selected, const QString& typedText);

}  // namespace nuvra
