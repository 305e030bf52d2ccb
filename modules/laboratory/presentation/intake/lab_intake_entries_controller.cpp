/*
 * Holds the state a user edits during a sample intake and turns it into one command for the sample
 * repository. Setters and selection methods change a field and emit changed(). A subclass supplies
 * the items through setItems, builds the command with command() and awaits send(), which drives
 * the submitting flag and the error and returns a result or nothing.
 */
#include "modules/laboratory/presentation/intake/lab_intake_entries_controller.h"

#include "modules/laboratory/contracts/errors/lab_error_text.h"

#include <QPointer>

namespace nuvra::lab {

LabIntakeEntriesController::LabIntakeEntriesController(QString facilityId, QString tenantId,
                                                       std::shared_ptr<ILabSampleRepository> samples, QObject* parent)
    : LabSampleIntakeController(parent),
      facilityId_(std::move(facilityId)),
      tenantId_(std::move(tenantId)),
      samples_(std::move(samples)) {}

// Counts below 1 become 1, so the command does not carry zero or a negative number of samples.
void LabIntakeEntriesController::setSampleCount(qint64 count) {
    sampleCount_ = count > 0 ? count : 1;
    emit changed();
}

// Emits even when the code is unchanged. A listener that writes the value back through a setter
// would therefore loop.
void LabIntakeEntriesController::setCode(QString& member, const QString& code) {
    member = code;
    emit changed();
}

void LabIntakeEntriesController::setSampleType(const QString& code) { setCode(sampleTypeCode_, code); }
void LabIntakeEntriesController::setContainerType(const QString& code) { setCode(containerTypeCode_, code); }
void LabIntakeEntriesController::setStorageCondition(const QString& code) { setCode(storageConditionCode_, code); }
void LabIntakeEntriesController::setStorageLocation(const QString& text) { setCode(storageLocation_, text); }

// removeOne reports whether it found the uuid, so one call both tests and removes. A uuid that is
// switched off and on again moves to the end of the list.
void LabIntakeEntriesController::toggleItemSelection(const QString& itemUuid) {
    if (!selectedItemUuids_.removeOne(itemUuid)) selectedItemUuids_.append(itemUuid);
    emit changed();
}

// The contains check keeps a uuid shared by several items from entering twice. Toggling relies on
// this, because removeOne takes out a single occurrence.
void LabIntakeEntriesController::selectAllItems() {
    selectedItemUuids_.clear();
    for (const LabRequestItemDTO& item : availableItems_) {
        if (!selectedItemUuids_.contains(item.itemUuid())) selectedItemUuids_.append(item.itemUuid());
    }
    emit changed();
}

void LabIntakeEntriesController::deselectAllItems() {
    selectedItemUuids_.clear();
    emit changed();
}

// Emits no changed(), so the caller has to announce the new items once its own state is complete.
void LabIntakeEntriesController::setItems(std::vector<LabRequestItemDTO> items) {
    availableItems_ = std::move(items);
    selectedItemUuids_.clear();
    for (const LabRequestItemDTO& item : availableItems_) {
        if (!selectedItemUuids_.contains(item.itemUuid())) selectedItemUuids_.append(item.itemUuid());
    }
}

// Sets both parts together, so a new message cannot keep the detail of an earlier one. Passing
// std::nullopt as the key clears the error.
void LabIntakeEntriesController::setError(std::optional<QString> messageKey, std::optional<QString> detail) {
    errorMessage_ = std::move(messageKey);
    errorDetail_ = std::move(detail);
}

void LabIntakeEntriesController::setErrorFrom(const std::exception_ptr& failure, const QString& fallbackKey) {
    const LabFailure described = LabErrorText::describe(failure, fallbackKey);
    setError(described.messageKey(), described.serverDetail());
}

// Type and container fall back to fixed codes when empty, while storage condition and location are
// left unset. The location is trimmed, so blanks alone count as no location.
DirectSampleIntakeCommandDTO LabIntakeEntriesController::command(const QString& requestUuid) const {
    DirectSampleIntakeCommandDTO command;
    command.facilityId = facilityId_;
    command.requestUuid = requestUuid;
    command.sampleCount = sampleCount_;
    command.requestItemUuids = selectedItemUuids_;
    command.sampleTypeCode = sampleTypeCode_.isEmpty() ? QStringLiteral("SAMPLE") : sampleTypeCode_;
    command.containerTypeCode = containerTypeCode_.isEmpty() ? QStringLiteral("STANDARD") : containerTypeCode_;
    if (!storageConditionCode_.isEmpty()) command.storageConditionCode = storageConditionCode_;
    const QString location = storageLocation_.trimmed();
    if (!location.isEmpty()) command.locationCode = location;
    return command;
}

// The command is taken by value because a coroutine keeps its by-value parameters in its own
// frame, where they survive the suspension.
QCoro::Task<std::optional<LabSampleIntakeResult>> LabIntakeEntriesController::send(DirectSampleIntakeCommandDTO command,
                                                                                   bool printRequested) {
    isSubmitting_ = true;
    setError(std::nullopt);
    emit changed();
    // The controller may be destroyed while the request is under way, so the code after the await
    // checks this pointer before it touches a member. The local copy of the repository pointer
    // keeps the repository alive in the meantime.
    const QPointer<LabIntakeEntriesController> self(this);
    const std::shared_ptr<ILabSampleRepository> samples = samples_;
    std::exception_ptr failure;
    std::vector<LabSampleDTO> created;
    try {
        auto sending = samples->directIntakeSamples(std::move(command), tenantId_);
        created = co_await std::move(sending);
    } catch (...) {
        // The exception is stored and handled after the check on self, since handling it writes to
        // members.
        failure = std::current_exception();
    }
    if (!self) co_return std::nullopt;
    isSubmitting_ = false;
    if (failure) {
        setErrorFrom(failure, QStringLiteral("msg_sample_intake_failed"));
        emit changed();
        co_return std::nullopt;
    }
    emit changed();
    LabSampleIntakeResult result;
    // An empty answer still counts as success; firstBarcode then stays as default-constructed.
    if (!created.empty()) result.firstBarcode = created.front().barcode;
    result.samples = std::move(created);
    result.shouldPrintLabels = printRequested;
    co_return result;
}

}  // namespace nuvra::lab
