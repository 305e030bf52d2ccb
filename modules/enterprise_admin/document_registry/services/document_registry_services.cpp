/*
 * Forwards each service call to the repository as a coroutine: the arguments are moved into the
 * repository's task, that task is awaited, and its result is returned. An exception from the
 * awaited task leaves through the co_await to the caller. The services hold no state besides the
 * repository pointer.
 */
#include "modules/enterprise_admin/document_registry/services/document_registry_services.h"

namespace nuvra {

QCoro::Task<PaginationResponse<DocumentNumberingSchemeDTO>> DocumentNumberingService::getSchemes(
    QString tenantId, qint64 pageSize, qint64 page, std::optional<QString> search, std::optional<QString> resetPolicy) {
    // The repository takes page before pageSize and the policy before the search, the reverse of
    // this signature. Each pair shares a type, so a swap would still compile.
    auto loading = repository_->fetchSchemes(page, pageSize, std::move(resetPolicy), std::move(search), std::move(tenantId));
    auto result = co_await std::move(loading);
    co_return result;
}

// Both ids are plain strings, so only their order tells the tenant from the version.
QCoro::Task<DocumentNumberingSchemeVersionDTO> DocumentNumberingService::publishVersion(QString tenantId, QString versionId) {
    auto publishing = repository_->publishSchemeVersion(std::move(tenantId), std::move(versionId));
    auto result = co_await std::move(publishing);
    co_return result;
}

QCoro::Task<DocumentNumberingSchemeDTO> DocumentNumberingService::createScheme(NewSchemeFields fields, QString tenantId) {
    auto creating = repository_->createScheme(std::move(fields), std::move(tenantId));
    auto result = co_await std::move(creating);
    co_return result;
}

QCoro::Task<PaginationResponse<DocumentNumberingBindingDTO>> DocumentBindingService::getBindings(
    std::optional<QString> documentTypeCode, qint64 page, qint64 pageSize, QString tenantId) {
    // Here the order already matches the repository's, with the optional type code first.
    auto loading = repository_->fetchBindings(std::move(documentTypeCode), page, pageSize, std::move(tenantId));
    auto result = co_await std::move(loading);
    co_return result;
}

QCoro::Task<DocumentNumberingBindingDTO> DocumentBindingService::createBinding(NewBindingFields fields, QString tenantId) {
    auto creating = repository_->createBinding(std::move(fields), std::move(tenantId));
    auto result = co_await std::move(creating);
    co_return result;
}

// Nothing is flipped here: `active` is the state wanted afterwards, so the caller passes the new
// value, not the current one.
QCoro::Task<DocumentNumberingBindingDTO> DocumentBindingService::toggleBindingActive(QString bindingId, bool active,
                                                                                     QString tenantId) {
    auto updating = repository_->updateBindingStatus(std::move(bindingId), active, std::move(tenantId));
    auto result = co_await std::move(updating);
    co_return result;
}

QCoro::Task<PaginationResponse<OfficialDocumentRegistryEntryDTO>> OfficialRegistryService::getLedger(
    qint64 page, qint64 pageSize, std::optional<QString> search, std::optional<QString> status, QString tenantId) {
    // search and status are both optional strings and must keep this order.
    auto loading = repository_->fetchLedger(page, pageSize, std::move(search), std::move(status), std::move(tenantId));
    auto result = co_await std::move(loading);
    co_return result;
}

}  // namespace nuvra
