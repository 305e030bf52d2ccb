#pragma once

#include "platform/metadata/metadata_schema/metadata_schema.h"
#include "platform/metadata/models/dynamic_attribute_definition_dto.h"

#include <QList>

namespace nuvra::metadata {

class DynamicAttributesPlatformService {
public:
    static inline const QString kGeneralSection = QStringLiteral("General Attributes");

    // Sections by category in order of first appearance ("General Attributes"
    // for an empty one); never empty: no definitions give one empty section.
    static MetadataEntitySchema buildSchemaFromDefinitions(const QList<DynamicAttributeDefinitionDTO>& definitions);
};

}  // namespace nuvra::metadata
