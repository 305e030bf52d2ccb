/*
 * Shows the working copy of a table's properties as input fields and writes each edit straight
 * back into that copy. The constructor makes the title, the Apply button and an empty column,
 * which rebuild fills from the draft. After that, data flows from the fields to the draft, and a
 * change made to the draft elsewhere shows only after another rebuild. Apply calls the owner's
 * callback and saves nothing itself.
 */
#include "platform/reporting/document_studio/binding/side_pane/table_properties_editor.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;
using design::NuvraDropdown;

namespace {

// Puts a muted caption above the field and returns the box without a parent; the layout it is
// added to gives it one. The caption is read as Latin-1.
QWidget* labelled(const char* label, QWidget* field) {
    auto* box = new QWidget;
    auto* column = design::flushColumn(box, 2);
    column->addWidget(makeMutedText(QString::fromLatin1(label)));
    column->addWidget(field);
    return box;
}

QString wrapIcon(bool wraps) { return wraps ? QStringLiteral("wrap_text") : QStringLiteral("notes"); }

}  // namespace

// Only the draft's address is kept, so the draft must outlive the editor. onApply is called
// without a check and must hold a callable.
TablePropertiesEditor::TablePropertiesEditor(TablePropertiesDraft& draft, std::function<void()> onApply, QWidget* parent)
    : QWidget(parent), draft_(&draft), onApply_(std::move(onApply)) {
    setObjectName(QStringLiteral("table_properties_editor"));
    auto* column = design::flushColumn(this);
    auto* title = new QHBoxLayout;
    title->addWidget(makeBoldLabel(QStringLiteral("Table Properties")), 1);
    auto* apply = new NuvraButton(
        {.label = QStringLiteral("Apply"), .onPressed = [this] { onApply_(); }, .variant = NuvraButtonVariant::text});
    apply->setObjectName(QStringLiteral("table_properties_apply"));
    title->addWidget(apply);
    column->addLayout(title);
    // The fields get a container of their own, so rebuild can clear them without touching the
    // title or Apply.
    auto* fields = new QWidget;
    fields_ = design::flushColumn(fields);
    column->addWidget(fields);
}

QWidget* TablePropertiesEditor::numberField(const char* label, const char* name, const char* key, double lower, double upper) {
    // The field shows a whole number, so 11.5 appears as 12, but the draft keeps 11.5 until the
    // user edits the text.
    auto* edit = new QLineEdit(QString::number(std::llround(draft_->number(key))));
    edit->setObjectName(QString::fromLatin1(name));
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The clamped value is not written back into the field, or typing would be cut short. Entering
    // 450 for a width with a lower limit of 300 stores 300 for "4" and "45", then 450. The key is
    // captured as a pointer, so it must outlive the field, as the literals passed by rebuild do.
    connect(edit, &QLineEdit::textEdited, this,
            [this, key, lower, upper](const QString& text) { draft_->storeTypedNumber(key, text, lower, upper); });
    return labelled(label, edit);
}

QWidget* TablePropertiesEditor::colourField(const char* label, const char* name, const char* key) {
    // Looking up a missing key this way adds it as null, which then shows as an empty field.
    const Json& stored = draft_->presentation[key];
    auto* edit = new QLineEdit(stored.is_string() ? QString::fromStdString(stored.get<std::string>()) : QString());
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(145);
    // The colour is stored as typed, even half finished; colourProblem is what judges it.
    connect(edit, &QLineEdit::textEdited, this,
            [this, key](const QString& text) { draft_->presentation[key] = text.toStdString(); });
    return labelled(label, edit);
}

// The handlers of a row keep its column index, not the column. After the draft loads another table
// the rows must be rebuilt, or they would write to whatever column now has that index.
QWidget* TablePropertiesEditor::columnRow(int column) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("table_properties_column_%1").arg(column));
    auto* layout = design::flushRow(row);
    QLabel* name = design::makePlainLabel(draft_->columnName(column));
    name->setMinimumWidth(60);
    layout->addWidget(name, 1);
    auto* width = new QLineEdit(QString::number(std::llround(draft_->columnWidth(column))));
    width->setObjectName(QStringLiteral("table_properties_column_width_%1").arg(column));
    width->setFixedWidth(56);
    width->setToolTip(QStringLiteral("W"));
    // Unlike the two handlers below, this one goes through a setter that checks the index and
    // limits the width to 40 to 1000.
    connect(width, &QLineEdit::textEdited, this,
            [this, column](const QString& text) { draft_->storeTypedColumnWidth(column, text); });
    layout->addWidget(width);
    auto* align = new NuvraDropdown<QString>({}, [](const QString& value) { return value; });
    align->setObjectName(QStringLiteral("table_properties_column_align_%1").arg(column));
    NuvraDropdown<QString>::Params params;
    params.label = QStringLiteral("Align");
    params.options = {{QStringLiteral("left"), QStringLiteral("Left")},
                      {QStringLiteral("center"), QStringLiteral("Center")},
                      {QStringLiteral("right"), QStringLiteral("Right")}};
    // The value is already reduced to left, center or right, so it matches one of the options.
    params.value = draft_->columnAlignment(column);
    params.onChanged = [this, column](const QString& value) {
        draft_->columns[std::size_t(column)]["alignment"] = value.toStdString();
    };
    align->setParams(std::move(params));
    layout->addWidget(align);
    auto* wrap = new NuvraButton({.variant = NuvraButtonVariant::text,
                                  .icon = wrapIcon(draft_->columnWraps(column)),
                                  .tooltip = QStringLiteral("Toggle wrapping"),
                                  .isIconOnly = true});
    wrap->setObjectName(QStringLiteral("table_properties_column_wrap_%1").arg(column));
    // The handler is set after construction because it needs the button's own pointer to change
    // its icon.
    wrap->setParams(wrap->params().copyWith({.onPressed = [this, column, wrap] {
        // The state is read from the draft at each press, so presses alternate. A column with no
        // stored value counts as wrapping, and its first press stores false.
        const bool wraps = draft_->columnWraps(column);
        draft_->columns[std::size_t(column)]["wrap"] = !wraps;
        wrap->setParams(wrap->params().copyWith({.icon = wrapIcon(!wraps)}));
    }}));
    layout->addWidget(wrap);
    return row;
}

void TablePropertiesEditor::rebuild() {
    // The code below only appends, so without this a second call would show the fields twice.
    design::clearLayout(fields_, design::TakenWidgets::hiddenUnparentedThenDeletedLater);
    auto* numbers = new QGridLayout;
    // The last two arguments are the limits for typed values: a width of 1200 is stored as 900.
    // The keys must match those the draft loads, or the field would start at 0.
    numbers->addWidget(numberField("Width", "table_properties_width", "tableWidth", 300, 900), 0, 0);
    numbers->addWidget(numberField("Font", "table_properties_font", "fontSize", 6, 30), 0, 1);
    numbers->addWidget(numberField("Header h", "table_properties_header_height", "headerRowHeight", 20, 80), 1, 0);
    numbers->addWidget(numberField("Body h", "table_properties_body_height", "bodyRowHeight", 20, 80), 1, 1);
    numbers->addWidget(colourField("Header bg", "table_properties_header_bg", "headerBackground"), 2, 0);
    numbers->addWidget(colourField("Header text", "table_properties_header_text", "headerTextColor"), 2, 1);
    numbers->addWidget(colourField("Body text", "table_properties_body_text", "bodyTextColor"), 3, 0);
    numbers->addWidget(colourField("Border", "table_properties_border", "borderColor"), 3, 1);
    auto* grid = new QWidget;
    grid->setLayout(numbers);
    numbers->setContentsMargins(0, 0, 0, 0);
    fields_->addWidget(grid);

    auto* borders = new NuvraDropdown<QString>({}, [](const QString& value) { return value; });
    borders->setObjectName(QStringLiteral("table_properties_borders"));
    NuvraDropdown<QString>::Params params;
    params.label = QStringLiteral("Borders");
    params.options = {{QStringLiteral("all"), QStringLiteral("All")},
                      {QStringLiteral("outer"), QStringLiteral("Outer")},
                      {QStringLiteral("none"), QStringLiteral("None")}};
    const Json& type = draft_->presentation["borderType"];
    // A border type that is not a string leaves the dropdown without a chosen value.
    if (type.is_string()) params.value = QString::fromStdString(type.get<std::string>());
    params.onChanged = [this](const QString& value) { draft_->presentation["borderType"] = value.toStdString(); };
    borders->setParams(std::move(params));
    fields_->addWidget(borders);

    auto* bandedRow = new QHBoxLayout;
    bandedRow->addWidget(design::makePlainLabel(QStringLiteral("Banded rows")), 1);
    auto* banded = new design::NuvraSwitch;
    banded->setObjectName(QStringLiteral("table_properties_banded"));
    banded->setChecked(draft_->presentation["bandedRows"] == Json(true));
    // The handler stores the requested state first and then sets the switch to it, so the draft
    // and the switch agree.
    connect(banded, &design::NuvraSwitch::toggleRequested, this, [this, banded](bool on) {
        draft_->presentation["bandedRows"] = on;
        banded->setChecked(on);
    });
    bandedRow->addWidget(banded);
    auto* bandedBox = new QWidget;
    bandedBox->setLayout(bandedRow);
    bandedRow->setContentsMargins(0, 0, 0, 0);
    fields_->addWidget(bandedBox);
    // Rows follow the order of the draft's columns, and an empty list adds none.
    for (int column = 0; column < int(draft_->columns.size()); ++column) fields_->addWidget(columnRow(column));
}

}  // namespace nuvra::reporting
