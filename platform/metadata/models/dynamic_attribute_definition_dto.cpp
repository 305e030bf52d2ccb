/*
 * Reads an attribute definition from JSON and writes it back under the keys it was read from.
 * Reading passes fallbacks, some of them fixed words such as STRING and some taken from another
 * key. Writing puts out the full set of keys, and the hash is taken over that output, so a change
 * to toJson changes the hash as well.
 */
#include "platform/metadata/models/dynamic_attribute_definition_dto.h"

#include "platform/dynamic_builder/models/json_reading.h"
#include "platform/metadata/models/wire_text.h"

#include <QHash>

namespace nuvra::metadata {

namespace {

namespace read = dynamic_builder::json_read;

// Keeps no value apart from empty text: the first becomes null, the second "".
Json optionalText(const std::optional<QString>& value) { return value ? Json(toStdString(*value)) : Json(nullptr); }

}  // namespace

DynamicAttributeDefinitionDTO DynamicAttributeDefinitionDTO::fromJson(const Json& json) {
    DynamicAttributeDefinitionDTO d;
    // The id stands in when there is no uuid; toJson then writes it as "uuid".
    d.uuid = wireText(json, "uuid", wireText(json, "id"));
    d.attributeCode = wireText(json, "attribute_code");
    // Needs attributeCode from the line above: a definition with code SIZE and no display name is
    // shown as SIZE.
    d.displayName = wireText(json, "display_name", d.attributeCode);
    // Upper-cased, so "string" and "STRING" give one type. Category, scope type and status get no
    // such step here.
    d.dataType = wireText(json, "data_type", QStringLiteral("STRING")).toUpper();
    d.targetEntityType = wireText(json, "target_entity_type");
    d.category = wireText(json, "category", QStringLiteral("GENERAL"));
    d.isRequired = read::boolean(json, "is_required", false);
    d.isSearchable = read::boolean(json, "is_searchable", true);
    d.isFilterable = read::boolean(json, "is_filterable", true);
    d.defaultValue = read::strictText(json, "default_value");
    d.scopeType = wireText(json, "scope_type", QStringLiteral("GLOBAL"));
    d.scopeId = read::strictText(json, "scope_id");
    d.status = wireText(json, "status", QStringLiteral("ACTIVE"));
    d.version = read::integer(json, "version", 1);
    // Copies, so a record never shares the decoded answer's objects.
    d.configurationJson = read::object(json, "configuration_json");
    d.validationRulesJson = read::object(json, "validation_rules_json");
    d.layoutRulesJson = read::object(json, "layout_rules_json");
    d.displayNameAr = wireText(json, "display_name_ar");
    d.displayNameEn = wireText(json, "display_name_en");
    return d;
}

// The keys must stay in step with fromJson, or a member is lost when a record is written and read
// again.
Json DynamicAttributeDefinitionDTO::toJson() const {
    return Json{{"uuid", toStdString(uuid)},
                {"attribute_code", toStdString(attributeCode)},
                {"display_name", toStdString(displayName)},
                {"data_type", toStdString(dataType)},
                {"target_entity_type", toStdString(targetEntityType)},
                {"category", toStdString(category)},
                {"is_required", isRequired},
                {"is_searchable", isSearchable},
                {"is_filterable", isFilterable},
                {"default_value", optionalText(defaultValue)},
                {"scope_type", toStdString(scopeType)},
                {"scope_id", optionalText(scopeId)},
                {"status", toStdString(status)},
                {"version", version},
                {"configuration_json", configurationJson},
                {"validation_rules_json", validationRulesJson},
                {"layout_rules_json", layoutRulesJson},
                {"display_name_ar", toStdString(displayNameAr)},
                {"display_name_en", toStdString(displayNameEn)}};
}

// Nested configuration and rules count too, since the whole record is dumped. That work is
// repeated at each call, so hashing costs more as the maps grow. toJson must not write anything
// that equality ignores, or equal records could hash apart.
size_t qHash(const DynamicAttributeDefinitionDTO& definition, size_t seed) {
    return ::qHash(QByteArray::fromStdString(definition.toJson().dump()), seed);
}

}  // namespace nuvra::metadata
