/*
 * Turns builder fields into the schema that the form renderer draws, with one entry per field and
 * all of them in a single section. Choices are read through the inspector's optionTexts, so the
 * preview and the inspector agree on what counts as a choice.
 */
#include "platform/metadata/builder/workspace/field_builder_preview.h"

#include "platform/metadata/builder/workspace/field_inspector_edits.h"

namespace nuvra::metadata::builder {

namespace {

MetadataFieldType previewType(DynamicFieldType type) {
    switch (type) {
    case DynamicFieldType::number: return MetadataFieldType::number;
    case DynamicFieldType::boolean: return MetadataFieldType::boolean;
    case DynamicFieldType::date:
    case DynamicFieldType::dateTime: return MetadataFieldType::date;
    case DynamicFieldType::select:
    case DynamicFieldType::multiSelect: return MetadataFieldType::select;
    case DynamicFieldType::text:
    case DynamicFieldType::json: return MetadataFieldType::text;
    }
    // Reached only by a value outside the cases above, which then draws as text.
    return MetadataFieldType::text;
}

}  // namespace

MetadataFieldConfig previewField(const BuilderField& field) {
    // Only an empty Arabic name gives way; one made of spaces is still used. optionTexts runs for
    // every type, so a field without choices gets an empty list, not an unset one.
    return MetadataFieldConfig{field.attributeCode, field.displayNameAr.isEmpty() ? field.displayNameEn : field.displayNameAr,
                               previewType(field.type), optionTexts(field.configuration)};
}

MetadataEntitySchema previewSchema(const QList<BuilderField>& fields) {
    MetadataSectionConfig section{kPreviewSectionTitle, {}};
    for (const BuilderField& field : fields) section.fields.append(previewField(field));
    return MetadataEntitySchema{{section}};
}

}  // namespace nuvra::metadata::builder
