#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra {

// A screen registered for an application of the organization.
struct ScreenRegistryDTO {
    QString id;
    QString appCode;
    std::optional<QString> parentScreen;
    std::optional<QString> parentCode;
    QString groupKey = QStringLiteral("general");
    QString code;
    QString nameAr;
    QString nameEn;
    QString routePath;
    QString navigationType = QStringLiteral("SIDEBAR_ITEM");
    QStringList supportedAudiences{QStringLiteral("EMPLOYEE")};
    QStringList requiredCapabilities;
    QStringList actionCapabilities;
    qint64 displayOrder = 0;
    QString status = QStringLiteral("ACTIVE");

    static ScreenRegistryDTO fromJson(const Json& json);
    // What every record of a screen gives alike: its identity, names, place
    // and status (`ownerCode` stands in for a missing "app_code"). The
    // audiences, capabilities and order are left at their defaults: each
    // record reads them by its own rules.
    static ScreenRegistryDTO placeFromJson(const Json& json, const QString& ownerCode = {});
};

// One rule of the UI access matrix: "ALLOW", "DENY" or "INHERIT".
struct RoleUIAccessRuleDTO {
    std::optional<QString> securityRoleId;
    QString screen;
    QString screenCode;
    QString ruleType = QStringLiteral("INHERIT");

    static RoleUIAccessRuleDTO fromJson(const Json& json);
};

// One screen override of a person: "ALLOW" or "DENY".
struct UserUIAccessOverrideDTO {
    QString id;  // empty when the server names none: such an override cannot be removed
    QString personId;
    std::optional<QString> facility;
    QString screen;
    QString screenCode;
    QString overrideType = QStringLiteral("ALLOW");
    std::optional<QString> reason;

    static UserUIAccessOverrideDTO fromJson(const Json& json);
};

}  // namespace nuvra
