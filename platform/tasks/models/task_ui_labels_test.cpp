/*
 * Runs the label families through one table of codes and expected texts. Each row carries a
 * pointer to the family's static method, so a single loop can call them all with the same fake
 * translator. Every family has rows for its listed codes and at least one row that ends in its
 * fallback. A new code or family is covered by adding a row, not a test.
 */
#include "platform/tasks/models/task_ui_labels.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The brackets prove that a text went through the translator: the key taskKindManual becomes
// "<taskKindManual>", while a status shown raw, such as ARCHIVED_LATER, has none. A label method
// that returned its key untranslated would therefore fail.
QString keyEcho(const QString& key) { return QStringLiteral("<") + key + QLatin1Char('>'); }

using Family = QString (*)(const TaskUiLabels::Translate&, const QString&);

// One call and its expected result. The rows can share this type because the label methods are
// static and have the same signature.
struct Row {
    // Only names the row in a failure message; the call itself goes through `label`. Some are
    // shortened, such as "trigger" for escalationTrigger.
    const char* family;
    // A plain function pointer, which is enough because no object is needed for the call.
    Family label;
    // May be empty but not null, since the trace below appends it to a std::string.
    const char* code;
    // Bracketed when a translated key is expected, bare when the code itself must come back.
    const char* expected;
};

TEST(TaskUiLabels, EachFamilyWithItsFallbackRow) {
    // Besides the listed codes, near misses pin the matching rule: "high" and " HIGH" both end as
    // normal, and "open" stays "open" instead of becoming the open label. Codes such as RESOURCE,
    // DAILY and TENANT have no row in the lookup tables and reach their label only through the
    // fallback.
    const Row rows[] = {
        {"status", &TaskUiLabels::status, "OPEN", "<taskStatusOpen>"},
        {"status", &TaskUiLabels::status, "IN_PROGRESS", "<taskStatusInProgress>"},
        {"status", &TaskUiLabels::status, "ON_HOLD", "<taskStatusOnHold>"},
        {"status", &TaskUiLabels::status, "COMPLETED", "<taskStatusCompleted>"},
        {"status", &TaskUiLabels::status, "CANCELLED", "<taskStatusCancelled>"},
        {"status", &TaskUiLabels::status, "VOIDED", "<taskStatusVoided>"},
        {"status", &TaskUiLabels::status, "PENDING", "<myWorkStatusPending>"},
        {"status", &TaskUiLabels::status, "APPROVED", "<myWorkStatusApproved>"},
        {"status", &TaskUiLabels::status, "REJECTED", "<myWorkStatusRejected>"},
        {"status", &TaskUiLabels::status, "ESCALATED", "<myWorkStatusEscalated>"},
        // An unlisted status shows its raw code; only no code at all is open.
        {"status", &TaskUiLabels::status, "ARCHIVED_LATER", "ARCHIVED_LATER"},
        {"status", &TaskUiLabels::status, "open", "open"},
        {"status", &TaskUiLabels::status, "", "<taskStatusOpen>"},
        {"priority", &TaskUiLabels::priority, "URGENT", "<taskHubPriorityUrgent>"},
        {"priority", &TaskUiLabels::priority, "HIGH", "<taskHubPriorityHigh>"},
        {"priority", &TaskUiLabels::priority, "LOW", "<taskHubPriorityLow>"},
        {"priority", &TaskUiLabels::priority, "high", "<taskHubPriorityNormal>"},
        {"priority", &TaskUiLabels::priority, " HIGH", "<taskHubPriorityNormal>"},
        {"kind", &TaskUiLabels::kind, "MANUAL", "<taskKindManual>"},
        {"kind", &TaskUiLabels::kind, "SYSTEM", "<taskKindSystem>"},
        {"kind", &TaskUiLabels::kind, "RESOURCE", "<taskKindResource>"},
        {"frequency", &TaskUiLabels::frequency, "WEEKLY", "<taskFrequencyWeekly>"},
        {"frequency", &TaskUiLabels::frequency, "MONTHLY", "<taskFrequencyMonthly>"},
        {"frequency", &TaskUiLabels::frequency, "CUSTOM", "<taskFrequencyCustom>"},
        {"frequency", &TaskUiLabels::frequency, "DAILY", "<taskFrequencyDaily>"},
        {"trigger", &TaskUiLabels::escalationTrigger, "OVERDUE", "<taskEscalationTriggerOverdue>"},
        {"trigger", &TaskUiLabels::escalationTrigger, "PERCENT_ELAPSED", "<taskEscalationTriggerPercentElapsed>"},
        {"trigger", &TaskUiLabels::escalationTrigger, "DUE_SOON", "<taskEscalationTriggerDueSoon>"},
        {"action", &TaskUiLabels::escalationAction, "RAISE_PRIORITY", "<taskEscalationActionRaisePriority>"},
        {"action", &TaskUiLabels::escalationAction, "ROUTE_QUEUE", "<taskEscalationActionRouteQueue>"},
        {"action", &TaskUiLabels::escalationAction, "NOTIFY_SCOPE_MANAGER", "<taskEscalationActionNotifyScopeManager>"},
        {"action", &TaskUiLabels::escalationAction, "REASSIGN_TO_SCOPE_MANAGER", "<taskEscalationActionReassignScopeManager>"},
        {"action", &TaskUiLabels::escalationAction, "NOTIFY", "<taskEscalationActionNotify>"},
        {"strategy", &TaskUiLabels::routingStrategy, "ROUND_ROBIN", "<taskRoutingStrategyRoundRobin>"},
        {"strategy", &TaskUiLabels::routingStrategy, "LEAST_LOADED", "<taskRoutingStrategyLeastLoaded>"},
        {"strategy", &TaskUiLabels::routingStrategy, "FIXED_TARGET", "<taskRoutingStrategyFixed>"},
        {"assignee", &TaskUiLabels::assigneeType, "WORK_GROUP", "<taskAssigneeWorkGroup>"},
        {"assignee", &TaskUiLabels::assigneeType, "QUEUE", "<taskAssigneeQueue>"},
        {"assignee", &TaskUiLabels::assigneeType, "USER_ACCOUNT", "<taskAssigneeUser>"},
        {"scope", &TaskUiLabels::scope, "FACILITY", "<taskScopeFacility>"},
        {"scope", &TaskUiLabels::scope, "ORGANIZATION", "<taskScopeOrganization>"},
        {"scope", &TaskUiLabels::scope, "PLATFORM", "<taskScopePlatform>"},
        {"scope", &TaskUiLabels::scope, "TENANT", "<taskScopeTenant>"},
        {"provider", &TaskUiLabels::provider, "NATIVE_TASKS", "<myWorkProviderLaboratory>"},
        {"provider", &TaskUiLabels::provider, "APP", "<myWorkProviderLaboratory>"},
        {"provider", &TaskUiLabels::provider, "LABORATORY", "<myWorkProviderLaboratory>"},
        {"provider", &TaskUiLabels::provider, "APPROVALS", "<myWorkApprovals>"},
        {"provider", &TaskUiLabels::provider, "WORKFLOW", "<myWorkWorkflow>"},
        {"provider", &TaskUiLabels::provider, "", "<myWorkProviderOther>"},
        {"relation", &TaskUiLabels::relationType, "PRIMARY", "<taskRelationPrimary>"},
        {"relation", &TaskUiLabels::relationType, "CONTEXT", "<taskRelationContext>"},
        {"relation", &TaskUiLabels::relationType, "RELATED", "<taskRelationRelated>"},
    };
    for (const Row& row : rows) {
        // Many rows share the one expectation below, so the trace tells which failed, for example
        // "kind MANUAL". It lasts for one pass of the loop.
        SCOPED_TRACE(std::string(row.family) + " " + row.code);
        // EXPECT rather than ASSERT, so one wrong row does not hide the results of those after it.
        EXPECT_EQ(row.label(keyEcho, QString::fromLatin1(row.code)), QString::fromLatin1(row.expected));
    }
}

}  // namespace
}  // namespace nuvra
