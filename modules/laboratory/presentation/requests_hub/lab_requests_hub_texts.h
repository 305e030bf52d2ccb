#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QString>

namespace nuvra::lab {

QString hubText(const char* key);
// "1 test", "3 tests": the count with the singular key for one, else the plural key.
QString hubCountText(qint64 count, const char* singularKey, const char* pluralKey);
// The requested-tests cell: N tests, and the samples when they differ.
QString labRequestTestsText(const LaboratoryRequestDTO& request);
// The requester cell's second line: the incoming reference, else the project.
QString labRequestContextLine(const LaboratoryRequestDTO& request);
// The sum of the items' expected samples.
qint64 labRequestExpectedSamples(const LaboratoryRequestDTO& request);

}  // namespace nuvra::lab
