/*
 * Checks and unwraps JSON answers and adds optional query values.
 */
#include "modules/laboratory/infrastructure/repositories/lab_rest_call.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

namespace nuvra::lab {

Json objectAnswer(const Json& data) {
    if (!data.is_object()) throw LabRecordReadError("the answer must be an object");
    return data;
}

Json innerObjectAnswer(const Json& data) {
    const Json* inner = findMember(data, "data");
    // {"data": {"n": 1}} gives {"n": 1}, but {"data": [1]} comes back whole, because an inner
    // value that is not an object is ignored.
    return objectAnswer(inner != nullptr && inner->is_object() ? *inner : data);
}

void putQueryIfPresent(QueryParameters& query, const char* key, const std::optional<QString>& value) {
    if (value && !value->isEmpty()) query.set(QLatin1String(key), textJson(*value));
}

}  // namespace nuvra::lab
