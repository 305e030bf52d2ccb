// The drawn completion dialog: labels, requirement cards, field messages.

#include "platform/tasks/widgets/task_completion_dialog.h"
#include "platform/common/async.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using tasks_test::settle;
using tasks_test::tr;

using testing::runTask;

// The label falls back past empty texts as well as missing ones: for "ku" with {"ar": "عربي",
// "en": ""}, there is no "ku" text and the English one is empty, so the Arabic text is shown. A
// label that is not a string, such as 5, counts as missing and leads to the key "k". A field with
// neither usable labels nor a key gives an empty label, not an error.
TEST(TaskCompletionLabels, LanguageThenEnglishThenArabicThenKey) {
    struct Row {
        Json field;
        const char* language;
        const char* label;
    };
    const Row rows[] = {
        {Json{{"key", "k"}, {"label_i18n", {{"ar", "عربي"}, {"en", "English"}}}}, "tr", "English"},
        {Json{{"key", "k"}, {"label_i18n", {{"ar", "عربي"}, {"en", "English"}, {"tr", "Türkçe"}}}}, "tr", "Türkçe"},
        {Json{{"key", "k"}, {"label_i18n", {{"ar", "عربي"}, {"en", ""}}}}, "ku", "عربي"},
        {Json{{"key", "k"}, {"label_i18n", {{"en", 5}}}}, "en", "k"},
        {Json{{"key", "k"}}, "en", "k"},
        {Json{{"label_i18n", "not an object"}}, "en", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.field.dump());
        // The labels hold Arabic and Turkish letters and must be read as UTF-8, while a language
        // code is plain ASCII.
        EXPECT_EQ(taskCompletionFieldLabel(row.field, QString::fromLatin1(row.language)), QString::fromUtf8(row.label));
    }
}

// Builds a task whose contract asks for a complete checklist, two attachment roles and five
// fields. `satisfied` switches the checklist and the attachments together; the field inputs start
// blank either way, so even a satisfied task cannot be submitted untouched. "summary", "reading",
// "verified" and "checked_on" carry no "required" entry and so count as required; "remark" is
// optional and has no type, which makes it a text field.
PlatformTaskModel contractTask(bool satisfied) {
    Json task{{"uuid", "t1"},
              {"title", "Approve the result set"},
              {"completion_contract",
               {{"require_checklist_complete", true},
                {"required_attachment_roles", Json::array({"REPORT", "EVIDENCE"})},
                {"required_fields",
                 Json::array({Json{{"key", "summary"}, {"type", "text"}, {"label_i18n", {{"en", "Summary"}}}},
                              Json{{"key", "reading"}, {"type", "number"}}, Json{{"key", "verified"}, {"type", "boolean"}},
                              Json{{"key", "checked_on"}, {"type", "date"}}, Json{{"key", "remark"}, {"required", false}}})}}},
              {"checklist", Json::array({Json{{"uuid", "c1"}, {"title", "Check the controls"}, {"is_completed", satisfied}},
                                         Json{{"uuid", "c2"}, {"title", "Sign"}, {"is_completed", satisfied}}})},
              {"attachments", Json::array({Json{{"uuid", "a1"}, {"role", "EVIDENCE"}}})}};
    // EVIDENCE is attached in both cases, so REPORT is the one role an unsatisfied task lacks.
    if (satisfied) task["attachments"].push_back(Json{{"uuid", "a2"}, {"role", "REPORT"}});
    return PlatformTaskModel::fromJson(task);
}

class TaskCompletionView : public ::testing::Test {
protected:
    void SetUp() override { tasks_test::startLocalization(QStringLiteral("en")); }
    // The layout direction belongs to the whole application, and the screenshot test ends in
    // Arabic; without this reset later tests would run right to left.
    void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    static QString textOf(const QWidget& dialog, const char* name) {
        auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
};

// The cards are filled when the dialog is constructed, so each state needs a dialog of its own and
// no submit.
TEST_F(TaskCompletionView, CardsTellWhatIsMissing) {
    TaskCompletionDialog open(contractTask(false), std::nullopt);
    EXPECT_EQ(
        textOf(open, "task_completion_checklist_card_text"),
        TaskCompletionDialog::translate(QStringLiteral("taskCompletionChecklistPending"), {{QStringLiteral("count"), "2"}}));
    // Both items are open, which gives the count 2 above and one bulleted line for each here, in
    // checklist order.
    EXPECT_EQ(textOf(open, "task_completion_checklist_card_details"), QStringLiteral("• Check the controls\n• Sign"));
    EXPECT_EQ(textOf(open, "task_completion_attachment_card_text"),
              TaskCompletionDialog::translate(QStringLiteral("taskCompletionMissingAttachmentRole"),
                                              {{QStringLiteral("role"), "REPORT"}}));
    EXPECT_FALSE(open.findChild<QWidget*>(QStringLiteral("task_completion_checklist_card"))->property("satisfied").toBool());

    TaskCompletionDialog done(contractTask(true), std::nullopt);
    EXPECT_EQ(textOf(done, "task_completion_checklist_card_text"), tr("taskCompletionChecklistComplete"));
    // With nothing left to list, the details label is not built at all.
    EXPECT_EQ(textOf(done, "task_completion_checklist_card_details"), QStringLiteral("<none>"));
    EXPECT_EQ(textOf(done, "task_completion_attachment_card_text"), tr("taskCompletionAllAttachmentsPresent"));
    EXPECT_TRUE(done.findChild<QWidget*>(QStringLiteral("task_completion_attachment_card"))->property("satisfied").toBool());

    // The contract is not empty but names neither a checklist nor attachment roles, so both cards
    // are left out instead of being shown as satisfied.
    const PlatformTaskModel plain = PlatformTaskModel::fromJson(Json{{"uuid", "t2"}, {"completion_contract", {{"x", 1}}}});
    TaskCompletionDialog bare(plain, std::nullopt);
    EXPECT_EQ(bare.findChild<QWidget*>(QStringLiteral("task_completion_checklist_card")), nullptr);
    EXPECT_EQ(bare.findChild<QWidget*>(QStringLiteral("task_completion_attachment_card")), nullptr);
}

// Walks one dialog from blank to accepted. Text and number fields report under themselves, while a
// missing date is reported in the banner; the order of the steps matters, because the banner
// message only appears once the field validators pass.
TEST_F(TaskCompletionView, FieldMessagesStandUnderTheFieldsAndADateClearsTheBanner) {
    TaskCompletionDialog dialog(contractTask(true), std::nullopt);
    dialog.submit();
    EXPECT_EQ(dialog.fieldError(QStringLiteral("summary")), tr("taskCompletionFieldRequired"));
    EXPECT_EQ(dialog.fieldError(QStringLiteral("reading")), tr("taskCompletionFieldRequired"));
    EXPECT_EQ(dialog.fieldError(QStringLiteral("remark")), QString());
    // While a field validator fails, the banner stays empty, although the date is missing too.
    EXPECT_EQ(dialog.errorMessage(), QString());

    dialog.textInput(QStringLiteral("summary"))->setText(QStringLiteral(" fine "));
    // A decimal comma, the words for non-finite values and a number too large for a double are all
    // refused as invalid, not as missing.
    for (const char* bad : {"1,5", "nan", "inf", "1e999"}) {
        SCOPED_TRACE(bad);
        dialog.textInput(QStringLiteral("reading"))->setText(QString::fromLatin1(bad));
        dialog.submit();
        EXPECT_EQ(dialog.fieldError(QStringLiteral("reading")), tr("taskCompletionErrorFieldInvalid"));
        EXPECT_FALSE(dialog.result());
    }
    dialog.textInput(QStringLiteral("reading"))->setText(QStringLiteral("1.5"));
    dialog.submit();
    EXPECT_EQ(dialog.fieldError(QStringLiteral("reading")), QString());
    EXPECT_EQ(dialog.errorMessage(), tr("taskCompletionErrorFieldRequired"));  // the date
    // Storing a date clears the banner at once, without another submit, and puts the ISO form of
    // the date on the field's button.
    dialog.pickDateForTesting(QStringLiteral("checked_on"), QDate(2026, 2, 3));
    EXPECT_EQ(dialog.errorMessage(), QString());
    EXPECT_EQ(dialog.findChild<design::NuvraButton*>(QStringLiteral("task_completion_field_checked_on"))->params().label,
              QStringLiteral("2026-02-03"));
    dialog.submit();
    ASSERT_TRUE(dialog.result());
    // The text " fine " is sent trimmed, the untouched checkbox is sent as false, and the blank
    // optional text is sent as an empty string.
    EXPECT_EQ(dialog.result()->completionData,
              (Json{{"summary", "fine"}, {"reading", 1.5}, {"verified", false}, {"checked_on", "2026-02-03"}, {"remark", ""}}));
}

// "verified" is required by the contract as well, but an unticked box is already a valid answer
// (false), so there is nothing the user could leave out and no mark is shown.
TEST_F(TaskCompletionView, RequiredLabelsCarryAMarkButCheckboxesNever) {
    TaskCompletionDialog dialog(contractTask(true), std::nullopt);
    QStringList labels;
    for (auto* label : dialog.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Summary *")));
    EXPECT_TRUE(labels.contains(QStringLiteral("reading *")));
    EXPECT_TRUE(labels.contains(QStringLiteral("remark")));
    EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("task_completion_field_verified"))->text(), QStringLiteral("verified"));
}

TEST_F(TaskCompletionView, Screenshots) {
    testing::ScreenshotLook look;
    for (const char* language : {"en", "ar"}) {
        const QString lang = QString::fromLatin1(language);
        // The language is set before the dialogs are built, because their texts are translated
        // during construction.
        tasks_test::speakForScreenshots(lang);
        for (const bool satisfied : {false, true}) {
            TaskCompletionDialog dialog(contractTask(satisfied), std::nullopt);
            // The static show() of TaskCompletionDialog hides the inherited one, so the base class
            // has to be named to open the dialog without waiting for a result.
            dialog.QDialog::show();
            // Submitting the blank form brings the field messages into the picture.
            if (!satisfied) dialog.submit();
            // The messages change the layout, so the event loop has to run before the picture is
            // taken.
            settle();
            testing::saveScreenshot(&dialog, QStringLiteral("tasks"),
                                    QStringLiteral("completion_dialog_") + (satisfied ? "satisfied_" : "unsatisfied_") + lang);
            EXPECT_EQ(dialog.layoutDirection(), lang == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        }
    }
}

}  // namespace
}  // namespace nuvra
