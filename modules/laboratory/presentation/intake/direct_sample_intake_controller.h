#pragma once

#include "modules/laboratory/contracts/requests/lab_request_repository.h"
#include "modules/laboratory/presentation/intake/lab_intake_entries_controller.h"

namespace nuvra::lab {

// Intake of samples delivered to the laboratory: the user chooses the
// request, its items load and are all allocated by default.
class DirectSampleIntakeController final : public LabIntakeEntriesController {
    Q_OBJECT

public:
    DirectSampleIntakeController(QString facilityId, std::optional<LaboratoryRequestLookupDTO> initialRequest,
                                 std::shared_ptr<ILabRequestRepository> requests, std::shared_ptr<ILabSampleRepository> samples,
                                 QString tenantId, QObject* parent = nullptr);

    const std::optional<LaboratoryRequestLookupDTO>& request() const override { return request_; }
    bool isLoadingItems() const override { return isLoadingItems_; }
    bool canSubmit() const override;

    // Chooses the request and loads its items. Only the newest of
    // overlapping loads applies its answer.
    QCoro::Task<> setRequest(LaboratoryRequestLookupDTO request);
    QCoro::Task<std::optional<LabSampleIntakeResult>> submit(bool printRequested) override;

private:
    std::shared_ptr<ILabRequestRepository> requests_;
    QString tenantId_;
    std::optional<LaboratoryRequestLookupDTO> request_;
    bool isLoadingItems_ = false;
    quint64 generation_ = 0;
};

}  // namespace nuvra::lab
