/*
 * Matches one request document against a search text by looking for it as a substring, first in
 * the request's own fields and then in its lines.
 */
#include "sandbox/laboratory/laboratory_request_search.h"

namespace nuvra::sandbox {

namespace {

bool anyContains(const Json& document, std::initializer_list<std::string_view> keys, const QString& search) {
    for (const std::string_view key : keys) {
        if (readString(document, key).contains(search, Qt::CaseInsensitive)) return true;
    }
    return false;
}

}  // namespace

bool laboratoryRequestMatches(const Json& request, const QString& search) {
    // Trimmed first, so a search of blanks only matches everything and " cube " finds "Cube".
    const QString wanted = search.trimmed();
    if (wanted.isEmpty()) return true;
    if (anyContains(request, {"request_number", "project_name", "customer_organization_name"}, wanted)) return true;
    for (const Json& line : readArray(request, "items")) {
        if (anyContains(line, {"laboratory_test_code", "test_name_ar", "test_name_en"}, wanted)) return true;
    }
    return false;
}

}  // namespace nuvra::sandbox
