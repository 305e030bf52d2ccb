#pragma once

#include "platform/dynamic_builder/formula/formula_definition.h"
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include <QList>

#include <optional>

// How the formulas tab reads and writes a definition's calculated formulas.
namespace nuvra::dynamic_builder::formula_list {

using Formulas = QList<FormulaDefinitionDTO>;

// The stored "formulas" (objects the reader rejects are skipped), then one
// formula per field whose calculation_formula text no stored formula covers
// ("**" read as "^"), each code once.
Formulas load(const DynamicDefinitionDTO& definition);

// `definition` with `formulas` stored under "formulas", every other entry kept.
DynamicDefinitionDTO written(const DynamicDefinitionDTO& definition, const Formulas& formulas);

// Without the formula at `position`; the field it targets loses its
// calculation_formula in the same change, so the text is not imported again.
DynamicDefinitionDTO withoutFormula(const DynamicDefinitionDTO& definition, const Formulas& formulas, qsizetype position);

// `formula` in place of the one at `position`, or appended when there is none.
Formulas saved(const Formulas& formulas, std::optional<qsizetype> position, const FormulaDefinitionDTO& formula);

}  // namespace nuvra::dynamic_builder::formula_list
