/*
 * Drives the routing page and its two creation dialogs against a fake back end, then checks the
 * requests sent and what the widgets show. A test usually sets its answers first, builds the page,
 * which loads by itself, and lets it settle before acting. Held routes freeze a request so that
 * the state in between can be checked. Dialog tests start the creation task, fill in the open
 * dialog and then run the task to its end.
 */
#include "platform/tasks/admin/presentation/task_routing_admin_page.h"

#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/tasks/admin/presentation/task_routing_policy_dialog.h"
#include "platform/tasks/admin/presentation/task_routing_queue_dialog.h"
#include "platform/tasks/admin/presentation/task_routing_test_support.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>

namespace nuvra {
namespace {

using namespace routing_test;
using testing::runTask;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class TaskRoutingPage : public RoutingPageTest {};

// Covers the order of the two reads, the filter by owner and the headers. Of four queues, q3
// belongs to an organization and q4 to fac-2, so two remain. q2 spells its scope type in lower
// case: it still counts as the facility's own, but its subtitle carries the tenant label.
TEST_F(TaskRoutingPage, LoadsQueuesThenPoliciesAndKeepsTheFacilitysOwn) {
    testing::Route& queues =
        backend.on("GET", kQueues)
            .reply(200, envelope(Json::array(
                            {queueJson("q1", "LAB", "FACILITY", "fac-1"), queueJson("q2", "LOW", "facility", "fac-1"),
                             queueJson("q3", "ORG", "ORGANIZATION", "org-1"), queueJson("q4", "OTHER", "FACILITY", "fac-2")})));
    // The policies come wrapped in a "results" object and the queues as a plain array, so both
    // shapes of answer are read here.
    backend.on("GET", kPolicies)
        .reply(200, envelope(Json{{"results", Json::array({policyJson("p1", "P-LAB", "FACILITY", "fac-1"),
                                                           policyJson("p2", "P-TEN", "TENANT", "ten-1")})}}));
    // Must come before the page is built, as the constructor already sends the first request.
    queues.hold();
    auto routing = page();
    ASSERT_TRUE(testing::waitUntil([&] { return queues.heldCount() == 1; }));
    // Gives a policy request sent too early the time to arrive; without the pause a count of zero
    // would prove little.
    QTest::qWait(50);
    // The second list waits for the first.
    EXPECT_EQ(getsOf(kPolicies), 0);
    EXPECT_TRUE(routing->isLoading());
    queues.release();
    settle(*routing);
    EXPECT_EQ(getsOf(kPolicies), 1);
    EXPECT_EQ(routing->queueLines(), (QStringList{"LAB • taskScopeFacility", "LOW • taskScopeTenant"}));
    EXPECT_EQ(routing->policyLines(), (QStringList{"P-LAB • taskAssigneeWorkGroup: Collectors • taskRoutingStrategyFixed"}));
    // Goes through the requests of both lists, so neither may go out without the tenant and
    // facility headers.
    for (const auto& request : backend.requests()) {
        EXPECT_EQ(request.header("x-tenant-id"), "ten-1");
        EXPECT_EQ(request.header("x-facility-id"), "fac-1");
    }
}

// Organization and facility are set, so the absent tenant alone must stop the load and both
// creations. The answers are in place, which means a request that did go out would be counted
// rather than fail.
TEST_F(TaskRoutingPage, WithoutATenantNothingIsSentAndNothingOpens) {
    signIn(nullptr, "org-1", "fac-1");
    answer(Json::array(), Json::array());
    auto routing = page();
    settle(*routing);
    EXPECT_TRUE(routing->error().has_value());
    runTask(routing->createQueue());
    EXPECT_EQ(toastText(), QStringLiteral("taskRoutingTenantRequired"));
    // Clears the first toast, so the next check cannot pass on the old text.
    host.hideCurrent();
    runTask(routing->createPolicy());
    EXPECT_EQ(toastText(), QStringLiteral("taskRoutingTenantRequired"));
    EXPECT_EQ(window.findChild<QDialog*>(), nullptr);
    EXPECT_EQ(backend.requestCount(), 0);
}

// The ids hold a slash and a space on purpose: in the path they must appear as q%2F1 and p%201, or
// the slash would split the id into two segments.
TEST_F(TaskRoutingPage, SwitchesPatchTheActiveFlagAndReload) {
    answer(Json::array({queueJson("q/1", "LAB", "FACILITY", "fac-1")}),
           Json::array({policyJson("p 1", "P-LAB", "FACILITY", "fac-1")}));
    backend.on("PATCH", "/api/v1/assignments/queues/q%2F1/").reply(200, envelope(queueJson("q/1", "LAB", "FACILITY", "fac-1")));
    backend.on("PATCH", "/api/v1/assignments/routing-policies/p%201/")
        .reply(200, envelope(policyJson("p 1", "P-LAB", "FACILITY", "fac-1")));
    auto routing = page();
    settle(*routing);
    // The front entry is passed as a copy, which matters because the reload after the write
    // replaces the list it came from.
    runTask(routing->setQueueActive(routing->queues().front(), false));
    runTask(routing->setPolicyActive(routing->policies().front(), true));
    const auto queuePatches = backend.requestsTo("PATCH", "/api/v1/assignments/queues/q%2F1/");
    const auto policyPatches = backend.requestsTo("PATCH", "/api/v1/assignments/routing-policies/p%201/");
    ASSERT_EQ(queuePatches.size(), 1u);
    ASSERT_EQ(policyPatches.size(), 1u);
    // The body holds the flag and nothing else, so a switch cannot overwrite other fields of the
    // queue.
    EXPECT_EQ(queuePatches[0].json(), (Json{{"is_active", false}}));
    EXPECT_EQ(policyPatches[0].json(), (Json{{"is_active", true}}));
    // Three reads: the first load and one reload after each of the two writes.
    EXPECT_EQ(getsOf(kQueues), 3);
}

// Follows the page's stack through loading, failure and a good retry.
TEST_F(TaskRoutingPage, LoadingThenFailedShowsOnlyTheRetryButton) {
    backend.on("GET", kQueues).reply(500, Json{{"code", "SERVER_ERROR"}, {"message", "Broken"}});
    backend.on("GET", kPolicies).reply(200, envelope(Json::array()));
    auto routing = page();
    auto* body = routing->findChild<QStackedWidget*>();
    ASSERT_NE(body, nullptr);
    // Checked before anything is awaited: the load has begun in the constructor, but no answer has
    // been handled yet.
    EXPECT_EQ(body->currentWidget()->objectName(), QStringLiteral("task_routing_loading"));
    settle(*routing);
    ASSERT_TRUE(routing->error().has_value());
    // The failed queue read ends the load, so the policy route is never reached although it would
    // answer.
    EXPECT_EQ(getsOf(kPolicies), 0);
    QWidget* failed = body->currentWidget();
    EXPECT_NE(failed->findChild<QAbstractButton*>(QStringLiteral("task_routing_retry")), nullptr);
    // The server's message must not show in any label of the failed page.
    for (const QLabel* label : failed->findChildren<QLabel*>()) EXPECT_FALSE(label->text().contains("Broken"));
    // These answers replace the failing route, so the retry runs the same load with a good result.
    answer(Json::array({queueJson("q1", "LAB", "FACILITY", "fac-1")}), Json::array());
    press(failed, "task_routing_retry");
    settle(*routing);
    EXPECT_FALSE(routing->error().has_value());
    EXPECT_EQ(body->currentWidget(), routing->tabs());
    EXPECT_EQ(routing->queues().size(), 1u);
}

// Uses a shown page because isVisible is false for any widget whose window is not shown.
TEST_F(TaskRoutingPage, BothTabsWithTheirEmptyTexts) {
    answer(Json::array(), Json::array({policyJson("p1", "P-LAB", "FACILITY", "fac-1")}));
    auto routing = shownPage();
    ASSERT_EQ(routing->tabs()->count(), 2);
    EXPECT_EQ(routing->tabs()->tabText(0), QStringLiteral("taskRoutingQueuesTab"));
    EXPECT_EQ(routing->tabs()->tabText(1), QStringLiteral("taskRoutingPoliciesTab"));
    auto* queuesEmpty = routing->findChild<QLabel*>(QStringLiteral("task_routing_empty_queues"));
    auto* policiesEmpty = routing->findChild<QLabel*>(QStringLiteral("task_routing_empty_policies"));
    ASSERT_TRUE(queuesEmpty && policiesEmpty);
    EXPECT_EQ(queuesEmpty->text(), QStringLiteral("taskRoutingQueuesEmpty"));
    EXPECT_TRUE(queuesEmpty->isVisible());
    // The tab has to be current first: a label on a hidden tab is invisible anyway, and the check
    // would pass for the wrong reason.
    routing->tabs()->setCurrentIndex(1);
    EXPECT_FALSE(policiesEmpty->isVisible());
    EXPECT_EQ(routing->policyLines().size(), 1);
}

// One held write shows the busy state across both tabs, and its late 409 shows the way back.
TEST_F(TaskRoutingPage, WhileASwitchRunsNothingElseCanStartAndAFailureLeavesTheStoredValue) {
    answer(Json::array({queueJson("q1", "LAB", "FACILITY", "fac-1"), queueJson("q2", "REV", "FACILITY", "fac-1")}),
           Json::array());
    testing::Route& patch = backend.on("PATCH", kQueues + "q1/").reply(409, Json{{"code", "CONFLICT"}, {"message", "Locked"}});
    patch.hold();
    auto routing = shownPage();
    // The switches are named by queue code, whereas the request paths use the uuid: LAB is q1 and
    // REV is q2.
    auto* first = routing->findChild<design::NuvraSwitch*>(QStringLiteral("routing_queue_active_LAB"));
    auto* second = routing->findChild<design::NuvraSwitch*>(QStringLiteral("routing_queue_active_REV"));
    auto* create = routing->findChild<QAbstractButton*>(QStringLiteral("task_routing_create_queues"));
    ASSERT_TRUE(first && second && create);
    first->click();
    ASSERT_TRUE(testing::waitUntil([&] { return patch.heldCount() == 1; }));
    EXPECT_TRUE(routing->isBusy());
    EXPECT_FALSE(second->isEnabled());
    EXPECT_FALSE(create->isEnabled());
    EXPECT_FALSE(routing->findChild<QAbstractButton*>(QStringLiteral("task_routing_create_policies"))->isEnabled());
    // A click on the disabled switch must have no effect; the check that q2 got no PATCH, made
    // once the page has settled, proves it.
    second->click();
    patch.release();
    settle(*routing);
    EXPECT_TRUE(backend.requestsTo("PATCH", kQueues + "q2/").empty());
    // The toast wraps the failure in the page's own text and keeps the server's message inside it,
    // unlike a failed load.
    EXPECT_TRUE(toastText().startsWith(QStringLiteral("taskHubActionFailed(error=")));
    EXPECT_TRUE(toastText().contains(QStringLiteral("Locked")));
    // Nothing reloaded; the switch shows what is stored.
    EXPECT_EQ(getsOf(kQueues), 1);
    EXPECT_TRUE(first->isChecked());
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(create->isEnabled());
}

// One case of the scope test. A null facility or organization means none is set, and an empty
// group is not typed at all.
struct QueueBodyRow {
    const char* name;
    const char* facility;  // the console's selection, or none
    const char* organization;
    QString group;
    QString permission;
    // This and the next field are expected values: the scope the request body must carry.
    Json scopeType;
    Json scopeUuid;
};

TEST_F(TaskRoutingPage, TheQueueBodyFollowsTheScopeAndLeavesOutWhatIsEmpty) {
    // The cases go from narrow to wide: the facility wins over the organization, the organization
    // over the tenant, and the tenant is left when neither is set. The permission of two spaces in
    // the first case must count as empty.
    const std::vector<QueueBodyRow> rows{
        {"at the facility, nothing optional", "fac-1", "org-1", "", "  ", "FACILITY", "fac-1"},
        {"in the organization with a group", nullptr, "org-1", "g-7", "lab.queue.pick", "ORGANIZATION", "org-1"},
        {"in the tenant", nullptr, nullptr, "", "", "TENANT", "ten-1"},
    };
    for (const QueueBodyRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The session itself gets no facility, so the scope can take it only from the selection
        // set on the next line.
        signIn("ten-1", row.organization, nullptr);
        TaskFacilityScope::selection().setValue(row.facility ? std::optional<QString>(row.facility) : std::nullopt);
        // Each case starts from no routes and no recorded requests, otherwise the counts of one
        // POST and two reads below would include earlier cases.
        backend.clearRoutes();
        backend.clearRequests();
        answer(Json::array(), Json::array());
        backend.on("POST", kQueues).reply(201, envelope(queueJson("new", "NEW", "FACILITY", "fac-1")));
        auto routing = shownPage();
        // The task is kept, not awaited, because it ends when the dialog closes and the dialog
        // still has to be filled in.
        auto creating = routing->createQueue();
        auto* dialog = openedDialog<TaskRoutingQueueDialog>();
        ASSERT_NE(dialog, nullptr);
        // Typed with spaces around it; the expected body has "NEW" and "New desk", so both fields
        // are trimmed.
        type(dialog, "routing_queue_code", "  NEW ");
        type(dialog, "routing_queue_name", " New desk ");
        if (!row.group.isEmpty()) type(dialog, "lookup_work_groups_work_group", row.group);
        type(dialog, "routing_queue_permission", row.permission);
        press(dialog, "routing_queue_create");
        runTask(std::move(creating));
        const auto posts = backend.requestsTo("POST", kQueues);
        ASSERT_EQ(posts.size(), 1u);
        // The description is sent even when empty, while the work group and the permission are
        // left out entirely. The comparison is exact, so an extra key fails the test.
        Json expected{{"tenant_id", "ten-1"}, {"queue_code", "NEW"},         {"name", "New desk"},
                      {"description", ""},    {"scope_type", row.scopeType}, {"scope_uuid", row.scopeUuid}};
        if (!row.group.isEmpty()) expected["eligibility_workgroup_uuid"] = row.group.toStdString();
        if (!row.permission.trimmed().isEmpty()) expected["required_permission_code"] = row.permission.toStdString();
        EXPECT_EQ(posts[0].json(), expected);
        EXPECT_EQ(posts[0].header("x-tenant-id"), "ten-1");
        // Created: the page loads again.
        ASSERT_TRUE(testing::waitUntil([&] { return getsOf(kQueues) == 2 && !routing->isLoading(); }));
        ASSERT_FALSE(asked.empty());
        // The queue dialog's work group lookup is not limited to the facility and may stay empty;
        // the policy dialog's is required.
        EXPECT_FALSE(asked.back().request.facilityScoped);
        EXPECT_FALSE(asked.back().request.required);
    }
}

TEST_F(TaskRoutingPage, AQueueOfSpacesSendsNothingAndAFailureKeepsTheDialogAndItsInput) {
    answer(Json::array(), Json::array());
    backend.on("POST", kQueues).reply(409, Json{{"code", "QUEUE_CODE_EXISTS"}, {"message", "The code LAB already exists."}});
    auto routing = shownPage();
    auto creating = routing->createQueue();
    auto* dialog = openedDialog<TaskRoutingQueueDialog>();
    ASSERT_NE(dialog, nullptr);
    // Spaces alone count as no code, so the press must neither send a request nor close the
    // dialog.
    type(dialog, "routing_queue_code", "   ");
    type(dialog, "routing_queue_name", "Desk");
    press(dialog, "routing_queue_create");
    // Leaves time for a request that should not come, as the zero below would otherwise be checked
    // too early.
    QTest::qWait(100);
    EXPECT_EQ(backend.requestsTo("POST", kQueues).size(), 0u);
    EXPECT_TRUE(dialog->isVisible());
    type(dialog, "routing_queue_code", "LAB");
    dialog->findChild<QPlainTextEdit*>(QStringLiteral("routing_queue_description"))->setPlainText("Front desk");
    press(dialog, "routing_queue_create");
    ASSERT_TRUE(testing::waitUntil([&] { return !toastText().isEmpty(); }));
    // The back end's words as they came, not a translation key.
    EXPECT_EQ(toastText(), QStringLiteral("NuvraApiException [QUEUE_CODE_EXISTS]: The code LAB already exists. (HTTP 409)"));
    // After the refusal the dialog must still hold the code and description, so the user can
    // correct the code without typing the rest again.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("routing_queue_code"))->text(), QStringLiteral("LAB"));
    EXPECT_EQ(dialog->findChild<QPlainTextEdit*>(QStringLiteral("routing_queue_description"))->toPlainText(),
              QStringLiteral("Front desk"));
    press(dialog, "routing_queue_cancel");
    runTask(std::move(creating));
    // Cancelling returns false to createQueue, so the single read is still that of the first load.
    EXPECT_EQ(getsOf(kQueues), 1);
}

// Takes one open policy dialog from its first refusal to a stored policy, so each step builds on
// the form the step before left.
TEST_F(TaskRoutingPage, ThePolicyDialogsBannerSegmentsAndQueuePicker) {
    // Just one of these queues may reach the picker: q2 is inactive, and q3 belongs to fac-2 and
    // is dropped by the page.
    answer(Json::array({queueJson("q1", "LAB", "FACILITY", "fac-1"), queueJson("q2", "OLD", "FACILITY", "fac-1", false),
                        queueJson("q3", "ELSE", "FACILITY", "fac-2")}),
           Json::array());
    backend.on("POST", kPolicies)
        .reply(409,
               Json{{"code", "POLICY_CODE_EXISTS"}, {"message", "A policy with the code P-1 already exists in this tenant."}});
    auto routing = shownPage();
    auto creating = routing->createPolicy();
    auto* dialog = openedDialog<TaskRoutingPolicyDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->bannerText().isEmpty());
    type(dialog, "routing_policy_code", "P-1");
    type(dialog, "routing_policy_name", "Route");
    // Code and name are filled in but no target is chosen, which is enough for the banner.
    press(dialog, "routing_policy_create");
    EXPECT_EQ(dialog->bannerText(), QStringLiteral("taskRoutingFieldsRequired"));
    // A new source clears the banner.
    choose(dialog, "routing_source_resource_dropdown", 2);
    EXPECT_EQ(dialog->form().sourceResource, QStringLiteral("laboratory.sample"));
    EXPECT_TRUE(dialog->bannerText().isEmpty());

    // The queue picker lists the page's active queues.
    QAbstractButton* queueSegment = dialog->targetSegments()->segment(2);
    queueSegment->click();
    // Read after the click, as the cast expects the dropdown that goes with the queue segment.
    auto* picker = qobject_cast<design::DropdownView*>(dialog->targetPicker());
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->comboBox()->count(), 1);
    EXPECT_EQ(picker->comboBox()->itemText(0), QStringLiteral("Queue LAB (LAB)"));
    // Nothing is chosen in advance, even with a single queue on offer, so the target stays a
    // deliberate choice.
    EXPECT_EQ(picker->comboBox()->currentIndex(), -1);
    choose(dialog, "routing_target_picker", 0);
    EXPECT_EQ(dialog->form().targetId, std::optional<QString>("q1"));

    // A pool strategy takes the work group and closes the other segments.
    choose(dialog, "routing_strategy_dropdown", 1);
    EXPECT_EQ(dialog->form().targetType, QStringLiteral("WORK_GROUP"));
    EXPECT_FALSE(dialog->form().targetId.has_value());
    EXPECT_TRUE(dialog->targetSegments()->segment(0)->isEnabled());
    EXPECT_FALSE(dialog->targetSegments()->segment(1)->isEnabled());
    EXPECT_FALSE(queueSegment->isEnabled());
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("routing_strategy_pool_help"))->isVisible());
    // The cleared target makes the form incomplete again, and still no POST has gone out.
    press(dialog, "routing_policy_create");
    EXPECT_EQ(dialog->bannerText(), QStringLiteral("taskRoutingFieldsRequired"));
    EXPECT_TRUE(backend.requestsTo("POST", kPolicies).empty());

    type(dialog, "lookup_work_groups_work_group", "g-1");
    press(dialog, "routing_auto_apply_switch");
    press(dialog, "routing_policy_create");
    // This error code gets the dialog's own text, in contrast to the queue dialog, which shows the
    // server's words.
    ASSERT_TRUE(testing::waitUntil([&] { return dialog->bannerText() == QStringLiteral("taskRoutingPolicyCodeExists"); }));
    EXPECT_TRUE(dialog->isVisible());
    const auto posts = backend.requestsTo("POST", kPolicies);
    ASSERT_EQ(posts.size(), 1u);
    // The strategy picked by index 1 goes out as ROUND_ROBIN, the precedence is 100 although it
    // was never typed, and auto_apply is true after one press of the switch.
    EXPECT_EQ(posts[0].json(), (Json{{"tenant_id", "ten-1"},
                                     {"policy_code", "P-1"},
                                     {"name", "Route"},
                                     {"description", ""},
                                     {"strategy", "ROUND_ROBIN"},
                                     {"source_resource", "laboratory.sample"},
                                     {"scope_type", "FACILITY"},
                                     {"scope_uuid", "fac-1"},
                                     {"target_assignee_type", "WORK_GROUP"},
                                     {"target_assignee_uuid", "g-1"},
                                     {"precedence", 100},
                                     {"auto_apply", true}}));
    EXPECT_FALSE(asked.back().request.facilityScoped);
    EXPECT_TRUE(asked.back().request.required);

    // Outside text stays text.
    backend.on("POST", kPolicies).reply(400, Json{{"code", "VALIDATION_ERROR"}, {"message", "<b>Bad</b> target"}});
    // The form is still complete after the conflict, so a second press sends it again. For this
    // code the banner repeats the message, and the plain text format keeps its tags from being
    // rendered.
    press(dialog, "routing_policy_create");
    ASSERT_TRUE(testing::waitUntil([&] { return dialog->bannerText() == QStringLiteral("<b>Bad</b> target"); }));
    auto* bannerLabel = dialog->findChild<QWidget*>(QStringLiteral("routing_policy_banner"))->findChild<QLabel*>();
    ASSERT_NE(bannerLabel, nullptr);
    EXPECT_EQ(bannerLabel->textFormat(), Qt::PlainText);

    // Any source sends no source key; a created policy closes and reloads.
    backend.on("POST", kPolicies).reply(201, envelope(policyJson("p9", "P-2", "FACILITY", "fac-1")));
    choose(dialog, "routing_source_resource_dropdown", 0);
    type(dialog, "routing_policy_code", "P-2");
    press(dialog, "routing_policy_create");
    // Returns once the dialog has closed, which the 201 answer brings about.
    runTask(std::move(creating));
    const auto second = backend.requestsTo("POST", kPolicies);
    // Three POSTs in all: the 409, the 400 and the 201. The last one, at index 2, was sent after
    // the source was reset.
    ASSERT_EQ(second.size(), 3u);
    EXPECT_FALSE(second[2].json().contains("source_resource"));
    ASSERT_TRUE(testing::waitUntil([&] { return getsOf(kQueues) == 2 && !routing->isLoading(); }));
}

}  // namespace
}  // namespace nuvra
