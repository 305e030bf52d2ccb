#include "platform/dynamic_builder/models/capabilities/methodology_capability_dto.h"

#include "platform/dynamic_builder/models/capabilities/lenient_json.h"
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"
#include "platform/dynamic_builder/models/json_reading.h"

namespace nuvra::dynamic_builder {

MethodDefinitionDTO MethodDefinitionDTO::fromJson(const Json& json) {
    MethodDefinitionDTO method;
    method.code = json_read::text(json, "code");
    method.nameAr = json_read::text(json, "name_ar");
    method.nameEn = json_read::text(json, "name_en");
    method.nameKu = json_read::text(json, "name_ku");
    method.nameTr = json_read::text(json, "name_tr");
    method.standard = json_read::text(json, "standard", method.standard);
    method.version = json_read::text(json, "version", method.version);
    method.description = json_read::text(json, "description");
    method.effectiveFrom = json_read::dateTime(json, "effective_from");
    method.effectiveTo = json_read::dateTime(json, "effective_to");
    method.isActive = lenient::boolean(json, "is_active", true);
    method.unitOverride = json_read::optionalText(json, "unit_override");
    method.unitOverrideJustification = json_read::optionalText(json, "unit_override_justification");
    return method;
}

Json MethodDefinitionDTO::toJson() const {
    Json json = Json::object();
    json["code"] = toStdString(code);
    json["name_ar"] = toStdString(nameAr);
    json["name_en"] = toStdString(nameEn);
    json["name_ku"] = toStdString(nameKu);
    json["name_tr"] = toStdString(nameTr);
    json["standard"] = toStdString(standard);
    json["version"] = toStdString(version);
    json["description"] = toStdString(description);
    json["effective_from"] = lenient::dateTime(effectiveFrom);
    json["effective_to"] = lenient::dateTime(effectiveTo);
    json["is_active"] = isActive;
    json["unit_override"] = lenient::optionalText(unitOverride);
    json["unit_override_justification"] = lenient::optionalText(unitOverrideJustification);
    return json;
}

QString MethodDefinitionDTO::getLocalizedName(const QString& languageCode) const {
    return localizedName(languageCode, nameAr, nameEn, nameKu, nameTr);
}

TestMethodAssignmentDTO TestMethodAssignmentDTO::fromJson(const Json& json) {
    TestMethodAssignmentDTO assignment;
    assignment.methodCode = json_read::text(json, "method_code");
    assignment.methodVersion = json_read::text(json, "method_version", assignment.methodVersion);
    assignment.isDefault = lenient::boolean(json, "is_default", false);
    assignment.effectiveFrom = json_read::dateTime(json, "effective_from");
    assignment.effectiveTo = json_read::dateTime(json, "effective_to");
    assignment.applicableSpecimens = lenient::textList(json, "applicable_specimens");
    return assignment;
}

Json TestMethodAssignmentDTO::toJson() const {
    Json specimens = Json::array();
    for (const QString& specimen : applicableSpecimens) specimens.push_back(toStdString(specimen));
    Json json = Json::object();
    json["method_code"] = toStdString(methodCode);
    json["method_version"] = toStdString(methodVersion);
    json["is_default"] = isDefault;
    json["effective_from"] = lenient::dateTime(effectiveFrom);
    json["effective_to"] = lenient::dateTime(effectiveTo);
    json["applicable_specimens"] = std::move(specimens);
    return json;
}

MethodologyCapabilityDTO MethodologyCapabilityDTO::fromJson(const Json& json) {
    MethodologyCapabilityDTO capability;
    for (const Json& method : lenient::objectElements(json, "methods"))
        capability.methods.append(MethodDefinitionDTO::fromJson(method));
    for (const Json& assignment : lenient::objectElements(json, "assignments"))
        capability.assignments.append(TestMethodAssignmentDTO::fromJson(assignment));
    capability.defaultMethodCode = json_read::text(json, "default_method_code");
    return capability;
}

MethodologyCapabilityDTO MethodologyCapabilityDTO::fromCapabilities(const Json& capabilitiesData) {
    const Json& entry = json_read::valueAt(capabilitiesData, kCapabilityKey);
    return entry.is_object() ? fromJson(entry) : MethodologyCapabilityDTO{};
}

Json MethodologyCapabilityDTO::toJson() const {
    Json methodList = Json::array();
    for (const MethodDefinitionDTO& method : methods) methodList.push_back(method.toJson());
    Json assignmentList = Json::array();
    for (const TestMethodAssignmentDTO& assignment : assignments) assignmentList.push_back(assignment.toJson());
    Json json = Json::object();
    json["methods"] = std::move(methodList);
    json["assignments"] = std::move(assignmentList);
    json["default_method_code"] = toStdString(defaultMethodCode);
    return json;
}

}  // namespace nuvra::dynamic_builder
