// A cube test's result from the bench to its report, through the compiled
// application against the stand-in back end: the technician starts the test,
// enters values and submits, the reviewer verifies, the director approves,
// issues the report and opens its PDF. A screenshot of every step.

#include "apps/e2e/laboratory_road_fixture.h"
#include "testing/pdf_page_image.h"

#include <QFileInfo>

namespace {

using namespace nuvra::e2e;

const QString kRequestNumber = QStringLiteral("LAB-2026-0004");
const char kCubeCard[] = "lab.execution.card:t-6f1c2a10-0000-4000-8000-00000000a004-CONC-CUBE";

class ResultRoad : public LaboratoryRoad {
protected:
    ResultRoad() : LaboratoryRoad(OpenedFiles::kept) {}

    // Signs in, reaches the laboratory and opens one of its navigation entries.
    void openLaboratoryAs(const char* email, const char* pageId) {
        LaboratoryRoad::openLaboratoryAs(email);
        if (HasFatalFailure()) {
            screenshot("result_road_failed_sign_in");
            return;
        }
        openLaboratoryEntry(pageId);
    }

    // Whether the calculated strength in `panel` comes to read `text`.
    bool strengthReads(const char* panel, const QString& text) {
        return waitUntil(
            [&] {
                QWidget* row = waitForChild(panel, "result_row_strength_mpa", 50ms);
                return row != nullptr && labelReading(row, text) != nullptr;
            },
            10s);
    }
};

TEST_F(ResultRoad, ATestIsRunEnteredReviewedApprovedAndReported) {
    startClient();

    // The technician starts the cube test from the worklist.
    openLaboratoryAs("lab.technician@demo.nuvra.local", "lab.execution");
    if (HasFatalFailure()) return;
    type(waitFor("lab.execution.search"), kRequestNumber);
    showCards();
    ASSERT_NE(waitForChild<QAbstractButton>(kCubeCard, "lab.execution.action:start"), nullptr);
    QTest::qWait(500);  // let the search settle before the picture
    auto* start = waitForChild<QAbstractButton>(kCubeCard, "lab.execution.action:start");
    ASSERT_NE(start, nullptr);
    bringIntoView(start);
    screenshot("result_road_01_worklist_ready");
    clickChild(kCubeCard, "lab.execution.action:start");
    if (HasFatalFailure()) return;
    auto* enter = waitForChild<QAbstractButton>(kCubeCard, "lab.execution.action:enter_results");
    ASSERT_NE(enter, nullptr) << "the started test offers result entry";
    bringIntoView(enter);
    screenshot("result_road_02_worklist_started");
    clickChild(kCubeCard, "lab.execution.action:enter_results");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.results.detail")));

    // Preliminary values, saved as they are typed; the calculated strength follows.
    for (const auto& [code, value] : {std::pair{"result_input_length_mm", "150"}, std::pair{"result_input_width_mm", "150"},
                                      std::pair{"result_input_load_kn", "742.5"}}) {
        type(waitForChild("preliminary_result_panel", code), QString::fromLatin1(value));
        if (HasFatalFailure()) return;
    }
    ASSERT_NE(waitForChild("preliminary_result_panel", "result_row_strength_mpa"), nullptr);
    ASSERT_TRUE(strengthReads("preliminary_result_panel", QStringLiteral("33.0"))) << "742.5 kN over 150 x 150 mm";
    QTest::qWait(1500);  // past the autosave pause
    screenshot("result_road_03_preliminary_entered");

    // The final draft starts from the saved preliminary values; one is corrected and saved.
    showResultTab(1);
    if (HasFatalFailure()) return;
    auto* seed = waitForChild<QAbstractButton>("final_result_panel", "btn_seed_final_draft_once");
    ASSERT_NE(seed, nullptr);
    screenshot("result_road_04_final_not_created");
    ASSERT_TRUE(waitUntil([&] { return seed->isEnabled(); }, 10s));
    seed->click();
    // Seeded from the autosaved preliminary value.
    ASSERT_TRUE(fieldReads("final_result_panel", "result_input_load_kn", QStringLiteral("742.5")));
    type(waitForChild("final_result_panel", "result_input_load_kn"), QStringLiteral("720"));
    auto* saveFinal = waitForChild<QAbstractButton>("final_result_panel", "btn_save_final_draft");
    ASSERT_NE(saveFinal, nullptr);
    ASSERT_TRUE(waitUntil([&] { return saveFinal->isEnabled(); }, 10s));
    saveFinal->click();
    ASSERT_TRUE(waitUntil([&] { return saveFinal->isEnabled(); }, 10s));
    // The final strength follows the corrected load.
    EXPECT_TRUE(strengthReads("final_result_panel", QStringLiteral("32.0"))) << "720 kN over 150 x 150 mm";
    QTest::qWait(500);
    screenshot("result_road_05_final_saved");

    // Leaving and coming back shows the saved final draft.
    auto* back = waitFor<QAbstractButton>("btn_back");
    ASSERT_NE(back, nullptr);
    back->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.execution")));
    clickChild(kCubeCard, "lab.execution.action:enter_results");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.results.detail")));
    showResultTab(1);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(fieldReads("final_result_panel", "result_input_load_kn", QStringLiteral("720")));
    showResultTab(2);
    if (HasFatalFailure()) return;
    screenshot("result_road_06_changes");

    clickTheReviewAction();
    if (HasFatalFailure()) return;
    screenshot("result_road_07_submitted");
    signOutOfTheLaboratory();
    if (HasFatalFailure()) return;

    // The reviewer finds the submitted result, with the technician's values, and verifies it.
    openResultAs("lab.reviewer@demo.nuvra.local", kRequestNumber);
    if (HasFatalFailure()) return;
    fieldReads("preliminary_result_panel", "result_input_load_kn", QStringLiteral("742.5"));
    showResultTab(1);
    if (HasFatalFailure()) return;
    fieldReads("final_result_panel", "result_input_load_kn", QStringLiteral("720"));
    screenshot("result_road_08_reviewer_final");
    clickTheReviewAction();
    if (HasFatalFailure()) return;
    // A verified result is no longer edited.
    EXPECT_TRUE(waitUntil(
        [&] {
            auto* field = waitForChild<QLineEdit>("final_result_panel", "result_input_load_kn", 50ms);
            return field != nullptr && !field->isEnabled();
        },
        10s));
    screenshot("result_road_09_verified");
    signOutOfTheLaboratory();
    if (HasFatalFailure()) return;

    // The director approves: no review step is left.
    openResultAs("lab.director@demo.nuvra.local", kRequestNumber);
    if (HasFatalFailure()) return;
    clickTheReviewAction();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return waitFor("result_action_bar", 50ms) == nullptr; }, 10s));
    screenshot("result_road_10_approved");

    // Back in the hub the approved result offers its report; issuing it offers the PDF.
    auto* toHub = waitFor<QAbstractButton>("btn_back");
    ASSERT_NE(toHub, nullptr);
    toHub->click();
    ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.results")));
    type(waitFor("lab.results.search"), kRequestNumber);
    ASSERT_NE(waitForResultCard(kRequestNumber), nullptr);
    QTest::qWait(500);  // let the search settle before the picture
    screenshot("result_road_11_report_offered");
    clickOnTheResultCard(kRequestNumber, "result_card_create");
    if (HasFatalFailure()) return;
    QTest::qWait(500);
    screenshot("result_road_12_report_issued");
    clickOnTheResultCard(kRequestNumber, "result_card_view");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return !opener->openedFiles.empty(); }, 15s));
    ASSERT_EQ(opener->openedFiles.size(), 1u);
    const QFileInfo opened(opener->openedFiles.front());
    EXPECT_EQ(opened.absolutePath(), QDir(privateFolder).absolutePath());
    EXPECT_EQ(opened.suffix(), QStringLiteral("pdf"));
    QFile pdf(opened.filePath());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << opened.filePath().toStdString();
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-")) << bytes.left(16).toStdString();
    EXPECT_TRUE(nuvra::testing::pdfText(bytes).contains(kRequestNumber)) << "the report names the request";
    screenshot("result_road_13_report_opened");
}

}  // namespace
