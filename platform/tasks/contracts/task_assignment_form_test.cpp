// The assignment form against a loopback back end: what it shows, what it
// sends and how it ends.

#include "platform/tasks/contracts/task_assignment_dialog.h"
#include "platform/tasks/contracts/task_queue_autocomplete.h"

#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using tasks_test::envelope;
using tasks_test::kTasks;
using tasks_test::settle;
using tasks_test::tr;

using testing::runTask;
using testing::waitUntil;

const QString kPolicies = QStringLiteral("/api/v1/assignments/routing-policies/");
// Tests append "eligible/" to this for the fallback list.
const QString kQueues = QStringLiteral("/api/v1/assignments/queues/");

// The body of a refused request. For a 400 or 409 the form may show the detail as written, so
// tests can look for it in the banner.
Json failure(const char* detail) { return Json{{"success", false}, {"code", "E"}, {"detail", detail}}; }

// Runs one form at a time against the loopback back end. SetUp prepares the common case, a
// signed-in user who may assign and a create that succeeds, so a test only changes what it is
// about.
class TaskAssignmentForm : public ::testing::Test {
protected:
    void SetUp() override {
        tasks_test::startLocalization(QStringLiteral("en"));
        backend.start();
        signIn({"assignments.task.assign"});
        service = std::make_shared<PlatformTaskService>(
            PlatformTaskService::Options{tasks_test::clientOn(backend.baseUrl()), [] { return false; }});
        // The reminder reply below sits under "new-1" because the form posts the reminder to the
        // uuid that this reply returns.
        backend.on("POST", kTasks).reply(201, envelope(Json{{"uuid", "new-1"}, {"title", "Created"}}));
        backend.on("POST", kTasks + "new-1/reminders/").reply(201, envelope(Json{{"uuid", "r1"}}));
    }
    void TearDown() override {
        // The form goes first, while the identity and the service it was built with are still
        // there.
        form.reset();
        // The layout direction belongs to the whole application, so one left right-to-left by the
        // Arabic screenshots would reach the next test.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        tasks_test::resetTaskWorld(nullptr);
    }

    // Replaces the whole identity, so a test can call it again with other permissions. Do that
    // before open() so that the form is built under the new rights.
    void signIn(std::vector<std::string> permissions) {
        tasks_test::resetTaskWorld("ten-1", "fac-1");
        PlatformIdentityRuntime::instance().updateContextFromMap(
            Json{{"identity", {{"user_id", "me"}}},
                 {"execution", {{"tenant_id", "ten-1"}, {"facility_id", "fac-1"}, {"organization_id", "org-1"}}},
                 {"authorization", {{"effective_permissions", permissions}}},
                 {"session", {{"status", "ACTIVE"}}}});
    }

    // Returns a reference into the fixture. A second open() destroys the earlier form, so
    // references from the first call must not be used afterwards.
    TaskAssignmentDialog& open(TaskAssignmentInputs inputs) {
        inputs.taskService = service;
        form = std::make_unique<TaskAssignmentDialog>(std::move(inputs));
        // The form is also the context object, so the connection ends with it. The signal is
        // connected after construction, so anything emitted by the constructor would not be
        // recorded.
        QObject::connect(form.get(), &TaskAssignmentDialog::finished, form.get(),
                         [this](const std::optional<PlatformTaskModel>& task) { finished.push_back(task); });
        form->resize(560, 760);
        form->show();
        return *form;
    }

    // Starts the coroutine and waits up to 3000 ms. The result of the wait is not checked, so a
    // timeout shows up in the assertions that follow the call.
    void submit() {
        fireAndForget(form->submit());
        // After a success the form stays busy until it goes away.
        waitUntil([&] { return !form->isSubmitting() || form->isFinished(); }, std::chrono::milliseconds(3000));
    }

    testing::TestBackend backend;
    std::shared_ptr<PlatformTaskService> service;
    std::unique_ptr<TaskAssignmentDialog> form;
    // One entry for each finished signal, empty for a cancel. The size tells whether the form
    // ended, and whether it did so only once.
    std::vector<std::optional<PlatformTaskModel>> finished;
};

// Without a source record the form starts out assigned to the user. The id given in the inputs
// differs from the signed-in "me" to show which one is sent.
TEST_F(TaskAssignmentForm, ManualTaskGoesToTheSignedInUserWithItsReminder) {
    TaskAssignmentDialog& f = open({.currentUserId = QStringLiteral("someone-else")});
    EXPECT_TRUE(f.choice().assignToSelf);
    EXPECT_TRUE(f.selfSwitch()->isChecked());
    EXPECT_FALSE(f.reminderDropdown()->isVisibleTo(&f));  // no due date yet
    f.titleField()->setText(QStringLiteral("  Order tips "));
    f.notesField()->setPlainText(QStringLiteral(" soon "));
    // Counted from today so that the date does not slip into the past as time goes by.
    const QDate due = QDate::currentDate().addDays(2);
    f.setDueDate(due);
    EXPECT_TRUE(f.reminderDropdown()->isVisibleTo(&f));
    EXPECT_EQ(f.dueDateButton()->params().label, due.toString(QStringLiteral("yyyy-MM-dd")));
    // Zero is a real choice, "at the due time". Code that took it for "no reminder" would post
    // nothing, and the reminder check at the end would fail.
    f.setReminderOffset(0);
    submit();
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_TRUE(finished[0]);
    EXPECT_EQ(finished[0]->uuid, QStringLiteral("new-1"));

    const auto created = backend.requestsTo("POST", kTasks);
    ASSERT_EQ(created.size(), 1u);
    const Json body = created[0].json();
    EXPECT_EQ(body["assignee_type"], "USER_ACCOUNT");
    EXPECT_EQ(body["assignee_uuid"], "me");
    EXPECT_EQ(body["task_kind"], "MANUAL");
    // No source record and an active facility give a FACILITY scope; the organization org-1 is
    // passed over.
    EXPECT_EQ(body["scope_type"], "FACILITY");
    EXPECT_EQ(body["scope_uuid"], "fac-1");
    EXPECT_EQ(body["title"], "Order tips");
    EXPECT_EQ(body["notes"], "soon");
    EXPECT_EQ(body["priority"], "NORMAL");
    // Compared through the same conversion the form uses, so the test does not depend on the
    // machine's time zone.
    EXPECT_EQ(body["due_at"], taskAssignmentDueAt(due).toStdString());
    EXPECT_FALSE(body.contains("routing_policy_uuid"));
    const auto reminders = backend.requestsTo("POST", kTasks + "new-1/reminders/");
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].json()["offset_minutes"], 0);
}

// The task already exists when the reminder fails. If the form stayed open, sending it again would
// create a second task, so it must end with the first one.
TEST_F(TaskAssignmentForm, AFailedReminderStillFinishesWithTheTask) {
    backend.on("POST", kTasks + "new-1/reminders/").reply(500, failure("down"));
    TaskAssignmentDialog& f = open({});
    f.titleField()->setText(QStringLiteral("Calibrate"));
    // The reminder is offered only with a due date, so the date is set first.
    f.setDueDate(QDate::currentDate().addDays(1));
    f.setReminderOffset(60);
    submit();
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_TRUE(finished[0]);
    // One request means the failed reminder is not retried.
    EXPECT_EQ(backend.requestsTo("POST", kTasks + "new-1/reminders/").size(), 1u);
    EXPECT_TRUE(f.isFinished());
}

// A form for a record starts with WORK_GROUP and nobody chosen. Both mistakes are reported by the
// same submit, so the title check must not stop the assignee check.
TEST_F(TaskAssignmentForm, BlankTitleAndMissingAssigneeSendNothing) {
    TaskAssignmentDialog& f = open({.sourceResource = QStringLiteral("laboratory.request"), .sourceUuid = QStringLiteral("r1")});
    EXPECT_FALSE(f.choice().assignToSelf);
    EXPECT_EQ(f.choice().assigneeType, QStringLiteral("WORK_GROUP"));
    ASSERT_NE(f.picker(), nullptr);
    f.titleField()->setText(QStringLiteral("   "));
    submit();
    EXPECT_EQ(f.titleError(), tr("taskTitleLabel"));
    // Nothing was typed into the picker, so this is the "required" message and not the one for
    // text typed without choosing an item.
    EXPECT_EQ(f.pickerError(), tr("autocomplete_field_required"));
    EXPECT_TRUE(backend.requestsTo("POST", kTasks).empty());
    EXPECT_TRUE(finished.empty());

    f.titleField()->setText(QStringLiteral("Check sample"));
    // The type is set before the assignee because changing the type clears the chosen one.
    f.onAssigneeTypeChanged(QStringLiteral("USER_ACCOUNT"));
    f.selectAssignee(QStringLiteral("u-7"));
    submit();
    ASSERT_EQ(finished.size(), 1u);
    // Other requests may follow the create, so when the last one went elsewhere the create is
    // looked up by method and path.
    const Json body =
        backend.lastRequest().path == kTasks ? backend.lastRequest().json() : backend.requestsTo("POST", kTasks).front().json();
    EXPECT_EQ(body["assignee_type"], "USER_ACCOUNT");
    EXPECT_EQ(body["assignee_uuid"], "u-7");
    EXPECT_EQ(body["task_kind"], "RESOURCE");
    EXPECT_EQ(body["source_resource"], "laboratory.request");
    // A record's task carries its source instead of a scope, even though fac-1 is active.
    EXPECT_FALSE(body.contains("scope_type"));
}

TEST_F(TaskAssignmentForm, WithoutTheRightNoAssigneeIsOfferedAndTheRecordTaskIsRefused) {
    // Replaces the permissions granted in SetUp, before the form is opened.
    signIn({});
    TaskAssignmentDialog& f = open({.sourceResource = QStringLiteral("laboratory.request"), .sourceUuid = QStringLiteral("r1")});
    EXPECT_FALSE(f.canAssign());
    EXPECT_FALSE(f.selfSwitch()->isEnabled());
    EXPECT_FALSE(f.routingSwitch()->isVisibleTo(&f));
    EXPECT_FALSE(f.typeSelector()->isVisibleTo(&f));
    // A valid title, so that only the missing assignee can be the reason for the refusal.
    f.titleField()->setText(QStringLiteral("Check"));
    submit();
    // The refusal appears in the banner, since this user is offered no controls for choosing an
    // assignee.
    EXPECT_EQ(f.errorText(), tr("taskAssignmentInvalid"));
    EXPECT_TRUE(backend.requestsTo("POST", kTasks).empty());
    EXPECT_TRUE(finished.empty());
}

TEST_F(TaskAssignmentForm, RoutingPoliciesLoadOncePreselectTheFirstActiveAndMustBeChosen) {
    // The inactive policy comes first to show that it is skipped. "p1" has no is_active entry and
    // still counts as active.
    backend.on("GET", kPolicies)
        .reply(200, envelope(Json{{"results", Json::array({Json{{"uuid", "p0"}, {"name", "Old"}, {"is_active", false}},
                                                           Json{{"uuid", "p1"}, {"name", "Reception"}}})}}));
    TaskAssignmentDialog& f = open({.sourceResource = QStringLiteral("laboratory.request"), .sourceUuid = QStringLiteral("r1")});
    f.onUseRoutingPolicyChanged(true);
    ASSERT_TRUE(waitUntil([&] { return !f.isLoadingPolicies() && !f.routingPolicies().empty(); }));
    // The load asks only for policies that fit the source record.
    EXPECT_EQ(backend.requestsTo("GET", kPolicies).front().queryValue("source_resource"), "laboratory.request");
    EXPECT_EQ(f.choice().selectedPolicy, QStringLiteral("p1"));
    // "p1" has no target, so its label is the bare name, and the inactive "Old" is not listed.
    EXPECT_EQ(f.policyDropdown()->viewParams().optionLabels, QStringList{QStringLiteral("Reception")});

    // Switching off and on clears the chosen policy but keeps the loaded list. Only a fresh load
    // preselects, so the choice is now empty although "p1" is still offered.
    f.onUseRoutingPolicyChanged(false);
    f.onUseRoutingPolicyChanged(true);
    EXPECT_EQ(backend.requestsTo("GET", kPolicies).size(), 1u);
    EXPECT_FALSE(f.choice().selectedPolicy);
    f.titleField()->setText(QStringLiteral("Route me"));
    submit();
    // The missing policy stops the submit in the form, so the single create request read below
    // comes from the second submit.
    EXPECT_EQ(f.errorText(), tr("taskSelectRoutingPolicy"));
    f.selectRoutingPolicy(QStringLiteral("p1"));
    submit();
    ASSERT_EQ(finished.size(), 1u);
    const Json body = backend.requestsTo("POST", kTasks).front().json();
    EXPECT_EQ(body["routing_policy_uuid"], "p1");
    // A routed task names the policy and no assignee type; taskCreateArguments fills one or the
    // other.
    EXPECT_FALSE(body.contains("assignee_type"));
}

// A failed load leaves no list behind, and that is what lets the next switch on ask the server
// again.
TEST_F(TaskAssignmentForm, AFailedPolicyLoadTurnsRoutingOffAndIsTriedAgain) {
    backend.on("GET", kPolicies).reply(500, failure("down"));
    // An empty source counts as none, so the request must carry no query at all.
    TaskAssignmentDialog& f = open({.sourceResource = QString()});
    f.onUseRoutingPolicyChanged(true);
    ASSERT_TRUE(waitUntil([&] { return !f.isLoadingPolicies() && !f.choice().useRoutingPolicy; }));
    EXPECT_TRUE(backend.requestsTo("GET", kPolicies).front().rawQuery.isEmpty());
    // The failure shows only in the switch going back off; the banner stays empty.
    EXPECT_EQ(f.errorText(), QString());
    f.onUseRoutingPolicyChanged(true);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", kPolicies).size() == 2u; }));
}

TEST_F(TaskAssignmentForm, TheQueueChoiceStartsOneStoredLoadThatFallsBackToEligible) {
    // The full list is refused with 403, which makes the load go on to the eligible list.
    backend.on("GET", kQueues).reply(403, failure("Missing right."));
    backend.on("GET", kQueues + "eligible/")
        .reply(200, envelope(Json::array(
                        {Json{{"uuid", "q1"}, {"name", "Desk"}},
                         Json{{"uuid", "q2"}, {"name", "Lab desk"}, {"scope_type", "facility"}, {"scope_uuid", "fac-1"}}})));
    TaskAssignmentDialog& f = open({.sourceResource = QStringLiteral("laboratory.request"), .sourceUuid = QStringLiteral("r1")});
    EXPECT_FALSE(f.hasStoredQueueLoad());
    f.onAssigneeTypeChanged(QStringLiteral("QUEUE"));
    EXPECT_TRUE(f.hasStoredQueueLoad());
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", kQueues + "eligible/").size() == 1u; }));
    // Leaving QUEUE and coming back must reuse the stored load. The request counts at the end
    // would be 2 if it started over.
    f.onAssigneeTypeChanged(QStringLiteral("WORK_GROUP"));
    f.onAssigneeTypeChanged(QStringLiteral("QUEUE"));
    auto* picker = qobject_cast<TaskQueueAutocomplete*>(f.picker());
    // A null here means the form shows some other kind of picker for QUEUE.
    ASSERT_NE(picker, nullptr);
    // The search takes its items from the stored load and sends no list request of its own.
    const auto page = runTask(picker->field()->settings().provider->search({}));
    ASSERT_EQ(page.items.size(), 1u);  // "Desk" is a tenant queue: not in facility fac-1
    EXPECT_EQ(page.items[0].uuid, QStringLiteral("q2"));
    EXPECT_EQ(backend.requestsTo("GET", kQueues).size(), 1u);
    EXPECT_EQ(backend.requestsTo("GET", kQueues + "eligible/").size(), 1u);
}

// Reassigning changes who has the task and nothing else, so the fields for creating one are absent
// or disabled, and their values stay out of the body.
TEST_F(TaskAssignmentForm, ReassignSendsNeitherPriorityNorDueDateAndShowsTheServersDetail) {
    // A 409 with its own detail is shown as written; a generic detail would become a translated
    // text instead.
    backend.on("POST", kTasks + "t-9/reassign/").reply(409, failure("The task changed meanwhile."));
    TaskAssignmentDialog& f = open({.taskUuid = QStringLiteral("t-9")});
    EXPECT_EQ(f.selfSwitch(), nullptr);
    EXPECT_EQ(f.titleField(), nullptr);
    // The priority and due date controls exist in this mode but are disabled, unlike the title
    // field, which is null.
    EXPECT_FALSE(f.priorityDropdown()->isEnabled());
    EXPECT_FALSE(f.dueDateButton()->params().isEnabled());
    f.onAssigneeTypeChanged(QStringLiteral("USER_ACCOUNT"));
    f.selectAssignee(QStringLiteral("u-2"));
    f.reasonField()->setText(QStringLiteral(" on leave "));
    submit();
    EXPECT_EQ(f.errorText(), QStringLiteral("The task changed meanwhile."));
    // Idle again after the failure, so the user can change something and send once more.
    EXPECT_FALSE(f.isSubmitting());
    const Json body = backend.requestsTo("POST", kTasks + "t-9/reassign/").front().json();
    EXPECT_EQ(body["new_assignee_type"], "USER_ACCOUNT");
    EXPECT_EQ(body["new_assignee_uuid"], "u-2");
    EXPECT_EQ(body["reason"], "on leave");
    EXPECT_FALSE(body.contains("priority"));
    EXPECT_FALSE(body.contains("due_at"));
    EXPECT_TRUE(finished.empty());
}

TEST_F(TaskAssignmentForm, CancelFinishesWithNothingOnce) {
    TaskAssignmentDialog& f = open({});
    f.cancelButton()->click();
    // Comes after the cancel and must be ignored. If it counted, there would be two entries, the
    // second one holding a task.
    f.finish(PlatformTaskModel{});
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0]);
}

// Saves pictures of the three forms in English and Arabic. The only check is the layout direction
// of the reassign form.
TEST_F(TaskAssignmentForm, Screenshots) {
    testing::ScreenshotLook look;
    for (const char* language : {"en", "ar"}) {
        const QString lang = QString::fromLatin1(language);
        // The language is set before the forms are opened, so that they are built in it.
        tasks_test::speakForScreenshots(lang);
        TaskAssignmentDialog& self = open({});
        // A fixed date, because one counted from today would change the picture every day.
        self.setDueDate(QDate(2027, 1, 15));
        settle();
        testing::saveScreenshot(&self, QStringLiteral("tasks"), QStringLiteral("assign_dialog_create_self_") + lang);
        // Destroys the form behind self, which is why its picture has been saved already.
        TaskAssignmentDialog& page = open({.sourceResource = QStringLiteral("laboratory.request"),
                                           .sourceUuid = QStringLiteral("r1"),
                                           .defaultTitle = QStringLiteral("Review request"),
                                           .asPage = true});
        page.resize(1000, 760);
        for (const char* type : {"WORK_GROUP", "USER_ACCOUNT", "QUEUE"}) {
            page.onAssigneeTypeChanged(QString::fromLatin1(type));
            settle();
            // The type goes into the name in lower case, for example "assign_page_work_group_en".
            testing::saveScreenshot(
                &page, QStringLiteral("tasks"),
                QStringLiteral("assign_page_") + QString::fromLatin1(type).toLower() + QLatin1Char('_') + lang);
        }
        TaskAssignmentDialog& reassign = open({.taskUuid = QStringLiteral("t-9")});
        settle();
        testing::saveScreenshot(&reassign, QStringLiteral("tasks"), QStringLiteral("assign_dialog_reassign_") + lang);
        EXPECT_EQ(reassign.layoutDirection(), lang == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

}  // namespace
}  // namespace nuvra
