/*
 * Grades one entered value against a list of reference rules. The text is trimmed and, where
 * possible, read as a number once; then each rule judges it on its own and the outcomes are merged
 * by severity rank. A rule that cannot judge returns nullopt and drops out of the merge, so
 * expected is the result when the value is blank or no rule had anything to say. No state is kept
 * between calls.
 */
#include "modules/laboratory/presentation/results/lab_result_evaluator.h"

#include "platform/common/numbers.h"

namespace nuvra::lab {

using dynamic_runtime::DynamicRuntimeReferenceRule;

namespace {

// A missing bound and one that does not parse look the same to the caller: that side of the range
// is open. Bounds get no comma replacement, so "10,5" counts as no bound.
std::optional<double> bound(const std::optional<QString>& text) { return text ? parseFiniteDecimal(*text) : std::nullopt; }

// The caller must pass upper already trimmed and in upper case; the list entries are normalised
// here, so " ok " matches "OK".
bool listed(const std::optional<QStringList>& values, const QString& upper) {
    if (!values) return false;
    for (const QString& value : *values) {
        if (value.trimmed().toUpper() == upper) return true;
    }
    return false;
}

}  // namespace

int LabResultEvaluator::severity(LabEvaluationStatus::Value status) {
    switch (status) {
    case LabEvaluationStatus::criticalLow: return 0;
    case LabEvaluationStatus::criticalHigh: return 1;
    case LabEvaluationStatus::fail: return 2;
    case LabEvaluationStatus::low: return 3;
    case LabEvaluationStatus::high: return 4;
    case LabEvaluationStatus::inconclusive: return 5;
    case LabEvaluationStatus::pass: return 6;
    case LabEvaluationStatus::expected: break;
    }
    return 7;
}

LabEvaluationStatus::Value LabResultEvaluator::evaluate(const QList<DynamicRuntimeReferenceRule>& rules,
                                                        const std::optional<QString>& value) {
    const QString text = value.value_or(QString()).trimmed();
    if (text.isEmpty()) return LabEvaluationStatus::expected;
    // Only this copy has its comma replaced, so "15,5" is read as 15.5 while categorical rules
    // still see the text as typed.
    QString pointed = text;
    pointed.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<double> number = parseFiniteDecimal(pointed);
    std::optional<LabEvaluationStatus::Value> kept;
    for (const DynamicRuntimeReferenceRule& rule : rules) {
        const auto result = evaluateRule(rule, text, number);
        // With max 10 and min 100, the value 50 gives high (4) and then low (3), so low takes
        // over.
        if (result && (!kept || severity(*result) < severity(*kept))) kept = result;
    }
    return kept.value_or(LabEvaluationStatus::expected);
}

std::optional<LabEvaluationStatus::Value> LabResultEvaluator::evaluateRule(const DynamicRuntimeReferenceRule& rule,
                                                                           const QString& text, std::optional<double> number) {
    const QString type = rule.evaluationType.toUpper();
    if (type == QLatin1String("RANGE")) {
        const std::optional<double> min = bound(rule.minValue);
        const std::optional<double> max = bound(rule.maxValue);
        // Must come before the number test: a range with no usable bound says nothing, even about
        // text that is not a number.
        if (!min && !max) return std::nullopt;
        if (!number) return LabEvaluationStatus::inconclusive;
        // Strict comparisons make both limits part of the passing range.
        if (min && *number < *min) return LabEvaluationStatus::low;
        if (max && *number > *max) return LabEvaluationStatus::high;
        return LabEvaluationStatus::pass;
    }
    if (type == QLatin1String("ENUM_MATCH") || type == QLatin1String("CATEGORICAL")) {
        const QString upper = text.toUpper();
        // The pass list is asked first, so a value found in both lists passes.
        if (listed(rule.passValues, upper)) return LabEvaluationStatus::pass;
        if (listed(rule.failValues, upper)) return LabEvaluationStatus::fail;
        // A list that is present but empty still gives inconclusive; the rule is skipped when it
        // has neither list.
        if (rule.passValues || rule.failValues) return LabEvaluationStatus::inconclusive;
    }
    return std::nullopt;
}

}  // namespace nuvra::lab
