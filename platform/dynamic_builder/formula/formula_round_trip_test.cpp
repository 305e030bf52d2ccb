// Parsing the printed text of a tree must give a tree of the same value, for
// every assignment of field values. Random trees with a fixed seed; values are
// compared in exact rational arithmetic, and with the engine where doubles
// are exact.
#include "platform/dynamic_builder/formula/formula_evaluation_engine.h"
#include "platform/dynamic_builder/formula/formula_number_text.h"
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/formula/formula_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <random>

namespace nuvra::dynamic_builder {
namespace {

using namespace test_trees;
using Int = __int128;

// Thrown by the checked helpers and caught in the first test, where it gives up one round of field
// values and lets the sample go on.
struct Overflow {};

// The builtin returns true when the product does not fit. Plain signed multiplication would be
// undefined behaviour there and could pass off a wrong value as exact.
Int checkedMul(Int a, Int b) {
    Int r;
    if (__builtin_mul_overflow(a, b, &r)) throw Overflow{};
    return r;
}

Int checkedAdd(Int a, Int b) {
    Int r;
    if (__builtin_add_overflow(a, b, &r)) throw Overflow{};
    return r;
}

// Euclid on the magnitudes, so the result is not negative: gcd(-6, 4) goes (6, 4), (4, 2), (2, 0)
// and gives 2. A zero numerator gives the denominator, which reduces 0/7 to 0/1.
Int gcd(Int a, Int b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const Int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Kept in lowest terms with a positive denominator. Code that fills the braces directly, as
// negate() does, must hold to that itself; otherwise go through of().
struct Rational {
    Int num = 0;
    Int den = 1;

    // Moves the sign to the numerator and then reduces: of(6, -4) becomes -6/4 and then -3/2. The
    // denominator must not be zero, so callers test for that first.
    static Rational of(Int n, Int d) {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const Int g = gcd(n, d);
        return g > 1 ? Rational{n / g, d / g} : Rational{n, d};
    }
    // Comparing member by member is enough because equal values have one reduced form.
    friend bool operator==(const Rational&, const Rational&) = default;
    // Cross-multiplying keeps the order because both denominators are positive. It can throw
    // Overflow, also from inside min_element and max_element.
    friend bool operator<(const Rational& a, const Rational& b) { return checkedMul(a.num, b.den) < checkedMul(b.num, a.den); }
};

Rational add(Rational a, Rational b) {
    return Rational::of(checkedAdd(checkedMul(a.num, b.den), checkedMul(b.num, a.den)), checkedMul(a.den, b.den));
}
Rational negate(Rational a) { return {-a.num, a.den}; }
Rational mul(Rational a, Rational b) { return Rational::of(checkedMul(a.num, b.num), checkedMul(a.den, b.den)); }
// C++ division rounds toward zero, so one is taken off when there is a remainder and the signs
// differ: -7 / 2 is -3 with a remainder, which gives -4.
Int floorDiv(Int n, Int d) { return n / d - ((n % d != 0) && ((n < 0) != (d < 0)) ? 1 : 0); }

// Undefined (division by zero) is no value, as in the engine.
using Exact = std::optional<Rational>;
using Assignment = std::map<QString, Int>;

Rational exactNumber(const Json& value) {
    if (value.is_number_integer()) return {value.get<std::int64_t>(), 1};
    // Generated reals are multiples of 1/4.
    const double scaled = value.get<double>() * 4;
    // The cast below drops a fraction, so a real that is no multiple of 1/4 has to show up as a
    // failure here. For -2.5 the scaled value is -10, which reduces to -5/2.
    EXPECT_EQ(scaled, std::trunc(scaled));
    return Rational::of(static_cast<Int>(scaled), 4);
}

// Walks the tree bottom up. An operand or argument without a value leaves the whole node without
// one, while Overflow passes straight up to the test.
Exact exactValue(const FormulaNode& node, const Assignment& fields) {
    switch (node.type()) {
    case FormulaNodeType::number: return exactNumber(node.value());
    // at() throws for a name outside the assignment, so a field name changed by printing and
    // parsing fails the test instead of reading as zero.
    case FormulaNodeType::fieldRef: return Rational{fields.at(jsonTextForm(node.value())), 1};
    case FormulaNodeType::binaryOp: {
        const Exact a = exactValue(*node.left(), fields);
        const Exact b = exactValue(*node.right(), fields);
        if (!a || !b) return std::nullopt;
        const QString op = *node.op();
        if (op == QLatin1String("+")) return add(*a, *b);
        if (op == QLatin1String("-")) return add(*a, negate(*b));
        if (op == QLatin1String("*")) return mul(*a, *b);
        if (op == QLatin1String("/")) {
            if (b->num == 0) return std::nullopt;
            // Multiplies by the reciprocal; of() moves the sign back up, so dividing by -3/2
            // multiplies by -2/3.
            return mul(*a, Rational::of(b->den, b->num));
        }
        // "^" only ever has a whole exponent here.
        EXPECT_EQ(b->den, 1);
        Rational result{1, 1};
        // Multiplies by the size of the exponent and inverts afterwards for a negative one:
        // (-2)^-3 gives -8 and then -1/8. Exponent 0 skips the loop, so 0^0 is 1, while 0 to a
        // negative power has no value.
        const Int count = b->num < 0 ? -b->num : b->num;
        for (Int i = 0; i < count; ++i) result = mul(result, *a);
        if (b->num >= 0) return result;
        if (result.num == 0) return std::nullopt;
        return Rational::of(result.den, result.num);
    }
    case FormulaNodeType::function: {
        std::vector<Rational> args;
        for (const FormulaNode& arg : node.args()) {
            const Exact v = exactValue(arg, fields);
            if (!v) return std::nullopt;
            args.push_back(*v);
        }
        const QString name = *node.functionName();
        if (name == QLatin1String("ABS")) return args[0].num < 0 ? negate(args[0]) : args[0];
        if (name == QLatin1String("FLOOR")) return Rational{floorDiv(args[0].num, args[0].den), 1};
        // The ceiling is the negated floor of the negated value: for 7/2, floorDiv(-7, 2) is -4,
        // which gives 4.
        if (name == QLatin1String("CEIL")) return Rational{-floorDiv(-args[0].num, args[0].den), 1};
        if (name == QLatin1String("MIN")) return *std::min_element(args.begin(), args.end());
        if (name == QLatin1String("MAX")) return *std::max_element(args.begin(), args.end());
        Rational sum{0, 1};
        for (const Rational& v : args) sum = add(sum, v);
        return mul(sum, Rational{1, static_cast<Int>(args.size())});  // AVG
    }
    }
    return std::nullopt;
}

// Codes with a blank, a dot, a lone digit, non-Latin letters and a number word, which the printed
// text must keep apart from numbers and operators.
const char* const fieldCodes[] = {"a", "b_c", "dry weight", "5", "وزن", "x.y", "Infinity"};

class TreeGenerator {
public:
    // Without divisions and powers, the picks stop at the third entry of the function, operator
    // and leaf choices. The order of those lists therefore matters: the first three of each keep
    // values whole.
    explicit TreeGenerator(std::uint32_t seed, bool withDivisionAndPowers) : rng_(seed), rich_(withDivisionAndPowers) {}

    FormulaNode tree(int depth) {
        // Depth 0 must end in a leaf. Above that, 3 in 10 nodes are leaves, and 2 in 10 of the
        // rest are function calls.
        if (depth == 0 || pick(10) < 3) return leaf();
        if (pick(10) < 2) {
            const char* functions[] = {"ABS", "MIN", "MAX", "AVG", "CEIL", "FLOOR"};
            const char* name = functions[pick(rich_ ? 6 : 3)];
            std::vector<FormulaNode> args;
            const bool variadic = QString::fromLatin1(name) == QLatin1String("MIN") ||
                                  QString::fromLatin1(name) == QLatin1String("MAX") ||
                                  QString::fromLatin1(name) == QLatin1String("AVG");
            const int count = variadic ? 1 + pick(3) : 1;
            for (int i = 0; i < count; ++i) args.push_back(tree(depth - 1));
            return call(name, std::move(args));
        }
        const char* ops[] = {"+", "-", "*", "/", "^"};
        const char* op = ops[pick(rich_ ? 5 : 3)];
        // The exponent comes from its own generator, because exactValue() needs a whole one and
        // multiplies once per unit of it.
        if (QString::fromLatin1(op) == QLatin1String("^")) return b(tree(depth - 1), "^", exponent());
        return b(tree(depth - 1), op, tree(depth - 1));
    }

    // Values run from -6 to 6. Zero is among them, so divisions by zero come up too.
    Assignment assignment() {
        Assignment values;
        for (const char* code : fieldCodes) values[QString::fromUtf8(code)] = pick(13) - 6;
        return values;
    }

private:
    int pick(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(rng_); }

    FormulaNode leaf() {
        switch (pick(rich_ ? 4 : 3)) {
        case 0: return n(pick(19) - 9);
        case 1: return f(fieldCodes[pick(std::size(fieldCodes))]);
        // A whole number held as a double, from -4 to 4, so that reals without a fraction are
        // printed and parsed as well.
        case 2: return n(static_cast<double>(pick(9) - 4));
        default: return n((pick(33) - 16) / 4.0);
        }
    }

    // Whole exponents only, some of them trees that need grouping.
    FormulaNode exponent() {
        // The three shapes stay small: 0 to 3, 1^1 to 2^2, and differences from -3 to 3.
        switch (pick(3)) {
        case 0: return n(pick(4));
        case 1: return b(n(1 + pick(2)), "^", n(1 + pick(2)));
        default: return b(n(pick(4)), "-", n(pick(4)));
        }
    }

    std::mt19937 rng_;
    bool rich_;
};

TEST(FormulaRoundTrip, ReparsedTextHasTheSameExactValue) {
    TreeGenerator generator(20261219u, true);
    int compared = 0;
    for (int sample = 0; sample < 3000; ++sample) {
        const FormulaNode original = generator.tree(5);
        const QString text = original.toExpressionString();
        const FormulaParseResult reparsed = FormulaParser::parseChecked(text);
        ASSERT_TRUE(reparsed.isClean()) << text.toStdString();
        for (int round = 0; round < 3; ++round) {
            const Assignment values = generator.assignment();
            try {
                const Exact expected = exactValue(original, values);
                const Exact actual = exactValue(reparsed.tree, values);
                ASSERT_EQ(actual.has_value(), expected.has_value()) << text.toStdString();
                if (expected) {
                    ASSERT_TRUE(*actual == *expected) << text.toStdString();
                }
                // Rounds in which both trees have no value count too. With 3000 samples of 3
                // rounds, the count can reach 9000.
                ++compared;
            } catch (const Overflow&) {
                // Too large for exact comparison; other samples cover the shape.
            }
        }
    }
    // Most samples must really be compared, or the property says nothing.
    EXPECT_GT(compared, 8000);
}

// Depth 4 allows at most 16 multiplied leaves of size up to 9, and 9^16 is about 1.85e15, below
// 2^53. Finite results are thus exact in a double, and plain equality is a fair test.
TEST(FormulaRoundTrip, EngineGivesIdenticalResultsOnWholeNumbers) {
    TreeGenerator generator(4242u, false);
    for (int sample = 0; sample < 3000; ++sample) {
        const FormulaNode original = generator.tree(4);
        const FormulaNode reparsed = FormulaParser::parse(original.toExpressionString());
        const Assignment assignment = generator.assignment();
        Json values = Json::object();
        for (const auto& [code, value] : assignment) values[code.toStdString()] = static_cast<std::int64_t>(value);
        const auto expected = FormulaEvaluationEngine::evaluate(original, values);
        const auto actual = FormulaEvaluationEngine::evaluate(reparsed, values);
        const std::string text = original.toExpressionString().toStdString();
        ASSERT_TRUE(expected.has_value() && actual.has_value()) << text;
        // The field named Infinity reads as that number, so NaN can occur.
        if (std::isnan(*expected)) {
            // NaN is unequal to itself, so it needs its own test; Infinity - Infinity is one way
            // to get it.
            ASSERT_TRUE(std::isnan(*actual)) << text;
        } else {
            ASSERT_EQ(*actual, *expected) << text;
        }
    }
}

}  // namespace
}  // namespace nuvra::dynamic_builder
