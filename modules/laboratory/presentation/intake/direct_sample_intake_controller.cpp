/*
 * Drives intake for a request the user picks. setRequest records the request at once, loads its
 * detail and hands the items to the base class, which holds the selection and sample count that
 * canSubmit and submit read. submit refuses with an error key until a request, a test and a valid
 * count are present, then passes the base's command to send.
 */
#include "modules/laboratory/presentation/intake/direct_sample_intake_controller.h"

#include "platform/common/async.h"

#include <QPointer>

namespace nuvra::lab {

DirectSampleIntakeController::DirectSampleIntakeController(QString facilityId,
                                                           std::optional<LaboratoryRequestLookupDTO> initialRequest,
                                                           std::shared_ptr<ILabRequestRepository> requests,
                                                           std::shared_ptr<ILabSampleRepository> samples, QString tenantId,
                                                           QObject* parent)
    : LabIntakeEntriesController(std::move(facilityId), tenantId, std::move(samples), parent),
      requests_(std::move(requests)),
      tenantId_(std::move(tenantId)) {
    // The task runs up to its first wait inside this call, so request_ is already set when the
    // constructor returns.
    if (initialRequest) fireAndForget(setRequest(std::move(*initialRequest)), QStringLiteral("intake initial request"));
}

bool DirectSampleIntakeController::canSubmit() const {
    return !isSubmitting() && request_ && !selectedItemUuids().isEmpty() && sampleCount() >= 1;
}

QCoro::Task<> DirectSampleIntakeController::setRequest(LaboratoryRequestLookupDTO request) {
    // Each call takes a new number: if a second call raises generation_ to 2 while the first still
    // waits with 1, the first answer is dropped and loading stays on until the second arrives.
    const quint64 generation = ++generation_;
    const QString requestUuid = request.requestUuid;
    request_ = std::move(request);
    setError(std::nullopt);
    isLoadingItems_ = true;
    emit changed();

    const QPointer<DirectSampleIntakeController> self(this);
    // This copy keeps the repository alive during the wait even if the controller is destroyed.
    const std::shared_ptr<ILabRequestRepository> requests = requests_;
    std::exception_ptr failure;
    std::optional<LaboratoryRequestDTO> detail;
    try {
        auto loading = requests->fetchLaboratoryRequestDetail(facilityId(), requestUuid, tenantId_);
        detail = co_await std::move(loading);
    } catch (...) {
        failure = std::current_exception();
    }
    // self is tested first because generation_ is a member and can't be read once the controller
    // is gone.
    if (!self || generation != generation_) co_return;

    if (failure) {
        // Clearing the items keeps those of an earlier request from standing under the new one.
        setItems({});
        setErrorFrom(failure, QStringLiteral("msg_request_items_load_failed"));
    } else {
        if (detail->sampleDeliveryMode.trimmed().toUpper() == QLatin1String("FIELD_COLLECTION")) {
            setError(QStringLiteral("err_field_collection_use_reception_tab"));
        }
        setItems(std::move(detail->items));
    }
    isLoadingItems_ = false;
    emit changed();
}

QCoro::Task<std::optional<LabSampleIntakeResult>> DirectSampleIntakeController::submit(bool printRequested) {
    const auto refuse = [this](const char* key) {
        setError(QString::fromLatin1(key));
        emit changed();
    };
    // A repeated press during a submission leaves the shown error untouched.
    if (isSubmitting()) co_return std::nullopt;
    if (!request_) {
        refuse("msg_select_request_first");
        co_return std::nullopt;
    }
    if (selectedItemUuids().isEmpty()) {
        refuse("msg_select_at_least_one_test");
        co_return std::nullopt;
    }
    if (sampleCount() < 1) {
        refuse("msg_sample_count_invalid");
        co_return std::nullopt;
    }
    auto sending = send(command(request_->requestUuid), printRequested);
    co_return co_await std::move(sending);
}

}  // namespace nuvra::lab
