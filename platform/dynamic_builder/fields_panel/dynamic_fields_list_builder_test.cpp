/*
 * Drives the fields tab and its editor dialog through their real widgets and checks the
 * definitions that come out. A test opens a tab on a small made-up definition, clicks or types,
 * and then reads the fixture's list of reported changes, the rows and the open editor. Dialogs are
 * looked up after events have run, because the tab does not wait for them. The FieldsTab tests
 * cover the list and its rows; the FieldEditor tests open the editor directly and cover its
 * inputs.
 */
#include "platform/dynamic_builder/fields_panel/dynamic_fields_list_builder.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_test_support.h"
#include "platform/dynamic_builder/fields_panel/dynamic_field_editor_dialog.h"
#include "platform/dynamic_builder/fields_panel/field_list_model.h"
#include "platform/dynamic_builder/fields_panel/field_row_widget.h"
#include "testing/run_task.h"

#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace nuvra::dynamic_builder {
namespace {

class FieldsTab : public testsupport::CapabilityPanelFixture {
protected:
    std::unique_ptr<DynamicFieldsListBuilder> open(const DynamicDefinitionDTO& d, bool readOnly = false) {
        return hosted<DynamicFieldsListBuilder>(d, readOnly);
    }
    // Builds fields with predictable values: code A gets the English name "Name A", which later
    // checks rely on.
    DynamicDefinitionDTO withFields(const QStringList& codes) const {
        DynamicDefinitionDTO d = demo();
        d.fields.clear();
        for (const QString& code : codes) {
            DynamicFieldDefinitionDTO field;
            field.fieldCode = code;
            field.nameEn = QStringLiteral("Name ") + code;
            field.nameAr = QStringLiteral("اسم ") + code;
            // Taken before the append, so the size is the field's index and the order counts from
            // 1: the third field gets 3.
            field.displayOrder = d.fields.size() + 1;
            d.fields.append(field);
        }
        return d;
    }
    // Pending events run first, so the result reflects an editor just opened or closed. It is null
    // when none is open.
    DynamicFieldEditorDialog* editorOf(DynamicFieldsListBuilder& tab) {
        QCoreApplication::processEvents();
        return tab.editor();
    }
    // Finds the confirmation dialog among the application's top-level windows, since the tab does
    // not expose it. The result stays null if none appears, so callers assert on it before
    // pressing a button.
    static design::NuvraConfirmationDialog* question() {
        design::NuvraConfirmationDialog* found = nullptr;
        nuvra::testing::waitUntil([&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                // The visibility test passes over a dialog that was already answered but still
                // exists, which matters when a test asks twice.
                if (auto* d = qobject_cast<design::NuvraConfirmationDialog*>(w); d && d->isVisible()) found = d;
            }
            return found != nullptr;
        });
        return found;
    }
    // Needs at least one reported change, because back() on an empty list is invalid. Callers
    // check changes first.
    QStringList lastCodes() const {
        QStringList out;
        for (const auto& field : changes.back().fields) out << field.fieldCode;
        return out;
    }
};

TEST_F(FieldsTab, AddingToThreeFieldsOffersTheFourthAndCancelChangesNothing) {
    auto tab = open(withFields({"A", "B", "C"}));
    press(tab->addButton());
    auto* editor = editorOf(*tab);
    ASSERT_NE(editor, nullptr);
    // The suggested number is the field count plus one, so three fields give 4.
    EXPECT_EQ(editor->field("fieldCodeLabel")->lineEdit()->text(), "field_4");
    EXPECT_EQ(editor->field("fieldNameEnLabel")->lineEdit()->text(), "New Field 4");
    EXPECT_EQ(editor->field("fieldNameArLabel")->lineEdit()->text(), QStringLiteral("حقل جديد 4"));
    editor->reject();
    QCoreApplication::processEvents();
    // Rejecting the editor must leave no trace, since the offered field is not in the list until
    // Apply.
    EXPECT_TRUE(changes.isEmpty());

    press(tab->addButton());
    editor = editorOf(*tab);
    clearAndType(editor->field("fieldCodeLabel"), "glucose");
    editor->applyAndClose();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(lastCodes(), (QStringList{"A", "B", "C", "glucose"}));
    // The order counts from 1 while the row name below uses the index from 0, so the same field
    // has order 4 and the name glucose3.
    EXPECT_EQ(changes.back().fields.back().displayOrder, 4);
    ASSERT_NE(tab->row(3), nullptr);
    EXPECT_EQ(tab->row(3)->objectName(), "glucose3");
}

TEST_F(FieldsTab, AnEmptyListShowsTheEmptyCardAndAddsFromIt) {
    auto tab = open(withFields({}));
    EXPECT_TRUE(tab->emptyState()->isVisible());
    // There is nothing to clear, so the button is hidden although the tab is editable.
    EXPECT_FALSE(tab->clearButton()->isVisible());
    press(tab->addFirstButton());
    auto* editor = editorOf(*tab);
    ASSERT_NE(editor, nullptr);
    // The card's button uses the same path as the header's; with no fields the count plus one is
    // 1.
    EXPECT_EQ(editor->field("fieldCodeLabel")->lineEdit()->text(), "field_1");
}

TEST_F(FieldsTab, DeletingAsksFirstAndCancellingKeepsTheField) {
    auto tab = open(withFields({"A", "B", "C"}));
    QTest::mouseClick(tab->row(1)->deleteButton(), Qt::LeftButton);
    auto* ask = question();
    ASSERT_NE(ask, nullptr);
    // A refusal ends the coroutine before it reaches the list.
    press(ask->cancelButton());
    QCoreApplication::processEvents();
    EXPECT_TRUE(changes.isEmpty());

    // The refused question must not block a second one for the same row.
    QTest::mouseClick(tab->row(1)->deleteButton(), Qt::LeftButton);
    ask = question();
    ASSERT_NE(ask, nullptr);
    press(ask->confirmButton());
    // The deletion resumes after the dialog's answer arrives, not inside the click, so the test
    // waits for the change.
    nuvra::testing::waitUntil([&] { return !changes.isEmpty(); });
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(lastCodes(), (QStringList{"A", "C"}));
    // C had order 3 and closes the gap left by B, so the fields after a removal are renumbered.
    EXPECT_EQ(changes.back().fields[1].displayOrder, 2);
}

TEST_F(FieldsTab, ClearingAsksFirst) {
    auto tab = open(withFields({"A", "B"}));
    ASSERT_TRUE(tab->clearButton()->isVisible());
    press(tab->clearButton());
    auto* ask = question();
    ASSERT_NE(ask, nullptr);
    press(ask->confirmButton());
    nuvra::testing::waitUntil([&] { return !changes.isEmpty(); });
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_TRUE(changes.back().fields.isEmpty());
    // The tab redraws from its own change, without the test passing a definition back in.
    EXPECT_TRUE(tab->emptyState()->isVisible());
}

TEST_F(FieldsTab, RowsShowNameChipsAndTheRequiredToggle) {
    DynamicDefinitionDTO d = withFields({"A", "B"});
    // With both names empty the title falls back to the field code.
    d.fields[0].nameEn.clear();
    d.fields[0].nameAr.clear();
    // A type the row has no icon for still shows its code as a chip, with the plain text icon.
    d.fields[0].dataType = QStringLiteral("GEOMETRY");
    d.fields[1].dataType = QStringLiteral("NUMBER");
    d.fields[1].unit = QStringLiteral("mg/dL");
    d.fields[1].groupName = QStringLiteral("CBC");
    auto tab = open(d);
    EXPECT_EQ(tab->row(0)->titleLabel()->text(), "A");
    EXPECT_EQ(tab->row(0)->typeIcon(), "text_fields");
    EXPECT_EQ(tab->row(0)->chipTexts(), QStringList{"GEOMETRY"});
    EXPECT_EQ(tab->row(1)->subtitleLabel()->text(), QStringLiteral("Code: B • Group: CBC"));
    EXPECT_TRUE(tab->row(1)->chipTexts().contains("mg/dL"));

    QTest::mouseClick(tab->row(1)->requiredButton(), Qt::LeftButton);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_TRUE(changes.back().fields[1].isRequired);
    // The row is fetched again because toggling replaces its widget; a pointer taken before the
    // click would refer to the old one.
    EXPECT_TRUE(tab->row(1)->chipTexts().contains(text("badgeRequired")));
}

TEST_F(FieldsTab, AChangeBuildsOnlyTheRowItTouchesAndKeepsScrollAndFocus) {
    QStringList codes;
    for (int i = 0; i < 30; ++i) codes << QStringLiteral("f%1").arg(i);
    auto tab = open(withFields(codes));
    // The tab is made short enough for 30 rows to overflow, otherwise there would be no scroll
    // position to keep.
    tab->resize(900, 420);
    QCoreApplication::processEvents();
    QScrollBar* bar = tab->findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // The middle leaves room on both sides, so a jump to either end would show.
    bar->setValue(bar->maximum() / 2);
    FieldRowWidget* focusedRow = tab->row(15);
    ASSERT_NE(focusedRow, nullptr);
    focusedRow->editButton()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(tab->window()->focusWidget(), focusedRow->editButton());
    const int scrolled = bar->value();
    FieldRowWidget* other = tab->row(20);
    // Counted after the first build, so the later difference covers just the two edits.
    const int built = tab->rowsBuilt();

    // Local changes while the focus stays put (a click would move it): required toggled on
    // one row, then a copy inserted above the focused row.
    tab->toggleRequired(16);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_TRUE(tab->row(16)->chipTexts().contains(text("badgeRequired")));
    // The copy of f3 lands at 4, so rows from there on move down one: 15 becomes 16 and 20 becomes
    // 21.
    tab->duplicateField(3);
    ASSERT_EQ(changes.size(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(tab->rowsBuilt() - built, 2) << "the toggled row and the copy";
    EXPECT_EQ(tab->row(16), focusedRow) << "the focused row moved down one, the same widget";
    EXPECT_EQ(tab->row(21), other);
    // The kept widget is renamed in place: code f15 followed by its new position 16.
    EXPECT_EQ(focusedRow->objectName(), QStringLiteral("f1516"));
    // The list grew by one row above the focused one, yet the bar must hold its value.
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(tab->window()->focusWidget(), focusedRow->editButton());

    // A kept row acts on its field where it is now.
    QTest::mouseClick(other->requiredButton(), Qt::LeftButton);
    ASSERT_EQ(changes.size(), 3);
    EXPECT_TRUE(changes.back().fields[21].isRequired);
    EXPECT_EQ(changes.back().fields[21].fieldCode, QStringLiteral("f20"));
}

TEST_F(FieldsTab, DuplicatingPutsTheCopyBelow) {
    auto tab = open(withFields({"A", "B", "C"}));
    press(tab->row(0)->duplicateButton());
    ASSERT_EQ(changes.size(), 1);
    // The copy goes directly after its source, not at the end, and its code gets a suffix that
    // tells the two apart.
    EXPECT_EQ(lastCodes(), (QStringList{"A", "A_copy", "B", "C"}));
    EXPECT_EQ(changes.back().fields[1].nameEn, "Name A (Copy)");
    EXPECT_EQ(tab->model()->rowCount(), 4);
}

TEST_F(FieldsTab, AMoveInTheListIsHandedOnRenumbered) {
    auto tab = open(withFields({"A", "B", "C"}));
    // Qt counts the destination before the row is taken out, so moving row 0 to 3 in a list of
    // three puts it last.
    ASSERT_TRUE(tab->model()->moveRows({}, 0, 1, {}, 3));
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(lastCodes(), (QStringList{"B", "C", "A"}));
    // The move changes the stored order numbers as well as the sequence: A goes from 1 to 3.
    EXPECT_EQ(changes.back().fields[2].displayOrder, 3);
    EXPECT_EQ(tab->row(2)->objectName(), "A2");
}

TEST_F(FieldsTab, ReadOnlyRowsAreNumberedWithoutEditControlsAndTheEditorHasNoApply) {
    DynamicDefinitionDTO d = withFields({"A", "B"});
    d.fields[1].dataType = QStringLiteral("LIST");
    d.fields[1].dataSource.staticOptions = {QStringLiteral("low"), QStringLiteral("high")};
    auto tab = open(d, true);
    EXPECT_FALSE(tab->addButton()->isVisible());
    EXPECT_FALSE(tab->clearButton()->isVisible());
    // A read-only row shows its place counted from 1, so index 1 reads 2.
    EXPECT_EQ(tab->row(1)->leadingLabel()->text(), "2");
    // The edit controls are not created at all in this mode, so the accessors give null instead of
    // a hidden button.
    EXPECT_EQ(tab->row(1)->deleteButton(), nullptr);
    EXPECT_EQ(tab->row(1)->duplicateButton(), nullptr);
    EXPECT_EQ(tab->row(1)->requiredButton(), nullptr);
    // The model itself refuses the move, so the mode does not depend on the view's drag setting
    // alone.
    EXPECT_FALSE(tab->model()->moveRows({}, 0, 1, {}, 2));
    // The edit button remains in read-only mode because it is the way to look at a field.
    press(tab->row(1)->editButton());
    auto* editor = editorOf(*tab);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->applyButton(), nullptr);
    EXPECT_TRUE(editor->field("fieldCodeLabel")->lineEdit()->isReadOnly());
    EXPECT_FALSE(editor->requiredSwitch()->isEnabled());
    ASSERT_EQ(editor->optionChips().size(), 2);
    EXPECT_NE(editor->optionChips()[0]->kind(), design::NuvraChipKind::tag) << "no delete marks";
    // Choosing another type must leave the draft alone, even though the request reaches the
    // dropdown.
    choose(editor->typeDropdown(), QStringLiteral("TEXT"));
    EXPECT_EQ(editor->draft().selectedType, "LIST");
    // Called directly because there is no Apply button to press; even so nothing may be reported.
    editor->applyAndClose();
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(FieldsTab, TappingARowOpensItsEditorAndApplyReplacesIt) {
    auto tab = open(withFields({"A", "B"}));
    // The click lands on a label, not on a button, to show that the row's surface opens the editor
    // too.
    QTest::mouseClick(tab->row(0)->subtitleLabel(), Qt::LeftButton);
    auto* editor = editorOf(*tab);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->field("fieldCodeLabel")->lineEdit()->text(), "A");
    // The typed text is added to what the box holds, giving "Name A edited".
    type(editor->field("fieldNameEnLabel"), " edited");
    editor->applyAndClose();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.back().fields[0].nameEn, "Name A edited");
    // An edit replaces the field where it is, so the count stays at two.
    EXPECT_EQ(changes.back().fields.size(), 2);
}

// Opens the editor by position without a click on a row, so these tests depend only on the dialog
// and on what it reports.
class FieldEditor : public FieldsTab {
protected:
    DynamicFieldEditorDialog* editing(DynamicFieldsListBuilder& tab, qsizetype position) {
        tab.editField(position);
        return editorOf(tab);
    }
};

TEST_F(FieldEditor, TheInputsShownFollowTheBuiltInType) {
    // One row of the table: a type code and whether each group of inputs should be shown for it.
    struct Case {
        const char* type;
        bool unit, formula, range, pattern, options;
    };
    const Case cases[] = {
        {"TEXT", false, false, false, true, false},         {"NUMBER", true, false, true, false, false},
        {"DECIMAL", true, false, true, false, false},       {"INTEGER", true, false, true, false, false},
        {"CALCULATED", true, true, false, false, false},    {"LIST", false, false, false, false, true},
        {"MULTI_SELECT", false, false, false, false, true}, {"DATE", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Adds the type code to a failure message, since the same checks run for each case.
        SCOPED_TRACE(c.type);
        DynamicDefinitionDTO d = withFields({"A"});
        d.fields[0].dataType = QString::fromLatin1(c.type);
        auto tab = open(d);
        auto* editor = editing(*tab, 0);
        ASSERT_NE(editor, nullptr);
        // isHidden() asks whether the widget itself was hidden. isVisible() would also be false
        // for an input on a tab page that is not in front.
        EXPECT_EQ(!editor->field("fieldUnitLabel")->isHidden(), c.unit);
        EXPECT_EQ(!editor->field("fieldFormulaLabel")->isHidden(), c.formula);
        EXPECT_EQ(!editor->field("validationMinLabel")->isHidden(), c.range);
        EXPECT_EQ(!editor->field("validationRegexLabel")->isHidden(), c.pattern);
        EXPECT_EQ(!editor->optionsBlock()->isHidden(), c.options);
        // The editor is closed before the next case opens a new tab with its own editor.
        editor->reject();
        QCoreApplication::processEvents();
    }
}

TEST_F(FieldEditor, ChoosingATypeRedrawsAndAnOptionIsStoredLast) {
    auto tab = open(withFields({"A"}));
    auto* editor = editing(*tab, 0);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->tabs()->currentIndex(), 0);
    choose(editor->typeDropdown(), QStringLiteral("LIST"));
    // The icon and the options block must follow the choice at once, before anything is applied.
    EXPECT_EQ(editor->headerIcon(), "list");
    EXPECT_TRUE(!editor->optionsBlock()->isHidden());
    type(editor->optionBox(), "Positive");
    press(editor->addOptionButton());
    // An accepted option empties the box, ready for the next one.
    EXPECT_EQ(editor->optionBox()->text(), "");
    type(editor->optionBox(), "Positive");
    press(editor->addOptionButton());
    EXPECT_EQ(editor->optionBox()->text(), "Positive") << "a duplicate keeps the box's text";
    // The second "Positive" was refused, so there is still one chip.
    ASSERT_EQ(editor->optionChips().size(), 1);
    QTest::mouseClick(editor->requiredSwitch(), Qt::LeftButton);
    editor->applyAndClose();
    ASSERT_EQ(changes.size(), 1);
    const DynamicFieldDefinitionDTO& saved = changes.back().fields[0];
    EXPECT_EQ(saved.dataType, "LIST");
    EXPECT_EQ(saved.dataSource.staticOptions, QStringList{"Positive"});
    EXPECT_TRUE(saved.isRequired);
}

TEST_F(FieldEditor, AnUnknownTypeKeepsItsCodeAndShowsTheTuningIcon) {
    DynamicDefinitionDTO d = withFields({"A"});
    // Written in lower case on purpose: the dropdown and the saved field are both expected to
    // carry GEOMETRY.
    d.fields[0].dataType = QStringLiteral("geometry");
    d.fields[0].unit = QStringLiteral("m");
    auto tab = open(d);
    auto* editor = editing(*tab, 0);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->headerIcon(), "tune");
    // The unit input is hidden for this type, yet the stored unit must survive the save checked
    // below.
    EXPECT_FALSE(!editor->field("fieldUnitLabel")->isHidden());
    EXPECT_FALSE(!editor->optionsBlock()->isHidden());
    // A code outside the built-in types is put first in the dropdown, so the field's current type
    // remains selectable.
    EXPECT_EQ(editor->typeDropdown()->shownOptions().front().value, "GEOMETRY");
    editor->applyAndClose();
    EXPECT_EQ(changes.back().fields[0].dataType, "GEOMETRY");
    EXPECT_EQ(changes.back().fields[0].unit, "m");
}

TEST_F(FieldEditor, TypedLimitsAreStoredAsNumbersAndAnEmptiedBoxRemovesTheRule) {
    DynamicDefinitionDTO d = withFields({"A"});
    d.fields[0].dataType = QStringLiteral("NUMBER");
    d.fields[0].validationRules = Json::parse(R"({"max": 100})");
    auto tab = open(d);
    auto* editor = editing(*tab, 0);
    ASSERT_NE(editor, nullptr);
    // The stored number 100 is shown as plain text, without a decimal part.
    EXPECT_EQ(editor->field("validationMaxLabel")->text(), "100");
    type(editor->field("validationMinLabel"), "10");
    // Typing nothing after clearing leaves the box empty, which should remove the max key instead
    // of storing an empty value.
    clearAndType(editor->field("validationMaxLabel"), "");
    editor->applyAndClose();
    // The comparison tells a number from a string, so a limit stored as the text "10" would fail
    // here.
    EXPECT_EQ(changes.back().fields[0].validationRules, Json::parse(R"({"min": 10})"));
}

}  // namespace
}  // namespace nuvra::dynamic_builder
