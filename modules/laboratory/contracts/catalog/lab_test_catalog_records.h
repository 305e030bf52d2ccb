#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::lab {

// Immutable records of the test catalog. Readers throw LabRecordReadError when
// "parameters" or "evaluation_rules" is neither a list of objects nor null;
// every other malformed value takes its default.

struct LabResultEvaluationRuleDTO {
    QString id;
    QString ruleCode;
    QString evaluationType = QStringLiteral("RANGE");
    std::optional<double> minValue;
    std::optional<double> maxValue;
    std::optional<QString> expectedText;
    std::optional<QString> expression;
    Json contextCriteria = Json::object();

    static LabResultEvaluationRuleDTO fromJson(const Json& json);
    Json toJson() const;
};

struct LabTestParameterDefinitionDTO {
    QString id;
    QString code;
    QString nameAr;
    QString nameEn;
    QString valueType = QStringLiteral("NUMERIC");
    std::optional<QString> unitCode;
    std::optional<QString> defaultMethodId;
    bool isRequired = true;
    qint64 displayOrder = 0;
    std::vector<LabResultEvaluationRuleDTO> evaluationRules;

    static LabTestParameterDefinitionDTO fromJson(const Json& json);
    Json toJson() const;
};

struct LabTestVersionDTO {
    QString id;
    // In the catalog listing this holds the definition's code.
    QString testDefinitionId;
    QString versionNumber = QStringLiteral("1.0");
    QString nameAr;
    QString nameEn;
    std::vector<LabTestParameterDefinitionDTO> parameters;
    Json configuration = Json::object();
    bool isActive = true;

    static LabTestVersionDTO fromJson(const Json& json);
    Json toJson() const;
    LabTestVersionDTO copyWith(Json newConfiguration, bool active) const;
    // Equal when their wire forms are.
    bool operator==(const LabTestVersionDTO& other) const { return toJson() == other.toJson(); }
};

}  // namespace nuvra::lab
