/*
 * Reads laboratory result sets from JSON: [{...}, 5, {...}] gives two sets in array order, but an
 * exception from fromJson on one object ends the whole list.
 */
#include "modules/laboratory/infrastructure/mappers/lab_result_dto_mapper.h"

namespace nuvra::lab {

LabResultSetDTO LabResultDtoMapper::resultSetFromJson(const Json& json) { return LabResultSetDTO::fromJson(json); }

std::vector<LabResultSetDTO> LabResultDtoMapper::resultSetsFromJsonList(const Json& data) {
    std::vector<LabResultSetDTO> sets;
    if (!data.is_array()) return sets;
    for (const Json& entry : data) {
        if (entry.is_object()) sets.push_back(LabResultSetDTO::fromJson(entry));
    }
    return sets;
}

}  // namespace nuvra::lab
