#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"
#include "modules/laboratory/contracts/samples/lab_sample_records.h"
#include "platform/network/pagination.h"

namespace nuvra::lab {

// Pure readers of the client's unwrapped page answers: an object is a page
// (its own page and size), an array the one page asked for, anything else
// an empty page. Entries of an object page must be objects.
PaginationResponse<LabSampleDTO> readSamplesPage(const Json& data, qint64 page, qint64 pageSize);
PaginationResponse<LabResultSetDTO> readResultSetsPage(const Json& data, qint64 page, qint64 pageSize);

}  // namespace nuvra::lab
