/*
 * Flattens a target and its execution context into the inputs the result screen takes. The request
 * number and sample codes come from the result set, as the target's test may be absent.
 */
#include "modules/laboratory/presentation/execution/lab_result_entry_target.h"

namespace nuvra::lab {

LabResultDetailScreenInputs labResultScreenInputs(const LabResultEntryTarget& target, const LabExecutionContext& context) {
    LabResultDetailScreenInputs inputs;
    inputs.resultSet = target.resultSet;
    inputs.testUuid = target.testUuid;
    inputs.testDisplayName = target.testDisplayName;
    inputs.requestNumber = target.resultSet.requestNumber;
    // Two codes become "S-1 / S-2"; with none, the field keeps its default.
    if (!target.resultSet.sampleCodes.isEmpty()) inputs.sampleCode = target.resultSet.sampleCodes.join(QStringLiteral(" / "));
    inputs.test = target.test;
    inputs.testRepository = context.tests;
    inputs.resultRepository = context.results;
    inputs.tenantId = context.tenantId;
    inputs.currentUserId = context.userId.value_or(QString());
    inputs.facilityId = context.facilityId;
    return inputs;
}

}  // namespace nuvra::lab
