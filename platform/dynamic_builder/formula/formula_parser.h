#pragma once

#include "platform/dynamic_builder/formula/formula_node.h"

#include <QList>
#include <QString>

namespace nuvra::dynamic_builder {

// A spot where the lenient reading had to guess. Stored and older texts are
// read anyway; the editor shows these as syntax errors.
struct FormulaSyntaxIssue {
    enum class Kind {
        // Text after the point where the formula ends, e.g. "2)" in "1 2)".
        leftoverText,
        // An operand that is not there, read as 0 at the end of the text or
        // as an empty field reference elsewhere, e.g. "3 +" or "ROUND(,2)".
        emptyOperand,
    };

    Kind kind;
    // Index into the text as given (UTF-16 units), before trimming.
    int position;
    // Length of the leftover text; 0 for an empty operand.
    int length;

    friend bool operator==(const FormulaSyntaxIssue&, const FormulaSyntaxIssue&) = default;
};

struct FormulaParseResult {
    FormulaNode tree;
    QList<FormulaSyntaxIssue> issues;

    bool isClean() const { return issues.isEmpty(); }
};

// Whether `c` ends a bare field name: white space, a bracket, an operator or
// a comma. The formula text writer brackets a name holding one.
bool endsBareFormulaName(QChar c);

// Reads the infix text of a formula into a tree. Never rejects a text: a
// malformed part becomes an empty operand and what follows the end of the
// grammar is left over.
class FormulaParser {
public:
    static FormulaNode parse(const QString& text);
    // The same tree as parse, with the spots the lenient reading guessed at.
    static FormulaParseResult parseChecked(const QString& text);

private:
    FormulaParser(const QString& text, int offset);

    FormulaNode parseExpression();
    FormulaNode parseTerm();
    FormulaNode parsePower();
    FormulaNode parsePrimary();
    FormulaNode parseBracketedName();
    FormulaNode parseNumber();
    FormulaNode parseNameOrCall();
    FormulaNode parseCall(const QString& functionCode);

    bool atEnd() const { return pos_ >= text_.size(); }
    QChar current() const { return text_.at(pos_); }
    void skipWhitespace();
    void noteEmptyOperand();
    void noteLeftover(int from, int length);

    QString text_;
    int offset_;
    int pos_ = 0;
    int nesting_ = 0;
    QList<FormulaSyntaxIssue> issues_;
};

}  // namespace nuvra::dynamic_builder
