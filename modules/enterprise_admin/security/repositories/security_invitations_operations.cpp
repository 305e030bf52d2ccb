#include "modules/enterprise_admin/security/repositories/security_invitations_operations.h"

#include "modules/enterprise_admin/security/repositories/raw_security_call.h"
#include "modules/enterprise_admin/security/repositories/security_paths.h"
#include "platform/network/http_exception.h"

namespace nuvra {

const QString SecurityInvitationsOperations::kPolicyWriteRefused =
    QStringLiteral("تعديل السياسات الأمنية العامة للمنصة متاح لمسؤول المنصة فقط. حسابك كمسؤول مؤسسة يمكنه عرضها دون تعديلها.");

namespace {

const Json* policyObject(const RawAnswer& answer) {
    if (answer.status != 200 || !answer.body.is_object()) return nullptr;
    const Json* data = answerData(answer.body);
    return data && data->is_object() ? data : nullptr;
}

}  // namespace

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
    std::optional<RawAnswer> answer;
    try {
        auto sending = sendRaw(client_, QStringLiteral("POST"), security_paths::policies, policy.toJson());
        answer = co_await std::move(sending);
    } catch (const HttpException& error) {
        if (error.statusCode() == 403) throw GenericError(kPolicyWriteRefused);
        throw;
    }
    const Json* saved = policyObject(*answer);
    co_return saved ? SecurityPolicyDTO::fromJson(*saved) : policy;
}

}  // namespace nuvra
