/*
 * Walks a formula tree recursively and computes it to a double or to no value. evaluate picks the
 * node kind and passes binary and call nodes to their own functions, which come back to it for
 * their operands. An operand without a value leaves the enclosing operation without one, up to the
 * root. NaN is a number here, not a missing value. The public entry turns exceptions into no
 * value.
 */
#include "platform/dynamic_runtime/evaluation/nuvra_ast_evaluation.h"

#include "platform/dynamic_runtime/evaluation/context_number.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace nuvra::dynamic_runtime {

namespace {

using Number = std::optional<double>;

// The comparison is exact, so callers pass the word already in lower case; without a symbol only
// the name can match.
bool is(const QString& word, const char* name, const char* symbol = nullptr) {
    return word == QLatin1String(name) || (symbol && word == QLatin1String(symbol));
}

// Remainder with the sign of the dividend, then moved into [0, |b|).
double modulo(double a, double b) {
    // b must not be 0; evaluateBinary checks that first. fmod(-7, 3) is -1 and becomes 2, while
    // fmod(7, -3) is 1 and stays.
    double r = std::fmod(a, b);
    // fmod(-6, 3) is -0.0; returning a literal zero drops the sign.
    if (r == 0) {
        return 0.0;
    }
    if (r < 0) {
        r += std::fabs(b);
    }
    return r;
}

// Rounds to `digits` decimals (cut toward zero), halves away from zero,
// through a 64-bit integer as the builder does.
Number roundToDigits(double x, double digits) {
    if (!std::isfinite(digits)) {
        return std::nullopt;
    }
    if (!std::isfinite(x)) {
        return x;
    }
    const double d = std::trunc(digits);
    // The limit also keeps the integer scale below in range: 10^18 fits in a signed 64-bit
    // integer, 10^19 does not.
    if (d > 18) {
        // Finer than any double can hold.
        return x;
    }
    double scale = 1;
    if (d >= 0) {
        std::int64_t exact = 1;
        for (int i = 0; i < int(d); ++i) {
            exact *= 10;
        }
        scale = double(exact);
    } else {
        // Negative digits round to the left of the point: for 1234.5 and -2 the scale is 0.01,
        // 12.345 rounds to 12 and the result is 1200.
        scale = std::pow(10.0, d);
        // Far enough below zero the power underflows to 0, and the final division would then be by
        // zero.
        if (scale == 0) {
            return 0.0;
        }
    }
    const double rounded = std::round(x * scale);
    // Converting a double outside the 64-bit range is undefined, so the limit sits a little below
    // 2^63, about 9.22e18.
    if (!std::isfinite(rounded) || std::fabs(rounded) >= 9.2e18) {
        // Already whole at this scale.
        return x;
    }
    return double(std::int64_t(rounded)) / scale;
}

// Declared ahead because it and the binary and call functions below call each other.
Number evaluate(const NuvraAstNode& node, const Json& values);

Number evaluateBinary(const NuvraBinaryNode& node, const Json& values) {
    // Both sides are computed before the operator is looked at, and both child pointers must be
    // set.
    const Number a = evaluate(*node.left, values);
    const Number b = evaluate(*node.right, values);
    if (!a || !b) {
        return std::nullopt;
    }
    const QString op = node.op.toLower();
    if (is(op, "add", "+")) {
        return *a + *b;
    }
    if (is(op, "subtract", "-")) {
        return *a - *b;
    }
    if (is(op, "multiply", "*")) {
        return *a * *b;
    }
    if (is(op, "divide", "/")) {
        if (*b == 0) {
            return std::nullopt;
        }
        return *a / *b;
    }
    if (is(op, "modulo", "%")) {
        if (*b == 0) {
            return std::nullopt;
        }
        return modulo(*a, *b);
    }
    if (is(op, "power", "^")) {
        return std::pow(*a, *b);
    }
    return std::nullopt;
}

// "sum" is left out because evaluateCall handles it earlier. A name added here needs a branch
// there too, or its calls end in no value.
bool isKnownFunction(const QString& function) {
    for (const char* name : {"avg", "average", "abs", "round", "ceil", "floor", "sqrt", "pow", "min", "max"}) {
        if (is(function, name)) {
            return true;
        }
    }
    return false;
}

Number evaluateCall(const NuvraCallNode& node, const Json& values) {
    std::vector<double> args;
    args.reserve(node.args.size());
    for (const NuvraAstNodePtr& arg : node.args) {
        const Number value = evaluate(*arg, values);
        if (!value) {
            return std::nullopt;
        }
        args.push_back(*value);
    }
    const QString function = node.function.toLower();
    if (is(function, "sum")) {
        double total = 0;
        for (double value : args) {
            total += value;
        }
        return total;
    }
    // This comes before the argument count check, so median() gives no value and not 0.
    if (!isKnownFunction(function)) {
        return std::nullopt;
    }
    // A known function given fewer arguments than it uses gives 0, as in the
    // builder's engine.
    if (args.empty() || (is(function, "pow") && args.size() < 2)) {
        return 0.0;
    }
    const double x = args.front();
    if (is(function, "avg") || is(function, "average")) {
        double total = 0;
        for (double value : args) {
            total += value;
        }
        return total / double(args.size());
    }
    if (is(function, "abs")) {
        return std::fabs(x);
    }
    if (is(function, "round")) {
        return roundToDigits(x, args.size() > 1 ? args[1] : 0.0);
    }
    if (is(function, "ceil")) {
        return std::ceil(x);
    }
    if (is(function, "floor")) {
        return std::floor(x);
    }
    if (is(function, "sqrt")) {
        return x >= 0 ? std::sqrt(x) : 0.0;
    }
    if (is(function, "pow")) {
        return std::pow(x, args[1]);
    }
    if (is(function, "min") || is(function, "max")) {
        const bool wantMin = is(function, "min");
        double best = x;
        for (double value : args) {
            // Comparisons with NaN are false, so min(3, NaN) would come out as 3 without this
            // check.
            if (std::isnan(value)) {
                return value;
            }
            if (wantMin ? value < best : value > best) {
                best = value;
            }
        }
        return best;
    }
    return std::nullopt;
}

Number evaluate(const NuvraAstNode& node, const Json& values) {
    if (const auto* constant = dynamic_cast<const NuvraConstantNode*>(&node)) {
        return readContextDecimal(constant->value);
    }
    if (const auto* variable = dynamic_cast<const NuvraVariableNode*>(&node)) {
        return resolveContextNumber(variable->name, values);
    }
    if (const auto* unary = dynamic_cast<const NuvraUnaryNode*>(&node)) {
        const Number operand = evaluate(*unary->operand, values);
        if (!operand || !is(unary->op.toLower(), "negate", "-")) {
            return std::nullopt;
        }
        return -*operand;
    }
    if (const auto* binary = dynamic_cast<const NuvraBinaryNode*>(&node)) {
        return evaluateBinary(*binary, values);
    }
    if (const auto* call = dynamic_cast<const NuvraCallNode*>(&node)) {
        return evaluateCall(*call, values);
    }
    // A node of a kind not tested above gives no value.
    return std::nullopt;
}

}  // namespace

std::optional<double> evaluateNuvraAst(const NuvraAstNode& node, const Json& values) noexcept {
    try {
        return evaluate(node, values);
    } catch (...) {
        // Text conversions may throw on allocation failure; the evaluator never does.
        return std::nullopt;
    }
}

}  // namespace nuvra::dynamic_runtime
