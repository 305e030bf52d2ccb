#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::dynamic_builder {

// Kind of a reference range; demographic ranges are evaluated like numeric ones.
class DynamicRangeType {
public:
    enum Value { numeric, demographic, qualitative };

    constexpr DynamicRangeType(Value value = numeric) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Upper-cased, not trimmed: "DEMOGRAPHIC"; "QUALITATIVE", "CATEGORICAL" and
    // "ENUM_MATCH"; anything else (none included) is numeric.
    static DynamicRangeType fromCode(const std::optional<QString>& code);
    QString wireValue() const;
    // "DynamicRangeType.<member>".
    QString debugText() const;

private:
    Value value_;
};

// To whom and what a range applies.
struct RangeApplicabilityDTO {
    std::optional<double> ageMin;
    std::optional<double> ageMax;
    QString ageUnit = QStringLiteral("YEARS");
    QString sex = QStringLiteral("ANY");
    std::optional<QString> specimenType;
    std::optional<QString> methodCode;
    // Stored and written, never evaluated.
    Json customConditions = Json::object();

    // Throws JsonTypeError when an age is not a number or custom_conditions
    // is not an object.
    static RangeApplicabilityDTO fromJson(const Json& json);
    Json toJson() const;

    // Whether a subject and sample are admitted; a missing or empty value on
    // either side lifts that restriction. Ages are plain numbers (no unit).
    bool matchesContext(std::optional<double> age = std::nullopt, const std::optional<QString>& methodCode = std::nullopt,
                        const std::optional<QString>& sex = std::nullopt,
                        const std::optional<QString>& specimen = std::nullopt) const;

    bool operator==(const RangeApplicabilityDTO& other) const;
};

// Normal and critical limits, or expected texts, for one result field.
struct DynamicReferenceRangeDTO {
    QString id;
    QString targetFieldCode;
    DynamicRangeType rangeType;
    QString version = QStringLiteral("1.0");
    std::optional<QDateTime> effectiveFrom;
    std::optional<QDateTime> effectiveTo;
    QString status = QStringLiteral("ACTIVE");
    std::optional<double> normalLow;
    std::optional<double> normalHigh;
    std::optional<double> criticalLow;
    std::optional<double> criticalHigh;
    QString expectedValue;
    QStringList acceptableValues;
    RangeApplicabilityDTO applicability;
    QString textRange;
    std::optional<QString> unitOverride;
    std::optional<QString> unitOverrideReason;

    // Accepts the laboratory rule keys as aliases (the first non-null key of
    // each chain wins). Throws JsonTypeError for a malformed record.
    static DynamicReferenceRangeDTO fromJson(const Json& json);
    // All 17 keys in order, absent values as null.
    Json toJson() const;

    bool operator==(const DynamicReferenceRangeDTO& other) const;
};

}  // namespace nuvra::dynamic_builder
