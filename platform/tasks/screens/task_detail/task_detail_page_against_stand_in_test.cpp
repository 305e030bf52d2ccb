// The task detail page against the stand-in back end run as its own process:
// pushed for "/my-work/tasks/{uuid}" and embedded, working the demo tasks as
// the technician (and the administrator for restore), with screenshots of
// both layouts in Arabic and English.

#include "platform/cache/platform_cache_manager.h"
#include "platform/common/async.h"
#include "platform/common/positioning/location_provider.h"
#include "platform/common/voice_devices.h"
#include "platform/connectivity/connectivity_monitor.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/sync/sync_item_sender.h"
#include "platform/sync/sync_manager.h"
#include "platform/tasks/contracts/task_navigation_registry.h"
#include "platform/tasks/screens/task_detail/task_comment_list_model.h"
#include "platform/tasks/screens/task_detail/task_composer_field.h"
#include "platform/tasks/screens/task_detail/task_conversation_test_support.h"
#include "platform/tasks/screens/task_detail/task_detail_conversation.h"
#include "platform/tasks/screens/task_detail/task_detail_files.h"
#include "platform/tasks/screens/task_detail/task_detail_overview.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"
#include "platform/tasks/screens/task_detail/task_detail_reminders.h"
#include "platform/tasks/screens/task_detail/task_detail_test_support.h"
#include "platform/tasks/screens/task_detail/task_stand_in_test_support.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "platform/tasks/voice/task_voice_media.h"
#include "platform/tasks/widgets/task_completion_dialog.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "platform/theme/typography/bundled_fonts.h"
#include "testing/backend/test_backend.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/stand_in_process_fixture.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The demo world of the stand-in and the test's helpers.
using namespace task_detail_test;

const QString& kOpenTask = nuvra::testing::demo_ids::tasks::openForTechnician;
// Release, offline completion and conversation tests rely on this task being IN_PROGRESS at the
// start and having no completion contract, so completing it asks for remarks in a text prompt
// instead of the contract dialog.
const QString& kWorkingTask = nuvra::testing::demo_ids::tasks::inProgressForTechnician;
const QString& kVoidedTask = nuvra::testing::demo_ids::tasks::voided;
// A file the contract task already holds, attached again as evidence.
const QString& kEvidenceFile = nuvra::testing::demo_ids::taskReportFile;
class TaskDetailAgainstStandIn : public testing::StandInProcessFixture {
protected:
    // The technician is the account behind `token`. A test that needs other rights signs in
    // separately and passes that bearer to openRouted, as the restore test does.
    TaskDetailAgainstStandIn() : StandInProcessFixture("Tasks", testing::demo_ids::emails::technician) {}
    // GoogleTest runs this once before the first test of the suite, so the fonts are registered a
    // single time and useSourceFontsFor merely picks among them for each language.
    static void SetUpTestSuite() { task_detail_test::registerSourceFonts(); }

    // The localization engine is reset before its store and language are set, so both land on the
    // cleared engine. The memory store keeps a language chosen by a test out of any lasting
    // preferences.
    void onStarted() override {
        tasks_test::resetTaskWorld(kTenant, kLaboratory);
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        useLanguage(QStringLiteral("en"));
        task_detail_test::catchPushedPages(pushed);
        TaskNavigationRegistry::resetForTesting();
        // Opening a linked record ends here: the route is noted in `routes` and no screen is
        // opened, so a test can compare the exact path. The lambda holds `this`, which is why
        // TearDown replaces the pusher.
        setTaskRoutePusher([this](QWidget*, QString route) -> QCoro::Task<> {
            routes << route;
            co_return;
        });
        // Errors handed to this handler are dropped. A failed action therefore shows up in a test
        // through the toast, the task's state or a wait that runs out.
        setTaskErrorHandler([](const QString&, std::exception_ptr) {});
    }

    void TearDown() override {
        pushed.reset();
        setTaskErrorHandler({});
        setTaskRoutePusher({});
        TaskNavigationRegistry::resetForTesting();
        PlatformRoutingService::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        useSourceFontsFor({});
        tasks_test::resetTaskWorld(nullptr);
        standIn.stop();
    }

    // runTask carries the coroutine to its end, so the language is in force before its fonts are
    // chosen. Call this before building a page that should come up in that language.
    static void useLanguage(const QString& language) {
        runTask(PlatformLocalizationEngine::setLanguage(language));
        useSourceFontsFor(language);
    }

    std::shared_ptr<PlatformTaskService> serviceFor(const QString& bearer) const {
        return task_detail_test::serviceFor(standIn, bearer);
    }

    // The page the routing service pushes for the task's route.
    TaskDetailPage* openRouted(const QString& taskId, const QString& bearer) {
        // The factory copies `bearer` because the routed page makes its own service through it.
        // The page belongs to `pushed`, which holds one page at a time, so don't use a pointer
        // from an earlier call after opening another page.
        auto* page = pushRoutedTaskPage(pushed, taskId, [this, bearer] { return serviceFor(bearer); });
        // GoogleTest's ASSERT macros need a function returning void, so a failed push is passed on
        // as null and the calling test stops with its own ASSERT_NE.
        if (page == nullptr) return nullptr;
        showPage(page);
        return page;
    }

    // Gives the page a toast host, shows it at a width that gets the full header, and returns once
    // its first load has settled. Running the pending events afterwards lets late layout and paint
    // work finish before a screenshot or a click.
    void showPage(TaskDetailPage* page) {
        host = new design::NuvraToastHost(page);
        page->resize(980, 680);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return taskPageSettled(page); }));
        QCoreApplication::processEvents();
    }

    // `host` is a QPointer and turns null when its toast host is destroyed, so with no host or no
    // current toast this gives an empty string instead of following a dead pointer.
    QString toastText() const { return host && host->current() ? host->current()->message() : QString(); }
    // Waits because the toast follows the server's answer. The key is translated in the current
    // language, so the check holds in English and Arabic alike.
    bool toastShows(const char* key) {
        return waitUntil([&] { return toastText() == tr(key); });
    }
    // findChild searches the whole tree below the page and gives null when nothing matches, so the
    // tests also use this to prove that a button is not offered. Look a header button up again
    // after each action, since the header can be rebuilt.
    template <typename T>
    static T* child(QWidget* page, const char* name) {
        return page->findChild<T*>(QString::fromLatin1(name));
    }
    // The pressed header button, with the My Work cache marked before.
    void press(QWidget* page, const char* name) {
        // The marker makes a cleared cache visible: after the action, myWorkCached() is false if
        // the action dropped the My Work entry and true if it left it alone. Claiming clears it,
        // watching does not.
        PlatformCacheManager::instance().put(kMyWorkKey, 1);
        auto* button = child<QAbstractButton>(page, name);
        // A failed ASSERT leaves only this helper and not the calling test, so the button's name
        // is added to the message to tell which press failed.
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    static bool myWorkCached() { return PlatformCacheManager::instance().contains(kMyWorkKey); }

    // An evidence attachment, which the client itself never adds.
    void attachEvidence(const QString& taskId) {
        // The manager is local and owns its replies, so the function must wait for the reply to
        // finish before returning. Leaving earlier would destroy the request while it is still
        // under way.
        QNetworkAccessManager network;
        QNetworkRequest request(
            QUrl(standIn.origin() + QStringLiteral("/api/v1/assignments/tasks/") + taskId + QStringLiteral("/attachments/")));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setRawHeader("X-Tenant-Id", kTenant);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = network.post(
            request, QByteArray(R"({"file_uuid":")") + kEvidenceFile.toUtf8() + QByteArray(R"(","role":"EVIDENCE"})"));
        ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }, std::chrono::seconds(10)));
        // The response body is read only when the status differs from 200, because GoogleTest
        // evaluates the streamed message on failure alone.
        EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200) << reply->readAll().toStdString();
        reply->deleteLater();
    }

    std::unique_ptr<QWidget> pushed;
    QPointer<design::NuvraToastHost> host;
    QStringList routes;
};

TEST_F(TaskDetailAgainstStandIn, TheRoutedPageClaimsWatchesAndOpensTheRecord) {
    TaskDetailPage* page = openRouted(kOpenTask, token);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->titleText(), QStringLiteral("TSK-0001"));
    EXPECT_TRUE(page->hasRefreshTimer());
    testing::saveScreenshot(page, QStringLiteral("tasks"), QStringLiteral("task_detail_standalone_en"));

    press(page, "btn_task_detail_claim");
    ASSERT_TRUE(toastShows("taskActionClaimSuccess"));
    // The toast does not mark the end of the action. Waiting until the page is no longer busy
    // makes sure that the status and cache checks below see the finished change.
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }));
    EXPECT_EQ(page->task()->status, QStringLiteral("IN_PROGRESS"));
    EXPECT_FALSE(myWorkCached());

    press(page, "btn_task_detail_watch");
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy() && page->task()->isWatching; }));
    // The tooltip names what the next press will do, so it reads as unwatch once the task is
    // watched. The second press then takes the watch away again.
    EXPECT_EQ(child<design::NuvraIconButton>(page, "btn_task_detail_watch")->iconParams().tooltip, tr("taskDetailUnwatch"));
    press(page, "btn_task_detail_watch");
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy() && !page->task()->isWatching; }));
    EXPECT_TRUE(myWorkCached());  // watching is no change of the work

    // The conversation is built only while its tab shows, so the tab is selected before a comment
    // is entered.
    page->tabs()->setCurrentIndex(1);
    page->commentField()->setPlainText(QStringLiteral("Received at the bench"));
    runTask(page->addComment());
    EXPECT_EQ(page->task()->comments.back().body, QStringLiteral("Received at the bench"));
    EXPECT_TRUE(page->commentField()->toPlainText().isEmpty());

    press(page, "btn_task_detail_open_record");
    ASSERT_TRUE(waitUntil([&] { return !routes.isEmpty(); }));
    EXPECT_EQ(routes.front(), QStringLiteral("/laboratory/sample/6f1c2a10-0000-4000-8000-00000000a002"));
}

TEST_F(TaskDetailAgainstStandIn, ReleaseStartAndCompleteWithAContract) {
    TaskDetailPage* page = openRouted(kWorkingTask, token);
    ASSERT_NE(page, nullptr);
    runTask(page->releaseTask());
    EXPECT_EQ(toastText(), tr("taskActionReleaseSuccess"));
    EXPECT_EQ(page->task()->status, QStringLiteral("OPEN"));
    // startTask is called directly and not through press, so the cache marker has to be set by
    // hand for the check after it to mean anything.
    PlatformCacheManager::instance().put(kMyWorkKey, 1);
    runTask(page->startTask());
    EXPECT_EQ(toastText(), tr("taskActionStartSuccess"));
    EXPECT_EQ(page->task()->status, QStringLiteral("IN_PROGRESS"));
    EXPECT_FALSE(myWorkCached());

    // Attached before the page opens, so the page's first load already includes the evidence and
    // the completion dialog judges the task with it.
    attachEvidence(kContractTask);
    page = openRouted(kContractTask, token);
    ASSERT_NE(page, nullptr);
    press(page, "btn_task_detail_complete");
    TaskCompletionDialog* dialog = nullptr;
    // The predicate also stores the dialog it finds, so `dialog` is set as soon as the wait
    // succeeds. The later waits for a dialog or a prompt work the same way.
    ASSERT_TRUE(waitUntil([&] { return (dialog = page->findChild<TaskCompletionDialog*>()) != nullptr; }));
    dialog->textInput(QStringLiteral("summary"))->setText(QStringLiteral("All controls passed"));
    dialog->textInput(QStringLiteral("reading"))->setText(QStringLiteral("5.4"));
    dialog->inputs().booleans.insert(QStringLiteral("verified"), true);
    dialog->inputs().dates.insert(QStringLiteral("checked_on"), QDate(2026, 12, 19));
    dialog->submitButton()->click();
    // Every field is filled in, which leaves the open checklist item as the reason for the
    // refusal. The dialog stays open on an error, so it is cancelled and seen to be gone before
    // the next attempt.
    EXPECT_EQ(dialog->errorMessage(), tr("taskCompletionErrorChecklistIncomplete"));
    dialog->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->findChild<TaskCompletionDialog*>() == nullptr; }));

    // With the item done, the same answers must be accepted. They are entered again because the
    // second press opens a new dialog, and waiting for the first one to vanish keeps the search
    // from finding the old one.
    runTask(page->toggleChecklist(page->task()->checklist.front(), true));
    ASSERT_TRUE(page->task()->checklist.front().isCompleted);
    press(page, "btn_task_detail_complete");
    ASSERT_TRUE(waitUntil([&] { return (dialog = page->findChild<TaskCompletionDialog*>()) != nullptr; }));
    dialog->textInput(QStringLiteral("summary"))->setText(QStringLiteral("All controls passed"));
    dialog->textInput(QStringLiteral("reading"))->setText(QStringLiteral("5.4"));
    dialog->inputs().booleans.insert(QStringLiteral("verified"), true);
    dialog->inputs().dates.insert(QStringLiteral("checked_on"), QDate(2026, 12, 19));
    dialog->submitButton()->click();
    ASSERT_TRUE(toastShows("taskActionCompleteSuccess"));
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }));
    EXPECT_EQ(page->task()->status, QStringLiteral("COMPLETED"));
    // The typed text "5.4" must come back as the number 5.4, and QDate(2026, 12, 19) as the text
    // "2026-12-19", so this checks how the dialog turns its inputs into JSON values.
    EXPECT_EQ(page->task()->completionData["reading"], 5.4);
    EXPECT_EQ(page->task()->completionData["checked_on"], "2026-12-19");
    EXPECT_FALSE(myWorkCached());
}

// The contract asks for a signed report: once it is removed, the file
// dropped on the files tab takes that role, and the task read again holds it.
TEST_F(TaskDetailAgainstStandIn, AFileDroppedForAContractTakesTheRoleItAsksFor) {
    TaskDetailPage* page = openRouted(kContractTask, token);
    ASSERT_NE(page, nullptr);
    std::optional<TaskAttachmentModel> report;
    for (const TaskAttachmentModel& attachment : page->task()->attachments) {
        // Inactive attachments are passed over, since only an active one fills a role. The copy
        // kept in `report` stays usable after the page reloads its task.
        if (attachment.role == QStringLiteral("REPORT") && attachment.isActive) report = attachment;
    }
    ASSERT_TRUE(report.has_value());
    runTask(page->removeAttachment(*report));
    ASSERT_EQ(TaskDetailFiles::missingRoles(*page->task()), QStringList{QStringLiteral("REPORT")});
    // One role is missing and two files are dropped: the first takes REPORT, and with no role left
    // to fill the second becomes GENERAL. The order of the files therefore decides which one
    // counts as the report.
    runTask(page->uploadDroppedFiles({{QStringLiteral("signed-again.txt"), {}, QByteArray("Signed by the director")},
                                      {QStringLiteral("notes.txt"), {}, QByteArray("Extra notes")}}));
    // Read through a separate service, so the roles checked are those the server stored and not
    // the page's own copy.
    const PlatformTaskModel reread = runTask(serviceFor(token)->getTaskDetail(kContractTask));
    QMap<QString, QString> roles;
    for (const TaskAttachmentModel& attachment : reread.attachments) {
        if (attachment.isActive) roles.insert(attachment.filenameSnapshot, attachment.role);
    }
    EXPECT_EQ(roles.value(QStringLiteral("signed-again.txt")), QStringLiteral("REPORT"));
    EXPECT_EQ(roles.value(QStringLiteral("notes.txt")), QStringLiteral("GENERAL"));
    EXPECT_TRUE(TaskDetailFiles::missingRoles(reread).isEmpty());
}

TEST_F(TaskDetailAgainstStandIn, ACompletionWithoutAConnectionShowsAsPendingAndIsSentWhenTheStandInIsBack) {
    auto& queue = SyncManager::instance();
    runTask(queue.init());
    // The page's service asks the connectivity monitor, as the application's does.
    PlatformTaskService::Options options = tasks_test::standInTaskOptions(standIn.origin(), token);
    options.isOffline = {};
    auto service = std::make_shared<PlatformTaskService>(std::move(options));
    PlatformApiClient client =
        tasks_test::clientOn(QUrl(standIn.origin()), token, testing::demo_ids::organization, testing::demo_ids::tenant);
    queue.setSender([&client](const SyncItem& item) { return sendSyncItem(client, item); });
    queue.followConnectivity(ConnectivityMonitor::instance(), std::chrono::milliseconds(100));
    // openRouted would build a service with the usual options, so the page is pushed here with the
    // prepared one, whose connection state comes from the monitor.
    auto* page = pushRoutedTaskPage(pushed, kWorkingTask, [service] { return service; });
    ASSERT_NE(page, nullptr);
    showPage(page);
    auto* note = child<QLabel>(page, "task_queued_completion_note");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());

    // Stopped only after the page has loaded: the task must be on screen before it can be
    // completed without a connection.
    standIn.stop();
    // Started without waiting, because completeTask stays suspended until the prompt is answered,
    // and the lines below are what answer it.
    fireAndForget(page->completeTask());
    // Searches all widgets of the application and not just the page's children, so the prompt is
    // found even as a window of its own. The visibility test skips hidden widgets with the same
    // name.
    const auto shown = [](const char* name) -> QWidget* {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (widget->objectName() == QLatin1String(name) && widget->isVisible()) return widget;
        }
        return nullptr;
    };
    QPlainTextEdit* notes = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (notes = qobject_cast<QPlainTextEdit*>(shown("task_text_prompt_field"))) != nullptr; }));
    notes->setPlainText(QStringLiteral("Done at the bench without a connection"));
    auto* confirm = qobject_cast<QAbstractButton*>(shown("task_text_prompt_confirm"));
    ASSERT_NE(confirm, nullptr);
    confirm->click();
    ASSERT_TRUE(waitUntil([&] { return note->isVisible() && !page->isBusy(); }, std::chrono::seconds(10)));
    EXPECT_EQ(note->text(), tr("taskDetailCompletionPending"));
    // A queued completion is not a completed task: the status stays as the server last gave it, no
    // success toast appears, and exactly one entry waits in the queue.
    EXPECT_EQ(page->task()->status, QStringLiteral("IN_PROGRESS"));
    EXPECT_NE(toastText(), tr("taskActionCompleteSuccess"));
    EXPECT_EQ(queue.pendingCount(), 1);
    // Not offered a second time while the first waits.
    EXPECT_EQ(child<QAbstractButton>(page, "btn_task_detail_complete"), nullptr);
    testing::saveScreenshot(page, QStringLiteral("tasks"), QStringLiteral("task_detail_completion_queued_en"));

    // restart() answers with a failure text that is empty on success. Nothing below sends the
    // queue or reloads the page, so the wait proves that both happen by themselves once the
    // connection is back.
    const QString failure = standIn.restart();
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
    ASSERT_TRUE(waitUntil([&] { return !note->isVisible() && page->task()->status == QLatin1String("COMPLETED"); },
                          std::chrono::seconds(15)));
    EXPECT_EQ(queue.pendingCount(), 0);
    // An empty queue alone could also mean that the entry was set aside, so the conflict count
    // shows that the server accepted it.
    EXPECT_EQ(queue.conflictCount(), 0);
    testing::saveScreenshot(page, QStringLiteral("tasks"), QStringLiteral("task_detail_completion_sent_en"));
    const PlatformTaskModel reread = runTask(serviceFor(token)->getTaskDetail(kWorkingTask));
    EXPECT_EQ(reread.status, QStringLiteral("COMPLETED"));
}

TEST_F(TaskDetailAgainstStandIn, TheAdministratorRestoresAVoidedTask) {
    const QString admin = standIn.signIn(testing::demo_ids::emails::administrator, password);
    ASSERT_FALSE(admin.isEmpty());
    TaskDetailPage* page = openRouted(kVoidedTask, admin);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(child<QWidget>(page, "btn_task_detail_menu"), nullptr);  // no menu on a voided task
    // Cancelling comes first, because it must leave the task voided with its restore button in
    // place for the second round, where confirming restores it.
    for (const bool confirm : {false, true}) {
        press(page, "btn_task_detail_restore");
        design::NuvraConfirmationDialog* question = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (question = page->findChild<design::NuvraConfirmationDialog*>()) != nullptr; }));
        EXPECT_EQ(question->titleLabel()->text(), tr("taskRestoreTitle"));
        (confirm ? question->confirmButton() : question->cancelButton())->click();
        // The old question must be gone and the page idle before the next round, or the next
        // search could find the dialog that was just answered.
        ASSERT_TRUE(waitUntil([&] { return page->findChild<design::NuvraConfirmationDialog*>() == nullptr && !page->isBusy(); }));
    }
    ASSERT_TRUE(toastShows("taskRestoreSuccess"));
    EXPECT_EQ(page->task()->status, QStringLiteral("OPEN"));
}

TEST_F(TaskDetailAgainstStandIn, EmbeddedWithABackCallbackInBothLanguages) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        // Declared before the page whose callback refers to it, so the counter outlives the page
        // within each round.
        int backs = 0;
        auto page = std::make_unique<TaskDetailPage>(TaskDetailPageParams{
            .taskUuid = kContractTask, .taskService = serviceFor(token), .embedded = true, .onBack = [&backs] { ++backs; }});
        showPage(page.get());
        EXPECT_EQ(page->layoutDirection(), language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        // The embedded page shows the task's own title, while the routed pages in the other tests
        // show a number such as TSK-0001.
        EXPECT_EQ(page->titleText(), QStringLiteral("Approve the result set"));
        // This page was handed its service, and such a page leaves refreshing to its owner. The
        // routed page makes its own service and does have a timer.
        EXPECT_FALSE(page->hasRefreshTimer());
        EXPECT_EQ(page->tabs()->tabText(1), tr("taskDetailConversation"));
        testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_detail_embedded_") + language);
        page->tabs()->setCurrentIndex(3);
        testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_detail_files_") + language);
        child<design::NuvraIconButton>(page.get(), "btn_task_detail_back")->click();
        EXPECT_EQ(backs, 1);

        TaskDetailPage* routed = openRouted(kOpenTask, token);
        ASSERT_NE(routed, nullptr);
        routed->tabs()->setCurrentIndex(1);
        testing::saveScreenshot(routed, QStringLiteral("tasks"), QStringLiteral("task_detail_conversation_") + language);
        routed->tabs()->setCurrentIndex(0);
        testing::saveScreenshot(routed, QStringLiteral("tasks"), QStringLiteral("task_detail_standalone_") + language);
        // Narrowing from 980 to 520 pixels at the same height switches the header to its compact
        // form. The screenshot waits for that switch.
        routed->resize(520, 680);
        ASSERT_TRUE(waitUntil([&] { return routed->isCompactHeader(); }));
        testing::saveScreenshot(routed, QStringLiteral("tasks"), QStringLiteral("task_detail_compact_") + language);
    }
}

// The shown row of the comment whose body contains `text`, or none.
QModelIndex bubbleWith(TaskDetailPage* page, const QString& text) {
    // Rows carry a comment's uuid and the task holds its body, so the two are joined by uuid. The
    // conversation tab must be showing, since conversation() is null otherwise. Ask again after
    // every reload, because rows are rebuilt and an older index no longer fits.
    const auto& comments = page->task()->comments;
    const TaskCommentListModel* model = page->conversation()->commentModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString uuid = model->rowAt(row).uuid;
        const auto found = std::find_if(comments.begin(), comments.end(), [&](const TaskCommentModel& comment) {
            return comment.uuid == uuid && comment.body.contains(text);
        });
        if (found != comments.end()) return model->index(row);
    }
    return {};
}

bool isOwnRow(const QModelIndex& index) { return index.data(TaskCommentListModel::OwnRole).toBool(); }

TEST_F(TaskDetailAgainstStandIn, TheTechnicianTalksOnTheConversationTab) {
    FakeVoiceScript voice;
    voice.recordedBytes = "a short voice note";
    TaskVoiceMedia::setDevices(voice.devices());
    // Signed in as the technician, whose comments are own.
    PlatformIdentityRuntime::instance().updateContextFromMap(
        Json{{"identity", {{"user_id", toStdString(nuvra::testing::demo_ids::users::technician)}}},
             {"execution", {{"tenant_id", kTenant}, {"facility_id", kLaboratory}}},
             {"session", {{"status", "ACTIVE"}}}});
    LocationProvider::setCurrent(
        std::make_shared<FunctionLocationProvider>([](std::chrono::milliseconds) -> QCoro::Task<GeoPosition> {
            co_return GeoPosition{-12.5, 130.25};
        }));
    TaskDetailPage* page = openRouted(kWorkingTask, token);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->titleText(), QStringLiteral("TSK-0002"));
    page->tabs()->setCurrentIndex(1);
    TaskDetailConversation* conversation = page->conversation();
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->commentModel()->rowCount(), 6);
    ASSERT_TRUE(bubbleWith(page, QStringLiteral("[voice:4:")).isValid());
    EXPECT_TRUE(isOwnRow(bubbleWith(page, QStringLiteral("[voice:4:"))));

    // A text typed and sent with Enter comes back as a bubble of its own.
    page->commentField()->setPlainText(QStringLiteral("The analyser is warming up"));
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(page->commentField(), &enter);
    ASSERT_TRUE(
        waitUntil([&] { return bubbleWith(page, QStringLiteral("The analyser is warming up")).isValid() && !page->isBusy(); }));
    EXPECT_TRUE(isOwnRow(bubbleWith(page, QStringLiteral("The analyser is warming up"))));
    EXPECT_TRUE(page->commentField()->toPlainText().isEmpty());

    // The stored demo note plays with the stand-in's bytes (rows are rebuilt on every reload).
    conversation_test::pressPlay(conversation->messages(), bubbleWith(page, QStringLiteral("[voice:4:")));
    ASSERT_TRUE(waitUntil([&] { return !voice.plays.empty(); }, std::chrono::seconds(10)));
    EXPECT_FALSE(voice.plays[0].bytes.isEmpty());
    EXPECT_EQ(voice.plays[0].mimeType, QStringLiteral("audio/mp4"));

    // A recorded note is uploaded, posted and played back from the stand-in.
    conversation->microphoneButton()->click();
    ASSERT_TRUE(waitUntil([&] { return conversation->isRecording(); }));
    conversation->sendRecordingButton()->click();
    // The task starts with six comments; the typed text makes seven and this voice note eight.
    // Waiting for the page to be idle as well lets the reload finish before row indexes are taken.
    ASSERT_TRUE(waitUntil([&] { return page->task()->comments.size() == 8 && !page->isBusy(); }, std::chrono::seconds(10)));
    const QString voiceBody = page->task()->comments.back().body;
    EXPECT_TRUE(voiceBody.contains(QStringLiteral("[voice:1:"))) << voiceBody.toStdString();
    const QModelIndex sentNote = bubbleWith(page, voiceBody);
    ASSERT_TRUE(sentNote.isValid());
    // A non-empty play area shows that the bubble is drawn as a playable note and not as its raw
    // text.
    ASSERT_FALSE(conversation->messages()->bubbles()->playRect(sentNote).isEmpty());
    conversation_test::pressPlay(conversation->messages(), sentNote);
    ASSERT_TRUE(waitUntil([&] { return voice.plays.size() == 2; }, std::chrono::seconds(10)));
    // The fake recorder's bytes come back unchanged, which covers the whole way through upload,
    // posting, download and playback.
    EXPECT_EQ(voice.plays[1].bytes, QByteArray("a short voice note"));

    // The location of the device.
    QAction* shareHere = conversation->attachMenu()->actions().at(1);
    shareHere->trigger();
    ASSERT_TRUE(
        waitUntil([&] { return bubbleWith(page, QStringLiteral("[loc:-12.500000,130.250000]")).isValid() && !page->isBusy(); },
                  std::chrono::seconds(10)));
    QCoreApplication::processEvents();
    conversation->messages()->scrollToBottom();
    testing::saveScreenshot(page, QStringLiteral("tasks"), QStringLiteral("task_conversation_stand_in_en"));

    // Two own comments go together.
    conversation_test::holdBubble(conversation->messages(), bubbleWith(page, QStringLiteral("The analyser is warming up")));
    conversation_test::tapBubble(conversation->messages(), bubbleWith(page, QStringLiteral("[loc:-12.500000,130.250000]")));
    ASSERT_EQ(conversation->selectedCommentUuids().size(), 2);
    conversation->deleteSelectedButton()->click();
    design::NuvraConfirmationDialog* question = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (question = page->findChild<design::NuvraConfirmationDialog*>()) != nullptr; }));
    question->confirmButton()->click();
    ASSERT_TRUE(
        waitUntil([&] { return conversation->selectedCommentUuids().isEmpty() && !page->isBusy(); }, std::chrono::seconds(10)));
    ASSERT_TRUE(waitUntil([&] { return !bubbleWith(page, QStringLiteral("The analyser is warming up")).isValid(); }));
    EXPECT_FALSE(bubbleWith(page, QStringLiteral("[loc:-12.500000,130.250000]")).isValid());
    EXPECT_TRUE(bubbleWith(page, voiceBody).isValid());

    useLanguage(QStringLiteral("ar"));
    // Opening another page replaces the first one, so `page` and `conversation` are not used from
    // here on.
    TaskDetailPage* arabic = openRouted(kWorkingTask, token);
    ASSERT_NE(arabic, nullptr);
    arabic->tabs()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    arabic->conversation()->messages()->scrollToBottom();
    testing::saveScreenshot(arabic, QStringLiteral("tasks"), QStringLiteral("task_conversation_stand_in_ar"));
    // The fake devices come from the local `voice`, so they are taken out before it goes out of
    // scope. TearDown resets neither these nor the location provider.
    TaskVoiceMedia::resetForTesting();
    LocationProvider::resetForTesting();
}

}  // namespace
}  // namespace nuvra
