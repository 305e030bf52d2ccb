#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/formula/formula_node.h"
#include "platform/dynamic_builder/models/definition_enums.h"

#include <QString>

namespace nuvra::lab {

// The small decisions the test version mapping makes in both directions.
namespace test_builder_rules {

// A field's data type as the catalog's parameter value type ("NUMERIC" for
// every type the catalog has no word for). `hasFormula` wins over the type.
QString parameterValueType(const QString& fieldDataType, bool hasFormula);

// A parameter's value type as a builder field data type ("TEXT" for every
// type the builder has no word for). `hasFormula` wins over the type.
QString fieldDataType(const QString& parameterValueType, bool hasFormula);

// "2.0" and "V2" give 2, "V3.1" gives 3; anything else, or a number below 1, gives 1.
qint64 definitionVersionOf(const QString& versionNumber);

// The status a catalog version opens with. The version's own status decides
// first, so a saved draft reopens as an editable draft; without one an
// inactive version is deprecated and an active one a draft.
dynamic_builder::DefinitionLifecycleStatus openingStatus(const Json& versionStatus, bool isActive);

// Formula text as the catalog stores it, read as a tree ("**" is a power).
dynamic_builder::FormulaNode parseFormulaText(const QString& text);

}  // namespace test_builder_rules

}  // namespace nuvra::lab
