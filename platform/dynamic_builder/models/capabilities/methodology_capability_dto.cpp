/*
 * Converts a test's methods, their assignments and the default method code to and from JSON. Each
 * of the three records has one table pairing keys with members, and its fromJson and toJson both
 * run on that table, so reading and writing stay in step. The methodology table nests the other
 * two records as lists. fromCapabilities is the entry point for a whole capabilities object: it
 * finds the entry and hands it to fromJson.
 */
#include "platform/dynamic_builder/models/capabilities/methodology_capability_dto.h"

#include "platform/dynamic_builder/models/capabilities/capability_fields.h"
#include "platform/dynamic_builder/models/capabilities/lenient_json.h"
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"
#include "platform/dynamic_builder/models/json_reading.h"

namespace nuvra::dynamic_builder {

namespace {

namespace methodfields = capability_fields;

using Method = MethodDefinitionDTO;
// Each entry ties a key to a member and to the rule for converting it. A member added to the
// struct but not here would be lost on a round trip. The two unit entries use optionalText, which
// keeps an absent override distinct from an empty one.
constexpr auto kMethodFields = jsonFields(
    jsonField("code", &Method::code, methodfields::text), jsonField("name_ar", &Method::nameAr, methodfields::text),
    jsonField("name_en", &Method::nameEn, methodfields::text), jsonField("name_ku", &Method::nameKu, methodfields::text),
    jsonField("name_tr", &Method::nameTr, methodfields::text), jsonField("standard", &Method::standard, methodfields::text),
    jsonField("version", &Method::version, methodfields::text),
    jsonField("description", &Method::description, methodfields::text),
    jsonField("effective_from", &Method::effectiveFrom, methodfields::dateTime),
    jsonField("effective_to", &Method::effectiveTo, methodfields::dateTime),
    jsonField("is_active", &Method::isActive, methodfields::boolean),
    jsonField("unit_override", &Method::unitOverride, methodfields::optionalText),
    jsonField("unit_override_justification", &Method::unitOverrideJustification, methodfields::optionalText));

using MethodAssignment = TestMethodAssignmentDTO;
// An assignment refers to its method by code and version text; nothing here checks that such a
// method exists in the methods list.
constexpr auto kMethodAssignmentFields =
    jsonFields(jsonField("method_code", &MethodAssignment::methodCode, methodfields::text),
               jsonField("method_version", &MethodAssignment::methodVersion, methodfields::text),
               jsonField("is_default", &MethodAssignment::isDefault, methodfields::boolean),
               jsonField("effective_from", &MethodAssignment::effectiveFrom, methodfields::dateTime),
               jsonField("effective_to", &MethodAssignment::effectiveTo, methodfields::dateTime),
               jsonField("applicable_specimens", &MethodAssignment::applicableSpecimens, methodfields::textList));

using Methodology = MethodologyCapabilityDTO;
// default_method_code is likewise read as plain text, without being matched against the methods or
// against the is_default marks of the assignments.
constexpr auto kMethodologyFields =
    jsonFields(jsonField("methods", &Methodology::methods, methodfields::records<MethodDefinitionDTO>),
               jsonField("assignments", &Methodology::assignments, methodfields::records<TestMethodAssignmentDTO>),
               jsonField("default_method_code", &Methodology::defaultMethodCode, methodfields::text));

}  // namespace

MethodDefinitionDTO MethodDefinitionDTO::fromJson(const Json& json) {
    return readJsonRecord<MethodDefinitionDTO>(json, kMethodFields);
}

Json MethodDefinitionDTO::toJson() const { return writeJsonRecord(*this, kMethodFields, methodfields::Writer{}); }

QString MethodDefinitionDTO::getLocalizedName(const QString& languageCode) const {
    // The names are passed in the order ar, en, ku, tr. Swapping two of them would show a name in
    // the wrong language.
    return localizedName(languageCode, nameAr, nameEn, nameKu, nameTr);
}

TestMethodAssignmentDTO TestMethodAssignmentDTO::fromJson(const Json& json) {
    return readJsonRecord<TestMethodAssignmentDTO>(json, kMethodAssignmentFields);
}

Json TestMethodAssignmentDTO::toJson() const { return writeJsonRecord(*this, kMethodAssignmentFields, methodfields::Writer{}); }

MethodologyCapabilityDTO MethodologyCapabilityDTO::fromJson(const Json& json) {
    return readJsonRecord<MethodologyCapabilityDTO>(json, kMethodologyFields);
}

MethodologyCapabilityDTO MethodologyCapabilityDTO::fromCapabilities(const Json& capabilitiesData) {
    const Json& entry = json_read::valueAt(capabilitiesData, kCapabilityKey);
    // A missing entry and one of another kind, such as an array, both give a default-constructed
    // capability, so the caller can't tell them apart from the result. An empty object does go
    // through fromJson.
    return entry.is_object() ? fromJson(entry) : MethodologyCapabilityDTO{};
}

Json MethodologyCapabilityDTO::toJson() const { return writeJsonRecord(*this, kMethodologyFields, methodfields::Writer{}); }

}  // namespace nuvra::dynamic_builder
