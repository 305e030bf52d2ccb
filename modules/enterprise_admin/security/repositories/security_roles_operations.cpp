/*
 * Carries out the role, permission, catalog and assignment requests and reads their raw answers.
 * Each method builds a path, awaits sendRaw and then decides which statuses and body shapes it
 * accepts. The methods differ in how they treat an unusable answer: creating or deleting a role
 * and reading the permission matrix throw, the catalog and the bulk assignment give an empty list,
 * and the permission update and the revocation look at no answer at all. No method depends on an
 * earlier one having run.
 */
#include "modules/enterprise_admin/security/repositories/security_roles_operations.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "modules/enterprise_admin/security/repositories/raw_security_call.h"
#include "modules/enterprise_admin/security/repositories/results_list.h"
#include "modules/enterprise_admin/security/repositories/security_paths.h"
#include "modules/enterprise_admin/security/repositories/security_state_error.h"
#include "platform/network/http_exception.h"

namespace nuvra {

namespace paths = security_paths;

namespace {

// Callers check that the value is a list first, because iterating a JSON object would pass its
// member values to the reader. The order of the elements is kept.
template <typename T, typename Read>
std::vector<T> eachOf(const Json& list, Read read) {
    std::vector<T> out;
    for (const Json& element : list) out.push_back(read(element));
    return out;
}

}  // namespace

QCoro::Task<EnterpriseRoleDTO> SecurityRolesOperations::createSecurityRole(QString description, QString name,
                                                                           QString roleCode) const {
    const Json body{{"role_code", toStdString(roleCode)}, {"name", toStdString(name)}, {"description", toStdString(description)}};
    auto sending = sendRaw(client_, QStringLiteral("POST"), paths::roles, body);
    const RawAnswer answer = co_await std::move(sending);
    // The new role may sit under "data" or be the body itself; without a "data" object the whole
    // body is mapped as the role.
    if ((answer.status == 200 || answer.status == 201) && answer.body.is_object()) {
        const Json* data = answerData(answer.body);
        co_return mapRoleItem(data && data->is_object() ? *data : answer.body);
    }
    throw GenericError(QStringLiteral("Failed to create security role"));
}

QCoro::Task<> SecurityRolesOperations::deleteSecurityRole(QString roleId) const {
    const QString path = paths::item(paths::roles, roleId);
    // Declared outside the try so that a normal answer and one recovered from an exception go
    // through the same status checks below.
    RawAnswer answer;
    try {
        auto sending = sendRaw(client_, QStringLiteral("DELETE"), path);
        answer = co_await std::move(sending);
    } catch (const HttpException& failure) {
        // A refusal (a role still held, say) carries the back end's reason.
        if (!failure.response() || !failure.response()->statusCode) throw;
        // Turns the failed response back into an ordinary answer. With a 409 and {"error": "Role
        // in use"}, the checks below then throw GenericError with "Role in use". A failure without
        // a status, which has no answer to read, was already rethrown.
        answer = RawAnswer{*failure.response()->statusCode, failure.response()->data};
    }
    // Other statuses count as failure even within 200-299: a 202 without an "error" member ends in
    // the general message.
    if (answer.status == 200 || answer.status == 204) co_return;
    const Json* error = answer.body.is_object() ? findMember(answer.body, "error") : nullptr;
    throw GenericError(error ? records::textForm(*error) : QStringLiteral("Failed to delete security role"));
}

QCoro::Task<std::vector<RoleAuditEventDTO>> SecurityRolesOperations::fetchRoleAudit(QString roleId) const {
    const QString path = paths::item(paths::roles, roleId, QStringLiteral("audit/"));
    auto sending = sendRaw(client_, QStringLiteral("GET"), path);
    const RawAnswer answer = co_await std::move(sending);
    co_return resultsOf<RoleAuditEventDTO>(answer, RoleAuditEventDTO::fromJson);
}

QCoro::Task<std::vector<PermissionModuleDTO>> SecurityRolesOperations::fetchPermissionsMatrix(QString roleId) const {
    const QString path = paths::item(paths::roles, roleId, QStringLiteral("permissions/"));
    auto sending = sendRaw(client_, QStringLiteral("GET"), path);
    const RawAnswer answer = co_await std::move(sending);
    // Throws instead of returning an empty matrix, so that a caller cannot mistake an unreadable
    // answer for a role without permission modules and save that back.
    if (answer.status != 200 || !answer.body.is_object()) {
        throw SecurityStateError(QStringLiteral("Invalid role permissions response contract."));
    }
    const Json* modules = records::strictList(answer.body, "modules");
    if (!modules) throw SecurityStateError(QStringLiteral("Role permissions response is missing modules."));
    co_return eachOf<PermissionModuleDTO>(*modules, PermissionModuleDTO::fromJson);
}

QCoro::Task<> SecurityRolesOperations::updateRolePermissions(QString roleId, QStringList grantedKeys) const {
    // Starts as an array because a default Json is null: with no granted keys the body must still
    // carry an empty list.
    Json keys = Json::array();
    for (const QString& key : grantedKeys) keys.push_back(toStdString(key));
    const QString path = paths::item(paths::roles, roleId, QStringLiteral("permissions/"));
    auto sending = sendRaw(client_, QStringLiteral("POST"), path, Json{{"granted_keys", keys}});
    // The answer is dropped, so only an exception from the call tells the caller that the update
    // failed.
    co_await std::move(sending);
}

QCoro::Task<std::vector<SecurityCatalogEntryDTO>> SecurityRolesOperations::fetchSecurityCatalog() const {
    auto sending = sendRaw(client_, QStringLiteral("GET"), paths::catalog);
    const RawAnswer answer = co_await std::move(sending);
    if (answer.status != 200 || !answer.body.is_object()) co_return {};
    const Json* data = answerData(answer.body);
    if (data && data->is_array()) co_return eachOf<SecurityCatalogEntryDTO>(*data, SecurityCatalogEntryDTO::fromJson);
    // A lone entry sent as an object instead of a list becomes a list of one.
    if (data && data->is_object()) co_return std::vector<SecurityCatalogEntryDTO>{SecurityCatalogEntryDTO::fromJson(*data)};
    co_return {};
}

QCoro::Task<std::vector<UserRoleAssignmentDTO>> SecurityRolesOperations::fetchUserRoleAssignments(
    std::optional<QString> roleId, std::optional<QString> userId) const {
    QueryParameters query;
    // An empty id is treated like a missing one, so it does not go out as a blank filter.
    if (userId && !userId->isEmpty()) query.set(QStringLiteral("user_id"), toStdString(*userId));
    if (roleId && !roleId->isEmpty()) query.set(QStringLiteral("role_id"), toStdString(*roleId));
    auto sending = sendRaw(client_, QStringLiteral("GET"), paths::assignments, std::nullopt, std::move(query));
    const RawAnswer answer = co_await std::move(sending);
    if (answer.status != 200) co_return {};
    // The list may be the whole body; other shapes are left to resultsOf, which the role audit
    // uses too.
    if (answer.body.is_array()) co_return eachOf<UserRoleAssignmentDTO>(answer.body, UserRoleAssignmentDTO::fromJson);
    co_return resultsOf<UserRoleAssignmentDTO>(answer, UserRoleAssignmentDTO::fromJson);
}

QCoro::Task<UserRoleAssignmentDTO> SecurityRolesOperations::assignUserRole(UserRoleAssignmentDTO assignment) const {
    auto sending = sendRaw(client_, QStringLiteral("POST"), paths::assignments, assignment.toJson());
    const RawAnswer answer = co_await std::move(sending);
    // A body that is not an object is replaced by an empty one, so the reader still gets an object
    // and the caller receives the DTO's fallback values, not an error.
    co_return UserRoleAssignmentDTO::fromJson(answer.body.is_object() ? answer.body : Json::object());
}

QCoro::Task<> SecurityRolesOperations::revokeUserRoleAssignment(QString assignmentId) const {
    const QString path = paths::item(paths::assignments, assignmentId);
    auto sending = sendRaw(client_, QStringLiteral("DELETE"), path);
    co_await std::move(sending);
}

QCoro::Task<std::vector<UserRoleAssignmentDTO>> SecurityRolesOperations::bulkAssignUserRoles(
    BulkRoleAssignmentRequestDTO request) const {
    auto sending = sendRaw(client_, QStringLiteral("POST"), paths::bulkAssign, request.toJson());
    const RawAnswer answer = co_await std::move(sending);
    // Only 201 counts as an assignment made. Any other answer that arrives gives the same empty
    // list as a "data" list without elements.
    if (answer.status != 201 || !answer.body.is_object()) co_return {};
    const Json* data = answerData(answer.body);
    if (!data || !data->is_array()) co_return {};
    co_return eachOf<UserRoleAssignmentDTO>(*data, UserRoleAssignmentDTO::fromJson);
}

}  // namespace nuvra
