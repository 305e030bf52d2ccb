/*
 * Holds the table wizard's answers, guards its steps and turns the answers into output.
 * stepProblem keeps the rules for each step: next() applies them to the current step, and
 * submitProblem() runs them again for the steps before the last and adds the colour check.
 * Problems travel as text keys, not as finished messages. presentation(), sortRule() and
 * summaryLines() read the draft without changing it, so they can be called at any step.
 */
#include "platform/reporting/document_studio/binding/models/table_wizard_draft.h"

#include "platform/common/numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace nuvra::reporting {

namespace {

struct Range {
    double lower;
    double upper;
};
// Inclusive bounds, shared by presentation() and clampPresentation() so that the stored numbers
// and the written ones follow the same limits.
constexpr Range kTableWidth{300, 900};
constexpr Range kRowHeight{20, 80};
constexpr Range kFontSize{6, 30};

}  // namespace

// Blank text returns early with a default reading, apart from the refusal below. The value is
// checked as 64 bits before the cast, so 3000000000 is refused instead of wrapping; 1 and
// 2147483647 are the outermost accepted limits.
TableLimitReading readTableLimit(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    const std::optional<qint64> value = parseStrictInteger(trimmed);
    if (!value || *value < 1 || *value > std::numeric_limits<int>::max()) return {false, {}};
    return {true, static_cast<int>(*value)};
}

bool isSixDigitHexColour(const QString& text) {
    // Static, so the pattern is built once. "#1A2b3C" matches, while "#fff" and colour names do
    // not. Trimming before the match agrees with presentation(), which writes the colours trimmed.
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return hex.match(text.trimmed()).hasMatch();
}

QList<TableWizardColumnItem> TableWizardDraft::selectedColumns() const {
    QList<TableWizardColumnItem> selected;
    for (const TableWizardColumnItem& item : columns) {
        if (item.selected) selected.append(item);
    }
    return selected;
}

// Clamps into the map and leaves the draft alone: a stored tableWidth of 1000 is written as 900
// and stays 1000 in the draft.
Json TableWizardDraft::presentation() const {
    Json map = Json::object();
    map["tableWidth"] = std::clamp(tableWidth, kTableWidth.lower, kTableWidth.upper);
    map["headerRowHeight"] = std::clamp(headerRowHeight, kRowHeight.lower, kRowHeight.upper);
    map["bodyRowHeight"] = std::clamp(bodyRowHeight, kRowHeight.lower, kRowHeight.upper);
    map["fontSize"] = std::clamp(fontSize, kFontSize.lower, kFontSize.upper);
    map["headerBackground"] = headerBackground.trimmed().toStdString();
    map["headerTextColor"] = headerTextColor.trimmed().toStdString();
    map["bodyTextColor"] = bodyTextColor.trimmed().toStdString();
    map["borderColor"] = borderColor.trimmed().toStdString();
    map["borderType"] = borderType.toStdString();
    map["bandedRows"] = bandedRows;
    return map;
}

void TableWizardDraft::clampPresentation() {
    tableWidth = std::clamp(tableWidth, kTableWidth.lower, kTableWidth.upper);
    headerRowHeight = std::clamp(headerRowHeight, kRowHeight.lower, kRowHeight.upper);
    bodyRowHeight = std::clamp(bodyRowHeight, kRowHeight.lower, kRowHeight.upper);
    fontSize = std::clamp(fontSize, kFontSize.lower, kFontSize.upper);
}

// Gives the first problem of a step, in the order of the tests, or nothing when the step may be
// left. Step numbers without a case have no rule.
std::optional<QString> TableWizardDraft::stepProblem(int step) const {
    switch (step) {
    case 0:
        if (!queryRef || queryRef->isEmpty()) return QStringLiteral("query_required");
        // An edited table keeps its query; one the catalogue lost cannot go on.
        if (editing && storedQueryMissing) return QStringLiteral("object_query_changed");
        if (sourceAliasText.trimmed().isEmpty()) return QStringLiteral("source_alias_required");
        return std::nullopt;
    case 1:
        if (selectedColumns().isEmpty()) return QStringLiteral("table_columns_required");
        return std::nullopt;
    case 2:
        if (!readTableLimit(limitText).valid) return QStringLiteral("table_limit_error");
        return std::nullopt;
    default: return std::nullopt;
    }
}

TableWizardNext TableWizardDraft::next() {
    // Cleared first, so a message from an earlier attempt does not outlive a successful one.
    errorKey.reset();
    if (const std::optional<QString> problem = stepProblem(currentStep)) {
        errorKey = problem;
        return TableWizardNext::stopped;
    }
    // Comes after the problem check, so the last step is checked too. currentStep stays where it
    // is on submit.
    if (currentStep >= kLastStep) return TableWizardNext::submit;
    ++currentStep;
    return TableWizardNext::moved;
}

void TableWizardDraft::previous() {
    // At the first step nothing changes, not even a shown error. Going back needs no check, so an
    // incomplete step can be left this way.
    if (currentStep <= 0) return;
    errorKey.reset();
    --currentStep;
}

std::optional<QString> TableWizardDraft::submitProblem() const {
    // Starts again at step 0, so the earliest unmet step is the one reported, and a colour is
    // mentioned only when the steps have no problem.
    for (int step = 0; step < kLastStep; ++step) {
        if (std::optional<QString> problem = stepProblem(step)) return problem;
    }
    // The colours go into a shared template's styling: only plain hex colours.
    for (const QString* colour : {&headerBackground, &headerTextColor, &bodyTextColor, &borderColor}) {
        if (!isSixDigitHexColour(*colour)) return kTableColourWarning;
    }
    return std::nullopt;
}

std::optional<TableSortRule> TableWizardDraft::sortRule() const {
    // Returns before TableSortRule could throw for an empty key; sorting switched on without a
    // field counts as no sorting.
    if (!sortEnabled || !sortFieldKey || sortFieldKey->isEmpty()) return std::nullopt;
    return TableSortRule(*sortFieldKey, sortDirection);
}

QString TableWizardDraft::tableLabel(const QString& defaultLabel) const {
    const QString trimmed = tableLabelText.trimmed();
    return trimmed.isEmpty() ? defaultLabel : trimmed;
}

// The order of the lines is fixed; the sort and limit lines are left out when there is nothing to
// show. The column count covers selected columns only.
std::vector<TableWizardSummaryLine> TableWizardDraft::summaryLines() const {
    std::vector<TableWizardSummaryLine> lines;
    lines.push_back({QStringLiteral("summary_table_label"), {{QStringLiteral("value"), tableLabelText.trimmed()}}});
    lines.push_back({QStringLiteral("summary_dataset"), {{QStringLiteral("value"), sourceAliasText.trimmed()}}});
    lines.push_back({QStringLiteral("summary_columns"), {{QStringLiteral("count"), QString::number(selectedColumns().size())}}});
    if (sortEnabled && sortFieldKey) {
        lines.push_back({QStringLiteral("summary_sort"),
                         {{QStringLiteral("field"), *sortFieldKey}, {QStringLiteral("direction"), wireText(sortDirection)}}});
    }
    // Shows the limit as typed apart from outer blanks, without parsing it: " 050 " appears as
    // "050".
    if (const QString limit = limitText.trimmed(); !limit.isEmpty()) {
        lines.push_back({QStringLiteral("summary_limit"), {{QStringLiteral("count"), limit}}});
    }
    lines.push_back({QStringLiteral("summary_empty"), {{QStringLiteral("value"), wireText(emptyBehavior)}}});
    return lines;
}

void TableWizardDraft::setSortEnabled(bool on) {
    sortEnabled = on;
    // Switching off keeps the field, so switching on again restores the earlier choice. Only a
    // missing field is filled, with the first selected column; if none is selected it stays
    // missing.
    if (!on || sortFieldKey) return;
    const QList<TableWizardColumnItem> selected = selectedColumns();
    if (!selected.isEmpty()) sortFieldKey = selected.front().fieldKey;
}

// False means the text was not a number and the field is untouched. A number out of range still
// succeeds: "12" with bounds 20 and 80 stores 20. std::clamp requires that lower is not above
// upper.
bool TableWizardDraft::storeTypedNumber(double& field, const QString& text, double lower, double upper) {
    const std::optional<double> value = parseFiniteDecimal(text);
    if (!value) return false;
    field = std::clamp(*value, lower, upper);
    return true;
}

bool TableWizardDraft::moveColumn(int index, int delta) {
    const int target = index + delta;
    if (index < 0 || index >= columns.size() || target < 0 || target >= columns.size()) return false;
    // Moves rather than swaps: in a, b, c, index 0 with delta 2 gives b, c, a. Both positions are
    // checked first because QList::move requires valid indexes.
    columns.move(index, target);
    return true;
}

}  // namespace nuvra::reporting
