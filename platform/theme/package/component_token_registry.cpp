/*
 * Reads and writes component token definitions as JSON and keeps them in a registry that remembers
 * insertion order. Reading is forgiving: entries that are not objects are skipped and missing
 * members take defaults. Both ways of filling a registry, from a list and from JSON, go through
 * add, which holds the one-definition-per-key rule.
 */
#include "platform/theme/package/component_token_registry.h"

#include "platform/theme/package/theme_json.h"

namespace nuvra::theme {

using namespace themejson;

ComponentTokenField ComponentTokenField::fromJson(const Json& json) {
    ComponentTokenField field;
    field.type = readText(json, "type", QStringLiteral("string"));
    if (const Json* value = member(json, "defaultValue")) field.defaultValue = *value;
    field.required = readFlag(json, "required", false);
    field.description = readOptionalText(json, "description");
    return field;
}

Json ComponentTokenField::toJson() const {
    Json out{{"type", utf8(type)}};
    // Tests whether a default exists, not what it holds, so a default of 0 or false is still
    // written.
    if (defaultValue) out["defaultValue"] = *defaultValue;
    out["required"] = required;
    if (description) out["description"] = utf8(*description);
    return out;
}

ComponentTokenDefinition ComponentTokenDefinition::fromJson(const Json& json) {
    ComponentTokenDefinition definition;
    // "id" is consulted just when "componentId" is missing. An empty componentId still wins and
    // leaves the id empty.
    definition.componentId = member(json, "componentId") != nullptr ? readText(json, "componentId") : readText(json, "id");
    definition.schemaVersion = readText(json, "schemaVersion", QStringLiteral("1.0.0"));
    if (const Json* fields = objectMember(json, "fields")) {
        for (const auto& [name, value] : fields->items()) {
            // append does not look for duplicates; this relies on the member names of one JSON
            // object being distinct.
            if (value.is_object()) definition.fields.append(fromUtf8(name), ComponentTokenField::fromJson(value));
        }
    }
    definition.description = readOptionalText(json, "description");
    return definition;
}

Json ComponentTokenDefinition::toJson() const {
    Json fieldsJson = Json::object();
    for (const auto& [name, field] : fields) fieldsJson[utf8(name)] = field.toJson();
    Json out{{"componentId", utf8(componentId)}, {"schemaVersion", utf8(schemaVersion)}, {"fields", std::move(fieldsJson)}};
    if (description) out["description"] = utf8(*description);
    return out;
}

ComponentTokenRegistry::ComponentTokenRegistry(std::vector<ComponentTokenDefinition> definitions) {
    for (auto& definition : definitions) {
        // The key is copied before the move, because add takes it by reference and would otherwise
        // read from a definition that may already be moved from.
        const QString key = definition.componentId;
        add(key, std::move(definition));
    }
}

// Keeps keys_ and definitions_ in step: index i in one belongs to index i in the other. A repeated
// key replaces the definition but keeps its first position.
void ComponentTokenRegistry::add(const QString& key, ComponentTokenDefinition definition) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            definitions_[i] = std::move(definition);
            return;
        }
    }
    keys_.push_back(key);
    definitions_.push_back(std::move(definition));
}

// The pointer leads into definitions_, so it must not be kept longer than the registry.
const ComponentTokenDefinition* ComponentTokenRegistry::find(const QString& componentId) const {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == componentId) return &definitions_[i];
    }
    return nullptr;
}

ComponentTokenRegistry ComponentTokenRegistry::fromJson(const Json& json) {
    ComponentTokenRegistry registry;
    if (!json.is_object()) return registry;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_object()) continue;
        ComponentTokenDefinition definition = ComponentTokenDefinition::fromJson(value);
        // Stored under its own id, or under the member's key when it has none.
        const QString storeKey = definition.componentId.isEmpty() ? fromUtf8(key) : definition.componentId;
        // Two members naming the same id collapse into one: if "a" and "b" both say "card", b's
        // definition remains, in a's place.
        registry.add(storeKey, std::move(definition));
    }
    return registry;
}

Json ComponentTokenRegistry::toJson() const {
    Json out = Json::object();
    for (std::size_t i = 0; i < keys_.size(); ++i) out[utf8(keys_[i])] = definitions_[i].toJson();
    return out;
}

}  // namespace nuvra::theme
