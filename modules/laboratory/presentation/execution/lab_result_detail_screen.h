#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"
#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"
#include "modules/laboratory/presentation/execution/lab_execution_context.h"

#include <QWidget>

#include <optional>

namespace nuvra::lab {

// What result entry opens on.
struct LabResultEntryTarget {
    LabResultSetDTO resultSet;
    QString testUuid;
    QString testDisplayName;
    std::optional<LaboratoryTestDTO> test;
};

// Result entry outside a laboratory shell. Until result entry itself is
// built it names the result set and test it was opened for.
class LabResultDetailScreen : public QWidget {
    Q_OBJECT

public:
    LabResultDetailScreen(LabResultEntryTarget target, LabExecutionContext context, QWidget* parent = nullptr);
    const LabResultEntryTarget& target() const { return target_; }

private:
    LabResultEntryTarget target_;
    LabExecutionContext context_;
};

}  // namespace nuvra::lab
