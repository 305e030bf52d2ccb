/*
 * Converts a mapping to and from JSON without trimming or refusing anything, so a number is read
 * as text and written back as a string.
 */
#include "nuvra_documents/src/contracts/field_mapping.h"

#include "nuvra_documents/src/contracts/json_text_form.h"

namespace nuvra::documents {

FieldMapping FieldMapping::fromJson(const Json& json) {
    return {memberTextForm(json, "sourceField"), memberTextForm(json, "targetRole")};
}

Json FieldMapping::toJson() const { return {{"sourceField", toStdString(sourceField)}, {"targetRole", toStdString(targetRole)}}; }

}  // namespace nuvra::documents
