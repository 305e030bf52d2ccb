/*
 * Turns a stored exception into display text by rethrowing it and catching from the most specific
 * type to the least.
 */
#include "modules/laboratory/presentation/reporting/lab_report_error_text.h"

#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "platform/errors/nuvra_api_exception.h"

namespace nuvra::lab {

QString labReportErrorText(const std::exception_ptr& error) {
    try {
        // Rethrowing a null pointer is undefined, so null skips the throw and falls through to
        // "Unknown error".
        if (error) std::rethrow_exception(error);
    } catch (const LabDomainException& domain) {
        // One arg() call fills both places, so a "%2" within the code stays plain text.
        return QStringLiteral("[%1] %2").arg(domain.code(), domain.message());
    } catch (const NuvraApiException& api) {
        // The organization's settings are saved past the laboratory's repositories.
        return QStringLiteral("[%1] %2").arg(api.error().code, api.error().detail);
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
    }
    return QStringLiteral("Unknown error");
}

}  // namespace nuvra::lab
