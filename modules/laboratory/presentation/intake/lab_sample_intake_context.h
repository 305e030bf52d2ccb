#pragma once

#include "modules/laboratory/contracts/requests/lab_request_repository.h"
#include "modules/laboratory/contracts/samples/lab_sample_repository.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_controller.h"
#include "modules/laboratory/presentation/intake/request_lookup_section.h"
#include "modules/laboratory/services/facility_options/lab_facility_options_service.h"

#include <memory>
#include <variant>

namespace nuvra::lab {

struct DirectSampleIntakeContext {
    std::optional<LaboratoryRequestLookupDTO> initialRequest;
};

struct FieldReceptionIntakeContext {
    FieldCollectionReceptionTaskDTO task;
};

// Which intake a host runs.
using LabSampleIntakeContext = std::variant<DirectSampleIntakeContext, FieldReceptionIntakeContext>;

struct LabSampleIntakeIds {
    QString tenantId;
    QString userId;
    QString facilityId;
};

// What a host makes when it starts: the controller that fits the context,
// the request lookup (direct intake only) and the option lists.
struct LabSampleIntakeParts {
    std::unique_ptr<LabSampleIntakeController> controller;
    std::shared_ptr<RequestLookupSection::Provider> requestLookup;
    std::unique_ptr<LabFacilityOptionsService> options;

    // A direct intake needs `requests`.
    static LabSampleIntakeParts make(const LabSampleIntakeContext& context, const LabSampleIntakeIds& ids,
                                     std::shared_ptr<ILabSampleRepository> samples,
                                     std::shared_ptr<ILabRequestRepository> requests);
};

// The title key of the intake's top bar, and the task number chip.
QString labSampleIntakeTitleKey(const LabSampleIntakeContext& context);
std::optional<QString> labSampleIntakeTaskNumber(const LabSampleIntakeContext& context);

}  // namespace nuvra::lab
