/*
 * Checks the dependency graph by tables of cases: which codes a tree yields, in what order
 * formulas come out, and which failure with which text a bad list causes. Most formulas are parsed
 * from text, and that text is kept in the description, so a result can be compared as
 * "target=text" strings. Trees the parser would not produce are built by hand.
 */
#include "platform/dynamic_builder/formula/formula_dependency_graph.h"

#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/formula/formula_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

using namespace test_trees;

// The source text goes into description so that describe can show which of two formulas for the
// same target survived.
FormulaDefinitionDTO formula(const char* target, const char* text) {
    FormulaDefinitionDTO dto;
    dto.targetFieldCode = QString::fromUtf8(target);
    dto.expressionAst = FormulaParser::parse(QString::fromUtf8(text));
    dto.description = QString::fromUtf8(text);
    return dto;
}

QStringList codes(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* code : list) result.push_back(QString::fromUtf8(code));
    return result;
}

QSet<QString> known(std::initializer_list<const char*> list) {
    // Kept in a named list because begin and end must come from the same object.
    const QStringList all = codes(list);
    return QSet<QString>(all.begin(), all.end());
}

// Targets with the formula text each was taken from, in result order.
QStringList describe(const QList<FormulaDefinitionDTO>& formulas) {
    QStringList result;
    for (const auto& dto : formulas) result.push_back(dto.targetFieldCode + QLatin1Char('=') + dto.description);
    return result;
}

TEST(FormulaDependencyGraph, ExtractsCodesInOrderOfFirstAppearance) {
    struct Case {
        FormulaNode tree;
        QStringList expected;
    };
    // Parsed brackets are not part of the code, so [b] and b count once, and [] adds nothing. The
    // field node holding the number 12 shows that a code not stored as a string is taken in its
    // text form.
    const Case cases[] = {
        {FormulaParser::parse(QStringLiteral("([b] + a) * ROUND(b, 2)")), codes({"b", "a"})},
        {FormulaNode::zero(), {}},
        {FormulaParser::parse(QStringLiteral("AVG(x, y, x) + [] - z")), codes({"x", "y", "z"})},
        {f("[x]"), codes({"[x]"})},
        {f(" x "), codes({" x "})},
        {n(Json("text")), {}},
        {FormulaNode(FormulaNodeType::fieldRef, Json(12), std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}),
         codes({"12"})},
    };
    for (const auto& c : cases) {
        // These cases have no name, so the tree's JSON identifies a failing one.
        EXPECT_EQ(FormulaDependencyGraph::extractDependencies(c.tree), c.expected) << c.tree.toJson().dump();
    }
}

TEST(FormulaDependencyGraph, OrdersFormulasAfterWhatTheyUse) {
    struct Case {
        const char* name;
        QList<FormulaDefinitionDTO> formulas;
        QSet<QString> fields;
        QStringList expected;
    };
    // In the chain case the walk starts at C, which mentions A first: A is placed, then B, whose
    // use of A is already done, then C. In the last case the second formula for A wins, and as it
    // uses B, B moves ahead although A was listed first. The two zero-node cases show that an
    // empty formula is ordered like any other.
    const Case cases[] = {
        {"empty list", {}, known({"x"}), {}},
        {"chain",
         {formula("C", "A + B"), formula("A", "x * 2"), formula("B", "A + 1")},
         known({"x"}),
         codes({"A=x * 2", "B=A + 1", "C=A + B"})},
        {"target not a known field", {formula("B", "A + 1"), formula("A", "x")}, known({"x"}), codes({"A=x", "B=A + 1"})},
        {"input fields never reorder", {formula("P", "y + x"), formula("Q", "x")}, known({"x", "y"}), codes({"P=y + x", "Q=x"})},
        {"dependencies placed in first-mention order",
         {formula("T", "C + B + A"), formula("A", "1"), formula("B", "2"), formula("C", "3")},
         known({}),
         codes({"C=3", "B=2", "A=1", "T=C + B + A"})},
        {"zero-node formula waits for its turn", {formula("Z", ""), formula("Y", "x")}, known({"x"}), codes({"Z=", "Y=x"})},
        {"zero-node formula placed early when used",
         {formula("Y", "Z + 1"), formula("Z", "")},
         known({}),
         codes({"Z=", "Y=Z + 1"})},
        {"later duplicate replaces earlier in its place",
         {formula("A", "x"), formula("B", "A"), formula("A", "x * 3")},
         known({"x"}),
         codes({"A=x * 3", "B=A"})},
        {"duplicate reordered by its replacement",
         {formula("A", "1"), formula("B", "2"), formula("A", "B + 1")},
         known({}),
         codes({"B=2", "A=B + 1"})},
    };
    for (const auto& c : cases) {
        // A copy taken beforehand, so the second check can show that sorting left its input as it
        // was.
        const QList<FormulaDefinitionDTO> input = c.formulas;
        EXPECT_EQ(describe(FormulaDependencyGraph::validateAndSort(c.formulas, c.fields)), c.expected) << c.name;
        EXPECT_EQ(c.formulas, input) << c.name;
    }
}

// Besides the texts, these cases fix the precedence: formulas are checked in list order, within
// one formula missing codes come before self-reference, and cycles through other formulas are
// looked for only after all formulas pass.
TEST(FormulaDependencyGraph, ReportsTheFirstProblemWithItsExactMessage) {
    enum class Failure { missing, circular };
    struct Case {
        const char* name;
        QList<FormulaDefinitionDTO> formulas;
        QSet<QString> fields;
        Failure failure;
        const char* message;
    };
    // In the first case T uses q, p, q and x. The repeated q is reported once, x is known, and the
    // rest keep their order of appearance, giving "q, p". The outside-entry case expects S in the
    // path although S is not part of the cycle. The replaced duplicate fails on ghost even though
    // the later formula for A would be fine alone.
    const Case cases[] = {
        {"missing codes in set order",
         {formula("T", "q + p * q + x")},
         known({"x"}),
         Failure::missing,
         R"(Formula for "T" references unknown field(s): q, p)"},
        {"direct self-reference",
         {formula("T", "T + 1")},
         known({"T"}),
         Failure::circular,
         R"(Formula for "T" directly references itself.)"},
        {"self-reference inside a call",
         {formula("T", "ROUND(T, 2)")},
         known({}),
         Failure::circular,
         R"(Formula for "T" directly references itself.)"},
        {"cycle through another formula",
         {formula("A", "B + 1"), formula("B", "A * 2")},
         known({}),
         Failure::circular,
         "Circular dependency detected: A -> B -> A"},
        {"longer cycle names its path",
         {formula("A", "x + B"), formula("B", "C"), formula("C", "A")},
         known({"x"}),
         Failure::circular,
         "Circular dependency detected: A -> B -> C -> A"},
        {"cycle entered from outside",
         {formula("S", "A"), formula("A", "B"), formula("B", "A")},
         known({}),
         Failure::circular,
         "Circular dependency detected: S -> A -> B -> A"},
        {"per-formula checks run before cycles",
         {formula("A", "B"), formula("B", "A"), formula("C", "missing")},
         known({}),
         Failure::missing,
         R"(Formula for "C" references unknown field(s): missing)"},
        {"first formula in list order decides",
         {formula("A", "A"), formula("B", "nope")},
         known({}),
         Failure::circular,
         R"(Formula for "A" directly references itself.)"},
        {"replaced duplicate is still checked",
         {formula("A", "ghost"), formula("A", "1")},
         known({}),
         Failure::missing,
         R"(Formula for "A" references unknown field(s): ghost)"},
        {"hand-made bracketed code is taken as it stands",
         {[] {
             // Built by hand because the parser strips brackets. The code here is really "[x]",
             // which does not match the known field x, so no trimming may happen during the check.
             FormulaDefinitionDTO dto;
             dto.targetFieldCode = QStringLiteral("T");
             dto.expressionAst = FormulaNode::field(QStringLiteral("[x]"));
             return dto;
         }()},
         known({"x"}),
         Failure::missing,
         R"(Formula for "T" references unknown field(s): [x])"},
    };
    for (const auto& c : cases) {
        try {
            FormulaDependencyGraph::validateAndSort(c.formulas, c.fields);
            // Reached only when nothing was thrown; without it a case that wrongly sorts would
            // pass unnoticed.
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const MissingDependencyException& e) {
            EXPECT_EQ(c.failure, Failure::missing) << c.name;
            // Compares the whole text form, so a prefix in front of the message would fail the
            // case too. The two exception types are siblings, so the order of the catch blocks
            // does not matter.
            EXPECT_EQ(errorText(e), QString::fromUtf8(c.message)) << c.name;
        } catch (const CircularDependencyException& e) {
            EXPECT_EQ(c.failure, Failure::circular) << c.name;
            EXPECT_EQ(errorText(e), QString::fromUtf8(c.message)) << c.name;
        }
    }
}

}  // namespace
}  // namespace nuvra::dynamic_builder
