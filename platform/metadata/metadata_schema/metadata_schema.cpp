/*
 * Gives each field type its renderer key; text leaves the switch for the final return, which also
 * answers for a value outside the enum.
 */
#include "platform/metadata/metadata_schema/metadata_schema.h"

namespace nuvra::metadata {

QString metadataFieldTypeName(MetadataFieldType type) {
    switch (type) {
    case MetadataFieldType::number: return QStringLiteral("number");
    case MetadataFieldType::select: return QStringLiteral("select");
    case MetadataFieldType::date: return QStringLiteral("date");
    case MetadataFieldType::boolean: return QStringLiteral("boolean");
    case MetadataFieldType::text: break;
    }
    return QStringLiteral("text");
}

}  // namespace nuvra::metadata
