// The completion form's checks and result, and the start states of the task
// action dialogs.

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "platform/tasks/widgets/task_completion_dialog.h"
#include "platform/tasks/widgets/task_dialog_start_states.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace nuvra {
namespace {

using tasks_test::envelope;

using testing::runTask;
using testing::waitUntil;

// Leaves "type" out when it is null and "required" out when it is not given, so a test can reach
// the defaults for absent entries; passing false for `required` writes an explicit false.
Json field(const char* key, const char* type, std::optional<bool> required = std::nullopt) {
    Json f{{"key", key}};
    if (type != nullptr) f["type"] = type;
    if (required) f["required"] = *required;
    return f;
}

// Sets the contract directly on the model, with no checklist, attachments or assignment mode; each
// test adds just what its case needs.
PlatformTaskModel contractTask(Json contract) {
    PlatformTaskModel task;
    task.uuid = QStringLiteral("t1");
    task.completionContract = std::move(contract);
    return task;
}

TaskParticipantModel participantIn(const char* state) {
    TaskParticipantModel participant;
    participant.uuid = QStringLiteral("p1");
    participant.state = QString::fromLatin1(state);
    return participant;
}

// Runs the check without a dialog, one row per case. Each row has a task, an optional participant,
// a step that fills the inputs, and either the expected error key or the expected data.
TEST(TaskCompletionChecks, ContractCases) {
    const Json checklistContract{{"require_checklist_complete", true},
                                 {"required_fields", Json::array({field("summary", "string")})}};
    PlatformTaskModel openItem = contractTask(checklistContract);
    // The last value leaves the item open, which is what makes the checklist incomplete.
    openItem.checklist = {TaskChecklistItemModel{QStringLiteral("i1"), QStringLiteral("Check"), 0, false}};
    PlatformTaskModel sequential = openItem;
    sequential.assignmentMode = QStringLiteral("SEQUENTIAL");
    PlatformTaskModel roles = contractTask(Json{{"required_attachment_roles", Json::array({"EVIDENCE", "REPORT"})}});
    TaskAttachmentModel evidence;
    evidence.role = QStringLiteral("EVIDENCE");
    // This attachment has no role set and must not stand in for the missing REPORT.
    TaskAttachmentModel general;
    roles.attachments = {evidence, general};
    // "extra" is an optional number: left blank, it is absent from the data.
    const Json numberContract{{"required_fields", Json::array({field("reading", "number"), field("extra", "number", false)})}};
    const Json dateContract{{"required_fields", Json::array({field("checked_on", "date")})}};
    const Json boolContract{{"required_fields", Json::array({field("verified", "boolean")})}};
    // "colour" is not a known type and is handled as text. Unlike a blank optional number, the
    // blank optional text "hint" is still sent, as an empty string.
    const Json otherTypeContract{{"required_fields", Json::array({field("colour", "colour"), field("hint", "string", false)})}};

    struct Row {
        const char* name;
        PlatformTaskModel task;
        std::optional<TaskParticipantModel> participant;
        std::function<void(TaskCompletionInputs&)> fill;
        const char* error;  // empty: accepted
        Json data;
    };
    // Makes a fill step that stores the given texts by key. Fields it does not name keep their
    // initial blank text.
    const auto texts = [](std::initializer_list<std::pair<const char*, const char*>> values) {
        // An initializer_list's array ends with the full expression: the rows keep a copy.
        return [values = std::vector<std::pair<const char*, const char*>>(values)](TaskCompletionInputs& in) {
            for (const auto& [k, v] : values) in.texts.insert(QString::fromLatin1(k), QString::fromLatin1(v));
        };
    };
    // The first row leaves "summary" blank too, yet reports the checklist, so the checklist is
    // checked before the fields. In sequential mode an open checklist blocks the task itself and
    // an ACTIVE participant, but not a PENDING one. For numbers, " 12 " is trimmed and gives 12,
    // while "  " is blank after trimming and reports a required field, not an invalid one.
    const std::vector<Row> rows{
        {"open checklist first", openItem, std::nullopt, [](auto&) {}, "taskCompletionErrorChecklistIncomplete", {}},
        {"sequential for the task itself",
         sequential,
         std::nullopt,
         texts({{"summary", "ok"}}),
         "taskCompletionErrorChecklistIncomplete",
         {}},
        {"sequential, waiting participant skips", sequential, participantIn("PENDING"), texts({{"summary", " ok "}}), "",
         Json{{"summary", "ok"}}},
        {"sequential, active participant checks",
         sequential,
         participantIn("ACTIVE"),
         texts({{"summary", "ok"}}),
         "taskCompletionErrorChecklistIncomplete",
         {}},
        {"a role missing", roles, std::nullopt, [](auto&) {}, "taskCompletionErrorAttachmentRoleMissing", {}},
        {"integer", contractTask(numberContract), std::nullopt, texts({{"reading", " 12 "}}), "", Json{{"reading", 12}}},
        {"real", contractTask(numberContract), std::nullopt, texts({{"reading", "12.5"}}), "", Json{{"reading", 12.5}}},
        {"not a number",
         contractTask(numberContract),
         std::nullopt,
         texts({{"reading", "12a"}}),
         "taskCompletionErrorFieldInvalid",
         {}},
        {"nan", contractTask(numberContract), std::nullopt, texts({{"reading", "nan"}}), "taskCompletionErrorFieldInvalid", {}},
        {"inf", contractTask(numberContract), std::nullopt, texts({{"reading", "inf"}}), "taskCompletionErrorFieldInvalid", {}},
        {"overflow",
         contractTask(numberContract),
         std::nullopt,
         texts({{"reading", "1e999"}}),
         "taskCompletionErrorFieldInvalid",
         {}},
        {"required number empty",
         contractTask(numberContract),
         std::nullopt,
         texts({{"reading", "  "}}),
         "taskCompletionErrorFieldRequired",
         {}},
        {"optional number given", contractTask(numberContract), std::nullopt, texts({{"reading", "1"}, {"extra", "-2"}}), "",
         Json{{"reading", 1}, {"extra", -2}}},
        {"date missing", contractTask(dateContract), std::nullopt, [](auto&) {}, "taskCompletionErrorFieldRequired", {}},
        {"date picked", contractTask(dateContract), std::nullopt,
         [](TaskCompletionInputs& in) { in.dates.insert(QStringLiteral("checked_on"), QDate(2025, 3, 5)); }, "",
         Json{{"checked_on", "2025-03-05"}}},
        {"boolean untouched", contractTask(boolContract), std::nullopt, [](auto&) {}, "", Json{{"verified", false}}},
        {"other type is text, optional empty text sent", contractTask(otherTypeContract), std::nullopt,
         texts({{"colour", "red"}}), "", Json{{"colour", "red"}, {"hint", ""}}},
        {"absent required counts as required",
         contractTask(otherTypeContract),
         std::nullopt,
         [](auto&) {},
         "taskCompletionErrorFieldRequired",
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The inputs start from the row's own fields, as in a fresh form, and `fill` runs
        // afterwards so that its values replace the initial ones.
        TaskCompletionInputs inputs = initialTaskCompletionInputs(taskCompletionFields(row.task));
        row.fill(inputs);
        // The spaces around the remarks check that they are trimmed in every accepted row.
        inputs.remarks = QStringLiteral("  done  ");
        const TaskCompletionCheck check = checkTaskCompletion(row.task, row.participant, inputs);
        EXPECT_EQ(check.errorKey, QString::fromLatin1(row.error));
        if (*row.error == '\0') {
            // An ASSERT, because the lines below read through the optional; a failure here ends
            // the test and skips the remaining rows.
            ASSERT_TRUE(check.result);
            EXPECT_EQ(check.result->completionData, row.data);
            EXPECT_EQ(check.result->remarks, QStringLiteral("done"));
        } else {
            // A refused check must carry no result, so a caller cannot send data along with an
            // error.
            EXPECT_FALSE(check.result);
        }
    }
}

// Of the five entries, the one with an empty key, the one without a key and the bare 7 are dropped
// without an error. That leaves "a", which gets the type "string" and its key as label, and "b",
// which keeps its own type and label.
TEST(TaskCompletionChecks, FieldsSkipEmptyKeysAndDefaultToText) {
    const PlatformTaskModel task = contractTask(
        Json{{"required_fields", Json::array({Json{{"key", ""}}, Json{{"type", "number"}}, Json{{"key", "a"}}, 7,
                                              Json{{"key", "b"}, {"type", "boolean"}, {"label_i18n", {{"en", "B"}}}}})}});
    const auto fields = taskCompletionFields(task);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].type, QStringLiteral("string"));
    EXPECT_EQ(fields[0].label, QStringLiteral("a"));
    EXPECT_EQ(fields[1].label, QStringLiteral("B"));
    const TaskCompletionInputs start = initialTaskCompletionInputs(fields);
    // Text fields get a blank entry from the start, and "b" is not among them because it is a
    // boolean.
    EXPECT_EQ(start.texts.keys(), QStringList{"a"});
    // The fallback is true, so reading false proves that an entry for "b" was really stored.
    EXPECT_EQ(start.booleans.value(QStringLiteral("b"), true), false);
}

class TaskCompletionForm : public ::testing::Test {
protected:
    void SetUp() override { PlatformLocalizationEngine::resetForTesting(); }
};

// Opens the dialog twice through show(): first with an open checklist, where submit is refused and
// the user cancels, then with a completed one, where submit closes it with a result.
TEST_F(TaskCompletionForm, SubmitShowsTheFirstErrorThenCloses) {
    PlatformTaskModel task =
        contractTask(Json{{"require_checklist_complete", true},
                          {"required_fields", Json::array({field("reading", "number"), field("verified", "boolean")})}});
    task.checklist = {TaskChecklistItemModel{QStringLiteral("i1"), QStringLiteral("Check"), 0, false}};
    QWidget context;
    // The outer optional tells whether show() has completed, the inner one whether it brought a
    // result. A cancelled dialog therefore sets the outer and leaves the inner empty.
    std::optional<std::optional<TaskCompletionResult>> outcome;
    // A coroutine lambda reads its captures through the closure object, so the closure is kept in
    // a named variable that lives across the awaits. `task` is captured by reference and read at
    // each call, which lets the second opening see the completed checklist.
    auto opening = [&]() -> QCoro::Task<> { outcome = co_await TaskCompletionDialog::show(&context, task); };
    fireAndForget(opening());
    TaskCompletionDialog* dialog = nullptr;
    // Searches for the visible dialog, since a closed one may still be a child of `context` during
    // the second opening.
    const auto shown = [&] {
        for (auto* candidate : context.findChildren<TaskCompletionDialog*>()) {
            if (candidate->isVisible()) dialog = candidate;
        }
        return dialog != nullptr;
    };
    ASSERT_TRUE(waitUntil(shown));
    dialog->textInput(QStringLiteral("reading"))->setText(QStringLiteral("7"));
    dialog->submitButton()->click();
    EXPECT_EQ(dialog->errorMessage(), PlatformLocalizationEngine::translate(u"taskCompletionErrorChecklistIncomplete"));
    // A refused submit leaves the dialog open, so show() has not completed yet.
    EXPECT_FALSE(outcome.has_value());
    dialog->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->has_value());

    task.checklist.front().isCompleted = true;
    // Both `outcome` and, below, `dialog` have to be cleared before waiting again. Otherwise the
    // waits would succeed at once on the first run's values, and the test would go on with a
    // closed dialog.
    outcome.reset();
    fireAndForget(opening());
    dialog = nullptr;
    ASSERT_TRUE(waitUntil(shown));
    dialog->textInput(QStringLiteral("reading"))->setText(QStringLiteral("7.25"));
    dialog->findChild<QCheckBox*>(QStringLiteral("task_completion_field_verified"))->setChecked(true);
    dialog->remarksInput()->setPlainText(QStringLiteral(" all good "));
    dialog->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    ASSERT_TRUE(outcome->has_value());
    EXPECT_EQ((*outcome)->remarks, QStringLiteral("all good"));
    // The data holds the number and the ticked box under their field keys; the remarks are
    // returned separately.
    EXPECT_EQ((*outcome)->completionData, (Json{{"reading", 7.25}, {"verified", true}}));
}

TEST(TaskCompletionText, PlaceholdersAreReplaced) {
    tasks_test::startLocalization(QStringLiteral("en"));
    // Makes sure the untranslated pattern really contains the placeholder, since the check for its
    // absence below would otherwise pass without any replacement.
    ASSERT_TRUE(PlatformLocalizationEngine::translate(u"taskCompletionChecklistPending").contains(QStringLiteral("{count}")));
    const QString pending = TaskCompletionDialog::translate(QStringLiteral("taskCompletionChecklistPending"),
                                                            {{QStringLiteral("count"), QStringLiteral("3")}});
    EXPECT_FALSE(pending.contains(QStringLiteral("{count}")));
    EXPECT_TRUE(pending.startsWith(QStringLiteral("3 ")));
    // The engine is shared by the whole process, so it is reset here to keep this language from
    // reaching later tests.
    PlatformLocalizationEngine::resetForTesting();
}

TEST(TaskDialogStartStates, RoutePoliciesAndAdvancedPanelAndEditAndAssignment) {
    TaskRoutingPolicyModel retired;
    retired.uuid = QStringLiteral("old");
    retired.isActive = false;
    TaskRoutingPolicyModel first;
    first.uuid = QStringLiteral("p1");
    TaskRoutingPolicyModel second;
    second.uuid = QStringLiteral("p2");
    // The inactive policy comes first on purpose: the selection has to be the first active one,
    // "p1", not the first received.
    const RoutePolicyStart offered = routePolicyStart({retired, first, second});
    ASSERT_EQ(offered.policies.size(), 2u);
    EXPECT_EQ(offered.selectedUuid, QStringLiteral("p1"));
    const RoutePolicyStart none = routePolicyStart({retired});
    EXPECT_TRUE(none.policies.empty());
    EXPECT_FALSE(none.selectedUuid);

    PlatformTaskModel task;
    task.assignmentMode = QStringLiteral("SEQUENTIAL");
    TaskParticipantModel group;
    group.assigneeType = QStringLiteral("WORK_GROUP");
    group.assigneeUuid = QStringLiteral("wg1");
    group.displayName = QStringLiteral("Bench team");
    group.sequenceOrder = 2;
    group.isRequired = false;
    // An inactive copy of the same participant, placed ahead of it below, so that only the active
    // flag can explain why one draft is left.
    TaskParticipantModel gone = group;
    gone.isActive = false;
    task.participants = {gone, group};
    // The flag is still off here, so the task's own "SEQUENTIAL" is not used.
    EXPECT_EQ(advancedAssignmentStart(task).mode, QStringLiteral("ANY_ONE"));
    task.advancedAssignmentEnabled = true;
    const AdvancedAssignmentStart panel = advancedAssignmentStart(task);
    EXPECT_EQ(panel.mode, QStringLiteral("SEQUENTIAL"));
    ASSERT_EQ(panel.drafts.size(), 1u);
    // Comparing the dumped text also fixes the order of the keys, which is the order toJson() sets
    // them in, and shows that "Bench team" is not sent.
    EXPECT_EQ(panel.drafts[0].toJson().dump(),
              R"({"assignee_type":"WORK_GROUP","assignee_uuid":"wg1","sequence_order":2,"is_required":false})");

    task.title = QStringLiteral("T");
    // Present but empty, which must be treated like no due date at all.
    task.dueAt = QString();
    EXPECT_FALSE(taskEditStart(task).dueAt);
    task.dueAt = QStringLiteral("next week");
    EXPECT_FALSE(taskEditStart(task).dueAt);
    task.dueAt = QStringLiteral("2026-12-31T12:00:00.000Z");
    ASSERT_TRUE(taskEditStart(task).dueAt);
    // Both sides are compared in UTC, so the result does not depend on the time zone of the
    // machine.
    EXPECT_EQ(taskEditStart(task).dueAt->toUTC(), QDateTime(QDate(2026, 12, 31), QTime(12, 0), Qt::UTC));
    EXPECT_EQ(taskEditStart(task).title, QStringLiteral("T"));

    EXPECT_FALSE(assignmentStartsSelfAssigned(QStringLiteral("t1"), std::nullopt));
    EXPECT_FALSE(assignmentStartsSelfAssigned(std::nullopt, QStringLiteral("laboratory.sample")));
    EXPECT_TRUE(assignmentStartsSelfAssigned(std::nullopt, std::nullopt));
    // An empty uuid means there is no task to reassign, so it gives the same answer as none.
    EXPECT_TRUE(assignmentStartsSelfAssigned(QString(), std::nullopt));
}

// Runs the two loading coroutines against a local HTTP back end, through a real service and
// client.
class TaskDialogLoads : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        tasks_test::resetTaskWorld("ten-1");
    }
    void TearDown() override { tasks_test::resetTaskWorld(nullptr); }
    // Takes the base URL of the back end, so it may only be called once SetUp() has started it.
    PlatformTaskService service() {
        return PlatformTaskService({tasks_test::clientOn(backend.baseUrl()), [] { return false; }});
    }

    testing::TestBackend backend;
};

TEST_F(TaskDialogLoads, PoliciesFilteredBySourceAndQueuesThatFailAreEmpty) {
    // "p1" has no "is_active" entry and counts as active, so it is selected over the inactive "p0"
    // before it.
    backend.on("GET", "/api/v1/assignments/routing-policies/")
        .reply(200, envelope(Json::array({Json{{"uuid", "p0"}, {"is_active", false}}, Json{{"uuid", "p1"}}})));
    // The coroutines hold this service by reference, so it is a local that outlives each runTask()
    // call.
    auto calls = service();
    PlatformTaskModel task;
    const RoutePolicyStart all = runTask(loadRoutePolicyStart(calls, task));
    // A task without a source resource sends no query at all, not an empty "source_resource"
    // parameter.
    EXPECT_TRUE(backend.lastRequest().rawQuery.isEmpty());
    EXPECT_EQ(all.selectedUuid, QStringLiteral("p1"));
    task.sourceResource = QStringLiteral("laboratory.sample");
    runTask(loadRoutePolicyStart(calls, task));
    EXPECT_EQ(backend.lastRequest().rawQuery, "source_resource=laboratory.sample");

    // Registering the same route again replaces its answer, here with a server error.
    backend.on("GET", "/api/v1/assignments/routing-policies/").reply(500, Json{{"detail", "down"}});
    const RoutePolicyStart failed = runTask(loadRoutePolicyStart(calls, task));
    EXPECT_TRUE(failed.policies.empty());
    // The error reaches the caller as text inside the start state; an exception out of runTask()
    // would fail the test.
    EXPECT_FALSE(failed.errorText.isEmpty());

    backend.on("GET", "/api/v1/assignments/queues/")
        .reply(200, envelope(Json::array({Json{{"uuid", "q1"}}, Json{{"uuid", "q2"}, {"is_active", false}}})));
    const auto queues = runTask(loadActiveQueues(calls));
    ASSERT_EQ(queues.size(), 1u);
    EXPECT_EQ(queues[0].uuid, QStringLiteral("q1"));
    backend.on("GET", "/api/v1/assignments/queues/").reply(500, Json{{"detail", "down"}});
    // A failed queue load looks the same to the caller as a tenant without active queues: an empty
    // list and no error text.
    EXPECT_TRUE(runTask(loadActiveQueues(calls)).empty());
}

}  // namespace
}  // namespace nuvra
