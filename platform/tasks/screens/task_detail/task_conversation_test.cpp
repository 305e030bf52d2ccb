// The conversation tab on the scripted loopback back end: painted bubbles of every
// kind, the own-comment rule, selection and deletion, links, files and maps.

#include "platform/common/clock.h"
#include "platform/common/external_opener.h"
#include "platform/common/positioning/location_provider.h"
#include "platform/common/preference_store.h"
#include "platform/common/voice_devices.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/files/nuvra_file_drop_zone.h"
#include "platform/external/platform_file_environment.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/services/platform_map_launcher.h"
#include "platform/tasks/screens/task_detail/task_comment_delegate.h"
#include "platform/tasks/screens/task_detail/task_comment_list_model.h"
#include "platform/tasks/screens/task_detail/task_comment_list_view.h"
#include "platform/tasks/screens/task_detail/task_composer_field.h"
#include "platform/tasks/screens/task_detail/task_conversation_test_support.h"
#include "platform/tasks/screens/task_detail/task_detail_conversation.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"
#include "platform/tasks/screens/task_detail/task_detail_test_support.h"
#include "platform/tasks/screens/task_detail/task_image_bytes_cache.h"
#include "platform/tasks/screens/task_detail/task_image_viewer.h"
#include "platform/tasks/screens/task_detail/task_recording_bar.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "platform/tasks/voice/task_voice_media.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QCoro/QCoroTimer>

#include <QBuffer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using task_detail_test::kTask;
using tasks_test::envelope;
using tasks_test::tr;

using testing::runTask;
using testing::waitUntil;

// The signed-in user of these tests. SetUp puts this id into the identity context, so a comment
// written by kMe counts as own.
const char* kMe = "u-me";

// Builds a comment as the back end would send it. All comments share one creation time, so a test
// tells them apart by uuid and not by date.
Json comment(const char* uuid, const char* author, const char* name, const char* body, bool deleted = false) {
    return {{"uuid", uuid}, {"author_user_uuid", author},           {"author_display_snapshot", name},
            {"body", body}, {"created_at", "2026-12-01T08:00:00Z"}, {"is_deleted", deleted}};
}

// The record's own uuid is the file id plus "-a", which keeps it distinct from the file_uuid that
// comment tokens refer to. The download path is built from the file id, so a test that needs the
// bytes scripts that same route.
Json attachment(const char* fileUuid, const char* name, const char* mime, int size, bool active = true) {
    return {{"uuid", std::string(fileUuid) + "-a"},
            {"file_uuid", fileUuid},
            {"filename_snapshot", name},
            {"mime_type_snapshot", mime},
            {"file_size_bytes_snapshot", size},
            {"download_path", std::string("/api/v1/files/attachments/") + fileUuid + "/download/"},
            {"is_active", active}};
}

// One active and one inactive file. A token for f-pdf gives a normal card and one for f-old gives
// the removed card.
Json defaultAttachments() {
    return Json::array({attachment("f-pdf", "Report Q1.pdf", "application/pdf", 2048),
                        attachment("f-old", "old.pdf", "application/pdf", 10, false)});
}

// The task answer that the page loads. The selection test passes a higher revision together with
// its changed comments; the others keep the default of 1.
Json conversationTask(Json comments, int revision = 1, Json attachments = defaultAttachments()) {
    return {{"uuid", "t1"},
            {"tenant_id", "ten-1"},
            {"task_number", "TSK-1"},
            {"title", "Receive the sample"},
            {"revision", revision},
            {"status", "OPEN"},
            {"available_actions", Json::array({"CLAIM"})},
            {"comments", std::move(comments)},
            {"attachments", std::move(attachments)}};
}

// One comment per case: text with markup and a link, an active file, a removed file, a location, a
// voice note, an empty author id and a deleted comment. Keep the order: the selection test erases
// index 3 to remove c4.
Json everyKind() {
    return Json::array({comment("c1", kMe, "Me", "See <b>this</b> https://a.example/x)."),
                        comment("c2", "u-other", "Dana", "\xF0\x9F\x93\x8E [file:f-pdf:x.pdf]"),
                        comment("c3", "u-other", "Dana", "[file:f-old:old.pdf]"),
                        comment("c4", kMe, "Me", "\xF0\x9F\x93\x8D [loc:-12.5,130.25]"),
                        comment("c5", kMe, "Me", "[voice:75:v-1]"), comment("c6", "", "Me", "No author id"),
                        comment("c7", kMe, "Me", "gone", true)});
}

class TaskConversationTest : public ::testing::Test {
protected:
    void SetUp() override {
        tasks_test::startLocalization(QStringLiteral("en"));
        backend.start();
        tasks_test::resetTaskWorld("ten-1");
        // The user id feeds the own-comment rule. The tenant is the one that the tests expect in
        // the X-Tenant-Id header of each post they check.
        PlatformIdentityRuntime::instance().updateContextFromMap(
            Json{{"identity", {{"user_id", kMe}}}, {"execution", {{"tenant_id", "ten-1"}}}, {"session", {{"status", "ACTIVE"}}}});
        backend.on("GET", kTask + "reminders/").reply(200, envelope(Json::array()));
        // Tests here provoke failures on purpose, such as 403 and 500 answers, so the handler
        // ignores them. TearDown replaces it with an empty one.
        setTaskErrorHandler([](const QString&, std::exception_ptr) {});
        opener = std::make_shared<RecordingExternalOpener>();
        PlatformFileEnvironment environment = PlatformFileEnvironment::desktop();
        // One recording opener serves both the file environment and the map launcher, so
        // openedUrls collects body links and map addresses alike.
        environment.opener = opener;
        PlatformFileEnvironment::setCurrent(environment);
        PlatformMapLauncher::resetForTesting();
        PlatformMapLauncher::setOpener(opener);
        TaskVoiceMedia::setDevices(voice.devices());
    }
    // The page goes first, while the devices, location provider and opener it uses are still in
    // place. The static services are reset after it, because they outlive the fixture and would
    // carry their state into the next test.
    void TearDown() override {
        page.reset();
        TaskVoiceMedia::resetForTesting();
        LocationProvider::resetForTesting();
        PlatformMapLauncher::resetForTesting();
        PlatformFileEnvironment::resetForTesting();
        setTaskErrorHandler({});
        tasks_test::resetTaskWorld(nullptr);
        PlatformLocalizationEngine::resetForTesting();
    }

    // Loads the task and shows its conversation. The route is scripted before the page is made,
    // because the page loads the task without a further call from here.
    void open(Json comments, Json attachments = defaultAttachments()) {
        backend.on("GET", kTask).reply(200, envelope(conversationTask(std::move(comments), 1, std::move(attachments))));
        TaskDetailPageParams params{.taskUuid = QStringLiteral("t1")};
        // Read from the member at this point, so a derived fixture has to set pageClock before
        // calling open().
        params.clock = pageClock;
        params.taskService = std::make_shared<PlatformTaskService>(
            PlatformTaskService::Options{tasks_test::clientOn(backend.baseUrl()), [] { return false; }});
        page = std::make_unique<TaskDetailPage>(std::move(params));
        host = new design::NuvraToastHost(page.get());
        // A fixed size gives the bubbles a known viewport; the long-text test measures their
        // widths against it.
        page->resize(900, 640);
        page->show();
        // The tab is switched only after the task has arrived, so the conversation starts with its
        // comments.
        ASSERT_TRUE(waitUntil([&] { return page->task().has_value() && !page->isBusy(); }));
        page->tabs()->setCurrentIndex(1);
        // Valid only while tab 1 stays current: switching away destroys the conversation, and a
        // test that returns has to fetch the new one.
        conversation = page->conversation();
    }

    // Looks the row up at every call, so no index is held across a refresh that adds or removes
    // comments.
    QModelIndex row(const char* uuid) const { return conversation->commentModel()->indexOf(QString::fromLatin1(uuid)); }
    QVariant role(const char* uuid, int which) const { return row(uuid).data(which); }
    QString shownText(const char* uuid) const { return role(uuid, Qt::DisplayRole).toString(); }
    TaskImageBytesCache::State pictureState(const char* uuid) const {
        return static_cast<TaskImageBytesCache::State>(role(uuid, TaskCommentListModel::ImageStateRole).toInt());
    }
    TaskCommentDelegate* bubbles() const { return conversation->messages()->bubbles(); }
    void tap(const char* uuid) const { conversation_test::tapBubble(conversation->messages(), row(uuid)); }
    void hold(const char* uuid) const { conversation_test::holdBubble(conversation->messages(), row(uuid)); }
    void play(const char* uuid) const { conversation_test::pressPlay(conversation->messages(), row(uuid)); }
    TaskComposerField* field() const { return page->commentField(); }
    // Sends the key straight to the field, so neither focus nor a window system is involved, and
    // the event has been handled when this returns. It carries no text, so tests insert their
    // words with insertPlainText or setPlainText.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(field(), &down);
    }
    // Finds an entry by its data value, which does not change with the language as its label does.
    // Returns null when the menu has no such entry.
    QAction* attachEntry(const char* value) const {
        for (QAction* entry : conversation->attachMenu()->actions()) {
            if (entry->data().toString() == QLatin1String(value)) return entry;
        }
        return nullptr;
    }
    // Counts since the start of the test. Scripting a route again does not clear what was
    // recorded, so later checks in a test expect running totals.
    std::vector<testing::RecordedRequest> commentPosts() const { return backend.requestsTo("POST", kTask + "comments/"); }
    QString toastText() const { return host && host->current() ? host->current()->message() : QString(); }
    // Waits for the dialog, since it may appear only after the click has returned. When the wait
    // runs out the result is null.
    design::NuvraConfirmationDialog* question() const {
        design::NuvraConfirmationDialog* dialog = nullptr;
        waitUntil([&] { return (dialog = page->findChild<design::NuvraConfirmationDialog*>()) != nullptr; });
        return dialog;
    }

    testing::TestBackend backend;
    FakeVoiceScript voice;
    Clock* pageClock = nullptr;  // the system clock when none
    std::shared_ptr<RecordingExternalOpener> opener;
    std::unique_ptr<TaskDetailPage> page;
    TaskDetailConversation* conversation = nullptr;
    // A QPointer turns null by itself when the toast host is destroyed; toastText() then returns
    // an empty string.
    QPointer<design::NuvraToastHost> host;
};

TEST_F(TaskConversationTest, EveryBubbleKindAndTheOwnRule) {
    open(everyKind());
    ASSERT_EQ(conversation->commentModel()->rowCount(), 6);  // the deleted comment is not shown
    EXPECT_FALSE(conversation->emptyCard()->isVisible());
    struct Row {
        const char* uuid;
        bool own;
        const char* content;
    };
    // The c2 row shows that the card takes its name from the attachment and not from the token's
    // "x.pdf"; 2048 bytes read as 2.0 KB. The c1 comment has its own checks further down.
    const std::vector<Row> rows{
        {"c2", false, "📎 Report Q1.pdf\n2.0 KB"},
        {"c3", false, "📎 old.pdf\n"},
        {"c4", true, "📍 "},
        {"c5", true, "🎙 "},
        {"c6", false, "No author id"},  // an empty author id is nobody's own
    };
    for (const Row& expected : rows) {
        SCOPED_TRACE(expected.uuid);
        ASSERT_TRUE(row(expected.uuid).isValid());
        EXPECT_EQ(role(expected.uuid, TaskCommentListModel::OwnRole).toBool(), expected.own);
        // The sender role is empty exactly for own comments; the others name their author.
        EXPECT_EQ(role(expected.uuid, TaskCommentListModel::SenderRole).toString().isEmpty(), expected.own);
        EXPECT_TRUE(shownText(expected.uuid).contains(QString::fromUtf8(expected.content)))
            << shownText(expected.uuid).toStdString();
    }
    EXPECT_TRUE(shownText("c3").endsWith(tr("taskDetailFileRemoved")));
    // The bubble puts a space after the comma, although a space there would make the token itself
    // invalid.
    EXPECT_TRUE(shownText("c4").contains(QStringLiteral("-12.5, 130.25")));
    // 75 seconds are 1 minute and 15 seconds.
    EXPECT_EQ(role("c5", TaskCommentListModel::VoiceTimeRole).toString(), QStringLiteral("1:15"));
    // An empty rectangle means that the bubble has no play button: the voice note has one, the
    // location below has none.
    EXPECT_FALSE(bubbles()->playRect(row("c5")).isEmpty());
    EXPECT_FALSE(role("c4", TaskCommentListModel::VoiceTimeRole).isValid());
    EXPECT_TRUE(bubbles()->playRect(row("c4")).isEmpty());
    // The comment has an empty author id but a display name, so the name is shown and the bubble
    // counts as someone else's.
    EXPECT_EQ(role("c6", TaskCommentListModel::SenderRole).toString(), QStringLiteral("Me"));
    // Screen readers get the sender and what the bubble shows.
    EXPECT_TRUE(role("c2", Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("Dana: ")));
    EXPECT_TRUE(role("c2", Qt::AccessibleTextRole).toString().contains(QStringLiteral("Report Q1.pdf")));
    EXPECT_TRUE(role("c5", Qt::AccessibleTextRole).toString().contains(tr("taskDetailVoiceMessage")));
    // Own bubbles sit on the end side, the others' on the start side.
    EXPECT_GT(bubbles()->bubbleRect(row("c1")).right(), bubbles()->bubbleRect(row("c2")).right());
    EXPECT_LT(bubbles()->bubbleRect(row("c2")).left(), bubbles()->bubbleRect(row("c1")).left());

    // Markup in a body is text; the link stops before ")."
    EXPECT_EQ(shownText("c1"), QStringLiteral("See <b>this</b> https://a.example/x)."));
    EXPECT_EQ(role("c1", TaskCommentListModel::LinksRole).toStringList(), QStringList{"https://a.example/x"});
    // Index 0 is the first link of the row, matching the first entry of LinksRole.
    const QRect link = bubbles()->linkRect(row("c1"), 0);
    ASSERT_FALSE(link.isEmpty());
    const TaskCommentHit onLink = bubbles()->hitAt(row("c1"), link.center());
    EXPECT_EQ(onLink.kind, TaskCommentHit::Kind::link);
    EXPECT_EQ(onLink.link, QStringLiteral("https://a.example/x"));
    // Four pixels past the link lies the trailing ")." of the text, which has to count as plain
    // bubble.
    EXPECT_EQ(bubbles()->hitAt(row("c1"), QPoint(link.right() + 4, link.center().y())).kind, TaskCommentHit::Kind::bubble);
    EXPECT_TRUE(role("c2", TaskCommentListModel::LinksRole).toStringList().isEmpty());  // cards carry no links
    EXPECT_TRUE(bubbles()->linkRect(row("c2"), 0).isEmpty());
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_bubbles_en"));
}

// The only comment is deleted, so the list has nothing to show. The card takes its place while the
// composer stays, so a first comment can still be written.
TEST_F(TaskConversationTest, NoCommentsOrOnlyDeletedShowsTheEmptyCard) {
    open(Json::array({comment("c7", kMe, "Me", "gone", true)}));
    EXPECT_TRUE(conversation->emptyCard()->isVisible());
    EXPECT_EQ(conversation->emptyCard()->text(), tr("taskDetailNoComments"));
    EXPECT_TRUE(conversation->composer()->isVisible());
    EXPECT_FALSE(conversation->selectionBar()->isVisible());
}

// Follows one selection through its life: picking, toggling, a refresh, a cancelled question, a
// refused delete and an accepted one. Each stage starts from the selection the previous one left,
// so they cannot be reordered or run alone.
TEST_F(TaskConversationTest, SelectionOfOwnCommentsAndDeletion) {
    open(everyKind());
    hold("c2");  // another person's comment
    EXPECT_TRUE(conversation->selectedCommentUuids().isEmpty());
    // A long press on an own comment selects it.
    TaskCommentListView* list = conversation->messages();
    const QPoint onNote = conversation_test::bubblePoint(list, row("c5"));
    QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, onNote);
    // The wait has to outlast the long-press delay. The check after the release also shows that
    // letting go does not toggle the note off again.
    QTest::qWait(650);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, onNote);
    EXPECT_EQ(conversation->selectedCommentUuids(), QStringList{"c5"});
    EXPECT_TRUE(role("c5", TaskCommentListModel::SelectedRole).toBool());
    tap("c2");
    tap("c4");
    hold("c1");
    // Listed in the order of picking, not of the conversation. The tap on c2 changed nothing,
    // since another person's comment cannot join.
    EXPECT_EQ(conversation->selectedCommentUuids(), (QStringList{"c5", "c4", "c1"}));
    EXPECT_FALSE(role("c2", TaskCommentListModel::SelectedRole).toBool());
    // While something is selected the selection bar takes the composer's place.
    EXPECT_TRUE(conversation->selectionBar()->isVisible());
    EXPECT_FALSE(conversation->composer()->isVisible());
    tap("c1");  // toggles off
    EXPECT_FALSE(role("c1", TaskCommentListModel::SelectedRole).toBool());
    // c5, c4 and c1 were chosen and c1 was dropped again, which leaves two.
    EXPECT_EQ(conversation->findChild<QLabel*>(QStringLiteral("task_conversation_selected_count"))->text(), QStringLiteral("2"));
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_selection_en"));

    // A refresh that removed c4 drops it from the selection.
    Json refreshed = everyKind();
    refreshed.erase(3);
    backend.on("GET", kTask).reply(200, envelope(conversationTask(refreshed, 2)));
    // runTask returns when the load has finished, so the selection can be checked at once.
    runTask(page->load());
    EXPECT_EQ(conversation->selectedCommentUuids(), QStringList{"c5"});
    // Selects c1 again, so the deletion below carries two ids.
    tap("c1");

    // Cancelling the question keeps the selection; a refused delete keeps it too.
    conversation->deleteSelectedButton()->click();
    ASSERT_NE(question(), nullptr);
    question()->cancelButton()->click();
    // The old dialog has to be gone first; otherwise the next question() could find it instead of
    // a new one.
    ASSERT_TRUE(waitUntil([&] { return page->findChild<design::NuvraConfirmationDialog*>() == nullptr; }));
    EXPECT_TRUE(backend.requestsTo("POST", kTask + "comments/bulk-delete/").empty());
    // The server's own reason has to reach the toast. The selection stays as it was, so the same
    // comments can be tried again without picking them anew.
    backend.on("POST", kTask + "comments/bulk-delete/").reply(403, Json{{"detail", "Only the author may delete a comment."}});
    conversation->deleteSelectedButton()->click();
    // question() is called for each click because every press of the delete button asks again.
    question()->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !conversation->lastFailure().isEmpty() && !page->isBusy(); }));
    EXPECT_TRUE(toastText().contains(QStringLiteral("Only the author may delete a comment.")));
    EXPECT_EQ(conversation->selectedCommentUuids(), (QStringList{"c5", "c1"}));

    // Replaces the 403 answer for the same route; the selection is still c5 and c1.
    backend.on("POST", kTask + "comments/bulk-delete/").reply(200, envelope(Json::object()));
    conversation->deleteSelectedButton()->click();
    question()->confirmButton()->click();
    // An empty selection marks success here, since the refused attempt above kept it.
    ASSERT_TRUE(waitUntil([&] { return conversation->selectedCommentUuids().isEmpty() && !page->isBusy(); }));
    const auto deletes = backend.requestsTo("POST", kTask + "comments/bulk-delete/");
    // The refused attempt and this one. The cancelled question sent nothing, so a third request
    // would mean that cancelling still deletes.
    ASSERT_EQ(deletes.size(), 2u);
    // One request carries the ids together, in the order they were selected.
    EXPECT_EQ(deletes.back().json()["comment_uuids"], Json::array({"c5", "c1"}));
    EXPECT_EQ(deletes.back().header("X-Tenant-Id"), "ten-1");
    EXPECT_TRUE(conversation->composer()->isVisible());
}

// Tests the decision alone, without a widget. travelX is the distance that the slop is compared
// with, while dx, dy and ms give the speed and the direction.
TEST(TaskCommentSwipe, OnlyAQuickHorizontalSwipePastTheSlopSelects) {
    struct Row {
        const char* name;
        int travelX, dx, dy;
        qint64 ms;
        bool selects;
    };
    // 26 in 100 ms (0.26 per ms) selects and 25 in 100 ms does not, so 0.25 itself is too slow.
    // "Within the slop" is fast at 1.8 per ms but travels only 18. A dy of 31 against a dx of 30
    // counts as vertical, and "ended still" fails despite a long way, as its last movement is
    // zero.
    const std::vector<Row> rows{
        {"quick to the end side", 60, 30, 2, 50, true},
        {"quick to the start side", -60, -30, 0, 50, true},
        {"just over the speed", 40, 26, 0, 100, true},
        {"just under the speed", 40, 25, 0, 100, false},
        {"slow", 60, 30, 0, 500, false},
        {"within the slop", 18, 18, 0, 10, false},
        {"more down than across", 60, 30, 31, 50, false},
        {"ended still", 60, 0, 0, 50, false},
    };
    for (const Row& row : rows) EXPECT_EQ(isSelectingSwipe(row.travelX, row.dx, row.dy, row.ms), row.selects) << row.name;
}

TEST_F(TaskConversationTest, AQuickSwipeSelectsAnOwnCommentASlowOneDoesNot) {
    open(everyKind());
    TaskCommentListView* list = conversation->messages();
    // Press, one move half way and the release, with their own timestamps.
    const auto swipe = [&](const char* uuid, int across, qint64 ms) {
        // Starts at a point on the bubble of the given comment, so the row under the press is
        // known.
        const QPoint from = conversation_test::bubblePoint(list, row(uuid));
        const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons, qint64 when) {
            QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
            // The speed comes from these timestamps and not from real time, so a slow swipe does
            // not slow the test. Crossing 60 in 100 ms is 0.6 per ms, while 1000 ms gives 0.06.
            event.setTimestamp(quint64(when));
            QCoreApplication::sendEvent(list->viewport(), &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, 10000);
        send(QEvent::MouseMove, from + QPoint(across / 2, 0), Qt::NoButton, Qt::LeftButton, 10000 + ms / 2);
        send(QEvent::MouseButtonRelease, from + QPoint(across, 0), Qt::LeftButton, Qt::NoButton, 10000 + ms);
        QCoreApplication::processEvents();
    };
    swipe("c4", 60, 1000);  // slow
    EXPECT_TRUE(conversation->selectedCommentUuids().isEmpty());
    swipe("c2", -60, 100);  // quick, but another person's
    EXPECT_TRUE(conversation->selectedCommentUuids().isEmpty());
    swipe("c1", -60, 100);
    EXPECT_EQ(conversation->selectedCommentUuids(), QStringList{"c1"});
    // A swipe adds to the selection: c1 stays and c4 comes after it. The direction does not
    // matter, as c1 was swiped to the left and c4 to the right.
    swipe("c4", 60, 100);
    EXPECT_EQ(conversation->selectedCommentUuids(), (QStringList{"c1", "c4"}));
}

TEST_F(TaskConversationTest, LinksFilesAndMapsOpenOnlyWhatIsSafe) {
    open(everyKind());
    TaskCommentListView* list = conversation->messages();
    // Emitted by hand, because linkSpans would not mark such text as a link. It shows that the
    // address is checked again on the way to the opener.
    emit list->linkActivated(QStringLiteral("javascript:alert(1)"));
    EXPECT_TRUE(opener->openedUrls.empty());
    // Brings the row into view, so the link's centre is a point that the click can reach.
    list->scrollTo(row("c1"));
    conversation_test::clickAt(list, bubbles()->linkRect(row("c1"), 0).center());
    ASSERT_EQ(opener->openedUrls.size(), 1u);
    EXPECT_EQ(opener->openedUrls[0], QUrl(QStringLiteral("https://a.example/x")));
    // A click on a link opens it and leaves the selection alone.
    EXPECT_TRUE(conversation->selectedCommentUuids().isEmpty());
    // The opener now reports failure, which the user has to see as a toast.
    opener->succeed = false;
    conversation_test::clickAt(list, bubbles()->linkRect(row("c1"), 0).center());
    EXPECT_EQ(toastText(), tr("taskDetailActionFailed"));
    opener->succeed = true;
    // Starts the count afresh, so the map check below can expect exactly one address.
    opener->openedUrls.clear();

    tap("c3");  // a removed file only warns
    EXPECT_EQ(toastText(), tr("taskDetailFileRemoved"));

    // With a known origin the whole address can be compared: the coordinates stand in it as in the
    // token, without the space that the bubble shows.
    PlatformMapLauncher::setMapOrigin(QStringLiteral("https://maps.example"));
    tap("c4");
    ASSERT_EQ(opener->openedUrls.size(), 1u);
    EXPECT_EQ(opener->openedUrls[0].toString(), QStringLiteral("https://maps.example/maps/search/?api=1&query=-12.5,130.25"));
    // Without an origin the tap opens nothing: the count stays at one and only the toast appears.
    PlatformMapLauncher::setMapOrigin(QString());
    tap("c4");
    EXPECT_EQ(opener->openedUrls.size(), 1u);
    EXPECT_EQ(toastText(), tr("taskDetailActionFailed"));
}

TEST_F(TaskConversationTest, TheComposerSendsOnEnterAndBreaksLinesOnShiftEnter) {
    open(everyKind());
    EXPECT_EQ(field()->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(conversation->sendButton()->isEnabled());
    // Text made of spaces counts as empty, so the button stays disabled and Enter posts nothing.
    field()->setPlainText(QStringLiteral("   "));
    press(Qt::Key_Return);
    EXPECT_FALSE(conversation->sendButton()->isEnabled());
    EXPECT_TRUE(commentPosts().empty());

    field()->clear();
    // The height of the empty field, kept to show that a second line makes it grow.
    const int oneLine = field()->height();
    field()->insertPlainText(QStringLiteral("First line"));
    // Qt stores this break as a line separator inside one text block, so the second line is
    // counted from the block's layout and not from the number of blocks. toPlainText() returns it
    // as a newline.
    press(Qt::Key_Return, Qt::ShiftModifier);
    field()->insertPlainText(QStringLiteral("second line"));
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("First line\nsecond line"));
    EXPECT_EQ(field()->shownLines(), 2);
    EXPECT_GT(field()->height(), oneLine);
    EXPECT_TRUE(conversation->sendButton()->isEnabled());
    // Delivers pending layout requests now, so the screenshot shows the grown field in its final
    // place.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_composer_en"));

    backend.on("POST", kTask + "comments/").reply(200, envelope(Json{{"uuid", "c9"}}));
    // Key_Enter is the keypad key; together with Key_Return above, both keys that submit are
    // covered.
    press(Qt::Key_Enter);
    // The field is emptied once the comment has been accepted, so an empty field and an idle page
    // mean that the post is over.
    ASSERT_TRUE(waitUntil([&] { return field()->toPlainText().isEmpty() && !page->isBusy(); }));
    ASSERT_EQ(commentPosts().size(), 1u);
    // The line break has to arrive at the back end as a newline.
    EXPECT_EQ(commentPosts()[0].json()["body"], "First line\nsecond line");
    EXPECT_EQ(commentPosts()[0].header("X-Tenant-Id"), "ten-1");

    // Seven lines show five and scroll.
    field()->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7"));
    // The count is clamped at five; the rest is reached with the scroll bar, which is allowed only
    // above that limit.
    EXPECT_EQ(field()->shownLines(), 5);
}

TEST_F(TaskConversationTest, TheDropZoneNamesItsEntriesAndRestsWhileAChangeRuns) {
    open(everyKind());
    design::NuvraFileDropZone* zone = conversation->dropZone();
    EXPECT_EQ(zone->params().dropHint, tr("taskDropFilesHere"));
    TaskCommentListView* list = conversation->messages();
    const QPoint point = conversation_test::bubblePoint(list, row("c1"));
    // Clicks on a bubble and not on empty space, so the menu of the zone has to open although the
    // comment list lies under the pointer.
    const auto rightClick = [&] {
        QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, point);
        QCoreApplication::processEvents();
    };
    rightClick();
    ASSERT_NE(zone->menu(), nullptr);
    QStringList entries;
    for (QAction* entry : zone->menu()->actions()) entries << entry->text();
    EXPECT_EQ(entries, (QStringList{tr("taskPasteFromClipboard"), tr("taskDetailAttachFile")}));
    zone->menu()->close();
    // Waits until the menu is gone, so that the null check further down can only mean that no new
    // one opened.
    ASSERT_TRUE(waitUntil([&] { return zone->menu() == nullptr; }));

    // While a comment is being sent the zone offers nothing.
    testing::Route& post = backend.on("POST", kTask + "comments/").reply(200, envelope(Json{{"uuid", "c9"}})).hold();
    field()->setPlainText(QStringLiteral("On its way"));
    press(Qt::Key_Return);
    // Both conditions matter: the request has reached the back end, and the page knows that it is
    // busy.
    ASSERT_TRUE(waitUntil([&] { return post.heldCount() == 1 && page->isBusy(); }));
    EXPECT_FALSE(zone->params().enabled);
    rightClick();
    EXPECT_EQ(zone->menu(), nullptr);
    post.release();
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }));
    // The zone has to come back by itself when the change ends.
    EXPECT_TRUE(zone->params().enabled);
}

// Goes through three failing providers, two quick choices with one slow provider, and a failing
// post. The failures end in the same toast, whatever their cause.
TEST_F(TaskConversationTest, SharingTheLocationPostsItOrWarnsWithoutTheReason) {
    open(everyKind());
    ASSERT_NE(attachEntry("file"), nullptr);
    // Three different reasons, none of which may reach the user: the toast is compared with one
    // fixed text.
    const std::vector<const char*> failures{"Location services are disabled.", "Location permission was denied.",
                                            "No position arrived in time."};
    for (const char* failure : failures) {
        SCOPED_TRACE(failure);
        // The provider throws at once, so each round ends without a real wait. It also records the
        // time limit it was given.
        auto provider = std::make_shared<FunctionLocationProvider>(
            [failure](std::chrono::milliseconds) -> QCoro::Task<GeoPosition> { throw LocationUnavailable(failure); });
        LocationProvider::setCurrent(provider);
        attachEntry("location")->trigger();
        ASSERT_TRUE(waitUntil([&] { return !conversation->isSharingLocation(); }));
        EXPECT_EQ(toastText(), tr("taskDetailLocationUnavailable"));
        // The limit passed to the provider is 20 seconds; it is recorded even though the request
        // fails.
        EXPECT_EQ(provider->lastTimeLimit, std::chrono::seconds(20));
        EXPECT_TRUE(commentPosts().empty());
    }

    // Two quick choices while the position is on its way post one location.
    auto slow = std::make_shared<FunctionLocationProvider>([](std::chrono::milliseconds) -> QCoro::Task<GeoPosition> {
        // The delay keeps the first request open long enough for the second choice to fall into
        // it.
        co_await QCoro::sleepFor(std::chrono::milliseconds(50));
        co_return GeoPosition{33.3, 44.4};
    });
    LocationProvider::setCurrent(slow);
    backend.on("POST", kTask + "comments/").reply(200, envelope(Json{{"uuid", "c9"}}));
    attachEntry("location")->trigger();
    // True as soon as the trigger returns, before any position has arrived. This is what lets a
    // second choice be ignored.
    EXPECT_TRUE(conversation->isSharingLocation());
    EXPECT_TRUE(conversation->attachButton()->params().isLoading);
    attachEntry("location")->trigger();
    ASSERT_TRUE(waitUntil([&] { return !conversation->isSharingLocation() && !page->isBusy(); }));
    // The second choice neither asks for a position nor posts.
    EXPECT_EQ(slow->requests, 1);
    ASSERT_EQ(commentPosts().size(), 1u);
    // Coordinates are written with six decimals, so 33.3 becomes 33.300000. This form matches the
    // location pattern that reads it back.
    EXPECT_EQ(commentPosts()[0].json()["body"], "\xF0\x9F\x93\x8D [loc:33.300000,44.400000]");

    // A failed post warns the same way.
    backend.on("POST", kTask + "comments/").reply(500, Json{{"detail", "Down"}});
    // The slow provider is still set and delivers a position, so the failure comes from the post
    // alone.
    attachEntry("location")->trigger();
    ASSERT_TRUE(waitUntil([&] { return !conversation->isSharingLocation() && !page->isBusy(); }));
    EXPECT_EQ(toastText(), tr("taskDetailLocationUnavailable"));
}

// Encodes a real PNG of the given size, because the picture's dimensions decide the size of its
// box in the bubble.
QByteArray pictureBytes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// p1 and p2 name the same file, so one download has to serve both. p3 points to a picture known
// only by its type, and p4 names an id that has no attachment.
Json pictureComments() {
    return Json::array({comment("p1", "u-other", "Dana", "\xF0\x9F\x93\x8E [file:f-png:photo.png]"),
                        comment("p2", kMe, "Me", "[file:f-png:photo.png]"), comment("p3", kMe, "Me", "[file:f-scan:scan]"),
                        comment("p4", kMe, "Me", "[file:f-gone:photo.png]")});
}

// photo.png has no MIME type and scan has no extension, so each is recognised by a different half
// of the image test in chooseFileCard.
Json pictureAttachments() {
    return Json::array({attachment("f-png", "photo.png", "", 4096), attachment("f-scan", "scan", "image/png", 10)});
}

// Follows pictures from the waiting box through download, failure and refresh to the full-screen
// viewer. The routes are scripted before open(), since the downloads start without any click.
TEST_F(TaskConversationTest, PicturesDownloadOnceAndOpenInTheViewer) {
    backend.on("GET", "/api/v1/files/attachments/f-png/download/").replyRaw(200, pictureBytes({640, 400}), "image/png");
    backend.on("GET", "/api/v1/files/attachments/f-scan/download/").reply(500, Json{{"detail", "Gone"}});
    open(pictureComments(), pictureAttachments());
    // Picture by name or by type; an absent picture is a removed card.
    const int picture = static_cast<int>(TaskCommentRow::Kind::image);
    ASSERT_EQ(role("p1", TaskCommentListModel::KindRole).toInt(), picture);
    ASSERT_EQ(role("p3", TaskCommentListModel::KindRole).toInt(), picture);
    // The name ends in .png, but without an attachment there is nothing to download, so the row is
    // a file card.
    EXPECT_EQ(role("p4", TaskCommentListModel::KindRole).toInt(), static_cast<int>(TaskCommentRow::Kind::file));
    EXPECT_TRUE(shownText("p4").endsWith(tr("taskDetailFileRemoved")));
    EXPECT_EQ(pictureState("p1"), TaskImageBytesCache::State::pending);
    EXPECT_EQ(bubbles()->pictureRect(row("p1")).size(), QSize(192, 128));  // the waiting box
    // Taken while the picture is still pending, for comparison with the row height after it has
    // loaded.
    const int waitingHeight = bubbles()->bubbleRect(row("p1")).height();
    // Waits for p2 and p3 only: p1 shares its file with p2 and has to be ready with it.
    ASSERT_TRUE(waitUntil([&] {
        return pictureState("p2") == TaskImageBytesCache::State::ready &&
               pictureState("p3") == TaskImageBytesCache::State::failed;
    }));
    EXPECT_EQ(pictureState("p1"), TaskImageBytesCache::State::ready);
    // The smaller scale wins: 320 / 640 is 0.5 and 256 / 400 is 0.64, so both sides are halved.
    EXPECT_EQ(bubbles()->pictureRect(row("p1")).size(), QSize(320, 200));  // 640 by 400 fitted into 320 by 256
    // The row grew to the picture and its caption.
    ASSERT_TRUE(waitUntil([&] { return conversation->messages()->visualRect(row("p1")).height() > waitingHeight; }));
    // A failed picture keeps the size of the waiting box.
    EXPECT_EQ(bubbles()->pictureRect(row("p3")).size(), QSize(192, 128));
    const auto downloads = backend.requestsTo("GET", "/api/v1/files/attachments/f-png/download/");
    // Two comments show the file, yet it was fetched once.
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].header("X-Tenant-Id"), "ten-1");

    // A refresh redraws from the cache; the failed one is not retried.
    runTask(page->load());
    // The row is checked first, because the state of a missing row would read as 0.
    ASSERT_TRUE(waitUntil([&] { return row("p1").isValid() && pictureState("p1") == TaskImageBytesCache::State::ready; }));
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/files/attachments/f-png/download/").size(), 1u);
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/files/attachments/f-scan/download/").size(), 1u);
    EXPECT_EQ(pictureState("p3"), TaskImageBytesCache::State::failed);
    // Settles the layout before scrolling, so the bottom is that of the rows at their final
    // heights.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    conversation->scrollToBottom();
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_pictures_en"));

    // A tap on a broken picture opens nothing; on a loaded one the viewer.
    tap("p3");
    EXPECT_EQ(page->findChild<TaskImageViewer*>(), nullptr);
    conversation->messages()->scrollTo(row("p1"));
    conversation_test::clickAt(conversation->messages(), bubbles()->pictureRect(row("p1")).center());
    // A QPointer, because the viewer destroys itself when closed; the wait at the end relies on it
    // turning null.
    QPointer<TaskImageViewer> viewer = page->findChild<TaskImageViewer*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->windowState() & Qt::WindowFullScreen);
    // The zoom is held between 1 and 6. A factor of 10 stops at the upper end, and 6 × 0.01 stops
    // at the lower one.
    viewer->zoomBy(10);
    EXPECT_DOUBLE_EQ(viewer->zoom(), 6.0);
    viewer->zoomBy(0.01);
    EXPECT_DOUBLE_EQ(viewer->zoom(), 1.0);
    viewer->resize(900, 640);
    testing::saveScreenshot(viewer, QStringLiteral("tasks"), QStringLiteral("task_conversation_image_viewer_en"));
    // Left to right, the close button is on the left; the Arabic test expects the opposite.
    EXPECT_LT(viewer->closeButton()->x(), viewer->downloadButton()->x());
    viewer->closeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return viewer.isNull(); }));
}

// Shows what belongs to the page and what to the tab: the typed text survives a change of tab,
// while the selection and the loaded pictures do not.
TEST_F(TaskConversationTest, LeavingTheTabDropsItButKeepsTheTypedText) {
    backend.on("GET", "/api/v1/files/attachments/f-png/download/").replyRaw(200, pictureBytes({64, 64}), "image/png");
    backend.on("GET", "/api/v1/files/attachments/f-scan/download/").reply(500, Json{{"detail", "Gone"}});
    open(pictureComments(), pictureAttachments());
    const QString png = QStringLiteral("/api/v1/files/attachments/f-png/download/");
    // Makes sure that the first download has finished, so that a second request can only come from
    // the new tab.
    ASSERT_TRUE(waitUntil([&] { return pictureState("p2") == TaskImageBytesCache::State::ready; }));
    field()->setPlainText(QStringLiteral("Draft"));
    conversation->selectComment(QStringLiteral("p2"), true);
    // Set before the switch, so the test can see the old conversation being destroyed. The plain
    // member pointer would not turn null.
    QPointer<TaskDetailConversation> first(conversation);

    page->tabs()->setCurrentIndex(0);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(page->conversation(), nullptr);
    // The field is reached through the page, so it can still be read while no conversation exists.
    // It is only hidden.
    EXPECT_EQ(field()->toPlainText(), QStringLiteral("Draft"));
    EXPECT_FALSE(field()->isVisible());

    page->tabs()->setCurrentIndex(1);
    // The member still points to the destroyed conversation and has to be replaced before any
    // helper uses it.
    conversation = page->conversation();
    ASSERT_NE(conversation, nullptr);
    EXPECT_TRUE(conversation->selectedCommentUuids().isEmpty());
    // The new conversation finds the draft already in the field, without a new text change from
    // the user.
    EXPECT_TRUE(conversation->hasText());
    EXPECT_TRUE(field()->isVisible());
    // The picture cache lived only as long as the first tab.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", png).size() == 2; }));
}

TEST_F(TaskConversationTest, LongTextFillsTheBubbleBeforeItWraps) {
    // Words of 40 letters leave few places to break, so a bubble that wraps too early would stay
    // clearly narrow. The second text has ordinary words.
    const std::string longText(40, 'w');
    const std::string words = "The sample arrived at the bench this morning and is waiting for the second check";
    open(Json::array({comment("l1", "u-other", "Dana", (longText + " " + longText + " " + longText).c_str()),
                      comment("l2", kMe, "Me", words.c_str()), comment("l3", kMe, "Me", "Short")}));
    QCoreApplication::processEvents();
    // A bubble may take up at most 78 percent of the viewport.
    const int widest = static_cast<int>(conversation->messages()->viewport()->width() * 0.78);
    const QRect wide = bubbles()->bubbleRect(row("l1"));
    const QRect sentence = bubbles()->bubbleRect(row("l2"));
    const QRect shortOne = bubbles()->bubbleRect(row("l3"));
    // More than half of the limit shows that the text spreads before it wraps; the upper bound
    // shows that it stops there.
    EXPECT_GT(wide.width(), widest / 2);
    EXPECT_LE(wide.width(), widest);
    EXPECT_GT(wide.height(), shortOne.height());  // still wraps at the limit
    EXPECT_GT(sentence.width(), widest / 2);
    EXPECT_LE(sentence.width(), widest);
    // A short text keeps a small bubble, so the widths above come from the text and not from a
    // fixed minimum.
    EXPECT_LT(shortOne.width(), widest / 2);
    // Heights come from the size hints: each row is as tall as its bubble needs.
    EXPECT_GE(conversation->messages()->visualRect(row("l1")).height(), wide.height());
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_long_text_en"));
}

TEST_F(TaskConversationTest, PicturesAndTheViewerInArabicRightToLeft) {
    runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("ar")));
    // The direction is a setting of the whole application. It is set before open() so the page is
    // built with it, and put back at the end for the tests that follow.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // 300 by 500 is limited by its height: 256 / 500 is 0.512, and 300 × 0.512 is 153.6, cut to
    // 153.
    backend.on("GET", "/api/v1/files/attachments/f-png/download/").replyRaw(200, pictureBytes({300, 500}), "image/png");
    backend.on("GET", "/api/v1/files/attachments/f-scan/download/").reply(500, Json{{"detail", "Gone"}});
    open(pictureComments(), pictureAttachments());
    // Both downloads have to settle, one failed and one ready, before rectangles are measured; the
    // waiting box has another size.
    ASSERT_TRUE(waitUntil([&] { return pictureState("p3") == TaskImageBytesCache::State::failed; }));
    ASSERT_TRUE(waitUntil([&] { return pictureState("p2") == TaskImageBytesCache::State::ready; }));
    // A tall picture keeps its shape inside 320 by 256.
    EXPECT_EQ(bubbles()->pictureRect(row("p2")).size(), QSize(153, 256));
    // Right to left, an own picture starts on the right edge of its bubble.
    EXPECT_EQ(bubbles()->pictureRect(row("p2")).right(), bubbles()->bubbleRect(row("p2")).right() - 16);
    QCoreApplication::processEvents();
    // Brings the failed picture into the screenshot as well.
    conversation->messages()->scrollTo(row("p3"));
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_pictures_ar"));
    tap("p2");
    QPointer<TaskImageViewer> viewer = page->findChild<TaskImageViewer*>();
    ASSERT_NE(viewer, nullptr);
    viewer->resize(900, 640);
    EXPECT_GT(viewer->closeButton()->x(), viewer->downloadButton()->x());  // close on the start (right) side
    testing::saveScreenshot(viewer, QStringLiteral("tasks"), QStringLiteral("task_conversation_image_viewer_ar"));
    viewer->close();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// Repeats the main checks in the mirrored layout. The language changes the texts and the
// application direction changes the sides, so both are set before the page is built.
TEST_F(TaskConversationTest, BubblesInArabicRightToLeft) {
    runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("ar")));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    open(everyKind());
    EXPECT_EQ(page->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(shownText("c3").endsWith(tr("taskDetailFileRemoved")));
    // Mirrored: own bubbles on the left, the others' on the right.
    EXPECT_LT(bubbles()->bubbleRect(row("c1")).left(), bubbles()->bubbleRect(row("c2")).left());
    EXPECT_GT(bubbles()->bubbleRect(row("c2")).right(), bubbles()->bubbleRect(row("c1")).right());
    // The link's rectangle has to move with the mirrored bubble, or a tap in its centre would miss
    // the link.
    const QRect link = bubbles()->linkRect(row("c1"), 0);
    EXPECT_EQ(bubbles()->hitAt(row("c1"), link.center()).link, QStringLiteral("https://a.example/x"));
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_bubbles_ar"));
    hold("c5");
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_selection_ar"));
    // The selection has to go first, because the composer is hidden while anything is selected and
    // the next screenshot needs it.
    conversation->clearSelection();
    // The text contains one newline, hence the two lines expected below.
    field()->setPlainText(
        QString::fromUtf8("\xD8\xAA\xD9\x85 \xD8\xA7\xD9\x84\xD8\xA7\xD8\xB3\xD8\xAA\xD9\x84\xD8\xA7\xD9\x85\n"
                          "\xD8\xB4\xD9\x83\xD8\xB1\xD8\xA7\xD9\x8B"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(field()->shownLines(), 2);
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_composer_ar"));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// Voice notes: the recording bar, sending with the page's upload, playback.
class TaskConversationVoiceTest : public TaskConversationTest {
protected:
    // After the base set-up this gives the page a manual clock and scripts the posts of a
    // successful voice note: the upload, the attachment record and the comment. Tests that need a
    // failure replace one route afterwards.
    void SetUp() override {
        TaskConversationTest::SetUp();
        // Has to happen before open(), which hands the clock to the page.
        pageClock = &clock;
        // This id comes back in the posted token, as in "[voice:75:f-voice]".
        backend.on("POST", "/api/v1/files/attachments/").reply(201, Json{{"uuid", "f-voice"}});
        backend.on("POST", kTask + "attachments/")
            .reply(200, envelope(attachment("f-voice", "task_voice_1.m4a", "audio/mp4", 3)));
        backend.on("POST", kTask + "comments/").reply(200, envelope(Json{{"uuid", "c-new"}}));
    }

    // The comment ids follow the length in the token: v5 lasts five seconds and v3 three. vx names
    // a file that no attachment has.
    Json voiceComments() {
        return Json::array({comment("v5", kMe, "Me", "\xF0\x9F\x8E\xA4 [voice:5:v-1]"),
                            comment("v3", "u-other", "Dana", "[voice:3:v-2]"),
                            comment("vx", "u-other", "Dana", "[voice:4:nowhere]")});
    }
    Json voiceAttachments() {
        // Has no MIME type, which lets the playback test check the type used in its place.
        Json second = attachment("v-2", "task_voice_2.m4a", "", 5);
        return Json::array({attachment("v-1", "task_voice_1.m4a", "audio/mp4", 4), second});
    }
    void startRecording() {
        conversation->microphoneButton()->click();
        // Recording starts after the click has returned, so tests that advance the clock have to
        // wait for it here.
        ASSERT_TRUE(waitUntil([&] { return conversation->isRecording(); }));
    }
    // Returns after a failed send as well as after a successful one; the caller has to check which
    // it was.
    void sendAndSettle() {
        conversation->sendRecordingButton()->click();
        ASSERT_TRUE(waitUntil([&] { return conversation->pendingVoiceAction().isEmpty() && !page->isBusy(); }));
    }

    // Time moves only when a test advances it, so recorded lengths and playback positions are
    // exact. TearDown destroys the page before this member goes.
    ManualClock clock;
};

TEST_F(TaskConversationVoiceTest, ADeniedMicrophoneShowsWhyAndNoBar) {
    // Set before the click, which is when the device is asked for.
    voice.denyMicrophone = true;
    open(Json::array());
    conversation->microphoneButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !conversation->lastFailure().isEmpty(); }));
    // Unlike the location warning, this toast also carries the reason given by the device.
    EXPECT_TRUE(toastText().startsWith(tr("taskDetailActionFailed")));
    EXPECT_TRUE(toastText().contains(QStringLiteral("Microphone permission was denied."))) << toastText().toStdString();
    EXPECT_FALSE(conversation->recordingBar()->isVisible());
    EXPECT_TRUE(conversation->composer()->isVisible());
}

TEST_F(TaskConversationVoiceTest, ARecordingCountsOnTheBarAndIsSentWithItsMeasuredLength) {
    // The fake device writes these bytes as the recording, so they can be looked for in the
    // upload.
    voice.recordedBytes = "voice bytes";
    open(Json::array({comment("c1", kMe, "Me", "Hello")}));
    startRecording();
    EXPECT_TRUE(conversation->recordingBar()->isVisible());
    EXPECT_FALSE(conversation->composer()->isVisible());
    EXPECT_EQ(conversation->recordingTime()->text(), QStringLiteral("0:00"));
    // The label follows the page's clock, so no real seconds have to pass.
    clock.advance(std::chrono::seconds(75));
    EXPECT_EQ(conversation->recordingTime()->text(), QStringLiteral("1:15"));
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_recording_en"));
    // The path is noted while the recording runs, so the test can check later that the file was
    // removed.
    const QString file = voice.lastPath;
    ASSERT_TRUE(QFile::exists(file));
    sendAndSettle();
    const auto posts = commentPosts();
    ASSERT_EQ(posts.size(), 1u);
    // 75 is the time measured on the clock, and the id is the one that the upload returned.
    EXPECT_TRUE(QString::fromStdString(posts[0].json()["body"]).contains(QStringLiteral("[voice:75:f-voice]")));
    EXPECT_EQ(posts[0].header("X-Tenant-Id"), "ten-1");
    const auto uploads = backend.requestsTo("POST", "/api/v1/files/attachments/");
    ASSERT_EQ(uploads.size(), 1u);
    // The body is searched and not compared, since the upload wraps the bytes and the file name in
    // other data.
    EXPECT_TRUE(uploads[0].body.contains("voice bytes"));
    EXPECT_TRUE(uploads[0].body.contains("task_voice_"));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(conversation->recordingBar()->isVisible());
    EXPECT_TRUE(conversation->composer()->isVisible());
}

TEST_F(TaskConversationVoiceTest, TheSentLengthIsClampedToOneSecondAndOneHour) {
    open(Json::array());
    struct Row {
        std::chrono::milliseconds recorded;
        const char* token;
    };
    // 400 ms divide to 0 and are raised to 1; two hours are 7200 seconds and are cut to 3600. Both
    // recordings use the same page, so the second also shows that a new one can start after a
    // send.
    for (const Row& row :
         {Row{std::chrono::milliseconds(400), "[voice:1:f-voice]"}, Row{std::chrono::hours(2), "[voice:3600:f-voice]"}}) {
        SCOPED_TRACE(row.token);
        startRecording();
        clock.advance(row.recorded);
        sendAndSettle();
        ASSERT_FALSE(commentPosts().empty());
        // back() is the post of this round, as the earlier one stays in the list.
        EXPECT_TRUE(QString::fromStdString(commentPosts().back().json()["body"]).contains(QLatin1String(row.token)));
    }
}

TEST_F(TaskConversationVoiceTest, AnEmptyRecordingIsDiscardedAndNothingPosted) {
    // The recording ends with no bytes at all, which has to be noticed before the upload.
    voice.recordedBytes.clear();
    open(Json::array());
    startRecording();
    const QString file = voice.lastPath;
    sendAndSettle();
    EXPECT_EQ(toastText(), tr("taskDetailActionFailed"));
    // Nothing was uploaded, so no attachment without a comment is left behind.
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/files/attachments/").empty());
    EXPECT_TRUE(commentPosts().empty());
    EXPECT_FALSE(conversation->isRecording());
    EXPECT_FALSE(conversation->recordingBar()->isVisible());
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(TaskConversationVoiceTest, AFailedUploadKeepsTheNoteAndARetryPostsItOnce) {
    voice.recordedBytes = "kept audio";
    // Replaces the upload answer from SetUp; the other two routes still succeed.
    backend.on("POST", "/api/v1/files/attachments/").reply(500, Json{{"detail", "Storage is full."}});
    open(Json::array());
    startRecording();
    clock.advance(std::chrono::seconds(4));
    sendAndSettle();
    EXPECT_TRUE(toastText().contains(QStringLiteral("Storage is full."))) << toastText().toStdString();
    EXPECT_TRUE(commentPosts().empty());
    // The note and its bar stay after the failure, with the length it had, so it can be sent again
    // or discarded.
    EXPECT_TRUE(conversation->holdsUnsentVoiceNote());
    EXPECT_TRUE(conversation->recordingBar()->isVisible());
    EXPECT_EQ(conversation->recordingTime()->text(), QStringLiteral("0:04"));
    EXPECT_EQ(conversation->findChild<QLabel*>(QStringLiteral("task_recording_text"))->toolTip(), tr("taskDetailVoiceNotSent"));

    // The same send button now works as a retry, with no new recording in between.
    backend.on("POST", "/api/v1/files/attachments/").reply(201, Json{{"uuid", "f-voice"}});
    sendAndSettle();
    ASSERT_EQ(commentPosts().size(), 1u);
    // The retry sends the length measured the first time, and the check below finds the same audio
    // in the second upload.
    EXPECT_TRUE(QString::fromStdString(commentPosts()[0].json()["body"]).contains(QStringLiteral("[voice:4:f-voice]")));
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/files/attachments/").back().body.contains("kept audio"));
    EXPECT_FALSE(conversation->holdsUnsentVoiceNote());
    EXPECT_TRUE(conversation->composer()->isVisible());

    // Discarding a kept note posts nothing.
    backend.on("POST", "/api/v1/files/attachments/").reply(500, Json{{"detail", "Storage is full."}});
    startRecording();
    sendAndSettle();
    ASSERT_TRUE(conversation->holdsUnsentVoiceNote());
    conversation->cancelRecordingButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !conversation->holdsUnsentVoiceNote(); }));
    // Still the one post from the retry: neither the failed upload nor the discard added another.
    EXPECT_EQ(commentPosts().size(), 1u);
    EXPECT_TRUE(conversation->composer()->isVisible());
}

TEST_F(TaskConversationVoiceTest, LeavingTheTabCancelsAndDeletesTheRecording) {
    open(Json::array());
    startRecording();
    const QString file = voice.lastPath;
    ASSERT_TRUE(QFile::exists(file));
    page->tabs()->setCurrentIndex(0);
    // Asked of TaskVoiceMedia and not of the conversation, which no longer exists after the change
    // of tab.
    ASSERT_TRUE(waitUntil([&] { return !TaskVoiceMedia::isRecording(); }));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/files/attachments/").empty());
}

// Plays, switches, runs out, stops by a tap and ends with the media, all on one page. The clock
// drives progress, while the fake device records what it was asked to play.
TEST_F(TaskConversationVoiceTest, PlaybackCountsDownSwitchesNotesAndEnds) {
    backend.on("GET", "/api/v1/files/attachments/v-1/download/").replyRaw(200, "first note", "audio/mp4");
    backend.on("GET", "/api/v1/files/attachments/v-2/download/").replyRaw(200, "second note", "audio/mp4");
    open(voiceComments(), voiceAttachments());
    auto playing = [&](const char* uuid) { return role(uuid, TaskCommentListModel::VoicePlayingRole).toBool(); };
    auto timeText = [&](const char* uuid) { return role(uuid, TaskCommentListModel::VoiceTimeRole).toString(); };
    // A note at rest shows its full length from the token.
    EXPECT_EQ(timeText("v5"), QStringLiteral("0:05"));
    EXPECT_TRUE(role("v5", TaskCommentListModel::VoiceTapsEnabledRole).toBool());

    play("v5");
    // The bytes are downloaded first, so playing begins some time after the tap.
    ASSERT_TRUE(waitUntil([&] { return conversation->playingCommentUuid() == QLatin1String("v5"); }));
    ASSERT_EQ(voice.plays.size(), 1u);
    EXPECT_EQ(voice.plays[0].bytes, QByteArray("first note"));
    EXPECT_EQ(voice.plays[0].mimeType, QStringLiteral("audio/mp4"));
    EXPECT_TRUE(playing("v5"));
    EXPECT_FALSE(playing("v3"));
    clock.advance(std::chrono::milliseconds(1000));
    // 1000 ms of the token's 5 seconds is a fifth. What is left, 5 × 0.8, is the 0:04 expected
    // below.
    EXPECT_NEAR(role("v5", TaskCommentListModel::VoiceProgressRole).toDouble(), 0.2, 1e-6);
    EXPECT_EQ(timeText("v5"), QStringLiteral("0:04"));
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_voice_playing_en"));

    // Another note takes over; its empty type plays as audio/mp4.
    play("v3");
    ASSERT_TRUE(waitUntil([&] { return conversation->playingCommentUuid() == QLatin1String("v3"); }));
    EXPECT_EQ(voice.plays.back().bytes, QByteArray("second note"));
    EXPECT_EQ(voice.plays.back().mimeType, QStringLiteral("audio/mp4"));
    EXPECT_FALSE(playing("v5"));
    EXPECT_TRUE(playing("v3"));
    // The stopped note goes back to its full length, not to the second where it was left.
    EXPECT_EQ(timeText("v5"), QStringLiteral("0:05"));
    // The token's three seconds end it, whatever the audio does.
    clock.advance(std::chrono::milliseconds(3000));
    EXPECT_TRUE(conversation->playingCommentUuid().isEmpty());
    EXPECT_FALSE(TaskVoiceMedia::isPlaying());

    // A tap on the playing note stops it; the end of the media ends it too.
    play("v5");
    ASSERT_TRUE(waitUntil([&] { return conversation->playingCommentUuid() == QLatin1String("v5"); }));
    play("v5");
    ASSERT_TRUE(waitUntil([&] { return conversation->playingCommentUuid().isEmpty(); }));
    // The third start of v5 and so its third download; the tap that stopped it fetched nothing.
    // This time the device ends the playback and the clock stands still.
    play("v5");
    ASSERT_TRUE(waitUntil([&] { return conversation->playingCommentUuid() == QLatin1String("v5"); }));
    voice.endPlayback();
    ASSERT_TRUE(waitUntil([&] { return conversation->playingCommentUuid().isEmpty(); }));
    // Voice bytes are fetched at every play.
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/files/attachments/v-1/download/").size(), 3u);

    play("vx");  // no such attachment
    ASSERT_TRUE(waitUntil([&] { return toastText() == tr("taskDetailActionFailed"); }));
}

TEST_F(TaskConversationVoiceTest, TheRecordingBarAndVoiceNotesInArabic) {
    runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("ar")));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    open(voiceComments(), voiceAttachments());
    // The whole player fits its bubble: button, wave and time line.
    for (const char* uuid : {"v5", "v3"}) {
        SCOPED_TRACE(uuid);
        const QRect bubble = bubbles()->bubbleRect(row(uuid));
        const QRect button = bubbles()->playRect(row(uuid));
        EXPECT_TRUE(bubble.contains(button));
        // Lower bounds, not exact sizes: the texts and their widths may vary, but the parts must
        // not be squeezed out of the bubble.
        EXPECT_GE(bubble.width(), button.width() + 8 + 95 + 32);
        EXPECT_GE(bubble.height(), button.height() + 16);
    }
    // The play button is on the start (right) side of the bubble.
    EXPECT_GT(bubbles()->playRect(row("v5")).left(), bubbles()->bubbleRect(row("v5")).center().x());
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_voice_notes_ar"));
    startRecording();
    clock.advance(std::chrono::seconds(12));
    QCoreApplication::processEvents();
    auto* text = conversation->findChild<QLabel*>(QStringLiteral("task_recording_text"));
    // The tooltip tells a running recording from a note that failed to upload, which has another
    // text in the same label.
    EXPECT_EQ(text->toolTip(), tr("taskDetailRecording"));
    testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_conversation_recording_ar"));
    // Ends the recording, so the test does not leave with the device still in use.
    conversation->cancelRecordingButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !conversation->isRecording(); }));
    EXPECT_TRUE(conversation->composer()->isVisible());
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace nuvra
