/*
 * Sends the membership and audit-log requests and turns the raw answers into DTOs. Each request
 * method builds its path and query, awaits sendRaw, and reads the answer from a local that
 * outlives the parsing. When the status or shape is unusable, the summary, the page and the
 * membership audit fall back to empty values, while the status change throws because it has a
 * record to return. Listed items and the changed record go through the same mapping, so both read
 * the same keys.
 */
#include "modules/enterprise_admin/security/repositories/security_memberships_operations.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "modules/enterprise_admin/security/repositories/raw_security_call.h"
#include "modules/enterprise_admin/security/repositories/results_list.h"
#include "modules/enterprise_admin/security/repositories/security_paths.h"
#include "platform/localization/record_name.h"

#include <algorithm>

namespace nuvra {

const QString SecurityMembershipsOperations::kChangeStatusFailed = QStringLiteral("Failed to change membership status");

namespace {

namespace paths = security_paths;

using security_query::given;

// The answer's "data" object when the status is 200; else nullptr.
const Json* dataObject(const RawAnswer& answer) {
    // The result points into the answer's body, so callers keep the RawAnswer in a named local for
    // as long as they read from it. A 201 or 204 counts as no data here, just like a body that is
    // not an object.
    if (answer.status != 200 || !answer.body.is_object()) return nullptr;
    const Json* data = answerData(answer.body);
    return data && data->is_object() ? data : nullptr;
}

// Serves both as the fallback and as the starting point of a filled page. totalPages is 1 and not
// 0, so a pager still has a current page when there are no items.
PaginationResponse<FacilityMembershipDTO> emptyPage(qint64 page, qint64 pageSize) {
    PaginationResponse<FacilityMembershipDTO> result;
    result.page = page;
    result.pageSize = pageSize;
    result.totalPages = 1;
    return result;
}

}  // namespace

FacilityMembershipDTO SecurityMembershipsOperations::mapMembershipItem(const Json& item) {
    using namespace records;
    FacilityMembershipDTO membership;
    membership.id = text(item, "id");
    membership.personId = text(item, "person_id");
    membership.userId = text(item, "user_id");
    membership.personName = text(item, "person_name", membership.personName);
    membership.personEmail = text(item, "person_email");
    membership.facilityId = text(item, "facility_id");
    // An empty name leaves the DTO's own default facilityName in place instead of blanking it.
    if (const QString facility = recordName(item, "facility_name"); !facility.isEmpty()) membership.facilityName = facility;
    membership.roleCode = text(item, "role_code", membership.roleCode);
    // "roles" wins whenever present, even empty.
    const Json* roles = strictList(item, "roles");
    // The older answer is consulted only when "roles" is absent: an empty "roles" list gives a
    // non-null pointer, so the membership ends up with no roles even if "assigned_roles" has some.
    if (!roles) roles = strictList(item, "assigned_roles");
    if (roles) {
        for (const Json& role : *roles) membership.roles.push_back(MembershipRoleItemDTO::fromJson(role));
    }
    membership.status = text(item, "status", membership.status);
    membership.isActive = isTrue(item, "is_active");
    membership.createdAt = optionalFirstText(item, {"created_at", "joined_at"});
    membership.invitationId = optionalText(item, "invitation_id");
    return membership;
}

QCoro::Task<std::vector<SecurityAuditLogDTO>> SecurityMembershipsOperations::fetchAuditLogs() const {
    auto sending = sendRaw(client_, QStringLiteral("GET"), paths::auditLogs);
    const RawAnswer answer = co_await std::move(sending);
    co_return resultsOf<SecurityAuditLogDTO>(answer, SecurityAuditLogDTO::fromJson);
}

QCoro::Task<MembershipSummaryDTO> SecurityMembershipsOperations::fetchMembershipSummary(std::optional<QString> facilityId) const {
    QueryParameters query;
    if (given(facilityId)) query.set(QStringLiteral("facility"), toStdString(*facilityId));
    auto sending = sendRaw(client_, QStringLiteral("GET"), paths::membershipSummary, std::nullopt, std::move(query));
    const RawAnswer answer = co_await std::move(sending);
    const Json* data = dataObject(answer);
    // A default-built summary stands in for a missing one, so a caller cannot tell it from a
    // facility that really has no memberships.
    co_return data ? MembershipSummaryDTO::fromJson(*data) : MembershipSummaryDTO{};
}

QCoro::Task<PaginationResponse<FacilityMembershipDTO>> SecurityMembershipsOperations::fetchMembershipsPaginated(
    std::optional<QString> facilityId, qint64 page, qint64 pageSize, std::optional<QString> roleCode, QString search,
    std::optional<QString> status) const {
    QueryParameters query = security_query::facilityListQuery(page, pageSize, facilityId, "role", roleCode, status, search);
    auto sending = sendRaw(client_, QStringLiteral("GET"), paths::memberships, std::nullopt, std::move(query));
    const RawAnswer answer = co_await std::move(sending);
    if (answer.status != 200 || !answer.body.is_object()) co_return emptyPage(page, pageSize);
    PaginationResponse<FacilityMembershipDTO> result = emptyPage(page, pageSize);
    result.items = records::strictObjectList<FacilityMembershipDTO>(answer.body, "results", mapMembershipItem);
    // The total comes from "count" and not from the items read, since the items are just one page
    // of the whole.
    result.totalCount = records::strictInt(answer.body, "count");
    // Rounds up: 41 memberships at 20 a page give (41 + 19) / 20 = 3. A page size of zero or less
    // skips the division and yields 1, and a count of 0 gives 0 pages, which the next step raises
    // to 1.
    const qint64 pages = pageSize > 0 ? (result.totalCount + pageSize - 1) / pageSize : 1;
    result.totalPages = std::max<qint64>(pages, 1);
    co_return result;
}

QCoro::Task<std::vector<MembershipAuditEventDTO>> SecurityMembershipsOperations::fetchMembershipAudit(
    QString membershipId) const {
    auto sending =
        sendRaw(client_, QStringLiteral("GET"), paths::item(paths::memberships, membershipId, QStringLiteral("audit/")));
    const RawAnswer answer = co_await std::move(sending);
    if (answer.status != 200 || !answer.body.is_object()) co_return {};
    co_return records::strictObjectList<MembershipAuditEventDTO>(answer.body, "results", MembershipAuditEventDTO::fromJson);
}

QCoro::Task<FacilityMembershipDTO> SecurityMembershipsOperations::changeMembershipStatus(QString membershipId,
                                                                                         QString status) const {
    auto sending =
        sendRaw(client_, QStringLiteral("POST"), paths::item(paths::memberships, membershipId, QStringLiteral("change-status/")),
                Json{{"status", toStdString(status)}});
    const RawAnswer answer = co_await std::move(sending);
    const Json* data = dataObject(answer);
    // There is no sensible default for a changed membership, so a missing record is an error even
    // though the request itself was answered.
    if (!data) throw GenericError(kChangeStatusFailed);
    co_return mapMembershipItem(*data);
}

}  // namespace nuvra
