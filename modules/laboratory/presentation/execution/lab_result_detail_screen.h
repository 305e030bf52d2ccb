#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"
#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"
#include "modules/laboratory/presentation/execution/lab_execution_context.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace nuvra::lab {

class LabResultDetailController;

// What result entry opens on.
struct LabResultEntryTarget {
    LabResultSetDTO resultSet;
    QString testUuid;
    QString testDisplayName;
    std::optional<LaboratoryTestDTO> test;
};

// Result entry outside a laboratory shell. It owns the result's controller,
// loaded when the screen opens and disposed with it; until result entry
// itself is built it names the result set and test it was opened for.
class LabResultDetailScreen : public QWidget {
    Q_OBJECT

public:
    LabResultDetailScreen(LabResultEntryTarget target, LabExecutionContext context, QWidget* parent = nullptr);
    ~LabResultDetailScreen() override;
    const LabResultEntryTarget& target() const { return target_; }
    LabResultDetailController& controller() const { return *controller_; }

private:
    LabResultEntryTarget target_;
    LabExecutionContext context_;
    std::unique_ptr<LabResultDetailController> controller_;
};

}  // namespace nuvra::lab
