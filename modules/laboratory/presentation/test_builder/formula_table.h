#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/formula/formula_definition.h"

#include <QHash>
#include <QList>
#include <QString>

namespace nuvra::lab {

// Formulas by target field code, in the order the codes first arrived.
class FormulaTable {
public:
    bool contains(const QString& code) const { return index_.contains(code); }
    // Replaces a formula with the same code in its place, else appends.
    void put(dynamic_builder::FormulaDefinitionDTO formula);
    // Appends only when the code is new; true when it was.
    bool addIfNew(dynamic_builder::FormulaDefinitionDTO formula);
    const dynamic_builder::FormulaDefinitionDTO* find(const QString& code) const;
    const QList<dynamic_builder::FormulaDefinitionDTO>& formulas() const { return formulas_; }
    // Every formula in its full form (with the expression tree).
    Json toJson() const;

private:
    QList<dynamic_builder::FormulaDefinitionDTO> formulas_;
    QHash<QString, qsizetype> index_;
};

}  // namespace nuvra::lab
