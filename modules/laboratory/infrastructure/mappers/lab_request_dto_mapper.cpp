/*
 * Turns decoded JSON into request DTOs through LaboratoryRequestDTO::fromJson; the list reader
 * keeps the array's order, while the single reader hands its value on without checking that it is
 * an object.
 */
#include "modules/laboratory/infrastructure/mappers/lab_request_dto_mapper.h"

namespace nuvra::lab {

std::vector<LaboratoryRequestDTO> LabRequestDtoMapper::requestsFromJsonList(const Json& data) {
    std::vector<LaboratoryRequestDTO> requests;
    if (!data.is_array()) return requests;
    for (const Json& entry : data) {
        if (entry.is_object()) requests.push_back(LaboratoryRequestDTO::fromJson(entry));
    }
    return requests;
}

LaboratoryRequestDTO LabRequestDtoMapper::requestFromJson(const Json& json) { return LaboratoryRequestDTO::fromJson(json); }

}  // namespace nuvra::lab
