#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <vector>

namespace nuvra::lab {

struct LabRequestDtoMapper {
    // A bare array only; entries that are no objects are skipped.
    static std::vector<LaboratoryRequestDTO> requestsFromJsonList(const Json& data);
    static LaboratoryRequestDTO requestFromJson(const Json& json);
};

}  // namespace nuvra::lab
