#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

#include <functional>

namespace nuvra::lab {

class LabRequestsHubController;

using LabRequestAction = std::function<void(const LaboratoryRequestDTO&)>;

// What rows and cards do when used; no assign action without both task rights.
struct LabRequestsHubActions {
    LabRequestAction openDetail;
    LabRequestAction assignTask{};
};

using LabRequestsTable = design::NuvraDataTable<LaboratoryRequestDTO>;

// The requests table over the controller's current page. The controller
// has already sorted and paged the rows, so the table shows them as given.
design::NuvraDataTableParams<LaboratoryRequestDTO> labRequestsTableParams(LabRequestsHubController& controller,
                                                                          const LabRequestsHubActions& actions);

}  // namespace nuvra::lab
