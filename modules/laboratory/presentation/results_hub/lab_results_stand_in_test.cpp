// The demo laboratory administrator reaches the results hub from the
// laboratory navigation against the in-process stand-in, opens a result,
// enters a value and saves; screenshots in Arabic and English.
#include "modules/laboratory/presentation/result_detail/lab_result_detail_screen.h"
#include "modules/laboratory/presentation/result_detail/result_field_list.h"
#include "modules/laboratory/presentation/result_detail/result_panels.h"
#include "modules/laboratory/presentation/result_detail/result_screen_parts.h"
#include "modules/laboratory/presentation/result_detail/result_side_panel.h"
#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"
#include "modules/laboratory/presentation/results_hub/lab_results_hub_page.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

namespace nuvra::lab {
namespace {

using nuvra::testing::waitUntil;

// Must be among the rows the hub loads first, and must have a `load_kn` field in both the
// preliminary and the final panel.
const QString kDraftCube = QStringLiteral("rs-demo-1");

// Adds the two steps the tests share. `settledHub` comes first, because `openResult` looks only
// among the rows the hub has already loaded.
class LabResultsStandInTest : public LabStandInShellTest {
protected:
    // Any face but loading counts as settled, the error face included, so callers still check the
    // face or the rows themselves.
    LabResultsHubPage* settledHub() {
        return settledPage<LabResultsHubPage>(
            [](LabResultsHubPage& page) { return page.face() != LabResultsHubPage::Face::loading; }, 0);
    }

    // Returns null when the row is missing or another page came up. A load that takes more than
    // ten seconds is recorded as a failure, but the screen is still returned.
    LabResultDetailScreen* openResult(LabResultsHubPage* hub, const QString& id) {
        const QList<LabResultSetDTO> rows = hub->controller().items();
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const LabResultSetDTO& r) { return r.id == id; });
        // An `ASSERT_` macro returns without a value and cannot be used here, so the failure is
        // recorded and null is returned by hand; callers then assert on the pointer.
        EXPECT_NE(found, rows.end());
        if (found == rows.end()) return nullptr;
        hub->openDetailScreen(*found);
        QCoreApplication::processEvents();
        auto* screen = qobject_cast<LabResultDetailScreen*>(shell->currentPage());
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        // Both are awaited: the controller has finished its load and the screen has stopped
        // showing its loading state, so the panels can be used.
        EXPECT_TRUE(waitUntil([screen] { return !screen->controller().isLoading() && !screen->isShowingLoading(); },
                              std::chrono::seconds(10)));
        return screen;
    }
};

// Follows the two ways of saving: the preliminary value is stored by auto-save after typing, while
// the final value waits for the save button.
TEST_F(LabResultsStandInTest, TheNavigationItemOpensTheHubAndAResultIsEnteredAndSaved) {
    LaboratoryShell& frame = openShell();
    // A fatal failure inside the helper only leaves the helper, so this macro is what stops the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(openFromNavigation(frame, QStringLiteral("lab.results")));
    LabResultsHubPage* hub = settledHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_EQ(hub->face(), LabResultsHubPage::Face::table);
    EXPECT_GE(hub->controller().items().size(), 4);

    LabResultDetailScreen* screen = openResult(hub, kDraftCube);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(frame.state().activePageId(), QStringLiteral("lab.results.detail"));
    LabResultDetailController& controller = screen->controller();
    ASSERT_EQ(controller.failure(), std::nullopt);
    QLineEdit* load = screen->workspace()->preliminaryPanel()->fields()->row("load_kn")->input();
    load->setFocus();
    QTest::keyClicks(load, "742.5");
    EXPECT_EQ(labFieldValue(controller.preliminaryValues(), "load_kn"), "742.5");
    // `saved` alone is not enough; the generation must also have risen above zero.
    ASSERT_TRUE(
        waitUntil([&] { return controller.autoSaveState() == AutoSaveState::saved && controller.autoSaveGeneration() > 0; },
                  std::chrono::seconds(5)));

    screen->workspace()->tabs()->setCurrentIndex(1);
    FinalResultPanel* finalPanel = screen->workspace()->finalPanel();
    ASSERT_TRUE(controller.hasFinalDraft());
    QLineEdit* finalLoad = finalPanel->fields()->row("load_kn")->input();
    finalLoad->setFocus();
    // Selecting everything makes the typed 450 replace the draft's value; otherwise the digits
    // would be added to it.
    finalLoad->selectAll();
    QTest::keyClicks(finalLoad, "450");
    finalPanel->saveButton()->click();
    // Not saving is also true before a save starts and after one fails, so the wait also requires
    // that no unsaved change is left.
    ASSERT_TRUE(waitUntil([&] { return !controller.isSavingFinalDraft() && !controller.hasUnsavedFinalChanges(); },
                          std::chrono::seconds(5)));
    EXPECT_EQ(controller.failure(), std::nullopt);

    // Back goes to the hub through the shell history.
    ASSERT_FALSE(screen->header()->backButton()->isHidden());
    static_cast<design::NuvraButton*>(screen->header()->backButton())->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.state().activePageId(), QStringLiteral("lab.results"));
}

// Goes straight to the page with a `filter` argument instead of through the menu. The argument
// must select tab 2 and also limit the rows that are loaded.
TEST_F(LabResultsStandInTest, ReadyForReviewFilterSelectsItsTab) {
    LaboratoryShell& frame = openShell();
    frame.state().navigateTo(QStringLiteral("lab.results"),
                             QVariantMap{{QStringLiteral("filter"), QStringLiteral("ready_for_review")}});
    LabResultsHubPage* hub = settledHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->tabs()->currentIndex(), 2);
    for (const LabResultSetDTO& set : hub->controller().items()) EXPECT_EQ(set.status, LabResultStatus::readyForReview);
    // The loop above passes on an empty list, so this makes sure it had rows to check.
    EXPECT_FALSE(hub->controller().items().isEmpty());
}

TEST_F(LabResultsStandInTest, ScreenshotsInArabicAndEnglish) {
    for (const char* language : {"en", "ar"}) {
        // The language is chosen before the shell is opened, so the pages are built in it from the
        // start.
        useLanguage(QString::fromLatin1(language));
        const QString suffix = QLatin1Char('_') + QLatin1String(language);
        LaboratoryShell& frame = openShell(1500, 950);
        frame.state().navigateTo(QStringLiteral("lab.results"));
        LabResultsHubPage* hub = settledHub();
        ASSERT_NE(hub, nullptr);
        save(QStringLiteral("results_hub_table") + suffix);
        hub->controller().setViewMode(NuvraWorkbenchViewMode::cards);
        save(QStringLiteral("results_hub_cards") + suffix);
        // Put back to automatic, so that a view mode kept beyond this page could not turn the next
        // language's table picture into cards.
        hub->controller().setViewMode(NuvraWorkbenchViewMode::automatic);

        LabResultDetailScreen* screen = openResult(hub, kDraftCube);
        ASSERT_NE(screen, nullptr);
        QTest::qWait(200);
        save(QStringLiteral("result_detail_preliminary") + suffix);
        screen->workspace()->tabs()->setCurrentIndex(1);
        save(QStringLiteral("result_detail_final") + suffix);
        screen->workspace()->tabs()->setCurrentIndex(2);
        save(QStringLiteral("result_detail_diff") + suffix);
        shell->resize(1000, 950);
        screen->workspace()->tabs()->setCurrentIndex(0);
        QTest::qWait(100);
        // At 1000 wide the side panel may lie outside the visible part, so it is scrolled into
        // view. If no scroll area has this name, the picture is taken as it stands.
        if (auto* scroll = screen->findChild<QScrollArea*>(QStringLiteral("result_scroll")))
            scroll->ensureWidgetVisible(screen->sidePanel());
        save(QStringLiteral("result_detail_narrow_side_summary") + suffix);
        // The shell is destroyed before the next round changes the language and opens a new one.
        shell.reset();
    }
}

}  // namespace
}  // namespace nuvra::lab
