#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"

#include <QString>

#include <utility>
#include <vector>

namespace nuvra {

struct ActionAccessPolicyDTO {
    bool allowed = false;
    QString requiredPermission;  // empty: none

    static ActionAccessPolicyDTO fromJson(const Json& json);
    Json toJson() const;
};

struct ScreenAccessPolicyDTO {
    QString decision = QStringLiteral("DENY");  // "ALLOW" or "DENY"
    QString reason;
    QString visibilityPermission;  // empty: none
    OrderedMap<ActionAccessPolicyDTO> actions;

    bool isAllowed() const { return decision == QLatin1String("ALLOW"); }

    static ScreenAccessPolicyDTO fromJson(const Json& json);
    // A bare value standing for the decision (null gives "DENY").
    static ScreenAccessPolicyDTO fromShorthand(const Json& value);
    Json toJson() const;
};

// The per-screen UI access policy of the active organization.
struct UIAccessPolicyDTO {
    qint64 version = 1;
    QString organizationId;
    bool bypass = false;
    OrderedMap<ScreenAccessPolicyDTO> screens;

    static UIAccessPolicyDTO fromJson(const Json& json);
    Json toJson() const;
};

}  // namespace nuvra
