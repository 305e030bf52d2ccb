#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QString>

namespace nuvra::lab {

// The names the detail shows when the record's own are blank or are only ids.
namespace LabRequestPresentationUtils {

// Trimmed, not empty and not a UUID.
bool isUsableName(const QString& candidate);
QString resolveRequesterUserName(const LaboratoryRequestDTO& request);
QString resolveFacilityName(const LaboratoryRequestDTO& request);
QString resolvePriorityLabel(const QString& priority);
// English in English when there is one; else the Arabic name; else the English one.
QString resolveLocalizedName(const QString& arabicName, const QString& englishName);

}  // namespace LabRequestPresentationUtils

}  // namespace nuvra::lab
