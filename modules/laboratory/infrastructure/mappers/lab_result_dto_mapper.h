#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"

#include <vector>

namespace nuvra::lab {

struct LabResultDtoMapper {
    static LabResultSetDTO resultSetFromJson(const Json& json);
    // Not an array: empty; entries that are no objects are skipped.
    static std::vector<LabResultSetDTO> resultSetsFromJsonList(const Json& data);
};

}  // namespace nuvra::lab
