#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_repository.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_controller.h"

#include <memory>

namespace nuvra::lab {

// The part both intakes share: what the user enters, the selection, the
// error and the sending of the intake command.
class LabIntakeEntriesController : public LabSampleIntakeController {
    Q_OBJECT

public:
    const std::vector<LabRequestItemDTO>& availableItems() const override { return availableItems_; }
    const QStringList& selectedItemUuids() const override { return selectedItemUuids_; }
    bool isSubmitting() const override { return isSubmitting_; }
    const std::optional<QString>& errorMessage() const override { return errorMessage_; }
    const std::optional<QString>& errorDetail() const override { return errorDetail_; }
    qint64 sampleCount() const override { return sampleCount_; }
    const QString& sampleTypeCode() const override { return sampleTypeCode_; }
    const QString& containerTypeCode() const override { return containerTypeCode_; }
    const QString& storageConditionCode() const override { return storageConditionCode_; }
    const QString& storageLocation() const override { return storageLocation_; }

    void setSampleCount(qint64 count) override;
    void setSampleType(const QString& code) override;
    void setContainerType(const QString& code) override;
    void setStorageCondition(const QString& code) override;
    void setStorageLocation(const QString& text) override;
    void toggleItemSelection(const QString& itemUuid) override;
    void selectAllItems() override;
    void deselectAllItems() override;

protected:
    LabIntakeEntriesController(QString facilityId, QString tenantId, std::shared_ptr<ILabSampleRepository> samples,
                               QObject* parent);

    const QString& facilityId() const { return facilityId_; }
    // Replaces the items; every one of them selected.
    void setItems(std::vector<LabRequestItemDTO> items);
    void setError(std::optional<QString> messageKey, std::optional<QString> detail = std::nullopt);
    void setErrorFrom(const std::exception_ptr& failure, const QString& fallbackKey);
    // The command from what was entered, for the given request.
    DirectSampleIntakeCommandDTO command(const QString& requestUuid) const;
    // Clears the error, sends the command and turns the answer into the
    // result, or the failure into the error.
    QCoro::Task<std::optional<LabSampleIntakeResult>> send(DirectSampleIntakeCommandDTO command, bool printRequested);

private:
    void setCode(QString& member, const QString& code);

    QString facilityId_;
    QString tenantId_;
    std::shared_ptr<ILabSampleRepository> samples_;
    std::vector<LabRequestItemDTO> availableItems_;
    QStringList selectedItemUuids_;
    bool isSubmitting_ = false;
    std::optional<QString> errorMessage_;
    std::optional<QString> errorDetail_;
    qint64 sampleCount_ = 1;
    QString sampleTypeCode_;
    QString containerTypeCode_;
    QString storageConditionCode_;
    QString storageLocation_;
};

}  // namespace nuvra::lab
