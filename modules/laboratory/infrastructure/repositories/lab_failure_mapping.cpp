/*
 * Converts a caught failure into a laboratory exception by rethrowing it and letting the catch
 * clauses sort it by type. labCall hands its failures to rethrowAsLabFailure together with a
 * fallback, often one made by failedTo, which words the failures that are neither laboratory nor
 * API exceptions. isClientOrLabFailure sorts by the same two types but only reports the answer.
 */
#include "modules/laboratory/infrastructure/repositories/lab_failure_mapping.h"

#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "platform/common/error_text.h"
#include "platform/errors/nuvra_api_exception.h"

namespace nuvra::lab {

void rethrowAsLabFailure(const std::exception_ptr& failure, const std::function<void(const QString&)>& fallback,
                         LabStatusMapping mapping) {
    try {
        std::rethrow_exception(failure);
    } catch (const LabDomainException&) {
        // A bare throw passes on the original object, so a derived laboratory exception keeps its
        // own type.
        throw;
    } catch (const NuvraApiException& api) {
        const ApiError& error = api.error();
        if (error.statusCode == 401 || error.statusCode == 403) {
            throw LabPermissionDeniedException(error.detail, error.code, error.statusCode);
        }
        if (error.statusCode == 404) throw LabNotFoundException(error.detail, error.code, error.statusCode);
        // A 400 with the standard mapping skips this branch and ends as the domain rule exception
        // below.
        if (error.statusCode == 400 && mapping == LabStatusMapping::catalog) {
            throw LabValidationException(error.detail, error.code, error.statusCode);
        }
        throw LabDomainRuleException(error.detail, error.code, error.statusCode);
    } catch (...) {
        // What the fallback throws leaves the function directly, since sibling handlers do not
        // catch it.
        fallback(errorText(std::current_exception()));
    }
    // Reached when the fallback returns instead of throwing; a [[noreturn]] function must not run
    // off its end.
    throw LabDomainRuleException(QStringLiteral("Failed without a reason"), QLatin1String(kDomainRuleViolation));
}

bool isClientOrLabFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const LabDomainException&) {
        return true;
    } catch (const NuvraApiException&) {
        return true;
    } catch (...) {
        return false;
    }
}

std::function<void(const QString&)> failedTo(const char* prefix) {
    // The lambda keeps the pointer, not a copy of the text, so the prefix must outlive it, as a
    // string literal does.
    return [prefix](const QString& failure) {
        throw LabDomainRuleException(QLatin1String(prefix) + QStringLiteral(": ") + failure, QLatin1String(kDomainRuleViolation));
    };
}

HttpHeaders labHeaders(const QString& tenantId, const QString& facilityId) {
    HttpHeaders headers;
    if (!tenantId.isEmpty()) headers.set(QStringLiteral("X-Tenant-Id"), tenantId);
    if (!facilityId.isEmpty()) headers.set(QStringLiteral("X-Facility-Id"), facilityId);
    return headers;
}

}  // namespace nuvra::lab
