#pragma once

#include "platform/metadata/runtime/field_renderer_registry.h"

namespace nuvra::metadata {

class MetadataFieldFactory {
public:
    // The registered renderer's control for the field's type, else a plain
    // labelled text field reporting what is typed.
    static QWidget* buildField(QWidget* context, const MetadataFieldConfig& config, const QVariant& value,
                               const FieldValueChanged& onChanged);
};

}  // namespace nuvra::metadata
