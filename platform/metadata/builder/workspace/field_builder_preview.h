#pragma once

#include "platform/metadata/builder/builder_field.h"
#include "platform/metadata/metadata_schema/metadata_schema.h"

#include <QList>

// What the field builder's preview draws: the fields as one form section.
namespace nuvra::metadata::builder {

inline const QString kPreviewSectionTitle = QStringLiteral("معاينة النموذج المنشور");

// Date kinds as a date, select kinds as a select, text and JSON as text;
// labelled by the Arabic name, else the English one.
MetadataFieldConfig previewField(const BuilderField& field);
// Every field in list order, inherited ones too, in one section.
MetadataEntitySchema previewSchema(const QList<BuilderField>& fields);

}  // namespace nuvra::metadata::builder
