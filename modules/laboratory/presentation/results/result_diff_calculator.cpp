/*
 * Compares the preliminary and final value of each requested field and labels the kind of change.
 * Both texts are looked up and trimmed, then sorted into a change type, with the numeric
 * comparison used only when neither is blank. The result has one item per requested code, in the
 * same order.
 */
#include "modules/laboratory/presentation/results/result_diff_calculator.h"

#include "platform/common/numbers.h"

#include <cmath>

namespace nuvra::lab {

namespace {

// Keeps two cases apart: nullopt when the map has no entry, an empty string when the entry is
// blank.
std::optional<QString> trimmedValue(const LabFieldValues& values, const QString& code) {
    const QString* value = values.find(code);
    return value ? std::optional<QString>(value->trimmed()) : std::nullopt;
}

// Blanks are settled first, so the calculated flag matters only when both values are filled in and
// differ. A calculated field that lost its value is therefore cleared, not recalculated.
ResultDiffChangeType classify(const QString& preliminary, const QString& final, bool calculated) {
    if (preliminary.isEmpty()) return final.isEmpty() ? ResultDiffChangeType::unchanged : ResultDiffChangeType::finalOnly;
    if (final.isEmpty()) return ResultDiffChangeType::cleared;
    if (ResultDiffCalculator::areValuesEqual(preliminary, final)) return ResultDiffChangeType::unchanged;
    return calculated ? ResultDiffChangeType::recalculated : ResultDiffChangeType::manuallyChanged;
}

}  // namespace

std::vector<ResultDiffItem> ResultDiffCalculator::compute(const QStringList& orderedFieldCodes, const LabFieldValues& labels,
                                                          const QHash<QString, QString>& units, const LabFieldValues& finalValues,
                                                          const std::function<bool(const QString&)>& isCalculatedField,
                                                          const LabFieldValues& preliminaryValues) {
    std::vector<ResultDiffItem> items;
    items.reserve(size_t(orderedFieldCodes.size()));
    for (const QString& code : orderedFieldCodes) {
        ResultDiffItem item;
        item.fieldCode = code;
        const QString* label = labels.find(code);
        // A field without a label entry is shown under its code.
        item.label = label ? *label : code;
        item.preliminaryValue = trimmedValue(preliminaryValues, code);
        item.finalValue = trimmedValue(finalValues, code);
        if (units.contains(code)) item.unit = units.value(code);
        // Calling an empty std::function would throw, so no callback means that no field counts as
        // calculated.
        const bool calculated = isCalculatedField && isCalculatedField(code);
        // Absent and blank are classed alike here, though the item itself still tells them apart.
        item.changeType = classify(item.preliminaryValue.value_or(QString()), item.finalValue.value_or(QString()), calculated);
        items.push_back(std::move(item));
    }
    return items;
}

bool ResultDiffCalculator::areValuesEqual(const QString& first, const QString& second) {
    const QString a = first.trimmed();
    const QString b = second.trimmed();
    // Equal texts are settled before parsing, so "nan" equals "nan" even though it is not read as
    // a number.
    if (a == b) return true;
    if (a.isEmpty() || b.isEmpty()) return false;
    const std::optional<double> x = parseFiniteDecimal(a);
    const std::optional<double> y = parseFiniteDecimal(b);
    if (!x || !y) return false;
    // The tolerance is absolute: 12.5 and 12.5000001 are equal, 12.5 and 12.50001 are not.
    return std::fabs(*x - *y) < 1e-6;
}

}  // namespace nuvra::lab
