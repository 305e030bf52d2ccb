/*
 * Tests the filter rules first as plain functions and then through the live editor widgets. The
 * rule tests run tables of inputs against expected JSON, and the widget tests go through
 * EditorHarness, which feeds each emitted tree back into the editor so that a chain of edits
 * behaves as it would in use. Widgets are found by object name, and a row's name holds its index
 * and member code. The translation language is shared by the whole process, so the fixtures set or
 * restore it around their tests.
 */
#include "platform/common/preference_store.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/details/nuvra_date_picker.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/filter_editor/simple_query_filter_editor.h"
#include "platform/reporting/presentation/filter_editor/simple_query_filter_row.h"
#include "platform/reporting/presentation/filter_editor/simple_query_operator_picker.h"
#include "platform/reporting/utils/semantic_layer_test_support.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
namespace rules = nuvra::reporting::FilterEditorRules;

namespace {

// Each member covers one case: "amount" lists BETWEEN first, "note" lists no operators, "phase" is
// a DATE with fixed options, "hidden" belongs to another entity, and "locked" is not marked
// filterable. Tests rely on the order of the entries, so add new ones with care.
const char* const kFilterCatalog = R"({
  "fields": [{"code": "year", "dataType": "INTEGER", "entityCode": "req", "filterable": true, "labels": {"en": "Start year", "ar": "سنة البدء"},
              "allowedOperators": ["EQ", "GT", "BETWEEN"]},
             {"code": "amount", "dataType": "DECIMAL", "entityCode": "req", "filterable": true, "labels": {"en": "Amount", "ar": "المبلغ"},
              "allowedOperators": ["BETWEEN", "EQ"]},
             {"code": "note", "dataType": "STRING", "entityCode": "req", "filterable": true, "labels": {"en": "Note", "ar": "ملاحظة"}},
             {"code": "hidden", "dataType": "STRING", "entityCode": "other", "filterable": true},
             {"code": "locked", "dataType": "STRING", "entityCode": "req"}],
  "dimensions": [{"code": "done", "kind": "DIMENSION", "dataType": "BOOLEAN", "entityCode": "req", "filterable": true,
                  "labels": {"en": "Done", "ar": "منجز"}},
                 {"code": "stamp", "kind": "DIMENSION", "dataType": "DATETIME", "entityCode": "req", "filterable": true,
                  "labels": {"en": "Stamp", "ar": "الختم"}},
                 {"code": "phase", "kind": "DIMENSION", "dataType": "DATE", "entityCode": "req", "filterable": true,
                  "labels": {"en": "Phase", "ar": "المرحلة"}, "optionSource": {"values": ["2024-01-01", "2025-01-01"]}}]})";

using namespace nuvra::reporting::semantic_testing;

// Parsed once on first use; the tests share the one constant catalog.
const StatisticalSemanticCatalog& filterCatalog() {
    static const StatisticalSemanticCatalog catalog = StatisticalSemanticCatalog::fromJson(jsonLiteral(kFilterCatalog));
    return catalog;
}

std::optional<SemanticFilterNode> filterTree(const char* text) { return SemanticFilterNode::fromJson(jsonLiteral(text)); }

// An editor whose every emitted tree is fed back, as the controller does.
struct EditorHarness {
    // A null text starts the editor without a tree. The width of 720 is above the 500 at which a
    // row fits on one line.
    explicit EditorHarness(const char* tree) : current(tree ? filterTree(tree) : std::nullopt) {
        editor.resize(720, 400);
        feed();
    }
    void feed() {
        // The tree must be stored before feed() runs again, or the editor would be handed the
        // state from before the edit. The nested feed() happens inside the callback, so the editor
        // is already updated when the simulated key press or click returns. The callback captures
        // this, so the harness has to stay where it was built.
        editor.setInputs(current, filterCatalog(), {"req"}, [this](const std::optional<SemanticFilterNode>& next) {
            emitted.push_back(next);
            current = next;
            feed();
        });
    }
    // Gives null when no row has that name. A member change alters the name, so look the row up
    // again afterwards, for example "filter-row-0-year" becomes "filter-row-0-amount".
    SimpleQueryFilterRow* row(const QString& key) const { return editor.findChild<SimpleQueryFilterRow*>(key); }
    // No tree reads as JSON null, so tests can compare the result directly.
    Json tree() const { return current ? current->toJson() : Json(); }

    SimpleQueryFilterEditor editor;
    std::optional<SemanticFilterNode> current;
    // Keeps the emitted trees in order, including empty ones, so a test can tell "cleared" from
    // "nothing emitted".
    std::vector<std::optional<SemanticFilterNode>> emitted;
};

// Emits the dropdown's signal directly instead of opening its list. A failed ASSERT leaves only
// this helper, so the calling test goes on.
void choose(QWidget* dropdownOwner, const char* name, int index) {
    auto* view = dropdownOwner->findChild<design::DropdownView*>(QString::fromLatin1(name));
    ASSERT_NE(view, nullptr) << name;
    emit view->indexChosen(index);
}

// Sends real key events, so the editor handles every intermediate text, not just the final one.
// With an empty text only the Backspace is sent, which is how a test clears a field.
void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

TEST(FilterEditorRules, StoredValues) {
    struct Row {
        const char* typed;
        const char* dataType;
        // Both expectations are JSON literals, so 12 and "12" differ: the first is a number, the
        // second a text.
        const char* direct;
        const char* badge;
    };
    // The row with spaces around "[Start year]" shows that trimming comes before the bracket test.
    // Blank input separates the two functions: a direct field stores an empty text, the badge
    // stores null. "12" becomes a number only for a number member.
    const Row rows[] = {
        {"12", "INTEGER", "12", R"("[12]")"},
        {"12a", "INTEGER", R"("12a")", R"("[12a]")"},
        {" [Start year] ", "INTEGER", R"("[Start year]")", R"("[Start year]")"},
        {"2.5", "DECIMAL", "2.5", R"("[2.5]")"},
        {"[x", "STRING", R"("[x")", R"("[[x]")"},
        {"  ", "STRING", R"("")", "null"},
        {"12", "STRING", R"("12")", R"("[12]")"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(rules::directTextValue(QString::fromUtf8(row.typed), QString::fromUtf8(row.dataType)), jsonLiteral(row.direct));
        EXPECT_EQ(rules::badgeTextValue(QString::fromUtf8(row.typed)), jsonLiteral(row.badge));
    }
    struct Shown {
        const char* value;
        std::optional<bool> boolean;
        std::optional<QDate> date;
    };
    // Every value goes through both readers, so a date text also has to read as the boolean false,
    // and a boolean as no date.
    const Shown shown[] = {{R"("TRUE")", true, std::nullopt},
                           {"true", true, std::nullopt},
                           {R"("yes")", false, std::nullopt},
                           {"null", std::nullopt, std::nullopt},
                           {R"("2024-03-05T10:00:00")", false, QDate(2024, 3, 5)},
                           {R"("2024-03-05")", false, QDate(2024, 3, 5)},
                           {R"("05/03/2024")", false, std::nullopt}};
    for (const Shown& row : shown) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(rules::shownBoolean(jsonLiteral(row.value)), row.boolean);
        EXPECT_EQ(rules::shownDate(jsonLiteral(row.value)), row.date);
    }
    // 499 and 500 lie on either side of the one-line limit. The lower-case "between" also checks
    // that operator codes are compared without regard to case.
    const FilterEditorRules::FilterRowLayout narrow = rules::filterRowLayout(499, "EQ");
    const FilterEditorRules::FilterRowLayout wide = rules::filterRowLayout(500, "between");
    EXPECT_FALSE(narrow.oneLine);
    EXPECT_TRUE(wide.oneLine);
    EXPECT_EQ(wide.valueFlex, 5);
    EXPECT_EQ(narrow.valueFlex, 4);
    EXPECT_EQ(rules::operatorLabelKey("like"), QStringLiteral("report_query_operator_contains"));
    EXPECT_EQ(rules::operatorLabelKey("!="), QStringLiteral("report_query_operator_not_equals"));
    // An unknown operator has no translation key, and the picker then shows the code itself.
    EXPECT_EQ(rules::operatorLabelKey("STARTS_WITH"), std::nullopt);
    EXPECT_EQ(SimpleQueryOperatorPicker::operatorLabel("STARTS_WITH"), QStringLiteral("STARTS_WITH"));
}

TEST(FilterEditorRules, FilterableMembersAndTrees) {
    QStringList codes;
    for (const auto& member : rules::filterableMembers(filterCatalog(), {"req"})) codes << member.code;
    // "hidden" is missing because its entity is not selected, "locked" because it is not
    // filterable. The fields come before the dimensions, as in the catalog.
    EXPECT_EQ(codes, (QStringList{"year", "amount", "note", "done", "stamp", "phase"}));
    const auto nested = filterTree(R"({"operator": "OR", "children": [{"memberCode": "note", "operatorCode": "EQ", "value": "a"},
        {"operator": "AND", "children": [{"memberCode": "year", "operatorCode": "EQ", "value": 1}]}]})");
    // Only the "note" condition counts; the "year" condition sits inside the nested group and is
    // not listed.
    EXPECT_EQ(rules::conditionsOf(nested).size(), 1);
    EXPECT_EQ(rules::junctionOf(nested), QStringLiteral("OR"));
    EXPECT_EQ(rules::junctionOf(std::nullopt), QStringLiteral("AND"));
    EXPECT_FALSE(rules::treeOf({}, "AND").has_value());
    // Index 2 is "note", which lists no operators, so the expected "EQ" comes from the fallback.
    const auto fresh = rules::freshCondition(filterCatalog().fields[2]);
    EXPECT_EQ(fresh.operatorCode, QStringLiteral("EQ"));
    EXPECT_TRUE(fresh.value.is_null());
}

class FilterEditorWidgets : public ::testing::Test {
protected:
    // Labels become part of stored parameter texts, so the language has to be fixed before an
    // editor is built.
    void SetUp() override { nuvra::testing::useUiLanguage(QStringLiteral("en")); }
};

// A refusal path points at a shown condition; nested groups are not shown, so they are not counted.
TEST(FilterEditorRules, ConditionRefusals) {
    const SemanticFilterCondition a{QStringLiteral("a"), QStringLiteral("EQ"), Json(1)};
    const SemanticFilterNode single(a);
    // The empty group in the middle makes child and row positions differ: child 2 is row 1.
    const SemanticFilterNode group(SemanticFilterGroup{
        QStringLiteral("AND"),
        {SemanticFilterNode(a), SemanticFilterNode(SemanticFilterGroup{QStringLiteral("OR"), {}}), SemanticFilterNode(a)}});
    struct Row {
        // Null stands for a filter that has no tree.
        const SemanticFilterNode* tree;
        const char* path;
        const char* code;
        // None means that no refusal is expected; the reason of such a row is not compared.
        std::optional<int> index;
        const char* reason;
    };
    // The cases without an index each leave by a different way: a child that is a group, a child
    // past the end, a path outside the filter tree, and no tree at all. "UNKNOWN_MEMBER" is not in
    // the reason table and so gets the general text.
    const Row rows[] = {
        {&single, "query_binding_v2.filterTree.value", "INVALID_VALUE", 0, "report_query_condition_value_mismatch"},
        {&single, "query_binding_v2.filterTree.operatorCode", "UNSUPPORTED_OPERATOR_FOR_FIELD", 0,
         "report_query_condition_operator_not_allowed"},
        {&group, "query_binding_v2.filterTree.children[2].value[1]", "INVALID_PARAMETER_VALUE", 1,
         "report_query_condition_value_mismatch"},
        {&group, "query_binding_v2.filterTree.children[0].memberCode", "FIELD_NOT_FILTERABLE", 0,
         "report_query_condition_not_filterable"},
        {&group, "query_binding_v2.filterTree.children[0].memberCode", "UNKNOWN_MEMBER", 0, "report_query_condition_refused"},
        {&group, "query_binding_v2.filterTree.children[1].operator", "INVALID_FILTER", std::nullopt, ""},
        {&group, "query_binding_v2.filterTree.children[9].value", "INVALID_VALUE", std::nullopt, ""},
        {&group, "query_binding_v2.members[0].aggregationCode", "UNKNOWN_AGGREGATION", std::nullopt, ""},
        {nullptr, "query_binding_v2.filterTree.value", "INVALID_VALUE", std::nullopt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const std::optional<SemanticFilterNode> tree = row.tree ? std::optional(*row.tree) : std::nullopt;
        const auto refusal = rules::conditionRefusal(tree, QString::fromLatin1(row.path), QString::fromLatin1(row.code));
        // Has to be an ASSERT: the lines below read the expected index, which is present only if
        // both sides agree.
        ASSERT_EQ(refusal.has_value(), row.index.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->index, *row.index);
            EXPECT_EQ(refusal->reasonKey, QString::fromLatin1(row.reason));
        }
    }
}

TEST_F(FilterEditorWidgets, ASingleConditionBecomesAnAndGroupOnItsFirstEdit) {
    EditorHarness harness(R"({"memberCode": "year", "operatorCode": "EQ", "value": 1})");
    auto* junction = harness.editor.findChild<design::NuvraSegmentedControl*>("filter-junction");
    EXPECT_FALSE(junction->isHidden());
    // Segment 0 is AND, the junction read from a tree that is a lone condition.
    EXPECT_EQ(junction->params().selected, 0);
    SimpleQueryFilterRow* row = harness.row("filter-row-0-year");
    ASSERT_NE(row, nullptr);
    auto* field = row->findChild<design::NuvraTextField*>("value-input")->lineEdit();
    typeInto(field, "12");
    EXPECT_EQ(harness.tree(),
              jsonLiteral(R"({"operator": "AND", "children": [{"memberCode": "year", "operatorCode": "EQ", "value": 12}]})"));
    // The same row and field stay, with the caret where the typing left it.
    EXPECT_EQ(harness.row("filter-row-0-year"), row);
    EXPECT_EQ(row->findChild<design::NuvraTextField*>("value-input")->lineEdit(), field);
    EXPECT_EQ(field->cursorPosition(), 2);
    // The key lands at the caret after "12". The text no longer reads as a number, so the stored
    // value changes from the number 12 to the text "12a".
    QTest::keyClick(field, Qt::Key_A);
    EXPECT_EQ(harness.tree()["children"][0]["value"], "12a");
    // Brackets make the text a parameter, which an INTEGER member accepts unchanged.
    typeInto(field, "[Start year]");
    EXPECT_EQ(harness.tree()["children"][0]["value"], "[Start year]");
}

TEST_F(FilterEditorWidgets, NestedGroupsAreDroppedAndTheLastRemovalClearsTheTree) {
    EditorHarness harness(R"({"operator": "OR", "children": [{"memberCode": "note", "operatorCode": "EQ", "value": "a"},
        {"operator": "AND", "children": [{"memberCode": "year", "operatorCode": "EQ", "value": 1}]}]})");
    EXPECT_EQ(harness.editor.findChildren<SimpleQueryFilterRow*>().size(), 1);
    // Segment 1 is OR, the operator of the root group.
    EXPECT_EQ(harness.editor.findChild<design::NuvraSegmentedControl*>("filter-junction")->params().selected, 1);
    harness.editor.findChild<design::NuvraSegmentedControl*>("filter-junction")->params().onTapped(0);
    // Changing the junction rebuilds the tree from the shown conditions, so the nested "year"
    // group is gone after this first edit.
    EXPECT_EQ(harness.tree(),
              jsonLiteral(R"({"operator": "AND", "children": [{"memberCode": "note", "operatorCode": "EQ", "value": "a"}]})"));
    harness.row("filter-row-0-note")->findChild<QAbstractButton*>("btn-delete-filter-condition")->click();
    // Guards the back() call below, which must not run on an empty vector.
    ASSERT_FALSE(harness.emitted.empty());
    EXPECT_FALSE(harness.emitted.back().has_value());
    // The editor itself is never shown in this test, so isVisible() would be false for every
    // child; isVisibleTo() asks whether the child would appear along with it.
    EXPECT_TRUE(harness.editor.findChild<QWidget*>("filter-no-conditions")->isVisibleTo(&harness.editor));
    EXPECT_TRUE(harness.editor.findChild<QWidget*>("filter-junction")->isHidden());
    // Add appends the first filterable member with its first operator.
    harness.editor.findChild<QAbstractButton*>("btn-add-filter-condition")->click();
    // "year" is the first filterable member and "EQ" the first operator it lists; the value starts
    // as null.
    EXPECT_EQ(harness.tree(),
              jsonLiteral(R"({"operator": "AND", "children": [{"memberCode": "year", "operatorCode": "EQ", "value": null}]})"));
}

TEST_F(FilterEditorWidgets, AMemberChangeResetsOperatorAndValue) {
    EditorHarness harness(R"({"operator": "AND", "children": [{"memberCode": "year", "operatorCode": "GT", "value": 3}]})");
    // Members in order: year, amount, note, done, stamp, phase.
    choose(harness.row("filter-row-0-year"), "filter-member-dropdown", 1);
    // BETWEEN is the first operator of "amount", so neither the old GT nor the old 3 is carried
    // over.
    EXPECT_EQ(harness.tree()["children"][0],
              jsonLiteral(R"({"memberCode": "amount", "operatorCode": "BETWEEN", "value": null})"));
    // A scalar reaching the range shows two bounds; the lower toggle keeps the upper bound.
    SimpleQueryFilterRow* row = harness.row("filter-row-0-amount");
    ASSERT_NE(row, nullptr);
    row->findChild<QAbstractButton*>("btn-parameter-toggle-from")->click();
    // Turning on the lower parameter fills it with a default text made from the member's label and
    // a suffix for the bound. The null behind it is the untouched upper bound.
    EXPECT_EQ(harness.tree()["children"][0]["value"], jsonLiteral(R"(["[Amount (من)]", null])"));
    // Typing in the badge keeps brackets; "[x" is wrapped again; emptying it leaves parameter mode.
    auto* badge = harness.row("filter-row-0-amount")->findChild<QLineEdit*>("value-field-from");
    // The badge is a plain line edit that exists only while its bound is a parameter, so finding
    // it shows the mode.
    ASSERT_NE(badge, nullptr);
    typeInto(badge, "[x");
    EXPECT_EQ(harness.tree()["children"][0]["value"], jsonLiteral(R"(["[[x]", null])"));
    typeInto(badge, "");
    // The emptied bound becomes null, but the array keeps its two places, so the range stays a
    // range.
    EXPECT_EQ(harness.tree()["children"][0]["value"], jsonLiteral("[null, null]"));
    EXPECT_EQ(harness.row("filter-row-0-amount")->findChild<QLineEdit*>("value-field-from"), nullptr);
}

TEST_F(FilterEditorWidgets, TypedInputsForBooleanDateAndOptions) {
    EditorHarness harness(R"({"operator": "AND", "children": [{"memberCode": "done", "operatorCode": "EQ", "value": "TRUE"},
        {"memberCode": "stamp", "operatorCode": "EQ", "value": "2024-03-05T10:00:00"},
        {"memberCode": "phase", "operatorCode": "EQ", "value": "2025-01-01"}]})");
    auto* done = harness.row("filter-row-0-done")->findChild<design::NuvraDropdown<bool>*>("value-input");
    ASSERT_NE(done, nullptr);
    // The stored value is the text "TRUE", not a boolean, and still selects the yes entry.
    EXPECT_EQ(done->shownText(), QStringLiteral("نعم (صحيح)"));
    // Entry 1 is no. The edit stores a real boolean, even though the old value was a text.
    emit done->indexChosen(1);
    EXPECT_EQ(harness.tree()["children"][0]["value"], false);
    auto* stamp = harness.row("filter-row-1-stamp")->findChild<design::NuvraDatePicker*>("value-input");
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->params().value, QDate(2024, 3, 5));
    stamp->params().onChanged(QDate(2024, 4, 1));
    // A picked day is stored as a date alone; the time part of the old value is not kept.
    EXPECT_EQ(harness.tree()["children"][1]["value"], "2024-04-01");
    // An option source wins over the DATE type.
    auto* phase = harness.row("filter-row-2-phase")->findChild<design::NuvraDropdown<QString>*>("value-input");
    ASSERT_NE(phase, nullptr);
    EXPECT_EQ(phase->shownText(), QStringLiteral("2025-01-01"));
}

TEST_F(FilterEditorWidgets, InHasNoListEditor) {
    EditorHarness harness(R"({"memberCode": "note", "operatorCode": "IN", "value": ["a", "b"]})");
    SimpleQueryFilterRow* row = harness.row("filter-row-0-note");
    ASSERT_NE(row, nullptr);
    // A list value could be mistaken for the two bounds of a range; only one plain field may
    // appear.
    EXPECT_EQ(row->findChild<QWidget*>("value-input-from"), nullptr);
    auto* field = row->findChild<design::NuvraTextField*>("value-input")->lineEdit();
    typeInto(field, "a,b");
    // The comma does not split the text: the old list is replaced by the single value "a,b".
    EXPECT_EQ(harness.tree()["children"][0]["value"], "a,b");
}

TEST_F(FilterEditorWidgets, RowsSwitchLayoutAtFiveHundredPixels) {
    EditorHarness harness(R"({"memberCode": "note", "operatorCode": "EQ", "value": "x"})");
    SimpleQueryFilterRow* row = harness.row("filter-row-0-note");
    ASSERT_NE(row, nullptr);
    harness.editor.show();
    // The widths cross the limit in both directions, and the same row pointer is used throughout,
    // so a resize has to rearrange the row rather than replace it.
    for (const auto& [width, oneLine] :
         {std::pair{499, false}, std::pair{500, true}, std::pair{320, false}, std::pair{900, true}}) {
        harness.editor.resize(width, 600);
        QApplication::processEvents();
        // The limit applies to the row, so the 499 and 500 cases mean something only if the row is
        // exactly as wide as the editor.
        ASSERT_EQ(row->width(), width);
        EXPECT_EQ(row->isOneLine(), oneLine) << width;
    }
}

class FilterEditorScreenshots : public ::testing::TestWithParam<const char*> {
protected:
    // The Arabic run would otherwise leave its language behind for tests that run later in the
    // same process.
    void TearDown() override { nuvra::testing::useUiLanguage(QStringLiteral("en")); }
};

TEST_P(FilterEditorScreenshots, ConditionRows) {
    const QString language = QString::fromLatin1(GetParam());
    // Must come before the harness is built, so that the editor creates its texts in the tested
    // language.
    nuvra::testing::useUiLanguage(language);
    // Covers a number, a range with one fixed bound and one parameter bound, a boolean, and a text
    // parameter, so the pictures show the different inputs side by side.
    EditorHarness harness(R"({"operator": "OR", "children": [
        {"memberCode": "year", "operatorCode": "GT", "value": 2020},
        {"memberCode": "amount", "operatorCode": "BETWEEN", "value": [10, "[Amount (إلى)]"]},
        {"memberCode": "done", "operatorCode": "EQ", "value": true},
        {"memberCode": "note", "operatorCode": "EQ", "value": "[Which note?]"}]})");
    // Takes over the direction the application has for the current language, which the check below
    // expects to be right to left for Arabic.
    harness.editor.setLayoutDirection(QGuiApplication::layoutDirection());
    harness.editor.resize(900, 420);
    harness.editor.show();
    QApplication::processEvents();
    auto* picker = harness.row("filter-row-0-year")->findChild<design::DropdownView*>("filter-operator-dropdown");
    // A label starting with "report_" would be a raw translation key, meaning that the text was
    // not found in this language.
    EXPECT_FALSE(picker->shownText().startsWith(QLatin1String("report_")));
    EXPECT_EQ(harness.editor.layoutDirection(), language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    const QImage shot = nuvra::testing::saveScreenshot(&harness.editor, QStringLiteral("reporting"),
                                                       QStringLiteral("filter_rows_%1").arg(language));
    EXPECT_FALSE(shot.isNull());
    // 460 is below the limit of 500, so the second picture shows the rows in their narrow
    // arrangement; the extra height leaves room for it.
    harness.editor.resize(460, 760);
    QApplication::processEvents();
    nuvra::testing::saveScreenshot(&harness.editor, QStringLiteral("reporting"),
                                   QStringLiteral("filter_rows_narrow_%1").arg(language));
    EXPECT_FALSE(harness.row("filter-row-0-year")->isOneLine());
}

// Each language runs as its own test and writes its own pair of pictures, since the code is part
// of the file name.
INSTANTIATE_TEST_SUITE_P(Languages, FilterEditorScreenshots, ::testing::Values("ar", "en"));

}  // namespace
