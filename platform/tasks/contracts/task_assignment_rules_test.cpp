// The assignment form's rules: the permission, the choice resets, the scope,
// what createTask is asked for and how a failure reads.

#include "platform/tasks/contracts/task_assignment_rules.h"

#include "platform/authorization/ui_access_resolver.h"
#include "platform/errors/nuvra_api_exception.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra {
namespace {

// Builds a resolver from the two fields the permission rule reads, the permission set and the
// bypass.
UiAccessResolver resolverWith(QSet<QString> permissions, bool bypass) {
    UiAccessResolver resolver;
    resolver.permissions = std::move(permissions);
    resolver.bypass = bypass;
    resolver.isAvailable = true;
    return resolver;
}

TEST(TaskAssignmentRules, PermissionComesFromTheFlagThenTheResolverThenTheStore) {
    // These three are named locals because the table keeps pointers to them; they must live as
    // long as the rows.
    const UiAccessResolver bypass = resolverWith({}, true);
    const UiAccessResolver exact = resolverWith({QStringLiteral("assignments.task.assign")}, false);
    const UiAccessResolver star = resolverWith({QStringLiteral("*")}, false);
    // One case: the three sources the rule may ask, in order of rank, and the expected answer.
    struct Row {
        const char* name;
        std::optional<bool> canAssign;
        const UiAccessResolver* resolver;
        std::optional<bool> store;
        bool allowed;
    };
    // The sources often disagree on purpose, so a wrong order shows. In the first row the flag's
    // false stands against a bypass and a yes from the store. In the star row the store says yes,
    // yet the resolver is there and lacks the exact permission, so the answer is no.
    const Row rows[] = {
        {"flag given wins over everything", false, &bypass, true, false},
        {"flag given allows", true, nullptr, false, true},
        {"resolver bypass", std::nullopt, &bypass, false, true},
        {"resolver with the permission", std::nullopt, &exact, false, true},
        {"resolver with only a star", std::nullopt, &star, true, false},
        {"store says yes (a star counts there)", std::nullopt, nullptr, true, true},
        {"store says no", std::nullopt, nullptr, false, false},
        {"no context", std::nullopt, nullptr, std::nullopt, false},
    };
    for (const Row& row : rows) {
        // Puts the row's name into a failure message, since all rows share one assertion.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(taskFormCanAssign(row.canAssign, row.resolver, row.store), row.allowed);
    }
}

// Goes from the outermost choice inwards. The fields are filled directly before each setter is
// called, so that there is something to forget.
TEST(TaskAssignmentRules, OuterChoicesForgetWhatWasChosenInside) {
    TaskAssigneeChoice choice;
    choice.selectedAssignee = QStringLiteral("g1");
    choice.selectedPolicy = QStringLiteral("p1");
    choice.useRoutingPolicy = true;
    choice.errorText = QStringLiteral("old");
    // Self-assignment is the outermost choice, so it clears the assignee, the policy, the routing
    // switch and the old error together.
    choice.setAssignToSelf(true);
    EXPECT_TRUE(choice.assignToSelf);
    EXPECT_FALSE(choice.useRoutingPolicy);
    EXPECT_FALSE(choice.selectedAssignee || choice.selectedPolicy || choice.errorText);

    choice.selectedAssignee = QStringLiteral("g1");
    choice.selectedPolicy = QStringLiteral("p1");
    // Routing is switched on while it is already on, and the picks inside it are still cleared.
    choice.setUseRoutingPolicy(true);
    EXPECT_TRUE(choice.useRoutingPolicy);
    EXPECT_FALSE(choice.selectedAssignee || choice.selectedPolicy);

    // The picked id belongs to the old type, so it must go when the type changes.
    choice.selectedAssignee = QStringLiteral("q1");
    choice.setAssigneeType(QStringLiteral("QUEUE"));
    EXPECT_EQ(choice.assigneeType, QStringLiteral("QUEUE"));
    EXPECT_FALSE(choice.selectedAssignee);
    EXPECT_TRUE(choice.useRoutingPolicy);  // the type is inside the routing choice
}

// Pins the order of the fallbacks: facility, then organization, then nothing.
TEST(TaskAssignmentRules, ScopeIsTheFacilityElseTheOrganizationAndNoneForARecord) {
    struct Row {
        bool hasSource;
        const char* facility;
        const char* organization;
        std::optional<QString> type, uuid;
    };
    // An empty id means there is none. The last row has both ids and still expects no scope,
    // because a record's task takes its place from the record.
    const Row rows[] = {
        {false, "fac-1", "org-1", QStringLiteral("FACILITY"), QStringLiteral("fac-1")},
        {false, "", "org-1", QStringLiteral("ORGANIZATION"), QStringLiteral("org-1")},
        {false, "", "", std::nullopt, std::nullopt},
        {true, "fac-1", "org-1", std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        const TaskAssignmentScope scope =
            taskAssignmentScope(row.hasSource, QString::fromLatin1(row.facility), QString::fromLatin1(row.organization));
        EXPECT_EQ(scope.type, row.type);
        EXPECT_EQ(scope.uuid, row.uuid);
    }
}

// Checks the form of the text and the moment it names, without expecting a fixed string, since
// that string depends on the local time zone.
TEST(TaskAssignmentRules, DueDateIsLocalMidnightWrittenInUtc) {
    const QDate day(2026, 3, 14);
    const QString due = taskAssignmentDueAt(day);
    EXPECT_TRUE(due.endsWith(QLatin1Char('Z'))) << due.toStdString();
    // The dot shows that the milliseconds are written even though they are zero.
    EXPECT_TRUE(due.contains(QLatin1Char('.'))) << due.toStdString();
    // Reading the text back must give local midnight of the same day. Five hours behind UTC, for
    // example, the text is "2026-03-14T05:00:00.000Z", which is 00:00 local time.
    const QDateTime back = QDateTime::fromString(due, Qt::ISODateWithMs);
    EXPECT_EQ(back.toLocalTime(), QDateTime(day, QTime(0, 0), Qt::LocalTime));
}

// A task without a source record and with nobody chosen yet. The texts carry extra blanks to show
// the trimming, and the notes are nothing but blanks. Each case changes its own copy.
TaskCreateValues manualValues() {
    TaskCreateValues values;
    values.currentUserId = QStringLiteral("me");
    values.title = QStringLiteral("  Order tips  ");
    values.description = QStringLiteral(" more ");
    values.notes = QStringLiteral("  ");
    values.priority = QStringLiteral("HIGH");
    values.activeFacilityId = QStringLiteral("fac-1");
    values.organizationId = QStringLiteral("org-1");
    values.tenantId = QStringLiteral("ten-1");
    return values;
}

// Covers the three ways to name who gets the task. In each case the request must hold the one in
// use and leave the others unset.
TEST(TaskAssignmentRules, CreateArgumentsForSelfPolicyAndEachType) {
    TaskCreateValues self = manualValues();
    self.choice.assignToSelf = true;
    self.choice.assigneeType = QStringLiteral("QUEUE");  // hidden: not sent
    self.dueDate = QDate(2026, 3, 14);
    TaskCreateRequest request = taskCreateArguments(self);
    EXPECT_EQ(request.assigneeType, QStringLiteral("USER_ACCOUNT"));
    EXPECT_EQ(request.assigneeUuid, QStringLiteral("me"));
    EXPECT_FALSE(request.routingPolicyUuid);
    EXPECT_EQ(request.title, QStringLiteral("Order tips"));
    EXPECT_EQ(request.description, QStringLiteral("more"));
    // Notes made only of blanks become an empty text after trimming.
    EXPECT_EQ(request.notes, QString());
    EXPECT_EQ(request.priority, QStringLiteral("HIGH"));
    EXPECT_EQ(request.taskKind, QStringLiteral("MANUAL"));
    // Both a facility and an organization are set in the values; the facility wins.
    EXPECT_EQ(request.scopeType, QStringLiteral("FACILITY"));
    EXPECT_EQ(request.scopeUuid, QStringLiteral("fac-1"));
    EXPECT_FALSE(request.sourceResource || request.sourceUuid);
    // Goes through the same function as the code under test. That the conversion itself is right
    // is checked in the due date test above.
    EXPECT_EQ(request.dueAt, taskAssignmentDueAt(QDate(2026, 3, 14)));
    EXPECT_EQ(request.tenantId, QStringLiteral("ten-1"));

    TaskCreateValues policy = manualValues();
    policy.choice.useRoutingPolicy = true;
    policy.choice.selectedPolicy = QStringLiteral("p1");
    // Left over from another choice. It must not be sent while routing is on, so both assignee
    // fields are expected to be unset.
    policy.choice.selectedAssignee = QStringLiteral("g1");
    // With the source uuid as well this makes a record's task: the kind turns to RESOURCE and the
    // scope disappears, although the facility is still set.
    policy.sourceResource = QStringLiteral("laboratory.request");
    policy.sourceUuid = QStringLiteral("r1");
    request = taskCreateArguments(policy);
    EXPECT_EQ(request.routingPolicyUuid, QStringLiteral("p1"));
    EXPECT_FALSE(request.assigneeType || request.assigneeUuid);
    EXPECT_EQ(request.taskKind, QStringLiteral("RESOURCE"));
    EXPECT_FALSE(request.scopeType || request.scopeUuid);
    EXPECT_EQ(request.sourceResource, QStringLiteral("laboratory.request"));
    EXPECT_EQ(request.sourceUuid, QStringLiteral("r1"));
    // No day was chosen, so the field stays unset instead of holding an empty text.
    EXPECT_FALSE(request.dueAt);

    // The chosen type and id pass through unchanged, the same way for each of the three types.
    for (const char* type : {"WORK_GROUP", "USER_ACCOUNT", "QUEUE"}) {
        SCOPED_TRACE(type);
        TaskCreateValues chosen = manualValues();
        chosen.choice.assigneeType = QString::fromLatin1(type);
        chosen.choice.selectedAssignee = QStringLiteral("a1");
        // An empty source resource is no source: still a manual, scoped task.
        chosen.sourceResource = QString();
        request = taskCreateArguments(chosen);
        EXPECT_EQ(request.assigneeType, QString::fromLatin1(type));
        EXPECT_EQ(request.assigneeUuid, QStringLiteral("a1"));
        EXPECT_FALSE(request.routingPolicyUuid);
        EXPECT_EQ(request.taskKind, QStringLiteral("MANUAL"));
        EXPECT_EQ(request.scopeType, QStringLiteral("FACILITY"));
    }
}

// Wraps an exception without throwing it. The static type E is what gets stored, so pass the
// concrete exception: through a base type the rest would be sliced off, and a different catch
// clause would match.
template <typename E>
std::exception_ptr failureOf(E error) {
    return std::make_exception_ptr(std::move(error));
}

// The code is the same for all cases because the mapping reads only the status and the detail.
// Status 0 is used for a request that got no answer.
std::exception_ptr apiFailure(int status, const char* detail) {
    return failureOf(NuvraApiException(ApiError{QStringLiteral("E"), QString::fromUtf8(detail), status, std::nullopt}));
}

// Runs each kind of failure through the mapping and compares the banner text.
TEST(TaskAssignmentRules, SubmitErrorsByFailure) {
    struct Row {
        const char* name;
        std::exception_ptr failure;
        const char* text;
    };
    // The rows for 400 and 409 test both outcomes: a real detail is trimmed and kept, while a
    // stock phrase becomes a key. For the other statuses the detail is ignored, so "Missing
    // right." does not show up for the 403. The last rows are exceptions that come from no server
    // answer.
    const Row rows[] = {
        {"403", apiFailure(403, "Missing right."), "taskAssignmentAccessDenied"},
        {"400 with a detail", apiFailure(400, "  Title too long.  "), "Title too long."},
        {"409 with a detail", apiFailure(409, "Stale revision."), "Stale revision."},
        {"400 with the generic detail", apiFailure(400, "An API error occurred"), "taskAssignmentInvalid"},
        {"409 Bad Request", apiFailure(409, "Bad Request"), "taskAssignmentInvalid"},
        {"400 Forbidden", apiFailure(400, "Forbidden"), "taskAssignmentInvalid"},
        {"500", apiFailure(500, "boom"), "taskAssignmentServerError"},
        {"503", apiFailure(503, "down"), "taskAssignmentServerError"},
        {"401", apiFailure(401, "Expired."), "taskDetailUnauthorized"},
        {"404", apiFailure(404, "Gone."), "taskDetailNotFound"},
        {"no answer", apiFailure(0, "No connection."), "taskAssignmentNetworkError"},
        {"argument error", failureOf(std::invalid_argument("assigneeType is required without routingPolicyUuid.")),
         "taskAssignmentInvalid"},
        {"state error", failureOf(TaskServiceStateError(kTaskTenantRequired)), "taskAssignmentInvalid"},
        {"anything else", failureOf(std::runtime_error("odd")), "taskAssignmentNetworkError"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TaskAssignmentSubmitError shown = taskAssignmentSubmitError(row.failure);
        EXPECT_EQ(shown.text, QString::fromUtf8(row.text));
        // Works because the keys here begin with "task" and the server details in the table do
        // not. A new row whose detail begins with "task" would need a different check.
        EXPECT_EQ(shown.isServerDetail, !shown.text.startsWith(QLatin1String("task")));
    }
}

// Leaving out the target gives a policy whose label is just its name.
TaskRoutingPolicyModel policyOf(const char* uuid, bool active, const char* target = "") {
    TaskRoutingPolicyModel policy;
    policy.uuid = QString::fromLatin1(uuid);
    policy.name = QStringLiteral("Policy ") + policy.uuid;
    policy.targetDisplay = QString::fromLatin1(target);
    policy.isActive = active;
    return policy;
}

TEST(TaskAssignmentRules, OnlyActivePoliciesAreOfferedAndTheFirstIsPreselected) {
    // The inactive policy stands first, so code that simply took the first entry would fail. One
    // of the active ones has a target and the other has none, which covers both label forms.
    const std::vector<TaskRoutingPolicyModel> loaded{policyOf("p0", false), policyOf("p1", true, "Reception"),
                                                     policyOf("p2", true)};
    EXPECT_EQ(preselectedRoutingPolicy(loaded), QStringLiteral("p1"));
    const auto offered = activeRoutingPolicies(loaded);
    // Stops the test here on a wrong count, since the next lines index the list.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(routingPolicyText(offered[0]), QStringLiteral("Policy p1 → Reception"));
    EXPECT_EQ(routingPolicyText(offered[1]), QStringLiteral("Policy p2"));
    // With only inactive policies, or with none at all, nothing is preselected.
    EXPECT_FALSE(preselectedRoutingPolicy({policyOf("p0", false)}));
    EXPECT_FALSE(preselectedRoutingPolicy({}));
}

TEST(TaskAssignmentRules, PickerRuleNeedsAChosenItem) {
    EXPECT_EQ(taskAssigneePickerError(std::nullopt, QString()), QStringLiteral("autocomplete_field_required"));
    // An empty id counts as nothing chosen, and blanks count as nothing typed, so this equals the
    // untouched picker.
    EXPECT_EQ(taskAssigneePickerError(QString(), QStringLiteral("  ")), QStringLiteral("autocomplete_field_required"));
    // Typing a name is not enough; an item has to be picked from the list, and the message says
    // so.
    EXPECT_EQ(taskAssigneePickerError(std::nullopt, QStringLiteral("lab")), QStringLiteral("autocomplete_select_required"));
    // Once an item is chosen, the text in the field no longer matters.
    EXPECT_FALSE(taskAssigneePickerError(QStringLiteral("g1"), QStringLiteral("Lab group")));
}

TEST(TaskAssignmentRules, ReminderPresetsInOrder) {
    std::vector<int> minutes;
    for (const auto& preset : taskReminderPresets()) minutes.push_back(preset.minutes);
    // Pins the values as well as the order, from no reminder through "at the due time" to one week
    // before.
    EXPECT_EQ(minutes, (std::vector<int>{-1, 0, 15, 60, 1440, 10080}));
}

}  // namespace
}  // namespace nuvra
