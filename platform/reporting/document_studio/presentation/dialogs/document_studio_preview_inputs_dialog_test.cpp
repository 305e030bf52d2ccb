/*
 * Checks the preview inputs dialog by working its real widgets: starting values, submit checks,
 * date picking, the show() coroutine and both layout directions. parameters(), usedBy() and
 * kPeriod supply the shared data, and pickIn completes a picker that a test has started. Widgets
 * are looked up by object name, so renaming one in the dialog breaks these tests. Expected texts
 * are the English ones.
 */
#include "platform/reporting/document_studio/presentation/dialogs/document_studio_preview_inputs_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_test_support.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/time_zone_guard.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using dialog_testing::findNamed;
using nuvra::testing::runTask;

const PlatformDocumentStudioLocalizations kEnglish(QStringLiteral("en"));
// The whole of March 2024 in UTC. The final true marks the period as a default one, which makes
// the dialog show its note.
const DocumentPreviewPeriod kPeriod{QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC),
                                    QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59), Qt::UTC), true};

// Covers the kinds of field the dialog builds: required text without a value, a list with a last
// value, a date with a default, a switch whose last value is the string "true", and an optional
// decimal. "lab" and "flag" leave out "required" and are still treated as required.
QList<DocumentPreviewParameter> parameters() {
    QList<DocumentPreviewParameter> list;
    for (const char* text : {
             R"({"code": "lab", "type": "STRING", "description": "Laboratory", "askAtRuntime": true})",
             R"({"code": "ids", "type": "INTEGER", "multiple": true, "required": false, "lastValue": [7]})",
             R"({"code": "day", "type": "DATE", "required": false, "defaultToken": "2024-03-05"})",
             R"({"code": "flag", "type": "BOOLEAN", "lastValue": "true"})",
             R"({"code": "amount", "type": "DECIMAL", "required": false})",
         }) {
        list.append(DocumentPreviewParameter::fromJson(Json::parse(text)));
    }
    return list;
}

// Leaves out "day", "flag" and "amount" on purpose, so their fields must appear without a "used
// by" line.
OrderedMap<QStringList> usedBy() {
    OrderedMap<QStringList> map;
    map.append(QStringLiteral("lab"), QStringList{"Samples", "Tests"});
    map.append(QStringLiteral("ids"), QStringList{"Samples"});
    return map;
}

// Returns the texts a user would see in one field's box. isVisibleTo asks whether a label would
// show if the box did, so this works on a dialog that was never shown, and the hidden "required"
// message is left out.
QStringList labelsUnder(QWidget* box) {
    QStringList texts;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->isVisibleTo(box) && !label->text().isEmpty()) texts.append(label->text());
    }
    return texts;
}

// Opens a picker through `pick`, chooses `day` in it and waits for the pick to finish.
void pickIn(DocumentStudioPreviewInputsDialog& dialog, QCoro::Task<> pick, const QDate& day) {
    // A QCoro task runs as soon as it is called, up to its first real wait. The picker is
    // therefore already open when the caller passes in dialog.pickTo().
    ASSERT_NE(dialog.datePicker(), nullptr);
    dialog.datePicker()->calendar()->setSelectedDate(day);
    dialog.datePicker()->accept();
    // accept() only closes the picker; the picked day is certain to be stored once the task has
    // finished.
    runTask(std::move(pick));
}

TEST(DocumentStudioPreviewInputsDialog, ControlsStartFromPreviousAnswersThenTheParameterValues) {
    // "ids" has a last value of [7] and a previous answer of [1, 2]. The previous answer wins, so
    // the field must read "1, 2".
    DocumentStudioPreviewInputsDialog dialog(kEnglish, parameters(), kPeriod, Json{{"ids", Json::array({1, 2})}}, usedBy());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preview inputs"));
    EXPECT_EQ(dialog.width(), 560);
    EXPECT_EQ(findNamed<design::NuvraButton>(&dialog, "preview-period-from")->params().label, QStringLiteral("From: 2024-03-01"));
    EXPECT_EQ(findNamed<design::NuvraButton>(&dialog, "preview-period-to")->params().label, QStringLiteral("To: 2024-03-31"));
    EXPECT_TRUE(findNamed<QLabel>(&dialog, "preview-period-default-note")->isVisibleTo(&dialog));
    EXPECT_FALSE(findNamed<QLabel>(&dialog, "preview-period-invalid")->isVisibleTo(&dialog));

    // The label lists also fix the order: name first, then the hints joined into one line. "ids"
    // is an INTEGER but expects no numeric keyboard hint, as it takes several values separated by
    // commas.
    const struct {
        const char* code;
        const char* text;  // null: a switch
        QStringList labels;
        bool numeric;
        bool calendar;
    } rows[] = {
        {"lab", "", {"Laboratory *", "Used by: Samples, Tests"}, false, false},
        {"ids", "1, 2", {"ids", "Separate several values with commas. · Used by: Samples"}, false, false},
        {"day", "2024-03-05", {"day"}, false, true},
        {"flag", nullptr, {"flag"}, false, false},
        {"amount", "", {"amount"}, true, false},
    };
    for (const auto& row : rows) {
        const QString prefix = QStringLiteral("preview-param-") + QString::fromLatin1(row.code);
        QWidget* box = findNamed<QWidget>(&dialog, prefix);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(labelsUnder(box), row.labels) << row.code;
        EXPECT_EQ(dialog.findChild<QWidget*>(prefix + "-calendar") != nullptr, row.calendar) << row.code;
        if (row.text == nullptr) {
            EXPECT_TRUE(findNamed<design::NuvraSwitch>(&dialog, prefix + "-switch")->isChecked()) << row.code;
            continue;
        }
        QLineEdit* edit = findNamed<QLineEdit>(&dialog, prefix + "-field");
        EXPECT_EQ(edit->text(), QString::fromUtf8(row.text)) << row.code;
        EXPECT_EQ(edit->inputMethodHints().testFlag(Qt::ImhFormattedNumbersOnly), row.numeric) << row.code;
        // Without a validator any text can be typed, even in the decimal field.
        EXPECT_EQ(edit->validator(), nullptr) << row.code;
    }
}

TEST(DocumentStudioPreviewInputsDialog, SubmitChecksRequiredFieldsThenCoercesTheAnswers) {
    DocumentStudioPreviewInputsDialog dialog(kEnglish, parameters(), kPeriod, Json{{"ids", Json::array({1, 2})}}, usedBy());
    QLineEdit* lab = findNamed<QLineEdit>(&dialog, "preview-param-lab-field");
    // Spaces only, to show that the required check trims before it looks.
    lab->setText(QStringLiteral("   "));
    dialog.submit();
    EXPECT_FALSE(dialog.inputs().has_value());
    EXPECT_TRUE(findNamed<QLabel>(&dialog, "preview-param-lab-error")->isVisibleTo(&dialog));
    EXPECT_EQ(findNamed<QLabel>(&dialog, "preview-param-lab-error")->text(), QStringLiteral("This value is required."));

    lab->setText(QStringLiteral(" Central "));
    // With a decimal comma the text is not converted: it must come out as the string "2,5".
    findNamed<QLineEdit>(&dialog, "preview-param-amount-field")->setText(QStringLiteral("2,5"));
    // Emptying the optional date must remove its key from the answers, although the field started
    // with a default.
    findNamed<QLineEdit>(&dialog, "preview-param-day-field")->clear();
    // A required switch may be sent off.
    emit findNamed<design::NuvraSwitch>(&dialog, "preview-param-flag-switch")->toggleRequested(false);
    dialog.submit();
    ASSERT_TRUE(dialog.inputs().has_value());
    // Keys follow the order of the parameters. " Central " has lost its outer spaces, "1, 2" has
    // become a list of numbers, "day" is absent and the switch is present as false.
    EXPECT_EQ(dialog.inputs()->answers.dump(), R"({"lab":"Central","ids":[1,2],"flag":false,"amount":"2,5"})");
    EXPECT_EQ(dialog.inputs()->period, kPeriod);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(DocumentStudioPreviewInputsDialog, PickedDaysBecomeUtcBoundsWhateverTheLocalZoneAndAReversedPeriodBlocksTheRun) {
    // Zones on both sides of UTC, where a mix-up with local time shifts the day: midnight UTC on 1
    // March 2024 is still 29 February in Los Angeles, and 23:59:59 UTC on 5 March is already 6
    // March in Baghdad and Kiritimati.
    for (const char* zone : {"UTC", "Asia/Baghdad", "Pacific/Kiritimati", "America/Los_Angeles"}) {
        SCOPED_TRACE(zone);
        const nuvra::testing::TimeZoneGuard local(zone);
        DocumentStudioPreviewInputsDialog dialog(kEnglish, {}, kPeriod, Json::object(), {});
        // Qualified because the dialog's static show() hides the inherited one.
        dialog.QDialog::show();
        pickIn(dialog, dialog.pickTo(), QDate(2024, 3, 5));
        EXPECT_EQ(dialog.period().to, QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59), Qt::UTC));
        EXPECT_FALSE(dialog.period().isDefault);
        // The period no longer counts as default, but the note about where the first dates came
        // from must remain.
        EXPECT_TRUE(findNamed<QLabel>(&dialog, "preview-period-default-note")->isVisible());
        // The picker opens at the bound's own day; cancelling changes nothing.
        auto again = dialog.pickTo();
        ASSERT_NE(dialog.datePicker(), nullptr);
        EXPECT_EQ(dialog.datePicker()->calendar()->selectedDate(), QDate(2024, 3, 5));
        dialog.datePicker()->reject();
        runTask(std::move(again));
        EXPECT_EQ(dialog.period().to, QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59), Qt::UTC));
        // The end is 5 March by now, so a start of 10 March reverses the period. The pick itself
        // is accepted; only the run is blocked.
        pickIn(dialog, dialog.pickFrom(), QDate(2024, 3, 10));
        EXPECT_EQ(dialog.period().from, QDateTime(QDate(2024, 3, 10), QTime(0, 0), Qt::UTC));
        EXPECT_TRUE(findNamed<QLabel>(&dialog, "preview-period-invalid")->isVisible());
        EXPECT_EQ(findNamed<design::NuvraButton>(&dialog, "preview-period-from")->params().label,
                  QStringLiteral("From: 2024-03-10"));
        dialog.submit();
        EXPECT_FALSE(dialog.inputs().has_value());
        EXPECT_TRUE(dialog.isVisible());

        // 4 March lies before the end of 5 March again, so the message must go and the same dialog
        // can be submitted.
        pickIn(dialog, dialog.pickFrom(), QDate(2024, 3, 4));
        EXPECT_FALSE(findNamed<QLabel>(&dialog, "preview-period-invalid")->isVisible());
        dialog.submit();
        ASSERT_TRUE(dialog.inputs().has_value());
        // Without parameters the answers are an empty object, not null.
        EXPECT_EQ(dialog.inputs()->answers, Json::object());
    }
}

TEST(DocumentStudioPreviewInputsDialog, DateParameterPickerWritesTheDay) {
    DocumentStudioPreviewInputsDialog dialog(kEnglish, parameters(), kPeriod, Json::object(), {});
    dialog.QDialog::show();
    auto pick = dialog.pickParameterDate(QStringLiteral("day"));
    ASSERT_NE(dialog.datePicker(), nullptr);
    // The picker opens on the day in the field, which came from the parameter's default.
    EXPECT_EQ(dialog.datePicker()->calendar()->selectedDate(), QDate(2024, 3, 5));
    EXPECT_EQ(dialog.datePicker()->calendar()->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(dialog.datePicker()->calendar()->maximumDate(), QDate(QDate::currentDate().year() + 5, 1, 1));
    pickIn(dialog, std::move(pick), QDate(2024, 4, 9));
    EXPECT_EQ(findNamed<QLineEdit>(&dialog, "preview-param-day-field")->text(), QStringLiteral("2024-04-09"));
}

TEST(DocumentStudioPreviewInputsDialog, ShowCompletesWithTheInputsOrNone) {
    for (const bool run : {false, true}) {
        auto showing = DocumentStudioPreviewInputsDialog::show(nullptr, {}, kPeriod, Json::object(), {});
        DocumentStudioPreviewInputsDialog* dialog = nullptr;
        // show() does not hand out the dialog it creates, so the test searches the top-level
        // windows, processing events between attempts. The limit of 100 rounds turns a dialog that
        // never appears into a failure instead of a hang.
        for (int i = 0; i < 100 && dialog == nullptr; ++i) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* typed = dynamic_cast<DocumentStudioPreviewInputsDialog*>(widget); typed && typed->isVisible())
                    dialog = typed;
            }
            QCoreApplication::processEvents();
        }
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(findNamed<design::NuvraButton>(dialog, run ? "preview-inputs-run" : "preview-inputs-cancel"),
                          Qt::LeftButton);
        // The dialog pointer is not used after the click, since the dialog may be gone once the
        // task completes.
        const std::optional<DocumentPreviewInputs> inputs = runTask(std::move(showing));
        EXPECT_EQ(inputs.has_value(), run);
    }
}

TEST(DocumentStudioPreviewInputsDialog, ScreenshotsInArabicAndEnglish) {
    for (const char* language : {"ar", "en"}) {
        const PlatformDocumentStudioLocalizations texts{QString::fromLatin1(language)};
        DocumentStudioPreviewInputsDialog dialog(texts, parameters(), kPeriod, Json::object(), usedBy());
        // Only the height takes effect, as the dialog fixes its width at 560.
        dialog.resize(560, 640);
        dialog.QDialog::show();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.layoutDirection(), QString(language) == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
        // "lab" has neither a previous answer nor a default here, so the submit fails and the
        // dialog stays open for the picture.
        dialog.submit();  // shows the required-field message
        const QImage shot = nuvra::testing::saveScreenshot(&dialog, QStringLiteral("document_studio"),
                                                           QStringLiteral("preview_inputs_dialog_") + language);
        // Checks only that a picture was taken; its content is not compared here.
        EXPECT_FALSE(shot.isNull());
    }
}

}  // namespace
}  // namespace nuvra::reporting
