/*
 * Builds the bundle of identity values and repositories for execution screens, filling in
 * REST-backed repositories where none were given.
 */
#include "modules/laboratory/presentation/execution/lab_execution_context.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_result_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_laboratory_test_repository.h"

namespace nuvra::lab {

LabExecutionContext LabExecutionContext::of(QString tenantId, std::optional<QString> userId, QString facilityId,
                                            std::shared_ptr<ILaboratoryTestRepository> tests,
                                            std::shared_ptr<ILabResultRepository> results) {
    return {std::move(tenantId), std::move(userId), std::move(facilityId),
            tests ? std::move(tests) : std::make_shared<ApiLaboratoryTestRepository>(),
            results ? std::move(results) : std::make_shared<ApiLabResultRepository>()};
}

}  // namespace nuvra::lab
