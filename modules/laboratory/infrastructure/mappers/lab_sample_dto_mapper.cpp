/*
 * Builds sample and reception task DTOs from JSON, with both list readers sharing one template and
 * differing just in the fromJson they pass.
 */
#include "modules/laboratory/infrastructure/mappers/lab_sample_dto_mapper.h"

namespace nuvra::lab {

namespace {

// T is deduced from the reader's return type, so read must be a plain function taking const Json&;
// [{...}, null] gives one record.
template <typename T>
std::vector<T> objectsOf(const Json& data, T (*read)(const Json&)) {
    std::vector<T> records;
    if (!data.is_array()) return records;
    for (const Json& entry : data) {
        if (entry.is_object()) records.push_back(read(entry));
    }
    return records;
}

}  // namespace

LabSampleDTO LabSampleDtoMapper::sampleFromJson(const Json& json) { return LabSampleDTO::fromJson(json); }

std::vector<LabSampleDTO> LabSampleDtoMapper::samplesFromJsonList(const Json& data) {
    return objectsOf(data, &LabSampleDTO::fromJson);
}

std::vector<FieldCollectionReceptionTaskDTO> LabSampleDtoMapper::receptionTasksFromJsonList(const Json& data) {
    return objectsOf(data, &FieldCollectionReceptionTaskDTO::fromJson);
}

}  // namespace nuvra::lab
