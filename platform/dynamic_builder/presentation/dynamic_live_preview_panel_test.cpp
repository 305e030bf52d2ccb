/*
 * Tests the live preview at two levels: the live_preview functions are called directly with small
 * definitions built by the helpers, and the panel is driven by key presses and clicks inside a
 * window. Inputs, value labels and chips are found by object name and field code, so those names
 * are part of what the tests rely on. An entered value reaches the labels through a queued pass,
 * so events have to be processed between input and check. The result of setDefinition, by
 * contrast, is read straight after the call.
 */
#include "platform/dynamic_builder/presentation/dynamic_live_preview_panel.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/presentation/builder_content_area.h"
#include "platform/dynamic_builder/presentation/builder_test_support.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/live_preview_computation.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace nuvra::dynamic_builder {
namespace {

using live_preview::EnteredValues;

// The names stay unset, so a test that depends on them has to fill them in itself. A null formula
// leaves calculationFormula untouched, which is not the same as setting it to an empty string.
DynamicFieldDefinitionDTO field(const char* code, const char* type, const char* unit = "", const char* formula = nullptr) {
    DynamicFieldDefinitionDTO f;
    f.fieldCode = QString::fromUtf8(code);
    f.dataType = QString::fromUtf8(type);
    f.unit = QString::fromUtf8(unit);
    if (formula) f.calculationFormula = QString::fromUtf8(formula);
    return f;
}

// Runs the text through the real parser and serialises the result, so the entry carries an
// expression tree and not the source text. It is meant to go into the "formulas" list of a
// definition's capabilities.
Json formulaJson(const char* target, const char* text, bool visible = true, const char* unit = "") {
    FormulaDefinitionDTO formula;
    formula.targetFieldCode = QString::fromUtf8(target);
    formula.expressionAst = FormulaParser::parse(QString::fromUtf8(text));
    formula.isVisible = visible;
    formula.unit = QString::fromUtf8(unit);
    return formula.toJson();
}

// The fixed name "Panel" is what the title check for an empty definition expects. Without
// capabilities the definition gets an empty JSON object, not a JSON null.
DynamicDefinitionDTO definitionOf(QList<DynamicFieldDefinitionDTO> fields, Json capabilities = Json::object()) {
    DynamicDefinitionDTO d;
    d.nameEn = QStringLiteral("Panel");
    d.fields = std::move(fields);
    d.capabilitiesData = std::move(capabilities);
    return d;
}

// The entry has no unit, so a unit shown beside such a range has to come from elsewhere, such as
// the field.
Json numericRange(const char* target, double low, double high) {
    return Json{{"target_field_code", target}, {"normal_low", low}, {"normal_high", high}};
}

// Evaluates a definition's formulas the way the preview does.
Json evaluated(const DynamicDefinitionDTO& d, const EnteredValues& entered) {
    return live_preview::compute(d, live_preview::collectFormulas(d), {}, entered).context;
}

// One entered value has to be reachable under several spellings, because a formula may refer to a
// field by code or by name, with or without brackets.
TEST(LivePreviewComputation, ContextCarriesEveryLookupKey) {
    auto hb = field("Hb", "DECIMAL");
    hb.nameEn = QStringLiteral("Hemoglobin");
    hb.nameAr = QStringLiteral("الهيموغلوبين");
    auto withDefault = field("D", "DECIMAL");
    withDefault.defaultValue = "4";
    auto flag = field("F", "BOOLEAN");
    // Covers four sources of a value: text with blanks around it (" 12.5 " becomes 12.5), a
    // default used because nothing was entered ("4" becomes 4.0), a boolean kept as it is, and an
    // invalid variant, which must leave no key at all.
    const Json context = live_preview::buildContext(
        {hb, withDefault, flag, field("E", "TEXT")},
        {{QStringLiteral("Hb"), QStringLiteral(" 12.5 ")}, {QStringLiteral("F"), true}, {QStringLiteral("E"), QVariant()}});
    for (const char* key :
         {"Hb", "hb", "HB", "[Hb]", "[hb]", "Hemoglobin", "hemoglobin", "[Hemoglobin]", "الهيموغلوبين", "[الهيموغلوبين]"}) {
        ASSERT_TRUE(context.contains(key)) << key;
        EXPECT_EQ(context[key], 12.5) << key;
    }
    EXPECT_EQ(context["D"], 4.0);
    EXPECT_EQ(context["F"], true);
    EXPECT_FALSE(context.contains("E"));
    // The upper-case form exists only without brackets: "HB" is a key, "[HB]" is not.
    EXPECT_FALSE(context.contains("[HB]"));
}

TEST(LivePreviewComputation, FormulasFromTheCapabilityWinAndOrderFallsBackToTheList) {
    // The field carries its own formula for the same target as the capability entry. With a = 2
    // and b = 3 the field's formula would give 200 and the capability's gives 5, so the result
    // shows which one was used. The bare 7 in the list is skipped without losing the valid entry
    // before it.
    const auto total = field("total", "DECIMAL", "", "a * 100");
    const auto d = definitionOf({field("a", "DECIMAL"), field("b", "DECIMAL"), total},
                                Json{{"formulas", Json::array({formulaJson("total", "a + b"), 7})}});
    const auto formulas = live_preview::collectFormulas(d);
    ASSERT_EQ(formulas.size(), 1);
    EXPECT_EQ(formulas[0].expressionAst.toExpressionString(), FormulaParser::parse("a + b").toExpressionString());

    const Json sum = evaluated(d, {{"a", 2.0}, {"b", 3.0}});
    EXPECT_EQ(live_preview::calculatedValue(sum, "total"), 5.0);
    // A missing input gives no value: the target keeps none.
    EXPECT_FALSE(live_preview::calculatedValue(evaluated(d, {{"a", 2.0}}), "total").has_value());

    // Names are no field codes, so ordering fails and the list order is used.
    auto hb = field("HB", "DECIMAL");
    // The formulas below refer to this field by its names only, the English one in upper case. X
    // is 10 * 2 = 20, and Y is 10 + 20 = 30, so Y also needs X's result to be in the context by
    // the time it is evaluated.
    hb.nameEn = QStringLiteral("Hemoglobin");
    hb.nameAr = QStringLiteral("هيموغلوبين");
    const auto byName = definitionOf(
        {hb}, Json{{"formulas", Json::array({formulaJson("X", "[HEMOGLOBIN] * 2"), formulaJson("Y", "[هيموغلوبين] + X")})}});
    const Json named = evaluated(byName, {{"HB", 10.0}});
    EXPECT_EQ(live_preview::calculatedValue(named, "X"), 20.0);
    EXPECT_EQ(live_preview::calculatedValue(named, "Y"), 30.0);

    // A cycle: both are still evaluated, in list order (q first would leave p at 5 and q at 4).
    auto q = field("q", "DECIMAL");
    // The default gives p something to start from: p = 4 + 1 = 5. Then q = 5 + 1 = 6 replaces the
    // default in the context.
    q.defaultValue = 4;
    const auto cycle = definitionOf({field("a", "DECIMAL"), q},
                                    Json{{"formulas", Json::array({formulaJson("p", "q + a"), formulaJson("q", "p + 1")})}});
    const Json cyclic = evaluated(cycle, {{"a", 1.0}});
    EXPECT_EQ(live_preview::calculatedValue(cyclic, "p"), 5.0);
    EXPECT_EQ(live_preview::calculatedValue(cyclic, "q"), 6.0);
}

TEST(LivePreviewComputation, UnreadableCapabilityEntriesCountAsAbsent) {
    // Each case gives the number of formulas and ranges that must survive reading. The first is
    // the control that shows well-formed entries are counted. In the malformed range case a valid
    // range stands first and is still dropped, so one bad range discards the whole list.
    const struct {
        const char* name;
        Json capabilities;
        qsizetype formulas;
        qsizetype ranges;
    } cases[] = {
        {"readable",
         Json{{"formulas", Json::array({formulaJson("x", "1")})},
              {"test_results", {{"reference_ranges", Json::array({numericRange("a", 1, 2)})}}}},
         1, 1},
        {"formulas not a list", Json{{"formulas", Json::object()}}, 0, 0},
        {"a malformed formula", Json{{"formulas", Json::array({Json{{"target_field_code", "x"}, {"is_visible", "yes"}}})}}, 0, 0},
        {"ranges not a list", Json{{"test_results", {{"reference_ranges", "x"}}}}, 0, 0},
        {"a malformed range",
         Json{{"test_results", {{"reference_ranges", Json::array({numericRange("a", 1, 2), Json{{"acceptable_values", 1}}})}}}},
         0, 0},
        {"test results not an object", Json{{"test_results", Json::array()}}, 0, 0},
    };
    for (const auto& c : cases) {
        const auto d = definitionOf({field("a", "DECIMAL")}, c.capabilities);
        EXPECT_EQ(live_preview::collectFormulas(d).size(), c.formulas) << c.name;
        EXPECT_EQ(live_preview::collectReferenceRanges(d).size(), c.ranges) << c.name;
    }
}

// Values are rounded to two decimals (0.666... becomes 0.67) and a missing value is shown as "--".
// The unit follows after a space in both cases, and an empty unit leaves no trailing space.
TEST(LivePreviewComputation, ValueTexts) {
    EXPECT_EQ(live_preview::calculatedValueText(2.0 / 3.0, {}), "0.67");
    EXPECT_EQ(live_preview::calculatedValueText(2.0 / 3.0, QStringLiteral("%")), "0.67 %");
    EXPECT_EQ(live_preview::calculatedValueText(std::nullopt, QStringLiteral("%")), "-- %");
    EXPECT_EQ(live_preview::calculatedValueText(std::nullopt, {}), "--");
}

// Creates the panel with the fixture's window as its parent and looks widgets up afresh on each
// call, since a new definition may replace the rows. The lookups use the panel member, so show()
// has to run first.
class LivePreviewPanel : public testsupport::BuilderFixture {
protected:
    DynamicLivePreviewPanel* show(const DynamicDefinitionDTO& d) {
        panel = new DynamicLivePreviewPanel(&window);
        panel->resize(500, 900);
        panel->setDefinition(d, false);
        window.show();
        return panel;
    }
    template <typename T = QWidget>
    T* input(const QString& code) const {
        // Gives null when no widget of type T has that name. Tests use this both to find an input
        // and to prove that a calculated field has none.
        return panel->findChild<T*>(QStringLiteral("previewInput_") + code);
    }
    // All chips of one kind share an object name, so the field code is read from a dynamic
    // property to tell the rows apart.
    QLabel* chipOf(const char* name, const QString& code) const {
        for (QLabel* label : panel->findChildren<QLabel*>(QString::fromLatin1(name))) {
            if (label->property("fieldCode").toString() == code) return label;
        }
        return nullptr;
    }
    QString value(const QString& code) const {
        auto* label = panel->findChild<QLabel*>(QStringLiteral("previewValue_") + code);
        // A missing label yields a marker text, so the comparison in the test fails with a
        // readable message instead of dereferencing null.
        return label ? label->text() : QStringLiteral("<none>");
    }
    // Replaces the whole content of a text input and lets the panel catch up. The field must have
    // a NuvraTextField, as the lookup result is used unchecked.
    void type(const QString& code, const QString& text) {
        QLineEdit* line = input<design::NuvraTextField>(code)->lineEdit();
        line->selectAll();
        // An empty string would send no keys at all, so clearing needs a Backspace on the selected
        // text.
        if (text.isEmpty()) {
            QTest::keyClick(line, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(line, text);
        }
        settle();
    }
    // Runs the update that an entered value has queued. Without it the labels would still show the
    // state from before the input.
    void settle() { QCoreApplication::processEvents(); }

    QPointer<DynamicLivePreviewPanel> panel;
};

TEST_F(LivePreviewPanel, EmptyDefinitionShowsTheHint) {
    show(definitionOf({}));
    auto* empty = panel->findChild<QLabel*>(QStringLiteral("previewEmpty"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text(), text("previewNoFieldsYet"));
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("previewTitle"))->text(), "Panel");

    // A definition without fields but with a formula is not empty: the hint gives way to the
    // formula section, and 2 / 3 is evaluated with no input. As the lookup follows at once, the
    // old hint must already be out of the widget tree; a deletion left to the event loop would
    // still be found.
    panel->setDefinition(definitionOf({}, Json{{"formulas", Json::array({formulaJson("ratio", "2 / 3", true, "%")})}}), false);
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("previewEmpty")), nullptr);
    EXPECT_NE(panel->findChild<QLabel*>(QStringLiteral("previewFormulasHeading")), nullptr);
    auto* ratio = panel->findChild<QLabel*>(QStringLiteral("previewFormulaValue_ratio"));
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->text(), "0.67 %");

    DynamicDefinitionDTO unnamed = definitionOf({});
    // With no name to show, the title falls back to a fixed text.
    unnamed.nameEn.clear();
    panel->setDefinition(unnamed, false);
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("previewTitle"))->text(), "Form Title");
}

TEST_F(LivePreviewPanel, NumberInputStoresDecimalTextOrNothing) {
    show(definitionOf({field("N", "NUMBER"), field("T", "TEXT")}));
    auto* box = input<design::NuvraTextField>("N");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->params().hint, views::text("previewNumberHint"));
    // Input that reads as a number is stored as a double, while "5a" is kept as text. Clearing the
    // box leaves no valid value, so the field counts as not entered. Text fields are stored with
    // the surrounding blanks removed.
    type("N", "5");
    EXPECT_EQ(panel->enteredValues().value("N"), QVariant(5.0));
    type("N", "5a");
    EXPECT_EQ(panel->enteredValues().value("N"), QVariant(QStringLiteral("5a")));
    type("N", "");
    EXPECT_FALSE(panel->enteredValues().value("N").isValid());
    type("T", "  hi ");
    EXPECT_EQ(panel->enteredValues().value("T"), QVariant(QStringLiteral("hi")));
    EXPECT_EQ(input<design::NuvraTextField>("T")->params().hint, views::text("previewTextHint"));
}

TEST_F(LivePreviewPanel, ReferenceRangeAndStatusFollowTheEnteredValue) {
    show(definitionOf({field("GLU", "NUMBER", "mmol/L")},
                      Json{{"test_results", {{"reference_ranges", Json::array({numericRange("GLU", 12, 16)})}}}}));
    QLabel* range = chipOf("previewRangeChip", "GLU");
    QLabel* status = chipOf("previewStatusChip", "GLU");
    ASSERT_NE(range, nullptr);
    ASSERT_NE(status, nullptr);
    // Both chips exist from the start and are merely hidden, which lets a later value show them
    // without building anything.
    EXPECT_TRUE(range->isHidden());
    EXPECT_TRUE(status->isHidden());

    // Taken before the first key press, to be compared with the state after three edits.
    const QPointer<QWidget> box = input("GLU");
    const auto widgetsBefore = panel->findChildren<QWidget*>().size();
    type("GLU", "11");
    EXPECT_FALSE(range->isHidden());
    // Limits are written with one decimal, and the unit is the field's, since the range entry has
    // none. The value 11 lies below 12 and gives LOW; 14 lies between 12 and 16 and gives NORMAL.
    EXPECT_EQ(range->text(), "Ref: 12.0 - 16.0 mmol/L");
    EXPECT_FALSE(status->isHidden());
    EXPECT_EQ(status->text(), "LOW");
    EXPECT_TRUE(status->styleSheet().contains(design::controlThemeFor(panel).warning.name()));
    type("GLU", "14");
    EXPECT_EQ(status->text(), "NORMAL");
    EXPECT_TRUE(status->styleSheet().contains(design::controlThemeFor(panel).success.name()));
    type("GLU", "");
    EXPECT_TRUE(range->isHidden());
    EXPECT_TRUE(status->isHidden());
    // Entering values updates in place: the same input, no new widgets.
    EXPECT_EQ(box.data(), input("GLU"));
    EXPECT_EQ(panel->findChildren<QWidget*>().size(), widgetsBefore);
}

TEST_F(LivePreviewPanel, CalculatedFieldsFollowTheirInputs) {
    const auto d = definitionOf({field("a", "DECIMAL"), field("b", "DECIMAL"), field("total", "CALCULATED", "%", "a / b")},
                                Json{{"test_results", {{"reference_ranges", Json::array({numericRange("total", 1, 2)})}}}});
    show(d);
    EXPECT_EQ(value("total"), "-- %");
    EXPECT_EQ(input("total"), nullptr);
    // A range that targets a calculated field gets no chip; only the value is shown in that row.
    EXPECT_EQ(chipOf("previewRangeChip", "total"), nullptr);
    type("a", "2");
    EXPECT_EQ(value("total"), "-- %");
    type("b", "3");
    EXPECT_EQ(value("total"), "0.67 %");

    // A change of the definition keeps what was entered, keyed by field code.
    auto renamed = d;
    // Renaming b to c leaves c without a value, so the total goes back to "--", while a keeps its
    // 2 and its new input is filled with it.
    renamed.fields[1].fieldCode = QStringLiteral("c");
    renamed.fields[2].calculationFormula = QStringLiteral("a + c");
    panel->setDefinition(renamed, false);
    EXPECT_EQ(value("total"), "-- %");
    EXPECT_EQ(input<design::NuvraTextField>("a")->text(), "2");
    EXPECT_EQ(input<design::NuvraTextField>("c")->text(), "");
    // The 3 typed for b was kept although b was absent from the definition in between, so 2 / 3
    // shows again without any typing.
    panel->setDefinition(d, false);
    EXPECT_EQ(value("total"), "0.67 %");
}

TEST_F(LivePreviewPanel, ARenameChangesOnlyTheHeading) {
    const auto d = definitionOf({field("a", "DECIMAL"), field("total", "CALCULATED", "%", "a * 2")});
    show(d);
    type("a", "2");
    ASSERT_EQ(value("total"), "4.00 %");
    // Created after the first value was typed and processed, so it counts only the refreshes
    // caused by the definition changes below.
    QSignalSpy recomputed(panel.data(), &DynamicLivePreviewPanel::refreshed);

    auto renamed = d;
    renamed.nameEn = QStringLiteral("Renamed");
    renamed.description = QStringLiteral("About it");
    panel->setDefinition(renamed, false);
    EXPECT_EQ(panel->findChild<QLabel*>(QStringLiteral("previewTitle"))->text(), "Renamed");
    EXPECT_EQ(recomputed.count(), 0);
    EXPECT_EQ(value("total"), "4.00 %");

    // Any change of the fields recomputes, the rename kept.
    auto withUnit = renamed;
    // The unit belongs to a field, so the change is not limited to the heading. The count is
    // already 1 without processing events, which means setDefinition refreshes before it returns
    // instead of queueing the pass.
    withUnit.fields[1].unit = QStringLiteral("kg");
    panel->setDefinition(withUnit, false);
    EXPECT_EQ(recomputed.count(), 1);
    EXPECT_EQ(value("total"), "4.00 kg");
    EXPECT_EQ(input<design::NuvraTextField>("a")->text(), "2");
}

TEST_F(LivePreviewPanel, ListFieldCountsAsEmptyUntilChosen) {
    auto list = field("L", "LIST");
    // The default 4 is deliberately not among the options. The dropdown shows the first option,
    // "1", yet nothing is entered: the chip stays hidden and the formula works with the default, 4
    // * 2 = 8, not with the option on display.
    list.dataSource.staticOptions = {QStringLiteral("1"), QStringLiteral("9")};
    list.defaultValue = 4;
    const auto d = definitionOf({list, field("B", "BOOLEAN"), field("F", "FILE"), field("twice", "DECIMAL", "", "L * 2")},
                                Json{{"test_results", {{"reference_ranges", Json::array({numericRange("L", 2, 5)})}}}});
    show(d);
    auto* select = input<design::DropdownView>("L");
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->shownText(), "1");
    EXPECT_TRUE(chipOf("previewStatusChip", "L")->isHidden());
    EXPECT_EQ(value("twice"), "8.00");
    // Emits the dropdown's own signal in place of opening its list. Index 1 is the option "9",
    // which is stored as text and still counts as a number in the formula: 9 * 2 = 18.
    emit select->indexChosen(1);
    settle();
    EXPECT_EQ(panel->enteredValues().value("L"), QVariant(QStringLiteral("9")));
    EXPECT_EQ(value("twice"), "18.00");
    // A select field has no numeric data type: a range gives NORMAL.
    EXPECT_EQ(chipOf("previewStatusChip", "L")->text(), "NORMAL");

    EXPECT_NE(input<QCheckBox>("B"), nullptr);
    input<QCheckBox>("B")->click();
    settle();
    EXPECT_EQ(panel->enteredValues().value("B"), QVariant(true));
    auto* file = input<design::NuvraTextField>("F");
    ASSERT_NE(file, nullptr);
    // A FILE field is given a plain text input here. Its hint is built from the field's label in
    // lower case, and with no name set that is the code "F".
    EXPECT_EQ(file->params().hint, QStringLiteral("Enter f"));
}

// Goes through the whole builder page instead of a panel made by show(), so the fixture's panel
// member stays null and its lookup helpers can't be used.
TEST_F(LivePreviewPanel, BuilderPageShowsThePreviewBesideTheTabsAndAlone) {
    auto page = open(params(demo()));
    auto* preview = qobject_cast<DynamicLivePreviewPanel*>(page->previewPanel());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(page->contentArea()->previewShown());
    EXPECT_TRUE(page->contentArea()->tabsShown());
    auto* hgb = preview->findChild<design::NuvraTextField*>(QStringLiteral("previewInput_HGB"));
    ASSERT_NE(hgb, nullptr);
    QTest::keyClicks(hgb->lineEdit(), "6.5");
    // Waits until the typed value has reached the panel's store; the settle() after it then runs
    // the queued update of the chips.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return preview->enteredValues().contains("HGB"); }));
    settle();
    QLabel* status = nullptr;
    for (QLabel* label : preview->findChildren<QLabel*>(QStringLiteral("previewStatusChip"))) {
        if (label->property("fieldCode") == QStringLiteral("HGB")) status = label;
    }
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), "CRITICAL_LOW");
    auto* mchc = preview->findChild<QLabel*>(QStringLiteral("previewFormulaValue_MCHC"));
    ASSERT_NE(mchc, nullptr);
    // The formula has no result from HGB alone, so its card shows the placeholder with the unit.
    EXPECT_EQ(mchc->text(), "-- g/dL");

    // The preview button leaves the preview in place and takes the tabs away, so the preview
    // stands alone.
    page->header()->button(BuilderAction::preview)->click();
    EXPECT_TRUE(page->contentArea()->previewShown());
    EXPECT_FALSE(page->contentArea()->tabsShown());
}

}  // namespace
}  // namespace nuvra::dynamic_builder
