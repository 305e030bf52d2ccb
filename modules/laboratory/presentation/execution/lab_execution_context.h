#pragma once

#include "modules/laboratory/contracts/results/lab_result_repositories.h"

#include <QString>

#include <memory>
#include <optional>

namespace nuvra::lab {

// What an execution screen hands on to the screens it opens.
struct LabExecutionContext {
    QString tenantId;
    std::optional<QString> userId;
    QString facilityId;
    std::shared_ptr<ILaboratoryTestRepository> tests;
    std::shared_ptr<ILabResultRepository> results;

    // The given repositories, else new ones over new REST clients.
    static LabExecutionContext of(QString tenantId, std::optional<QString> userId, QString facilityId,
                                  std::shared_ptr<ILaboratoryTestRepository> tests = {},
                                  std::shared_ptr<ILabResultRepository> results = {});
};

}  // namespace nuvra::lab
