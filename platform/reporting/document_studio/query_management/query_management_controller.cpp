/*
 * Holds the fetched queries, the filters and the last error code for one tenant and facility, and
 * emits one signal when this state changes. Fetches go through fetchQueries(), which numbers them
 * so that a late answer cannot overwrite a newer one. Rename, duplicate and delete start their
 * request and hand it to afterChange(), which records a failure or calls the mutation callback and
 * fetches again. Construction fetches nothing, so the owner has to call load().
 */
#include "platform/reporting/document_studio/query_management/query_management_controller.h"

#include "platform/reporting/document_studio/query_management/query_management_rules.h"

#include <QPointer>

namespace nuvra::reporting {

QueryManagementController::QueryManagementController(QString facilityId, std::shared_ptr<StatisticalReportRepository> repository,
                                                     QString tenantId, std::function<void()> onCatalogueMutated, QObject* parent)
    : QObject(parent),
      facilityId_(std::move(facilityId)),
      repository_(std::move(repository)),
      tenantId_(std::move(tenantId)),
      onCatalogueMutated_(std::move(onCatalogueMutated)) {}

void QueryManagementController::notify() {
    if (!disposed_) emit changed();
}

// fetchQueries() sets loading_ before its first suspension, so a second load() made right after
// the first already sees it and returns.
QCoro::Task<> QueryManagementController::load() {
    if (loading_) co_return;
    co_await fetchQueries();
}

QCoro::Task<> QueryManagementController::refresh() { co_await fetchQueries(); }

QCoro::Task<> QueryManagementController::fetchQueries() {
    if (disposed_) co_return;
    // Each fetch takes the next number. If fetches 1 and 2 overlap, answer 1 finds generation_ at
    // 2 and is dropped, and loading_ stays true until answer 2 arrives.
    const int generation = ++generation_;
    loading_ = true;
    errorCode_.reset();
    notify();
    QPointer<QueryManagementController> self(this);
    // The local copy keeps the repository alive while the coroutine is suspended, even if the
    // controller is destroyed meanwhile.
    const auto repository = repository_;
    try {
        auto fetching = repository->fetchQueries(ReportingScope{tenantId_, facilityId_});
        QueryManagementPayload payload = co_await std::move(fetching);
        // self is tested first, because the members may no longer exist once the controller has
        // been deleted.
        if (!self || disposed_ || generation != generation_) co_return;
        payload_ = std::move(payload);
        loading_ = false;
        errorCode_.reset();
    } catch (...) {
        if (!self || disposed_ || generation != generation_) co_return;
        loading_ = false;
        // payload_ is left alone, so the rows of the last good fetch stay listed beside the error.
        errorCode_ = QueryManagementRules::safeErrorCode(std::current_exception());
    }
    notify();
}

QList<QueryManagementRow> QueryManagementController::filteredQueries() const {
    if (!payload_) return {};
    return QueryManagementRules::filteredQueries(payload_->queries, selectedApplication_, selectedDataset_, searchText_);
}

QStringList QueryManagementController::availableApplications() const {
    return payload_ ? QueryManagementRules::availableApplications(payload_->queries) : QStringList();
}

QStringList QueryManagementController::availableDatasets() const {
    return payload_ ? QueryManagementRules::availableDatasets(payload_->queries, selectedApplication_) : QStringList();
}

void QueryManagementController::setSearchText(const QString& text) {
    if (text == searchText_) return;
    searchText_ = text;
    notify();
}

void QueryManagementController::setSelectedApplication(const QString& code) {
    if (code == selectedApplication_) return;
    selectedApplication_ = code;
    // Runs after selectedApplication_ is set, because availableDatasets() reads it. Before the
    // first payload that list is empty, so a chosen dataset is cleared. One notification then
    // covers both fields.
    if (!selectedDataset_.isEmpty() && !availableDatasets().contains(selectedDataset_)) selectedDataset_.clear();
    notify();
}

void QueryManagementController::setSelectedDataset(const QString& code) {
    if (code == selectedDataset_) return;
    selectedDataset_ = code;
    notify();
}

QCoro::Task<bool> QueryManagementController::afterChange(QCoro::Task<Json> change) {
    QPointer<QueryManagementController> self(this);
    try {
        co_await std::move(change);
    } catch (...) {
        if (!self) co_return false;
        errorCode_ = QueryManagementRules::safeErrorCode(std::current_exception());
        notify();
        co_return false;
    }
    // The change itself succeeded, so the answer is true even though no controller is left to
    // refresh.
    if (!self) co_return true;
    if (onCatalogueMutated_) onCatalogueMutated_();
    // A failure here is caught inside fetchQueries() and ends up in errorCode_, so the change
    // still counts as successful.
    co_await refresh();
    co_return true;
}

// The row is taken by value, so it stays valid when the refresh replaces the payload it may have
// come from.
QCoro::Task<bool> QueryManagementController::renameQuery(QueryManagementRow row, QString languageCode, QString name) {
    const auto repository = repository_;
    auto change = repository->updateQuery(ReportingScope{tenantId_, facilityId_}, row.id,
                                          QueryManagementRules::renameBody(row, languageCode, name));
    co_return co_await afterChange(std::move(change));
}

QCoro::Task<bool> QueryManagementController::duplicateQuery(QString queryId) {
    const auto repository = repository_;
    auto change = repository->duplicateQuery(ReportingScope{tenantId_, facilityId_}, queryId);
    co_return co_await afterChange(std::move(change));
}

QCoro::Task<bool> QueryManagementController::deleteQuery(QString queryId) {
    const auto repository = repository_;
    auto change = repository->deleteQuery(ReportingScope{tenantId_, facilityId_}, queryId);
    co_return co_await afterChange(std::move(change));
}

// The flag is never reset. A running fetch is not cancelled; its answer is discarded on arrival,
// and notify() stays silent from here on.
void QueryManagementController::dispose() { disposed_ = true; }

}  // namespace nuvra::reporting
