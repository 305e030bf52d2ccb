/*
 * Puts formulas into an order in which each can be computed from those before it. validateAndSort
 * first settles duplicates, then checks every formula in list order for unknown codes and direct
 * self-reference, and only then lets TargetOrdering sort the targets. Longer cycles surface in
 * that last step, so a missing field anywhere in the list is reported ahead of them. Both public
 * methods get their codes from collect.
 */
#include "platform/dynamic_builder/formula/formula_dependency_graph.h"

#include "platform/dynamic_builder/formula/formula_number_text.h"

#include <QHash>

namespace nuvra::dynamic_builder {
namespace {

// codes holds the order and seen answers the membership test; both must be passed through the
// whole recursion, or a code used in two branches would be listed twice.
void collect(const FormulaNode& node, QStringList& codes, QSet<QString>& seen) {
    switch (node.type()) {
    case FormulaNodeType::fieldRef: {
        const QString code = jsonTextForm(node.value());
        // A reference with an empty code is passed over and counts as no dependency.
        if (!code.isEmpty() && !seen.contains(code)) {
            seen.insert(code);
            codes.push_back(code);
        }
        break;
    }
    case FormulaNodeType::binaryOp:
        // A missing operand is skipped here without an error; it is evaluation that throws for it.
        if (node.left()) collect(*node.left(), codes, seen);
        if (node.right()) collect(*node.right(), codes, seen);
        break;
    case FormulaNodeType::function:
        for (const FormulaNode& arg : node.args()) collect(arg, codes, seen);
        break;
    case FormulaNodeType::number: break;
    }
}

QString quoted(const QString& code) { return QLatin1Char('"') + code + QLatin1Char('"'); }

// Depth-first placement of formula targets after the targets they use.
class TargetOrdering {
public:
    // Both arguments are kept by reference and must outlive run().
    TargetOrdering(const QStringList& targets, const QHash<QString, QStringList>& dependencies)
        : targets_(targets), dependencies_(dependencies) {
        for (const QString& target : targets_) targetSet_.insert(target);
    }

    // Starting from the targets in list order leaves formulas that do not depend on each other in
    // that order.
    QStringList run() {
        for (const QString& target : targets_) {
            if (!done_.contains(target)) visit(target);
        }
        return order_;
    }

private:
    // A target is unvisited, on the current path, or done. With A using B and B using A, visit(A)
    // calls visit(B), which finds A still on the path and throws with A -> B -> A.
    void visit(const QString& target) {
        path_.push_back(target);
        onPath_.insert(target);
        for (const QString& code : dependencies_.value(target)) {
            // Codes that are plain input fields need no computing, and done targets are already in
            // order_.
            if (!targetSet_.contains(code) || done_.contains(code)) continue;
            if (onPath_.contains(code)) {
                // path_ starts at the target the walk began with, so the message may open with one
                // outside the cycle, as in S -> A -> B -> A.
                throw CircularDependencyException(QStringLiteral("Circular dependency detected: ") +
                                                  (path_ + QStringList{code}).join(QStringLiteral(" -> ")));
            }
            visit(code);
        }
        onPath_.remove(target);
        path_.pop_back();
        done_.insert(target);
        // Added only after the loop has placed everything it uses; this is what makes the order
        // right.
        order_.push_back(target);
    }

    const QStringList& targets_;
    const QHash<QString, QStringList>& dependencies_;
    QSet<QString> targetSet_;
    QSet<QString> done_;
    QSet<QString> onPath_;
    QStringList path_;
    QStringList order_;
};

}  // namespace

QStringList FormulaDependencyGraph::extractDependencies(const FormulaNode& tree) {
    QStringList codes;
    QSet<QString> seen;
    collect(tree, codes, seen);
    return codes;
}

QList<FormulaDefinitionDTO> FormulaDependencyGraph::validateAndSort(const QList<FormulaDefinitionDTO>& formulas,
                                                                    const QSet<QString>& fieldCodes) {
    // Targets keep the place of their first appearance; a later formula for
    // the same target replaces the earlier one.
    QStringList targets;
    QHash<QString, qsizetype> formulaOfTarget;
    for (qsizetype i = 0; i < formulas.size(); ++i) {
        const QString& target = formulas[i].targetFieldCode;
        // Must be tested before the insert below. For targets A, B, A the list is A, B and the
        // index of A ends as 2.
        if (!formulaOfTarget.contains(target)) targets.push_back(target);
        formulaOfTarget.insert(target, i);
    }

    QSet<QString> available = fieldCodes;
    // A formula may use another formula's target even when that is not among the known fields.
    for (const QString& target : targets) available.insert(target);

    QHash<QString, QStringList> dependencies;
    // Replaced duplicates are checked as well. The insert at the end overwrites, so the last
    // formula's uses remain, matching formulaOfTarget.
    for (const FormulaDefinitionDTO& formula : formulas) {
        const QStringList uses = extractDependencies(formula.expressionAst);
        QStringList missing;
        for (const QString& code : uses) {
            if (!available.contains(code)) missing.push_back(code);
        }
        if (!missing.isEmpty()) {
            throw MissingDependencyException(QStringLiteral("Formula for ") + quoted(formula.targetFieldCode) +
                                             QStringLiteral(" references unknown field(s): ") +
                                             missing.join(QStringLiteral(", ")));
        }
        // A formula's own target is always available, so self-reference cannot show up as missing
        // and gets its own message here.
        if (uses.contains(formula.targetFieldCode)) {
            throw CircularDependencyException(QStringLiteral("Formula for ") + quoted(formula.targetFieldCode) +
                                              QStringLiteral(" directly references itself."));
        }
        dependencies.insert(formula.targetFieldCode, uses);
    }

    QList<FormulaDefinitionDTO> ordered;
    for (const QString& target : TargetOrdering(targets, dependencies).run()) {
        ordered.push_back(formulas[formulaOfTarget.value(target)]);
    }
    return ordered;
}

}  // namespace nuvra::dynamic_builder
