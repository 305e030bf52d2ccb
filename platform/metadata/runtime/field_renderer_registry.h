#pragma once

#include "platform/metadata/metadata_schema/metadata_schema.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

namespace nuvra::metadata {

// Reports a field's new value under its value key.
using FieldValueChanged = std::function<void(const QString& key, const QVariant& value)>;
// Builds the control of one field under `context` showing `value` (invalid: absent).
using FieldRenderer = std::function<QWidget*(QWidget* context, const MetadataFieldConfig& config, const QVariant& value,
                                             const FieldValueChanged& onChanged)>;

// The process-wide map from type name to renderer, filled once and never cleared.
class FieldRendererRegistry {
public:
    // Registers the eight default renderers when the registry is empty.
    static void initDefaults();
    // The renderer under the name in lower case; never fills the registry.
    static std::optional<FieldRenderer> getRenderer(const QString& typeName);
    // The registered names in registration order.
    static QStringList registeredNames();
};

}  // namespace nuvra::metadata
