/*
 * Shows the columns of a shared draft as editable rows, with the table's appearance settings below
 * them. The constructor builds the fixed widgets and leaves heading, rows and choices for render()
 * to fill, so render() has to run before the step shows its state. Edits go straight into the
 * draft; choices then call context_.rerender(), while typed text does not, which keeps the cursor
 * where it is. Rows are reused between renders through a map keyed by field code, and their
 * callbacks name a column by its current position.
 */
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_columns_step.h"

#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_column_row.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraDropdown;

// Builds the fixed parts from context_, since the context parameter has been moved from by the
// time the body runs.
TableWizardColumnsStep::TableWizardColumnsStep(TableWizardStepContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    heading_ = makeBoldLabel(QString());
    heading_->setObjectName(QStringLiteral("table_columns_heading"));
    top->addWidget(heading_, 1);
    top->addWidget(makeMutedText(context_.texts.text(QStringLiteral("reorder_hint"))));
    column->addLayout(top);
    noColumns_ = makeMutedText(context_.texts.text(QStringLiteral("no_columns")));
    noColumns_->setObjectName(QStringLiteral("table_no_columns"));
    column->addWidget(noColumns_);
    // Column rows get a layout of their own, so a row's layout index equals its column index;
    // renderRows() relies on this when it compares positions.
    rowsLayout_ = new QVBoxLayout;
    rowsLayout_->setSpacing(6);
    column->addLayout(rowsLayout_);
    column->addWidget(buildAppearance());
    column->addStretch();
}

// Creates an edit bound to one number of the draft. The text starts rounded to whole units, so
// 120.6 shows as 121, but the draft keeps 120.6 until someone types. The handler holds a reference
// to the field, so the draft must stay at the same address for as long as the edit lives.
QLineEdit* TableWizardColumnsStep::numberField(const char* name, double& field, double lower, double upper) {
    auto* edit = new QLineEdit(QString::number(field, 'f', 0));
    edit->setObjectName(QString::fromLatin1(name));
    // A hint for the keyboard, no validator: the field shows what was typed.
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // textEdited fires for typing and not for setText, so a text set by code would not write to
    // the draft.
    connect(edit, &QLineEdit::textEdited, this,
            [&field, lower, upper](const QString& text) { TableWizardDraft::storeTypedNumber(field, text, lower, upper); });
    // Collected so that render() can disable the edit while the table is being submitted.
    appearanceEdits_.append(edit);
    return edit;
}

// Works like numberField() but stores the text as typed, with no check here that it is a colour.
// The reference to the draft's field carries the same lifetime rule.
QLineEdit* TableWizardColumnsStep::colourField(const char* name, QString& field) {
    auto* edit = new QLineEdit(field);
    edit->setObjectName(QString::fromLatin1(name));
    connect(edit, &QLineEdit::textEdited, this, [&field](const QString& text) { field = text; });
    appearanceEdits_.append(edit);
    return edit;
}

// Lays the appearance fields out in a grid and returns the box without a parent; the caller's
// addWidget() takes ownership. It also sets borders_ and banded_, which render() dereferences, so
// it has to run in the constructor.
QWidget* TableWizardColumnsStep::buildAppearance() {
    TableWizardDraft& draft = *context_.draft;
    auto* box = new QGroupBox(QStringLiteral("Table appearance"));
    box->setObjectName(QStringLiteral("table_appearance"));
    auto* grid = new QGridLayout(box);
    // Each logical row takes two grid rows, label above field: row 1 puts its labels in grid row 2
    // and its fields in grid row 3.
    const auto place = [grid](int row, int column, const char* label, QWidget* field) {
        grid->addWidget(design::makePlainLabel(QString::fromLatin1(label)), row * 2, column);
        grid->addWidget(field, row * 2 + 1, column);
    };
    // The last two arguments are the bounds handed to storeTypedNumber() with each edit.
    place(0, 0, "Table width", numberField("table_width_input", draft.tableWidth, 300, 900));
    place(0, 1, "Header height", numberField("table_header_height_input", draft.headerRowHeight, 20, 80));
    place(0, 2, "Row height", numberField("table_row_height_input", draft.bodyRowHeight, 20, 80));
    place(0, 3, "Font size", numberField("table_font_size_input", draft.fontSize, 6, 30));
    place(1, 0, "Header background", colourField("table_header_background_input", draft.headerBackground));
    place(1, 1, "Header text color", colourField("table_header_text_color_input", draft.headerTextColor));
    place(1, 2, "Body text color", colourField("table_body_text_color_input", draft.bodyTextColor));
    place(1, 3, "Border color", colourField("table_border_color_input", draft.borderColor));
    // Starts without options; render() supplies the options, value and callback together.
    borders_ = new NuvraDropdown<QString>({}, [](const QString& type) { return type; });
    borders_->setObjectName(QStringLiteral("table_borders_dropdown"));
    place(2, 0, "Borders", borders_);
    banded_ = new design::NuvraSwitch;
    banded_->setObjectName(QStringLiteral("table_banded_rows"));
    banded_->setAccessibleName(QStringLiteral("Banded rows"));
    connect(banded_, &design::NuvraSwitch::toggleRequested, this, [this](bool on) {
        // The draft is written before the rerender because render() sets the switch from
        // draft.bandedRows.
        context_.draft->bandedRows = on;
        context_.rerender();
    });
    place(2, 1, "Banded rows", banded_);
    QLabel* note =
        makeMutedText(QStringLiteral("Use hex colors such as #E8EEF7. Changes are stored with the dynamic table binding."));
    note->setWordWrap(true);
    // Logical row 2 ends at grid row 5, so the note goes in row 6 and spans all four columns.
    grid->addWidget(note, 6, 0, 1, 4);
    return box;
}

// Brings the widgets in line with the draft. Safe to repeat: the rows are matched to existing
// widgets, and the appearance edits have their enabled state refreshed but not their text.
void TableWizardColumnsStep::render() {
    const TableWizardDraft& draft = *context_.draft;
    // Counts selected columns, while the empty notice below looks at all columns: with five
    // columns and none selected the heading gets 0 and the notice stays hidden.
    heading_->setText(context_.texts.text(QStringLiteral("table_step2"),
                                          {{QStringLiteral("count"), QString::number(draft.selectedColumns().size())}}));
    noColumns_->setVisible(draft.columns.isEmpty());
    renderRows();

    NuvraDropdown<QString>::Params params;
    params.options = {{QStringLiteral("all"), QStringLiteral("All")},
                      {QStringLiteral("external"), QStringLiteral("External")},
                      {QStringLiteral("empty"), QStringLiteral("None")}};
    // A border type another editor wrote shows no choice and is kept.
    params.value = draft.borderType;
    // While submitting, the callback is left unset, so no border choice is written to the draft
    // from here.
    if (!draft.isSubmitting) {
        params.onChanged = [this](const QString& type) {
            // An empty type is stored as "all", so this handler never puts an empty border type in
            // the draft.
            context_.draft->borderType = type.isEmpty() ? QStringLiteral("all") : type;
            context_.rerender();
        };
    }
    borders_->setParams(std::move(params));
    banded_->setChecked(draft.bandedRows);
    banded_->setEnabled(!draft.isSubmitting);
    for (QLineEdit* edit : appearanceEdits_) edit->setEnabled(!draft.isSubmitting);
}

// Matches widgets to columns in three passes: find or create a row per column, drop rows whose key
// is gone, then put the rest in order and render them. The order matters, because positions are
// compared with the layout after stale rows have left it.
void TableWizardColumnsStep::renderRows() {
    TableWizardDraft& draft = *context_.draft;
    // A reused row keeps the callbacks from its creation, so these capture this and look the draft
    // up when called instead of holding a reference to a column. The index must be the row's
    // position from its latest render.
    const TableWizardColumnRowActions actions{
        .select =
            [this](int index, bool on) {
                context_.draft->columns[index].selected = on;
                context_.rerender();
            },
        .relabel = [this](int index, const QString& label) { context_.draft->columns[index].label = label; },
        .format =
            [this](int index, ScalarFormatKind kind) {
                context_.draft->columns[index].formatKind = kind;
                context_.rerender();
            },
        .appearance =
            [this](int index, const QString& value) {
                context_.draft->columns[index].applyAppearance(value);
                context_.rerender();
            },
        .move =
            [this](int index, int delta) {
                // Rerenders just when moveColumn() reports a change.
                if (context_.draft->moveColumn(index, delta)) context_.rerender();
            },
    };
    // Keys of repeated field codes get their occurrence number.
    QHash<QString, int> seen;
    QList<TableWizardColumnRow*> shown;
    QSet<QString> keys;
    for (const TableWizardColumnItem& item : draft.columns) {
        // The post-increment yields the count before this column: field codes a, b, a get
        // occurrences 0, 0, 1 and so the keys a, b, a#1.
        const int occurrence = seen[item.fieldKey]++;
        const QString key = occurrence ? QStringLiteral("%1#%2").arg(item.fieldKey).arg(occurrence) : item.fieldKey;
        keys.insert(key);
        // A reference into the hash, so assigning to it stores the new row. It must not be used
        // after another insertion, which may move the entries.
        TableWizardColumnRow*& row = rowsByKey_[key];
        if (!row) row = new TableWizardColumnRow(context_.texts, actions);
        shown.append(row);
    }
    for (auto it = rowsByKey_.begin(); it != rowsByKey_.end();) {
        if (keys.contains(it.key())) {
            ++it;
            continue;
        }
        // Out of the tree at once; deleted later, since it may be the sender.
        rowsLayout_->removeWidget(it.value());
        // Detaching hides the row and takes it from this widget's ownership, which is why
        // deleteLater() has to follow.
        it.value()->setParent(nullptr);
        it.value()->deleteLater();
        it = rowsByKey_.erase(it);
    }
    for (int i = 0; i < shown.size(); ++i) {
        // A new row has index -1 and is inserted here. For a move from A, B, C to C, A, B, just C
        // is taken out and put back at 0; A and B then already match and keep their place.
        if (rowsLayout_->indexOf(shown[i]) != i) {
            rowsLayout_->removeWidget(shown[i]);
            rowsLayout_->insertWidget(i, shown[i]);
        }
        shown[i]->render(draft.columns[i], i, int(shown.size()), draft.isSubmitting);
        shown[i]->show();
    }
    // Replaced after the stale rows are dropped, so rows() lists the current rows in column order.
    shownRows_ = shown;
}

}  // namespace nuvra::reporting
