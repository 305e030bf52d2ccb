/*
 * Turns one page answer of samples or result sets into a typed page. Both public readers hand
 * their record's object reader and array reader to one template, which picks between them by the
 * shape of the JSON, so the paging rules stay the same for both.
 */
#include "modules/laboratory/infrastructure/mappers/lab_page_readers.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/infrastructure/mappers/lab_result_dto_mapper.h"
#include "modules/laboratory/infrastructure/mappers/lab_sample_dto_mapper.h"

namespace nuvra::lab {

namespace {

template <typename T>
PaginationResponse<T> pageOf(const Json& data, qint64 page, qint64 pageSize, T (*readObject)(const Json&),
                             std::vector<T> (*readArray)(const Json&)) {
    if (data.is_object()) {
        return PaginationResponse<T>::fromJson(data, [readObject](const Json& entry) {
            // One stray entry fails a whole object page, whereas a bare array is left to
            // readArray's own rule.
            if (!entry.is_object()) throw LabRecordReadError("page entries must be objects");
            return readObject(entry);
        });
    }
    PaginationResponse<T> response;
    response.page = page;
    response.pageSize = pageSize;
    response.totalPages = 1;
    if (data.is_array()) {
        response.items = readArray(data);
        // Counted after reading, so an array of two records and a skipped 7 gives 2, not 3.
        response.totalCount = qint64(response.items.size());
    }
    return response;
}

}  // namespace

PaginationResponse<LabSampleDTO> readSamplesPage(const Json& data, qint64 page, qint64 pageSize) {
    return pageOf(data, page, pageSize, &LabSampleDTO::fromJson, &LabSampleDtoMapper::samplesFromJsonList);
}

PaginationResponse<LabResultSetDTO> readResultSetsPage(const Json& data, qint64 page, qint64 pageSize) {
    return pageOf(data, page, pageSize, &LabResultSetDTO::fromJson, &LabResultDtoMapper::resultSetsFromJsonList);
}

}  // namespace nuvra::lab
