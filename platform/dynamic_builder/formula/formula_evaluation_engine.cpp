/*
 * Computes the value of a formula tree by walking it recursively. An empty result means "no
 * value": it comes from the field resolver or a division by zero, and passes up through operators
 * and through the arguments a function uses. Malformed trees and unknown operators or functions
 * throw instead, and tryEvaluate folds those errors into the empty result. Evaluator holds nothing
 * but the resolver, and the overloads taking JSON values only wrap a lookup as one.
 */
#include "platform/dynamic_builder/formula/formula_evaluation_engine.h"

#include "platform/dynamic_builder/formula/formula_errors.h"
#include "platform/dynamic_builder/formula/formula_function.h"
#include "platform/dynamic_builder/formula/formula_number_text.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace nuvra::dynamic_builder {
namespace {

using Value = std::optional<double>;

// 10^d for 0 <= d <= 18, exact in 64-bit integers.
std::int64_t integerScale(int digits) {
    // 10^18 is the largest power of ten that fits; 10^19 would overflow, so the caller's limit of
    // 18 must stay in step with this type.
    std::int64_t scale = 1;
    for (int i = 0; i < digits; ++i) scale *= 10;
    return scale;
}

// Scales, rounds and scales back: 3.14159 to 2 digits goes 314.159, 314, 3.14.
double roundToDigits(double x, double digitsArgument) {
    if (!std::isfinite(digitsArgument)) {
        throw FormulaTypeError(
            QStringLiteral("ROUND needs a finite number of digits, not %1").arg(formatPlainNumber(digitsArgument)));
    }
    // A fractional digit count is cut toward zero: 2.9 counts as 2 and -1.5 as -1.
    const double digits = std::trunc(digitsArgument);
    const auto notFinite = [] { return FormulaTypeError(QStringLiteral("ROUND cannot round a value that is not finite")); };
    // Tested before the shortcut for many digits, so an infinite or NaN value throws whatever the
    // digit count.
    if (!std::isfinite(x)) throw notFinite();
    // More places than a 64-bit scale holds: a double keeps no digits there.
    if (digits > 18) return x;
    // Negative digits round to the left of the point: -2 gives the scale 0.01, so 1234 becomes
    // 12.34, 12 and then 1200.
    const double scale = digits >= 0 ? static_cast<double>(integerScale(static_cast<int>(digits))) : std::pow(10.0, digits);
    // Rounding to a place beyond every finite double's magnitude.
    if (scale == 0) return 0.0;
    const double product = x * scale;
    // A finite value can still overflow when scaled: 1e300 to 18 digits would need 1e318.
    if (!std::isfinite(product)) throw notFinite();
    // std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    const double rounded = std::round(product);
    // Beyond 2^63 the product is already whole and cannot pass through int64.
    if (std::fabs(rounded) >= 9223372036854775808.0) return rounded / scale;
    // The detour through int64 removes the sign of a negative zero, so rounding -0.4 to 0 digits
    // gives 0 and not -0.
    return static_cast<double>(static_cast<std::int64_t>(rounded)) / scale;
}

// Needs at least one value. NaN is returned at once, as its comparisons are all false and it could
// be lost. Zeros compare equal, so the sign bit decides and -0 counts as smaller than 0.
double smallest(const std::vector<double>& values) {
    double result = values.front();
    for (const double v : values) {
        if (std::isnan(v)) return v;
        if (v < result || (v == result && std::signbit(v))) result = v;
    }
    return result;
}

// Mirror of smallest: same precondition and NaN rule, but 0 wins over -0.
double largest(const std::vector<double>& values) {
    double result = values.front();
    for (const double v : values) {
        if (std::isnan(v)) return v;
        if (v > result || (v == result && !std::signbit(v))) result = v;
    }
    return result;
}

bool isSupportedOperator(const QString& op) {
    return op == QLatin1String("+") || op == QLatin1String("-") || op == QLatin1String("*") || op == QLatin1String("/") ||
           op == QLatin1String("^");
}

class Evaluator {
public:
    explicit Evaluator(const FormulaFieldResolver& resolve) : resolve_(resolve) {}

    Value evaluate(const FormulaNode& node) const {
        switch (node.type()) {
        case FormulaNodeType::number: return number(node);
        case FormulaNodeType::fieldRef: return resolve_(jsonTextForm(node.value()));
        case FormulaNodeType::binaryOp: return binary(node);
        case FormulaNodeType::function: return function(node);
        }
        return std::nullopt;
    }

private:
    static Value number(const FormulaNode& node) {
        // A null number node counts as 0; other non-numeric values throw.
        if (node.value().is_null()) return 0.0;
        if (!node.value().is_number()) {
            throw FormulaTypeError(QStringLiteral("A number node holds %1, which is no number").arg(jsonTextForm(node.value())));
        }
        return node.value().get<double>();
    }

    Value binary(const FormulaNode& node) const {
        if (!node.left() || !node.right()) {
            throw FormulaEvaluationException(QStringLiteral("Binary operator requires both operands."));
        }
        // Both operands are computed and the operator checked before an empty operand ends the
        // work, so an error on the right is thrown even if the left has no value.
        const Value a = evaluate(*node.left());
        const Value b = evaluate(*node.right());
        const QString op = node.op().value_or(QStringLiteral("+"));
        if (!isSupportedOperator(op)) {
            throw FormulaEvaluationException(QStringLiteral("Unsupported operator \"%1\".").arg(op));
        }
        if (!a || !b) return std::nullopt;
        // The check above leaves only one-character operators, so the first character is enough
        // and default can only be the power.
        switch (op.front().unicode()) {
        case '+': return *a + *b;
        case '-': return *a - *b;
        case '*': return *a * *b;
        // Division by zero yields no value rather than infinity or NaN; -0 counts as zero too.
        case '/': return *b == 0 ? Value() : Value(*a / *b);
        // The result is passed on as it is, so -8 ^ 0.5 gives NaN, which is a value and not an
        // empty result.
        default: return std::pow(*a, *b);
        }
    }

    Value function(const FormulaNode& node) const {
        const QString name = node.functionName().value_or(QString());
        const FormulaFunction* function = FormulaFunction::fromCode(name);
        if (!function) throw FormulaEvaluationException(QStringLiteral("Unsupported function \"%1\".").arg(name));

        std::vector<Value> computed;
        computed.reserve(node.args().size());
        // Every argument is computed, so an error in one the function ignores is still thrown.
        for (const FormulaNode& arg : node.args()) computed.push_back(evaluate(arg));
        // Any known function called without arguments gives 0. The code below relies on this:
        // front() and at(0) need at least one value.
        if (computed.empty()) return 0.0;

        // Only the arguments the function uses decide whether it has a value.
        const auto used = [&](std::size_t count) -> std::optional<std::vector<double>> {
            std::vector<double> values;
            // Capped at the arguments present, so used(2) for ROUND(x) returns one value and a
            // third argument is ignored.
            for (std::size_t i = 0; i < std::min(count, computed.size()); ++i) {
                if (!computed[i]) return std::nullopt;
                values.push_back(*computed[i]);
            }
            return values;
        };

        using Kind = FormulaFunction::Kind;
        switch (function->kind) {
        case Kind::round: {
            const auto v = used(2);
            if (!v) return std::nullopt;
            // Without a second argument the value is rounded to a whole number.
            return roundToDigits(v->at(0), v->size() > 1 ? v->at(1) : 0.0);
        }
        case Kind::avg: {
            const auto v = used(computed.size());
            // One argument without a value empties the whole average; it is not left out of the
            // count.
            if (!v) return std::nullopt;
            double sum = 0;
            for (const double x : *v) sum += x;
            return sum / static_cast<double>(v->size());
        }
        case Kind::min: {
            const auto v = used(computed.size());
            return v ? Value(smallest(*v)) : Value();
        }
        case Kind::max: {
            const auto v = used(computed.size());
            return v ? Value(largest(*v)) : Value();
        }
        case Kind::pow: {
            // Counted before the values are looked at, so a single argument gives 0 even when it
            // has no value itself.
            if (computed.size() < 2) return 0.0;
            const auto v = used(2);
            return v ? Value(std::pow(v->at(0), v->at(1))) : Value();
        }
        // The remaining kinds take one argument and share the code after the switch.
        default: break;
        }
        const auto v = used(1);
        if (!v) return std::nullopt;
        const double x = v->front();
        switch (function->kind) {
        // A negative argument gives 0, not NaN.
        case Kind::sqrt: return x < 0 ? 0.0 : std::sqrt(x);
        case Kind::abs: return std::fabs(x);
        case Kind::ceil: return std::ceil(x);
        case Kind::floor: return std::floor(x);
        default: return std::nullopt;
        }
    }

    const FormulaFieldResolver& resolve_;
};

}  // namespace

std::optional<double> FormulaEvaluationEngine::evaluate(const FormulaNode& tree, const Json& values) {
    // values is captured by reference, which is enough because the resolver is used only during
    // this call.
    return evaluate(tree, [&values](const QString& reference) { return lookUpFormulaField(reference, values); });
}

std::optional<double> FormulaEvaluationEngine::evaluate(const FormulaNode& tree, const FormulaFieldResolver& resolve) {
    return Evaluator(resolve).evaluate(tree);
}

// Whatever is thrown becomes an empty result, so callers cannot tell a broken formula from one
// that lacks a value; use evaluate where the error text matters.
std::optional<double> FormulaEvaluationEngine::tryEvaluate(const FormulaNode& tree, const Json& values) noexcept {
    try {
        return evaluate(tree, values);
    } catch (...) {
        return std::nullopt;
    }
}

// Exceptions from the caller's own resolver are swallowed here as well.
std::optional<double> FormulaEvaluationEngine::tryEvaluate(const FormulaNode& tree,
                                                           const FormulaFieldResolver& resolve) noexcept {
    try {
        return evaluate(tree, resolve);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace nuvra::dynamic_builder
