/*
 * Edits one field definition in a dialog with three tabs. The constructor copies the field into
 * draft_, builds the tabs and calls redraw(). Text boxes write straight into the draft, while the
 * type, the options and the switches change it and then call redraw(), which brings the controls
 * in line with it. Apply builds a field from the draft and hands it to config_.onSave; closing in
 * another way drops the draft.
 */
#include "platform/dynamic_builder/fields_panel/dynamic_field_editor_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/text_field_read_only.h"
#include "platform/dynamic_builder/runtime/dynamic_field_type_registry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {
namespace {

// A switch with its label, reporting the asked-for position.
QWidget* switchRow(const QString& label, design::NuvraSwitch*& toggle, std::function<void(bool)> onToggled, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = design::flushRow(row);
    toggle = new design::NuvraSwitch(row);
    toggle->setAccessibleName(label);
    // The row is the connection's context object, so the callback is disconnected when the row is
    // destroyed.
    QObject::connect(toggle, &design::NuvraSwitch::toggleRequested, row, std::move(onToggled));
    layout->addWidget(toggle);
    layout->addWidget(views::label(label, row), 1);
    return row;
}

// Hands back two things: the page for the tab widget and, through `column`, the layout to fill.
// The controls belong to the widget that layout sits on, so the callers take
// column->parentWidget() as their parent and not the page.
QWidget* tabPage(QVBoxLayout*& column, QWidget* parent) {
    auto* page = new QWidget(parent);
    column = views::scrollingColumn(page, 12);
    return page;
}

}  // namespace

// The draft is read from config_.field and not from the parameter, which has been moved from by
// then. Members are initialised in the order they are declared, so config_ must be declared before
// draft_.
DynamicFieldEditorDialog::DynamicFieldEditorDialog(Config config, QWidget* parent)
    : QDialog(parent), config_(std::move(config)), draft_(FieldEditorDraft::from(config_.field)) {
    setMaximumSize(720, 680);
    resize(720, 680);
    const auto theme = design::controlThemeFor(this);
    const QString title = views::text(config_.isNew ? "dialogAddField" : "dialogEditField");
    auto* column = panel_parts::editorDialogColumn(this, title);

    auto* header = new QWidget(this);
    // The style sheet below selects by this name, which keeps the tint and the rounded corners off
    // the labels and buttons inside the header.
    header->setObjectName(QStringLiteral("fieldEditorHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    QColor tint = theme.primary;
    tint.setAlpha(24);
    // HexArgb writes the alpha into the colour text. The shorter form would drop it and paint the
    // header in the full primary colour instead of about 9 percent (24 of 255).
    header->setStyleSheet(
        QStringLiteral("#fieldEditorHeader { background: %1; border-radius: 8px; }").arg(tint.name(QColor::HexArgb)));
    auto* headerRow = design::paddedRow(header, QMargins(12, 8, 8, 8));
    headerIcon_ = views::icon(QStringLiteral("tune"), 24, theme.primary, header);
    headerRow->addWidget(headerIcon_);
    headerRow->addWidget(views::label(title, header, true, theme.onSurface, theme.type.titleMedium.pixelSize), 1);
    headerRow->addWidget(panel_parts::iconButton(
        QStringLiteral("close"), views::text("close"), [this] { reject(); }, header));
    column->addWidget(header);

    tabs_ = new QTabWidget(this);
    tabs_->addTab(identityTab(), views::text("tabFieldIdentity"));
    tabs_->addTab(typeTab(), views::text("tabFieldTypeAndBehavior"));
    tabs_->addTab(rulesTab(), views::text("tabFieldValidationAndRules"));
    tabs_->setCurrentIndex(0);
    column->addWidget(tabs_, 1);

    const panel_parts::CancelApplyButtons buttons =
        panel_parts::addCancelApplyRow(column, this, config_.readOnly, [this] { applyAndClose(); });
    cancel_ = buttons.cancel;
    apply_ = buttons.apply;
    // This has to come after the header and all tabs are built, because redraw() uses their
    // widgets without checking for null.
    redraw();
}

// The opening task is not waited for, so the result of the edit reaches the caller through
// config.onSave and not through the returned pointer. The parent is the window around `context`,
// or none when `context` is null.
DynamicFieldEditorDialog* DynamicFieldEditorDialog::show(QWidget* context, Config config) {
    auto* dialog = new DynamicFieldEditorDialog(std::move(config), context ? context->window() : nullptr);
    fireAndForget(design::openDialog(dialog), QStringLiteral("field editor"));
    return dialog;
}

// The pointer to member ties a box to one text of the draft: &FieldEditorDraft::unit both fills
// the box and receives what is typed. No redraw is needed, since nothing else in the dialog
// depends on these texts.
design::NuvraTextField* DynamicFieldEditorDialog::addField(const char* labelKey, const char* hint,
                                                           QString FieldEditorDraft::*member, QWidget* parent) {
    // The hints are read as UTF-8 because some hold Arabic, Kurdish or Turkish letters, which
    // Latin-1 would garble.
    auto* box = panel_parts::textField(
        views::text(labelKey), QString::fromUtf8(hint), draft_.*member,
        [this, member](const QString& text) { draft_.*member = text; }, parent);
    setTextFieldReadOnly(box, config_.readOnly);
    // The label key doubles as the lookup key. redraw() asks for field("fieldUnitLabel") and
    // others by the same text, so a key must be unique and be renamed in both places.
    fields_.insert(QString::fromLatin1(labelKey), box);
    return box;
}

QWidget* DynamicFieldEditorDialog::identityTab() {
    QVBoxLayout* column = nullptr;
    QWidget* page = tabPage(column, this);
    QWidget* body = column->parentWidget();
    column->addWidget(addField("fieldCodeLabel", "e.g. hemoglobin_level", &FieldEditorDraft::code, body));
    column->addLayout(
        panel_parts::pairRow(addField("fieldNameArLabel", "اسم الحقل بالعربية", &FieldEditorDraft::nameAr, body),
                             addField("fieldNameEnLabel", "Field Name in English", &FieldEditorDraft::nameEn, body)));
    column->addLayout(panel_parts::pairRow(addField("fieldNameKuLabel", "Navê qadê bi kurdî", &FieldEditorDraft::nameKu, body),
                                           addField("fieldNameTrLabel", "Alan adı Türkçe", &FieldEditorDraft::nameTr, body)));
    column->addWidget(
        addField("fieldGroupLabel", "e.g. Complete Blood Count / Patient Info", &FieldEditorDraft::groupName, body));
    column->addStretch(1);
    return page;
}

QWidget* DynamicFieldEditorDialog::typeTab() {
    QVBoxLayout* column = nullptr;
    QWidget* page = tabPage(column, this);
    QWidget* body = column->parentWidget();
    const auto theme = design::controlThemeFor(this);

    // Created with just a label; redraw() supplies the types, the current value and the change
    // callback.
    type_ = new design::NuvraDropdown<QString>(
        {.label = views::text("fieldTypeLabel")}, [](const QString& code) { return code; }, body);
    column->addWidget(type_);
    column->addWidget(addField("fieldUnitLabel", "e.g. mg/dL, g/L, mmol/L, %", &FieldEditorDraft::unit, body));
    column->addWidget(addField("fieldFormulaLabel", "e.g. (hematocrit * 10) / rbc_count", &FieldEditorDraft::formula, body));

    // Title, entry box and chips share one parent, so a single setVisible() in redraw() shows or
    // hides the whole block.
    optionsBlock_ = new QWidget(body);
    auto* options = design::flushColumn(optionsBlock_);
    options->addWidget(views::label(views::text("fieldOptionsTitle"), optionsBlock_, true, theme.onSurface));
    // This box has no change callback: its text is not part of the draft until addTypedOption()
    // takes it over. An option typed but not added is therefore not saved by Apply.
    optionBox_ = panel_parts::textField(views::text("addOptionLabel"), QStringLiteral("Option text"), {}, {}, optionsBlock_);
    addOption_ = panel_parts::addButton(
        views::text("btnAdd"), [this] { addTypedOption(); }, optionsBlock_, true);
    auto* addRow = new QHBoxLayout();
    addRow->addWidget(optionBox_, 1);
    addRow->addWidget(addOption_, 0, Qt::AlignBottom);
    options->addLayout(addRow);
    chipRow_ = new QHBoxLayout();
    chipRow_->setSpacing(6);
    options->addLayout(chipRow_);
    column->addWidget(optionsBlock_);

    auto* switches = new QHBoxLayout();
    // The handlers store the asked-for position in the draft, and redraw() then sets the switch
    // from there, so the draft decides what is shown.
    switches->addWidget(switchRow(
        views::text("fieldRequiredSwitch"), required_,
        [this](bool on) {
            draft_.isRequired = on;
            redraw();
        },
        body));
    switches->addWidget(switchRow(
        views::text("fieldVisibleSwitch"), visible_,
        [this](bool on) {
            draft_.isVisible = on;
            redraw();
        },
        body));
    column->addLayout(switches);
    column->addStretch(1);
    return page;
}

QWidget* DynamicFieldEditorDialog::rulesTab() {
    QVBoxLayout* column = nullptr;
    QWidget* page = tabPage(column, this);
    QWidget* body = column->parentWidget();
    // The row is a widget of its own so that both limits can be hidden without leaving an empty
    // line in the column.
    rangeRow_ = new QWidget(body);
    auto* range = panel_parts::pairRow(addField("validationMinLabel", "e.g. 0.0", &FieldEditorDraft::minimum, rangeRow_),
                                       addField("validationMaxLabel", "e.g. 100.0", &FieldEditorDraft::maximum, rangeRow_));
    // A layout placed directly on a widget gets the style's margins unless it has its own. Zero
    // keeps the two boxes level with the pattern box below.
    range->setContentsMargins(0, 0, 0, 0);
    rangeRow_->setLayout(range);
    column->addWidget(rangeRow_);
    column->addWidget(addField("validationRegexLabel", "e.g. ^[A-Z0-9]+$", &FieldEditorDraft::pattern, body));
    column->addStretch(1);
    return page;
}

void DynamicFieldEditorDialog::chooseType(const QString& code) {
    if (config_.readOnly) return;
    // Just the type changes. Texts and options that the new type does not show stay in the draft,
    // so choosing the old type again brings them back.
    draft_.selectedType = code;
    redraw();
}

void DynamicFieldEditorDialog::addTypedOption() {
    // When the draft refuses the text, it stays in the box for the user to correct.
    if (!draft_.addOption(optionBox_->text())) return;
    panel_parts::showText(optionBox_, {});
    redraw();
}

// Can be called any number of times: it derives the controls from the draft and does not change
// the draft itself. A type that is not registered has no descriptor, which gives the "tune" icon
// and hides the controls that depend on a type's abilities.
void DynamicFieldEditorDialog::redraw() {
    const auto theme = design::controlThemeFor(this);
    const std::optional<FieldTypeDescriptor> descriptor = DynamicFieldTypeRegistry::get(draft_.selectedType);
    headerIconName_ = descriptor ? descriptor->icon.name : QStringLiteral("tune");
    views::setIcon(headerIcon_, headerIconName_, 24, theme.primary);

    std::vector<design::NuvraDropdownOption<QString>> options;
    for (const FieldTypeDescriptor& type : DynamicFieldTypeRegistry::getAll()) {
        // The temporary made by toLatin1() lives until the end of this full expression, so the
        // pointer from constData() is still valid inside views::text(). Storing that pointer in a
        // variable first would leave it dangling.
        options.push_back(
            {type.code, views::text(type.labelKey.toLatin1().constData()) + QStringLiteral(" (") + type.code + QLatin1Char(')')});
    }
    design::NuvraDropdown<QString>::Params typeParams{
        .label = views::text("fieldTypeLabel"), .value = draft_.selectedType, .options = std::move(options)};
    // Without a callback the dropdown has nothing to report to in a read-only dialog; chooseType()
    // checks the flag as well.
    if (!config_.readOnly) typeParams.onChanged = [this](const QString& code) { chooseType(code); };
    type_->setParams(std::move(typeParams));

    field("fieldUnitLabel")->setVisible(descriptor && descriptor->supportsUnit);
    field("fieldFormulaLabel")->setVisible(descriptor && descriptor->supportsFormula);
    const bool range = descriptor && descriptor->supportsRange;
    rangeRow_->setVisible(range);
    field("validationMinLabel")->setVisible(range);
    field("validationMaxLabel")->setVisible(range);
    field("validationRegexLabel")->setVisible(descriptor && descriptor->supportsPattern);
    optionsBlock_->setVisible(descriptor && descriptor->supportsOptions);

    // The old chips are deleted later and not at once, because redraw() can run inside the
    // deleteRequested signal of one of them. Destroying the sender there would leave it running on
    // freed memory.
    design::clearLayout(chipRow_, design::TakenWidgets::hiddenUnparentedThenDeletedLater, design::NestedLayouts::emptied);
    optionChips_.clear();
    for (qsizetype i = 0; i < draft_.staticOptions.size(); ++i) {
        auto* chip =
            new design::NuvraChip(draft_.staticOptions[i],
                                  config_.readOnly ? design::NuvraChipKind::choice : design::NuvraChipKind::tag, optionsBlock_);
        // The index is captured by value and stays right because the chips are rebuilt after each
        // change. With A, B and C, removing B calls removeOption(1), and C then gets a new chip
        // with index 1.
        connect(chip, &design::NuvraChip::deleteRequested, this, [this, i] {
            draft_.removeOption(i);
            redraw();
        });
        chipRow_->addWidget(chip);
        optionChips_.append(chip);
    }
    // The row was emptied above, so the stretch that keeps the chips together at its start has to
    // be added again.
    chipRow_->addStretch(1);

    required_->setChecked(draft_.isRequired);
    visible_->setChecked(draft_.isVisible);
    required_->setEnabled(!config_.readOnly);
    visible_->setEnabled(!config_.readOnly);
}

void DynamicFieldEditorDialog::applyAndClose() {
    if (config_.readOnly) return;
    // The original field is passed along as the base for the new one. onSave runs before accept(),
    // so the caller has the new field by the time the dialog reports that it was accepted.
    const DynamicFieldDefinitionDTO field = draft_.toField(config_.field);
    if (config_.onSave) config_.onSave(field);
    accept();
}

}  // namespace nuvra::dynamic_builder
