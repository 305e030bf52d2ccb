/*
 * Turns back-end codes into translation keys and hands the key to the caller's `tr`, so the
 * wording itself lives elsewhere. Most of the work is in one helper, which scans a small table of
 * code and key pairs and falls back to a given key on a miss. Status is the one family that
 * inspects the lookup's result before translating, because it has to tell a miss from a hit. No
 * state is kept between calls except its constant table.
 */
#include "platform/tasks/models/task_ui_labels.h"

#include <initializer_list>
#include <utility>

namespace nuvra {
namespace {

using Rows = std::initializer_list<std::pair<const char*, const char*>>;

// The key of `code`'s row, else `fallback`.
QString keyOf(Rows rows, const QString& code, const char* fallback) {
    // Rows are tried from the top and the first match wins. The comparison is exact, so " HIGH"
    // does not match "HIGH".
    for (const auto& [rowCode, key] : rows) {
        if (code == QLatin1String(rowCode)) return QLatin1String(key);
    }
    return QLatin1String(fallback);
}

}  // namespace

QString TaskUiLabels::status(const Translate& tr, const QString& code) {
    // An initializer_list only refers to its backing array. Initialized straight from the braces
    // as a static, it keeps that array for the whole run; a list assigned or returned from
    // elsewhere could be left pointing at a dead array.
    static const Rows rows{{"OPEN", "taskStatusOpen"},           {"IN_PROGRESS", "taskStatusInProgress"},
                           {"ON_HOLD", "taskStatusOnHold"},      {"COMPLETED", "taskStatusCompleted"},
                           {"CANCELLED", "taskStatusCancelled"}, {"VOIDED", "taskStatusVoided"},
                           {"PENDING", "myWorkStatusPending"},   {"APPROVED", "myWorkStatusApproved"},
                           {"REJECTED", "myWorkStatusRejected"}, {"ESCALATED", "myWorkStatusEscalated"}};
    // A status the table does not know (one added later by the back end)
    // must not pass for open.
    const QString key = keyOf(rows, code, "");
    // Each row carries a key, so an empty one marks a miss. ARCHIVED_LATER then comes back as it
    // is, without passing through `tr`, while an empty code reads as open.
    if (key.isEmpty()) return code.isEmpty() ? tr(QStringLiteral("taskStatusOpen")) : code;
    return tr(key);
}

// Normal has no row of its own: an unknown or empty code gets the same label, so a new level reads
// as normal until a row is added.
QString TaskUiLabels::priority(const Translate& tr, const QString& code) {
    return tr(keyOf({{"URGENT", "taskHubPriorityUrgent"}, {"HIGH", "taskHubPriorityHigh"}, {"LOW", "taskHubPriorityLow"}}, code,
                    "taskHubPriorityNormal"));
}

QString TaskUiLabels::kind(const Translate& tr, const QString& code) {
    return tr(keyOf({{"MANUAL", "taskKindManual"}, {"SYSTEM", "taskKindSystem"}}, code, "taskKindResource"));
}

QString TaskUiLabels::frequency(const Translate& tr, const QString& code) {
    return tr(keyOf({{"WEEKLY", "taskFrequencyWeekly"}, {"MONTHLY", "taskFrequencyMonthly"}, {"CUSTOM", "taskFrequencyCustom"}},
                    code, "taskFrequencyDaily"));
}

QString TaskUiLabels::escalationTrigger(const Translate& tr, const QString& code) {
    return tr(keyOf({{"OVERDUE", "taskEscalationTriggerOverdue"}, {"PERCENT_ELAPSED", "taskEscalationTriggerPercentElapsed"}},
                    code, "taskEscalationTriggerDueSoon"));
}

// Keys cannot be derived from codes: REASSIGN_TO_SCOPE_MANAGER maps to a key without the "To".
QString TaskUiLabels::escalationAction(const Translate& tr, const QString& code) {
    return tr(keyOf({{"RAISE_PRIORITY", "taskEscalationActionRaisePriority"},
                     {"ROUTE_QUEUE", "taskEscalationActionRouteQueue"},
                     {"NOTIFY_SCOPE_MANAGER", "taskEscalationActionNotifyScopeManager"},
                     {"REASSIGN_TO_SCOPE_MANAGER", "taskEscalationActionReassignScopeManager"}},
                    code, "taskEscalationActionNotify"));
}

QString TaskUiLabels::routingStrategy(const Translate& tr, const QString& code) {
    return tr(keyOf({{"ROUND_ROBIN", "taskRoutingStrategyRoundRobin"}, {"LEAST_LOADED", "taskRoutingStrategyLeastLoaded"}}, code,
                    "taskRoutingStrategyFixed"));
}

QString TaskUiLabels::assigneeType(const Translate& tr, const QString& code) {
    return tr(keyOf({{"WORK_GROUP", "taskAssigneeWorkGroup"}, {"QUEUE", "taskAssigneeQueue"}}, code, "taskAssigneeUser"));
}

QString TaskUiLabels::scope(const Translate& tr, const QString& code) {
    return tr(
        keyOf({{"FACILITY", "taskScopeFacility"}, {"ORGANIZATION", "taskScopeOrganization"}, {"PLATFORM", "taskScopePlatform"}},
              code, "taskScopeTenant"));
}

// Three codes share the laboratory key, so a label cannot be mapped back to its provider code.
QString TaskUiLabels::provider(const Translate& tr, const QString& code) {
    return tr(keyOf({{"NATIVE_TASKS", "myWorkProviderLaboratory"},
                     {"APP", "myWorkProviderLaboratory"},
                     {"LABORATORY", "myWorkProviderLaboratory"},
                     {"APPROVALS", "myWorkApprovals"},
                     {"WORKFLOW", "myWorkWorkflow"}},
                    code, "myWorkProviderOther"));
}

QString TaskUiLabels::relationType(const Translate& tr, const QString& code) {
    return tr(keyOf({{"PRIMARY", "taskRelationPrimary"}, {"CONTEXT", "taskRelationContext"}}, code, "taskRelationRelated"));
}

}  // namespace nuvra
