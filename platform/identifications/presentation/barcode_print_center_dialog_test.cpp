/*
 * Drives the print centre dialog through its public methods, its child widgets and scripted HTTP
 * answers, with a recording printer in place of a real one. The printer and the print-job handler
 * write into one shared log, so the tests can check the order of steps across both: choose the
 * printer, record the job, print. A test opens the dialog as a background task, waits for the
 * template list, acts, then looks at the log, the toast and the outcome of the show task. Later
 * tests cover the preview texts and save screenshots in two languages.
 */
#include "platform/identifications/presentation/barcode_print_center_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/identifications/presentation/identification_widget_test_support.h"
#include "platform/identifications/presentation/nuvra_dual_barcode_widget.h"
#include "platform/localization/localization_extension.h"

#include <QLineEdit>

namespace nuvra::identifications {
namespace {

using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;

// These paths serve both to script the answers and to count the requests received, so a changed
// endpoint needs changing here alone.
const QString kTemplates = QStringLiteral("/api/v1/identifications/templates/");
const QString kJobs = QStringLiteral("/api/v1/identifications/print-jobs/");

// BIG comes first and is not the dialog's initial choice, LAB_SAMPLE_50X25, so a test can see the
// load replace that choice. ODD has fractional sizes to tell truncated list texts from the exact
// sizes given to the printer. waitForTemplates counts three entries, so keep the two in step.
Json threeTemplates() {
    return Json::array({{{"code", "BIG"}, {"display_name", "Big"}, {"width_mm", 70}, {"height_mm", 35}},
                        {{"code", "LAB_SAMPLE_50X25"}, {"display_name", "Std"}, {"width_mm", 50}, {"height_mm", 25}},
                        {{"code", "ODD"}, {"display_name", "Odd"}, {"width_mm", 62.9}, {"height_mm", 29.5}}});
}

class PrintCenterTest : public testing::IdentificationWidgetTest {
protected:
    void SetUp() override {
        IdentificationWidgetTest::SetUp();
        // The printer gets the address of the same log that the job handler below appends to; with
        // separate logs the order of printing and recording could not be checked.
        printer = std::make_shared<testing::RecordingLabelPrinter>(&log);
        backend.on(QStringLiteral("GET"), kTemplates).reply(200, threeTemplates());
        // The handler reads jobStatus through the fixture when a request arrives, so a test may
        // change the status after set-up. It logs the whole body, which lets tests compare the
        // JSON text, field order included.
        backend.on(QStringLiteral("POST"), kJobs).handle([this](const nuvra::testing::RecordedRequest& request) {
            log << QStringLiteral("job ") + QString::fromUtf8(request.body);
            return ScriptedResponse::json(jobStatus, {{"id", 1}, {"status", "QUEUED"}});
        });
    }

    // Opens the centre; the outcome is set when it closes.
    std::shared_ptr<nuvra::testing::detail::Outcome<bool>> open(BarcodePrintCenterArgs args) {
        // The show task ends when the dialog closes, so it runs in the background; waiting for it
        // here would block the test. The fixed clock keeps a run independent of the real time.
        auto outcome = runInBackground(BarcodePrintCenterDialog::show(
            &window, std::move(args),
            {.printer = printer, .client = client(), .now = [] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5)); }}));
        dialog = openDialog<BarcodePrintCenterDialog>();
        return outcome;
    }

    // Call this before choosing a template, because the arriving list resets the choice to its
    // first entry. A failed assertion leaves this helper but does not stop the calling test.
    void waitForTemplates() {
        ASSERT_TRUE(waitUntil([&] { return dialog->templates().size() == 3; }));
    }

    // Shared with the dialog, so a test can set printFailure or chooseAnswer here and affect a
    // dialog that is already open.
    std::shared_ptr<testing::RecordingLabelPrinter> printer;
    int jobStatus = 201;
    // Not owned, and replaced by the next open(). The dialog is destroyed some time after it
    // closes, so don't use this pointer once the outcome is done.
    BarcodePrintCenterDialog* dialog = nullptr;
};

TEST_F(PrintCenterTest, PrintChoosesThePrinterRecordsTheJobThenPrintsAndCloses) {
    auto outcome = open({.tokens = {QStringLiteral("T1"), QStringLiteral("T2")},
                         .displayCodes = {QStringLiteral("S-1")},
                         .facilityName = QStringLiteral("Main Lab")});
    ASSERT_NE(dialog, nullptr);
    waitForTemplates();
    // The load replaced the default choice by the first template.
    EXPECT_EQ(dialog->selectedTemplateCode(), QStringLiteral("BIG"));
    dialog->setCopies(2);
    nuvra::testing::runTask(dialog->print());
    // The end of print() and the end of the show task are separate events, so the outcome is
    // awaited on its own.
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->value, true);
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0], QStringLiteral("choose 70x35"));
    // The dialog holds DAMAGED_LABEL as its reason from the start, so the empty reprint_reason
    // shows that a plain print does not send it.
    EXPECT_EQ(log[1], QStringLiteral("job {\"template_code\":\"BIG\",\"tokens\":[\"T1\",\"T2\"],\"copies_count\":2,"
                                     "\"batch_uuid\":null,\"is_reprint\":false,\"reprint_reason\":\"\","
                                     "\"reprint_reason_notes\":\"\"}"));
    // Two tokens with two copies each make four labels.
    EXPECT_EQ(log[2], QStringLiteral("print 4"));
    ASSERT_TRUE(printer->printed.has_value());
    EXPECT_EQ(printer->printed->labels[0].code, QStringLiteral("S-1"));
    // The list of display codes has one entry, so the second token has none and its label carries
    // the token itself.
    EXPECT_EQ(printer->printed->labels[3].code, QStringLiteral("T2"));
    EXPECT_EQ(printer->printed->title, QStringLiteral("Main Lab"));
    EXPECT_EQ(toastText(), nuvra::tr("idv_print_success"));
}

TEST_F(PrintCenterTest, AFailedJobIsIgnoredAndTheSheetStillPrints) {
    for (const int status : {500, 400}) {
        // Both passes share the fixture; without clearing, the second pass would find six entries
        // instead of three.
        log.clear();
        jobStatus = status;
        auto outcome = open({.tokens = {QStringLiteral("T1")}});
        waitForTemplates();
        nuvra::testing::runTask(dialog->print());
        ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
        EXPECT_EQ(outcome->value, true);
        ASSERT_EQ(log.size(), 3);
        EXPECT_TRUE(log[1].startsWith(QStringLiteral("job ")));
        EXPECT_EQ(log[2], QStringLiteral("print 1"));
    }
}

TEST_F(PrintCenterTest, APrinterFailureShowsTheErrorAndKeepsEveryChoice) {
    printer->printFailure = QStringLiteral("paper jam");
    auto outcome = open({.tokens = {QStringLiteral("T1")}, .isReprint = true});
    waitForTemplates();
    dialog->selectTemplate(QStringLiteral("ODD"));
    dialog->setCopies(5);
    dialog->selectReprintReason(QStringLiteral("UNREADABLE"));
    nuvra::testing::runTask(dialog->print());
    // The print task has ended, but the dialog stays open, so the show task is still waiting.
    EXPECT_FALSE(outcome->done);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isPrinting());
    EXPECT_EQ(dialog->selectedTemplateCode(), QStringLiteral("ODD"));
    EXPECT_EQ(dialog->copies(), 5);
    EXPECT_EQ(dialog->reprintReason(), QStringLiteral("UNREADABLE"));
    EXPECT_EQ(toastText(), nuvra::tr("idv_print_failed") + QStringLiteral(": Exception: paper jam"));
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0], QStringLiteral("choose 62.9x29.5"));
    // The recorder logs the attempt even though it fails: one token times five copies.
    EXPECT_EQ(log[2], QStringLiteral("print 5"));
    // Another try goes through once the printer works.
    printer->printFailure.reset();
    nuvra::testing::runTask(dialog->print());
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->value, true);
}

TEST_F(PrintCenterTest, ACancelledPrinterChoiceKeepsTheCentreOpenSilently) {
    printer->chooseAnswer = false;
    auto outcome = open({.tokens = {QStringLiteral("T1")}});
    waitForTemplates();
    nuvra::testing::runTask(dialog->print());
    // The choice of printer comes before the job request, so cancelling it leaves no job recorded
    // for a sheet that was not printed.
    EXPECT_EQ(log, QStringList{QStringLiteral("choose 70x35")});
    EXPECT_EQ(backend.requestsTo(QStringLiteral("POST"), kJobs).size(), 0u);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isPrinting());
    EXPECT_EQ(toastText(), QString());
    EXPECT_FALSE(outcome->done);
}

TEST_F(PrintCenterTest, ATokenCode128CannotCarryFailsBeforeAnythingIsRecorded) {
    // The first token is encodable and the second is not: one bad token stops the whole print.
    auto outcome = open({.tokens = {QStringLiteral("OK1"), QStringLiteral("\u0639\u064a\u0646\u0629")}});
    waitForTemplates();
    nuvra::testing::runTask(dialog->print());
    // Not even the printer choice is logged, so the tokens are checked before the user is asked
    // for a printer.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(backend.requestsTo(QStringLiteral("POST"), kJobs).size(), 0u);
    EXPECT_TRUE(toastText().startsWith(nuvra::tr("idv_print_failed") +
                                       QStringLiteral(": FormatException: Code 128 subset B supports printable ASCII only")))
        << toastText().toStdString();
    EXPECT_FALSE(outcome->done);
}

TEST_F(PrintCenterTest, AReprintSendsTheReasonAndTrimmedNotes) {
    auto outcome = open({.tokens = {QStringLiteral("T1")}, .isReprint = true});
    waitForTemplates();
    EXPECT_EQ(dialog->reprintReason(), QStringLiteral("DAMAGED_LABEL"));
    auto* reasons = dialog->findChild<design::DropdownView*>(QStringLiteral("idv_reprint_reason_list"));
    ASSERT_NE(reasons, nullptr);
    EXPECT_EQ(reasons->viewParams().optionLabels.size(), 4);
    EXPECT_EQ(reasons->viewParams().selectedIndex, 0);
    // Emitting the signal stands in for a user picking the third entry, and so tests the
    // connection from the list to the stored reason.
    emit reasons->indexChosen(2);
    EXPECT_EQ(dialog->reprintReason(), QStringLiteral("LOST_LABEL"));
    auto* notes = dialog->findChild<design::NuvraTextField*>(QStringLiteral("idv_reprint_notes"));
    ASSERT_NE(notes, nullptr);
    // The outer blanks must go and the inner ones stay.
    notes->lineEdit()->setText(QStringLiteral("  torn in transit  "));
    nuvra::testing::runTask(dialog->print());
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(
        log[1].contains(QStringLiteral("\"is_reprint\":true,\"reprint_reason\":\"LOST_LABEL\","
                                       "\"reprint_reason_notes\":\"torn in transit\"")))
        << log[1].toStdString();
}

TEST_F(PrintCenterTest, CopiesStayBetweenOneAndFifty) {
    auto outcome = open({.tokens = {QStringLiteral("T1")}});
    auto* minus = dialog->findChild<design::NuvraButton*>(QStringLiteral("idv_print_copies_minus"));
    auto* plus = dialog->findChild<design::NuvraButton*>(QStringLiteral("idv_print_copies_plus"));
    ASSERT_TRUE(minus && plus);
    EXPECT_FALSE(minus->params().isEnabled());
    EXPECT_TRUE(plus->params().isEnabled());
    // Starting from 1, 49 clicks reach 50 and the remaining 11 must change nothing.
    for (int i = 0; i < 60; ++i) {
        plus->click();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(dialog->copies(), 50);
    EXPECT_FALSE(plus->params().isEnabled());
    EXPECT_TRUE(minus->params().isEnabled());
    minus->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->copies(), 49);
    dialog->setCopies(0);
    EXPECT_EQ(dialog->copies(), 1);
}

TEST_F(PrintCenterTest, ALateTemplateAnswerIsDroppedAndTheTemplateLoadReplacesAChoice) {
    auto& templates = backend.on(QStringLiteral("GET"), kTemplates);
    // Holding the answer keeps the load pending, so the choice below is made before the list
    // arrives.
    templates.reply(200, threeTemplates()).hold();
    auto outcome = open({.tokens = {QStringLiteral("T1")}});
    dialog->selectTemplate(QStringLiteral("LAB_SAMPLE_70X35"));
    ASSERT_TRUE(waitUntil([&] { return templates.heldCount() == 1; }));
    templates.release();
    waitForTemplates();
    EXPECT_EQ(dialog->selectedTemplateCode(), QStringLiteral("BIG"));
    auto* list = dialog->findChild<design::DropdownView*>(QStringLiteral("idv_print_template_list"));
    // Sizes are cut, not rounded: 62.9 by 29.5 reads 62x29.
    EXPECT_EQ(list->viewParams().optionLabels,
              (QStringList{QStringLiteral("Big (70x35mm)"), QStringLiteral("Std (50x25mm)"), QStringLiteral("Odd (62x29mm)")}));
    dialog->findChild<design::NuvraButton*>(QStringLiteral("idv_print_cancel"))->click();
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->value, false);

    // Closed before the answer: the answer is dropped.
    templates.hold();
    auto second = open({.tokens = {QStringLiteral("T1")}});
    // A QPointer turns null when its object is deleted, which the plain dialog pointer cannot
    // show.
    QPointer<BarcodePrintCenterDialog> closing(dialog);
    ASSERT_TRUE(waitUntil([&] { return templates.heldCount() == 1; }));
    dialog->findChild<design::NuvraButton*>(QStringLiteral("idv_print_close"))->click();
    ASSERT_TRUE(waitUntil([&] { return second->done; }));
    EXPECT_EQ(second->value, false);
    // Released after the show task has ended, so the answer meets a closed dialog; closing did not
    // wait for the load.
    templates.release();
    ASSERT_TRUE(waitUntil([&] { return closing.isNull(); }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(PrintCenterTest, UnreachableBackEndOffersTheBuiltInTemplatesAndStillPrints) {
    backend.on(QStringLiteral("GET"), kTemplates).closeWithoutAnswer();
    backend.on(QStringLiteral("POST"), kJobs).closeWithoutAnswer();
    auto outcome = open({.tokens = {QStringLiteral("T1")}});
    // Waits for the request instead of a list of three, since the built-in list is expected here.
    ASSERT_TRUE(waitUntil([&] { return !backend.requestsTo(QStringLiteral("GET"), kTemplates).empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->templates(), LabelTemplateDTO::builtInTemplates());
    nuvra::testing::runTask(dialog->print());
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    // No job line appears because this test's script replaces the logging handler; the failed
    // request does not stop the print.
    EXPECT_EQ(log, (QStringList{QStringLiteral("choose 50x25"), QStringLiteral("print 1")}));
}

TEST(PrintCenterPreview, CodeAndTokenOfThePreview) {
    struct Case {
        QStringList tokens, codes;
        QString token, code;
    };
    // A present but empty code stays empty, while a missing one gives the token. Without tokens,
    // the expected token comes from the function under test, so those rows really check the code;
    // the check after the loop asks that the token is not empty.
    const std::vector<Case> cases{
        {{"T1", "T2"}, {"C1"}, "T1", "C1"},
        {{"T1"}, {"", "C2"}, "T1", ""},
        {{"T1"}, {}, "T1", "T1"},
        {{}, {"C1"}, BarcodePrintCenterDialog::previewToken({}), "C1"},
        {{}, {}, BarcodePrintCenterDialog::previewToken({}), "SMP-001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BarcodePrintCenterDialog::previewToken(c.tokens), c.token);
        EXPECT_EQ(BarcodePrintCenterDialog::previewCode(c.tokens, c.codes), c.code);
    }
    EXPECT_FALSE(BarcodePrintCenterDialog::previewToken({}).isEmpty());
    // An empty display code shows the token in the preview's top row.
    NuvraDualBarcodeWidget preview(QStringLiteral("T1"), QString());
    EXPECT_EQ(preview.shownCode(), QStringLiteral("T1"));
}

TEST_F(PrintCenterTest, Screenshots) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        for (const bool reprint : {false, true}) {
            auto outcome = open({.tokens = {QStringLiteral("SMP-2026-0042"), QStringLiteral("SMP-2026-0043")},
                                 .displayCodes = {QStringLiteral("S-0042")},
                                 .facilityName = QStringLiteral("Central Lab"),
                                 .isReprint = reprint});
            waitForTemplates();
            EXPECT_EQ(dialog->layoutDirection(), language == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
            save(dialog, QStringLiteral("print_center_%1_%2").arg(reprint ? "reprint" : "print", language));
            // Closes this dialog before the next pass opens another with a different language or
            // mode.
            dialog->findChild<design::NuvraButton*>(QStringLiteral("idv_print_cancel"))->click();
            ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
        }
    }
    NuvraDualBarcodeWidget preview(QStringLiteral("SMP-2026-0042"), QStringLiteral("S-0042"));
    save(&preview, QStringLiteral("label_preview"));
}

}  // namespace
}  // namespace nuvra::identifications
