#include "modules/laboratory/contracts/report_templates/lab_report_template_records.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

namespace {

qint64 wholeNumberOr(const Json& json, std::string_view key, qint64 fallback) {
    return optionalIntegerFromText(json, key).value_or(fallback);
}

}  // namespace

LabReportPlaceholderDTO LabReportPlaceholderDTO::fromJson(const Json& json) {
    LabReportPlaceholderDTO placeholder;
    placeholder.path = text(json, "path");
    placeholder.token = text(json, "token");
    placeholder.label = text(json, "label");
    placeholder.kind = text(json, "kind", placeholder.kind);
    placeholder.closingToken = optionalText(json, "closing_token");
    return placeholder;
}

LabExistingReportTemplateDTO LabExistingReportTemplateDTO::fromJson(const Json& json) {
    LabExistingReportTemplateDTO stored;
    stored.templateName = text(json, "template_name");
    stored.versionNumber = wholeNumberOr(json, "version_number", stored.versionNumber);
    stored.status = text(json, "status", stored.status);
    stored.fileName = text(json, "file_name", stored.fileName);
    stored.fileSize = wholeNumberOr(json, "file_size", stored.fileSize);
    return stored;
}

LabReportFieldCatalogDTO LabReportFieldCatalogDTO::fromJson(const Json& json) {
    LabReportFieldCatalogDTO catalog;
    if (const Json* placeholders = findMember(json, "placeholders")) {
        if (!placeholders->is_array()) throw LabRecordReadError("placeholders must be a list");
        for (const Json& entry : *placeholders) {
            if (entry.is_object()) catalog.placeholders.push_back(LabReportPlaceholderDTO::fromJson(entry));
        }
    }
    if (auto stored = optionalObject(json, "existing_template")) {
        catalog.existingTemplate = LabExistingReportTemplateDTO::fromJson(*stored);
    }
    return catalog;
}

LabReportTemplateValidationDTO LabReportTemplateValidationDTO::fromJson(const Json& json) {
    const Json* inner = findMember(json, "data");
    const Json& source = inner != nullptr && inner->is_object() ? *inner : json;
    LabReportTemplateValidationDTO verdict;
    verdict.detectedPlaceholders = textList(source, "detected_placeholders", ListRule::strict);
    verdict.invalidPlaceholders = textList(source, "invalid_placeholders", ListRule::strict);
    verdict.canPublish = trueOnly(source, "can_publish");
    return verdict;
}

}  // namespace nuvra::lab
