#pragma once

#include "platform/dynamic_builder/runtime/field_type_descriptor.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::dynamic_builder {

// Process-wide catalogue of field types, keyed by upper-case code and kept in
// first-registration order. The fourteen built-in types are added once, on
// the first lookup, even when something was registered before.
class DynamicFieldTypeRegistry {
public:
    DynamicFieldTypeRegistry() = delete;

    // Stores under the upper-cased code; an existing code keeps its place.
    static void registerType(const FieldTypeDescriptor& descriptor);
    // Lookup without regard to letter case.
    static std::optional<FieldTypeDescriptor> get(const QString& typeCode);
    static QList<FieldTypeDescriptor> getAll();

    // Empties the registry and its initialised flag. Tests only.
    static void resetForTesting();

private:
    static void ensureInitialized();
};

}  // namespace nuvra::dynamic_builder
