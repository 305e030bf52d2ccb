/*
 * Manages facility invitations and the security policies through sendRaw. Lists, summaries and
 * writes let failures pass to the caller, while the audit list and the email check turn them into
 * a value. The invitation actions share one helper that differs only by path suffix and body. For
 * policies, a read falls back to a default, and a write falls back to the policy that was sent.
 */
#include "modules/enterprise_admin/security/repositories/security_invitations_operations.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "modules/enterprise_admin/security/repositories/raw_security_call.h"
#include "modules/enterprise_admin/security/repositories/results_list.h"
#include "modules/enterprise_admin/security/repositories/security_paths.h"
#include "platform/network/http_exception.h"

#include <algorithm>

namespace nuvra {

const QString SecurityInvitationsOperations::kPolicyWriteRefused =
    QStringLiteral("تعديل السياسات الأمنية العامة للمنصة متاح لمسؤول المنصة فقط. حسابك كمسؤول مؤسسة يمكنه عرضها دون تعديلها.");

namespace {

// The policy under "data" of a 200 answer, else null. The pointer leads into `answer`, which must
// outlive it. Null is no error here: the read then takes the default and the save returns its own
// input.
const Json* policyObject(const RawAnswer& answer) {
    if (answer.status != 200 || !answer.body.is_object()) return nullptr;
    const Json* data = answerData(answer.body);
    return data && data->is_object() ? data : nullptr;
}

namespace paths = security_paths;

using security_query::given;

// A write answer: the invitation under "data", else the body itself.
FacilityInvitationDTO invitationOf(const Json& body) {
    if (const Json* data = answerData(body); data && data->is_object()) return FacilityInvitationDTO::fromJson(*data);
    // A body that is no object is replaced by an empty one, so fromJson is handed an object in
    // either case.
    return FacilityInvitationDTO::fromJson(body.is_object() ? body : Json::object());
}

// The total may come as an integer or as text: 42 and " 42 " both give 42, while "many" throws.
// With neither "count" nor "total" the number of items on the page is used.
qint64 countOf(const Json& body, qint64 itemCount) {
    const Json* count = records::firstPresent(body, {"count", "total"});
    if (!count) return itemCount;
    if (count->is_number_integer()) return count->get<qint64>();
    bool ok = false;
    const qint64 parsed = records::textForm(*count).trimmed().toLongLong(&ok);
    if (!ok) throw GenericError(QStringLiteral("Invalid invitations count."));
    return parsed;
}

// Unlike resultsOf, this throws on an unusable answer, so a broken response cannot pass for an
// empty list. One item that is no object rejects the whole page.
PaginationResponse<FacilityInvitationDTO> invitationPage(const Json& body, qint64 page, qint64 pageSize) {
    if (!body.is_object()) throw GenericError(QStringLiteral("Invalid invitations response."));
    const Json* items = records::firstPresent(body, {"results", "items"});
    if (!items || !items->is_array()) throw GenericError(QStringLiteral("Invitations response does not contain results."));
    PaginationResponse<FacilityInvitationDTO> result;
    for (const Json& item : *items) {
        if (!item.is_object()) throw GenericError(QStringLiteral("Invitation items must be objects."));
        result.items.push_back(FacilityInvitationDTO::fromJson(item));
    }
    result.totalCount = countOf(body, qint64(result.items.size()));
    // Page and page size are those of the request; any such values in the answer are not read.
    result.page = page;
    result.pageSize = pageSize;
    // Rounds up without floating point: 41 invitations at 20 a page give (41 + 19) / 20 = 3 pages,
    // and 40 give 59 / 20 = 2. A page size of zero or less skips the division and gives one page.
    const qint64 pages = pageSize > 0 ? (result.totalCount + pageSize - 1) / pageSize : 1;
    // No invitations at all give 19 / 20 = 0 pages, which is raised to 1 so that the first page
    // exists.
    result.totalPages = std::max<qint64>(pages, 1);
    return result;
}

Json notRegistered() { return Json{{"success", false}, {"registered", false}}; }

}  // namespace

// Throws when the answer holds no "data" object, instead of returning a summary of zeros that
// would look like a real one.
QCoro::Task<InvitationSummaryDTO> SecurityInvitationsOperations::fetchInvitationSummary(std::optional<QString> facilityId) const {
    QueryParameters query;
    if (given(facilityId)) query.set(QStringLiteral("facility"), toStdString(*facilityId));
    auto sending = sendRaw(client_, QStringLiteral("GET"), paths::invitationSummary, std::nullopt, std::move(query));
    const RawAnswer answer = co_await std::move(sending);
    const Json* data = answer.body.is_object() ? answerData(answer.body) : nullptr;
    if (!data || !data->is_object()) throw GenericError(QStringLiteral("Invalid invitation summary response."));
    co_return InvitationSummaryDTO::fromJson(Json(*data));
}

QCoro::Task<PaginationResponse<FacilityInvitationDTO>> SecurityInvitationsOperations::fetchInvitationsPaginated(
    qint64 page, qint64 pageSize, std::optional<QString> facilityId, std::optional<QString> roleCode,
    std::optional<QString> status, QString search, std::optional<qint64> expiresWithinHours) const {
    QueryParameters query = security_query::facilityListQuery(page, pageSize, facilityId, "role_code", roleCode, status, search);
    // Only presence is tested, so an explicit 0 is sent as well.
    if (expiresWithinHours) query.set(QStringLiteral("expires_within_hours"), *expiresWithinHours);
    auto sending = sendRaw(client_, QStringLiteral("GET"), paths::invitations, std::nullopt, std::move(query));
    const RawAnswer answer = co_await std::move(sending);
    co_return invitationPage(answer.body, page, pageSize);
}

// Any standard exception, including the one for an event that is no object, gives an empty list. A
// caller cannot tell that from an invitation without events.
QCoro::Task<std::vector<InvitationAuditEventDTO>> SecurityInvitationsOperations::fetchInvitationAudit(
    QString invitationId) const {
    try {
        auto sending =
            sendRaw(client_, QStringLiteral("GET"), paths::item(paths::invitations, invitationId, QStringLiteral("audit/")));
        const RawAnswer answer = co_await std::move(sending);
        co_return resultsOf<InvitationAuditEventDTO>(answer, [](const Json& item) {
            if (!item.is_object()) throw GenericError(QStringLiteral("Audit events must be objects."));
            return InvitationAuditEventDTO::fromJson(item);
        });
    } catch (const std::exception&) {
        co_return {};
    }
}

QCoro::Task<FacilityInvitationDTO> SecurityInvitationsOperations::createInvitation(QString email, QString facilityId,
                                                                                   QString membershipTier, QString organizationId,
                                                                                   std::optional<QString> securityRoleId,
                                                                                   std::optional<int> expiresInDays) const {
    Json body = Json::object();
    body["organization_id"] = toStdString(organizationId);
    body["facility_id"] = toStdString(facilityId);
    body["email"] = toStdString(email);
    body["membership_tier"] = toStdString(membershipTier);
    // Optional fields are left out of the body rather than sent as null. An empty role id counts
    // as missing, whereas an expiry of 0 days is sent because only its presence is tested.
    if (given(securityRoleId)) body["security_role_id"] = toStdString(*securityRoleId);
    if (expiresInDays) body["expires_in_days"] = *expiresInDays;
    auto sending = sendRaw(client_, QStringLiteral("POST"), paths::invitations, std::move(body));
    const RawAnswer answer = co_await std::move(sending);
    co_return invitationOf(answer.body);
}

// Returns an object for each outcome. The server's object is passed on as it is, whatever its
// keys; a body of another kind gives both flags false; a caught failure gives the same flags plus
// an "error" text, which lets a caller tell a failed check from a plain "not registered".
QCoro::Task<Json> SecurityInvitationsOperations::checkUserEmail(QString email) const {
    try {
        const Json body{{"email", toStdString(email.trimmed())}};
        auto sending = sendRaw(client_, QStringLiteral("POST"), paths::invitationCheckUser, body);
        const RawAnswer answer = co_await std::move(sending);
        if (!answer.body.is_object()) co_return notRegistered();
        co_return answer.body;
    } catch (const std::exception& error) {
        Json failed = notRegistered();
        failed["error"] = toStdString(errorText(error));
        co_return failed;
    }
}

// Posts one action on an invitation and returns the invitation read from the answer. `action` is
// the path suffix including its closing slash, such as "resend/".
QCoro::Task<FacilityInvitationDTO> SecurityInvitationsOperations::invitationAction(QString invitationId, QString action,
                                                                                   std::optional<Json> body) const {
    auto sending =
        sendRaw(client_, QStringLiteral("POST"), paths::item(paths::invitations, invitationId, action), std::move(body));
    const RawAnswer answer = co_await std::move(sending);
    co_return invitationOf(answer.body);
}

QCoro::Task<FacilityInvitationDTO> SecurityInvitationsOperations::resendInvitation(QString invitationId) const {
    // This is a plain function that hands on the helper's task. That works because
    // invitationAction takes its arguments by value, so nothing refers to this call's locals once
    // it has returned.
    return invitationAction(std::move(invitationId), QStringLiteral("resend/"));
}

QCoro::Task<FacilityInvitationDTO> SecurityInvitationsOperations::extendInvitation(QString invitationId, int days) const {
    return invitationAction(std::move(invitationId), QStringLiteral("extend/"), Json{{"days", days}});
}

QCoro::Task<FacilityInvitationDTO> SecurityInvitationsOperations::revokeInvitation(QString invitationId) const {
    return invitationAction(std::move(invitationId), QStringLiteral("revoke/"));
}

QCoro::Task<FacilityInvitationDTO> SecurityInvitationsOperations::archiveInvitation(QString invitationId) const {
    return invitationAction(std::move(invitationId), QStringLiteral("archive/"));
}

// The send stays outside the try block, so a failed request reaches the caller. Only an answer
// without a usable policy, or one that fromJson rejects, gives the default.
QCoro::Task<SecurityPolicyDTO> SecurityInvitationsOperations::fetchSecurityPolicies() const {
    auto sending = sendRaw(client_, QStringLiteral("GET"), security_paths::policies);
    const RawAnswer answer = co_await std::move(sending);
    const Json* policy = policyObject(answer);
    if (!policy) co_return SecurityPolicyDTO::serviceDefault();
    try {
        co_return SecurityPolicyDTO::fromJson(*policy);
    } catch (const std::exception&) {
        co_return SecurityPolicyDTO::serviceDefault();
    }
}

QCoro::Task<SecurityPolicyDTO> SecurityInvitationsOperations::saveSecurityPolicies(SecurityPolicyDTO policy) const {
    // Declared outside the try block so the answer outlives it. Both ways through the handler
    // throw, so it always holds a value when it is read below.
    std::optional<RawAnswer> answer;
    try {
        auto sending = sendRaw(client_, QStringLiteral("POST"), security_paths::policies, policy.toJson());
        answer = co_await std::move(sending);
    } catch (const HttpException& error) {
        // Only a 403 is replaced by the fixed text. The bare throw passes on any other HTTP
        // failure with its type and response intact.
        if (error.statusCode() == 403) throw GenericError(kPolicyWriteRefused);
        throw;
    }
    const Json* saved = policyObject(*answer);
    // Prefers the policy as the server returned it, which may differ from the one sent. The
    // conversion is outside the try block, so a malformed policy in the answer throws even though
    // the write was accepted.
    co_return saved ? SecurityPolicyDTO::fromJson(*saved) : policy;
}

}  // namespace nuvra
