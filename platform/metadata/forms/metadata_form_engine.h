#pragma once

#include "platform/metadata/metadata_schema/metadata_schema.h"
#include "platform/metadata/runtime/field_renderer_registry.h"

#include <QVariantMap>
#include <QWidget>

namespace nuvra::metadata {

// A whole schema as a form, sections one below the other. It keeps no state:
// the owner stores each changed value and builds the form again.
class MetadataFormRenderer final : public QWidget {
    Q_OBJECT
public:
    MetadataFormRenderer(const MetadataEntitySchema& schema, const QVariantMap& values, FieldValueChanged onChanged,
                         QWidget* parent = nullptr);
};

}  // namespace nuvra::metadata
