#pragma once

#include "platform/common/json.h"
#include "platform/reporting/document_studio/binding/models/table_binding_enums.h"
#include "platform/reporting/document_studio/binding/models/table_sort_rule.h"
#include "platform/reporting/document_studio/binding/models/table_wizard_column_item.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace nuvra::reporting {

// The banner of a colour that is no six-digit hex colour, worded as the data
// pane words it.
inline const QString kTableColourWarning = QStringLiteral("Use 6-digit hex colors, for example #E8EEF7.");

// A row limit as typed: blank is no limit; a whole number of at least 1 after
// trimming is that limit; anything else is invalid.
struct TableLimitReading {
    bool valid = true;
    std::optional<int> limit;
};
TableLimitReading readTableLimit(const QString& text);

// "#RRGGBB" after trimming.
bool isSixDigitHexColour(const QString& text);

// One line of the review step's summary: a text key and its placeholder values.
struct TableWizardSummaryLine {
    QString key;
    std::vector<std::pair<QString, QString>> args;
    bool operator==(const TableWizardSummaryLine&) const = default;
};

// Where Next leads: another step (or the same one with a banner), or the write.
enum class TableWizardNext { moved, stopped, submit };

// The table wizard's state with its pure rules; the wizard's widgets render
// it and write their edits into it.
struct TableWizardDraft {
    static constexpr int kLastStep = 3;

    int currentStep = 0;
    std::optional<QString> queryRef;
    QString sourceAliasText;
    QString tableLabelText;
    QString limitText;
    QList<TableWizardColumnItem> columns;
    bool sortEnabled = false;
    std::optional<QString> sortFieldKey;
    TableSortDirection sortDirection = TableSortDirection::ascending;
    TableEmptyBehavior emptyBehavior = TableEmptyBehavior::showHeaders;
    double tableWidth = 600;
    double headerRowHeight = 32;
    double bodyRowHeight = 28;
    double fontSize = 11;
    QString headerBackground = QStringLiteral("#E8EEF7");
    QString headerTextColor = QStringLiteral("#1F2937");
    QString bodyTextColor = QStringLiteral("#111827");
    QString borderColor = QStringLiteral("#CBD5E1");
    QString borderType = QStringLiteral("all");
    bool bandedRows = false;
    bool isSubmitting = false;
    // A text key of the studio table, or kTableColourWarning.
    std::optional<QString> errorKey;
    bool editing = false;
    // Editing a table whose stored query the loaded catalogue no longer holds.
    bool storedQueryMissing = false;

    QList<TableWizardColumnItem> selectedColumns() const;
    // The four numbers clamped, the colours trimmed, border type as stored.
    Json presentation() const;
    void clampPresentation();

    // The banner key of a step's check, or none.
    std::optional<QString> stepProblem(int step) const;
    // Clears the banner, then checks the current step and moves on.
    TableWizardNext next();
    void previous();
    // The checks of steps 0 to 2, then the colours.
    std::optional<QString> submitProblem() const;

    // The sort rule to write: sorting on and a sort field set, even when its
    // column is no longer selected.
    std::optional<TableSortRule> sortRule() const;
    // The trimmed label, else `defaultLabel`.
    QString tableLabel(const QString& defaultLabel) const;

    // Label, dataset and column count; the sort only while sorting is on with
    // a field, the limit only when typed; then the empty behaviour.
    std::vector<TableWizardSummaryLine> summaryLines() const;

    // Switching sorting on takes the first selected column when none is set.
    void setSortEnabled(bool on);
    // A typed number that parses is clamped and stored; the field keeps the text.
    static bool storeTypedNumber(double& field, const QString& text, double lower, double upper);
    // Moves a column one place up (-1) or down (+1); false at an end.
    bool moveColumn(int index, int delta);
};

}  // namespace nuvra::reporting
