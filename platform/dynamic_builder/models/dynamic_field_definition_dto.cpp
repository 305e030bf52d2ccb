/*
 * Converts one field of a definition to and from JSON, and copies, compares and hashes it. Reading
 * fills a default-built value key by key, and writing puts the keys out in a fixed order. Equality
 * and hash cover the same members and must stay in step, so a new member has to be added to
 * reading, writing, operator== and qHash together. The rule for localized names is shared with the
 * definition, which is why its header is included here.
 */
#include "platform/dynamic_builder/models/dynamic_field_definition_dto.h"

#include "platform/dynamic_builder/models/copy_with_change.h"
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"
#include "platform/dynamic_builder/models/json_reading.h"
#include "platform/dynamic_builder/models/json_value_equality.h"

namespace nuvra::dynamic_builder {

namespace {

// Chooses by presence, not by content: {"name_ar": "", "label_ar": "x"} gives the empty name,
// while a missing or null name gives "x". Since toJson writes only the name keys, a label moves to
// its name key at the next save.
QString nameWithLabelFallback(const Json& json, std::string_view nameKey, std::string_view labelKey) {
    if (!json_read::isAbsent(json, nameKey)) {
        return json_read::text(json, nameKey);
    }
    return json_read::text(json, labelKey);
}

using copy_with::apply;

}  // namespace

// The readers for booleans, integers and objects throw JsonTypeError on a wrong kind. The
// exception leaves this function, so the caller never gets a partly filled field.
DynamicFieldDefinitionDTO DynamicFieldDefinitionDTO::fromJson(const Json& json) {
    DynamicFieldDefinitionDTO f;
    f.fieldCode = json_read::text(json, "field_code");
    // Upper-casing happens on reading only; copyWith stores a type exactly as passed.
    f.dataType = json_read::text(json, "data_type", QStringLiteral("TEXT")).toUpper();
    f.nameAr = nameWithLabelFallback(json, "name_ar", "label_ar");
    f.nameEn = nameWithLabelFallback(json, "name_en", "label_en");
    f.nameKu = json_read::text(json, "name_ku");
    f.nameTr = json_read::text(json, "name_tr");
    f.description = json_read::text(json, "description");
    f.category = json_read::text(json, "category", QStringLiteral("GENERAL"));
    f.isRequired = json_read::boolean(json, "is_required", false);
    f.isVisible = json_read::boolean(json, "is_visible", true);
    f.isReadOnly = json_read::boolean(json, "is_read_only", false);
    // Kept as raw JSON, since a default may be of any kind, for example 12.5 in a numeric field.
    f.defaultValue = json_read::valueAt(json, "default_value");
    f.displayOrder = json_read::integer(json, "display_order", 0);
    f.groupName = json_read::text(json, "group_name");
    f.unit = json_read::text(json, "unit");
    // Stays without a value when the key is absent, which keeps "no formula" apart from an empty
    // formula.
    f.calculationFormula = json_read::optionalText(json, "calculation_formula");
    f.validationRules = json_read::object(json, "validation_rules");
    f.referenceRange = json_read::object(json, "reference_range");
    const Json& source = json_read::valueAt(json, "data_source");
    // Anything but an object leaves the default descriptor and doesn't fail the read. Wrong kinds
    // inside the object still throw, such as a text for static_options.
    if (source.is_object()) {
        f.dataSource = DynamicDataSourceDescriptor::fromJson(source);
    }
    f.customProperties = json_read::object(json, "custom_properties");
    return f;
}

Json DynamicFieldDefinitionDTO::toJson() const {
    // The JSON type keeps insertion order, so the order of these pairs is the order in the output.
    // An unset formula is written as null instead of being left out.
    return Json{{"field_code", toStdString(fieldCode)},
                {"data_type", toStdString(dataType)},
                {"name_ar", toStdString(nameAr)},
                {"name_en", toStdString(nameEn)},
                {"name_ku", toStdString(nameKu)},
                {"name_tr", toStdString(nameTr)},
                {"description", toStdString(description)},
                {"category", toStdString(category)},
                {"is_required", isRequired},
                {"is_visible", isVisible},
                {"is_read_only", isReadOnly},
                {"default_value", defaultValue},
                {"display_order", displayOrder},
                {"group_name", toStdString(groupName)},
                {"unit", toStdString(unit)},
                {"calculation_formula", calculationFormula ? Json(toStdString(*calculationFormula)) : Json()},
                {"validation_rules", validationRules},
                {"reference_range", referenceRange},
                {"data_source", dataSource.toJson()},
                {"custom_properties", customProperties}};
}

// Description, category, default value, reference range and custom properties have no argument
// here and pass to the copy unchanged.
DynamicFieldDefinitionDTO DynamicFieldDefinitionDTO::copyWith(const Changes& c) const {
    DynamicFieldDefinitionDTO f = *this;
    apply(f.fieldCode, c.fieldCode);
    apply(f.dataType, c.dataType);
    apply(f.nameAr, c.nameAr);
    apply(f.nameEn, c.nameEn);
    apply(f.nameKu, c.nameKu);
    apply(f.nameTr, c.nameTr);
    apply(f.isRequired, c.isRequired);
    apply(f.isVisible, c.isVisible);
    apply(f.isReadOnly, c.isReadOnly);
    apply(f.displayOrder, c.displayOrder);
    apply(f.groupName, c.groupName);
    apply(f.unit, c.unit);
    // The target is itself optional, so the whole optional is assigned. An empty argument keeps
    // the formula; an empty text replaces it with a present but empty one, so a formula can't be
    // unset this way.
    if (c.calculationFormula) {
        f.calculationFormula = c.calculationFormula;
    }
    apply(f.validationRules, c.validationRules);
    apply(f.dataSource, c.dataSource);
    return f;
}

QString DynamicFieldDefinitionDTO::getLocalizedName(const QString& languageCode) const {
    return localizedName(languageCode, nameAr, nameEn, nameKu, nameTr);
}

bool DynamicFieldDefinitionDTO::operator==(const DynamicFieldDefinitionDTO& o) const {
    // JSON members go through jsonValuesEqual because a plain comparison would see key order:
    // {"a": 1, "b": 2} has to equal {"b": 2, "a": 1.0}.
    return fieldCode == o.fieldCode && dataType == o.dataType && nameAr == o.nameAr && nameEn == o.nameEn && nameKu == o.nameKu &&
           nameTr == o.nameTr && description == o.description && category == o.category && isRequired == o.isRequired &&
           isVisible == o.isVisible && isReadOnly == o.isReadOnly && jsonValuesEqual(defaultValue, o.defaultValue) &&
           displayOrder == o.displayOrder && groupName == o.groupName && unit == o.unit &&
           calculationFormula == o.calculationFormula && jsonValuesEqual(validationRules, o.validationRules) &&
           jsonValuesEqual(referenceRange, o.referenceRange) && dataSource == o.dataSource &&
           jsonValuesEqual(customProperties, o.customProperties);
}

// Must give equal hashes for fields that operator== calls equal, so the JSON members use
// jsonValueHash, the partner of jsonValuesEqual.
std::size_t qHash(const DynamicFieldDefinitionDTO& v, std::size_t seed) {
    seed = qHashMulti(seed, v.fieldCode, v.dataType, v.nameAr, v.nameEn, v.nameKu, v.nameTr, v.description, v.category,
                      v.isRequired, v.isVisible, v.isReadOnly);
    // The first result seeds this call, so members from both groups count. Hashing has_value
    // beside the text separates a missing formula from an empty one, as equality does.
    return qHashMulti(seed, jsonValueHash(v.defaultValue), v.displayOrder, v.groupName, v.unit,
                      v.calculationFormula.value_or(QString()), v.calculationFormula.has_value(),
                      jsonValueHash(v.validationRules), jsonValueHash(v.referenceRange), qHash(v.dataSource),
                      jsonValueHash(v.customProperties));
}

}  // namespace nuvra::dynamic_builder
