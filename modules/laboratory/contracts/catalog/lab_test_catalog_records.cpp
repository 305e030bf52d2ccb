/*
 * Maps the test catalog records to and from JSON through one field table per record, used by both
 * readRecord and writeRecord. Versions contain parameters and parameters contain rules, so reading
 * or writing a version walks down all three levels. Because one table serves both directions, a
 * changed key alters what is accepted and what is sent together. Identifiers are the exception:
 * they are read from two keys and written under one.
 */
#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

namespace {

// A record's id is read from "uuid" first.
QString uuidOrKey(const Json& json, std::string_view key, const QString& fallback) {
    // A null "uuid" does not block the second key: {"uuid":null,"id":"v-1"} gives "v-1".
    return firstText(json, {"uuid", key}).value_or(fallback);
}

using Rule = LabResultEvaluationRuleDTO;
// A rule is written with its id under "uuid", while parameters and versions use "id". Bounds may
// arrive as text: "1.5" becomes 1.5, and "abc" leaves the bound empty.
constexpr auto kRuleFields =
    jsonFields(jsonField("uuid", &Rule::id, fieldrule::firstText<"id">), jsonField("rule_code", &Rule::ruleCode, fieldrule::text),
               jsonField("evaluation_type", &Rule::evaluationType, fieldrule::text),
               jsonField("min_value", &Rule::minValue, fieldrule::realFromText),
               jsonField("max_value", &Rule::maxValue, fieldrule::realFromText),
               jsonField("expected_text", &Rule::expectedText, fieldrule::optionalText),
               jsonField("expression", &Rule::expression, fieldrule::optionalText),
               jsonField("context_criteria", &Rule::contextCriteria, fieldrule::objectOrEmpty));

using Parameter = LabTestParameterDefinitionDTO;
// display_order also accepts text: "3" gives 3, "x" gives 0, and the number 2.9 gives 2.
constexpr auto kParameterFields = jsonFields(
    jsonField("id", &Parameter::id, uuidOrKey), jsonField("code", &Parameter::code, fieldrule::text),
    jsonField("name_ar", &Parameter::nameAr, fieldrule::text), jsonField("name_en", &Parameter::nameEn, fieldrule::text),
    jsonField("value_type", &Parameter::valueType, fieldrule::text),
    jsonField("unit_code", &Parameter::unitCode, fieldrule::optionalText),
    jsonField("default_method_id", &Parameter::defaultMethodId, fieldrule::optionalText),
    jsonField("is_required", &Parameter::isRequired, fieldrule::trueUnlessFalse),
    jsonField("display_order", &Parameter::displayOrder, fieldrule::countFromText),
    jsonField("evaluation_rules", &Parameter::evaluationRules, fieldrule::records<LabResultEvaluationRuleDTO, ListRule::strict>));

// A parameter without rules leaves the list out.
struct ParameterWriter : LabFieldWriter {
    using LabFieldWriter::operator();
    // This overload handles only the rule list; the using-declaration keeps the base overloads
    // visible for the other member types. Leaving the key out loses nothing, as a missing list
    // reads back as empty.
    void operator()(Json& out, const std::string& key, const std::vector<LabResultEvaluationRuleDTO>& value) const {
        if (!value.empty()) out[key] = recordsJson(value);
    }
};

using Version = LabTestVersionDTO;
// Only a JSON false clears is_active; the text "false", 0 and null leave it true.
constexpr auto kVersionFields = jsonFields(
    jsonField("id", &Version::id, uuidOrKey), jsonField("test_definition_id", &Version::testDefinitionId, fieldrule::text),
    jsonField("version_number", &Version::versionNumber, fieldrule::text),
    jsonField("name_ar", &Version::nameAr, fieldrule::text), jsonField("name_en", &Version::nameEn, fieldrule::text),
    jsonField("parameters", &Version::parameters, fieldrule::records<LabTestParameterDefinitionDTO, ListRule::strict>),
    jsonField("configuration", &Version::configuration, fieldrule::objectOrEmpty),
    jsonField("is_active", &Version::isActive, fieldrule::trueUnlessFalse));

}  // namespace

LabResultEvaluationRuleDTO LabResultEvaluationRuleDTO::fromJson(const Json& json) {
    return readRecord<LabResultEvaluationRuleDTO>(json, kRuleFields);
}

Json LabResultEvaluationRuleDTO::toJson() const { return writeRecord(*this, kRuleFields); }

LabTestParameterDefinitionDTO LabTestParameterDefinitionDTO::fromJson(const Json& json) {
    return readRecord<LabTestParameterDefinitionDTO>(json, kParameterFields);
}

Json LabTestParameterDefinitionDTO::toJson() const { return writeRecord(*this, kParameterFields, ParameterWriter{}); }

LabTestVersionDTO LabTestVersionDTO::fromJson(const Json& json) { return readRecord<LabTestVersionDTO>(json, kVersionFields); }

// operator== compares this output, so a member without a row in the table would not count towards
// equality.
Json LabTestVersionDTO::toJson() const { return writeRecord(*this, kVersionFields); }

// The copy keeps its id, names and parameters, and the source is left unchanged. The configuration
// is replaced as a whole, not merged with the old one.
LabTestVersionDTO LabTestVersionDTO::copyWith(Json newConfiguration, bool active) const {
    LabTestVersionDTO copy = *this;
    copy.configuration = std::move(newConfiguration);
    copy.isActive = active;
    return copy;
}

}  // namespace nuvra::lab
