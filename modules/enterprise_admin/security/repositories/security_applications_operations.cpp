/*
 * Reads and writes the access settings of screens, roles and persons through sendRaw. List reads
 * pass the answer to resultsOf, which yields an empty list for an unusable body, and the other
 * reads return raw JSON. Exceptions from sendRaw reach the caller, except in fetchScreens.
 */
#include "modules/enterprise_admin/security/repositories/security_applications_operations.h"

#include "modules/enterprise_admin/security/repositories/raw_security_call.h"
#include "modules/enterprise_admin/security/repositories/results_list.h"
#include "modules/enterprise_admin/security/repositories/security_paths.h"

namespace nuvra {

namespace paths = security_paths;

QCoro::Task<std::vector<ScreenRegistryDTO>> SecurityApplicationsOperations::fetchScreens() const {
    try {
        auto sending = sendRaw(client_, QStringLiteral("GET"), paths::screens);
        const RawAnswer answer = co_await std::move(sending);
        // Reading the records inside the try block means that one failing record empties the whole
        // list; no partial list is returned.
        co_return resultsOf<ScreenRegistryDTO>(answer, ScreenRegistryDTO::fromJson);
    } catch (const std::exception&) {
        co_return {};
    }
}

QCoro::Task<std::vector<RoleUIAccessRuleDTO>> SecurityApplicationsOperations::fetchRoleUIAccessRules() const {
    auto sending = sendRaw(client_, QStringLiteral("GET"), paths::uiRules);
    const RawAnswer answer = co_await std::move(sending);
    co_return resultsOf<RoleUIAccessRuleDTO>(answer, RoleUIAccessRuleDTO::fromJson);
}

// Sends the given rules for one role in a single PUT, together with the version the caller
// expects. The answer's object is returned for any status that sendRaw lets through, and a body of
// another kind becomes an empty object, so the caller always gets an object.
QCoro::Task<Json> SecurityApplicationsOperations::replaceRoleUIAccessRulesBulk(qint64 expectedVersion, QString roleId,
                                                                               Json rules) const {
    const QString path = paths::item(paths::uiRulesOfRole, roleId);
    const Json body{{"expected_version", expectedVersion}, {"rules", std::move(rules)}};
    auto sending = sendRaw(client_, QStringLiteral("PUT"), path, body);
    const RawAnswer answer = co_await std::move(sending);
    co_return answer.body.is_object() ? answer.body : Json::object();
}

QCoro::Task<std::vector<UserUIAccessOverrideDTO>> SecurityApplicationsOperations::fetchUserUIAccessOverrides() const {
    auto sending = sendRaw(client_, QStringLiteral("GET"), paths::overrides);
    const RawAnswer answer = co_await std::move(sending);
    co_return resultsOf<UserUIAccessOverrideDTO>(answer, UserUIAccessOverrideDTO::fromJson);
}

QCoro::Task<> SecurityApplicationsOperations::saveUserUIAccessOverride(QString overrideType, QString personId,
                                                                       std::optional<QString> reason, QString screen) const {
    // The facility is sent as an explicit null, so the request names no facility. A missing reason
    // becomes an empty string, not null.
    const Json body{{"person_id", toStdString(personId)},
                    {"facility", nullptr},
                    {"screen", toStdString(screen)},
                    {"override_type", toStdString(overrideType)},
                    {"reason", toStdString(reason.value_or(QString()))}};
    auto sending = sendRaw(client_, QStringLiteral("POST"), paths::overrides, body);
    // The answer is not used, but the await is needed: it is where a refused or failed request
    // throws. Without it the caller would take the save as done.
    co_await std::move(sending);
}

// Returns normally only once the request has succeeded, so a caller may drop the override from its
// view after awaiting this.
QCoro::Task<> SecurityApplicationsOperations::removeUserUIAccessOverride(QString overrideId) const {
    auto sending = sendRaw(client_, QStringLiteral("DELETE"), paths::item(paths::overrides, overrideId));
    co_await std::move(sending);
}

QCoro::Task<Json> SecurityApplicationsOperations::fetchUserUIAccessPreview(QString facilityId, QString personId) const {
    QueryParameters query;
    query.set(QStringLiteral("person_id"), toStdString(personId));
    query.set(QStringLiteral("facility_id"), toStdString(facilityId));
    auto sending = sendRaw(client_, QStringLiteral("GET"), paths::uiPreview, std::nullopt, std::move(query));
    const RawAnswer answer = co_await std::move(sending);
    // Stricter than the bulk replacement above: the status must be exactly 200, and any other
    // accepted answer gives an empty object.
    co_return answer.status == 200 && answer.body.is_object() ? answer.body : Json::object();
}

}  // namespace nuvra
