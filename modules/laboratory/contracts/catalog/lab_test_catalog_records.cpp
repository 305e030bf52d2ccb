#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

namespace {

QString recordId(const Json& json) { return firstText(json, {"uuid", "id"}).value_or(QString()); }

void putIfSet(Json& out, const char* key, const std::optional<double>& value) {
    if (value) out[key] = *value;
}

}  // namespace

LabResultEvaluationRuleDTO LabResultEvaluationRuleDTO::fromJson(const Json& json) {
    LabResultEvaluationRuleDTO rule;
    rule.id = recordId(json);
    rule.ruleCode = text(json, "rule_code");
    rule.evaluationType = text(json, "evaluation_type", rule.evaluationType);
    rule.minValue = optionalRealFromText(json, "min_value");
    rule.maxValue = optionalRealFromText(json, "max_value");
    rule.expectedText = optionalText(json, "expected_text");
    rule.expression = optionalText(json, "expression");
    rule.contextCriteria = objectOrEmpty(json, "context_criteria");
    return rule;
}

Json LabResultEvaluationRuleDTO::toJson() const {
    Json out = Json::object();
    out["uuid"] = textJson(id);
    out["rule_code"] = textJson(ruleCode);
    out["evaluation_type"] = textJson(evaluationType);
    putIfSet(out, "min_value", minValue);
    putIfSet(out, "max_value", maxValue);
    lab::putIfSet(out, "expected_text", expectedText);
    lab::putIfSet(out, "expression", expression);
    out["context_criteria"] = contextCriteria;
    return out;
}

LabTestParameterDefinitionDTO LabTestParameterDefinitionDTO::fromJson(const Json& json) {
    LabTestParameterDefinitionDTO parameter;
    parameter.id = recordId(json);
    parameter.code = text(json, "code");
    parameter.nameAr = text(json, "name_ar");
    parameter.nameEn = text(json, "name_en");
    parameter.valueType = text(json, "value_type", parameter.valueType);
    parameter.unitCode = optionalText(json, "unit_code");
    parameter.defaultMethodId = optionalText(json, "default_method_id");
    parameter.isRequired = trueUnlessFalse(json, "is_required");
    parameter.displayOrder = countFromText(json, "display_order", 0);
    parameter.evaluationRules =
        recordList<LabResultEvaluationRuleDTO>(json, "evaluation_rules", ListRule::strict, &LabResultEvaluationRuleDTO::fromJson);
    return parameter;
}

Json LabTestParameterDefinitionDTO::toJson() const {
    Json out = Json::object();
    out["id"] = textJson(id);
    out["code"] = textJson(code);
    out["name_ar"] = textJson(nameAr);
    out["name_en"] = textJson(nameEn);
    out["value_type"] = textJson(valueType);
    lab::putIfSet(out, "unit_code", unitCode);
    lab::putIfSet(out, "default_method_id", defaultMethodId);
    out["is_required"] = isRequired;
    out["display_order"] = displayOrder;
    if (!evaluationRules.empty()) out["evaluation_rules"] = recordsJson(evaluationRules);
    return out;
}

LabTestVersionDTO LabTestVersionDTO::fromJson(const Json& json) {
    LabTestVersionDTO version;
    version.id = recordId(json);
    version.testDefinitionId = text(json, "test_definition_id");
    version.versionNumber = text(json, "version_number", version.versionNumber);
    version.nameAr = text(json, "name_ar");
    version.nameEn = text(json, "name_en");
    version.parameters =
        recordList<LabTestParameterDefinitionDTO>(json, "parameters", ListRule::strict, &LabTestParameterDefinitionDTO::fromJson);
    version.configuration = objectOrEmpty(json, "configuration");
    version.isActive = trueUnlessFalse(json, "is_active");
    return version;
}

Json LabTestVersionDTO::toJson() const {
    Json out = Json::object();
    out["id"] = textJson(id);
    out["test_definition_id"] = textJson(testDefinitionId);
    out["version_number"] = textJson(versionNumber);
    out["name_ar"] = textJson(nameAr);
    out["name_en"] = textJson(nameEn);
    out["parameters"] = recordsJson(parameters);
    out["configuration"] = configuration;
    out["is_active"] = isActive;
    return out;
}

LabTestVersionDTO LabTestVersionDTO::copyWith(Json newConfiguration, bool active) const {
    LabTestVersionDTO copy = *this;
    copy.configuration = std::move(newConfiguration);
    copy.isActive = active;
    return copy;
}

}  // namespace nuvra::lab
