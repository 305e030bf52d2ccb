/*
 * Loads one facility's documents and publishes every change as a whole new state through update,
 * which stores it and then emits changed.
 */
#include "platform/reporting/presentation/archive/dms_documents_archive_controller.h"

#include "platform/common/error_text.h"

#include <QPointer>

namespace nuvra::reporting {

DmsDocumentsArchiveController::DmsDocumentsArchiveController(QString tenantId, QString facilityId,
                                                             std::shared_ptr<StatisticalReportRepository> repository,
                                                             QObject* parent)
    : QObject(parent), tenantId_(std::move(tenantId)), facilityId_(std::move(facilityId)), repository_(std::move(repository)) {}

void DmsDocumentsArchiveController::update(DmsDocumentsArchiveState next) {
    // After dispose a late answer neither alters the state nor emits a signal.
    if (disposed_) return;
    state_ = std::move(next);
    emit changed();
}

QCoro::Task<> DmsDocumentsArchiveController::load() {
    // If load 2 starts while load 1 waits, loads_ is 2 and the result or error of ticket 1 is
    // dropped.
    const int ticket = ++loads_;
    DmsDocumentsArchiveState loading = state_;
    loading.loading = true;
    loading.error.reset();
    update(std::move(loading));
    // The controller can be destroyed during the await, so the code after it goes through `self`;
    // the local shared pointer keeps the repository alive meanwhile.
    QPointer<DmsDocumentsArchiveController> self(this);
    const auto repository = repository_;
    try {
        auto fetching = repository->fetchDmsDocuments(ReportingScope{tenantId_, facilityId_});
        QList<DmsDocumentItem> documents = co_await std::move(fetching);
        if (!self || ticket != self->loads_) co_return;
        // Copies the current state, not the one from before the await, so a category chosen
        // meanwhile survives.
        DmsDocumentsArchiveState loaded = self->state_;
        loaded.documents = std::move(documents);
        loaded.loading = false;
        self->update(std::move(loaded));
    } catch (...) {
        if (!self || ticket != self->loads_) co_return;
        // A failure keeps the documents already listed.
        DmsDocumentsArchiveState failed = self->state_;
        failed.loading = false;
        failed.error = errorText(std::current_exception());
        self->update(std::move(failed));
    }
}

void DmsDocumentsArchiveController::setCategory(const QString& category) {
    if (category == state_.category) return;
    DmsDocumentsArchiveState next = state_;
    next.category = category;
    update(std::move(next));
}

void DmsDocumentsArchiveController::dispose() { disposed_ = true; }

}  // namespace nuvra::reporting
