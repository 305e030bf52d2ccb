#pragma once

#include <QString>

namespace nuvra::metadata {

// The types a builder field can have, in the order the editors list them.
enum class DynamicFieldType { text, number, boolean, date, dateTime, select, multiSelect, json };

inline constexpr DynamicFieldType kAllDynamicFieldTypes[] = {
    DynamicFieldType::text,     DynamicFieldType::number, DynamicFieldType::boolean,     DynamicFieldType::date,
    DynamicFieldType::dateTime, DynamicFieldType::select, DynamicFieldType::multiSelect, DynamicFieldType::json,
};

// The data_type written to the back end.
QString apiName(DynamicFieldType type);
// The type of an API name in any letter case; every unknown name is text.
DynamicFieldType typeFromApi(const QString& name);

}  // namespace nuvra::metadata
