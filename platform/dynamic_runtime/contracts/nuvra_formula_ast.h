#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_runtime/contracts/nuvra_ast_node.h"

#include <QString>

namespace nuvra::dynamic_runtime {

// A compiled formula as the back end serves it.
struct NuvraFormulaAst {
    qint64 astVersion = 1;
    QString expression;
    NuvraAstNodePtr root;  // never null once read

    // The root is read from "root", else from "tree", else from an empty
    // object (which fails: it names no node type).
    static NuvraFormulaAst fromJson(const Json& json);
    // ast_version, expression, root; always "root", never "tree".
    Json toJson() const;
};

}  // namespace nuvra::dynamic_runtime
