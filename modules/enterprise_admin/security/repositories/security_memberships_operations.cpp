#include "modules/enterprise_admin/security/repositories/security_memberships_operations.h"

#include "modules/enterprise_admin/security/repositories/raw_security_call.h"
#include "modules/enterprise_admin/security/repositories/results_list.h"
#include "modules/enterprise_admin/security/repositories/security_paths.h"

namespace nuvra {

QCoro::Task<std::vector<SecurityAuditLogDTO>> SecurityMembershipsOperations::fetchAuditLogs() const {
    auto sending = sendRaw(client_, QStringLiteral("GET"), security_paths::auditLogs);
    const RawAnswer answer = co_await std::move(sending);
    co_return resultsOf<SecurityAuditLogDTO>(answer, SecurityAuditLogDTO::fromJson);
}

}  // namespace nuvra
