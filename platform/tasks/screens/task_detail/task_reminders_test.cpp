// The reminder rules, the add dialog with a scripted clock and pickers, and
// the reminders card adding and deleting on the loopback back end.

#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/screens/task_detail/task_detail_reminders.h"
#include "platform/tasks/screens/task_detail/task_reminder_add_dialog.h"
#include "platform/tasks/screens/task_detail/task_reminder_rules.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using tasks_test::envelope;

using namespace task_reminder_rules;
using testing::runTask;
using testing::waitUntil;

// The literals -1 and -2 stand where kCustomOption and kSpecificOption could, so both the order
// and the numeric values are pinned: presets by growing minutes, then the custom offset, then the
// picked moment.
TEST(TaskReminderRules, OptionsWithAndWithoutADueMoment) {
    std::vector<int> values;
    for (const ReminderOption& option : reminderOptions(true)) values.push_back(option.value);
    EXPECT_EQ(values, (std::vector<int>{0, 15, 60, 1440, 10080, -1, -2}));
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(reminderOptions(false).size(), 1u);
    EXPECT_EQ(reminderOptions(false)[0].value, kSpecificOption);
    EXPECT_EQ(initialReminderOption(true), 15);
    EXPECT_EQ(initialReminderOption(false), kSpecificOption);
}

// Each row feeds submitReminder one dialog state. A row with neither a choice nor an error expects
// the silent outcome, where the dialog just stays as it is.
TEST(TaskReminderRules, SubmittingTheDialog) {
    // Twenty seconds into the minute on purpose: a picked 10:30 means 10:30:00, which already lies
    // behind this clock although the minute is still running.
    const QDateTime now(QDate(2026, 12, 19), QTime(10, 30, 20));
    const QDate today = now.date();
    struct Row {
        const char* name;
        int option;
        const char* custom;
        std::optional<QDate> date;
        std::optional<QTime> time;
        std::optional<TaskReminderChoice> choice;
        const char* error;
    };
    // " 45 " shows that surrounding blanks are ignored, and "0" that zero is a valid offset rather
    // than a missing one. In the last row 10:31:59 comes back as 10:31:00, so the seconds of a
    // picked time are dropped.
    const std::vector<Row> rows{
        {"preset", 60, "", std::nullopt, std::nullopt, TaskReminderChoice{60, std::nullopt}, ""},
        {"custom 45", kCustomOption, " 45 ", std::nullopt, std::nullopt, TaskReminderChoice{45, std::nullopt}, ""},
        {"custom 0", kCustomOption, "0", std::nullopt, std::nullopt, TaskReminderChoice{0, std::nullopt}, ""},
        {"custom -1", kCustomOption, "-1", std::nullopt, std::nullopt, std::nullopt, ""},
        {"custom text", kCustomOption, "x", std::nullopt, std::nullopt, std::nullopt, ""},
        {"only a date", kSpecificOption, "", today, std::nullopt, std::nullopt, "taskReminderPickFuture"},
        {"inside the current minute", kSpecificOption, "", today, QTime(10, 30), std::nullopt, "taskReminderPickFuture"},
        {"next minute", kSpecificOption, "", today, QTime(10, 31, 59),
         TaskReminderChoice{std::nullopt, QDateTime(today, QTime(10, 31))}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ReminderSubmit result = submitReminder(row.option, QLatin1String(row.custom), row.date, row.time, now);
        EXPECT_EQ(result.choice, row.choice);
        EXPECT_EQ(result.errorKey, QLatin1String(row.error));
    }
}

// A missing offset marks a reminder at a picked moment, while 0 is the preset "at due". Only an
// offset that matches no preset, here 45, carries its number along; for presets customMinutes
// stays empty because the key says it all.
TEST(TaskReminderRules, RowLabels) {
    struct Row {
        std::optional<qint64> offset;
        const char* key;
        std::optional<qint64> custom;
    };
    const Row rows[] = {{std::nullopt, "taskReminderSpecific", std::nullopt},
                        {0, "taskReminderPresetAtDue", std::nullopt},
                        {15, "taskReminderPreset15m", std::nullopt},
                        {60, "taskReminderPreset1h", std::nullopt},
                        {1440, "taskReminderPreset1d", std::nullopt},
                        {10080, "taskReminderPreset1w", std::nullopt},
                        {45, "taskReminderCustom", 45}};
    for (const Row& row : rows) {
        TaskReminderModel reminder;
        reminder.offsetMinutes = row.offset;
        const ReminderLabel label = reminderLabel(reminder);
        EXPECT_EQ(label.key, QLatin1String(row.key));
        EXPECT_EQ(label.customMinutes, row.custom);
    }
}

// Leaves offset_minutes out entirely when there is no offset, instead of sending null. The fire_at
// value is the same for every reminder and doesn't follow the offset, so no test should compute
// with it.
Json reminderJson(const char* id, std::optional<int> offset, const char* status = "PENDING") {
    Json json{{"uuid", id}, {"task_uuid", "t1"}, {"status", status}, {"fire_at", "2026-12-31T11:45:00Z"}};
    if (offset) json["offset_minutes"] = *offset;
    return json;
}

// The parameter is the language code, which also decides the layout direction. A test first
// scripts the GET reply on the backend and then calls open(), because opening starts the first
// load.
class TaskRemindersCard : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        tasks_test::startLocalization(QString::fromLatin1(GetParam()));
        backend.start();
        tasks_test::resetTaskWorld("ten-1");
    }
    // The card goes first, so its widgets are gone before the task world and the localization they
    // were built on are reset.
    void TearDown() override {
        card.reset();
        tasks_test::resetTaskWorld(nullptr);
        PlatformLocalizationEngine::resetForTesting();
    }

    // Builds the card for task t1 and returns once its first load is over. The ASSERT at the end
    // requires a void function, so tests reach the card through the fixture.
    void open(const std::optional<QString>& due) {
        auto service = std::make_shared<PlatformTaskService>(
            PlatformTaskService::Options{tasks_test::clientOn(backend.baseUrl()), [] { return false; }});
        card = std::make_unique<TaskDetailReminders>(service);
        card->setLayoutDirection(QString::fromLatin1(GetParam()) == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        // The scripted pickers note what the dialog asked for and answer at once. They read
        // pickedDate and pickedTime when called, so a test can change the answer between two
        // picks; an empty optional is a picker left without a choice.
        TaskMomentPickers pickers;
        pickers.pickDate = [this](QWidget*, QDate initial, QDate first, QDate last) -> QCoro::Task<std::optional<QDate>> {
            dateRange = {initial, first, last};
            co_return pickedDate;
        };
        pickers.pickTime = [this](QWidget*, QTime initial) -> QCoro::Task<std::optional<QTime>> {
            timeInitial = initial;
            co_return pickedTime;
        };
        card->setDialogInputs(clock, pickers);
        PlatformTaskModel task;
        task.uuid = QStringLiteral("t1");
        task.status = QStringLiteral("OPEN");
        task.dueAt = due;
        card->resize(420, 320);
        card->show();
        card->setTask(task, false);
        // Checking isLoading() alone could pass before a load had begun, hence the count as well.
        ASSERT_TRUE(waitUntil([&] { return card->loadsStarted() > 0 && !card->isLoading(); }));
    }
    // Polls because the dialog appears while the coroutine of showAddReminderDialog() is under
    // way. Callers must check for null before using the result.
    TaskReminderAddDialog* dialog() {
        TaskReminderAddDialog* found = nullptr;
        waitUntil([&] { return (found = card->findChild<TaskReminderAddDialog*>()) != nullptr && found->isVisible(); });
        return found;
    }
    // The language suffix keeps the runs from overwriting each other's pictures, as in
    // reminders_card_en and reminders_card_ar.
    QString shot(const char* name) { return QString::fromLatin1(name) + QLatin1Char('_') + QLatin1String(GetParam()); }

    testing::TestBackend backend;
    ManualClock clock{QDateTime(QDate(2026, 12, 19), QTime(10, 30, 20))};
    std::optional<QDate> pickedDate;
    std::optional<QTime> pickedTime;
    std::tuple<QDate, QDate, QDate> dateRange;
    QTime timeInitial;
    // Declared last and therefore destroyed first, ahead of the clock and backend it works with.
    std::unique_ptr<TaskDetailReminders> card;
};

// The scripted GET reply stays the same throughout, so each reload brings back r1 and r2 whatever
// was added or deleted. That is why the indexes 0 and 1 still name them later on.
TEST_P(TaskRemindersCard, AddsAPresetAndDeletes) {
    backend.on("GET", "/api/v1/assignments/tasks/t1/reminders/")
        .reply(200, envelope(Json::array({reminderJson("r1", 45), reminderJson("r2", std::nullopt, "SENT")})));
    open(QStringLiteral("2026-12-31T12:00:00Z"));
    ASSERT_EQ(card->reminders().size(), 2u);
    EXPECT_TRUE(card->reminderLabel(card->reminders()[0]).startsWith(QStringLiteral("45 ")));
    testing::saveScreenshot(card.get(), QStringLiteral("tasks"), shot("reminders_card"));

    backend.on("POST", "/api/v1/assignments/tasks/t1/reminders/").reply(200, envelope(reminderJson("r3", 60)));
    // The task is kept rather than run to its end, since it completes only after the dialog is
    // answered. The test drives the dialog in between, and runTask then waits for the POST and the
    // reload.
    auto adding = card->showAddReminderDialog();
    TaskReminderAddDialog* add = dialog();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->selectedOption(), 15);
    testing::saveScreenshot(add, QStringLiteral("tasks"), shot("reminder_add_dialog"));
    add->selectOption(60);
    add->submit();
    runTask(std::move(adding));
    // A preset is sent as its offset alone, with no remind_at beside it.
    EXPECT_EQ(backend.requestsTo("POST", "/api/v1/assignments/tasks/t1/reminders/").at(0).json(), Json({{"offset_minutes", 60}}));
    // Loads add up over the test: one from open(), a second after the add, a third after the
    // delete.
    EXPECT_EQ(card->loadsStarted(), 2);

    backend.on("DELETE", "/api/v1/assignments/tasks/t1/reminders/r1/").reply(200, envelope(Json{{"cancelled", true}}));
    runTask(card->deleteReminder(card->reminders()[0]));
    EXPECT_EQ(backend.requestsTo("DELETE", "/api/v1/assignments/tasks/t1/reminders/r1/").size(), 1u);
    EXPECT_EQ(card->loadsStarted(), 3);

    // A refused delete leaves the list as it was and reads nothing again.
    backend.on("DELETE", "/api/v1/assignments/tasks/t1/reminders/r2/").reply(500, Json{{"detail", "down"}});
    runTask(card->deleteReminder(card->reminders()[1]));
    EXPECT_EQ(card->loadsStarted(), 3);
}

// Walks one open dialog through two refused submits to an accepted one. The task has no due
// moment, so the picked moment is preselected and the preset buttons don't exist.
TEST_P(TaskRemindersCard, APickedMomentMustLieAhead) {
    backend.on("GET", "/api/v1/assignments/tasks/t1/reminders/").reply(200, envelope(Json::array()));
    open(std::nullopt);
    backend.on("POST", "/api/v1/assignments/tasks/t1/reminders/").reply(200, envelope(reminderJson("r3", std::nullopt)));
    auto adding = card->showAddReminderDialog();
    TaskReminderAddDialog* add = dialog();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->selectedOption(), kSpecificOption);
    EXPECT_EQ(add->findChild<QAbstractButton*>(QStringLiteral("reminder_option_15")), nullptr);

    pickedDate = QDate(2026, 12, 19);
    runTask(add->pickDate());
    // Initial day, first day and last day: the picker starts at today, refuses the past and
    // reaches one year ahead.
    EXPECT_EQ(dateRange, std::make_tuple(QDate(2026, 12, 19), QDate(2026, 12, 19), QDate(2027, 12, 19)));
    // A date without a time is refused with a message, and the dialog stays open for the next try.
    add->submit();
    EXPECT_FALSE(add->errorText().isEmpty());
    testing::saveScreenshot(add, QStringLiteral("tasks"), shot("reminder_add_dialog_error"));
    pickedTime = QTime(10, 30);
    runTask(add->pickTime());
    // The time picker starts at the clock's 10:30 without its 20 seconds. Picking a time also
    // clears the earlier error, even though this time will be refused too.
    EXPECT_EQ(timeInitial, QTime(10, 30));
    EXPECT_TRUE(add->errorText().isEmpty());
    add->submit();  // inside the current minute
    EXPECT_FALSE(add->errorText().isEmpty());
    pickedTime = QTime(11, 0);
    runTask(add->pickTime());
    add->submit();
    runTask(std::move(adding));
    const Json sent = backend.requestsTo("POST", "/api/v1/assignments/tasks/t1/reminders/").at(0).json();
    // The picked time is local but travels as UTC with milliseconds. Converting the expected value
    // the same way keeps the test independent of the machine's zone: at UTC+3, 11:00 is sent as
    // 2026-12-19T08:00:00.000Z.
    EXPECT_EQ(
        sent,
        Json({{"remind_at", toStdString(QDateTime(QDate(2026, 12, 19), QTime(11, 0)).toUTC().toString(Qt::ISODateWithMs))}}));
}

// The limit holds twice: the add button is hidden, and calling showAddReminderDialog() directly
// ends without a dialog or a POST.
TEST_P(TaskRemindersCard, FiveRemindersAreTheLimit) {
    Json five = Json::array();
    for (const char* id : {"a", "b", "c", "d", "e"}) five.push_back(reminderJson(id, 15));
    backend.on("GET", "/api/v1/assignments/tasks/t1/reminders/").reply(200, envelope(five));
    open(QStringLiteral("2026-12-31T12:00:00Z"));
    EXPECT_TRUE(card->findChild<QToolButton*>(QStringLiteral("task_reminders_add"))->isHidden());
    runTask(card->showAddReminderDialog());
    EXPECT_EQ(card->findChild<TaskReminderAddDialog*>(), nullptr);
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/assignments/tasks/t1/reminders/").empty());

    // A finished task hides the card and reads nothing.
    PlatformTaskModel done;
    done.uuid = QStringLiteral("t1");
    done.status = QStringLiteral("VOIDED");
    // The count below stays at the 1 from open(), which shows that this call started no load.
    card->setTask(done, false);
    EXPECT_TRUE(card->isHidden());
    EXPECT_EQ(card->loadsStarted(), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, TaskRemindersCard, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace nuvra
