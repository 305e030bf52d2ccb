/*
 * Loads and saves the dashboard configuration inside an organization record over the platform API.
 * Both directions address the same endpoint, with GET for loading and PATCH for saving. Loading
 * passes the response through configOf(), which digs out the entry and turns every unusable shape
 * into nullopt, and then into the defaults. Saving lets its errors through.
 */
#include "modules/laboratory/services/dashboard/lab_organization_dashboard_config_service.h"

#include "platform/common/api_path.h"

#include <stdexcept>

namespace nuvra::lab {

namespace {

EndpointDescriptor organizationEndpoint(const QString& id, HttpMethod method) {
    // The id is escaped as one path segment, so "org/1" becomes "org%2F1" and does not add a path
    // level.
    return {QStringLiteral("/api/v1/organizations/organizations/") + ApiPath::segment(id) + QLatin1Char('/'), method, true,
            std::nullopt};
}

std::optional<Json> settingsOf(const Json& organization) {
    const Json* settings = findMember(organization, "settings");
    // A present "settings" wins even when it is no object; configOf() then rejects it without
    // looking at "settings_json".
    if (settings != nullptr) return *settings;
    const Json* stored = findMember(organization, "settings_json");
    if (stored == nullptr) return std::nullopt;
    if (stored->is_object()) return *stored;
    if (!stored->is_string()) return std::nullopt;
    const std::string& text = stored->get_ref<const std::string&>();
    if (text.empty() || text == "{}") return std::nullopt;
    // Throws on malformed text; configOf() catches that and reports no configuration.
    return Json::parse(text);
}

}  // namespace

LabOrganizationDashboardConfigService::LabOrganizationDashboardConfigService(PlatformApiClient client)
    : client_(std::move(client)) {}

std::optional<LabDashboardConfig> LabOrganizationDashboardConfigService::configOf(const Json& organization) {
    try {
        const auto settings = settingsOf(organization);
        if (!settings || !settings->is_object()) return std::nullopt;
        const Json* entry = findMember(*settings, "lab_dashboard_config");
        if (entry == nullptr || !entry->is_object()) return std::nullopt;
        return LabDashboardConfig::fromJson(*entry);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QCoro::Task<LabDashboardConfig> LabOrganizationDashboardConfigService::loadConfig(QString organizationId) {
    // Answers without a request, since the path would have no id to name a record.
    if (organizationId.isEmpty()) co_return LabDashboardConfig::defaultConfig();
    std::optional<LabDashboardConfig> config;
    try {
        auto call = client_.request(organizationEndpoint(organizationId, HttpMethod::get));
        auto response = co_await std::move(call);
        config = configOf(response.data);
    } catch (...) {
        // Reading is silent: the dashboard shows its defaults.
    }
    co_return config.value_or(LabDashboardConfig::defaultConfig());
}

QCoro::Task<void> LabOrganizationDashboardConfigService::saveConfig(QString organizationId, LabDashboardConfig config) {
    if (organizationId.isEmpty()) {
        // Raised inside a coroutine, so the caller sees it when awaiting the task, not at the call
        // itself.
        throw std::invalid_argument("organizationId cannot be empty when saving organization configuration.");
    }
    RequestArgs args;
    args.data = Json{{"settings", {{"lab_dashboard_config", config.toJson()}}}};
    auto call = client_.request(organizationEndpoint(organizationId, HttpMethod::patch), std::move(args));
    co_await std::move(call);
}

}  // namespace nuvra::lab
