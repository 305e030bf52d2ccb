#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/models/capabilities/dynamic_reference_range_dto.h"

#include <QList>
#include <QString>

namespace nuvra::dynamic_builder {

// An interpretation rule; carried and written unchanged, no screen edits it.
struct InterpretationRuleDTO {
    QString ruleCode;
    QString conditionExpression;
    QString interpretationTextAr;
    QString interpretationTextEn;
    QString interpretationLevel = QStringLiteral("NORMAL");

    // Every key taken in its text form; missing or null gives the default.
    static InterpretationRuleDTO fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const InterpretationRuleDTO&) const = default;
};

// Reference ranges, interpretation rules and the clinical significance text,
// under "test_results" in capabilities_data.
struct TestResultsCapabilityDTO {
    static constexpr const char* kCapabilityKey = "test_results";

    QList<DynamicReferenceRangeDTO> referenceRanges;
    QList<InterpretationRuleDTO> interpretationRules;
    QString clinicalSignificance;

    // Throws JsonTypeError when a list is not a list, holds an element that
    // is not an object, or holds a malformed range.
    static TestResultsCapabilityDTO fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const TestResultsCapabilityDTO&) const = default;
};

}  // namespace nuvra::dynamic_builder
