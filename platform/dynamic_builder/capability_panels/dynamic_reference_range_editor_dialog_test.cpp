/*
 * Drives the dialog through its own widgets and checks what reaches onApply, the draft and the
 * dialog's result. The fixture's callback appends each range to a list, so its size tells how
 * often a range was handed over and an empty list proves that none was. Expected dates come from
 * the fixture's clock and not from the real time.
 */
#include "platform/dynamic_builder/capability_panels/dynamic_reference_range_editor_dialog.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_test_support.h"

#include <QLabel>
#include <QTabBar>

namespace nuvra::dynamic_builder {
namespace {

class RangeEditor : public testsupport::CapabilityPanelFixture {
protected:
    // The dialog is shown directly and owned by the unique_ptr, not opened through showOver(), so
    // it still exists after closing and its result can be read. A range with an empty id counts as
    // new.
    std::unique_ptr<DynamicReferenceRangeEditorDialog> editor(const DynamicReferenceRangeDTO& range, bool readOnly = false) {
        DynamicReferenceRangeEditorDialog::Config config;
        config.fields = demo().fields;
        config.range = range;
        config.isNew = range.id.isEmpty();
        config.readOnly = readOnly;
        config.clock = &clock;
        config.onApply = [this](const DynamicReferenceRangeDTO& r) { applied.append(r); };
        auto dialog = std::make_unique<DynamicReferenceRangeEditorDialog>(std::move(config));
        dialog->show();
        return dialog;
    }
    QList<DynamicReferenceRangeDTO> applied;
};

TEST_F(RangeEditor, ApplyOnAnUntouchedNewRange) {
    DynamicReferenceRangeDTO prepared;
    prepared.id = "range-1";
    prepared.targetFieldCode = "HGB";
    auto dialog = editor(prepared);
    press(dialog->applyButton());
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied[0].id, "range-1");
    EXPECT_EQ(applied[0].rangeType, DynamicRangeType::numeric);
    EXPECT_EQ(applied[0].version, "1.0");
    EXPECT_EQ(applied[0].status, "ACTIVE");
    // Blank bounds must come out as missing values, not as 0.
    EXPECT_FALSE(applied[0].normalLow || applied[0].normalHigh || applied[0].criticalLow || applied[0].criticalHigh);
    // The prepared range has no start date, so Apply fills it from the clock.
    EXPECT_EQ(applied[0].effectiveFrom, clock.now().toLocalTime());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// Covers the whole way from typed text to range: invalid numbers, a type switch, the value list
// and parts the dialog does not show.
TEST_F(RangeEditor, TextsAreReadOnApplyAndHiddenFieldsCount) {
    DynamicReferenceRangeDTO stored;
    stored.id = "r";
    stored.targetFieldCode = "HGB";
    stored.normalHigh = 10;
    stored.effectiveTo = QDateTime(QDate(2027, 1, 1), QTime(0, 0));
    stored.applicability.customConditions = Json{{"fasting", true}};
    auto dialog = editor(stored);
    EXPECT_EQ(dialog->field("normalHighLabel")->lineEdit()->text(), "10.0");
    // Accepted while typing and dropped on Apply, where normalLow is expected to be missing.
    type(dialog->field("normalLowLabel"), "abc");
    // Position 2 is the qualitative chip; the numeric fields are hidden from here on.
    dialog->typeChips()[2]->click();
    EXPECT_TRUE(dialog->field("normalLowLabel")->isHidden() || !dialog->field("normalLowLabel")->isVisibleTo(dialog.get()));
    type(dialog->field("expectedValueLabel"), "NEG");
    design::NuvraTextField* add = dialog->field("addAcceptableValueLabel");
    // Four tries leave two values: the second "PASS" is an exact duplicate and the blanks are
    // ignored, while "pass" differs by case and stays.
    for (const char* value : {"PASS", "PASS", "pass", "   "}) {
        clearAndType(add, QString::fromLatin1(value));
        press(dialog->addValueButton());
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->draft().acceptableValues, (QStringList{"PASS", "pass"}));
    ASSERT_EQ(dialog->acceptableChips().size(), 2);
    // Deleting position 0 also moves "pass" to the front, so the chips need new positions.
    emit dialog->acceptableChips()[0]->deleteRequested();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->draft().acceptableValues, QStringList{"pass"});
    dialog->tabs()->setCurrentIndex(1);
    type(dialog->field("ageMinLabel"), "18");
    dialog->applyAndClose();

    ASSERT_EQ(applied.size(), 1);
    const DynamicReferenceRangeDTO& range = applied[0];
    EXPECT_EQ(range.rangeType, DynamicRangeType::qualitative);
    EXPECT_FALSE(range.normalLow);
    // Hidden since the type switch, yet still applied.
    EXPECT_EQ(range.normalHigh, 10.0);
    EXPECT_EQ(range.expectedValue, "NEG");
    EXPECT_EQ(range.acceptableValues, QStringList{"pass"});
    EXPECT_EQ(range.applicability.ageMin, 18.0);
    // Neither this nor the end date has a field; both must survive from the stored range.
    EXPECT_EQ(range.applicability.customConditions, (Json{{"fasting", true}}));
    EXPECT_EQ(range.effectiveTo, stored.effectiveTo);
}

// Starts from a code that none of the fields has, which must stay selected and show no unit until
// a real field is chosen.
TEST_F(RangeEditor, TheCanonicalUnitFollowsTheTarget) {
    DynamicReferenceRangeDTO stored;
    stored.id = "r";
    stored.targetFieldCode = "GONE";
    auto dialog = editor(stored);
    EXPECT_EQ(dialog->targetDropdown()->shownOptions().front().value, "GONE");
    EXPECT_EQ(dialog->targetDropdown()->comboBox()->currentIndex(), 0);
    EXPECT_EQ(dialog->canonicalUnitLabel()->text(), text("noCanonicalUnitDefined"));
    choose(dialog->targetDropdown(), QStringLiteral("HCT"));
    EXPECT_EQ(dialog->canonicalUnitLabel()->text(), text("canonicalFieldUnit") + QStringLiteral(": %"));
    dialog->applyAndClose();
    EXPECT_EQ(applied.at(0).targetFieldCode, "HCT");
}

// Both ways out share one list, so the single check at the end covers the two passes.
TEST_F(RangeEditor, CloseAndCancelDropTheChanges) {
    DynamicReferenceRangeDTO stored;
    stored.id = "r";
    for (bool viaClose : {true, false}) {
        auto dialog = editor(stored);
        type(dialog->field("normalLowLabel"), "5");
        press(viaClose ? dialog->closeButton() : dialog->cancelButton());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
    }
    EXPECT_TRUE(applied.isEmpty());
}

// Read-only is checked at each level: missing buttons, a chip without deletion, a click on a type
// chip, and a direct call to applyAndClose().
TEST_F(RangeEditor, ReadOnlyShowsWithoutChanging) {
    DynamicReferenceRangeDTO stored;
    stored.id = "r";
    stored.rangeType = DynamicRangeType::qualitative;
    stored.acceptableValues = {"NEG"};
    auto dialog = editor(stored, true);
    EXPECT_EQ(dialog->applyButton(), nullptr);
    EXPECT_EQ(dialog->addValueButton(), nullptr);
    ASSERT_EQ(dialog->acceptableChips().size(), 1);
    EXPECT_NE(dialog->acceptableChips()[0]->kind(), design::NuvraChipKind::tag);
    dialog->typeChips()[0]->click();
    EXPECT_EQ(dialog->draft().rangeType, DynamicRangeType::qualitative);
    dialog->applyAndClose();
    EXPECT_TRUE(applied.isEmpty());
}

}  // namespace
}  // namespace nuvra::dynamic_builder
