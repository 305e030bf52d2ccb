#pragma once

#include "platform/dynamic_builder/models/capabilities/dynamic_reference_range_dto.h"
#include "platform/dynamic_builder/models/dynamic_field_definition_dto.h"

#include <QList>
#include <QString>

#include <optional>

// The texts the test results tab and the range editor show for a range.
namespace nuvra::dynamic_builder::range_texts {

// The shortest round-trip form ("13.5", "10.0"); empty when unset.
QString limitText(std::optional<double> value);
// The first field with that code, or null.
const DynamicFieldDefinitionDTO* matchedField(const QList<DynamicFieldDefinitionDTO>& fields, const QString& code);
// The range's own unit when set, else the matched field's, else empty.
QString unitOf(const DynamicReferenceRangeDTO& range, const DynamicFieldDefinitionDTO* field);
// "Expected: ..." for qualitative ranges, else "Normal: low .. high unit"
// with " • Critical: < low / > high" when a critical limit is set.
QString summaryLine(const DynamicReferenceRangeDTO& range, const QString& unit);
// "Applicability: Sex=..." with age and specimen; none for an unrestricted sex
// without a minimum age or a specimen.
std::optional<QString> applicabilityLine(const RangeApplicabilityDTO& applicability);
// "<display name> [code]" and " - unit" when the field has one.
QString targetFieldOptionLabel(const DynamicFieldDefinitionDTO& field);

}  // namespace nuvra::dynamic_builder::range_texts
