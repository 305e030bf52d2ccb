// The edit, void, delegation and route-by-policy dialogs against the
// scripted loopback back end: what each sends, what it shows on failure,
// and the conflict retry with the reloaded revision. Screenshots in Arabic
// and English.

#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/screens/task_detail/task_delegation_dialog.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"
#include "platform/tasks/screens/task_detail/task_edit_dialog.h"
#include "platform/tasks/screens/task_detail/task_route_by_policy_dialog.h"
#include "platform/tasks/screens/task_detail/task_void_dialog.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using tasks_test::envelope;
using tasks_test::kTasks;
using tasks_test::tr;

using testing::runTask;
using testing::waitUntil;

// The back end's error body. The code can mark a conflict whatever the status is, and the detail
// is the text a dialog may show to the user.
Json failure(const char* code, const char* detail) { return Json{{"success", false}, {"code", code}, {"detail", detail}}; }

// Serves both as the task a dialog opens with and as the body of replies. `kind` is "MANUAL" or
// "RESOURCE" in these tests and decides which fields and actions the dialogs offer.
Json dialogTaskJson(const char* kind, qint64 revision) {
    return Json{{"uuid", "t1"},
                {"tenant_id", "ten-1"},
                {"task_kind", kind},
                {"title", "Check the centrifuge"},
                {"description", "Weekly check"},
                {"notes", "Bench 3"},
                {"priority", "HIGH"},
                {"status", "OPEN"},
                {"revision", revision},
                {"source_resource", "laboratory.sample"}};
}
// Revision 4 is what an untouched dialog sends as expected_revision. The replies use other
// numbers, so a test can tell the opened task from the answered one.
PlatformTaskModel dialogTaskOf(const char* kind, qint64 revision = 4) {
    return PlatformTaskModel::fromJson(dialogTaskJson(kind, revision));
}

// Runs real dialogs and a real service over a local server whose replies each test scripts. The
// parameter is the language, and the layout direction follows it.
class TaskWriteDialogs : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        tasks_test::startLocalization(QString::fromLatin1(GetParam()));
        QGuiApplication::setLayoutDirection(arabic() ? Qt::RightToLeft : Qt::LeftToRight);
        backend.start();
        tasks_test::resetTaskWorld("ten-1");
        // Any request without a reply of its own succeeds with revision 5. A test that expects no
        // request therefore has to look at the recorded ones, since a stray one would not fail by
        // itself.
        backend.onMatch("*", QRegularExpression(".*")).reply(200, envelope(dialogTaskJson("MANUAL", 5)));
    }
    // The lookup registry, the task world, the layout direction and the localization are shared by
    // the whole process, so they are put back for the next test.
    void TearDown() override {
        design::NuvraLookupFieldRegistry::resetForTesting();
        tasks_test::resetTaskWorld(nullptr);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        PlatformLocalizationEngine::resetForTesting();
    }
    bool arabic() const { return QLatin1String(GetParam()) == QLatin1String("ar"); }
    QString shot(const char* name) const { return QString::fromLatin1(name) + QLatin1Char('_') + QLatin1String(GetParam()); }

    // The lambdas capture the fixture, so a dialog must not outlive it. In the tests the dialogs
    // are locals, which end before TearDown().
    TaskDialogInputs inputs() {
        TaskDialogInputs in;
        in.service = std::make_shared<PlatformTaskService>(
            PlatformTaskService::Options{tasks_test::clientOn(backend.baseUrl()), [] { return false; }});
        in.clock = &clock;
        // Records the range the dialog asked for and answers with pickedDate, which is none until
        // a test sets it.
        in.pickers.pickDate = [this](QWidget*, QDate initial, QDate first, QDate last) -> QCoro::Task<std::optional<QDate>> {
            dateRange = {initial, first, last};
            co_return pickedDate;
        };
        // Counts the reloads and answers with `reloaded`, so a test can check both that a conflict
        // caused one and which revision came out of it.
        in.reload = [this]() -> QCoro::Task<std::optional<PlatformTaskModel>> {
            ++reloads;
            co_return reloaded;
        };
        return in;
    }
    // Processes events once, so that layout and painting are done before a screenshot. Tests that
    // only save do not need to show the dialog.
    void showDialog(QWidget* dialog) {
        dialog->show();
        QCoreApplication::processEvents();
    }

    testing::TestBackend backend;
    // A fixed moment keeps the date ranges reproducible. The local day can still differ from the
    // UTC one: in a zone 14 hours ahead it is already 20 December. That is why the tests derive
    // today through toLocalTime().
    ManualClock clock{QDateTime(QDate(2026, 12, 19), QTime(10, 30), Qt::UTC)};
    std::optional<QDate> pickedDate;
    std::tuple<QDate, QDate, QDate> dateRange;
    std::optional<PlatformTaskModel> reloaded;
    int reloads = 0;
};

TEST_P(TaskWriteDialogs, EditSendsTheFormWithItsRevision) {
    TaskEditDialog dialog(dialogTaskOf("MANUAL"), inputs());
    showDialog(&dialog);
    EXPECT_FALSE(dialog.showsResourceNote());
    // The task has no due date, so the field shows its prompt instead of a day.
    EXPECT_EQ(dialog.dueText(), tr("taskSelectDate"));
    EXPECT_EQ(dialog.titleInput()->text(), QStringLiteral("Check the centrifuge"));
    testing::saveScreenshot(&dialog, QStringLiteral("tasks"), shot("task_edit_dialog"));

    // A cleared title blocks the save.
    dialog.titleInput()->setText(QStringLiteral("   "));
    runTask(dialog.save());
    EXPECT_EQ(dialog.titleError(), tr("taskAdminRequired"));
    // The default reply would have accepted a request, so the empty list is what proves that the
    // check came before the sending.
    EXPECT_TRUE(backend.requests().empty());

    // A picked day is the local midnight, sent with its zone.
    dialog.titleInput()->setText(QStringLiteral("  Check the spinner "));
    dialog.notesInput()->setPlainText(QStringLiteral(" Bench 4 "));
    dialog.setPriority(QStringLiteral("URGENT"));
    pickedDate = QDate(2027, 1, 5);
    runTask(dialog.pickDueDate());
    const QDate today = clock.now().toLocalTime().date();
    // The order is initial, first and last day. With today at 2026-12-19 the picker opens on
    // 2026-12-20 and allows 2025-12-19 to 2036-12-16.
    EXPECT_EQ(dateRange, std::make_tuple(today.addDays(1), today.addDays(-365), today.addDays(3650)));
    EXPECT_EQ(dialog.dueText(), QStringLiteral("2027-01-05"));
    runTask(dialog.save());
    // Stays a reference to the recorded request, so the checks below all look at the same one.
    const auto& sent = backend.lastRequest();
    EXPECT_EQ(sent.method, "PATCH");
    EXPECT_EQ(sent.path, kTasks + "t1/");
    EXPECT_EQ(sent.header("X-Tenant-Id"), "ten-1");
    // Comparing the whole body also catches a field that should not have been sent.
    EXPECT_EQ(sent.json().dump(),
              Json({{"expected_revision", 4},
                    {"title", "Check the spinner"},
                    {"description", "Weekly check"},
                    {"priority", "URGENT"},
                    {"due_at", toStdString(QDateTime(QDate(2027, 1, 5), QTime(0, 0)).toUTC().toString(Qt::ISODateWithMs))},
                    {"notes", "Bench 4"}})
                  .dump());
    // The final Z marks UTC. Midnight on 5 January in a zone two hours ahead goes out as
    // 2027-01-04T22:00:00.000Z.
    EXPECT_TRUE(QString::fromStdString(sent.json()["due_at"].get<std::string>()).endsWith(QLatin1Char('Z')));
    ASSERT_TRUE(dialog.result().has_value());
    // 5 comes from the reply, whereas the dialog was opened with 4, so the result is the server's
    // answer and not the task passed in.
    EXPECT_EQ(dialog.result()->revision, 5);
}

TEST_P(TaskWriteDialogs, EditOfAResourceTaskKeepsTitleAndDescription) {
    PlatformTaskModel task = dialogTaskOf("RESOURCE");
    // Emptied on purpose: for a manual task this would block the save, as the test above shows.
    task.title.clear();
    TaskEditDialog dialog(task, inputs());
    showDialog(&dialog);
    EXPECT_TRUE(dialog.showsResourceNote());
    EXPECT_FALSE(dialog.titleInput()->isEnabled());
    EXPECT_FALSE(dialog.descriptionInput()->isEnabled());
    EXPECT_TRUE(dialog.notesInput()->isEnabled());
    testing::saveScreenshot(&dialog, QStringLiteral("tasks"), shot("task_edit_dialog_resource"));
    runTask(dialog.save());  // the empty title does not block
    // Title and description are left out altogether rather than sent unchanged, while the priority
    // and the notes go along although nobody edited them.
    EXPECT_EQ(backend.lastRequest().json().dump(),
              Json({{"expected_revision", 4}, {"priority", "HIGH"}, {"notes", "Bench 3"}}).dump());
}

TEST_P(TaskWriteDialogs, SaveFailuresOfEditAndVoid) {
    struct Row {
        const char* name;
        int status;
        Json body;
        const char* expectedKey;  // null: the detail itself
        bool conflict;
    };
    // Either sign is enough for a conflict: status 409 with an unrelated code, or the conflict
    // code with status 400. The last row has neither, so its own detail is shown and nothing is
    // reloaded.
    const std::vector<Row> rows{
        {"409 with another code", 409, failure("OTHER", "x"), "taskEditConflict", true},
        {"conflict code with 400", 400, failure("REVISION_CONFLICT", "x"), "taskEditConflict", true},
        {"detail", 400, failure("VALIDATION", "Due date is in the past"), nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both dialogs share saveFailureText() and have to react alike, so each row runs once as
        // an edit (PATCH) and once as a void (POST).
        for (const bool voiding : {false, true}) {
            SCOPED_TRACE(voiding ? "void" : "edit");
            backend.clearRequests();
            const QString path = voiding ? kTasks + "t1/void/" : kTasks + "t1/";
            backend.on(voiding ? "POST" : "PATCH", path).reply(row.status, row.body);
            // 9 differs from the opened revision 4 and from the answers 5 and 10, so the retry
            // reveals where its revision came from.
            reloaded = dialogTaskOf("MANUAL", 9);
            reloads = 0;
            std::unique_ptr<TaskWriteDialog> dialog;
            if (voiding) {
                // The reason has to be typed through the concrete type, before the base pointer
                // takes over. Without it save() would return before sending anything.
                auto* v = new TaskVoidDialog(dialogTaskOf("MANUAL"), inputs());
                v->reasonInput()->setPlainText(QStringLiteral("Entered twice"));
                dialog.reset(v);
            } else {
                dialog.reset(new TaskEditDialog(dialogTaskOf("MANUAL"), inputs()));
            }
            runTask(dialog->save());
            const QString shown = row.expectedKey ? tr(row.expectedKey) : QStringLiteral("Due date is in the past");
            EXPECT_EQ(dialog->errorText(), shown);
            // runTask() returns after the reload as well, so by now the dialog must be ready for
            // another attempt.
            EXPECT_FALSE(dialog->isSaving());
            EXPECT_EQ(reloads, row.conflict ? 1 : 0);
            // After a conflict the next save is a retry with the reloaded revision.
            backend.on(voiding ? "POST" : "PATCH", path).reply(200, envelope(dialogTaskJson("MANUAL", 10)));
            runTask(dialog->save());
            // After a conflict the retry carries the reloaded 9. After a plain failure the dialog
            // still sends the 4 it was opened with.
            EXPECT_EQ(backend.lastRequest().json()["expected_revision"], row.conflict ? 9 : 4);
            // A new attempt clears the old message first, and a successful one sets none.
            EXPECT_TRUE(dialog->errorText().isEmpty());
        }
    }
}

TEST_P(TaskWriteDialogs, FailuresWithoutADetailOrFromOutsideTheBackEnd) {
    using task_detail_text::saveFailureText;
    // A back-end error with an empty detail has nothing to show, so the general text takes its
    // place.
    EXPECT_EQ(saveFailureText(NuvraApiException(ApiError{QStringLiteral("X"), QString(), 400, std::nullopt})),
              tr("taskDetailActionFailed"));
    // The message of a local exception is written in English for developers, so the user gets the
    // translated general text instead.
    EXPECT_EQ(saveFailureText(TaskServiceStateError("Active tenant context is required for task operations.")),
              tr("taskDetailActionFailed"));
    // No tenant: the save fails before anything is sent.
    tasks_test::resetTaskWorld(nullptr);
    // The service's exception reaches the catch of saveRevisioned() like a failed request, so it
    // ends as an error text in the dialog and does not escape from save().
    TaskVoidDialog dialog(dialogTaskOf("MANUAL"), inputs());
    dialog.reasonInput()->setPlainText(QStringLiteral("Duplicate"));
    runTask(dialog.save());
    EXPECT_EQ(dialog.errorText(), tr("taskDetailActionFailed"));
    EXPECT_TRUE(backend.requests().empty());
}

TEST_P(TaskWriteDialogs, VoidNeedsAReasonAndRefusesResourceTasks) {
    // For a resource task the constructor stops after the refusal text, so neither the button nor
    // the reason field exists.
    TaskVoidDialog refused(dialogTaskOf("RESOURCE"), inputs());
    showDialog(&refused);
    EXPECT_EQ(refused.submitButton(), nullptr);
    EXPECT_EQ(refused.reasonInput(), nullptr);
    testing::saveScreenshot(&refused, QStringLiteral("tasks"), shot("task_void_dialog_resource"));

    TaskVoidDialog dialog(dialogTaskOf("MANUAL"), inputs());
    showDialog(&dialog);
    dialog.reasonInput()->setPlainText(QStringLiteral("   "));
    runTask(dialog.save());
    // The missing reason shows at the field through reasonError(), not in the dialog's general
    // error line.
    EXPECT_EQ(dialog.reasonError(), tr("taskAdminRequired"));
    EXPECT_TRUE(backend.requests().empty());
    dialog.reasonInput()->setPlainText(QStringLiteral(" Entered twice "));
    testing::saveScreenshot(&dialog, QStringLiteral("tasks"), shot("task_void_dialog"));
    runTask(dialog.save());
    EXPECT_EQ(backend.lastRequest().method, "POST");
    EXPECT_EQ(backend.lastRequest().path, kTasks + "t1/void/");
    // The body has the trimmed reason and the revision the dialog was opened with.
    EXPECT_EQ(backend.lastRequest().json().dump(), Json({{"reason", "Entered twice"}, {"expected_revision", 4}}).dump());
    ASSERT_TRUE(dialog.result().has_value());
}

TEST_P(TaskWriteDialogs, DelegationSendsTheChosenUserAndTheEndOfTheDay) {
    // The user lookup comes from the identity module; a plain field stands in.
    design::NuvraLookupFieldRegistry::registerBuilder(
        QStringLiteral("identity.user_account"), [](QWidget* parent, const design::NuvraLookupFieldRequest& request) {
            auto* field = new QLineEdit(parent);
            field->setObjectName(QStringLiteral("user_lookup_stand_in"));
            field->setPlaceholderText(request.hint.value_or(QString()));
            // Passes typed text on as the chosen user's id. An emptied field is reported as none,
            // not as an empty id, so the dialog sees that nobody is chosen.
            QObject::connect(field, &QLineEdit::textChanged, field, [request](const QString& text) {
                if (request.onChanged) request.onChanged(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
            });
            return field;
        });
    // The answer is a delegation and not a task, so the result is checked by its delegatee further
    // down.
    backend.on("POST", kTasks + "t1/delegate/")
        .reply(200, envelope(Json{{"uuid", "d1"}, {"delegatee_id", "u7"}, {"is_active", true}}));
    TaskDelegationDialog dialog(QStringLiteral("t1"), inputs());
    showDialog(&dialog);
    EXPECT_EQ(dialog.expiryText(), tr("taskDelegateNoExpiry"));
    testing::saveScreenshot(&dialog, QStringLiteral("tasks"), shot("task_delegation_dialog"));
    // Without a chosen user the save stops in the dialog. The complaint uses the general error
    // line.
    runTask(dialog.save());
    EXPECT_EQ(dialog.errorText(), tr("taskDelegateSelectUser"));
    EXPECT_TRUE(backend.requests().empty());

    auto* user = dialog.findChild<QLineEdit*>(QStringLiteral("user_lookup_stand_in"));
    ASSERT_NE(user, nullptr);
    // setText() fires textChanged, which hands "u7" to the dialog through the request's callback.
    user->setText(QStringLiteral("u7"));
    dialog.reasonInput()->setPlainText(QStringLiteral("  "));
    runTask(dialog.save());
    EXPECT_EQ(backend.lastRequest().path, kTasks + "t1/delegate/");
    // A blank reason and an unset expiry are left out of the body instead of being sent empty.
    EXPECT_EQ(backend.lastRequest().json().dump(), Json({{"delegatee_uuid", "u7"}}).dump());

    // The same dialog is saved a second time. That works because it is a local of the test:
    // accepting it hides it but does not destroy it.
    pickedDate = QDate(2026, 12, 24);
    runTask(dialog.pickExpiry());
    const QDate today = clock.now().toLocalTime().date();
    // The picker opens on tomorrow but allows today, since a delegation may end on the day it
    // begins.
    EXPECT_EQ(dateRange, std::make_tuple(today.addDays(1), today, today.addDays(3650)));
    EXPECT_EQ(dialog.expiryText(), QStringLiteral("2026-12-24"));
    dialog.reasonInput()->setPlainText(QStringLiteral(" Leave "));
    runTask(dialog.save());
    // The chosen day counts in full, up to 23:59:59 local time. In a zone two hours ahead that is
    // sent as 2026-12-24T21:59:59.000Z.
    EXPECT_EQ(
        backend.lastRequest().json().dump(),
        Json({{"delegatee_uuid", "u7"},
              {"expires_at", toStdString(QDateTime(QDate(2026, 12, 24), QTime(23, 59, 59)).toUTC().toString(Qt::ISODateWithMs))},
              {"reason", "Leave"}})
            .dump());
    ASSERT_TRUE(dialog.result().has_value());
    EXPECT_EQ(dialog.result()->delegateeId, QStringLiteral("u7"));
}

TEST_P(TaskWriteDialogs, RouteByPolicyOffersTheActivePolicies) {
    // One inactive policy, one with a target and one without: the first must not be offered, and
    // the other two show both forms of the label.
    backend.on("GET", "/api/v1/assignments/routing-policies/")
        .reply(200, envelope(Json::array(
                        {Json{{"uuid", "p0"}, {"name", "Old"}, {"is_active", false}},
                         Json{{"uuid", "p1"}, {"name", "Bench rota"}, {"target_display", "Haematology"}, {"is_active", true}},
                         Json{{"uuid", "p2"}, {"name", "Least loaded"}, {"is_active", true}}})));
    // A 409 for the first attempt, so that the dialog has to stay open with what was entered.
    backend.on("POST", kTasks + "t1/route-by-policy/")
        .reply(409, failure("POLICY_INACTIVE", "The routing policy is not active."));
    TaskRouteByPolicyDialog dialog(dialogTaskOf("MANUAL"), inputs());
    showDialog(&dialog);
    ASSERT_TRUE(waitUntil([&] { return !dialog.isLoading(); }));
    // The list is asked for the task's own source_resource, which dialogTaskJson() sets.
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/assignments/routing-policies/").front().queryValue("source_resource"),
              QStringLiteral("laboratory.sample"));
    ASSERT_EQ(dialog.policies().size(), 2u);
    // The first offered policy is chosen without the user's doing. That is p1, because p0 was
    // dropped.
    EXPECT_EQ(dialog.selectedPolicy(), QStringLiteral("p1"));
    EXPECT_EQ(dialog.policyField()->itemText(0), QStringLiteral("Bench rota → Haematology"));
    EXPECT_EQ(dialog.policyField()->itemText(1), QStringLiteral("Least loaded"));
    testing::saveScreenshot(&dialog, QStringLiteral("tasks"), shot("task_route_by_policy_dialog"));

    // The index counts the offered policies only, so 1 is p2.
    dialog.selectPolicy(1);
    dialog.reasonInput()->setText(QStringLiteral("  "));
    dialog.notesInput()->setPlainText(QStringLiteral(" Urgent batch "));
    runTask(dialog.save());
    // Routing sends no expected_revision, unlike edit and void, and the blank reason is left out.
    EXPECT_EQ(backend.lastRequest().json().dump(), Json({{"routing_policy_uuid", "p2"}, {"notes", "Urgent batch"}}).dump());
    // A failure keeps the choice and the texts.
    EXPECT_FALSE(dialog.errorText().isEmpty());
    EXPECT_FALSE(dialog.result().has_value());
    EXPECT_EQ(dialog.selectedPolicy(), QStringLiteral("p2"));
    EXPECT_EQ(dialog.notesInput()->toPlainText(), QStringLiteral(" Urgent batch "));

    // The second save sends the kept choice again without any new input, this time with success.
    backend.on("POST", kTasks + "t1/route-by-policy/").reply(200, envelope(dialogTaskJson("MANUAL", 6)));
    runTask(dialog.save());
    ASSERT_TRUE(dialog.result().has_value());
    EXPECT_EQ(dialog.result()->revision, 6);
}

TEST_P(TaskWriteDialogs, RouteByPolicyWithoutPoliciesOffersCancelOnly) {
    // A refused list is treated like an empty one, but with the error shown as well.
    backend.on("GET", "/api/v1/assignments/routing-policies/").reply(403, failure("FORBIDDEN", "Not allowed"));
    TaskRouteByPolicyDialog dialog(dialogTaskOf("MANUAL"), inputs());
    showDialog(&dialog);
    ASSERT_TRUE(waitUntil([&] { return !dialog.isLoading(); }));
    EXPECT_FALSE(dialog.errorText().isEmpty());
    EXPECT_EQ(dialog.emptyText(), tr("taskRoutePolicyEmpty"));
    EXPECT_EQ(dialog.submitButton(), nullptr);
    // Drops the recorded request for the policies, so the check below speaks of save() alone.
    backend.clearRequests();
    // Called directly, since there is no button to press; save() itself has to stop when no policy
    // is chosen.
    runTask(dialog.save());
    EXPECT_TRUE(backend.requests().empty());
}

TEST_P(TaskWriteDialogs, OpenDialogsFollowALanguageChangeAndKeepWhatWasTyped) {
    TaskEditDialog dialog(dialogTaskOf("MANUAL"), inputs());
    showDialog(&dialog);
    dialog.titleInput()->setText(QStringLiteral("Typed before the change"));
    dialog.notesInput()->setFocus();
    dialog.notesInput()->setPlainText(QStringLiteral("Typed notes"));
    // Starts from the language of the parameter and switches to the other one, so the two runs
    // cover both directions of the change.
    const QString other = arabic() ? QStringLiteral("en") : QStringLiteral("ar");
    runTask(PlatformLocalizationEngine::setLanguage(other));
    // What installing the controls' translator sends every widget.
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so changeEvent() has applied the registered texts again when
    // it returns.
    QCoreApplication::sendEvent(&dialog, &change);
    QCoreApplication::processEvents();
    // tr() now gives the new language, so these checks fail for a text that was set once and not
    // registered.
    EXPECT_EQ(dialog.windowTitle(), tr("taskEditTitle"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("task_dialog_title"))->text(), tr("taskEditTitle"));
    EXPECT_EQ(dialog.submitButton()->params().label, tr("taskAdminSave"));
    EXPECT_EQ(dialog.cancelButton()->params().label, tr("taskHubCancel"));
    EXPECT_EQ(dialog.dueText(), tr("taskSelectDate"));
    EXPECT_EQ(dialog.notesInput()->placeholderText(), tr("taskNotesLabel"));
    QStringList captions;
    // Captions carry no object name, so they are looked up by their text among all labels.
    for (QLabel* label : dialog.findChildren<QLabel*>()) captions << label->text();
    EXPECT_TRUE(captions.contains(tr("taskTitleLabel")));
    EXPECT_EQ(dialog.titleInput()->text(), QStringLiteral("Typed before the change"));
    EXPECT_EQ(dialog.notesInput()->toPlainText(), QStringLiteral("Typed notes"));
    // focusWidget() tells which child holds the focus within the dialog, even if the window is not
    // active on the machine that runs the test.
    EXPECT_EQ(dialog.focusWidget(), dialog.notesInput());
    testing::saveScreenshot(&dialog, QStringLiteral("tasks"), shot("task_edit_dialog_after_language_change"));
}

// Each test runs in both languages, in a left-to-right and a right-to-left layout.
INSTANTIATE_TEST_SUITE_P(Languages, TaskWriteDialogs, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace nuvra
