/*
 * Reads page numbers from a request's query, with two policies for values out of range: one lowers
 * them to the maximum, the other refuses them.
 */
#include "sandbox/query_numbers.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_request.h"

#include <algorithm>

namespace nuvra::sandbox {

// With a maximum of 100, "250" gives 100. A number too large for an int fails in toInt and is
// refused, not lowered.
int clampedPageNumber(const SandboxRequest& request, const QString& name, int fallback, int maximum) {
    const auto text = request.queryValue(name);
    if (!text || text->isEmpty()) return fallback;
    bool ok = false;
    const int value = text->toInt(&ok);
    if (!ok || value < 1) {
        throw ApiError::badRequest(QStringLiteral("INVALID_PAGINATION"), name + QStringLiteral(" must be a positive integer."));
    }
    return std::min(value, maximum);
}

// Here "250" is refused, and so is an empty value, because toInt fails on it.
int boundedPageNumber(const SandboxRequest& request, const QString& name, int fallback, int maximum) {
    const auto value = request.queryValue(name);
    if (!value) return fallback;
    bool ok = false;
    const int number = value->toInt(&ok);
    if (!ok || number < 1 || number > maximum) {
        throw ApiError::badRequest(QStringLiteral("INVALID_PAGE"),
                                   QStringLiteral("%1 must be a number from 1 to %2.").arg(name).arg(maximum));
    }
    return number;
}

}  // namespace nuvra::sandbox
