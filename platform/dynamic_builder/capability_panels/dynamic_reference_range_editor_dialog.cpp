/*
 * Builds a three-tab form over a ReferenceRangeDraft taken from the config's range, and turns that
 * draft into a range only when Apply runs. Text fields, dropdowns and chips write straight into
 * draft members, so no step collects values from the widgets at the end. Two follow-up calls keep
 * the rest in step: refresh() after a change of type or target field, redrawAcceptableValues()
 * after a change of the value list. The tabs must all be built before the first refresh(), which
 * touches widgets from two of them. In read-only mode the handlers that would change the draft are
 * left out or return early, and Apply hands nothing over.
 */
#include "platform/dynamic_builder/capability_panels/dynamic_reference_range_editor_dialog.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/capability_panels/reference_range_texts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/text_field_read_only.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {
namespace {

// Pairs a range type with the text key its chip is labelled from.
struct TypeChoice {
    DynamicRangeType::Value type;
    const char* key;
};
// The order here is the order of the chips. refresh() compares typeChips_[i] with kTypes[i], so
// the definition tab must append one chip per entry in this sequence.
constexpr TypeChoice kTypes[] = {
    {DynamicRangeType::numeric, "rangeTypeNumeric"},
    {DynamicRangeType::demographic, "rangeTypeDemographic"},
    {DynamicRangeType::qualitative, "rangeTypeQualitative"},
};

using Options = std::vector<design::NuvraDropdownOption<QString>>;

// Used for choices that change one draft member and nothing else on screen. Read-only leaves
// onChanged unset, so a pick has no way into the draft.
design::NuvraDropdown<QString>* choiceDropdown(const QString& label, const QString& value, Options options, bool readOnly,
                                               std::function<void(const QString&)> onChosen, QWidget* parent) {
    design::NuvraDropdown<QString>::Params params{.label = label, .value = value, .options = std::move(options)};
    if (!readOnly) params.onChanged = std::move(onChosen);
    return new design::NuvraDropdown<QString>(
        std::move(params), [](const QString& v) { return v; }, parent);
}

// A tab's page: a scrolling column.
QVBoxLayout* pageColumn(QWidget*& page) {
    // Made without a parent: the constructor puts the page into the QStackedWidget, which takes it
    // over. The pointer is a reference parameter because the caller needs both the page and the
    // column inside it.
    page = new QWidget();
    return views::scrollingColumn(page, 12);
}

}  // namespace

// The draft is read from config_ and not from the parameter, which has been moved from by then.
// This relies on config_ being declared before draft_, since members are initialised in
// declaration order.
DynamicReferenceRangeEditorDialog::DynamicReferenceRangeEditorDialog(Config config, QWidget* parent)
    : QDialog(parent), config_(std::move(config)), draft_(ReferenceRangeDraft::from(config_.range, config_.fields)) {
    setMaximumSize(720, 680);
    resize(720, 620);
    const QString title = views::text(config_.isNew ? "dialogAddReferenceRange" : "dialogEditReferenceRange");
    auto* column = panel_parts::editorDialogColumn(this, title);
    close_ = panel_parts::addIconTitleRow(this, column, QStringLiteral("insert_chart"), title);

    // Tabs and pages are added in pairs because currentChanged passes the tab's index straight to
    // the stack. A page added without its tab would shift every later one.
    tabs_ = new QTabBar(this);
    tabs_->setExpanding(false);
    pages_ = new QStackedWidget(this);
    tabs_->addTab(views::text("tabRangeDefinition"));
    pages_->addWidget(definitionTab());
    tabs_->addTab(views::text("tabRangeApplicability"));
    pages_->addWidget(applicabilityTab());
    tabs_->addTab(views::text("tabRangeSpecification"));
    pages_->addWidget(specificationTab());
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    column->addWidget(tabs_);
    column->addWidget(pages_, 1);

    // The Apply handler goes through applyAndClose(), the same path a direct caller takes. In
    // read-only mode there is no Apply button and apply_ is null.
    const panel_parts::CancelApplyButtons buttons =
        panel_parts::addCancelApplyRow(column, this, config_.readOnly, [this] { applyAndClose(); });
    cancel_ = buttons.cancel;
    apply_ = buttons.apply;
    // Runs last: it needs the type chips and both value groups from the first tab and the unit
    // label from the third.
    refresh();
}

// Nothing waits for the task, since the outcome travels through onApply. The returned pointer is
// for use while the dialog is open and must not be deleted by the caller.
DynamicReferenceRangeEditorDialog* DynamicReferenceRangeEditorDialog::showOver(QWidget* context, Config config) {
    auto* dialog = new DynamicReferenceRangeEditorDialog(std::move(config), context);
    fireAndForget(design::openDialog(dialog), QStringLiteral("reference range editor"));
    return dialog;
}

// The member pointer ties a field to one draft string in both directions: it gives the starting
// text and receives each change. The draft thus holds raw text, even for numbers, and conversion
// waits for toRange(); "abc" as the lower bound is accepted here and yields no bound on Apply. The
// label key is also the map key, so a key used twice would leave only the later field reachable
// through field().
design::NuvraTextField* DynamicReferenceRangeEditorDialog::addField(const char* labelKey, const char* hint,
                                                                    QString ReferenceRangeDraft::*member, QWidget* parent) {
    auto* field = panel_parts::textField(
        views::text(labelKey), QString::fromUtf8(hint), draft_.*member,
        [this, member](const QString& text) { draft_.*member = text; }, parent);
    setTextFieldReadOnly(field, config_.readOnly);
    fields_.insert(QString::fromLatin1(labelKey), field);
    return field;
}

// Null for a key that no addField() call used.
design::NuvraTextField* DynamicReferenceRangeEditorDialog::field(const QString& labelKey) const {
    return fields_.value(labelKey);
}

// Sets target_, typeChips_, both value groups, valueFlow_ and, when editable, addValue_. The
// widgets belong to the column's own parent, which scrolls inside the page, and not to the page
// itself.
QWidget* DynamicReferenceRangeEditorDialog::definitionTab() {
    QWidget* page = nullptr;
    QVBoxLayout* column = pageColumn(page);
    QWidget* body = column->parentWidget();
    const auto theme = design::controlThemeFor(this);

    Options targets;
    for (const DynamicFieldDefinitionDTO& f : config_.fields)
        targets.push_back({f.fieldCode, range_texts::targetFieldOptionLabel(f)});
    design::NuvraDropdown<QString>::Params params{.label = views::text("targetFieldLabel"), .options = std::move(targets)};
    // An empty code sets no value. A stored code that no field has is still passed on, and the
    // dropdown then offers it as its first option, so a range whose field is gone keeps its target
    // until another is chosen.
    if (!draft_.targetFieldCode.isEmpty()) params.value = draft_.targetFieldCode;
    if (!config_.readOnly) {
        params.onChanged = [this](const QString& code) {
            draft_.targetFieldCode = code;
            // The unit line on the specification tab depends on the target and has to follow it.
            refresh();
        };
    }
    target_ = new design::NuvraDropdown<QString>(
        std::move(params), [](const QString& v) { return v; }, body);
    column->addWidget(target_);

    column->addWidget(views::label(views::text("rangeTypeLabel"), body, true, theme.onSurface));
    auto* chips = new QHBoxLayout();
    for (const TypeChoice& choice : kTypes) {
        auto* chip = new design::NuvraChip(views::text(choice.key), design::NuvraChipKind::choice, body);
        connect(chip, &design::NuvraChip::clicked, this, [this, type = choice.type] {
            // refresh() also disables the chips in read-only mode; this check keeps the draft
            // unchanged even if a click signal arrives.
            if (config_.readOnly) return;
            draft_.rangeType = type;
            refresh();
        });
        typeChips_.append(chip);
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    column->addLayout(chips);

    // The qualitative fields share one container so that refresh() can show or hide them with a
    // single call; the numeric ones below do the same.
    qualitative_ = new QWidget(body);
    auto* q = design::flushColumn(qualitative_);
    q->addWidget(
        addField("expectedValueLabel", "e.g. NEGATIVE, PASS, NON-REACTIVE", &ReferenceRangeDraft::expectedValue, qualitative_));
    auto* addRow = new QHBoxLayout();
    design::NuvraTextField* newValue =
        addField("addAcceptableValueLabel", "e.g. NORMAL", &ReferenceRangeDraft::newAcceptableValue, qualitative_);
    addRow->addWidget(newValue, 1);
    if (!config_.readOnly) {
        // Exists only when editable, so addValue_ stays null in read-only mode.
        addValue_ = panel_parts::addButton(
            views::text("btnAdd"),
            [this, newValue] {
                // The draft decides what is added: a blank or an exact duplicate is dropped, while
                // "PASS" and "pass" both stay. The field then shows what the draft holds as the
                // new value, which keeps the two equal after the call.
                draft_.addAcceptableValue();
                panel_parts::showText(newValue, draft_.newAcceptableValue);
                redrawAcceptableValues();
            },
            qualitative_, true);
        addRow->addWidget(addValue_, 0, Qt::AlignBottom);
    }
    q->addLayout(addRow);
    auto* flowHost = new QWidget(qualitative_);
    valueFlow_ = new design::FlowLayout(flowHost);
    q->addWidget(flowHost);
    column->addWidget(qualitative_);

    numeric_ = new QWidget(body);
    auto* n = design::flushColumn(numeric_);
    n->addLayout(panel_parts::pairRow(addField("normalLowLabel", "e.g. 13.5", &ReferenceRangeDraft::normalLow, numeric_),
                                      addField("normalHighLabel", "e.g. 17.5", &ReferenceRangeDraft::normalHigh, numeric_)));
    n->addLayout(panel_parts::pairRow(addField("criticalLowLabel", "e.g. 7.0", &ReferenceRangeDraft::criticalLow, numeric_),
                                      addField("criticalHighLabel", "e.g. 20.0", &ReferenceRangeDraft::criticalHigh, numeric_)));
    column->addWidget(numeric_);

    // Sits outside both groups, so it is shown for each range type.
    column->addWidget(addField("textRangeLabel", "e.g. 13.5 - 17.5 g/dL (Adult Male)", &ReferenceRangeDraft::textRange, body));
    column->addStretch(1);
    // First fill from the stored values; valueFlow_ must exist by now.
    redrawAcceptableValues();
    return page;
}

// Nothing here needs refresh(), as no other widget depends on these values. In the option lists
// the first string is what the draft stores and the second is what the user sees, so "YEARS" is
// stored for "Years".
QWidget* DynamicReferenceRangeEditorDialog::applicabilityTab() {
    QWidget* page = nullptr;
    QVBoxLayout* column = pageColumn(page);
    QWidget* body = column->parentWidget();
    const auto theme = design::controlThemeFor(this);
    column->addWidget(views::label(views::text("applicabilityTitle"), body, true, theme.onSurface));
    auto* ages = new QHBoxLayout();
    ages->addWidget(addField("ageMinLabel", "e.g. 18", &ReferenceRangeDraft::ageMin, body), 1);
    ages->addWidget(addField("ageMaxLabel", "e.g. 65", &ReferenceRangeDraft::ageMax, body), 1);
    ages->addWidget(choiceDropdown(
                        views::text("ageUnitLabel"), draft_.ageUnit,
                        {{QStringLiteral("YEARS"), QStringLiteral("Years")},
                         {QStringLiteral("MONTHS"), QStringLiteral("Months")},
                         {QStringLiteral("DAYS"), QStringLiteral("Days")}},
                        config_.readOnly, [this](const QString& unit) { draft_.ageUnit = unit; }, body),
                    1);
    column->addLayout(ages);
    column->addWidget(choiceDropdown(
        views::text("sexApplicabilityLabel"), draft_.sex,
        {{QStringLiteral("ANY"), QStringLiteral("Any / All")},
         {QStringLiteral("MALE"), QStringLiteral("Male")},
         {QStringLiteral("FEMALE"), QStringLiteral("Female")}},
        config_.readOnly, [this](const QString& sex) { draft_.sex = sex; }, body));
    column->addLayout(panel_parts::pairRow(
        addField("specimenTypeLabel", "e.g. BLOOD, SERUM, CONCRETE, SOIL", &ReferenceRangeDraft::specimenType, body),
        addField("methodCodeLabel", "e.g. ASTM_C39, ELISA_01", &ReferenceRangeDraft::methodCode, body)));
    column->addStretch(1);
    return page;
}

QWidget* DynamicReferenceRangeEditorDialog::specificationTab() {
    QWidget* page = nullptr;
    QVBoxLayout* column = pageColumn(page);
    QWidget* body = column->parentWidget();
    const auto theme = design::controlThemeFor(this);
    // Created empty; refresh() writes the text once the target field is known.
    canonical_ = views::label({}, body, true, theme.onSurface);
    canonical_->setWordWrap(true);
    column->addWidget(canonical_);
    column->addWidget(
        addField("unitOverrideLabel", "Leave blank to use canonical field unit", &ReferenceRangeDraft::unitOverride, body));
    column->addWidget(addField("unitOverrideReasonLabel", "e.g. Standard ASTM C39 requires psi instead of MPa",
                               &ReferenceRangeDraft::unitOverrideReason, body));
    column->addStretch(1);
    return page;
}

// Brings the widgets in line with the draft's type and target. It only reads the draft, so it can
// be called after any change once all tabs exist.
void DynamicReferenceRangeEditorDialog::refresh() {
    for (int i = 0; i < typeChips_.size(); ++i) {
        // Every chip is set, not just the clicked one, which makes the choice exclusive. With a
        // qualitative draft only i = 2 matches, so chips 0 and 1 are cleared.
        typeChips_[i]->setSelected(kTypes[i].type == draft_.rangeType);
        typeChips_[i]->setEnabled(!config_.readOnly);
    }
    // Two groups serve three types: a demographic range shows the numeric bounds too. Hiding a
    // group clears nothing, so an upper bound of 10 typed before a switch to qualitative is still
    // part of the applied range.
    const bool qualitative = draft_.rangeType == DynamicRangeType::qualitative;
    qualitative_->setVisible(qualitative);
    numeric_->setVisible(!qualitative);
    // Null when no field has the target code. That case and a field with an empty unit both end in
    // the "no unit" text.
    const DynamicFieldDefinitionDTO* field = range_texts::matchedField(config_.fields, draft_.targetFieldCode);
    canonical_->setText(field && !field->unit.isEmpty() ? views::text("canonicalFieldUnit") + QStringLiteral(": ") + field->unit
                                                        : views::text("noCanonicalUnitDefined"));
}

// Replaces all chips, because each delete handler holds the position its value had when the chip
// was made. With "PASS" and "pass", deleting position 0 moves "pass" from 1 to 0, and its old
// handler would point past the end. Any change to the list must therefore be followed by this
// call.
void DynamicReferenceRangeEditorDialog::redrawAcceptableValues() {
    // Deleted later: this may run inside a chip's own delete signal.
    for (design::NuvraChip* chip : std::as_const(valueChips_)) {
        // Taken out of the layout and hidden at once, since the chip lives on until the event loop
        // deletes it and would otherwise stay visible beside its replacement.
        valueFlow_->removeWidget(chip);
        chip->hide();
        chip->deleteLater();
    }
    valueChips_.clear();
    QWidget* host = valueFlow_->parentWidget();
    for (qsizetype i = 0; i < draft_.acceptableValues.size(); ++i) {
        // Read-only values get a kind other than the deletable tag, and no delete handler either.
        const auto kind = config_.readOnly ? design::NuvraChipKind::suggestion : design::NuvraChipKind::tag;
        auto* chip = new design::NuvraChip(draft_.acceptableValues[i], kind, host);
        if (!config_.readOnly) {
            connect(chip, &design::NuvraChip::deleteRequested, this, [this, i] {
                draft_.acceptableValues.removeAt(i);
                redrawAcceptableValues();
            });
        }
        valueChips_.append(chip);
        valueFlow_->addWidget(chip);
    }
}

// The read-only check matters because this method is public and can be called without the button.
void DynamicReferenceRangeEditorDialog::applyAndClose() {
    if (config_.readOnly) return;
    // The stored range goes in as the base, so parts with no field in this dialog, such as the end
    // date and custom conditions, come through unchanged. The clock supplies the start date when
    // the range has none.
    const DynamicReferenceRangeDTO range = draft_.toRange(config_.range, panel_parts::clockOrSystem(config_.clock).now());
    // Called before accept(), so the receiver has the range before the dialog reports that it is
    // finished. Without a callback the dialog just closes.
    if (config_.onApply) config_.onApply(range);
    accept();
}

}  // namespace nuvra::dynamic_builder
