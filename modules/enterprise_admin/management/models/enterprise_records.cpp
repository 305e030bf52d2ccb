#include "modules/enterprise_admin/management/models/enterprise_records.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

EnterpriseBrandingDTO EnterpriseBrandingDTO::fromJson(const Json& json) {
    return EnterpriseBrandingDTO{
        text(json, "logo_url"),         text(json, "dark_logo_url"),          text(json, "favicon_url"),
        text(json, "login_image_url"),  text(json, "report_header_logo_url"), text(json, "email_header_html"),
        text(json, "email_footer_html")};
}

Json EnterpriseBrandingDTO::toJson() const {
    return Json{{"logo_url", toStdString(logoUrl)},
                {"dark_logo_url", toStdString(darkLogoUrl)},
                {"favicon_url", toStdString(faviconUrl)},
                {"login_image_url", toStdString(loginImageUrl)},
                {"report_header_logo_url", toStdString(reportHeaderLogoUrl)},
                {"email_header_html", toStdString(emailHeaderHtml)},
                {"email_footer_html", toStdString(emailFooterHtml)}};
}

EnterpriseActivityDTO EnterpriseActivityDTO::fromJson(const Json& json) {
    EnterpriseActivityDTO activity;
    activity.title = text(json, "title");
    activity.timestamp = text(json, "timestamp");
    activity.actor = text(json, "actor");
    activity.type = text(json, "type", activity.type);
    return activity;
}

EnterpriseDashboardStatsDTO EnterpriseDashboardStatsDTO::fromJson(const Json& json) {
    EnterpriseDashboardStatsDTO stats;
    const Json* profile = strictObject(json, "profile");
    stats.profile = EnterpriseProfileDTO::fromJson(profile ? *profile : Json::object());
    stats.activeFacilitiesCount = truncatedNumber(json, "active_facilities_count").value_or(0);
    stats.totalUsersCount = truncatedNumber(json, "total_users_count").value_or(0);
    stats.activeApplicationsCount = truncatedNumber(json, "active_applications_count").value_or(0);
    stats.activeWorkflowsCount = truncatedNumber(json, "active_workflows_count").value_or(0);
    stats.recentActivities = strictObjectList<EnterpriseActivityDTO>(json, "recent_activities", EnterpriseActivityDTO::fromJson);
    return stats;
}

EnterpriseSettingsDTO EnterpriseSettingsDTO::fromStored(const Json& json) {
    EnterpriseSettingsDTO settings;
    settings.language = text(json, "language", settings.language);
    settings.timezone = text(json, "timezone", settings.timezone);
    settings.currency = text(json, "currency", settings.currency);
    settings.dateFormat = text(json, "date_format", settings.dateFormat);
    settings.numberFormat = text(json, "number_format", settings.numberFormat);
    settings.theme = text(json, "theme", settings.theme);
    settings.emailAlerts = isTrue(json, "email_alerts");
    settings.systemAlerts = isTrue(json, "system_alerts");
    return settings;
}

Json EnterpriseSettingsDTO::toJson() const {
    return Json{{"language", toStdString(language)},
                {"timezone", toStdString(timezone)},
                {"currency", toStdString(currency)},
                {"date_format", toStdString(dateFormat)},
                {"number_format", toStdString(numberFormat)},
                {"theme", toStdString(theme)},
                {"email_alerts", emailAlerts},
                {"system_alerts", systemAlerts}};
}

}  // namespace nuvra
