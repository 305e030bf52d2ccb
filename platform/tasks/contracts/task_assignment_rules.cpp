/*
 * Holds the form's decisions as plain functions without widgets or requests. The
 * TaskAssigneeChoice setters keep the nested choices consistent while the user edits.
 * taskCreateArguments then reads the result and adds the scope and the due time through
 * taskAssignmentScope and taskAssignmentDueAt. If the request fails, taskAssignmentSubmitError
 * turns the exception into banner text. Building a request does not check that it is complete, so
 * a missing assignee or policy has to be caught before or after that step.
 */
#include "platform/tasks/contracts/task_assignment_rules.h"

#include "platform/authorization/ui_access_resolver.h"
#include "platform/errors/nuvra_api_exception.h"

#include <QTime>

#include <stdexcept>

namespace nuvra {

namespace {

// A missing value and an empty string both count as absent.
bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }

}  // namespace

bool taskFormCanAssign(const std::optional<bool>& canAssign, const UiAccessResolver* resolver,
                       const std::optional<bool>& capabilityAnswer) {
    if (canAssign) return *canAssign;
    // A given resolver has the last word: when it says no, a yes from the capability store is not
    // looked at.
    if (resolver) return resolver->bypass || resolver->permissions.contains(QLatin1String(kAssignPermission));
    return capabilityAnswer.value_or(false);
}

void TaskAssigneeChoice::setAssignToSelf(bool on) {
    assignToSelf = on;
    // Cleared for both directions, so switching back to others starts without an earlier pick.
    selectedAssignee.reset();
    selectedPolicy.reset();
    useRoutingPolicy = false;
    errorText.reset();
}

void TaskAssigneeChoice::setUseRoutingPolicy(bool on) {
    // Leaves assignToSelf and assigneeType alone; only the picks made inside this choice are
    // dropped.
    useRoutingPolicy = on;
    selectedAssignee.reset();
    selectedPolicy.reset();
    errorText.reset();
}

void TaskAssigneeChoice::setAssigneeType(const QString& type) {
    // A uuid belongs to one type of assignee. Keeping it here could send a user's id as a queue's.
    assigneeType = type;
    selectedAssignee.reset();
    errorText.reset();
}

TaskAssignmentScope taskAssignmentScope(bool hasSource, const QString& activeFacilityId, const QString& organizationId) {
    if (hasSource) return {};
    if (!activeFacilityId.isEmpty()) return {QStringLiteral("FACILITY"), activeFacilityId};
    if (!organizationId.isEmpty()) return {QStringLiteral("ORGANIZATION"), organizationId};
    return {};
}

QString taskAssignmentDueAt(const QDate& day) {
    // Where local time is three hours ahead of UTC, 2026-03-14 becomes "2026-03-13T21:00:00.000Z".
    // The date part may therefore differ from the chosen day.
    const QDateTime midnight(day, QTime(0, 0), Qt::LocalTime);
    return midnight.toUTC().toString(Qt::ISODateWithMs);
}

bool TaskCreateValues::hasSource() const { return present(sourceResource) && present(sourceUuid); }

TaskCreateRequest taskCreateArguments(const TaskCreateValues& values) {
    TaskCreateRequest request;
    const TaskAssigneeChoice& choice = values.choice;
    // Self-assignment is tested first, so it wins over routing, and a type or policy left in the
    // choice is not sent.
    if (choice.assignToSelf) {
        request.assigneeType = QStringLiteral("USER_ACCOUNT");
        request.assigneeUuid = values.currentUserId;
    } else if (choice.useRoutingPolicy) {
        request.routingPolicyUuid = choice.selectedPolicy;
    } else {
        request.assigneeType = choice.assigneeType;
        request.assigneeUuid = choice.selectedAssignee;
    }
    request.title = values.title.trimmed();
    request.description = values.description.trimmed();
    request.notes = values.notes.trimmed();
    request.priority = values.priority;
    if (values.dueDate) request.dueAt = taskAssignmentDueAt(*values.dueDate);
    const bool hasSource = values.hasSource();
    // Uses the same hasSource as the task kind below, so RESOURCE never comes with a scope.
    const TaskAssignmentScope scope = taskAssignmentScope(hasSource, values.activeFacilityId, values.organizationId);
    request.scopeType = scope.type;
    request.scopeUuid = scope.uuid;
    if (hasSource) {
        request.sourceResource = values.sourceResource;
        request.sourceUuid = values.sourceUuid;
    }
    request.taskKind = hasSource ? QStringLiteral("RESOURCE") : QStringLiteral("MANUAL");
    request.tenantId = values.tenantId;
    return request;
}

// Needs a non-null exception pointer. It is rethrown here so that the catch clauses can sort it by
// type.
TaskAssignmentSubmitError taskAssignmentSubmitError(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const NuvraApiException& error) {
        const int status = error.error().statusCode;
        if (status == 403) return {QStringLiteral("taskAssignmentAccessDenied")};
        if (status == 401) return {QStringLiteral("taskDetailUnauthorized")};
        if (status == 404) return {QStringLiteral("taskDetailNotFound")};
        if (status == 400 || status == 409) {
            const QString detail = error.error().detail.trimmed();
            // Stock phrases tell the user nothing, so they become a translated text. The
            // comparison is exact after trimming: "  Title too long.  " is kept as "Title too
            // long.".
            const bool generic = detail.isEmpty() || detail == QLatin1String(kDefaultErrorDetail) ||
                                 detail == QLatin1String("Forbidden") || detail == QLatin1String("Bad Request");
            if (generic) return {QStringLiteral("taskAssignmentInvalid")};
            return {detail, true};
        }
        if (status >= 500) return {QStringLiteral("taskAssignmentServerError")};
        // Reached by the remaining statuses below 500, including 0 when there was no answer.
        return {QStringLiteral("taskAssignmentNetworkError")};
    } catch (const std::invalid_argument&) {
        // The service refused the arguments before sending anything.
        return {QStringLiteral("taskAssignmentInvalid")};
    } catch (const TaskServiceStateError&) {
        return {QStringLiteral("taskAssignmentInvalid")};
    } catch (...) {
        return {QStringLiteral("taskAssignmentNetworkError")};
    }
}

std::vector<TaskRoutingPolicyModel> activeRoutingPolicies(const std::vector<TaskRoutingPolicyModel>& policies) {
    std::vector<TaskRoutingPolicyModel> active;
    for (const auto& policy : policies) {
        if (policy.isActive) active.push_back(policy);
    }
    return active;
}

std::optional<QString> preselectedRoutingPolicy(const std::vector<TaskRoutingPolicyModel>& policies) {
    for (const auto& policy : policies) {
        // The first active policy in list order, which is also the first entry of
        // activeRoutingPolicies, so the preselected one is among those offered.
        if (policy.isActive) return policy.uuid;
    }
    return std::nullopt;
}

QString routingPolicyText(const TaskRoutingPolicyModel& policy) {
    if (policy.targetDisplay.isEmpty()) return policy.name;
    return policy.name + QStringLiteral(" → ") + policy.targetDisplay;
}

const std::vector<TaskReminderPreset>& taskReminderPresets() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // One day is 24 * 60 = 1440 minutes and one week 7 * 1440 = 10080.
    static const std::vector<TaskReminderPreset> presets{{-1, "taskReminderNone"},       {0, "taskReminderPresetAtDue"},
                                                         {15, "taskReminderPreset15m"},  {60, "taskReminderPreset1h"},
                                                         {1440, "taskReminderPreset1d"}, {10080, "taskReminderPreset1w"}};
    return presets;
}

std::optional<QString> taskAssigneePickerError(const std::optional<QString>& selected, const QString& typedText) {
    if (present(selected)) return std::nullopt;
    // Blanks do not count as typed text: "  " gives the "required" key, "lab" the "select" key.
    return typedText.trimmed().isEmpty() ? QStringLiteral("autocomplete_field_required")
                                         : QStringLiteral("autocomplete_select_required");
}

}  // namespace nuvra
