/*
 * Reads and writes the envelope around a formula tree, leaving the nodes themselves to
 * NuvraAstNode.
 */
#include "platform/dynamic_runtime/contracts/nuvra_formula_ast.h"

#include "platform/dynamic_builder/models/json_reading.h"

namespace nuvra::dynamic_runtime {

namespace json_read = dynamic_builder::json_read;

NuvraFormulaAst NuvraFormulaAst::fromJson(const Json& json) {
    NuvraFormulaAst ast;
    ast.astVersion = json_read::integer(json, "ast_version", 1);
    ast.expression = json_read::strictText(json, "expression").value_or(QString());
    // An explicit null counts as absent, so {"root": null, "tree": ...} reads the tree.
    const char* rootKey = !json_read::isAbsent(json, "root") ? "root" : "tree";
    ast.root = NuvraAstNode::fromJson(json_read::object(json, rootKey));
    return ast;
}

// A formula that was never read has no root and writes {} for it, which fromJson would refuse.
Json NuvraFormulaAst::toJson() const {
    return Json{
        {"ast_version", astVersion}, {"expression", toStdString(expression)}, {"root", root ? root->toJson() : Json::object()}};
}

}  // namespace nuvra::dynamic_runtime
