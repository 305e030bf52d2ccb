#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::theme {

struct ComponentTokenField {
    QString type = QStringLiteral("string");
    // A literal or a reference text beginning with "@".
    std::optional<Json> defaultValue;
    bool required = false;
    std::optional<QString> description;

    static ComponentTokenField fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ComponentTokenField&) const = default;
};

struct ComponentTokenDefinition {
    QString componentId;
    QString schemaVersion = QStringLiteral("1.0.0");
    OrderedMap<ComponentTokenField> fields;
    std::optional<QString> description;

    static ComponentTokenDefinition fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ComponentTokenDefinition&) const = default;
};

// Component id to definition, in insertion order.
class ComponentTokenRegistry {
public:
    ComponentTokenRegistry() = default;
    explicit ComponentTokenRegistry(std::vector<ComponentTokenDefinition> definitions);

    static ComponentTokenRegistry fromJson(const Json& json);
    Json toJson() const;

    const std::vector<ComponentTokenDefinition>& definitions() const { return definitions_; }
    // The definition stored under `componentId`, or nullptr.
    const ComponentTokenDefinition* find(const QString& componentId) const;
    // The key each definition is stored under, in registry order.
    const std::vector<QString>& keys() const { return keys_; }
    bool isEmpty() const { return definitions_.empty(); }

    // The fixed registry of the shared controls (fifteen components).
    static const ComponentTokenRegistry& standard();

    bool operator==(const ComponentTokenRegistry&) const = default;

private:
    void add(const QString& key, ComponentTokenDefinition definition);
    std::vector<QString> keys_;
    std::vector<ComponentTokenDefinition> definitions_;
};

}  // namespace nuvra::theme
