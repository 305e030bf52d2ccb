/*
 * Maps type names to functions that build the input control of a form field. The table is one
 * process-wide list, filled by the default registration, which must run before a lookup can find
 * anything. A renderer takes the label and current value, builds the control under the given
 * parent widget, and reports changes through the callback under the field's key.
 */
#include "platform/metadata/runtime/field_renderer_registry.h"

#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/details/nuvra_date_picker.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"

#include <QCheckBox>
#include <QDateTime>

#include <utility>
#include <vector>

namespace nuvra::metadata {

namespace {

using Entries = std::vector<std::pair<QString, FieldRenderer>>;

// A local static is created on first use, so the list exists whichever caller comes first, even
// during static initialization.
Entries& registry() {
    static Entries entries;
    return entries;
}

FieldRenderer textRenderer(const char* hintPrefix) {
    const QString prefix = QString::fromLatin1(hintPrefix);
    return [prefix](QWidget* context, const MetadataFieldConfig& config, const QVariant& value,
                    const FieldValueChanged& onChanged) -> QWidget* {
        design::NuvraTextFieldParams params;
        params.label = config.label;
        // With the prefix "Enter " and the label "Body Weight" the hint reads "Enter body weight";
        // the prefix must bring its own trailing space.
        params.hint = prefix + config.label.toLower();
        params.initialValue = value.isValid() ? value.toString() : QString();
        // The key and callback are copied because `config` and `onChanged` are references that may
        // be gone by the time the user types.
        params.onChanged = [key = config.key, onChanged](const QString& text) { onChanged(key, text); };
        return new design::NuvraTextField(std::move(params), context);
    };
}

QWidget* selectRenderer(QWidget* context, const MetadataFieldConfig& config, const QVariant& value,
                        const FieldValueChanged& onChanged) {
    design::NuvraDropdown<QString>::Params params;
    params.label = config.label;
    for (const QString& option : config.options.value_or(QStringList())) params.options.push_back({option, option});
    if (value.isValid()) {
        // A present value is passed on without being checked against the options.
        params.value = value.toString();
    } else if (!params.options.empty()) {
        // Shows the first option but does not report it, so the caller has no value for the field
        // until the user makes a choice.
        params.value = params.options.front().value;
    }
    params.onChanged = [key = config.key, onChanged](const QString& chosen) { onChanged(key, chosen); };
    return new design::NuvraDropdown<QString>(
        std::move(params), [](const QString& text) { return text; }, context);
}

QWidget* dateRenderer(QWidget* context, const MetadataFieldConfig& config, const QVariant& value,
                      const FieldValueChanged& onChanged) {
    design::NuvraDatePickerParams params;
    params.label = config.label;
    // Only a date-time is accepted; text such as "2024-05-06" leaves the picker without a date.
    if (value.typeId() == QMetaType::QDateTime) params.value = value.toDateTime().date();
    // Reports midnight of the chosen day as a date-time, the one type the check above accepts, so
    // a reported value can be shown again.
    params.onChanged = [key = config.key, onChanged](const QDate& date) { onChanged(key, QDateTime(date, QTime(0, 0))); };
    return new design::NuvraDatePicker(std::move(params), context);
}

QWidget* booleanRenderer(QWidget* context, const MetadataFieldConfig& config, const QVariant& value,
                         const FieldValueChanged& onChanged) {
    auto* box = new QCheckBox(config.label, context);
    // The type check comes first because QVariant would convert the text "true" to true; only a
    // real boolean ticks the box.
    box->setChecked(value.typeId() == QMetaType::Bool && value.toBool());
    // Connected after the initial state is set, so building the box reports nothing.
    QObject::connect(box, &QCheckBox::toggled, box, [key = config.key, onChanged](bool checked) { onChanged(key, checked); });
    return box;
}

}  // namespace

void FieldRendererRegistry::initDefaults() {
    Entries& entries = registry();
    // Makes repeated calls harmless: no name is entered twice.
    if (!entries.empty()) return;
    entries = {
        {QStringLiteral("text"), textRenderer("Enter ")},
        {QStringLiteral("number"), textRenderer("Enter ")},
        {QStringLiteral("decimal"), textRenderer("Enter ")},
        {QStringLiteral("select"), selectRenderer},
        {QStringLiteral("date"), dateRenderer},
        {QStringLiteral("boolean"), booleanRenderer},
        {QStringLiteral("entity_reference"), textRenderer("Enter or select ")},
        {QStringLiteral("lookup"), textRenderer("Lookup or type ")},
    };
}

std::optional<FieldRenderer> FieldRendererRegistry::getRenderer(const QString& typeName) {
    // The stored names are in lower case and compared exactly, so "Entity_Reference" finds
    // "entity_reference".
    const QString name = typeName.toLower();
    for (const auto& [key, renderer] : registry()) {
        if (key == name) return renderer;
    }
    return std::nullopt;
}

QStringList FieldRendererRegistry::registeredNames() {
    QStringList names;
    for (const auto& entry : registry()) names << entry.first;
    return names;
}

}  // namespace nuvra::metadata
