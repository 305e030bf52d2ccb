/*
 * Drives the test results panel as a user would, by typing, pressing buttons and applying the
 * range editor, then checks the definitions it reports in changes and the widgets it shows. Every
 * test builds a definition from JSON and opens a panel on it; those that write compare the last
 * reported test_results entry. The editor is looked up only after pending events have run. Covered
 * are the first write, data the panel must carry along, updates from outside, row texts, an
 * unreadable entry and read-only mode.
 */
#include "platform/dynamic_builder/capability_panels/dynamic_test_results_panel.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_test_support.h"
#include "platform/dynamic_builder/capability_panels/dynamic_reference_range_editor_dialog.h"
#include "platform/dynamic_builder/presentation/dynamic_panel_header.h"

#include <QLabel>

namespace nuvra::dynamic_builder {
namespace {

class TestResultsPanel : public testsupport::CapabilityPanelFixture {
protected:
    // The arguments after readOnly reach the panel's constructor behind the change callback: the
    // fixture's clock, which makes ids and dates predictable, and no parent. The panel keeps the
    // clock as a plain pointer, so it must be destroyed before the fixture, as a panel local to a
    // test body is.
    std::unique_ptr<DynamicTestResultsPanel> open(const DynamicDefinitionDTO& d, bool readOnly = false) {
        return hosted<DynamicTestResultsPanel>(d, readOnly, static_cast<const Clock*>(&clock), nullptr);
    }
    // Runs pending events before asking, so that an editor whose opening is still queued is found
    // and a null result is not a matter of timing.
    DynamicReferenceRangeEditorDialog* editorOf(DynamicTestResultsPanel& panel) {
        QCoreApplication::processEvents();
        return panel.editor();
    }
    static const char* kWithRules;
};

// Holds a rule and a turnaround entry, which this tab has no control for. A write rebuilt from the
// visible controls alone would lose both.
const char* TestResultsPanel::kWithRules = R"({
    "turnaround": {"value": 4, "unit": "HOURS"},
    "test_results": {
        "reference_ranges": [{"id": "r1", "target_field_code": "HGB", "normal_low": 13.5, "normal_high": 17.5}],
        "interpretation_rules": [{"rule_code": "HIGH", "condition_expression": "HGB > 17.5", "interpretation_text_ar": "مرتفع",
                                  "interpretation_text_en": "High", "interpretation_level": "ABNORMAL"}],
        "clinical_significance": "Anaemia screen"
    }
})";

TEST_F(TestResultsPanel, AFirstRangeCreatesTheEntryWithTheCurrentText) {
    auto panel = open(definitionWith(R"({"methodology": {"methods": []}})"));
    // With no ranges, rows() holds the empty-state card, so the size is 1 and not 0.
    ASSERT_EQ(panel->rows().size(), 1);
    EXPECT_TRUE(panel->header()->action()->isVisible());
    ASSERT_NE(panel->addFirstButton(), nullptr);

    type(panel->significanceField(), "Hb");
    // One change per typed character: first "H", then "Hb".
    ASSERT_EQ(changes.size(), 2);
    // Text alone creates the entry, and both lists are written as empty arrays instead of being
    // left out.
    EXPECT_EQ(lastEntry("test_results"),
              Json::parse(R"({"reference_ranges": [], "interpretation_rules": [], "clinical_significance": "Hb"})"));

    press(panel->addFirstButton());
    auto* editor = editorOf(*panel);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->draft().targetFieldCode, "HGB");
    // The 5 ms separate opening the editor from applying it. The id must carry the opening time
    // (now minus 5), while effectiveFrom must carry the time of applying.
    clock.advance(std::chrono::milliseconds(5));
    editor->applyAndClose();
    const Json& entry = lastEntry("test_results");
    ASSERT_EQ(entry["reference_ranges"].size(), 1u);
    const auto range = DynamicReferenceRangeDTO::fromJson(entry["reference_ranges"][0]);
    EXPECT_EQ(range.id, QStringLiteral("range-") + QString::number(clock.now().toMSecsSinceEpoch() - 5));
    EXPECT_EQ(range.targetFieldCode, "HGB");
    EXPECT_EQ(range.effectiveFrom, clock.now().toLocalTime());
    EXPECT_EQ(entry["clinical_significance"], "Hb");
    EXPECT_EQ(changes.back().capabilitiesData["methodology"], Json::parse(R"({"methods": []})"));
    // Still 1, but this is now the range's own row in place of the card; the count label tells the
    // two cases apart.
    EXPECT_EQ(panel->rows().size(), 1);
    EXPECT_EQ(panel->countLabel()->text(), QStringLiteral("1 ") + text("rangesDefined"));
}

TEST_F(TestResultsPanel, EveryWriteKeepsTheRulesAndTheOtherCapabilities) {
    auto panel = open(definitionWith(kWithRules));
    // Compared as raw JSON, so a key that is dropped or renamed on the way through the DTO shows
    // up.
    const Json rules = Json::parse(kWithRules)["test_results"]["interpretation_rules"];
    const Json turnaround = Json::parse(R"({"value": 4, "unit": "HOURS"})");
    // The steps run in order on one panel, each starting from what the one before left. The range
    // counts go 1, 2, 2, 1, 0, and the "!" typed first makes the text "Anaemia screen!" for all
    // later steps.
    const struct {
        const char* step;
        std::function<void(DynamicTestResultsPanel&)> run;
        size_t ranges;
    } steps[] = {
        {"text", [](DynamicTestResultsPanel& p) { type(p.significanceField(), "!"); }, 1},
        {"add",
         [this](DynamicTestResultsPanel& p) {
             p.openEditor(std::nullopt);
             editorOf(p)->applyAndClose();
         },
         2},
        {"edit",
         [this](DynamicTestResultsPanel& p) {
             press(p.editButtons().at(0));
             auto* editor = editorOf(p);
             // Typing in the editor touches only its draft; the step's single change comes from
             // applying it.
             clearAndType(editor->field("normalLowLabel"), "12");
             editor->applyAndClose();
         },
         2},
        {"delete", [](DynamicTestResultsPanel& p) { press(p.deleteButtons().at(1)); }, 1},
        {"delete last", [](DynamicTestResultsPanel& p) { press(p.deleteButtons().at(0)); }, 0},
    };
    for (const auto& step : steps) {
        const auto before = changes.size();
        step.run(*panel);
        // A missing write and a double write both fail here, before lastEntry could return the
        // entry of an earlier step.
        ASSERT_EQ(changes.size(), before + 1) << step.step;
        const Json& entry = lastEntry("test_results");
        EXPECT_EQ(entry["interpretation_rules"], rules) << step.step;
        EXPECT_EQ(entry["clinical_significance"], "Anaemia screen!") << step.step;
        EXPECT_EQ(entry["reference_ranges"].size(), step.ranges) << step.step;
        EXPECT_EQ(changes.back().capabilitiesData["turnaround"], turnaround) << step.step;
        if (QString::fromLatin1(step.step) == QLatin1String("edit")) {
            EXPECT_EQ(entry["reference_ranges"][0]["normal_low"], 12.0);
        }
    }
    // Deleting the last range leaves an empty array, not null or a missing key, and the
    // empty-state card comes back with its button.
    EXPECT_TRUE(lastEntry("test_results")["reference_ranges"].is_array());
    EXPECT_NE(panel->addFirstButton(), nullptr);
}

TEST_F(TestResultsPanel, EqualDefinitionsDoNothingAndAVanishedEntryKeepsTheState) {
    auto panel = open(definitionWith(kWithRules));
    QWidget* row = panel->rows().at(0);
    panel->setDefinition(definitionWith(kWithRules), false);
    // The same pointer means the row was kept, not rebuilt.
    EXPECT_EQ(panel->rows().at(0), row);

    DynamicDefinitionDTO vanished = definitionWith(R"({"turnaround": {"value": 4, "unit": "HOURS"}})");
    panel->setDefinition(vanished, false);
    EXPECT_EQ(panel->capability().referenceRanges.size(), 1);
    EXPECT_EQ(panel->significanceField()->textEdit()->toPlainText(), "Anaemia screen");
    EXPECT_TRUE(changes.isEmpty());

    // A stored text that changed elsewhere replaces the control's text.
    DynamicDefinitionDTO changed = definitionWith(kWithRules);
    changed.capabilitiesData["test_results"]["clinical_significance"] = "Other";
    panel->setDefinition(changed, false);
    EXPECT_EQ(panel->significanceField()->textEdit()->toPlainText(), "Other");
}

TEST_F(TestResultsPanel, RowsShowTheFieldNameUnitAndApplicability) {
    auto panel = open(definitionWith(R"({"test_results": {"reference_ranges": [
        {"target_field_code": "HGB", "normal_low": 13.5, "normal_high": 17.5, "critical_high": 20},
        {"target_field_code": "GONE", "unit_override": "mmol/L", "normal_low": 1,
         "applicability": {"sex": "FEMALE", "age_min": 18, "specimen_type": "SERUM"}}
    ]}})"));
    // The first range names no unit, so g/dL comes from the HGB field, and its unset lower
    // critical bound prints as "-". The second brings its own unit and has no critical bounds at
    // all, which drops that whole part of the summary.
    ASSERT_EQ(panel->rows().size(), 2);
    const auto summaryOf = [](QWidget* row) { return row->findChild<QLabel*>(QStringLiteral("rangeSummary"))->text(); };
    EXPECT_EQ(summaryOf(panel->rows()[0]), QStringLiteral("Normal: 13.5 .. 17.5 g/dL • Critical: < - / > 20.0"));
    EXPECT_EQ(panel->rows()[0]->findChild<QLabel*>(QStringLiteral("rangeApplicability")), nullptr);
    EXPECT_EQ(summaryOf(panel->rows()[1]), QStringLiteral("Normal: 1.0 .. - mmol/L"));
    // Only age_min is set, so nothing follows the dash in "18.0-". YEARS appears although the JSON
    // gives no age unit.
    EXPECT_EQ(panel->rows()[1]->findChild<QLabel*>(QStringLiteral("rangeApplicability"))->text(),
              QStringLiteral("Applicability: Sex=FEMALE • Age=18.0- YEARS • Specimen=SERUM"));
    bool listedByCode = false;
    // The form is name [code]. No field matches GONE, so the code stands in for the name as well.
    for (QLabel* label : panel->rows()[1]->findChildren<QLabel*>()) listedByCode |= label->text() == QLatin1String("GONE [GONE]");
    EXPECT_TRUE(listedByCode);
}

TEST_F(TestResultsPanel, ADefinitionWithoutFieldsGivesANewRangeNoTarget) {
    DynamicDefinitionDTO bare = definitionWith("{}");
    // Leaves nothing to preselect as target. The editor must still open, and applying must store
    // the empty code instead of refusing.
    bare.fields.clear();
    auto panel = open(bare);
    panel->openEditor(std::nullopt);
    auto* editor = editorOf(*panel);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->draft().targetFieldCode, "");
    editor->applyAndClose();
    EXPECT_EQ(lastEntry("test_results")["reference_ranges"][0]["target_field_code"], "");
}

TEST_F(TestResultsPanel, AnUnreadableEntryIsShownAsANoteAndNeverWritten) {
    // A single list element that is not an object makes the whole entry unreadable, even with a
    // good text beside it.
    auto panel = open(definitionWith(R"({"test_results": {"reference_ranges": [1], "clinical_significance": "x"}})"));
    EXPECT_TRUE(panel->isUnreadable());
    EXPECT_FALSE(panel->unreadableNote()->isHidden());
    EXPECT_FALSE(panel->header()->action()->isVisible());
    EXPECT_TRUE(panel->significanceField()->textEdit()->isReadOnly());
    EXPECT_EQ(panel->addFirstButton(), nullptr);
    // Called directly, past the hidden button, to show that openEditor itself refuses.
    panel->openEditor(std::nullopt);
    EXPECT_EQ(editorOf(*panel), nullptr);
    EXPECT_TRUE(changes.isEmpty());

    panel->setDefinition(definitionWith(kWithRules), false);
    EXPECT_FALSE(panel->isUnreadable());
    EXPECT_TRUE(panel->unreadableNote()->isHidden());
}

TEST_F(TestResultsPanel, ReadOnlyOffersNoChangingControl) {
    auto panel = open(definitionWith(kWithRules), true);
    EXPECT_FALSE(panel->header()->action()->isVisible());
    EXPECT_TRUE(panel->deleteButtons().isEmpty());
    EXPECT_TRUE(panel->significanceField()->textEdit()->isReadOnly());
    // Edit buttons remain in read-only mode as the way to look at a range; the editor then opens
    // with its controls locked and without an apply button.
    press(panel->editButtons().at(0));
    auto* editor = editorOf(*panel);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->applyButton(), nullptr);
    EXPECT_FALSE(editor->targetDropdown()->comboBox()->isEnabled());
    for (design::NuvraChip* chip : editor->typeChips()) EXPECT_FALSE(chip->isEnabled());
    EXPECT_TRUE(editor->field("normalLowLabel")->lineEdit()->isReadOnly());
    press(editor->cancelButton());
    // Lets work queued by the close run before the panel is asked for its editor again.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->editor(), nullptr);
    EXPECT_TRUE(changes.isEmpty());

    auto empty = open(definitionWith("{}"), true);
    EXPECT_EQ(empty->addFirstButton(), nullptr);
}

}  // namespace
}  // namespace nuvra::dynamic_builder
