/*
 * Filters the home launcher's organization tree by search text. The query is normalized once and
 * then tested from the outside in: a match keeps the whole subtree, and only without one does the
 * search go a level down. The matchers do not normalize, so direct callers must pass their text
 * through normalizedHomeQuery() first.
 */
#include "platform/onboarding/model/home_search.h"

#include "platform/onboarding/model/home_json.h"

namespace nuvra {

namespace {

// Joining the fields with a space lets a query span neighbours: "Payroll" and "hr_payroll" match
// "payroll hr". The query must already be lower-cased, since only the fields are lowered here.
bool matches(const Json& object, std::initializer_list<std::string_view> keys, const QString& query) {
    QStringList parts;
    for (const std::string_view key : keys) parts.append(textOrEmpty(object, key));
    return parts.join(QLatin1Char(' ')).toLower().contains(query);
}

std::optional<Json> prunedFacility(const Json& facility, const QString& query) {
    if (homeFacilityMatches(facility, query)) return facility;
    Json kept = Json::array();
    for (const Json* app : objectEntries(facility, "applications")) {
        if (homeApplicationMatches(*app, query)) kept.push_back(*app);
    }
    // No value tells the caller to drop the facility.
    if (kept.empty()) return std::nullopt;
    Json copy = facility;
    copy["applications"] = std::move(kept);
    return copy;
}

}  // namespace

QString normalizedHomeQuery(const QString& query) { return query.trimmed().toLower(); }

bool homeOrganizationMatches(const Json& organization, const QString& query) {
    return query.isEmpty() || matches(organization, {"display_name", "name", "code"}, query);
}

bool homeFacilityMatches(const Json& facility, const QString& query) {
    return query.isEmpty() || matches(facility, {"display_name", "name", "unit_type"}, query);
}

bool homeApplicationMatches(const Json& application, const QString& query) {
    return query.isEmpty() || matches(application, {"display_name", "application_code"}, query);
}

Json filterHomeOrganizations(const Json& organizations, const QString& rawQuery) {
    Json out = Json::array();
    if (!organizations.is_array()) return out;
    const QString query = normalizedHomeQuery(rawQuery);
    for (const Json& organization : organizations) {
        // Entries that are not objects go even when the query is empty.
        if (!organization.is_object()) continue;
        if (homeOrganizationMatches(organization, query)) {
            out.push_back(organization);
            continue;
        }
        Json facilities = Json::array();
        for (const Json* facility : objectEntries(organization, "facilities")) {
            if (auto kept = prunedFacility(*facility, query)) facilities.push_back(std::move(*kept));
        }
        // Also drops an organization that had no facilities to begin with.
        if (facilities.empty()) continue;
        Json copy = organization;
        copy["facilities"] = std::move(facilities);
        out.push_back(std::move(copy));
    }
    return out;
}

}  // namespace nuvra
