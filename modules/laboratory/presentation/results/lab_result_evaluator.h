#pragma once

#include "modules/laboratory/contracts/tests/lab_test_statuses.h"
#include "platform/dynamic_runtime/models/runtime_schema.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::lab {

// Compares one value with every reference rule of its field; the most severe
// outcome wins, the earlier one on a tie.
class LabResultEvaluator {
public:
    static LabEvaluationStatus::Value evaluate(const QList<dynamic_runtime::DynamicRuntimeReferenceRule>& rules,
                                               const std::optional<QString>& value);

    // Rank in the combining order; lower is more severe.
    static int severity(LabEvaluationStatus::Value status);

private:
    static std::optional<LabEvaluationStatus::Value> evaluateRule(const dynamic_runtime::DynamicRuntimeReferenceRule& rule,
                                                                  const QString& text, std::optional<double> number);
};

}  // namespace nuvra::lab
