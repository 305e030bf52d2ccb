#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"
#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"
#include "modules/laboratory/presentation/execution/lab_execution_context.h"
#include "modules/laboratory/presentation/result_detail/lab_result_detail_screen.h"

#include <optional>

namespace nuvra::lab {

// What result entry opens on.
struct LabResultEntryTarget {
    LabResultSetDTO resultSet;
    QString testUuid;
    QString testDisplayName;
    std::optional<LaboratoryTestDTO> test;
};

// The result screen's inputs for a target opened from an execution screen.
LabResultDetailScreenInputs labResultScreenInputs(const LabResultEntryTarget& target, const LabExecutionContext& context);

}  // namespace nuvra::lab
