/*
 * Drives the panel and its method dialog through real widgets and checks what they report to the
 * owner. The fixture collects each reported definition in changes, and the tests read the
 * methodology entry back from the last one, so writing to JSON and parsing it again are covered
 * too. Some tests also run the capability plugin's validation on the result, to tie what the panel
 * permits to the issues users will then see.
 */
#include "platform/dynamic_builder/capability_panels/dynamic_methodology_panel.h"
#include "platform/dynamic_builder/capabilities/methodology_capability_plugin.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_test_support.h"
#include "platform/dynamic_builder/capability_panels/dynamic_method_dialog.h"
#include "platform/dynamic_builder/presentation/dynamic_panel_header.h"

namespace nuvra::dynamic_builder {
namespace {

// Adds shortcuts for this panel on top of the shared fixture, which supplies the clock, the list
// of changes and the helpers that press, type and choose.
class MethodologyPanel : public testsupport::CapabilityPanelFixture {
protected:
    std::unique_ptr<DynamicMethodologyPanel> open(const DynamicDefinitionDTO& d, bool readOnly = false) {
        return hosted<DynamicMethodologyPanel>(d, readOnly, static_cast<const Clock*>(&clock), nullptr);
    }
    DynamicMethodDialog* dialogOf(DynamicMethodologyPanel& panel) {
        // Runs pending events first, because dialog() finds only a dialog that is already shown.
        QCoreApplication::processEvents();
        return panel.dialog();
    }
    // Reads the last reported change, not the panel's own state, so it needs at least one change
    // to have been made.
    MethodologyCapabilityDTO stored() const { return MethodologyCapabilityDTO::fromJson(lastEntry("methodology")); }
};

TEST_F(MethodologyPanel, TheFirstMethodIsMethod1AndBecomesTheDefault) {
    auto panel = open(definitionWith(R"({"turnaround": {"value": 1, "unit": "DAYS"}})"));
    EXPECT_EQ(panel->defaultSelector(), nullptr);
    ASSERT_NE(panel->addFirstButton(), nullptr);
    press(panel->addFirstButton());
    auto* dialog = dialogOf(*panel);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->field("methodCodeLabel")->lineEdit()->text(), "METHOD_1");
    dialog->applyAndClose();
    const MethodologyCapabilityDTO capability = stored();
    ASSERT_EQ(capability.methods.size(), 1);
    EXPECT_EQ(capability.methods[0].code, "METHOD_1");
    // The start date comes from the fixture's clock, which the panel passes on to the dialog, and
    // is held as local time.
    EXPECT_EQ(capability.methods[0].effectiveFrom, clock.now().toLocalTime());
    EXPECT_TRUE(capability.assignments.isEmpty());
    EXPECT_EQ(capability.defaultMethodCode, "METHOD_1");
    // A capability the panel knows nothing about must come through a save unchanged.
    EXPECT_EQ(changes.back().capabilitiesData["turnaround"], Json::parse(R"({"value": 1, "unit": "DAYS"})"));
    ASSERT_NE(panel->defaultSelector(), nullptr);
    EXPECT_EQ(panel->defaultBadgeIndex(), 0);
}

// The suggested number depends on how many methods exist, not on which numbers are taken, so a
// duplicate is possible and is left to validation to report.
TEST_F(MethodologyPanel, ANumberReusedAfterADeleteIsReportedAsDuplicated) {
    auto panel = open(definitionWith("{}"));
    for (int i = 0; i < 2; ++i) {
        panel->openMethodDialog(std::nullopt);
        dialogOf(*panel)->applyAndClose();
    }
    // The list goes from METHOD_1 and METHOD_2 to METHOD_2 alone. One remaining method makes the
    // next suggestion METHOD_2 as well.
    press(panel->deleteButtons().at(0));
    panel->openMethodDialog(std::nullopt);
    auto* dialog = dialogOf(*panel);
    EXPECT_EQ(dialog->field("methodCodeLabel")->lineEdit()->text(), "METHOD_2");
    dialog->applyAndClose();
    const auto issues = MethodologyCapabilityPlugin().validate(changes.back());
    ASSERT_EQ(issues.size(), 1);
    EXPECT_EQ(issues[0].message, QStringLiteral("Method code \"METHOD_2\" is duplicated"));
    // The deleted method was the default: its code stays and no tile shows the badge.
    EXPECT_EQ(stored().defaultMethodCode, "METHOD_1");
    EXPECT_FALSE(panel->defaultBadgeIndex());
}

// The stored method carries values that have no field in the dialog: two more names, an end date
// and the inactive flag. Saving must keep them, along with the assignments.
TEST_F(MethodologyPanel, EditingReplacesOnlyWhatTheDialogShows) {
    auto panel = open(definitionWith(R"({"methodology": {
        "methods": [{"code": "ASTM_C39", "name_en": "Compression", "name_ku": "پەستان", "name_tr": "Basınç",
                     "effective_from": "2025-01-01T00:00:00.000", "effective_to": "2030-01-01T00:00:00.000",
                     "is_active": false}],
        "assignments": [{"method_code": "ASTM_C39", "applicable_specimens": ["CORE"]}],
        "default_method_code": ""}})"));
    // An empty default shows the first method in the selector, with no badge.
    EXPECT_EQ(panel->defaultSelector()->comboBox()->currentIndex(), 0);
    EXPECT_FALSE(panel->defaultBadgeIndex());
    press(panel->editButtons().at(0));
    auto* dialog = dialogOf(*panel);
    ASSERT_NE(dialog, nullptr);
    type(dialog->field("unitOverrideLabel"), "psi");
    // A justification of blanks counts as none, so the saved method has a unit override without a
    // reason, and validation answers with a single warning.
    type(dialog->field("unitOverrideReasonLabel"), "   ");
    dialog->applyAndClose();
    const MethodologyCapabilityDTO capability = stored();
    const MethodDefinitionDTO& method = capability.methods.at(0);
    EXPECT_EQ(method.nameKu, QStringLiteral("پەستان"));
    EXPECT_EQ(method.nameTr, QStringLiteral("Basınç"));
    EXPECT_TRUE(method.effectiveTo);
    EXPECT_FALSE(method.isActive);
    EXPECT_EQ(method.effectiveFrom->date(), QDate(2025, 1, 1));
    EXPECT_EQ(method.unitOverride, "psi");
    EXPECT_FALSE(method.unitOverrideJustification);
    // The default was empty before; saving the edit fills it with the code of the only method.
    EXPECT_EQ(capability.defaultMethodCode, "ASTM_C39");
    ASSERT_EQ(capability.assignments.size(), 1);
    EXPECT_EQ(capability.assignments[0].applicableSpecimens, QStringList{"CORE"});
    const auto issues = MethodologyCapabilityPlugin().validate(changes.back());
    ASSERT_EQ(issues.size(), 1);
    EXPECT_EQ(issues[0].severity, ValidationIssueSeverity::warning);
    EXPECT_EQ(issues[0].fieldPath, "method.unitOverrideJustification");
}

TEST_F(MethodologyPanel, AnEqualDefinitionKeepsTheTilesAndAnotherOneReloads) {
    const char* stored = R"({"methodology": {"methods": [{"code": "A"}], "default_method_code": "A"}})";
    auto panel = open(definitionWith(stored));
    QWidget* tile = panel->tiles().at(0);
    panel->setDefinition(definitionWith(stored), false);
    // The same pointer proves that the tiles were not rebuilt.
    EXPECT_EQ(panel->tiles().at(0), tile);
    // An entry of the wrong JSON type reads as an empty capability instead of failing. Loading is
    // not a change, so nothing is reported in either case.
    panel->setDefinition(definitionWith(R"({"methodology": "not an object"})"), false);
    EXPECT_TRUE(panel->capability().methods.isEmpty());
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(MethodologyPanel, PickingADefault) {
    auto panel =
        open(definitionWith(R"({"methodology": {"methods": [{"code": "A"}, {"code": "B"}], "default_method_code": "A"}})"));
    choose(panel->defaultSelector(), QStringLiteral("B"));
    EXPECT_EQ(stored().defaultMethodCode, "B");
    // The badge has moved from tile 0 to tile 1, which shows that the choice also redrew the list.
    EXPECT_EQ(panel->defaultBadgeIndex(), 1);
}

// Checks both layers of read-only mode: the controls are hidden, absent or disabled, and the
// handlers behind them change nothing when reached anyway.
TEST_F(MethodologyPanel, ReadOnlyOffersNoChangingControl) {
    auto panel =
        open(definitionWith(R"({"methodology": {"methods": [{"code": "A"}, {"code": "B"}], "default_method_code": "A"}})"), true);
    EXPECT_FALSE(panel->header()->action()->isVisible());
    EXPECT_TRUE(panel->deleteButtons().isEmpty());
    EXPECT_FALSE(panel->defaultSelector()->comboBox()->isEnabled());
    choose(panel->defaultSelector(), QStringLiteral("B"));
    press(panel->editButtons().at(1));
    auto* dialog = dialogOf(*panel);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->applyButton(), nullptr);
    EXPECT_TRUE(dialog->field("methodCodeLabel")->lineEdit()->isReadOnly());
    // Called directly because there is no Apply button to press; it must return without reporting
    // a change.
    dialog->applyAndClose();
    EXPECT_TRUE(changes.isEmpty());
    press(dialog->cancelButton());

    auto empty = open(definitionWith("{}"), true);
    EXPECT_EQ(empty->addFirstButton(), nullptr);
}

}  // namespace
}  // namespace nuvra::dynamic_builder
