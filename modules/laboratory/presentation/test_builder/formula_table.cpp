/*
 * Keeps formulas in a list for order and a hash from target code to list position for lookup;
 * nothing removes entries, so stored positions stay valid.
 */
#include "modules/laboratory/presentation/test_builder/formula_table.h"

namespace nuvra::lab {

void FormulaTable::put(dynamic_builder::FormulaDefinitionDTO formula) {
    const auto it = index_.constFind(formula.targetFieldCode);
    if (it != index_.cend()) {
        formulas_[*it] = std::move(formula);
        return;
    }
    // Must run before the append: the size is still the new formula's position, and the move below
    // may empty its code.
    index_.insert(formula.targetFieldCode, formulas_.size());
    formulas_.append(std::move(formula));
}

bool FormulaTable::addIfNew(dynamic_builder::FormulaDefinitionDTO formula) {
    if (contains(formula.targetFieldCode)) return false;
    put(std::move(formula));
    return true;
}

// The pointer is into the list, so a later put can invalidate it; null when the code is unknown.
const dynamic_builder::FormulaDefinitionDTO* FormulaTable::find(const QString& code) const {
    const auto it = index_.constFind(code);
    return it == index_.cend() ? nullptr : &formulas_[*it];
}

Json FormulaTable::toJson() const {
    Json list = Json::array();
    for (const auto& formula : formulas_) list.push_back(formula.toJson());
    return list;
}

}  // namespace nuvra::lab
