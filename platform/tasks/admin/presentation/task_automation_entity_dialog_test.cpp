/*
 * Drives the dialog through its real widgets, found by object name, and checks the payload it
 * produces, the message keys under its fields and which boxes are hidden. Most tests build the
 * dialog directly and call submit(), so the result can be read at once. The ShownDialog fixture
 * instead opens it through the coroutine and waits for that to complete. Date and time questions
 * go to scripted pickers, so no picker window opens. A last parameterised test saves a screenshot
 * of each kind in each language.
 */
#include "platform/tasks/admin/presentation/task_automation_entity_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/tasks/admin/presentation/task_admin_widget_test_support.h"
#include "platform/tasks/admin/presentation/task_completion_contract_editor.h"
#include "testing/screenshots.h"
#include "testing/time_zone_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace nuvra {
namespace {

using task_admin_test::keyText;

// One active policy and one inactive, so a test can tell what is offered from what is merely
// stored. Routing policies stay empty.
TaskAdministrationSnapshot snapshotWithChoices() {
    TaskAdministrationSnapshot snapshot;
    snapshot.slaPolicies = {
        TaskAdminEntityModel::fromJson(TaskAdminEntityKind::sla, Json{{"uuid", "s1"}, {"name", "Standard"}}),
        TaskAdminEntityModel::fromJson(TaskAdminEntityKind::sla, Json{{"uuid", "s-off"}, {"name", "Off"}, {"is_active", false}})};
    snapshot.templates = {
        TaskAdminEntityModel::fromJson(TaskAdminEntityKind::template_, Json{{"uuid", "t1"}, {"template_code", "QC"}})};
    snapshot.queues = {TaskQueueModel::fromJson(Json{{"uuid", "q1"}, {"name", "Reception"}})};
    return snapshot;
}

// Scripted pickers that record what they were started on.
struct Pickers {
    // Start values stay unset until a picker is called, so comparing one with a real time also
    // proves that the picker was reached.
    std::optional<QDate> startDate;
    std::optional<QTime> startTime;
    std::optional<QDate> answerDate;
    std::optional<QTime> answerTime;
    // The returned closures hold a pointer to this object, so it must outlive the pickers' use.
    // The tests that build a dialog directly declare it first, which destroys it last.
    TaskMomentPickers make() {
        return {[this](QWidget*, QDate initial, QDate, QDate) -> QCoro::Task<std::optional<QDate>> {
                    startDate = initial;
                    // Without a scripted answer the picker hands back its initial value, like a
                    // user who confirms without changing anything.
                    co_return answerDate ? answerDate : std::optional<QDate>(initial);
                },
                [this](QWidget*, QTime initial) -> QCoro::Task<std::optional<QTime>> {
                    startTime = initial;
                    co_return answerTime ? answerTime : std::optional<QTime>(initial);
                }};
    }
};

void choose(QWidget& dialog, const char* name, int index) {
    auto* dropdown = dialog.findChild<design::DropdownView*>(QLatin1String(name));
    ASSERT_NE(dropdown, nullptr) << name;
    dropdown->comboBox()->setCurrentIndex(index);
    // Qt emits activated() only for a user's own choice, not for setCurrentIndex(), so it is sent
    // by hand for code that listens to it.
    emit dropdown->comboBox()->activated(index);
}

// Replaces the whole content, because the first key typed overwrites the selection. A failed
// ASSERT leaves only this helper, and the calling test runs on.
void type(QWidget& dialog, const char* name, const QString& text) {
    auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(name));
    ASSERT_NE(edit, nullptr) << name;
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // Empty text sends no key that could overwrite the selection, so Backspace clears it.
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
}

TEST(TaskAutomationEntityDialogView, AFailingFieldKeepsTheDialogAndItsInput) {
    Pickers pickers;
    TaskAutomationEntityDialog dialog(std::nullopt, TaskAdminEntityKind::escalation, snapshotWithChoices(), keyText(),
                                      pickers.make());
    type(dialog, "automation_code", "ESC-1");
    type(dialog, "automation_name", "Escalate");
    dialog.submit();
    EXPECT_FALSE(dialog.payload().has_value());
    // Code and name are filled in, so the policy not yet chosen is what holds the dialog back.
    EXPECT_EQ(dialog.fieldError("sla_policy"), QStringLiteral("taskAdminRequired"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("automation_code")->text(), QStringLiteral("ESC-1"));

    choose(dialog, "automation_sla_policy", 0);
    choose(dialog, "automation_trigger", 2);  // PERCENT_ELAPSED
    // 0 and 101 must fail and 100 must pass, which pins the upper bound. The passing value comes
    // last because the payload it leaves is read after the loop.
    for (const auto& [threshold, passes] : std::vector<std::pair<QString, bool>>{{"0", false}, {"101", false}, {"100", true}}) {
        type(dialog, "automation_threshold_percent", threshold);
        dialog.submit();
        EXPECT_EQ(dialog.payload().has_value(), passes) << threshold.toStdString();
        if (!passes) {
            EXPECT_EQ(dialog.fieldError("threshold_percent"), QStringLiteral("taskAdminInvalidNumber"));
        }
    }
    const Json payload = *dialog.payload();
    EXPECT_EQ(payload["rule_code"], "ESC-1");
    EXPECT_EQ(payload["sla_policy"], "s1");
    // A percentage trigger sends a zero offset in place of the offset field, and the threshold
    // goes out as a number, not as the typed text.
    EXPECT_EQ(payload["offset_minutes"], 0);
    EXPECT_EQ(payload["threshold_percent"], 100);
}

TEST(TaskAutomationEntityDialogView, ConditionalFieldsFollowTheirSelection) {
    Pickers pickers;
    TaskAutomationEntityDialog dialog(std::nullopt, TaskAdminEntityKind::escalation, snapshotWithChoices(), keyText(),
                                      pickers.make());
    // The dialog is never shown here, so isVisible() would be false for every child. isHidden()
    // reports only what was hidden explicitly.
    const auto visible = [&](const char* key) {
        return !dialog.findChild<QWidget*>(QStringLiteral("automation_box_") + key)->isHidden();
    };
    // The default trigger and action of a new rule need neither a threshold nor a queue, so the
    // offset is shown instead.
    EXPECT_FALSE(visible("target_queue"));
    EXPECT_FALSE(visible("threshold_percent"));
    EXPECT_TRUE(visible("offset_minutes"));
    choose(dialog, "automation_action", 2);  // ROUTE_QUEUE
    EXPECT_TRUE(visible("target_queue"));
    // Moving from one action to another must also hide the box that the earlier action revealed.
    choose(dialog, "automation_action", 1);  // RAISE_PRIORITY
    EXPECT_FALSE(visible("target_queue"));
    EXPECT_TRUE(visible("target_priority"));
}

TEST(TaskAutomationEntityDialogView, AZonedTextStartsThePickersAtItsLocalInstant) {
    // Baghdad is three hours ahead of UTC all year, so 22:30Z reads 01:30 on the following day.
    // Both the date and the time change, which exposes a picker started on the text as written.
    testing::TimeZoneGuard zone("Asia/Baghdad");
    Pickers pickers;
    // The date is relative to today, so the test does not depend on the day it runs. Ten days
    // ahead in UTC becomes eleven in local time.
    const TaskAdminEntityModel rule = TaskAdminEntityModel::fromJson(
        TaskAdminEntityKind::recurrence,
        Json{{"uuid", "r1"},
             {"rule_code", "R"},
             {"template", "t1"},
             {"next_run_at", toStdString(QDate::currentDate().addDays(10).toString(Qt::ISODate)) + "T22:30:00Z"}});
    TaskAutomationEntityDialog dialog(rule, TaskAdminEntityKind::recurrence, snapshotWithChoices(), keyText(), pickers.make());
    EXPECT_EQ(dialog.findChild<QLineEdit*>("automation_code")->text(), QStringLiteral("R"));
    testing::runTask(dialog.pickDateTime(QStringLiteral("next_run")));
    EXPECT_EQ(pickers.startTime, QTime(1, 30));
    // Confirming unchanged keeps the instant, now as local text.
    const QDate localDay = QDate::currentDate().addDays(11);
    EXPECT_EQ(pickers.startDate, localDay);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("automation_next_run")->text(),
              localDay.toString(Qt::ISODate) + QStringLiteral("T01:30:00.000"));

    // The stored rule has no end, so this covers a field that starts empty. The check on form()
    // shows that the picked moment reaches the form itself, not just the input.
    pickers.answerDate = QDate::currentDate().addDays(2);
    pickers.answerTime = QTime(7, 45);
    testing::runTask(dialog.pickDateTime(QStringLiteral("end_at")));
    EXPECT_EQ(dialog.form().endAt, pickers.answerDate->toString(Qt::ISODate) + QStringLiteral("T07:45:00.000"));
}

TEST(TaskAutomationEntityDialogView, ATemplateSavesItsContractOnlyWhenTheEditorAgrees) {
    Pickers pickers;
    // The field key starts with a digit, which the contract editor rejects, while the template's
    // own fields are filled in. The policy is the inactive one from the snapshot.
    const TaskAdminEntityModel stored = TaskAdminEntityModel::fromJson(
        TaskAdminEntityKind::template_, Json{{"uuid", "t1"},
                                             {"template_code", "QC"},
                                             {"name", "QC"},
                                             {"title_template", "Run QC"},
                                             {"sla_policy", "s-off"},
                                             {"completion_contract", {{"required_fields", {Json{{"key", "1bad"}}}}}}});
    TaskAutomationEntityDialog dialog(stored, TaskAdminEntityKind::template_, snapshotWithChoices(), keyText(), pickers.make());
    dialog.submit();
    EXPECT_FALSE(dialog.payload().has_value());
    EXPECT_EQ(dialog.contractEditor()->errorText(), QStringLiteral("taskAdminFieldKeyInvalid"));
    dialog.findChild<design::NuvraIconButton*>("contract_field_remove_0")->click();
    // Lets work queued by the click run before the next submit.
    QApplication::processEvents();
    dialog.submit();
    ASSERT_TRUE(dialog.payload().has_value());
    // With its only field removed, the contract is sent as an empty object, not as null.
    EXPECT_EQ((*dialog.payload())["completion_contract"], Json::object());
    // The inactive policy is not offered but is sent back as stored.
    EXPECT_EQ((*dialog.payload())["sla_policy"], "s-off");
    EXPECT_EQ((*dialog.payload())["template_code"], "QC");
}

// An SLA policy dialog opened as the console opens it, and what it completes with.
class ShownDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // A QCoro task starts at once, so this returns when the coroutine first suspends. The
        // dialog can then be found as a child of the host.
        running = showAndKeep();
        QApplication::processEvents();
        dialog = host.findChild<TaskAutomationEntityDialog*>();
        ASSERT_NE(dialog, nullptr);
    }
    // A member, not a lambda: a coroutine must not outlive the closure it runs in.
    QCoro::Task<> showAndKeep() {
        auto showing =
            showTaskAutomationEntityDialog(&host, std::nullopt, TaskAdminEntityKind::sla, {}, keyText(), pickers.make());
        std::optional<Json> answer = co_await std::move(showing);
        result.emplace(std::move(answer));
    }
    bool finished() {
        return testing::waitUntil([&] { return result.has_value(); });
    }

    QWidget host;
    Pickers pickers;
    // The outer optional tells whether the dialog has completed, the inner one how. Outer empty
    // means still open, outer set with inner empty means cancelled, and both set means saved.
    std::optional<std::optional<Json>> result;
    QCoro::Task<> running;
    TaskAutomationEntityDialog* dialog = nullptr;
};

TEST_F(ShownDialog, CancellingCompletesWithNothing) {
    dialog->findChild<design::NuvraButton*>("automation_cancel")->click();
    ASSERT_TRUE(finished());
    EXPECT_FALSE(result->has_value());
}

TEST_F(ShownDialog, SavingCompletesWithThePayload) {
    type(*dialog, "automation_code", "SLA-1");
    type(*dialog, "automation_name", "Standard");
    dialog->findChild<design::NuvraButton*>("automation_save")->click();
    ASSERT_TRUE(finished());
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((**result)["policy_code"], "SLA-1");
    // Nobody typed this value. It is the form's default, which must survive into the payload as a
    // number.
    EXPECT_EQ((**result)["warning_threshold_minutes"], 30);
}

class TaskAutomationDialogScreenshots : public ::testing::TestWithParam<const char*> {
protected:
    // The language outlasts a single test, so it is put back for those that run later.
    void TearDown() override { task_admin_test::useLanguage(QStringLiteral("en")); }
};

TEST_P(TaskAutomationDialogScreenshots, EveryKindInBothDirections) {
    const QString language = QLatin1String(GetParam());
    task_admin_test::useLanguage(language);
    const std::pair<TaskAdminEntityKind, const char*> kinds[] = {{TaskAdminEntityKind::template_, "template"},
                                                                 {TaskAdminEntityKind::sla, "sla"},
                                                                 {TaskAdminEntityKind::recurrence, "recurrence"},
                                                                 {TaskAdminEntityKind::escalation, "escalation"}};
    for (const auto& [kind, name] : kinds) {
        Pickers pickers;
        // Uses the platform's texts instead of bare keys, so the images show the wording at its
        // real length.
        TaskAutomationEntityDialog dialog(std::nullopt, kind, snapshotWithChoices(), platformTaskAdminText(), pickers.make());
        dialog.resize(620, 900);
        dialog.show();
        QApplication::processEvents();
        EXPECT_EQ(dialog.layoutDirection(), language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        // The kind and language form the name, as in "automation_sla_ar", so no image overwrites
        // another: four kinds in two languages give eight.
        testing::saveScreenshot(&dialog, QStringLiteral("tasks/admin"),
                                QStringLiteral("automation_%1_%2").arg(QLatin1String(name), language));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TaskAutomationDialogScreenshots, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace nuvra
