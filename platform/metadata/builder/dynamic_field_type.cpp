/*
 * Converts field types to API names and back through one switch in apiName(), so the two
 * directions cannot drift apart.
 */
#include "platform/metadata/builder/dynamic_field_type.h"

namespace nuvra::metadata {

QString apiName(DynamicFieldType type) {
    switch (type) {
    case DynamicFieldType::text: return QStringLiteral("STRING");
    case DynamicFieldType::number: return QStringLiteral("NUMBER");
    case DynamicFieldType::boolean: return QStringLiteral("BOOLEAN");
    case DynamicFieldType::date: return QStringLiteral("DATE");
    case DynamicFieldType::dateTime: return QStringLiteral("DATETIME");
    case DynamicFieldType::select: return QStringLiteral("SELECT");
    case DynamicFieldType::multiSelect: return QStringLiteral("MULTI_SELECT");
    case DynamicFieldType::json: return QStringLiteral("JSON");
    }
    return QStringLiteral("STRING");
}

DynamicFieldType typeFromApi(const QString& name) {
    const QString upper = name.toUpper();
    for (const DynamicFieldType type : kAllDynamicFieldTypes) {
        // Text is skipped because the fallback below already yields it: "multi_select" is raised
        // to "MULTI_SELECT" and matches multiSelect, while "string" and "colour" both end as text.
        if (type != DynamicFieldType::text && apiName(type) == upper) return type;
    }
    return DynamicFieldType::text;
}

}  // namespace nuvra::metadata
