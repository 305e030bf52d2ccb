/*
 * Checks the routing rules without opening a dialog, mostly through tables of named rows whose
 * name is traced when an expectation fails. The translator keyText() answers with the key itself,
 * so expected texts show which label was looked up and do not depend on a language. The ownership
 * test is the one that sets up the shared facility state and resets it at its end; the others work
 * on local values.
 */
#include "platform/tasks/admin/presentation/task_routing_rules.h"

#include "platform/common/error_text.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/tasks/admin/presentation/task_admin_widget_test_support.h"
#include "platform/tasks/service/task_service_test_support.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using task_admin_test::keyText;

// The first row fills all three ids, so it fails if the organization or the tenant is asked first.
// The last row pins that a scope type comes back even when there is no id at all.
TEST(TaskRoutingScopeRule, FacilityThenOrganizationThenTenant) {
    struct Row {
        const char* name;
        QString facility, organization, tenant;
        TaskRoutingScope scope;
    };
    const std::vector<Row> rows{
        {"a facility wins", "fac-1", "org-1", "ten-1", {"FACILITY", "fac-1"}},
        {"else the organization", "", "org-1", "ten-1", {"ORGANIZATION", "org-1"}},
        {"else the tenant", "", "", "ten-1", {"TENANT", "ten-1"}},
        {"nothing at all", "", "", "", {"TENANT", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(taskRoutingCreateScope(row.facility, row.organization, row.tenant), row.scope);
    }
}

// Covers the ownedRoutingEntries() template, which asks TaskFacilityScope about the type and uuid
// of each entry.
TEST(TaskRoutingOwnership, OnlyTheActiveFacilitysEntriesAndEveryOneWithoutAFacility) {
    const auto queue = [](const char* id, const char* type, std::optional<QString> scope) {
        TaskQueueModel q;
        q.uuid = QLatin1String(id);
        q.scopeType = QLatin1String(type);
        q.scopeUuid = std::move(scope);
        return q;
    };
    // Each queue differs in one respect. "lower" shows that the type is compared without regard to
    // case, and "organization" carries fac-1 under another type, so a matching uuid alone is not
    // enough. "unscoped" has no uuid, which the filter passes on as an empty string.
    const std::vector<TaskQueueModel> queues{
        queue("facility", "FACILITY", "fac-1"), queue("lower", "facility", "fac-1"),
        queue("other", "FACILITY", "fac-2"),    queue("organization", "ORGANIZATION", "fac-1"),
        queue("tenant", "TENANT", "ten-1"),     queue("unscoped", "FACILITY", std::nullopt)};
    // `selection` is the facility chosen in the console and `contextFacility` the one used when
    // nothing is chosen; with both absent the filter lets everything through.
    struct Row {
        const char* name;
        std::optional<QString> selection;
        const char* contextFacility;
        QStringList kept;
    };
    const std::vector<Row> rows{
        {"the console's facility", "fac-1", nullptr, {"facility", "lower"}},
        {"the context's facility", std::nullopt, "fac-2", {"other"}},
        {"no facility keeps all", std::nullopt, nullptr, {"facility", "lower", "other", "organization", "tenant", "unscoped"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The world is set up anew for each row, and before the selection is written, so a row
        // does not depend on the one before it.
        tasks_test::resetTaskWorld("ten-1", row.contextFacility);
        TaskFacilityScope::selection().setValue(row.selection);
        QStringList kept;
        for (const TaskQueueModel& q : ownedRoutingEntries(queues)) kept << q.uuid;
        // Comparing lists also checks the order: kept entries stay in the order of the input.
        EXPECT_EQ(kept, row.kept);
    }
    // The loop leaves its tenant set, so the shared state is reset before other tests run.
    tasks_test::resetTaskWorld(nullptr);
}

TEST(TaskRoutingSubtitles, QueueAndPolicyLines) {
    TaskQueueModel queue;
    queue.queueCode = "LAB-Q";
    queue.scopeType = "ORGANIZATION";
    EXPECT_EQ(taskQueueSubtitle(queue, keyText()), QStringLiteral("LAB-Q • taskScopeOrganization"));

    struct Row {
        const char* name;
        QString type, uuid, display, strategy;
        bool autoApply;
        QString line;
    };
    // Every row has a uuid, and no expected line contains it, so a fallback to the id would fail
    // the test. The group named "  " covers a display text of spaces only. The last row is the one
    // with auto-apply on, and its badge comes at the very end.
    const std::vector<Row> rows{
        {"the display text", "WORK_GROUP", "g-1", "Collectors", "ROUND_ROBIN", false,
         "P • taskAssigneeWorkGroup: Collectors • taskRoutingStrategyRoundRobin"},
        {"an unnamed person is unknown, never the id", "USER_ACCOUNT", "u-1", "", "FIXED_TARGET", false,
         "P • taskAssigneeUser: taskRoutingUnknownPerson • taskRoutingStrategyFixed"},
        {"an unnamed group is unknown", "WORK_GROUP", "g-1", "  ", "ROUND_ROBIN", false,
         "P • taskAssigneeWorkGroup: taskRoutingUnknownWorkGroup • taskRoutingStrategyRoundRobin"},
        {"an unnamed queue is unknown", "QUEUE", "q-1", "", "FIXED_TARGET", false,
         "P • taskAssigneeQueue: taskRoutingUnknownQueue • taskRoutingStrategyFixed"},
        {"the auto-apply badge", "QUEUE", "q-1", "Desk", "LEAST_LOADED", true,
         "P • taskAssigneeQueue: Desk • taskRoutingStrategyLeastLoaded • taskRoutingAutoApplyBadge"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TaskRoutingPolicyModel policy;
        policy.policyCode = "P";
        policy.targetAssigneeType = row.type;
        policy.targetAssigneeUuid = row.uuid;
        policy.targetDisplay = row.display;
        policy.strategy = row.strategy;
        policy.autoApply = row.autoApply;
        EXPECT_EQ(taskRoutingPolicySubtitle(policy, keyText()), row.line);
    }
}

// `targetKept` tells whether the picked id survives the strategy change; `othersEnabled` tells
// whether USER_ACCOUNT and QUEUE may still be chosen afterwards.
TEST(TaskRoutingPolicyFormRules, APoolStrategyForcesAWorkGroupAndClearsTheTarget) {
    struct Row {
        const char* name;
        const char* type;
        const char* strategy;
        const char* typeAfter;
        bool targetKept;
        bool othersEnabled;
    };
    const std::vector<Row> rows{
        {"round robin from a user", "USER_ACCOUNT", "ROUND_ROBIN", "WORK_GROUP", false, false},
        {"least loaded from a queue", "QUEUE", "LEAST_LOADED", "WORK_GROUP", false, false},
        {"a pool from a work group keeps it", "WORK_GROUP", "ROUND_ROBIN", "WORK_GROUP", true, false},
        {"fixed again keeps a user", "USER_ACCOUNT", "FIXED_TARGET", "USER_ACCOUNT", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TaskRoutingPolicyForm form;
        // The order matters. The type is chosen while the form still has its default FIXED_TARGET,
        // otherwise USER_ACCOUNT and QUEUE would be refused. The id follows, because
        // chooseTargetType() clears it.
        form.chooseTargetType(QLatin1String(row.type));
        form.targetId = QStringLiteral("picked");
        form.chooseStrategy(QLatin1String(row.strategy));
        EXPECT_EQ(form.targetType, QLatin1String(row.typeAfter));
        EXPECT_EQ(form.targetId.has_value(), row.targetKept);
        EXPECT_EQ(form.targetTypeEnabled("USER_ACCOUNT"), row.othersEnabled);
        EXPECT_EQ(form.targetTypeEnabled("QUEUE"), row.othersEnabled);
        EXPECT_TRUE(form.targetTypeEnabled("WORK_GROUP"));
    }
    // Back to fixed after a pool: the others open again, the work group stays.
    TaskRoutingPolicyForm form;
    // QUEUE becomes WORK_GROUP at ROUND_ROBIN, and FIXED_TARGET does not remember the earlier
    // QUEUE.
    form.chooseTargetType("QUEUE");
    form.chooseStrategy("ROUND_ROBIN");
    form.chooseStrategy("FIXED_TARGET");
    EXPECT_EQ(form.targetType, QStringLiteral("WORK_GROUP"));
    EXPECT_TRUE(form.targetTypeEnabled("QUEUE"));
    // A disabled type cannot be chosen; changing the type asks for a new pick.
    form.chooseStrategy("LEAST_LOADED");
    form.chooseTargetType("USER_ACCOUNT");
    EXPECT_EQ(form.targetType, QStringLiteral("WORK_GROUP"));
    // The strategy has to be fixed again before USER_ACCOUNT is accepted; the group id g-1 must
    // then disappear with its type.
    form.chooseStrategy("FIXED_TARGET");
    form.targetId = QStringLiteral("g-1");
    form.chooseTargetType("USER_ACCOUNT");
    EXPECT_FALSE(form.targetId.has_value());
}

// Two results per row, because taskRoutingInputComplete() knows only the code and the name. They
// differ in the two rows without a usable target: the input is complete there, the form is not.
TEST(TaskRoutingPolicyFormRules, CompletenessTrimsAndTheRequestCarriesTheForm) {
    struct Row {
        const char* name;
        QString code, name_;
        std::optional<QString> target;
        bool codeAndName;
        bool complete;
    };
    // The name " \t" shows that a tab is trimmed like a space. An absent target and an empty one
    // are separate rows because isComplete() tests them separately.
    const std::vector<Row> rows{
        {"all given", "P-1", "Route", "g-1", true, true},        {"a code of spaces", "   ", "Route", "g-1", false, false},
        {"a name of spaces", "P-1", " \t", "g-1", false, false}, {"no target", "P-1", "Route", std::nullopt, true, false},
        {"an empty target", "P-1", "Route", "", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TaskRoutingPolicyForm form;
        form.policyCode = row.code;
        form.name = row.name_;
        form.targetId = row.target;
        EXPECT_EQ(form.isComplete(), row.complete);
        EXPECT_EQ(taskRoutingInputComplete(row.code, row.name_), row.codeAndName);
    }
    // The target type is left alone, so the WORK_GROUP expected below is the form's default.
    TaskRoutingPolicyForm form;
    form.policyCode = "  P-1 ";
    form.name = " Route ";
    form.description = "  ";
    form.targetId = "g-1";
    form.tenantId = "ten-1";
    form.autoApply = true;
    const TaskRoutingPolicyCreateRequest request = form.request({"FACILITY", "fac-1"});
    EXPECT_EQ(request.policyCode, QStringLiteral("P-1"));
    EXPECT_EQ(request.name, QStringLiteral("Route"));
    // Qt treats a null and an empty QString as equal, so this holds for a description trimmed down
    // to nothing.
    EXPECT_EQ(request.description, QString());
    EXPECT_EQ(request.scopeType, QStringLiteral("FACILITY"));
    EXPECT_EQ(request.scopeUuid, QStringLiteral("fac-1"));
    EXPECT_EQ(request.targetAssigneeType, QStringLiteral("WORK_GROUP"));
    EXPECT_EQ(request.targetAssigneeUuid, QStringLiteral("g-1"));
    EXPECT_EQ(request.tenantId, QStringLiteral("ten-1"));
    EXPECT_TRUE(request.autoApply);
}

// Wraps an API error as a caught exception would arrive, with its type kept so that the handlers
// for NuvraApiException match. The status is the same for every failure, as the rules pick their
// text by code and detail.
std::exception_ptr apiFailure(const char* code, const char* detail) {
    ApiError error;
    error.code = QLatin1String(code);
    error.detail = QLatin1String(detail);
    error.statusCode = 409;
    return std::make_exception_ptr(NuvraApiException(error));
}

TEST(TaskRoutingPolicyFailureText, DuplicateCodesBecomeTheTranslatedTextOthersStay) {
    const auto api = apiFailure;
    struct Row {
        const char* name;
        std::exception_ptr failure;
        QString banner;
    };
    // Code and detail vary independently to show which one decides. POLICY_CODE_EXISTS is
    // recognised in the detail, but as a code beside the detail "Taken" it changes nothing.
    // WORK_GROUP_EMPTY works the other way round: the code decides and the detail is not shown.
    // The last row is no API error, so it takes the errorText() path with its "Exception: "
    // prefix.
    const std::vector<Row> rows{
        {"already used by", api("CONFLICT", "The code is already used by another policy"), "taskRoutingPolicyCodeExists"},
        {"already exists inside a sentence", api("CONFLICT", "Sorry, P-1 already exists here."), "taskRoutingPolicyCodeExists"},
        {"the code word in the detail", api("X", "POLICY_CODE_EXISTS"), "taskRoutingPolicyCodeExists"},
        {"a case mismatch is left alone", api("CONFLICT", "P-1 Already Exists"), "P-1 Already Exists"},
        {"the code alone is not the detail", api("POLICY_CODE_EXISTS", "Taken"), "Taken"},
        {"a group with nobody to pick", api("WORK_GROUP_EMPTY", "The work group Night Shift has no active member"),
         "taskRoutingGroupHasNobodyToPick"},
        {"another API failure shows its detail", api("VALIDATION_ERROR", "target_assignee_uuid is wrong"),
         "target_assignee_uuid is wrong"},
        {"a non-API failure shows its text form", std::make_exception_ptr(TaskServiceStateError(kTaskTenantRequired)),
         QStringLiteral("Exception: ") + QLatin1String(kTaskTenantRequired)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(taskRoutingPolicyFailure(row.failure, keyText()), row.banner);
    }
}

// Uses the same WORK_GROUP_EMPTY error as the policy banner test, since both functions must give
// the same text for it.
TEST(TaskAdminFailureText, AGroupWithNobodyToPickIsSaidInTheInterfaceLanguage) {
    const std::exception_ptr empty = apiFailure("WORK_GROUP_EMPTY", "The work group Night Shift has no active member");
    EXPECT_EQ(taskAdminFailureText(empty, keyText()), QStringLiteral("taskRoutingGroupHasNobodyToPick"));
    // Any other failure keeps its text form: a switch has no code to be a duplicate of.
    for (const std::exception_ptr& other :
         {apiFailure("CONFLICT", "P-1 already exists"), std::make_exception_ptr(TaskServiceStateError(kTaskTenantRequired))}) {
        // "P-1 already exists" would become the duplicate text in taskRoutingPolicyFailure(); here
        // it has to stay as errorText() gives it.
        const QString shown = taskAdminFailureText(other, keyText());
        EXPECT_EQ(shown, errorText(other));
        EXPECT_NE(shown, QStringLiteral("taskRoutingGroupHasNobodyToPick"));
        EXPECT_NE(shown, QStringLiteral("taskRoutingPolicyCodeExists"));
    }
}

}  // namespace
}  // namespace nuvra
