/*
 * Checks the rules behind the table wizard without building a widget: how a column item turns into
 * column JSON, which formats a data type offers, how typed limits and numbers are read, and how
 * the steps, colours, sort rule and summary behave. Several draft tests start from one ready draft
 * that passes the step checks and then change a single thing, so a failure points at one rule.
 * Table-driven cases label themselves through SCOPED_TRACE. Expected JSON is compared as dumped
 * text, so key order and number spelling such as 120.0 are part of the contract.
 */
#include "platform/reporting/document_studio/binding/models/table_wizard_draft.h"
#include "platform/reporting/document_studio/binding/models/contract_validation_exception.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

// The label is the key in upper case, "amount" giving "AMOUNT", so an expectation can tell whether
// a result came from the key or from the label.
TableWizardColumnItem itemOf(const char* key, bool selected = true) {
    TableWizardColumnItem item;
    item.fieldKey = QString::fromUtf8(key);
    item.label = item.fieldKey.toUpper();
    item.selected = selected;
    return item;
}

// A draft that passes every step's check.
TableWizardDraft readyDraft() {
    TableWizardDraft draft;
    draft.queryRef = QStringLiteral("q1");
    draft.sourceAliasText = QStringLiteral("primary");
    // Exactly one of the two columns is selected. The summary therefore counts 1, sorting defaults
    // to "amount", and deselecting columns[0] is enough to fail the column check.
    draft.columns = {itemOf("amount"), itemOf("name", false)};
    return draft;
}

TEST(TableWizardColumnItem, ToColumn) {
    struct Case {
        const char* name;
        ScalarFormatKind kind;
        const char* currency;
        int places;
        const char* label;
        double width;
        bool wrap;
        const char* json;
    };
    // Each case pins one rule of toColumn(). The places of a currency follow its code, not the
    // item: IQD turns 3 into 0 and USD turns 0 into 2, while a decimal keeps its 3. Widths are
    // clamped, 20 to 40 and 5000 to 1000. Labels are trimmed, and a blank one falls back to the
    // field key. "wrap" is written only when it is off, and no format means no formatterConfig at
    // all.
    const std::vector<Case> cases{
        {"no format", ScalarFormatKind::none, "IQD", 2, " Amount ", 120, true,
         R"({"fieldKey":"amount","label":"Amount","width":120.0,"alignment":"left"})"},
        {"IQD has no places", ScalarFormatKind::currency, "IQD", 3, "Amount", 120, true,
         R"({"fieldKey":"amount","label":"Amount","formatterConfig":{"kind":"currency","options":{"currencyCode":"IQD","decimalPlaces":0}},"width":120.0,"alignment":"left"})"},
        {"other currencies two", ScalarFormatKind::currency, "USD", 0, "Amount", 120, true,
         R"({"fieldKey":"amount","label":"Amount","formatterConfig":{"kind":"currency","options":{"currencyCode":"USD","decimalPlaces":2}},"width":120.0,"alignment":"left"})"},
        {"decimal keeps its places", ScalarFormatKind::decimal, "IQD", 3, "Amount", 120, true,
         R"({"fieldKey":"amount","label":"Amount","formatterConfig":{"kind":"decimal","options":{"decimalPlaces":3}},"width":120.0,"alignment":"left"})"},
        {"percent without options", ScalarFormatKind::percent, "IQD", 2, "Amount", 120, true,
         R"({"fieldKey":"amount","label":"Amount","formatterConfig":{"kind":"percent"},"width":120.0,"alignment":"left"})"},
        {"blank label, narrow, no wrap", ScalarFormatKind::dateTime, "IQD", 2, "  ", 20, false,
         R"({"fieldKey":"amount","label":"amount","formatterConfig":{"kind":"dateTime"},"width":40.0,"alignment":"left","wrap":false})"},
        {"wide", ScalarFormatKind::text, "IQD", 2, "Amount", 5000, true,
         R"({"fieldKey":"amount","label":"Amount","formatterConfig":{"kind":"text"},"width":1000.0,"alignment":"left"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableWizardColumnItem item = itemOf("amount");
        item.formatKind = c.kind;
        item.currencyCode = QString::fromUtf8(c.currency);
        item.decimalPlaces = c.places;
        // Replaces the upper-case label from itemOf(), so the blank-label case can only get
        // "amount" from the field key.
        item.label = QString::fromUtf8(c.label);
        item.width = c.width;
        item.wrap = c.wrap;
        EXPECT_EQ(item.toColumn().toJson().dump(), c.json);
    }
    // An unknown alignment is not replaced by a default: the conversion throws, so a caller of
    // toColumn() has to expect the exception.
    TableWizardColumnItem odd = itemOf("amount");
    odd.alignment = QStringLiteral("justify");
    EXPECT_THROW(odd.toColumn(), ContractValidationException);
}

TEST(TableWizardColumnItem, FormatsByDataTypeAndAppearanceMenu) {
    using K = ScalarFormatKind;
    // The type names differ in case on purpose, as the lookup ignores it. The lists are compared
    // in order, with "none" first in each, so reordering the offered formats breaks this test too.
    const std::vector<std::pair<const char*, QList<K>>> cases{
        {"INTEGER", {K::none, K::integer, K::decimal, K::currency, K::percent}},
        {"number", {K::none, K::integer, K::decimal, K::currency, K::percent}},
        {"DateTime", {K::none, K::date, K::dateTime}},
        {"timestamp", {K::none, K::date, K::dateTime}},
        {"BOOLEAN", {K::none, K::text}},
        {"string", {K::none, K::text}},
    };
    for (const auto& [type, kinds] : cases) {
        SCOPED_TRACE(type);
        EXPECT_EQ(formatKindsForDataType(QString::fromUtf8(type)), kinds);
    }
    // The key is not simply the enum name: dateTime is spelled "datetime" in it, and "none" has a
    // key without the "short" part.
    EXPECT_EQ(formatKindShortLabelKey(K::dateTime), QStringLiteral("format_short_datetime"));
    EXPECT_EQ(formatKindShortLabelKey(K::none), QStringLiteral("format_default"));

    TableWizardColumnItem item = itemOf("amount");
    // Menu values have the form "property:value" and each changes one property, so they add up
    // over the loop. "tint:red" names no known property; the checks below show that it leaves
    // width, alignment and wrap as the earlier values set them.
    for (const char* value : {"width:220", "align:right", "wrap:off", "tint:red"}) item.applyAppearance(QString::fromUtf8(value));
    EXPECT_EQ(item.width, 220);
    EXPECT_EQ(item.alignment, QStringLiteral("right"));
    EXPECT_FALSE(item.wrap);
    item.applyAppearance(QStringLiteral("wrap:on"));
    EXPECT_TRUE(item.wrap);
}

TEST(TableWizardDraft, LimitReading) {
    // Blank text and bad text both yield no limit, so only the valid flag tells "unlimited" from
    // "refused". 99999999999 is beyond the largest 32-bit int, 2147483647, and must be refused
    // rather than wrapped or cut down.
    const std::vector<std::tuple<const char*, bool, std::optional<int>>> cases{
        {"", true, std::nullopt},
        {"   ", true, std::nullopt},
        {" 15 ", true, 15},
        {"1", true, 1},
        {"0", false, std::nullopt},
        {"-3", false, std::nullopt},
        {"abc", false, std::nullopt},
        {"2.5", false, std::nullopt},
        {"99999999999", false, std::nullopt},
    };
    for (const auto& [text, valid, limit] : cases) {
        SCOPED_TRACE(text);
        const TableLimitReading reading = readTableLimit(QString::fromUtf8(text));
        EXPECT_EQ(reading.valid, valid);
        EXPECT_EQ(reading.limit, limit);
    }
}

TEST(TableWizardDraft, StepChecksNextAndPrevious) {
    struct Case {
        const char* name;
        std::function<void(TableWizardDraft&)> change;
        int step;
        const char* problem;
    };
    // Every case breaks the ready draft in one way and names the step that must notice it. A query
    // reference that is set but empty counts as no query. The lost-query case keeps "q1" and its
    // alias, so its banner can only come from the two flags.
    const std::vector<Case> cases{
        {"no query", [](auto& d) { d.queryRef.reset(); }, 0, "query_required"},
        {"empty query", [](auto& d) { d.queryRef = QString(); }, 0, "query_required"},
        {"blank alias", [](auto& d) { d.sourceAliasText = QStringLiteral("  "); }, 0, "source_alias_required"},
        {"edited table lost its query",
         [](auto& d) {
             d.editing = true;
             d.storedQueryMissing = true;
         },
         0, "object_query_changed"},
        {"nothing selected", [](auto& d) { d.columns[0].selected = false; }, 1, "table_columns_required"},
        {"no columns at all", [](auto& d) { d.columns.clear(); }, 1, "table_columns_required"},
        {"limit of zero", [](auto& d) { d.limitText = QStringLiteral("0"); }, 2, "table_limit_error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh draft for each case keeps one case's damage from reaching the next.
        TableWizardDraft draft = readyDraft();
        c.change(draft);
        // Jumps straight to the step under test, since next() checks only the current step.
        draft.currentStep = c.step;
        EXPECT_EQ(draft.next(), TableWizardNext::stopped);
        EXPECT_EQ(draft.currentStep, c.step);
        EXPECT_EQ(draft.errorKey, QString::fromUtf8(c.problem));
        // submitProblem() goes through the steps again whatever the current step is, so a draft
        // spoiled after its step was passed is still stopped before the write.
        EXPECT_EQ(draft.submitProblem(), QString::fromUtf8(c.problem)) << "the write repeats the check";
    }

    TableWizardDraft draft = readyDraft();
    draft.errorKey = QStringLiteral("query_required");
    // On step 0 previous() does nothing at all, so even the banner stays. Further down, going back
    // from step 3 does clear it.
    draft.previous();
    EXPECT_EQ(draft.errorKey, QStringLiteral("query_required")) << "nothing before the first step";
    // Walks 0 to 1, 1 to 2 and 2 to 3. The first call also has to remove the banner left over from
    // above.
    for (int step = 1; step <= 3; ++step) {
        EXPECT_EQ(draft.next(), TableWizardNext::moved);
        EXPECT_EQ(draft.currentStep, step);
        EXPECT_FALSE(draft.errorKey.has_value());
    }
    // On the last step next() reports submit and leaves currentStep at 3, so the wizard still
    // shows the review step if the write fails.
    EXPECT_EQ(draft.next(), TableWizardNext::submit);
    EXPECT_EQ(draft.currentStep, 3);
    draft.errorKey = QStringLiteral("table_insert_failed");
    draft.previous();
    EXPECT_EQ(draft.currentStep, 2);
    EXPECT_FALSE(draft.errorKey.has_value());
}

// Colours must be plain hex colours before they reach a shared template.
TEST(TableWizardDraft, SubmitRefusesAColourThatIsNoHexColour) {
    // Surrounding spaces and lower-case digits are accepted. A missing digit, a missing "#",
    // trailing text, a colour name and an empty string are refused.
    const std::vector<std::pair<const char*, bool>> cases{
        {"#E8EEF7", true},    {" #e8eef7 ", true}, {"#E8EEF", false}, {"E8EEF7", false},
        {"#E8EEF7;x", false}, {"red", false},      {"", false},
    };
    for (const auto& [colour, accepted] : cases) {
        SCOPED_TRACE(colour);
        // Runs every colour through each of the four colour fields by member pointer, so a field
        // left out of the check would show up here.
        for (QString TableWizardDraft::*field : {&TableWizardDraft::headerBackground, &TableWizardDraft::headerTextColor,
                                                 &TableWizardDraft::bodyTextColor, &TableWizardDraft::borderColor}) {
            TableWizardDraft draft = readyDraft();
            draft.*field = QString::fromUtf8(colour);
            // The ready draft passes steps 0 to 2, so the colour check, which comes after them,
            // decides the result.
            EXPECT_EQ(draft.submitProblem(), accepted ? std::nullopt : std::optional<QString>(kTableColourWarning));
        }
    }
    TableWizardDraft draft = readyDraft();
    // Trimming drops the spaces but keeps the lower case. Of the numbers, 1200 is clamped to 900
    // and 4 is raised to 6, while the untouched heights pass through.
    draft.headerBackground = QStringLiteral(" #e8eef7 ");
    draft.borderType = QStringLiteral("outer");
    draft.tableWidth = 1200;
    draft.fontSize = 4;
    EXPECT_EQ(
        draft.presentation().dump(),
        R"({"tableWidth":900.0,"headerRowHeight":32.0,"bodyRowHeight":28.0,"fontSize":6.0,"headerBackground":"#e8eef7",)"
        R"("headerTextColor":"#1F2937","bodyTextColor":"#111827","borderColor":"#CBD5E1","borderType":"outer","bandedRows":false})");
}

TEST(TableWizardDraft, SortRuleLabelNumbersAndMoves) {
    TableWizardDraft draft = readyDraft();
    EXPECT_FALSE(draft.sortRule().has_value());
    draft.setSortEnabled(true);
    EXPECT_EQ(draft.sortFieldKey, QStringLiteral("amount")) << "the first selected column";
    draft.sortFieldKey = QStringLiteral("name");
    draft.sortDirection = TableSortDirection::descending;
    EXPECT_EQ(draft.sortRule(), TableSortRule(QStringLiteral("name"), TableSortDirection::descending))
        << "a deselected column may still sort";
    // A field that is set but empty gives no rule, although sorting is still on.
    draft.sortFieldKey = QString();
    EXPECT_FALSE(draft.sortRule().has_value());

    // Without columns there is nothing to preselect, so switching sorting on leaves the field
    // unset and no rule is written.
    TableWizardDraft empty;
    empty.setSortEnabled(true);
    EXPECT_FALSE(empty.sortFieldKey.has_value());
    EXPECT_FALSE(empty.sortRule().has_value());

    EXPECT_EQ(draft.tableLabel(QStringLiteral("Dynamic table")), QStringLiteral("Dynamic table"));
    draft.tableLabelText = QStringLiteral("  Samples ");
    EXPECT_EQ(draft.tableLabel(QStringLiteral("Dynamic table")), QStringLiteral("Samples"));

    double width = 600;
    // The return value tells whether the text parsed, not whether it was in range: 1200 returns
    // true and stores 900. Text that does not parse returns false and leaves the stored 900 alone.
    EXPECT_TRUE(TableWizardDraft::storeTypedNumber(width, QStringLiteral("1200"), 300, 900));
    EXPECT_EQ(width, 900);
    EXPECT_FALSE(TableWizardDraft::storeTypedNumber(width, QStringLiteral("wide"), 300, 900));
    EXPECT_EQ(width, 900);
    EXPECT_TRUE(TableWizardDraft::storeTypedNumber(width, QStringLiteral("450.5"), 300, 900));
    EXPECT_EQ(width, 450.5);

    // A non-default format marks the item, so the move can be seen to carry the whole item along
    // and not just its key.
    draft.columns[0].formatKind = ScalarFormatKind::decimal;
    EXPECT_FALSE(draft.moveColumn(0, -1));
    EXPECT_TRUE(draft.moveColumn(0, 1));
    EXPECT_EQ(draft.columns[1].fieldKey, QStringLiteral("amount"));
    EXPECT_EQ(draft.columns[1].formatKind, ScalarFormatKind::decimal) << "a moved item keeps its settings";
    EXPECT_TRUE(draft.columns[1].selected);
    // With two columns, index 1 is already the last place.
    EXPECT_FALSE(draft.moveColumn(1, 1));
}

TEST(TableWizardDraft, SummaryLines) {
    using Args = std::vector<std::pair<QString, QString>>;
    TableWizardDraft draft = readyDraft();
    draft.tableLabelText = QStringLiteral(" Samples ");
    // The sort field is set while sorting is off, which shows that the field alone adds no summary
    // line.
    draft.sortFieldKey = QStringLiteral("amount");
    draft.limitText = QStringLiteral("  ");
    const std::vector<TableWizardSummaryLine> plain{
        {QStringLiteral("summary_table_label"), Args{{QStringLiteral("value"), QStringLiteral("Samples")}}},
        {QStringLiteral("summary_dataset"), Args{{QStringLiteral("value"), QStringLiteral("primary")}}},
        {QStringLiteral("summary_columns"), Args{{QStringLiteral("count"), QStringLiteral("1")}}},
        {QStringLiteral("summary_empty"), Args{{QStringLiteral("value"), QStringLiteral("SHOW_HEADERS")}}},
    };
    EXPECT_EQ(draft.summaryLines(), plain) << "no sort while sorting is off, no limit while blank";

    draft.sortEnabled = true;
    draft.sortDirection = TableSortDirection::descending;
    // The summary trims the typed text but does not reformat it, so "015" appears and not "15".
    draft.limitText = QStringLiteral(" 015 ");
    draft.emptyBehavior = TableEmptyBehavior::error;
    const std::vector<TableWizardSummaryLine> lines = draft.summaryLines();
    // Stops the test here on a wrong count, as the indexes below would otherwise read past the
    // end. The sort and limit lines sit between the column count and the empty behaviour.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], (TableWizardSummaryLine{QStringLiteral("summary_sort"),
                                                Args{{QStringLiteral("field"), QStringLiteral("amount")},
                                                     {QStringLiteral("direction"), QStringLiteral("DESC")}}}));
    EXPECT_EQ(lines[4],
              (TableWizardSummaryLine{QStringLiteral("summary_limit"), Args{{QStringLiteral("count"), QStringLiteral("015")}}}))
        << "the limit as typed";
    EXPECT_EQ(lines[5].args.front().second, QStringLiteral("ERROR"));
}

}  // namespace
}  // namespace nuvra::reporting
