// The applications registry calls of the security service: one to one to
// the registry's read and write repositories.

#include "modules/enterprise_admin/security/services/security_service.h"

namespace nuvra {

QCoro::Task<ApplicationRegistryListResult> SecurityService::queryApplications(qint64 page, qint64 pageSize, QString search,
                                                                              std::optional<QString> sourceType,
                                                                              std::optional<QString> status) {
    // None of the methods here is a coroutine: a plain return hands the repository's own task to
    // the caller. Adding a co_await to one would make it a coroutine and require co_return
    // instead. The filters are passed on as given, and the value "ALL" is dropped further down,
    // not here.
    return applicationsRead_.fetchApplications(page, pageSize, std::move(search), std::move(sourceType), std::move(status));
}

QCoro::Task<ApplicationRegistrySummaryDTO> SecurityService::getApplicationSummary() { return applicationsRead_.fetchSummary(); }

QCoro::Task<std::optional<Json>> SecurityService::getApplicationDetails(QString applicationId) {
    // Gives no value when the application is not found. An id of ".." also gives none, without a
    // request being sent.
    return applicationsRead_.fetchApplicationDetails(std::move(applicationId));
}

QCoro::Task<std::vector<PlatformApplicationFamilyDTO>> SecurityService::getPlatformCatalogFamilies(
    std::optional<QString> compositionType) {
    // No type, an empty one and "ALL" all ask for the complete catalog.
    return applicationsRead_.fetchPlatformCatalogFamilies(std::move(compositionType));
}

QCoro::Task<std::vector<PlatformCatalogAppDTO>> SecurityService::getPlatformCatalog() {
    return applicationsRead_.fetchPlatformCatalog();
}

QCoro::Task<std::vector<StudioCatalogAppDTO>> SecurityService::getStudioCatalog() {
    return applicationsRead_.fetchStudioCatalog();
}

QCoro::Task<std::optional<ApplicationRegistryDTO>> SecurityService::registerApplicationFromCatalog(QString code) {
    // An empty result means the call was answered without a readable record; a refusal such as a
    // 409 arrives as an exception, so callers must handle both.
    return applicationsWrite_.registerFromCatalog(std::move(code));
}

QCoro::Task<std::optional<ApplicationRegistryDTO>> SecurityService::registerApplicationFromStudio(QString studioId) {
    return applicationsWrite_.registerFromStudio(std::move(studioId));
}

QCoro::Task<bool> SecurityService::activateApplication(QString applicationId) {
    // True only for a 200. A 202 gives false and a 409 throws, and the other lifecycle calls below
    // follow the same rule.
    return applicationsWrite_.activateApplication(std::move(applicationId));
}

QCoro::Task<bool> SecurityService::suspendApplication(QString applicationId, QString reason) {
    // The reason goes out untrimmed, and an empty one is still sent.
    return applicationsWrite_.suspendApplication(std::move(applicationId), std::move(reason));
}

QCoro::Task<bool> SecurityService::deactivateApplication(QString applicationId, QString reason) {
    return applicationsWrite_.deactivateApplication(std::move(applicationId), std::move(reason));
}

QCoro::Task<bool> SecurityService::enableApplication(QString applicationId) {
    return applicationsWrite_.enableApplication(std::move(applicationId));
}

QCoro::Task<bool> SecurityService::disableApplication(QString applicationId) {
    return applicationsWrite_.disableApplication(std::move(applicationId));
}

QCoro::Task<bool> SecurityService::unregisterApplication(QString applicationId) {
    // Success is again a 200: an empty 204 answer to the DELETE gives false.
    return applicationsWrite_.unregisterApplication(std::move(applicationId));
}

}  // namespace nuvra
