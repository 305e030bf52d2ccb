/*
 * Reads the branding, activity, dashboard and settings records from JSON, each through a field
 * table that pairs keys with members. Branding and settings are also written back through the
 * table they are read with, which keeps both directions in step. The dashboard record is put
 * together from three parts: a nested profile, the counts and the list of activities.
 */
#include "modules/enterprise_admin/management/models/enterprise_records.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "platform/common/json_record_fields.h"

namespace nuvra {

using namespace records;

namespace {

using Branding = EnterpriseBrandingDTO;
constexpr auto kBrandingFields = jsonFields(
    jsonField("logo_url", &Branding::logoUrl, text), jsonField("dark_logo_url", &Branding::darkLogoUrl, text),
    jsonField("favicon_url", &Branding::faviconUrl, text), jsonField("login_image_url", &Branding::loginImageUrl, text),
    jsonField("report_header_logo_url", &Branding::reportHeaderLogoUrl, text),
    jsonField("email_header_html", &Branding::emailHeaderHtml, text),
    jsonField("email_footer_html", &Branding::emailFooterHtml, text));

using Activity = EnterpriseActivityDTO;
// Serves reading only. An activity without a type keeps the struct's "UPDATE".
constexpr auto kActivityFields =
    jsonFields(jsonField("title", &Activity::title, text), jsonField("timestamp", &Activity::timestamp, text),
               jsonField("actor", &Activity::actor, text), jsonField("type", &Activity::type, text));

using Stats = EnterpriseDashboardStatsDTO;
// Holds just the plain numbers, since the profile and the activities need readers of their own. A
// missing count stays 0 and 7.9 becomes 7, but the text "3" makes the read fail.
constexpr auto kStatsCountFields =
    jsonFields(jsonField("active_facilities_count", &Stats::activeFacilitiesCount, truncatedNumberField),
               jsonField("total_users_count", &Stats::totalUsersCount, truncatedNumberField),
               jsonField("active_applications_count", &Stats::activeApplicationsCount, truncatedNumberField),
               jsonField("active_workflows_count", &Stats::activeWorkflowsCount, truncatedNumberField));

// A missing text takes its default, but an alert is on only when stored as true.
using Settings = EnterpriseSettingsDTO;
// With {"system_alerts":"true"} both alerts end up off, one being text and the other missing,
// although a default-constructed object has both on.
constexpr auto kSettingsFields =
    jsonFields(jsonField("language", &Settings::language, text), jsonField("timezone", &Settings::timezone, text),
               jsonField("currency", &Settings::currency, text), jsonField("date_format", &Settings::dateFormat, text),
               jsonField("number_format", &Settings::numberFormat, text), jsonField("theme", &Settings::theme, text),
               jsonField("email_alerts", &Settings::emailAlerts, isTrueField),
               jsonField("system_alerts", &Settings::systemAlerts, isTrueField));

}  // namespace

EnterpriseBrandingDTO EnterpriseBrandingDTO::fromJson(const Json& json) {
    return readJsonRecord<Branding>(json, kBrandingFields);
}

Json EnterpriseBrandingDTO::toJson() const { return writeJsonRecord(*this, kBrandingFields, RecordFieldWriter{}); }

EnterpriseActivityDTO EnterpriseActivityDTO::fromJson(const Json& json) {
    return readJsonRecord<Activity>(json, kActivityFields);
}

EnterpriseDashboardStatsDTO EnterpriseDashboardStatsDTO::fromJson(const Json& json) {
    EnterpriseDashboardStatsDTO stats;
    const Json* profile = strictObject(json, "profile");
    // A missing profile is read from an empty object, so it gets the usual defaults instead of
    // failing the dashboard. A bad value inside a profile that is present, such as a text year,
    // still fails the whole read.
    stats.profile = EnterpriseProfileDTO::fromJson(profile ? *profile : Json::object());
    // Fills the object already begun, leaving the profile set above untouched.
    readJsonFields(json, stats, kStatsCountFields);
    // One item that is not an object fails the whole read; it is not skipped.
    stats.recentActivities = strictObjectList<EnterpriseActivityDTO>(json, "recent_activities", EnterpriseActivityDTO::fromJson);
    return stats;
}

EnterpriseSettingsDTO EnterpriseSettingsDTO::fromStored(const Json& json) {
    return readJsonRecord<Settings>(json, kSettingsFields);
}

Json EnterpriseSettingsDTO::toJson() const { return writeJsonRecord(*this, kSettingsFields, RecordFieldWriter{}); }

}  // namespace nuvra
