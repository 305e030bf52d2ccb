/*
 * Reads report template JSON into records through constexpr tables, where an entry ties a JSON key
 * to a member and a reading rule. The fromJson methods hand their table to readRecord, except for
 * the field catalog, which walks its list by hand and calls the placeholder and stored template
 * readers for the nested objects.
 */
#include "modules/laboratory/contracts/report_templates/lab_report_template_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

namespace {

// Has the shape of a field rule, so the tables can use it directly. Input that is no whole number,
// such as "two" or 2.5, yields the fallback, which leaves version_number at its default of 1.
qint64 wholeNumberOr(const Json& json, std::string_view key, const qint64& fallback) {
    return optionalIntegerFromText(json, key).value_or(fallback);
}

using Placeholder = LabReportPlaceholderDTO;
constexpr auto kPlaceholderFields =
    jsonFields(jsonField("path", &Placeholder::path, fieldrule::text), jsonField("token", &Placeholder::token, fieldrule::text),
               jsonField("label", &Placeholder::label, fieldrule::text), jsonField("kind", &Placeholder::kind, fieldrule::text),
               jsonField("closing_token", &Placeholder::closingToken, fieldrule::optionalText));

using StoredTemplate = LabExistingReportTemplateDTO;
constexpr auto kStoredTemplateFields = jsonFields(jsonField("template_name", &StoredTemplate::templateName, fieldrule::text),
                                                  jsonField("version_number", &StoredTemplate::versionNumber, wholeNumberOr),
                                                  jsonField("status", &StoredTemplate::status, fieldrule::text),
                                                  jsonField("file_name", &StoredTemplate::fileName, fieldrule::text),
                                                  jsonField("file_size", &StoredTemplate::fileSize, wholeNumberOr));

using Validation = LabReportTemplateValidationDTO;
// can_publish needs a real JSON true, so the string "true" does not allow publishing.
constexpr auto kValidationFields =
    jsonFields(jsonField("detected_placeholders", &Validation::detectedPlaceholders, fieldrule::strictTextList),
               jsonField("invalid_placeholders", &Validation::invalidPlaceholders, fieldrule::strictTextList),
               jsonField("can_publish", &Validation::canPublish, fieldrule::trueOnly));

}  // namespace

LabReportPlaceholderDTO LabReportPlaceholderDTO::fromJson(const Json& json) {
    return readRecord<LabReportPlaceholderDTO>(json, kPlaceholderFields);
}

LabExistingReportTemplateDTO LabExistingReportTemplateDTO::fromJson(const Json& json) {
    return readRecord<LabExistingReportTemplateDTO>(json, kStoredTemplateFields);
}

LabReportFieldCatalogDTO LabReportFieldCatalogDTO::fromJson(const Json& json) {
    LabReportFieldCatalogDTO catalog;
    // A JSON null is treated like a missing key and leaves the list empty, while any other
    // non-list value reaches the check below and throws.
    if (const Json* placeholders = findMember(json, "placeholders")) {
        if (!placeholders->is_array()) throw LabRecordReadError("placeholders must be a list");
        for (const Json& entry : *placeholders) {
            // Entries that are not objects are skipped without an error, so an index in the result
            // can differ from the index in the JSON.
            if (entry.is_object()) catalog.placeholders.push_back(LabReportPlaceholderDTO::fromJson(entry));
        }
    }
    // A value that is not an object, such as "x", reads as no stored template instead of failing
    // the whole catalog.
    if (auto stored = optionalObject(json, "existing_template")) {
        catalog.existingTemplate = LabExistingReportTemplateDTO::fromJson(*stored);
    }
    return catalog;
}

LabReportTemplateValidationDTO LabReportTemplateValidationDTO::fromJson(const Json& json) {
    const Json* inner = findMember(json, "data");
    // Uses the outer object when "data" is missing or not an object. The reference points into the
    // caller's json, so nothing is copied.
    const Json& source = inner != nullptr && inner->is_object() ? *inner : json;
    return readRecord<LabReportTemplateValidationDTO>(source, kValidationFields);
}

}  // namespace nuvra::lab
