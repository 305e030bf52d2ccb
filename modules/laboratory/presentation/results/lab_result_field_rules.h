#pragma once

#include "modules/laboratory/presentation/results/lab_field_values.h"
#include "platform/common/json.h"
#include "platform/dynamic_runtime/models/runtime_schema.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace nuvra::lab {

// The label without its unit or a percent sign in round or square brackets.
QString labCleanFieldName(const QString& label, const std::optional<QString>& unit);

// Schema fields by display order; ties keep the schema's order.
QList<dynamic_runtime::DynamicRuntimeField> labFieldsByDisplayOrder(const QList<dynamic_runtime::DynamicRuntimeField>& fields);

// Codes before the first schema code, the schema codes by display order
// (missing ones appended), then the codes after it.
QStringList labReorderBySchema(const QStringList& sequence, const QList<dynamic_runtime::DynamicRuntimeField>& fields);

// The sequence's codes that some map holds, then every other key of the maps.
QStringList labOrderedFieldCodes(const QStringList& sequence, const LabFieldValues& preliminary, const LabFieldValues& final,
                                 const LabFieldValues& labels);

// Non-empty values of `codes`: a decimal as a number, anything else as its text.
Json labMeasurementBody(const QStringList& codes, const LabFieldValues& values);

// The code's reference range as text: "10 - 20 MPa", "≥ 10", "≤ 20" or the
// pass values of a categorical rule.
std::optional<QString> labReferenceRangeText(const QList<dynamic_runtime::DynamicRuntimeReferenceRule>& rules,
                                             const QString& code, const QHash<QString, QString>& fieldUnits);

// Blank, a uuid, or "..." followed by ten or more hex digits or dashes.
bool labLooksLikeUuid(const std::optional<QString>& text);

}  // namespace nuvra::lab
