#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra::lab {

// What the intake workspace reads and calls, whichever intake runs. Every
// change ends with changed(); no call throws to its caller.
class LabSampleIntakeController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual const std::optional<LaboratoryRequestLookupDTO>& request() const = 0;
    virtual const std::vector<LabRequestItemDTO>& availableItems() const = 0;
    // Item ids in the order they entered the selection.
    virtual const QStringList& selectedItemUuids() const = 0;
    virtual bool isLoadingItems() const = 0;
    virtual bool isSubmitting() const = 0;
    // A key of the "laboratory" namespace.
    virtual const std::optional<QString>& errorMessage() const = 0;
    // The server's explanation, shown instead of the key.
    virtual const std::optional<QString>& errorDetail() const = 0;
    virtual qint64 sampleCount() const = 0;
    virtual const QString& sampleTypeCode() const = 0;
    virtual const QString& containerTypeCode() const = 0;
    virtual const QString& storageConditionCode() const = 0;
    virtual const QString& storageLocation() const = 0;
    // Whether submit would pass its own checks.
    virtual bool canSubmit() const = 0;

    virtual void setSampleCount(qint64 count) = 0;
    virtual void setSampleType(const QString& code) = 0;
    virtual void setContainerType(const QString& code) = 0;
    virtual void setStorageCondition(const QString& code) = 0;
    virtual void setStorageLocation(const QString& text) = 0;
    virtual void toggleItemSelection(const QString& itemUuid) = 0;
    virtual void selectAllItems() = 0;
    virtual void deselectAllItems() = 0;

    // None when a check fails or the back end refuses; the reason is then
    // in errorMessage.
    virtual QCoro::Task<std::optional<LabSampleIntakeResult>> submit(bool printRequested) = 0;

signals:
    void changed();
};

}  // namespace nuvra::lab
