/*
 * Drives the formulas panel, its editor and its simulation through their widgets, and checks what
 * reaches the outside. A test builds a definition, hosts a panel on it and opens a dialog from a
 * card, the header or the panel's own methods. Results are read in two places: the panel's cards
 * and formulas, and the fixture's list of changes, which gains an entry when the panel hands out
 * an edited definition. Dialogs are looked up after events are processed, and a save is either run
 * to its end or started and then waited for.
 */
#include "platform/common/async.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_test_support.h"
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/formula_panel/dynamic_formula_builder_panel.h"
#include "platform/dynamic_builder/formula_panel/formula_token_widgets.h"
#include "platform/dynamic_builder/presentation/dynamic_panel_header.h"
#include "testing/run_task.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>

namespace nuvra::dynamic_builder {
namespace {

// Adds builders for small definitions and shortcuts for the editor to the shared panel fixture.
// Expected values in the tests lean on the defaults set here, such as the unit MPa on built
// formulas.
class FormulaPanel : public testsupport::CapabilityPanelFixture {
protected:
    std::unique_ptr<DynamicFormulaBuilderPanel> open(const DynamicDefinitionDTO& d, bool readOnly = false) {
        return hosted<DynamicFormulaBuilderPanel>(d, readOnly);
    }
    // Without a formula text calculationFormula stays unset, so the field is not a source for an
    // import. The unit is read as UTF-8 because tests pass signs such as "²"; code and formula are
    // plain Latin-1.
    static DynamicFieldDefinitionDTO field(const char* code, const char* unit = "", const char* formula = nullptr) {
        DynamicFieldDefinitionDTO f;
        f.fieldCode = QString::fromLatin1(code);
        f.nameAr = QStringLiteral("حقل ") + f.fieldCode;
        f.unit = QString::fromUtf8(unit);
        f.dataType = QStringLiteral("NUMBER");
        if (formula) f.calculationFormula = QString::fromLatin1(formula);
        return f;
    }
    // Leaves the dependencies empty, so a test that cares about stored ones sets them itself. The
    // unit is fixed and comes back in the simulation results, as in "20.0000 MPa".
    static FormulaDefinitionDTO formula(const char* target, const char* expression, bool visible = true) {
        FormulaDefinitionDTO f;
        f.targetFieldCode = QString::fromLatin1(target);
        f.expressionAst = FormulaParser::parse(QString::fromLatin1(expression));
        f.isVisible = visible;
        f.unit = QStringLiteral("MPa");
        return f;
    }
    // Replaces the demo's fields and capability data entirely. The "test_results" entry is there
    // as a witness: after an edit it has to come back unchanged. With no formulas the "formulas"
    // key is left out rather than stored as an empty list.
    DynamicDefinitionDTO definition(QList<DynamicFieldDefinitionDTO> fields, QList<FormulaDefinitionDTO> formulas = {}) const {
        DynamicDefinitionDTO d = demo();
        d.fields = std::move(fields);
        d.capabilitiesData = Json::parse(R"({"test_results": {"clinical_significance": "kept"}})");
        if (!formulas.isEmpty()) {
            Json list = Json::array();
            for (const auto& f : formulas) list.push_back(f.toJson());
            d.capabilitiesData["formulas"] = list;
        }
        return d;
    }
    // Processing events first gives the dialog just asked for the chance to open; read directly
    // after the opening call, the pointer could be too early.
    FormulaEditorDialog* editorOf(DynamicFormulaBuilderPanel& panel) {
        QCoreApplication::processEvents();
        return panel.editor();
    }
    // For saves that ask nothing. A save that brings up the confirmation needs an answer while it
    // is under way, so that test starts it without waiting.
    void saveAndWait(FormulaEditorDialog* editor) { nuvra::testing::runTask(editor->save()); }
    // Reads the formulas back from the JSON of the latest change, so the tests see what was
    // written and not what the panel holds in memory.
    QList<FormulaDefinitionDTO> storedFormulas() const {
        QList<FormulaDefinitionDTO> out;
        for (const Json& j : lastEntry("formulas")) out.append(FormulaDefinitionDTO::fromJson(j));
        return out;
    }
};

TEST_F(FormulaPanel, NothingStoredShowsTheEmptyStateAndReadOnlyHasNoAddButton) {
    auto panel = open(definition({field("a")}));
    EXPECT_TRUE(panel->emptyState()->isVisible());
    EXPECT_TRUE(panel->header()->action()->isVisible());
    auto readOnly = open(definition({field("a")}), true);
    EXPECT_FALSE(readOnly->header()->action()->isVisible());
}

// Both fields have the code "area", and a code is imported once: the first text wins, giving "side
// ^ 2" and the unit mm², while "x * 9" yields no second card.
TEST_F(FormulaPanel, AFieldTextIsImportedAsACardWithPowerAndItsUnit) {
    auto panel = open(definition({field("area", "mm²", "side ** 2"), field("area", "", "x * 9")}));
    ASSERT_EQ(panel->cards().size(), 1);
    EXPECT_EQ(panel->cards()[0].expression, "side ^ 2");
    EXPECT_EQ(panel->cards()[0].badge, text("formulaVisibleBadge"));
    EXPECT_EQ(panel->formulas()[0].unit, QStringLiteral("mm²"));
    EXPECT_EQ(panel->formulas()[0].outputDataType, "DECIMAL");
    EXPECT_TRUE(changes.isEmpty()) << "an import is not written until the next change";
}

// The stored dependency "other" contradicts the expression on purpose. The chips have to be load
// and area, taken from "load * 1000 / area"; the number gives no chip.
TEST_F(FormulaPanel, CardsTakeDependencyChipsFromTheExpressionAndShowHiddenFormulas) {
    FormulaDefinitionDTO stored = formula("strength", "load * 1000 / area", false);
    stored.dependencies = {QStringLiteral("other")};
    auto panel = open(definition({field("load"), field("area")}, {stored}));
    ASSERT_EQ(panel->cards().size(), 1);
    EXPECT_EQ(panel->cards()[0].dependencyChips, (QStringList{"load", "area"}));
    EXPECT_EQ(panel->cards()[0].badge, text("formulaHiddenBadge"));
}

// The card comes from the text of the field "area", not from a stored formula. Deleting it must
// clear that text too, or the next load would import the formula again.
TEST_F(FormulaPanel, DeletingAFormulaWithAFieldTextRemovesBothAndKeepsOtherEntries) {
    auto panel = open(definition({field("area", "", "w * h"), field("w"), field("h")}));
    ASSERT_EQ(panel->cards().size(), 1);
    QTest::mouseClick(panel->cards()[0].remove, Qt::LeftButton);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_TRUE(lastEntry("formulas").empty());
    EXPECT_FALSE(changes.back().fields[0].calculationFormula);
    EXPECT_EQ(lastEntry("test_results"), Json::parse(R"({"clinical_significance": "kept"})"));
    // The change arrives during the click, while the cards are read only after events are
    // processed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->cards().isEmpty());
    EXPECT_TRUE(panel->emptyState()->isVisible());
}

// In read-only mode the edit and remove buttons are null, not just hidden, so code using a card
// has to check them first. Simulating changes nothing and stays available.
TEST_F(FormulaPanel, ReadOnlyCardsKeepOnlySimulate) {
    auto panel = open(definition({field("a")}, {formula("x", "a * 2")}), true);
    ASSERT_EQ(panel->cards().size(), 1);
    EXPECT_NE(panel->cards()[0].simulate, nullptr);
    EXPECT_EQ(panel->cards()[0].edit, nullptr);
    EXPECT_EQ(panel->cards()[0].remove, nullptr);
}

TEST_F(FormulaPanel, ANewFormulaOpensEmptyAndTokensGoToTheEnd) {
    auto panel = open(definition({field("load", "kN"), field("a")}));
    press(qobject_cast<design::NuvraButton*>(panel->header()->action()));
    auto* editor = editorOf(*panel);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->titleLabel()->text(), text("createFormula"));
    EXPECT_EQ(editor->targetField()->text(), "");
    EXPECT_EQ(editor->outputTypeField()->text(), "DECIMAL");
    EXPECT_TRUE(editor->outputTypeField()->lineEdit()->isReadOnly());
    EXPECT_TRUE(editor->visibleSwitch()->isChecked());
    EXPECT_FALSE(editor->deleteLastButton()->isVisible());
    EXPECT_FALSE(editor->checkLine()->isVisible());

    // A token put into an empty expression gets no blank before it, so the result is "+" alone.
    // After existing text one blank is added: "a" and the chip for load give "a load".
    QTest::mouseClick(editor->operatorChips().at(0), Qt::LeftButton);
    EXPECT_EQ(editor->expressionField()->text(), "+");
    editor->clearExpression();
    type(editor->expressionField(), "a");
    QTest::mouseClick(editor->referenceChips().at(0), Qt::LeftButton);
    EXPECT_EQ(editor->expressionField()->text(), "a load");
    EXPECT_TRUE(editor->deleteLastButton()->isVisible());

    // A drop on the zone, as a drag of the ROUND chip ends.
    FormulaTokenChip* round = nullptr;
    for (FormulaTokenChip* chip : editor->operatorChips()) {
        if (chip->token() == QLatin1String("ROUND(")) round = chip;
    }
    ASSERT_NE(round, nullptr);
    editor->clearExpression();
    type(editor->expressionField(), "x");
    // dragData() hands over a new object. No QDrag takes it here, so the test owns it, and it has
    // to outlive both events, which keep only a pointer to it.
    std::unique_ptr<QMimeData> data(round->dragData());
    // Enter and drop are sent straight to the zone, because a real drag would run its own event
    // loop until the mouse button is released.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor->dropZone(), &enter);
    EXPECT_TRUE(editor->dropZone()->isHighlighted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor->dropZone(), &drop);
    EXPECT_EQ(editor->expressionField()->text(), "x ROUND(");
    EXPECT_FALSE(editor->dropZone()->isHighlighted());
    // "ROUND(" counts as one token with its bracket, and the blank before it goes as well: "x
    // ROUND(" becomes "x".
    editor->deleteLastToken();
    EXPECT_EQ(editor->expressionField()->text(), "x");
    editor->reject();
}

TEST_F(FormulaPanel, ThePickerSetsTargetAndUnitAndKeepsATypedUnit) {
    auto panel = open(definition({field("force", "kN"), field("ratio")}));
    panel->openAddFormulaDialog();
    auto* editor = editorOf(*panel);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->pickerButton(), nullptr);
    // An entry reads code, name and data type; the name comes from the field() helper.
    EXPECT_EQ(editor->pickerButton()->menu()->actions().at(0)->text(), QStringLiteral("force - حقل force (NUMBER)"));
    editor->pickerButton()->menu()->actions().at(0)->trigger();
    EXPECT_EQ(editor->targetField()->text(), "force");
    EXPECT_EQ(editor->unitField()->text(), "kN");
    // Picking "force" filled in kN. The typed "%" must survive the next pick, as "ratio" has no
    // unit of its own to offer.
    clearAndType(editor->unitField(), "%");
    editor->pickField(1);
    EXPECT_EQ(editor->targetField()->text(), "ratio");
    EXPECT_EQ(editor->unitField()->text(), "%");
    editor->reject();
}

TEST_F(FormulaPanel, TheCheckLineFollowsTheTargetAndTheOtherFormulas) {
    auto panel =
        open(definition({field("ratio"), field("load")}, {formula("strength", "load * 2"), formula("ratio", "load / 2")}));
    panel->openAddFormulaDialog();
    auto* editor = editorOf(*panel);
    ASSERT_NE(editor, nullptr);
    using State = formula_expression::Check::State;
    // "ratio" is a known field, yet a formula for ratio that reads ratio is faulty because it
    // depends on its own result. No name follows the heading in the label, so the expected text
    // ends with the blank.
    type(editor->targetField(), "ratio");
    type(editor->expressionField(), "ratio * 2");
    EXPECT_EQ(editor->currentCheck().state, State::faulty);
    EXPECT_EQ(editor->checkLabel()->text(), text("formulaCheckUndefined") + QLatin1Char(' '));
    // The chip of the formula targeting "ratio" is left out; "strength" stays.
    QStringList tokens;
    for (FormulaTokenChip* chip : editor->referenceChips()) tokens << chip->token();
    EXPECT_EQ(tokens, (QStringList{"ratio", "load", "strength"}));
    // "strength" is not a field but the target of another formula, which is enough for the name to
    // count as defined.
    clearAndType(editor->expressionField(), "strength + 1");
    EXPECT_EQ(editor->currentCheck().state, State::sound);
    // Two faults at once: the operator lacks its right side, which is the single syntax issue, and
    // nothing defines "mass". The label has to name it all the same.
    clearAndType(editor->expressionField(), "mass +");
    EXPECT_EQ(editor->currentCheck().state, State::faulty);
    EXPECT_EQ(editor->currentCheck().syntaxIssues.size(), 1);
    EXPECT_TRUE(editor->checkLabel()->text().contains(QStringLiteral("mass")));
    // Leftover text after a sound formula: the syntax line alone, never "valid" beside it.
    clearAndType(editor->expressionField(), "load * 2 load");
    ASSERT_EQ(editor->currentCheck().syntaxIssues.size(), 1);
    EXPECT_EQ(editor->checkLabel()->text(), editor->currentCheck().syntaxIssues.front());
    EXPECT_FALSE(editor->checkLabel()->text().contains(text("formulaCheckSound")));
    clearAndType(editor->expressionField(), "load * 2");
    EXPECT_EQ(editor->checkLabel()->text(), editor->currentCheck().text);
    editor->reject();
}

TEST_F(FormulaPanel, AChipsUnitReadsLeftToRightBesideTheName) {
    auto panel = open(definition({field("RBC", "10^12/L")}));
    panel->openAddFormulaDialog();
    auto* editor = editorOf(*panel);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->referenceChips().size(), 1);
    // A chip holds several labels, so their texts are joined and searched together instead of
    // relying on which one carries the unit.
    QStringList texts;
    for (const QLabel* label : editor->referenceChips().front()->findChildren<QLabel*>()) texts << label->text();
    // U+2066 and U+2069 open and close a left-to-right isolate. Without them the digits and signs
    // of "10^12/L" could change places inside right-to-left text.
    const QString isolated = QChar(0x2066) + QStringLiteral("10^12/L") + QChar(0x2069);
    EXPECT_TRUE(texts.join('|').contains(QLatin1Char('(') + isolated + QLatin1Char(')'))) << texts.join('|').toStdString();
    editor->reject();
}

// The picker button is null when there are no fields, so callers must check before using its menu.
// The stored formula for "x" gives no reference chip here either.
TEST_F(FormulaPanel, ADefinitionWithoutFieldsHasNoPickerAndNoChips) {
    auto panel = open(definition({}, {formula("x", "2")}));
    panel->openAddFormulaDialog();
    auto* editor = editorOf(*panel);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->pickerButton(), nullptr);
    EXPECT_TRUE(editor->noFieldsLabel()->isVisible());
    EXPECT_TRUE(editor->referenceChips().isEmpty());
    editor->reject();
}

TEST_F(FormulaPanel, SavingReplacesInPlaceWithEmptyDependenciesOrDoesNothingWithoutTarget) {
    // The middle one of three formulas is edited, so a save that appended or shifted entries would
    // show in its neighbours. It starts with the dependency "a" to prove that saving empties the
    // list.
    FormulaDefinitionDTO second = formula("b", "a + 1");
    second.dependencies = {QStringLiteral("a")};
    auto panel = open(definition({field("a")}, {formula("x", "a"), second, formula("c", "a * 3")}));
    panel->openEditFormulaDialog(1);
    auto* editor = editorOf(*panel);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->titleLabel()->text(), text("editFormula"));
    EXPECT_EQ(editor->expressionField()->text(), "a + 1");
    // The switch starts on, as the formula was built visible; one click makes the stored isVisible
    // false.
    QTest::mouseClick(editor->visibleSwitch(), Qt::LeftButton);
    clearAndType(editor->expressionField(), "a * 10");
    saveAndWait(editor);
    ASSERT_EQ(changes.size(), 1);
    const auto stored = storedFormulas();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[1].targetFieldCode, "b");
    EXPECT_EQ(stored[1].expressionAst.toExpressionString(), "a * 10");
    EXPECT_TRUE(stored[1].dependencies.isEmpty());
    EXPECT_FALSE(stored[1].isVisible);
    EXPECT_EQ(stored[2].targetFieldCode, "c");
    EXPECT_EQ(lastEntry("test_results"), Json::parse(R"({"clinical_significance": "kept"})"));

    panel->openAddFormulaDialog();
    editor = editorOf(*panel);
    // A target of blanks counts as no target: the save reports no change and the dialog stays
    // open, so the same editor can be corrected and saved again.
    type(editor->targetField(), "   ");
    type(editor->expressionField(), "a");
    saveAndWait(editor);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(editor->isVisible());
    // The target is stored without its outer blanks, so " d " becomes "d". This editor was opened
    // without a position, so its formula is appended and the three cards become four.
    clearAndType(editor->targetField(), " d ");
    saveAndWait(editor);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(storedFormulas().back().targetFieldCode, "d");
    EXPECT_EQ(panel->cards().size(), 4);
}

TEST_F(FormulaPanel, ASyntaxIssueAsksOnceBeforeSaving) {
    auto panel = open(definition({field("a")}));
    panel->openAddFormulaDialog();
    auto* editor = editorOf(*panel);
    ASSERT_NE(editor, nullptr);
    type(editor->targetField(), "x");
    type(editor->expressionField(), "a +");
    // The save cannot finish until the confirmation is answered, and the answer comes from this
    // test, so it is started without waiting for it.
    fireAndForget(editor->save());
    design::NuvraConfirmationDialog* ask = nullptr;
    ASSERT_TRUE(nuvra::testing::waitUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The visibility check matters in the second search below, where the dismissed dialog
            // may still be among the top-level widgets.
            if (auto* d = qobject_cast<design::NuvraConfirmationDialog*>(w); d && d->isVisible()) ask = d;
        }
        return ask != nullptr;
    }));
    // Declining leaves the editor usable with its text, so the second save below asks the same
    // question again.
    press(ask->cancelButton());
    QCoreApplication::processEvents();
    EXPECT_TRUE(changes.isEmpty());
    fireAndForget(editor->save());
    // Cleared so that the wait looks for the new dialog; with the old pointer left in place it
    // would end at once.
    ask = nullptr;
    ASSERT_TRUE(nuvra::testing::waitUntil([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<design::NuvraConfirmationDialog*>(w); d && d->isVisible()) ask = d;
        }
        return ask != nullptr;
    }));
    press(ask->confirmButton());
    // The change follows the confirming click at some later point, so it is waited for.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !changes.isEmpty(); }));
    // The parser fills the missing right side with 0, so "a +" is stored as "a + 0".
    EXPECT_EQ(storedFormulas().at(0).expressionAst.toExpressionString(), "a + 0");
}

TEST_F(FormulaPanel, TheSimulationStartsAtTenAndRecomputes) {
    auto panel =
        open(definition({field("a"), field("b")}, {formula("sum", "a + b"), formula("fixed", "2 * 3"), formula("q", "a / b")}));
    QTest::mouseClick(panel->cards()[0].simulate, Qt::LeftButton);
    QCoreApplication::processEvents();
    FormulaSimulationDialog* simulation = panel->simulation();
    ASSERT_NE(simulation, nullptr);
    EXPECT_EQ(simulation->references(), (QStringList{"a", "b"}));
    // Both inputs start at 10, so a + b gives 20. The text "abc" then counts as 0, and 0 + 10
    // leaves 10.
    EXPECT_EQ(simulation->input("a")->text(), "10");
    EXPECT_EQ(simulation->resultLabel()->text(), "20.0000 MPa");
    clearAndType(simulation->input("a"), "abc");
    EXPECT_EQ(simulation->resultLabel()->text(), "10.0000 MPa");
    simulation->reject();

    // "2 * 3" refers to no field, so there are no inputs and the result 6 is there from the start.
    panel->openSimulation(1);
    QCoreApplication::processEvents();
    simulation = panel->simulation();
    EXPECT_TRUE(simulation->inputs().isEmpty());
    EXPECT_EQ(simulation->resultLabel()->text(), "6.0000 MPa");
    simulation->reject();

    panel->openSimulation(2);
    QCoreApplication::processEvents();
    simulation = panel->simulation();
    // 10 / 0 gives no value. The result is "--" with the unit still behind it, not an error text.
    clearAndType(simulation->input("b"), "0");
    EXPECT_EQ(simulation->resultLabel()->text(), "-- MPa");
    // Closing may delete the dialog, and a QPointer then turns null; the wait accepts either a
    // deleted or a hidden dialog.
    QPointer<FormulaSimulationDialog> closing(simulation);
    QTest::keyClick(simulation, Qt::Key_Escape);
    EXPECT_TRUE(nuvra::testing::waitUntil([&] { return !closing || !closing->isVisible(); }));
    EXPECT_TRUE(changes.isEmpty());
}

// Leaves an edit by the button and a new formula by Escape, both with text already typed. Neither
// may report a change, and the panel must still hold its one formula.
TEST_F(FormulaPanel, CancelAndEscapeLeaveTheFormulasAsTheyWere) {
    auto panel = open(definition({field("a")}, {formula("x", "a")}));
    panel->openEditFormulaDialog(0);
    auto* editor = editorOf(*panel);
    ASSERT_NE(editor, nullptr);
    type(editor->expressionField(), " * 2");
    press(editor->cancelButton());
    panel->openAddFormulaDialog();
    editor = editorOf(*panel);
    ASSERT_NE(editor, nullptr);
    type(editor->targetField(), "y");
    QPointer<FormulaEditorDialog> closing(editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_TRUE(nuvra::testing::waitUntil([&] { return !closing || !closing->isVisible(); }));
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(panel->formulas().size(), 1);
}

TEST_F(FormulaPanel, AnUnsupportedStoredFunctionShowsTheEnginesText) {
    DynamicDefinitionDTO d = definition({field("a")});
    // The tree is given as JSON, so the unknown function reaches the panel without going through
    // the parser. Loading accepts it and shows a card; only the evaluation fails.
    d.capabilitiesData["formulas"] = Json::parse(R"([{"target_field_code": "m", "expression_ast":
        {"type": "FUNCTION", "function_name": "MEDIAN", "args": [{"type": "FIELD_REF", "value": "a"}]}}])");
    auto panel = open(d);
    ASSERT_EQ(panel->cards().size(), 1);
    panel->openSimulation(0);
    QCoreApplication::processEvents();
    ASSERT_NE(panel->simulation(), nullptr);
    // Here the engine raised an error, and its text takes the place of the number. A division by
    // zero differs: it has no value but no error either.
    EXPECT_TRUE(panel->simulation()->showsError());
    EXPECT_TRUE(panel->simulation()->resultLabel()->text().startsWith("Exception: "));
    panel->simulation()->reject();
}

}  // namespace
}  // namespace nuvra::dynamic_builder
