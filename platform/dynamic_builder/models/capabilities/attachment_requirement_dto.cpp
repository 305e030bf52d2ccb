/*
 * Reads one attachment requirement from JSON and writes it back. Members of a fresh object start
 * at their header defaults, and the reader replaces them with what the record holds; a value of
 * the wrong kind throws before anything is returned.
 */
#include "platform/dynamic_builder/models/capabilities/attachment_requirement_dto.h"

#include "platform/dynamic_builder/models/json_reading.h"

namespace nuvra::dynamic_builder {

AttachmentRequirementDTO AttachmentRequirementDTO::fromJson(const Json& json) {
    AttachmentRequirementDTO r;
    r.requirementId = json_read::text(json, "requirement_id");
    r.titleAr = json_read::text(json, "title_ar");
    r.titleEn = json_read::text(json, "title_en");
    r.description = json_read::text(json, "description");
    r.isRequired = json_read::boolean(json, "is_required", false);
    // The guard keeps the four default extensions when the key is absent. A present but empty list
    // replaces them and stays empty.
    if (!json_read::isAbsent(json, "allowed_extensions")) r.allowedExtensions = json_read::textList(json, "allowed_extensions");
    r.maxFileSizeMb = json_read::integer(json, "max_file_size_mb", 10);
    return r;
}

Json AttachmentRequirementDTO::toJson() const {
    // Starting from an array rather than a null value makes an empty extension list go out as [].
    Json extensions = Json::array();
    for (const QString& extension : allowedExtensions) extensions.push_back(toStdString(extension));
    return Json{{"requirement_id", toStdString(requirementId)},
                {"title_ar", toStdString(titleAr)},
                {"title_en", toStdString(titleEn)},
                {"description", toStdString(description)},
                {"is_required", isRequired},
                {"allowed_extensions", std::move(extensions)},
                {"max_file_size_mb", maxFileSizeMb}};
}

}  // namespace nuvra::dynamic_builder
