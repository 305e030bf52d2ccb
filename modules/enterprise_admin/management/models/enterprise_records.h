#pragma once

#include "modules/enterprise_admin/management/models/enterprise_profile_dto.h"
#include "platform/common/json.h"

#include <QString>

#include <vector>

namespace nuvra {

// The organization's branding assets.
struct EnterpriseBrandingDTO {
    QString logoUrl;
    QString darkLogoUrl;
    QString faviconUrl;
    QString loginImageUrl;
    QString reportHeaderLogoUrl;
    QString emailHeaderHtml;
    QString emailFooterHtml;

    static EnterpriseBrandingDTO fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const EnterpriseBrandingDTO&) const = default;
};

// One recent activity of the dashboard.
struct EnterpriseActivityDTO {
    QString title;
    QString timestamp;
    QString actor;
    QString type = QStringLiteral("UPDATE");

    static EnterpriseActivityDTO fromJson(const Json& json);
};

// The dashboard statistics; the counts must be numbers, "profile" an object
// and each activity an object, else the read fails.
struct EnterpriseDashboardStatsDTO {
    EnterpriseProfileDTO profile;
    qint64 activeFacilitiesCount = 0;
    qint64 totalUsersCount = 0;
    qint64 activeApplicationsCount = 0;
    qint64 activeWorkflowsCount = 0;
    std::vector<EnterpriseActivityDTO> recentActivities;

    static EnterpriseDashboardStatsDTO fromJson(const Json& json);
};

// The organization's regional settings.
struct EnterpriseSettingsDTO {
    QString language = QStringLiteral("ar");
    QString timezone = QStringLiteral("Asia/Baghdad (UTC+3)");
    QString currency = QStringLiteral("IQD");
    QString dateFormat = QStringLiteral("YYYY-MM-DD");
    QString numberFormat = QStringLiteral("1,234.56");
    QString theme = QStringLiteral("SYSTEM");
    bool emailAlerts = true;
    bool systemAlerts = true;

    // Stored settings: a missing text takes its default, but an alert is on
    // only when stored as the boolean true.
    static EnterpriseSettingsDTO fromStored(const Json& json);
    Json toJson() const;
    bool operator==(const EnterpriseSettingsDTO&) const = default;
};

}  // namespace nuvra
