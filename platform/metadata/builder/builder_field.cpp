/*
 * Converts attribute fields from API definitions into editor fields, and editor fields into
 * workspace draft entries. fromDto and draftFieldEntry are the two directions, while deletionEntry
 * needs only the attribute code. Draft entries carry neither the id and scope type nor the
 * inherited and dirty flags, so leaving out inherited fields is up to the caller.
 */
#include "platform/metadata/builder/builder_field.h"

namespace nuvra::metadata {

BuilderField BuilderField::fromDto(const DynamicAttributeDefinitionDTO& definition, bool inherited) {
    BuilderField field;
    field.id = definition.uuid;
    field.attributeCode = definition.attributeCode;
    // An empty Arabic name falls back to the neutral one, so "" with "Neutral" gives "Neutral".
    // The English name has no fallback and may stay empty.
    field.displayNameAr = definition.displayNameAr.isEmpty() ? definition.displayName : definition.displayNameAr;
    field.displayNameEn = definition.displayNameEn;
    field.type = typeFromApi(definition.dataType);
    field.scopeType = definition.scopeType;
    field.category = definition.category;
    field.required = definition.isRequired;
    field.inherited = inherited;
    field.defaultValue = definition.defaultValue;
    field.configuration = definition.configurationJson;
    field.validation = definition.validationRulesJson;
    field.layout = definition.layoutRulesJson;
    return field;
}

Json draftFieldEntry(const BuilderField& field) {
    // Arabic first, then English: "" and "Ready" give the display name "Ready", while
    // display_name_ar is still sent empty.
    const QString displayName = field.displayNameAr.isEmpty() ? field.displayNameEn : field.displayNameAr;
    // An unset default goes out as null, a set but empty one as "". A map that is not a JSON
    // object, such as null or an array, goes out as {}.
    return Json{{"attribute_code", toStdString(field.attributeCode)},
                {"display_name", toStdString(displayName)},
                {"display_name_ar", toStdString(field.displayNameAr)},
                {"display_name_en", toStdString(field.displayNameEn)},
                {"data_type", toStdString(apiName(field.type))},
                {"category", toStdString(field.category)},
                {"is_required", field.required},
                {"default_value", field.defaultValue ? Json(toStdString(*field.defaultValue)) : Json(nullptr)},
                {"configuration_json", field.configuration.is_object() ? field.configuration : Json::object()},
                {"validation_rules_json", field.validation.is_object() ? field.validation : Json::object()},
                {"layout_rules_json", field.layout.is_object() ? field.layout : Json::object()}};
}

Json deletionEntry(const QString& attributeCode) {
    return Json{{"attribute_code", toStdString(attributeCode)}, {"deleted", true}};
}

}  // namespace nuvra::metadata
