/*
 * Builds the control of a form field from its type, taking the registered renderer if there is one
 * and a plain text field otherwise.
 */
#include "platform/metadata/runtime/metadata_field_factory.h"

#include "platform/design_system/components/inputs/nuvra_text_field.h"

namespace nuvra::metadata {

QWidget* MetadataFieldFactory::buildField(QWidget* context, const MetadataFieldConfig& config, const QVariant& value,
                                          const FieldValueChanged& onChanged) {
    // Must come before the lookup, which never fills the registry itself; later calls return at
    // once.
    FieldRendererRegistry::initDefaults();
    if (const auto renderer = FieldRendererRegistry::getRenderer(metadataFieldTypeName(config.type))) {
        return (*renderer)(context, config, value, onChanged);
    }
    design::NuvraTextFieldParams params;
    params.label = config.label;
    // Copies the key and callback, since the control outlives this call and its reference
    // parameters.
    params.onChanged = [key = config.key, onChanged](const QString& text) { onChanged(key, text); };
    return new design::NuvraTextField(std::move(params), context);
}

}  // namespace nuvra::metadata
