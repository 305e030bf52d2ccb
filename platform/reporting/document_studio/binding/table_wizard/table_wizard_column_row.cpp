/*
 * Shows one column of the table as a row of controls: a selection box, key and type, label,
 * format, an appearance menu and move buttons. The constructor builds the widgets once and
 * connects them to the owner's callbacks; render() then fills them from an item and can run again
 * at will. The row changes no data itself: each edit is reported with the row's current index, and
 * what it shows comes from the next render.
 */
#include "platform/reporting/document_studio/binding/table_wizard/table_wizard_column_row.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;
using design::NuvraDropdown;

namespace {

// In pixels. Each becomes a menu entry whose value the owner receives as text, such as
// "width:160".
constexpr int kMenuWidths[] = {80, 120, 160, 220};

// Has no press handler yet; render() supplies one when the row can move that way.
NuvraButton* moveButton(const QString& icon, const QString& tooltip) {
    return new NuvraButton({.variant = NuvraButtonVariant::text, .icon = icon, .tooltip = tooltip, .isIconOnly = true});
}

}  // namespace

TableWizardColumnRow::TableWizardColumnRow(const PlatformDocumentStudioLocalizations& texts, TableWizardColumnRowActions actions,
                                           QWidget* parent)
    : QFrame(parent), texts_(texts), actions_(std::move(actions)) {
    setFrameShape(QFrame::StyledPanel);
    auto* row = design::paddedRow(this, QMargins(8, 6, 8, 6));
    selected_ = new QCheckBox;
    // Listens to clicked and not toggled, because render() sets the box too and must not report
    // that as a user's choice.
    connect(selected_, &QCheckBox::clicked, this, [this](bool on) { actions_.select(index_, on); });
    row->addWidget(selected_);

    auto* field = new QVBoxLayout;
    fieldKey_ = new QLabel;
    QFont bold = fieldKey_->font();
    bold.setBold(true);
    fieldKey_->setFont(bold);
    dataType_ = makeMutedText(QString());
    field->addWidget(fieldKey_);
    field->addWidget(dataType_);
    row->addLayout(field, 1);

    label_ = new QLineEdit;
    // The field's own minimum is wide; a long field key in the Arabic font
    // would push the row past the wizard's width.
    label_->setMinimumWidth(80);
    label_->setPlaceholderText(texts_.text(QStringLiteral("column_label")));
    label_->setToolTip(texts_.text(QStringLiteral("column_label")));
    // textEdited fires for typing only, so the setText in render() does not come back as an edit.
    connect(label_, &QLineEdit::textEdited, this, [this](const QString& text) { actions_.relabel(index_, text); });
    row->addWidget(label_, 2);

    format_ = new NuvraDropdown<ScalarFormatKind>({}, [](ScalarFormatKind kind) { return wireText(kind); });
    format_->setToolTip(texts_.text(QStringLiteral("format_label")));
    row->addWidget(format_, 1);

    menu_ = new QMenu(this);
    // One handler serves the whole menu, so it stays connected when the entries are rebuilt.
    // Headings carry no value and are ignored here.
    connect(menu_, &QMenu::triggered, this, [this](QAction* action) {
        const QString value = action->data().toString();
        if (!value.isEmpty()) actions_.appearance(index_, value);
    });
    appearance_ = new QToolButton;
    appearance_->setText(QStringLiteral("⚙"));
    appearance_->setToolTip(QStringLiteral("Column appearance"));
    appearance_->setPopupMode(QToolButton::InstantPopup);
    appearance_->setMenu(menu_);
    row->addWidget(appearance_);

    up_ = moveButton(QStringLiteral("arrow_upward"), texts_.text(QStringLiteral("move_up")));
    down_ = moveButton(QStringLiteral("arrow_downward"), texts_.text(QStringLiteral("move_down")));
    row->addWidget(up_);
    row->addWidget(down_);
}

// Brings the row up to date with its item. The count is that of all rows and decides whether the
// row can move down; while busy the controls take no edits.
void TableWizardColumnRow::render(const TableWizardColumnItem& item, int index, int count, bool busy) {
    // The callbacks read this when they fire, so after a move the same widgets report their new
    // position.
    index_ = index;
    const QString key = item.fieldKey;
    // The names follow the field key and not the index, so a column can be found under the same
    // name after it has moved.
    setObjectName(QStringLiteral("table_column_row_") + key);
    selected_->setObjectName(QStringLiteral("table_column_select_") + key);
    label_->setObjectName(QStringLiteral("table_column_label_") + key);
    format_->setObjectName(QStringLiteral("table_column_format_") + key);
    appearance_->setObjectName(QStringLiteral("table_column_appearance_") + key);
    up_->setObjectName(QStringLiteral("table_column_up_") + key);
    down_->setObjectName(QStringLiteral("table_column_down_") + key);

    const design::ControlTheme theme = design::controlThemeFor(this);
    setStyleSheet(
        item.selected
            ? QStringLiteral("TableWizardColumnRow { background: %1; border: 1px solid %2; border-radius: 6px; }")
                  .arg(theme.tableRowSelected.name(), theme.primary.name())
            : QStringLiteral("TableWizardColumnRow { border: 1px solid %1; border-radius: 6px; }").arg(theme.border.name()));
    selected_->setChecked(item.selected);
    selected_->setEnabled(!busy);
    fieldKey_->setText(key);
    dataType_->setText(item.dataType.toUpper());
    // After typing, the item usually equals the field already. Setting it again would throw the
    // caret to the end in the middle of a word, so the text is replaced only when it differs.
    if (label_->text() != item.label) {
        label_->setText(item.label);
        // A label longer than its field shows its start, as a person reads it.
        label_->setCursorPosition(0);
    }
    label_->setEnabled(!busy);

    NuvraDropdown<ScalarFormatKind>::Params params;
    // Only formats that suit the column's data type are offered.
    for (ScalarFormatKind kind : formatKindsForDataType(item.dataType)) {
        params.options.push_back({kind, texts_.text(formatKindShortLabelKey(kind))});
    }
    params.value = item.formatKind;
    // Without a handler a choice is not reported, which is how the dropdown is held while busy.
    if (!busy) params.onChanged = [this](ScalarFormatKind kind) { actions_.format(index_, kind); };
    format_->setParams(std::move(params));

    fillMenu(item);
    appearance_->setEnabled(!busy);

    // Keeps the step of -1 or 1 but reads the index on the press, so it is right even after the
    // row has moved.
    const auto moveBy = [this](int delta) { return [this, delta] { actions_.move(index_, delta); }; };
    // An empty handler turns the button off. Of five rows, index 0 gets none for up and index 4
    // none for down, as 4 + 1 is not below 5. The copy keeps the icon and tooltip.
    up_->setParams(up_->params().copyWith({.onPressed = !busy && index > 0 ? moveBy(-1) : std::function<void()>()}));
    down_->setParams(down_->params().copyWith({.onPressed = !busy && index + 1 < count ? moveBy(1) : std::function<void()>()}));
}

// Rebuilt on each render because the wrap entry depends on the item.
void TableWizardColumnRow::fillMenu(const TableWizardColumnItem& item) {
    menu_->clear();
    // Disabled and without data, so a heading can neither be picked nor reported.
    const auto heading = [this](const QString& text) { menu_->addAction(text)->setEnabled(false); };
    // Ties the visible text to the value sent to the owner, in the form "name:setting".
    const auto entry = [this](const QString& text, const QString& value) { menu_->addAction(text)->setData(value); };
    heading(QStringLiteral("Column width"));
    for (int width : kMenuWidths) entry(QStringLiteral("%1 px").arg(width), QStringLiteral("width:%1").arg(width));
    menu_->addSeparator();
    heading(QStringLiteral("Alignment"));
    entry(QStringLiteral("Left"), QStringLiteral("align:left"));
    entry(QStringLiteral("Center"), QStringLiteral("align:center"));
    entry(QStringLiteral("Right"), QStringLiteral("align:right"));
    menu_->addSeparator();
    // A single entry offers the opposite of the present state, and its value names the state to
    // change to: a wrapped column gets "wrap:off".
    if (item.wrap) {
        entry(QStringLiteral("Disable wrap"), QStringLiteral("wrap:off"));
    } else {
        entry(QStringLiteral("Enable wrap"), QStringLiteral("wrap:on"));
    }
}

}  // namespace nuvra::reporting
