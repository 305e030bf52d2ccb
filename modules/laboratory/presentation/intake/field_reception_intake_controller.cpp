/*
 * Builds the intake context from a field collection task without any loading: the constructor
 * judges the task's status, then turns the task into a request lookup and a list of items for the
 * base class. Submitting sends the base's command with the task's uuid added as the source.
 * Eligibility is worked out once from the task given at construction, so a later status needs a
 * new controller.
 */
#include "modules/laboratory/presentation/intake/field_reception_intake_controller.h"

namespace nuvra::lab {

namespace {

// Compares in upper case, so "completed" passes as well as "COMPLETED"; surrounding spaces are not
// trimmed and would make a status ineligible.
bool isEligible(const QString& status) {
    const QString upper = status.toUpper();
    return upper == QLatin1String("HANDED_OVER") || upper == QLatin1String("COMPLETED");
}

}  // namespace

// eligible_ reads task_.status rather than the parameter, which has been moved from by then; this
// relies on task_ being declared before eligible_.
FieldReceptionIntakeController::FieldReceptionIntakeController(QString facilityId, std::shared_ptr<ILabSampleRepository> samples,
                                                               FieldCollectionReceptionTaskDTO task, QString tenantId,
                                                               QString userId, QObject* parent)
    : LabIntakeEntriesController(std::move(facilityId), std::move(tenantId), std::move(samples), parent),
      task_(std::move(task)),
      userId_(std::move(userId)),
      eligible_(isEligible(task_.status)) {
    if (!eligible_) setError(QStringLiteral("msg_field_task_not_handed_over"));
    initializeContext();
}

void FieldReceptionIntakeController::initializeContext() {
    // A task with a missing or empty request uuid uses its own uuid instead, and the items and the
    // submitted command carry that same id.
    const QString requestId = task_.requestUuid && !task_.requestUuid->isEmpty() ? *task_.requestUuid : task_.taskUuid;
    LaboratoryRequestLookupDTO request;
    request.requestUuid = requestId;
    request.requestNumber = task_.requestNumber;
    request.projectDisplayName = task_.projectName.value_or(QString());
    request.organizationDisplayName = task_.customerOrganizationName.value_or(QString());
    request.testsCount = qint64(task_.items.size());
    request.expectedSamplesCount = task_.expectedSamplesCount;
    request.receivedSamplesCount = task_.receivedSamplesCount;
    request.remainingSamplesCount = task_.remainingSamplesCount;
    request.canReceiveSample = task_.canReceive;
    request_ = std::move(request);

    std::vector<LabRequestItemDTO> items;
    for (const TaskRequestItemDTO& taskItem : task_.items) {
        LabRequestItemDTO item;
        item.id = taskItem.requestItemUuid;
        item.requestId = requestId;
        item.testNameAr = taskItem.testNameAr;
        item.testNameEn = taskItem.testNameEn;
        item.laboratoryTestCode = taskItem.testDefinitionCode;
        // The task's items are given fixed values here: routine priority and one expected sample
        // each, whatever the task's own totals say.
        item.priority = QStringLiteral("ROUTINE");
        item.expectedSamplesCount = 1;
        items.push_back(std::move(item));
    }
    setItems(std::move(items));
}

bool FieldReceptionIntakeController::canSubmit() const {
    return !isSubmitting() && eligible_ && task_.canReceive && !selectedItemUuids().isEmpty() && sampleCount() >= 1;
}

QCoro::Task<std::optional<LabSampleIntakeResult>> FieldReceptionIntakeController::submit(bool printRequested) {
    if (!canSubmit()) {
        // A submission already running is not an error, so this returns without a message or a
        // changed signal.
        if (isSubmitting()) co_return std::nullopt;
        if (!eligible_) {
            setError(QStringLiteral("msg_field_task_not_handed_over"));
        } else if (!task_.canReceive) {
            setError(QStringLiteral("msg_field_task_cannot_receive"));
        } else {
            setError(QStringLiteral("msg_select_at_least_one_test"));
        }
        emit changed();
        co_return std::nullopt;
    }
    // request_ can be read without a check because the constructor fills it for every task.
    DirectSampleIntakeCommandDTO body = command(request_->requestUuid);
    body.sourceCollectionTaskUuid = task_.taskUuid;
    auto sending = send(std::move(body), printRequested);
    co_return co_await std::move(sending);
}

}  // namespace nuvra::lab
