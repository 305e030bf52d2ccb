// The checklist, files and activity tabs: what they list, the "new" rule,
// and their calls, headless.

#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/files/nuvra_file_drop_zone.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/screens/task_detail/task_detail_activity.h"
#include "platform/tasks/screens/task_detail/task_detail_checklist.h"
#include "platform/tasks/screens/task_detail/task_detail_files.h"
#include "platform/tasks/screens/task_detail/task_detail_measured_row.h"
#include "platform/tasks/screens/task_detail/task_detail_overview.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using tasks_test::tr;

// Starts the English texts before each test and resets the engine afterwards, so translated
// expectations do not depend on which test ran before.
class TaskDetailTabs : public ::testing::Test {
protected:
    void SetUp() override { tasks_test::startLocalization(QStringLiteral("en")); }
    void TearDown() override { PlatformLocalizationEngine::resetForTesting(); }
};

// An entry is new when it happened strictly after the viewer's last visit and someone else caused
// it. Without a last visit, or with a time that cannot be read, nothing is new.
TEST_F(TaskDetailTabs, NewActivity) {
    const std::optional<QString> seen = QStringLiteral("2026-12-18T10:00:00Z");
    struct Row {
        const char* name;
        const char* occurredAt;
        std::optional<QString> actor;
        std::optional<QString> lastSeen;
        std::optional<QString> viewer;
        bool isNew;
    };
    // Times are compared as instants and not as text: 13:00+03:00 is 10:00Z, equal to the visit
    // and so not new, while 13:30+03:00 is 10:30Z and new. With an unknown viewer no entry can be
    // recognised as their own, so the one by u1 counts as new.
    const std::vector<Row> rows{
        {"another's after the visit", "2026-12-18T10:00:01Z", "u2", seen, "u1", true},
        {"own after the visit", "2026-12-18T12:00:00Z", "u1", seen, "u1", false},
        {"before the visit", "2026-12-18T09:59:59Z", "u2", seen, "u1", false},
        {"at the same instant in another zone", "2026-12-18T13:00:00+03:00", "u2", seen, "u1", false},
        {"later in another zone", "2026-12-18T13:30:00+03:00", "u2", seen, "u1", true},
        {"no last visit", "2026-12-18T12:00:00Z", "u2", std::nullopt, "u1", false},
        {"unreadable last visit", "2026-12-18T12:00:00Z", "u2", QStringLiteral("yesterday"), "u1", false},
        {"unreadable entry", "soon", "u2", seen, "u1", false},
        {"viewer unknown", "2026-12-18T12:00:00Z", "u1", seen, std::nullopt, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TaskActivityModel entry;
        entry.occurredAt = QString::fromLatin1(row.occurredAt);
        entry.actorUserUuid = row.actor;
        EXPECT_EQ(isNewActivity(entry, row.lastSeen, row.viewer), row.isNew);
    }
}

TEST_F(TaskDetailTabs, TheActivityTabMarksWhatIsNew) {
    TaskDetailActivity tab;
    PlatformTaskModel task;
    // A task without activity must show the note for an empty list.
    tab.setTask(task, QStringLiteral("u1"));
    ASSERT_NE(tab.findChild<QLabel*>(QStringLiteral("task_tab_empty")), nullptr);
    EXPECT_EQ(tab.findChild<QLabel*>(QStringLiteral("task_tab_empty"))->text(), tr("taskDetailNoActivity"));
    task.viewerLastSeenAt = QStringLiteral("2026-12-18T10:00:00Z");
    // Both entries are an hour after the visit and differ in their actor. The viewer is u1, so
    // only the second entry, by u2, may carry the mark. The number in a widget's name is the
    // entry's index in the list.
    task.activity = {TaskActivityModel{"COMMENT", "commented", QStringLiteral("u1"), "", "2026-12-18T11:00:00Z"},
                     TaskActivityModel{"CHECKLIST", "ticked", QStringLiteral("u2"), "Centrifuge", "2026-12-18T11:00:00Z"}};
    tab.setTask(task, QStringLiteral("u1"));
    QCoreApplication::processEvents();
    EXPECT_NE(tab.findChild<QWidget*>(QStringLiteral("activity_event_1")), nullptr);
    EXPECT_EQ(tab.findChild<QLabel*>(QStringLiteral("activity_new_0")), nullptr);
    ASSERT_NE(tab.findChild<QLabel*>(QStringLiteral("activity_new_1")), nullptr);
    EXPECT_EQ(tab.findChild<QLabel*>(QStringLiteral("activity_new_1"))->text(), tr("taskActivityNew"));
}

TEST_F(TaskDetailTabs, AnActivityChangeUpdatesItsEntryAndKeepsScrollAndFocus) {
    // Layouts settle over a few turns of the event loop.
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        // processEvents called outside a running event loop does not carry out deleteLater.
        // Sending the deferred deletes explicitly keeps replaced widgets from being found by the
        // lookups that follow.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    // Created without a parent; adding it to the window's layout makes the window its owner, so it
    // is destroyed with the window.
    auto* tab = new TaskDetailActivity;
    column->addWidget(tab);
    window.resize(700, 500);
    window.show();
    PlatformTaskModel task;
    // Entry i happens at minute i, padded to two digits: entry 5 at 10:05 and entry 59 at 10:59.
    // The visit time used further down relies on this spacing.
    for (int i = 0; i < 60; ++i) {
        task.activity.push_back(TaskActivityModel{"COMMENT", QStringLiteral("commented %1").arg(i), QStringLiteral("u2"),
                                                  QStringLiteral("note %1").arg(i),
                                                  QStringLiteral("2026-12-18T10:%1:00Z").arg(i, 2, 10, QLatin1Char('0'))});
    }
    tab->setTask(task, QStringLiteral("u1"));
    settle();
    QScrollBar* bar = tab->findChild<QScrollArea*>()->verticalScrollBar();
    // If the rows did not overflow the window, the bar would stay at 0 and the later scroll checks
    // would prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    // The middle leaves room in both directions, so a jump to the top or to the bottom would both
    // be noticed.
    bar->setValue(bar->maximum() / 2);
    auto* focused = tab->findChild<QScrollArea*>();
    focused->setFocus();
    settle();
    // Confirms that the focus really arrived, as later checks compare against it.
    ASSERT_EQ(window.focusWidget(), focused);
    const int scrolled = bar->value();
    // A baseline for the count of rows built: an update in place must leave it alone, and a new
    // entry must raise it by one.
    const int built = tab->rowsBuilt();

    const auto textsOf = [&](const char* name) {
        QStringList texts;
        for (QLabel* label : tab->findChild<QWidget*>(QLatin1String(name))->findChildren<QLabel*>()) {
            // isHidden looks at the label's own state and not at its ancestors', so labels the row
            // has hidden are left out even when they still hold text.
            if (!label->isHidden()) texts << label->text();
        }
        return texts;
    };
    const auto rowOf = [&](const char* name) {
        // The named widget sits inside its measured row. If the parent were of another type the
        // cast would give null, which the assertion below catches.
        return qobject_cast<MeasuredRow*>(tab->findChild<QWidget*>(QLatin1String(name))->parentWidget());
    };
    // A QPointer becomes null when its row is deleted, so a rebuilt row cannot pass for the old
    // one by being allocated at the same address.
    QPointer<MeasuredRow> changedRow = rowOf("activity_event_29");
    QPointer<MeasuredRow> farRow = rowOf("activity_event_2");
    ASSERT_TRUE(changedRow && farRow);
    // The row must have measured heights before the change; otherwise the check afterwards could
    // not show that they were kept.
    ASSERT_GT(farRow->measuredWidths(), 0);

    // The change as the next poll brings it: the entry's row shows it in place.
    task.activity[29].summary = QStringLiteral("edited note");
    tab->setTask(task, QStringLiteral("u1"));
    settle();
    // Nothing was built, and the row is the same object, so the new summary was written into the
    // existing widgets.
    EXPECT_EQ(tab->rowsBuilt(), built);
    EXPECT_EQ(rowOf("activity_event_29"), changedRow.data());
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(window.focusWidget(), focused);
    EXPECT_TRUE(textsOf("activity_event_29").contains(QStringLiteral("edited note")))
        << textsOf("activity_event_29").join(u',').toStdString();
    // The old text must be gone as well, not just joined by the new one.
    EXPECT_FALSE(textsOf("activity_event_29").contains(QStringLiteral("note 29")));
    EXPECT_GT(farRow->measuredWidths(), 0) << "a row the change did not touch keeps its heights";

    // The viewer's last visit moves back: the entries after it get their new mark in place, and lose it again.
    task.viewerLastSeenAt = QStringLiteral("2026-12-18T10:57:30Z");
    // The visit at 10:57:30 falls between entry 57 at 10:57 and entry 58 at 10:58, so only 58 and
    // 59 become new. The marks must appear without a row being built.
    tab->setTask(task, QStringLiteral("u1"));
    settle();
    EXPECT_EQ(tab->rowsBuilt(), built);
    ASSERT_NE(tab->findChild<QLabel*>(QStringLiteral("activity_new_58")), nullptr);
    ASSERT_NE(tab->findChild<QLabel*>(QStringLiteral("activity_new_59")), nullptr);
    EXPECT_EQ(tab->findChild<QLabel*>(QStringLiteral("activity_new_57")), nullptr);
    EXPECT_EQ(tab->findChild<QLabel*>(QStringLiteral("activity_new_59"))->text(), tr("taskActivityNew"));
    EXPECT_EQ(bar->value(), scrolled);
    // With no last visit nothing counts as new, so the marks must disappear again.
    task.viewerLastSeenAt.reset();
    tab->setTask(task, QStringLiteral("u1"));
    settle();
    EXPECT_EQ(tab->findChild<QLabel*>(QStringLiteral("activity_new_59")), nullptr);
    EXPECT_EQ(window.focusWidget(), focused);

    // A newer entry at the end, as the task grows.
    task.activity.push_back(TaskActivityModel{"CHECKLIST", "ticked", QStringLiteral("u2"), "Centrifuge", "2026-12-18T12:00:00Z"});
    tab->setTask(task, QStringLiteral("u1"));
    settle();
    // The list grows from 60 entries to 61, and the 60 existing rows must be reused.
    EXPECT_EQ(tab->rowsBuilt() - built, 1);
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(window.focusWidget(), focused);
    // Names count from zero, so the 61st entry is activity_event_60.
    EXPECT_NE(tab->findChild<QWidget*>(QStringLiteral("activity_event_60")), nullptr);
    EXPECT_TRUE(textsOf("activity_event_60").contains(QStringLiteral("Centrifuge")));
    EXPECT_EQ(rowOf("activity_event_29"), changedRow.data());
    nuvra::testing::saveScreenshot(&window, "tasks", QStringLiteral("task_activity_after_change_en_ltr"));
}

TEST_F(TaskDetailTabs, TheFilesTabListsFilesNotVoiceNotes) {
    std::vector<QString> removed, downloaded;
    int picks = 0;
    // The handlers only record what they were asked to do, so the test can count calls without
    // opening a picker or reaching a server.
    TaskDetailFiles tab({[&] { ++picks; },
                         {},
                         [&](const TaskAttachmentModel& a) { removed.push_back(a.uuid); },
                         [&](const TaskAttachmentModel& a) { downloaded.push_back(a.uuid); }});
    PlatformTaskModel task;
    tab.setTask(task, false);
    EXPECT_EQ(tab.findChild<QLabel*>(QStringLiteral("task_tab_empty"))->text(), tr("taskDetailNoFiles"));
    TaskAttachmentModel voice;
    voice.uuid = QStringLiteral("a0");
    // A file name with the task_voice_ prefix marks a voice note, which the files tab leaves out.
    voice.filenameSnapshot = QStringLiteral("task_voice_1700000000.m4a");
    TaskAttachmentModel empty;
    empty.uuid = QStringLiteral("a1");
    empty.role = QStringLiteral("EVIDENCE");
    empty.filenameSnapshot = QStringLiteral("blank.txt");
    // Copied from the blank file, so role and name are the same and only the uuid and the size
    // differ.
    TaskAttachmentModel sized = empty;
    sized.uuid = QStringLiteral("a2");
    sized.fileSizeBytesSnapshot = 2048;
    TaskAttachmentModel removedOne = sized;
    removedOne.uuid = QStringLiteral("a3");
    // An attachment that is no longer active must not be listed, even though its other data is
    // complete.
    removedOne.isActive = false;
    task.attachments = {voice, empty, sized, removedOne};
    const auto shown = TaskDetailFiles::shownFiles(task);
    // Of the four attachments the voice note a0 and the inactive a3 drop out, which leaves a1 and
    // a2.
    ASSERT_EQ(shown.size(), 2u);
    // Without a size the subtitle is the role alone; with one, the size follows after a bullet.
    EXPECT_EQ(TaskDetailFiles::subtitle(empty), QStringLiteral("EVIDENCE"));
    EXPECT_EQ(TaskDetailFiles::subtitle(sized), QStringLiteral("EVIDENCE • 2048 B"));

    tab.setTask(task, false);
    QCoreApplication::processEvents();
    const auto cards = tab.findChildren<QWidget*>(QStringLiteral("task_file_card"));
    ASSERT_EQ(cards.size(), 2);
    // The first remove button belongs to a1, so this also shows that the cards keep the order of
    // the attachments.
    tab.findChildren<design::NuvraIconButton*>(QStringLiteral("task_file_remove")).front()->click();
    EXPECT_EQ(removed, std::vector<QString>{QStringLiteral("a1")});
    EXPECT_TRUE(tab.dropZone()->params().enabled);
    EXPECT_EQ(tab.dropZone()->params().dropHint, tr("taskDropFilesHere"));
    EXPECT_FALSE(tab.dropZone()->params().onPasteText);
    // Calls the zone's attach handler directly, so no file dialog is involved.
    tab.dropZone()->params().onAttach();
    EXPECT_EQ(picks, 1);

    // While busy nothing starts.
    tab.setTask(task, true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tab.dropZone()->params().enabled);
    tab.findChildren<design::NuvraIconButton*>(QStringLiteral("task_file_remove")).front()->click();
    // Calling the handler directly goes past the disabled drop zone, so the tab's own handler has
    // to hold the call back while busy. Both counts must stay at the one call made earlier.
    tab.dropZone()->params().onAttach();
    EXPECT_EQ(removed.size(), 1u);
    EXPECT_EQ(picks, 1);
}

TEST_F(TaskDetailTabs, AFilesChangeKeepsTheOtherRows) {
    TaskDetailFiles tab({});
    PlatformTaskModel task;
    for (int i = 0; i < 3; ++i) {
        TaskAttachmentModel file;
        file.uuid = QStringLiteral("f%1").arg(i);
        file.filenameSnapshot = QStringLiteral("report-%1.pdf").arg(i);
        task.attachments.push_back(file);
    }
    tab.setTask(task, false);
    // File rows are named by uuid, so the pointer kept here tells whether the row of f0 survives
    // the next update or is replaced.
    QWidget* kept = tab.findChild<QWidget*>(QStringLiteral("task_file_f0"));
    ASSERT_NE(kept, nullptr);
    task.attachments[1].fileSizeBytesSnapshot = 2048;  // the upload finished
    task.attachments[2].isActive = false;              // removed on the server
    // The busy flag changes along with the files, and even so the untouched row must not be
    // rebuilt.
    tab.setTask(task, true);
    EXPECT_EQ(tab.findChild<QWidget*>(QStringLiteral("task_file_f0")), kept);
    // No event loop turn has run since the update, so a removed row has to leave the tab's widget
    // tree at once and cannot wait there for a deferred delete.
    EXPECT_EQ(tab.findChild<QWidget*>(QStringLiteral("task_file_f2")), nullptr);
    // Looked up inside the row of f1, because each row's subtitle has the same name.
    auto* subtitle =
        tab.findChild<QWidget*>(QStringLiteral("task_file_f1"))->findChild<QLabel*>(QStringLiteral("task_file_subtitle"));
    ASSERT_NE(subtitle, nullptr);
    EXPECT_TRUE(subtitle->text().contains(QStringLiteral("2048 B"))) << subtitle->text().toStdString();
}

TEST_F(TaskDetailTabs, TheChecklistTicksRemovesAndAdds) {
    auto* fieldOwnedByTheTab = new QLineEdit;  // the page's field, which the tab adopts
    QLineEdit& field = *fieldOwnedByTheTab;
    std::vector<std::pair<QString, bool>> toggled;
    std::vector<QString> removed;
    int adds = 0;
    // The handlers capture the records above by reference. Those are declared before the tab and
    // so outlive it.
    TaskDetailChecklist tab(
        &field, {[&] { ++adds; }, [&](const TaskChecklistItemModel& item, bool done) { toggled.emplace_back(item.uuid, done); },
                 [&](const TaskChecklistItemModel& item) { removed.push_back(item.uuid); }});
    PlatformTaskModel task;
    tab.setTask(task, false);
    EXPECT_EQ(tab.findChild<QLabel*>(QStringLiteral("task_tab_empty"))->text(), tr("taskDetailNoChecklist"));
    TaskChecklistItemModel item;
    item.uuid = QStringLiteral("c1");
    item.title = QStringLiteral("Calibrate");
    task.checklist = {item};
    tab.setTask(task, false);
    QCoreApplication::processEvents();
    // The click reports the item with its new state, true. The test does not write that back to
    // the task, whose item stays not done.
    tab.findChild<QCheckBox*>(QStringLiteral("checklist_tick"))->click();
    EXPECT_EQ(toggled, (std::vector<std::pair<QString, bool>>{{QStringLiteral("c1"), true}}));
    tab.findChild<design::NuvraIconButton*>(QStringLiteral("checklist_remove"))->click();
    EXPECT_EQ(removed, std::vector<QString>{QStringLiteral("c1")});
    // Pressing Return in the field and clicking the button lead to the same add handler, hence two
    // calls. The signal is emitted directly, which needs neither focus nor key events.
    emit field.returnPressed();
    tab.addButton()->click();
    EXPECT_EQ(adds, 2);
    EXPECT_EQ(tab.addButton()->iconParams().tooltip, tr("taskDetailAdd"));

    // The task still says the item is not done, so this update also takes back the tick left by
    // the earlier click.
    tab.setTask(task, true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(field.isEnabled());
    auto* tick = tab.findChild<QCheckBox*>(QStringLiteral("checklist_tick"));
    tick->click();
    EXPECT_FALSE(tick->isChecked()) << "a tick while an action runs is put back";
    // The busy click must not reach the handler either, so only the first toggle is on record.
    EXPECT_EQ(toggled.size(), 1u);
    tab.findChild<design::NuvraIconButton*>(QStringLiteral("checklist_remove"))->click();
    EXPECT_EQ(removed.size(), 1u);
    tab.addButton()->click();
    EXPECT_EQ(adds, 2);
}

TEST_F(TaskDetailTabs, AChecklistChangeUpdatesItsItemAndKeepsScrollAndFocus) {
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    // The line edit has no parent here; the tab adopts it, and the window in turn owns the tab.
    auto* tab = new TaskDetailChecklist(new QLineEdit, {});
    column->addWidget(tab);
    window.resize(700, 500);
    window.show();
    PlatformTaskModel task;
    // Forty items are meant to overflow a window 500 pixels high; the assertion on the bar's
    // maximum confirms it.
    for (int i = 0; i < 40; ++i) {
        TaskChecklistItemModel item;
        item.uuid = QStringLiteral("c%1").arg(i);
        item.title = QStringLiteral("Step %1").arg(i);
        task.checklist.push_back(item);
    }
    tab->setTask(task, false);
    settle();
    QScrollBar* bar = tab->findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    // Finds the item's row by uuid first, since the tick boxes share one name. It searches anew on
    // each call, so comparing its result with a kept pointer reveals a rebuilt row.
    const auto tickOf = [&](const char* uuid) {
        return tab->findChild<QWidget*>(QStringLiteral("checklist_item_") + QLatin1String(uuid))
            ->findChild<QCheckBox*>(QStringLiteral("checklist_tick"));
    };
    QCheckBox* focused = tickOf("c20");
    focused->setFocus();
    settle();
    ASSERT_EQ(window.focusWidget(), focused);
    // Read only after the focus has settled, so any scrolling caused by moving the focus is
    // already part of the baseline.
    const int scrolled = bar->value();

    // The next poll marks another item done.
    task.checklist[25].isCompleted = true;
    tab->setTask(task, false);
    settle();
    // Item 25 changed and item 20 holds the focus. The focused box must be the same object, still
    // focused, at the same scroll position.
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(tickOf("c20"), focused);
    EXPECT_EQ(window.focusWidget(), focused);
    EXPECT_TRUE(tickOf("c25")->isChecked());

    // While an action runs the items stay and only their controls wait.
    tab->setTask(task, true);
    settle();
    EXPECT_EQ(tickOf("c20"), focused);
    // Qt takes the focus away from a widget that is disabled, so this holds only while the focused
    // tick box stays enabled during an action. Blocking a tick while busy therefore has to happen
    // in its handling.
    EXPECT_EQ(window.focusWidget(), focused);
    tab->setTask(task, false);
    settle();
    EXPECT_EQ(tickOf("c20"), focused);
    EXPECT_EQ(window.focusWidget(), focused);
    // Going busy and back must leave no trace: same box, same focus, same position.
    EXPECT_EQ(bar->value(), scrolled);
}

TEST_F(TaskDetailTabs, AnOverviewChangeBuildsOnlyTheCardItTouchesAndKeepsScrollAndFocus) {
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The whole sequence runs at a narrow and a wide window size, and the same cards and rows must
    // survive in both. Window and task are created anew each time, so the second pass starts
    // clean.
    for (const int width : {700, 1200}) {
        SCOPED_TRACE(width);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* tab = new TaskDetailOverview(nullptr, {.claim = [](const TaskParticipantModel&) {}});
        column->addWidget(tab);
        window.resize(width, 420);
        window.show();
        PlatformTaskModel task;
        task.title = QStringLiteral("Calibrate the balance");
        task.advancedAssignmentEnabled = true;
        for (int i = 0; i < 20; ++i) {
            TaskParticipantModel participant;
            participant.uuid = QStringLiteral("p%1").arg(i);
            participant.displayName = QStringLiteral("Person %1").arg(i);
            // A participant who can claim gets a claim button. The one in row p10 takes the focus
            // below, and the one in row p12 has to disappear later.
            participant.canClaim = true;
            task.participants.push_back(participant);
        }
        tab->setTask(task, false);
        settle();
        QScrollBar* bar = tab->findChild<QScrollArea*>()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum() / 2);
        // Kept to prove that the participants card is the same object after both updates.
        QWidget* participants = tab->findChild<QWidget*>(QStringLiteral("overview_participants_card"));
        ASSERT_NE(participants, nullptr);
        QWidget* focused = tab->findChild<QWidget*>(QStringLiteral("btn_participant_claim_p10"));
        ASSERT_NE(focused, nullptr);
        focused->setFocusPolicy(Qt::StrongFocus);
        focused->setFocus();
        settle();
        ASSERT_EQ(window.focusWidget(), focused);
        // The baselines are taken after the focus has settled, so only the updates that follow can
        // move them.
        const int scrolled = bar->value();
        const int built = tab->cardsBuilt();

        // The next poll: a new title and a watcher.
        task.title = QStringLiteral("Calibrate the balance again");
        task.watchers.push_back(TaskWatcherModel{QStringLiteral("u9"), QStringLiteral("Watcher")});
        tab->setTask(task, false);
        // Replaced cards have to be really gone before the lookups by name, which is why settling
        // also carries out the deferred deletes.
        settle();
        EXPECT_EQ(tab->cardsBuilt() - built, 3) << "the description, the facts (a watcher more) and the new watchers card";
        // The participants did not change, so their card stays, and with it the focused button
        // inside.
        EXPECT_EQ(tab->findChild<QWidget*>(QStringLiteral("overview_participants_card")), participants);
        EXPECT_EQ(bar->value(), scrolled);
        EXPECT_EQ(window.focusWidget(), focused);
        EXPECT_EQ(tab->findChild<QLabel*>(QStringLiteral("overview_title"))->text(), task.title);
        EXPECT_TRUE(tab->cardNames().contains(QStringLiteral("overview_watchers_card")));

        // Another participant claimed: only that row is built again, in the same card.
        const int rowsBefore = tab->participantRowsBuilt();
        // The row of p10 is kept here so that its identity can be checked after its neighbour p12
        // has been rebuilt.
        QWidget* focusedRow = tab->findChild<QWidget*>(QStringLiteral("task_participant_p10"));
        task.participants[12].state = QStringLiteral("CLAIMED");
        task.participants[12].canClaim = false;
        // One of twenty participants is done, which is 5 percent. The progress changes together
        // with the row, and it must not cause further rows to be built.
        task.participantProgress = Json{{"completed", 1}, {"required", 20}, {"percent", 5}};
        tab->setTask(task, false);
        settle();
        // Twenty participants are passed in again, but only p12 differs, so the count goes up by
        // exactly one.
        EXPECT_EQ(tab->participantRowsBuilt() - rowsBefore, 1);
        EXPECT_EQ(tab->findChild<QWidget*>(QStringLiteral("overview_participants_card")), participants);
        EXPECT_EQ(tab->findChild<QWidget*>(QStringLiteral("task_participant_p10")), focusedRow);
        EXPECT_EQ(window.focusWidget(), focused);
        EXPECT_EQ(bar->value(), scrolled);
        // Once claimed, p12 can no longer be claimed, so its rebuilt row has no claim button.
        EXPECT_EQ(tab->findChild<QWidget*>(QStringLiteral("btn_participant_claim_p12")), nullptr);
        // A null QString compares equal to an empty one, so this demands visible progress text
        // without fixing its wording.
        EXPECT_NE(tab->findChild<QLabel*>(QStringLiteral("overview_participant_progress_text"))->text(), QString());
    }
}

}  // namespace
}  // namespace nuvra
