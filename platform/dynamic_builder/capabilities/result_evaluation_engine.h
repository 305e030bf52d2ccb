#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/models/capabilities/dynamic_reference_range_dto.h"
#include "platform/dynamic_builder/models/dynamic_field_definition_dto.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nuvra {
class Clock;
}

namespace nuvra::dynamic_builder {

class ResultEvaluationStatus {
public:
    enum Value { normal, low, high, criticalLow, criticalHigh, abnormal, indeterminate };

    constexpr ResultEvaluationStatus(Value value = indeterminate) : value_(value) {}
    constexpr operator Value() const { return value_; }

    QString wireValue() const;
    // "N", "L", "H", "CL", "CH", "A", "IND".
    QString flag() const;
    // "ResultEvaluationStatus.<member>".
    QString debugText() const;

private:
    Value value_;
};

// The outcome of evaluating one value of one result field.
struct ResultContext {
    QString fieldCode;
    Json rawInput;        // null: none
    Json evaluatedValue;  // null: none
    QString canonicalUnit;
    std::optional<DynamicReferenceRangeDTO> usedReferenceRange;
    std::optional<QString> usedMethodCode;
    std::optional<QString> usedMethodVersion;
    ResultEvaluationStatus status;
    QString flag;
    QString interpretationText;
    QDateTime evaluatedAt;  // local time

    // The used range's non-empty unit override, else the canonical unit.
    QString effectiveUnit() const;
    // The used range as text; critical limits never appear in it.
    QString referenceRangeString() const;
    Json toJson() const;

    bool operator==(const ResultContext& other) const;
};

// Classifies a result against the reference ranges; stateless, reads only the clock.
class ResultEvaluationEngine {
public:
    // Takes the first range in list order that targets the field's code
    // exactly, is not deprecated and is valid now (both ends inclusive).
    static ResultContext evaluateField(const DynamicFieldDefinitionDTO& field, const Json& rawValue,
                                       const QList<DynamicReferenceRangeDTO>& ranges);
    static ResultContext evaluateField(const DynamicFieldDefinitionDTO& field, const Json& rawValue,
                                       const QList<DynamicReferenceRangeDTO>& ranges, const Clock& clock);
};

}  // namespace nuvra::dynamic_builder
