#pragma once

#include "platform/network/http_headers.h"

#include <QString>

#include <exception>
#include <functional>

namespace nuvra::lab {

// Rethrows a caught failure as a laboratory exception: laboratory
// exceptions unchanged, API failures by status (401/403 permission,
// 404 not found, anything else domain rule), other failures through
// `fallback` (which receives the failure's text).
enum class LabStatusMapping {
    standard,
    // The catalog calls: 400 is a validation failure.
    catalog,
};
[[noreturn]] void rethrowAsLabFailure(const std::exception_ptr& failure, const std::function<void(const QString&)>& fallback,
                                      LabStatusMapping mapping = LabStatusMapping::standard);

// Whether the failure came from the client call or is a laboratory exception.
bool isClientOrLabFailure(const std::exception_ptr& failure);

// The fallback of most operations: LabDomainRuleException
// "<prefix>: <failure>" with "DOMAIN_RULE_VIOLATION".
std::function<void(const QString&)> failedTo(const char* prefix);

// "X-Tenant-Id" when the tenant is not empty, "X-Facility-Id" when given.
HttpHeaders labHeaders(const QString& tenantId, const QString& facilityId = {});

}  // namespace nuvra::lab
