/*
 * Edits one turnaround time as a number field, a unit dropdown and a summary line. A user edit
 * redraws the controls, then writes a changed definition to the host through the callback.
 * Definitions come back in through setDefinition, which reloads the controls only when needed, so
 * that unfinished typing survives the round trip. The stored entry last seen and a flag set by the
 * last write decide that.
 */
#include "platform/dynamic_builder/capability_panels/dynamic_turnaround_panel.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_parts.h"
#include "platform/dynamic_builder/models/capabilities/turnaround_capability_dto.h"
#include "platform/dynamic_builder/models/json_reading.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/text_field_read_only.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {
namespace {

// Every unit other than MINUTES and HOURS gets the days text, so a unit added to the DTO needs a
// branch of its own here.
QString unitLabel(const QString& unit) {
    if (unit == QLatin1String("MINUTES")) return panel_parts::labText("unit_minutes");
    if (unit == QLatin1String("HOURS")) return panel_parts::labText("unit_hours");
    return panel_parts::labText("unit_days");
}

}  // namespace

DynamicTurnaroundPanel::DynamicTurnaroundPanel(ChangeAction onChanged, QWidget* parent)
    : DynamicBuilderPanel(parent), onChanged_(std::move(onChanged)), selectedUnit_(TurnaroundCapabilityDTO::defaultUnit()) {
    QVBoxLayout* column = views::scrollingColumn(this);
    QWidget* body = column->parentWidget();
    const auto theme = design::controlThemeFor(this);

    auto* content = new QWidget(body);
    auto* inner = design::flushColumn(content, 12);
    auto* titleRow = new QHBoxLayout();
    titleRow->addWidget(views::icon(QStringLiteral("timer"), 22, theme.primary, content));
    titleRow->addWidget(
        views::label(panel_parts::labText("lbl_tat_title"), content, true, theme.onSurface, theme.type.titleMedium.pixelSize), 1);
    inner->addLayout(titleRow);
    auto* hint = views::label(panel_parts::labText("lbl_tat_hint"), content, false, theme.muted);
    hint->setWordWrap(true);
    inner->addWidget(hint);

    design::NuvraTextFieldParams valueParams;
    valueParams.label = panel_parts::labText("lbl_tat_value");
    valueParams.keyboardType = design::NuvraKeyboardType::number;
    // The redraw comes first because writeBack can lead the host straight back into setDefinition,
    // which may replace the text; the final redraw then belongs to the reloaded text.
    valueParams.onChanged = [this](const QString&) {
        redraw();
        writeBack();
    };
    value_ = new design::NuvraTextField(std::move(valueParams), content);
    // Starts with a label only. Options, value and handler arrive with the first redraw.
    unit_ = new design::NuvraDropdown<QString>(
        {.label = panel_parts::labText("lbl_tat_unit")}, [](const QString& unit) { return unit; }, content);
    inner->addLayout(panel_parts::pairRow(value_, unit_));
    summary_ = views::label({}, content, true, theme.onSurface);
    summary_->setObjectName(QStringLiteral("turnaroundSummary"));
    inner->addWidget(summary_);

    column->addWidget(views::raisedCard(content));
    column->addStretch(1);
}

void DynamicTurnaroundPanel::setDefinition(const DynamicDefinitionDTO& definition, bool readOnly) {
    const Json& entry = json_read::valueAt(definition.capabilitiesData, TurnaroundCapabilityDTO::kCapabilityKey);
    // Compares with entry_, the entry of the previous call, because writeBack has already replaced
    // definition_. With 12 stored, typing "12x" removes the entry, so the field reloads as empty.
    // A following "0" leaves it absent, so the "0" stays visible with its error. The flag covers
    // equal entries: "07" over a stored 7 stores 7 again and must still reload as "7".
    const bool reload = !definition_ || entry != entry_ || lastWriteStoredTime_;
    // Good for one call only; left set, it would reload over later unfinished input.
    lastWriteStoredTime_ = false;
    entry_ = entry;
    definition_ = definition;
    readOnly_ = readOnly;
    setTextFieldReadOnly(value_, readOnly);
    // Must precede redraw, which reads the field's text and selectedUnit_.
    if (reload) load(definition);
    redraw();
}

void DynamicTurnaroundPanel::load(const DynamicDefinitionDTO& definition) {
    const auto stored = TurnaroundCapabilityDTO::fromCapabilities(definition.capabilitiesData);
    // The stored text is shown even when it is not acceptable: 2.5 appears as "2.5" and redraw
    // then marks it.
    panel_parts::showText(value_, stored ? stored->valueText() : QString());
    selectedUnit_ = stored ? stored->knownUnitOrDefault() : TurnaroundCapabilityDTO::defaultUnit();
}

void DynamicTurnaroundPanel::redraw() {
    const QString text = value_->text();
    // Empty text counts as acceptable, so a blank field shows no error. That is why the summary
    // below also tests for emptiness.
    const bool valid = TurnaroundCapabilityDTO::isAcceptableValueText(text);
    panel_parts::setFieldError(value_, valid ? std::nullopt : std::optional<QString>(panel_parts::labText("lbl_tat_invalid")));

    std::vector<design::NuvraDropdownOption<QString>> options;
    for (const QString& unit : TurnaroundCapabilityDTO::units()) options.push_back({unit, unitLabel(unit)});
    design::NuvraDropdown<QString>::Params params{
        .label = panel_parts::labText("lbl_tat_unit"), .value = selectedUnit_, .options = std::move(options)};
    // Read-only: no handler, so the dropdown is disabled.
    if (!readOnly_) {
        params.onChanged = [this](const QString& unit) {
            selectedUnit_ = unit;
            redraw();
            writeBack();
        };
    }
    unit_->setParams(std::move(params));

    const QString trimmed = text.trimmed();
    summary_->setText(!trimmed.isEmpty() && valid ? panel_parts::labText("lbl_tat_summary") + QStringLiteral(": ") + trimmed +
                                                        QLatin1Char(' ') + unitLabel(selectedUnit_)
                                                  : panel_parts::labText("lbl_tat_none"));
}

void DynamicTurnaroundPanel::writeBack() {
    // Without a definition there is nothing to base the change on.
    if (!definition_ || readOnly_) return;
    const Json capabilities =
        TurnaroundCapabilityDTO::capabilitiesWith(definition_->capabilitiesData, value_->text(), selectedUnit_);
    // True only if a time was stored, not if the entry was removed. It has to be set before the
    // callback, since setDefinition may read it during that call.
    lastWriteStoredTime_ = json_read::valueAt(capabilities, TurnaroundCapabilityDTO::kCapabilityKey).is_object();
    // A separate copy goes to the host, because a setDefinition made during the callback assigns
    // definition_. For the same reason the callback comes last: nothing here may overwrite the
    // state it leaves.
    const DynamicDefinitionDTO changed = definition_->copyWith({.capabilitiesData = capabilities});
    definition_ = changed;
    onChanged_(changed);
}

}  // namespace nuvra::dynamic_builder
