#pragma once

#include "modules/enterprise_admin/security/repositories/raw_security_call.h"

#include <vector>

namespace nuvra {

// The elements of the answer's "results" list read with `read` when the
// status is 200 and the body an object holding that list; otherwise none.
template <typename T, typename Read>
std::vector<T> resultsOf(const RawAnswer& answer, Read read) {
    std::vector<T> out;
    if (answer.status != 200 || !answer.body.is_object()) return out;
    const Json* results = findMember(answer.body, "results");
    if (!results || !results->is_array()) return out;
    for (const Json& element : *results) out.push_back(read(element));
    return out;
}

}  // namespace nuvra
