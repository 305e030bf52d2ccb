#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/formula/formula_node.h"

#include <QString>
#include <QStringList>

namespace nuvra::dynamic_builder {

// One calculated field's formula, as the formula capability stores it.
struct FormulaDefinitionDTO {
    QString targetFieldCode;
    FormulaNode expressionAst;
    // As stored; the dependency graph recomputes them from the tree.
    QStringList dependencies;
    QString outputDataType = QStringLiteral("DECIMAL");
    QString unit;
    QString description;
    bool isVisible = true;

    Json toJson() const;
    // Fails with FormulaTypeError when dependencies is not a list, is_visible
    // is not a boolean or the tree is malformed; a non-object expression_ast
    // reads as the zero node.
    static FormulaDefinitionDTO fromJson(const Json& json);

    friend bool operator==(const FormulaDefinitionDTO&, const FormulaDefinitionDTO&) = default;
};

}  // namespace nuvra::dynamic_builder
