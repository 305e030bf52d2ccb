#pragma once

#include "platform/dynamic_builder/models/capabilities/dynamic_reference_range_dto.h"
#include "platform/dynamic_builder/models/dynamic_field_definition_dto.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace nuvra::dynamic_builder {

// The range editor's working copy: texts as typed, turned into a range only
// on Apply. Nothing is validated.
struct ReferenceRangeDraft {
    QString targetFieldCode;
    DynamicRangeType rangeType;
    QString normalLow, normalHigh, criticalLow, criticalHigh;
    QString textRange;
    QString expectedValue;
    QString newAcceptableValue;
    QStringList acceptableValues;
    QString ageMin, ageMax;
    QString ageUnit;
    QString sex;
    QString specimenType, methodCode;
    QString unitOverride, unitOverrideReason;

    // The target falls back to the first field's code when the range has none.
    static ReferenceRangeDraft from(const DynamicReferenceRangeDTO& range, const QList<DynamicFieldDefinitionDTO>& fields);

    // Appends the trimmed new value unless blank or already listed (exact
    // match); the entry is cleared only when appended.
    void addAcceptableValue();

    // The range built over `edited`: its id (or "range-<ms>" when empty),
    // version, status, effective_to and custom conditions kept, effective_from
    // kept or `now`; unparsable numbers give no value.
    DynamicReferenceRangeDTO toRange(const DynamicReferenceRangeDTO& edited, const QDateTime& now) const;
};

}  // namespace nuvra::dynamic_builder
