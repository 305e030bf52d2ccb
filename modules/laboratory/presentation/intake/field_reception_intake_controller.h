#pragma once

#include "modules/laboratory/presentation/intake/lab_intake_entries_controller.h"

namespace nuvra::lab {

// Intake of the samples a field collection task brought back: the request
// and its items come from the task, and the samples name the task as their
// source. The user id is held, never sent.
class FieldReceptionIntakeController final : public LabIntakeEntriesController {
    Q_OBJECT

public:
    FieldReceptionIntakeController(QString facilityId, std::shared_ptr<ILabSampleRepository> samples,
                                   FieldCollectionReceptionTaskDTO task, QString tenantId, QString userId,
                                   QObject* parent = nullptr);

    const FieldCollectionReceptionTaskDTO& task() const { return task_; }
    const std::optional<LaboratoryRequestLookupDTO>& request() const override { return request_; }
    bool isLoadingItems() const override { return false; }
    bool canSubmit() const override;

    QCoro::Task<std::optional<LabSampleIntakeResult>> submit(bool printRequested) override;

private:
    void initializeContext();

    FieldCollectionReceptionTaskDTO task_;
    QString userId_;
    bool eligible_ = false;
    std::optional<LaboratoryRequestLookupDTO> request_;
};

}  // namespace nuvra::lab
