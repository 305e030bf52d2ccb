#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::sandbox::laboratory {

// The runtime schema ({"fields", "formulas", "reference_rules"}) of a test
// definition code; none for a definition without one.
std::optional<Json> runtimeSchemaFor(const QString& testDefinitionCode);

// The runtime schema of a catalogue test version: one input field per
// parameter, in display order, and its evaluation rules as reference rules;
// none for a version without parameters.
std::optional<Json> catalogueRuntimeSchema(const Json& version);

// The outcome the reference rules give a value of `fieldCode`: every rule of
// the field combined by severity, inclusive bounds, pass and fail lists;
// "EXPECTED" when no rule applies or the value is blank.
QString automaticEvaluation(const Json& referenceRules, const QString& fieldCode, const Json& value);

}  // namespace nuvra::sandbox::laboratory
