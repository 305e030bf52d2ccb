/*
 * Reads formula text by recursive descent, one method per precedence level: parseExpression,
 * parseTerm, parsePower, then parsePrimary, from which brackets and call arguments lead back to
 * parseExpression. The methods advance a shared pos_ over the trimmed text and collect guesses in
 * issues_, with offset_ turning positions back into those of the untrimmed text. A method stops at
 * text it cannot use and leaves it to its caller. parseChecked notes what remains at the end, or
 * returns a single operand if an exception stops the parse.
 */
#include "platform/dynamic_builder/formula/formula_parser.h"

#include "platform/dynamic_builder/formula/formula_function.h"
#include "platform/dynamic_builder/formula/formula_number_text.h"

#include <stdexcept>

namespace nuvra::dynamic_builder {
namespace {

// Raised when brackets, signs or calls nest deeper than a tree may be.
struct NestingTooDeep : std::runtime_error {
    NestingTooDeep() : std::runtime_error("formula nested too deeply") {}
};

bool isWhitespace(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

class NestingGuard {
public:
    explicit NestingGuard(int& nesting) : nesting_(nesting) {
        // When this throws, the destructor does not run and the count stays raised; parseChecked
        // discards that parser, so the count is not used again.
        if (++nesting_ > FormulaNode::maxDepth) throw NestingTooDeep();
    }
    ~NestingGuard() { --nesting_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& nesting_;
};

// The tree of a text the grammar could not read: the whole text as one
// number or one field reference.
FormulaNode fallbackTree(const QString& trimmed) {
    // Square brackets are dropped wherever they stand, so "((a))" is the field name left from
    // "(([a]))".
    QString plain = trimmed;
    plain.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    plain = plain.trimmed();
    if (const auto number = readNumberText(plain)) return FormulaNode::number(*number);
    return FormulaNode::field(plain);
}

int leadingSpaces(const QString& text) {
    int count = 0;
    while (count < text.size() && text.at(count).isSpace()) ++count;
    return count;
}

}  // namespace

// Square brackets do not end a name, so "a]b" is one field, and neither does a no-break space, as
// isWhitespace knows only four ASCII characters.
bool endsBareFormulaName(QChar c) {
    switch (c.unicode()) {
    case '(':
    case ')':
    case '+':
    case '-':
    case '*':
    case '/':
    case '^':
    case ',': return true;
    default: return isWhitespace(c);
    }
}

FormulaParser::FormulaParser(const QString& text, int offset) : text_(text), offset_(offset) {}

FormulaNode FormulaParser::parse(const QString& text) { return parseChecked(text).tree; }

FormulaParseResult FormulaParser::parseChecked(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {FormulaNode::zero(), {}};
    try {
        // trimmed and leadingSpaces both go by QChar::isSpace, so the offset equals what was cut:
        // in "  1 2" the leftover 2 has index 2 after trimming and is reported at 4.
        FormulaParser parser(trimmed, leadingSpaces(text));
        FormulaNode tree = parser.parseExpression();
        parser.skipWhitespace();
        if (!parser.atEnd()) parser.noteLeftover(parser.pos_, static_cast<int>(trimmed.size()) - parser.pos_);
        return {std::move(tree), std::move(parser.issues_)};
    } catch (const std::exception&) {
        return {fallbackTree(trimmed), {}};
    }
}

void FormulaParser::skipWhitespace() {
    while (!atEnd() && isWhitespace(current())) ++pos_;
}

void FormulaParser::noteEmptyOperand() { issues_.push_back({FormulaSyntaxIssue::Kind::emptyOperand, offset_ + pos_, 0}); }

void FormulaParser::noteLeftover(int from, int length) {
    issues_.push_back({FormulaSyntaxIssue::Kind::leftoverText, offset_ + from, length});
}

FormulaNode FormulaParser::parseExpression() {
    FormulaNode tree = parseTerm();
    for (;;) {
        skipWhitespace();
        if (atEnd() || (current() != QLatin1Char('+') && current() != QLatin1Char('-'))) return tree;
        const QString op(current());
        ++pos_;
        // The tree so far becomes the left operand, so 8 - 4 - 2 groups as (8 - 4) - 2.
        tree = FormulaNode::binary(std::move(tree), op, parseTerm());
    }
}

FormulaNode FormulaParser::parseTerm() {
    FormulaNode tree = parsePower();
    for (;;) {
        skipWhitespace();
        if (atEnd() || (current() != QLatin1Char('*') && current() != QLatin1Char('/'))) return tree;
        const QString op(current());
        ++pos_;
        tree = FormulaNode::binary(std::move(tree), op, parsePower());
    }
}

FormulaNode FormulaParser::parsePower() {
    FormulaNode tree = parsePrimary();
    for (;;) {
        skipWhitespace();
        if (atEnd() || current() != QLatin1Char('^')) return tree;
        ++pos_;
        // A primary, not a power, on the right: "^" groups from the left.
        tree = FormulaNode::binary(std::move(tree), QStringLiteral("^"), parsePrimary());
    }
}

FormulaNode FormulaParser::parsePrimary() {
    skipWhitespace();
    if (atEnd()) {
        noteEmptyOperand();
        return FormulaNode::zero();
    }
    const QChar c = current();
    if (c == QLatin1Char('(')) {
        // Lives until the bracket is read, so nested brackets add up while neighbours such as (1)
        // + (2) do not.
        NestingGuard guard(nesting_);
        ++pos_;
        FormulaNode inner = parseExpression();
        skipWhitespace();
        // A missing closing bracket is accepted without an issue.
        if (!atEnd() && current() == QLatin1Char(')')) ++pos_;
        return inner;
    }
    if (c == QLatin1Char('[')) return parseBracketedName();
    // The minus takes just one primary, so -2 ^ 2 is (-1 * 2) ^ 2, and 2 ^ -1 works as well.
    if (c == QLatin1Char('-')) {
        NestingGuard guard(nesting_);
        ++pos_;
        // Unary minus is a product with minus one and binds tighter than "^".
        return FormulaNode::binary(FormulaNode::number(Json(-1)), QStringLiteral("*"), parsePrimary());
    }
    if (isDigit(c) || (c == QLatin1Char('.') && pos_ + 1 < text_.size() && isDigit(text_.at(pos_ + 1)))) {
        return parseNumber();
    }
    // There is no unary plus: in "+5" the name ends before it starts, giving an empty field plus 5
    // and an issue at 0.
    return parseNameOrCall();
}

FormulaNode FormulaParser::parseBracketedName() {
    ++pos_;
    const int start = pos_;
    while (!atEnd() && current() != QLatin1Char(']')) ++pos_;
    // A name in brackets stays a field even if it looks like a number, as in "[ 5 ]"; without a
    // closing bracket it runs to the end of the text.
    const QString name = text_.mid(start, pos_ - start).trimmed();
    if (name.isEmpty()) issues_.push_back({FormulaSyntaxIssue::Kind::emptyOperand, offset_ + start - 1, 0});
    if (!atEnd()) ++pos_;
    return FormulaNode::field(name);
}

FormulaNode FormulaParser::parseNumber() {
    // Exponents are not part of the token, so "1e5" gives 1 and leaves "e5" behind.
    const int start = pos_;
    while (!atEnd() && (isDigit(current()) || current() == QLatin1Char('.'))) ++pos_;
    const QString token = text_.mid(start, pos_ - start);
    // "1.2.3" is consumed whole and becomes the integer 0, with no issue noted.
    if (token.count(QLatin1Char('.')) > 1) return FormulaNode::number(Json(0));
    // A run of digits and at most one point always reads.
    return FormulaNode::number(readNumberText(token).value_or(Json(0)));
}

FormulaNode FormulaParser::parseNameOrCall() {
    const int start = pos_;
    while (!atEnd() && !endsBareFormulaName(current())) ++pos_;
    const QString name = text_.mid(start, pos_ - start);
    const bool empty = name.isEmpty();
    if (empty) noteEmptyOperand();
    skipWhitespace();
    if (!empty && !atEnd() && current() == QLatin1Char('(')) {
        // Only a known function makes the bracket a call; "sum(1, 2)" gives the field sum and
        // leaves the rest unread. Passing on function->code gives "round" and "ROUND" the same
        // node.
        if (const FormulaFunction* function = FormulaFunction::fromCode(name)) return parseCall(function->code);
    }
    if (!empty) {
        // Words such as NaN and Infinity become numbers here.
        if (const auto number = readNumberText(name)) return FormulaNode::number(*number);
    }
    return FormulaNode::field(name);
}

FormulaNode FormulaParser::parseCall(const QString& functionCode) {
    NestingGuard guard(nesting_);
    ++pos_;
    std::vector<FormulaNode> args;
    while (!atEnd() && current() != QLatin1Char(')')) {
        const int noted = pos_;
        args.push_back(parseExpression());
        skipWhitespace();
        // The comma is optional, so "round(x 2)" has two arguments, and one right before the
        // closing bracket adds no argument.
        if (!atEnd() && current() == QLatin1Char(',')) ++pos_;
        // Each round must move pos_ or the loop would not end, so a character that neither the
        // expression nor the comma consumed is noted and skipped.
        if (pos_ == noted) {
            noteLeftover(pos_, 1);
            ++pos_;
        }
    }
    if (!atEnd()) ++pos_;
    return FormulaNode::func(functionCode, std::move(args));
}

}  // namespace nuvra::dynamic_builder
