/*
 * Plain value types for task lookups and for the result of the completion form. The member
 * initialisers double as the fallbacks for absent JSON keys, and the defaulted comparisons take in
 * every member, including ones added later.
 */
#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra {

// Which record a task opens, as the back end resolves it.
struct TaskOpenTargetModel {
    // Starts false, so a target counts as allowed only after an explicit JSON true.
    bool allowed = false;
    QString resourceKey;
    QString resourceUuid;
    QString applicationCode;
    QString routeKey;
    QString scopeType;
    QString scopeUuid;

    static TaskOpenTargetModel fromJson(const Json& json);
    bool operator==(const TaskOpenTargetModel&) const = default;
};

struct TaskRoutingPolicyModel {
    QString uuid;
    QString tenantId;
    QString policyCode;
    QString name;
    QString strategy = QStringLiteral("FIXED_TARGET");
    QString scopeType = QStringLiteral("TENANT");
    // Empty when the key is missing or null, which differs from a scope sent as "".
    std::optional<QString> scopeUuid;
    QString targetAssigneeType;
    QString targetAssigneeUuid;
    QString targetDisplay;
    bool isActive = true;
    bool autoApply = false;

    static TaskRoutingPolicyModel fromJson(const Json& json);
    bool operator==(const TaskRoutingPolicyModel&) const = default;
};

struct TaskQueueModel {
    QString uuid;
    QString tenantId;
    QString queueCode;
    QString name;
    QString scopeType = QStringLiteral("TENANT");
    std::optional<QString> scopeUuid;
    bool isActive = true;

    static TaskQueueModel fromJson(const Json& json);
    bool operator==(const TaskQueueModel&) const = default;
};

// What the completion form hands back: trimmed remarks and field values.
struct TaskCompletionResult {
    QString remarks;
    // Starts as an empty object, not JSON null, so keys can be looked up before any value is set.
    Json completionData = Json::object();
};

}  // namespace nuvra
