/*
 * Drives the configuration dialog through its buttons and public methods against a scripted back
 * end. The checks cover the working configuration, the widgets that show it and the requests that
 * were sent. Button presses that rebuild rows are followed by a wait, while direct method calls
 * are checked at once.
 */
#include "modules/laboratory/presentation/reporting/lab_dashboard_config_dialog.h"

#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using design::NuvraButton;
using design::NuvraIconButton;

const QString kOrganization = QStringLiteral("/api/v1/organizations/organizations/org-1/");

class LabDashboardConfigDialogTest : public test::LabBackendTest {
protected:
    // Starts from the default configuration, whose first card is kpis_summary and last is
    // top_tests. Passing std::nullopt gives a dialog that has no organization to save to.
    std::unique_ptr<LabDashboardConfigDialog> open(std::optional<QString> organization = QStringLiteral("org-1")) {
        auto service = std::make_shared<LabOrganizationDashboardConfigService>(testing::clientOn(backend.baseUrl()));
        auto dialog = std::make_unique<LabDashboardConfigDialog>(service, LabDashboardConfig::defaultConfig(), organization);
        // The class's static show() hides the inherited one, so the call has to name QDialog. The
        // dialog must really be shown for the isVisible() checks to mean anything.
        dialog->QDialog::show();
        return dialog;
    }

    // Reads the card ids back from the rows' object names, so "config_card_kpis_summary" yields
    // "kpis_summary". The order is that of the child lists, which follows how the rows were added
    // to their parent, not their place on screen.
    static QStringList rowOrder(const LabDashboardConfigDialog& dialog) {
        QStringList ids;
        for (QWidget* row : dialog.findChildren<QWidget*>(QRegularExpression("^config_card_"))) {
            ids.append(row->objectName().mid(int(qstrlen("config_card_"))));
        }
        return ids;
    }
};

TEST_F(LabDashboardConfigDialogTest, MovesSwitchesPalettesAndReset) {
    auto dialog = open();
    auto* first = dialog->findChild<QWidget*>("config_card_kpis_summary");
    EXPECT_FALSE(first->findChild<NuvraIconButton*>("move_up")->iconParams().onPressed) << "the first row cannot move up";
    // Moving down swaps the first two cards: kpis_summary goes from index 0 to 1 and volume_trend
    // takes index 0. The effect is awaited, because it need not be complete when the handler
    // returns.
    first->findChild<NuvraIconButton*>("move_down")->iconParams().onPressed();
    ASSERT_TRUE(testing::waitUntil([&] { return dialog->workingConfig().cardOrder.at(1) == "kpis_summary"; }));
    EXPECT_EQ(dialog->workingConfig().cardOrder,
              (QStringList{"volume_trend", "kpis_summary", "status_distribution", "test_throughput", "top_tests"}));
    EXPECT_EQ(rowOrder(*dialog).at(1), "kpis_summary") << "the rows follow the order";
    auto* last = dialog->findChild<QWidget*>("config_card_top_tests");
    EXPECT_FALSE(last->findChild<NuvraIconButton*>("move_down")->iconParams().onPressed);
    dialog->moveCard(4, 5);
    EXPECT_EQ(dialog->workingConfig().cardOrder.at(4), "top_tests") << "a target outside the list moves nothing";

    last->findChild<QCheckBox*>("visible")->setChecked(false);
    ASSERT_TRUE(testing::waitUntil([&] { return !dialog->workingConfig().isVisible("top_tests"); }));
    // The row is looked up again instead of using last, since a render may have put a new widget
    // in its place.
    EXPECT_FALSE(dialog->findChild<QWidget*>("config_card_top_tests")->findChild<QCheckBox*>("visible")->isChecked());

    dialog->tabs()->setCurrentIndex(1);
    auto* marine = dialog->findChild<QWidget*>("config_palette_marine");
    ASSERT_NE(marine, nullptr);
    EXPECT_FALSE(marine->property("selected").toBool());
    dialog->selectPalette("marine");
    EXPECT_EQ(dialog->workingConfig().paletteId, "marine");
    EXPECT_TRUE(dialog->findChild<QWidget*>("config_palette_marine")->property("selected").toBool());
    EXPECT_FALSE(dialog->findChild<QWidget*>("config_palette_high_contrast")->property("selected").toBool());

    // Order, visibility and palette have all been changed by now, so equality with the defaults
    // shows that reset covers all three. The request count spans the whole test, so the edits
    // before it were local too.
    dialog->findChild<NuvraButton*>("config_reset")->params().onPressed();
    EXPECT_EQ(dialog->workingConfig(), LabDashboardConfig::defaultConfig());
    EXPECT_EQ(backend.requestCount(), 0) << "reset saves nothing";
}

TEST_F(LabDashboardConfigDialogTest, SavingWithoutAnOrganizationSendsNothing) {
    auto dialog = open(std::nullopt);
    dialog->findChild<NuvraButton*>("config_save")->params().onPressed();
    // Checked without waiting: a missing organization is reported before the press handler
    // returns.
    EXPECT_EQ(dialog->errorText(), std::optional<QString>("Organization ID is missing. Cannot save at organization level."));
    EXPECT_TRUE(dialog->findChild<QLabel*>("config_error_banner")->isVisible());
    EXPECT_EQ(backend.requestCount(), 0);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(LabDashboardConfigDialogTest, AFailedSaveKeepsTheEditsAndASuccessReturnsWhatWasSent) {
    // The first PATCH is refused and the second accepted. The accepted answer carries an empty
    // data object, so the saved configuration can't have been read from it and must be the one
    // that was sent.
    backend.on("PATCH", kOrganization)
        .replySequence({testing::ScriptedResponse::json(403, Json{{"code", "PERMISSION_DENIED"}, {"detail", "Not allowed."}}),
                        testing::ScriptedResponse::json(200, Json{{"success", true}, {"data", Json::object()}})});
    auto dialog = open();
    dialog->selectPalette("marine");
    dialog->moveCard(0, 2);
    dialog->saveForOrganization();
    // Nothing has run the event loop since the call, so the saving flag must be set before the
    // coroutine first waits. That closes the gap in which a second press could start another save.
    EXPECT_TRUE(dialog->isSaving());
    EXPECT_FALSE(dialog->findChild<NuvraButton*>("config_reset")->params().onPressed) << "reset waits while saving";
    ASSERT_TRUE(testing::waitUntil([&] { return !dialog->isSaving(); }));
    ASSERT_TRUE(dialog->errorText().has_value());
    EXPECT_EQ(dialog->errorText(), std::optional<QString>("[PERMISSION_DENIED] Not allowed."));
    EXPECT_TRUE(dialog->isVisible());
    // Both edits outlive the refusal: the palette is still marine, and kpis_summary is still at
    // index 2, where moveCard(0, 2) put it. The second save therefore needs no new edits.
    EXPECT_EQ(dialog->workingConfig().paletteId, "marine");
    EXPECT_EQ(dialog->workingConfig().cardOrder.at(2), "kpis_summary");

    dialog->saveForOrganization();
    ASSERT_TRUE(testing::waitUntil([&] { return dialog->savedConfig().has_value(); }));
    EXPECT_EQ(*dialog->savedConfig(), dialog->workingConfig());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Two PATCH requests have arrived by now; back() picks the accepted retry.
    const Json sent = backend.requestsTo("PATCH", kOrganization).back().json();
    EXPECT_EQ(sent.at("settings").at("lab_dashboard_config"), dialog->workingConfig().toJson());
}

}  // namespace
}  // namespace nuvra::lab
