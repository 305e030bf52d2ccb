#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/models/definition_enums.h"

#include <QList>
#include <QString>

namespace nuvra::dynamic_builder {

struct DynamicRuleCondition {
    QString fieldCode;
    DynamicRuleOperator op = DynamicRuleOperator::equals;  // JSON key "operator"
    Json value;                                            // any JSON value, null by default

    static DynamicRuleCondition fromJson(const Json& json);
    Json toJson() const;
};

// Rules are carried and written back unchanged; nothing evaluates them here.
struct DynamicRuleDefinitionDTO {
    QString ruleId;
    QString description;
    QList<DynamicRuleCondition> conditions;
    QString matchMode = QStringLiteral("ALL");
    DynamicRuleActionType actionType = DynamicRuleActionType::showField;
    QString targetFieldCode;
    Json actionPayload;

    static DynamicRuleDefinitionDTO fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace nuvra::dynamic_builder
