#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include <vector>

namespace nuvra::lab {

struct LabSampleDtoMapper {
    static LabSampleDTO sampleFromJson(const Json& json);
    // Not an array: empty; entries that are no objects are skipped.
    static std::vector<LabSampleDTO> samplesFromJsonList(const Json& data);
    static std::vector<FieldCollectionReceptionTaskDTO> receptionTasksFromJsonList(const Json& data);
};

}  // namespace nuvra::lab
