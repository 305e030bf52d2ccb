#pragma once

#include "modules/enterprise_admin/security/models/application_registry_models.h"
#include "platform/common/json.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

// The organization's application registry and catalogues, read side. Reads
// never raise: a failure looks like an empty registry.
class ApplicationRegistryReadRepository {
public:
    explicit ApplicationRegistryReadRepository(PlatformApiClient client = PlatformApiClient()) : client_(std::move(client)) {}

    // "search" only when not empty (sent untrimmed); the filters only when
    // given, not empty and not "ALL".
    QCoro::Task<ApplicationRegistryListResult> fetchApplications(qint64 page, qint64 pageSize, QString search,
                                                                 std::optional<QString> sourceType,
                                                                 std::optional<QString> status) const;
    QCoro::Task<ApplicationRegistrySummaryDTO> fetchSummary() const;
    // The raw details object (its "data" when that is an object), or none.
    QCoro::Task<std::optional<Json>> fetchApplicationDetails(QString applicationId) const;
    QCoro::Task<std::vector<PlatformApplicationFamilyDTO>> fetchPlatformCatalogFamilies(
        std::optional<QString> compositionType = std::nullopt) const;
    QCoro::Task<std::vector<PlatformCatalogAppDTO>> fetchPlatformCatalog() const;
    QCoro::Task<std::vector<StudioCatalogAppDTO>> fetchStudioCatalog() const;

private:
    PlatformApiClient client_;
};

// The organization's application registry, write side. The REST client's
// errors pass on; a 2xx answer other than the success status is a refusal
// (false, or no record).
class ApplicationRegistryWriteRepository {
public:
    explicit ApplicationRegistryWriteRepository(PlatformApiClient client = PlatformApiClient()) : client_(std::move(client)) {}

    QCoro::Task<std::optional<ApplicationRegistryDTO>> registerFromCatalog(QString code) const;
    QCoro::Task<std::optional<ApplicationRegistryDTO>> registerFromStudio(QString studioId) const;
    QCoro::Task<bool> activateApplication(QString applicationId) const;
    QCoro::Task<bool> suspendApplication(QString applicationId, QString reason) const;
    QCoro::Task<bool> deactivateApplication(QString applicationId, QString reason) const;
    QCoro::Task<bool> enableApplication(QString applicationId) const;
    QCoro::Task<bool> disableApplication(QString applicationId) const;
    QCoro::Task<bool> unregisterApplication(QString applicationId) const;

private:
    QCoro::Task<std::optional<ApplicationRegistryDTO>> registration(EndpointDescriptor endpoint, Json body) const;
    QCoro::Task<bool> lifecycle(EndpointDescriptor endpoint, std::optional<Json> body) const;

    PlatformApiClient client_;
};

}  // namespace nuvra
