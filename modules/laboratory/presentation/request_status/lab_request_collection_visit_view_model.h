#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QString>

#include <optional>

namespace nuvra::lab {

// What the detail and the printed document show of a request's field
// collection visit: the first visit's values, else the request's own.
struct LabRequestCollectionVisitViewModel {
    std::optional<QString> preferredSchedule;
    std::optional<QString> timeSlotCode;
    std::optional<QString> siteAddress;
    std::optional<QString> contactName;
    std::optional<QString> contactPhone;
    std::optional<QString> accessNotes;

    static LabRequestCollectionVisitViewModel fromRequest(const LaboratoryRequestDTO& request);
    // A schedule, an address or a contact name, or notes that are not empty.
    bool hasContent() const;
};

}  // namespace nuvra::lab
