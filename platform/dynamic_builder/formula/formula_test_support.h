#pragma once

// Shared by this folder's tests: short tree builders and readable failure
// output.
#include "platform/dynamic_builder/formula/formula_node.h"

#include <limits>
#include <ostream>

namespace nuvra::dynamic_builder {

inline void PrintTo(const FormulaNode& node, std::ostream* os) { *os << node.toJson().dump(); }

namespace test_trees {

inline FormulaNode n(Json value) { return FormulaNode::number(std::move(value)); }
inline FormulaNode f(const char* code) { return FormulaNode::field(QString::fromUtf8(code)); }
inline FormulaNode b(FormulaNode left, const char* op, FormulaNode right) {
    return FormulaNode::binary(std::move(left), QString::fromLatin1(op), std::move(right));
}
inline FormulaNode call(const char* code, std::vector<FormulaNode> args) {
    return FormulaNode::func(QString::fromLatin1(code), std::move(args));
}
// The parser's reading of unary minus.
inline FormulaNode neg(FormulaNode operand) { return b(n(-1), "*", std::move(operand)); }

}  // namespace test_trees

namespace test_numbers {

inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();
inline constexpr double inf = std::numeric_limits<double>::infinity();

}  // namespace test_numbers
}  // namespace nuvra::dynamic_builder
