/*
 * Declares a stateless comparison of preliminary and final field values, together with the item it
 * returns for each field.
 */
#pragma once

#include "modules/laboratory/presentation/results/lab_field_values.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra::lab {

// The split between manuallyChanged and recalculated rests on the caller's test for calculated
// fields, not on the values.
enum class ResultDiffChangeType { unchanged, manuallyChanged, recalculated, cleared, finalOnly };

// How one field's final value differs from its preliminary one.
struct ResultDiffItem {
    QString fieldCode;
    QString label;
    // Trimmed text; nullopt means the map had no entry, an empty string that the entry was blank.
    std::optional<QString> preliminaryValue;
    std::optional<QString> finalValue;
    ResultDiffChangeType changeType = ResultDiffChangeType::unchanged;
    std::optional<QString> unit;

    // Compares texts exactly, so items holding "7" and "7.0" differ even though areValuesEqual
    // accepts them.
    bool operator==(const ResultDiffItem&) const = default;
};

class ResultDiffCalculator {
public:
    // The callback may be empty. A code repeated in the list gives repeated items.
    static std::vector<ResultDiffItem> compute(const QStringList& orderedFieldCodes, const LabFieldValues& labels,
                                               const QHash<QString, QString>& units, const LabFieldValues& finalValues,
                                               const std::function<bool(const QString&)>& isCalculatedField,
                                               const LabFieldValues& preliminaryValues);

    // Equal after trimming, or both decimal numbers less than 1e-6 apart.
    static bool areValuesEqual(const QString& first, const QString& second);
};

}  // namespace nuvra::lab
