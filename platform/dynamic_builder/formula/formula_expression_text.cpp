// The infix text of a formula tree, with the fewest parentheses the parser
// needs to read back a tree of the same value.
#include "platform/dynamic_builder/formula/formula_node.h"

#include "platform/dynamic_builder/formula/formula_number_text.h"
#include "platform/dynamic_builder/formula/formula_parser.h"

#include <cmath>

namespace nuvra::dynamic_builder {
namespace {

// Binding level of a binary node's operator; a missing operator is "+", and
// an operator the parser does not know has no level (0).
int operatorLevel(const FormulaNode& node) {
    const QString op = node.op().value_or(QStringLiteral("+"));
    if (op == QLatin1String("+") || op == QLatin1String("-")) return 1;
    if (op == QLatin1String("*") || op == QLatin1String("/")) return 2;
    if (op == QLatin1String("^")) return 3;
    return 0;
}

// Level 0 stands for a child that needs no parentheses: a missing one, a number, a field or a
// function call.
int childLevel(const FormulaNode* child) {
    if (!child || child->type() != FormulaNodeType::binaryOp) return 0;
    return operatorLevel(*child);
}

// Refuses codes that would be read back as something other than a field: the number words, and
// texts starting like a number or a bracketed name.
bool canStandBare(const QString& code) {
    if (code.isEmpty() || code == QLatin1String("NaN") || code == QLatin1String("Infinity")) return false;
    const QChar first = code.front();
    if ((first >= QLatin1Char('0') && first <= QLatin1Char('9')) || first == QLatin1Char('.') || first == QLatin1Char('[')) {
        return false;
    }
    for (const QChar c : code) {
        // The test comes from the parser's side, so printing and parsing agree on where a bare
        // name ends.
        if (endsBareFormulaName(c)) return false;
    }
    return true;
}

QString numberText(const Json& value) {
    if (value.is_null()) return QStringLiteral("0");
    // Integers skip the conversion to double, which would lose digits above 2^53.
    if (value.is_number_integer()) return QString::fromStdString(value.dump());
    if (value.is_number_float()) return formatPlainNumber(value.get<double>());
    return jsonTextForm(value);
}

QString text(const FormulaNode& node);

QString binaryText(const FormulaNode& node) {
    const int level = operatorLevel(node);
    const QString op = node.op().value_or(QStringLiteral("+"));
    // The parser groups from the left, so a right child of the same level needs parentheses here:
    // 2 ^ (3 ^ 2) is 512, but 2 ^ 3 ^ 2 is 64. After + and * they are dropped.
    const bool rightSameLevelNeedsGroup = op == QLatin1String("-") || op == QLatin1String("/") || op == QLatin1String("^");

    QString left = node.left() ? text(*node.left()) : QString();
    QString right = node.right() ? text(*node.right()) : QString();
    if (level > 0) {
        const int leftLevel = childLevel(node.left());
        const int rightLevel = childLevel(node.right());
        // A left child of the same level stays bare, since a - b - c already reads as (a - b) - c.
        // With an unknown operator (level 0) neither side is wrapped.
        if (leftLevel > 0 && leftLevel < level) left = QLatin1Char('(') + left + QLatin1Char(')');
        if (rightLevel > 0 && (rightLevel < level || (rightLevel == level && rightSameLevelNeedsGroup))) {
            right = QLatin1Char('(') + right + QLatin1Char(')');
        }
    }
    return left + QLatin1Char(' ') + op + QLatin1Char(' ') + right;
}

QString text(const FormulaNode& node) {
    switch (node.type()) {
    case FormulaNodeType::function: {
        QStringList args;
        for (const FormulaNode& arg : node.args()) args.push_back(text(arg));
        return node.functionName().value_or(QString()) + QLatin1Char('(') + args.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    case FormulaNodeType::binaryOp: return binaryText(node);
    case FormulaNodeType::fieldRef: {
        const QString code = jsonTextForm(node.value());
        // Brackets keep a field named 5 from being read back as the number 5.
        return canStandBare(code) ? code : QLatin1Char('[') + code + QLatin1Char(']');
    }
    case FormulaNodeType::number: return numberText(node.value());
    }
    return QString();
}

}  // namespace

QString FormulaNode::toExpressionString() const { return text(*this); }

}  // namespace nuvra::dynamic_builder
