#pragma once

#include "platform/tasks/admin/presentation/task_admin_text.h"
#include "platform/tasks/models/task_lookup_records.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/service/task_facility_scope.h"

#include <QString>

#include <exception>
#include <optional>
#include <vector>

namespace nuvra {

// Where a created queue or policy lives.
struct TaskRoutingScope {
    QString type;
    QString uuid;
    bool operator==(const TaskRoutingScope&) const = default;
};

// The active facility, else the context's organization, else the tenant.
TaskRoutingScope taskRoutingCreateScope(const QString& activeFacilityId, const QString& organizationId, const QString& tenantId);

// The entries the active facility owns; every entry without one.
template <typename T>
std::vector<T> ownedRoutingEntries(const std::vector<T>& entries) {
    std::vector<T> owned;
    for (const T& entry : entries) {
        if (TaskFacilityScope::owns(entry.scopeType, entry.scopeUuid.value_or(QString()))) owned.push_back(entry);
    }
    return owned;
}

// "code • scope".
QString taskQueueSubtitle(const TaskQueueModel& queue, const TaskAdminText& t);
// The name of what the policy routes to; "unknown" of its type, never the id.
QString taskRoutingTargetName(const TaskRoutingPolicyModel& policy, const TaskAdminText& t);
// "code • target type: target • strategy", then " • " and the auto-apply badge.
QString taskRoutingPolicySubtitle(const TaskRoutingPolicyModel& policy, const TaskAdminText& t);

// A code and a name that are more than spaces.
bool taskRoutingInputComplete(const QString& code, const QString& name);

// One fixed choice of the policy dialog: its wire value and label key.
struct TaskRoutingChoice {
    const char* code;
    const char* labelKey;
    const char* icon = "";
};
const std::vector<TaskRoutingChoice>& taskRoutingSourceResources();
const std::vector<TaskRoutingChoice>& taskRoutingStrategies();
const std::vector<TaskRoutingChoice>& taskRoutingTargetTypes();

// What the policy dialog holds from its opening to its closing.
struct TaskRoutingPolicyForm {
    QString policyCode;
    QString name;
    QString description;
    QString sourceResource;  // "": any
    std::optional<QString> error;
    QString targetType = QStringLiteral("WORK_GROUP");
    std::optional<QString> targetId;
    QString strategy = QStringLiteral("FIXED_TARGET");
    bool autoApply = false;
    QString tenantId;

    void chooseSourceResource(const QString& code);
    // A pool strategy works over a work group only.
    void chooseStrategy(const QString& code);
    void chooseTargetType(const QString& type);
    bool targetTypeEnabled(const QString& type) const;
    bool isPoolStrategy() const;
    bool isComplete() const;
    TaskRoutingPolicyCreateRequest request(const TaskRoutingScope& scope) const;
};

// The banner text of a failed creation: the API detail (else the error's
// text form), replaced by the duplicate-code text when it says so; a group
// with nobody to pick gets its own translated reason.
QString taskRoutingPolicyFailure(const std::exception_ptr& failure, const TaskAdminText& t);

// The text form of a failed administration write; the back end's refusal of a
// policy whose work group has nobody to pick is said in the interface language.
QString taskAdminFailureText(const std::exception_ptr& failure, const TaskAdminText& t);

}  // namespace nuvra
