/*
 * Holds the decisions behind the routing page and its creation dialogs, free of widgets: the scope
 * of a new entry, the list lines, the fixed choices, the consistency of the policy form and the
 * text of a failed write. The form's choose functions keep strategy, target type and target id in
 * step. isComplete() has to be asked before request(), which copies the form without checking it.
 * Both failure functions share one test for a work group with nobody to pick and differ in how
 * they treat other errors.
 */
#include "platform/tasks/admin/presentation/task_routing_rules.h"

#include "platform/common/error_text.h"
#include "platform/errors/nuvra_api_exception.h"

namespace nuvra {
namespace {

const QString kBullet = QStringLiteral(" • ");
const QString kWorkGroup = QStringLiteral("WORK_GROUP");
const QString kFixedTarget = QStringLiteral("FIXED_TARGET");

// The back end refused a policy whose work group has nobody it could pick.
bool nobodyToPick(const std::exception_ptr& failure) {
    // An exception_ptr cannot be inspected directly, so it is rethrown to be matched by type.
    // `failure` must not be null, as rethrowing a null pointer is undefined.
    try {
        std::rethrow_exception(failure);
    } catch (const NuvraApiException& api) {
        return api.error().code == QLatin1String("WORK_GROUP_EMPTY");
    } catch (...) {
    }
    // Reached for every exception other than NuvraApiException, since there is no API code to
    // compare.
    return false;
}

QString nobodyToPickText(const TaskAdminText& t) { return t(QStringLiteral("taskRoutingGroupHasNobodyToPick"), {}); }

}  // namespace

// The first id that is not empty decides. With all three empty the result is still TENANT, with an
// empty uuid.
TaskRoutingScope taskRoutingCreateScope(const QString& activeFacilityId, const QString& organizationId, const QString& tenantId) {
    if (!activeFacilityId.isEmpty()) return {QStringLiteral("FACILITY"), activeFacilityId};
    if (!organizationId.isEmpty()) return {QStringLiteral("ORGANIZATION"), organizationId};
    return {QStringLiteral("TENANT"), tenantId};
}

QString taskQueueSubtitle(const TaskQueueModel& queue, const TaskAdminText& t) {
    return queue.queueCode + kBullet + TaskUiLabels::scope(labelTranslator(t), queue.scopeType);
}

// A policy whose target the server could not name says so: an id means nothing to a reader.
QString taskRoutingTargetName(const TaskRoutingPolicyModel& policy, const TaskAdminText& t) {
    // Trimming serves the test only: "  " counts as unnamed, while " Desk" is returned with its
    // space.
    if (!policy.targetDisplay.trimmed().isEmpty()) return policy.targetDisplay;
    if (policy.targetAssigneeType == QLatin1String("USER_ACCOUNT")) return t(QStringLiteral("taskRoutingUnknownPerson"), {});
    if (policy.targetAssigneeType == QLatin1String("QUEUE")) return t(QStringLiteral("taskRoutingUnknownQueue"), {});
    // Takes WORK_GROUP and also any type not named above.
    return t(QStringLiteral("taskRoutingUnknownWorkGroup"), {});
}

QString taskRoutingPolicySubtitle(const TaskRoutingPolicyModel& policy, const TaskAdminText& t) {
    const TaskUiLabels::Translate labels = labelTranslator(t);
    const QString target = taskRoutingTargetName(policy, t);
    QString text = policy.policyCode + kBullet + TaskUiLabels::assigneeType(labels, policy.targetAssigneeType) +
                   QStringLiteral(": ") + target + kBullet + TaskUiLabels::routingStrategy(labels, policy.strategy);
    if (policy.autoApply) text += kBullet + t(QStringLiteral("taskRoutingAutoApplyBadge"), {});
    return text;
}

bool taskRoutingInputComplete(const QString& code, const QString& name) {
    return !code.trimmed().isEmpty() && !name.trimmed().isEmpty();
}

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The empty code is also the value a new form starts with.
const std::vector<TaskRoutingChoice>& taskRoutingSourceResources() {
    static const std::vector<TaskRoutingChoice> choices{{"", "taskRoutingSourceResourceAny"},
                                                        {"laboratory.request", "taskRoutingResourceLabRequest"},
                                                        {"laboratory.sample", "taskRoutingResourceLabSample"},
                                                        {"laboratory.test", "taskRoutingResourceLabTest"},
                                                        {"laboratory.result_set", "taskRoutingResourceLabResultSet"}};
    return choices;
}

const std::vector<TaskRoutingChoice>& taskRoutingStrategies() {
    static const std::vector<TaskRoutingChoice> choices{{"FIXED_TARGET", "taskRoutingStrategyFixed"},
                                                        {"ROUND_ROBIN", "taskRoutingStrategyRoundRobin"},
                                                        {"LEAST_LOADED", "taskRoutingStrategyLeastLoaded"}};
    return choices;
}

const std::vector<TaskRoutingChoice>& taskRoutingTargetTypes() {
    static const std::vector<TaskRoutingChoice> choices{{"WORK_GROUP", "taskWorkGroup", "groups"},
                                                        {"USER_ACCOUNT", "taskSpecificUser", "person"},
                                                        {"QUEUE", "taskQueue", "inbox"}};
    return choices;
}

void TaskRoutingPolicyForm::chooseSourceResource(const QString& code) {
    sourceResource = code;
    error.reset();
}

void TaskRoutingPolicyForm::chooseStrategy(const QString& code) {
    strategy = code;
    // Reads the strategy just stored, so the assignment has to come first. Example: USER_ACCOUNT
    // with a picked id, then ROUND_ROBIN, gives WORK_GROUP without an id, because a user's id
    // cannot name a group. A form already on WORK_GROUP keeps its pick, and a later return to
    // FIXED_TARGET brings nothing back.
    if (isPoolStrategy() && targetType != kWorkGroup) {
        targetType = kWorkGroup;
        targetId.reset();
    }
}

void TaskRoutingPolicyForm::chooseTargetType(const QString& type) {
    // A disabled type is ignored without an error, which keeps a pool strategy paired with a work
    // group.
    if (!targetTypeEnabled(type)) return;
    targetType = type;
    // An id is meaningful only together with its type, so a new pick is needed, even when the same
    // type is chosen again.
    targetId.reset();
}

bool TaskRoutingPolicyForm::targetTypeEnabled(const QString& type) const { return type == kWorkGroup || !isPoolStrategy(); }

// Defined by exclusion: a strategy added to taskRoutingStrategies() counts as a pool unless this
// line changes.
bool TaskRoutingPolicyForm::isPoolStrategy() const { return strategy != kFixedTarget; }

bool TaskRoutingPolicyForm::isComplete() const {
    return taskRoutingInputComplete(policyCode, name) && targetId && !targetId->isEmpty();
}

TaskRoutingPolicyCreateRequest TaskRoutingPolicyForm::request(const TaskRoutingScope& scope) const {
    TaskRoutingPolicyCreateRequest r;
    r.autoApply = autoApply;
    r.description = description.trimmed();
    r.name = name.trimmed();
    r.policyCode = policyCode.trimmed();
    r.scopeType = scope.type;
    r.scopeUuid = scope.uuid;
    r.sourceResource = sourceResource;
    r.strategy = strategy;
    r.targetAssigneeType = targetType;
    // A missing target goes out as an empty string; isComplete() is what rules that out
    // beforehand.
    r.targetAssigneeUuid = targetId.value_or(QString());
    r.tenantId = tenantId;
    return r;
}

QString taskAdminFailureText(const std::exception_ptr& failure, const TaskAdminText& t) {
    // Duplicate-code wording is not looked for here, unlike in taskRoutingPolicyFailure().
    return nobodyToPick(failure) ? nobodyToPickText(t) : errorText(failure);
}

QString taskRoutingPolicyFailure(const std::exception_ptr& failure, const TaskAdminText& t) {
    // Comes first because the steps below would show this error's untranslated detail.
    if (nobodyToPick(failure)) return nobodyToPickText(t);
    QString message;
    try {
        std::rethrow_exception(failure);
    } catch (const NuvraApiException& api) {
        message = api.error().detail;
    } catch (...) {
        message = errorText(std::current_exception());
    }
    // The search is case-sensitive and covers the message, not the API error's code field. "Sorry,
    // P-1 already exists here." is replaced as a whole, while "P-1 Already Exists" comes back
    // unchanged.
    for (const char* duplicate : {"already used by", "already exists", "POLICY_CODE_EXISTS"}) {
        if (message.contains(QLatin1String(duplicate))) return t(QStringLiteral("taskRoutingPolicyCodeExists"), {});
    }
    return message;
}

}  // namespace nuvra
