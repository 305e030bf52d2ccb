/*
 * Declares the REST implementation of the laboratory catalog interface. Its calls return QCoro
 * tasks that end in a value or a thrown failure; callers await them one after another where order
 * counts, for a new draft must be saved before its server id can be published. The object itself
 * holds just the HTTP client, while locally kept definitions live in a store shared by all
 * instances.
 */
#pragma once

#include "modules/laboratory/contracts/catalog/lab_catalog_repository.h"
#include "platform/network/endpoints/endpoint_template.h"
#include "platform/network/platform_api_client.h"

namespace nuvra::lab {

// 400 answers are validation failures, 409 domain-rule failures; a failure
// to ask whether a definition may be deleted is a failure, never a yes.
class ApiLabCatalogRepository final : public ILabCatalogRepository {
public:
    explicit ApiLabCatalogRepository(PlatformApiClient client = PlatformApiClient());

    // May return stored versions of the tenant when the server gave no answer, so a result does
    // not prove a connection.
    QCoro::Task<std::vector<LabTestVersionDTO>> fetchDefinitions(QString tenantId,
                                                                 std::optional<QString> search = std::nullopt) override;
    QCoro::Task<LabTestVersionDTO> fetchVersion(QString tenantId, QString versionId) override;
    QCoro::Task<LabTestVersionDTO> saveDraftDefinition(LabTestVersionDTO draft, QString tenantId) override;
    QCoro::Task<LabTestVersionDTO> publishDraftDefinition(QString tenantId, QString versionId) override;
    QCoro::Task<Json> reactivateDefinition(QString definitionId, QString tenantId,
                                           std::optional<QString> facilityId = std::nullopt) override;
    QCoro::Task<Json> deprecateDefinition(QString definitionId, QString tenantId,
                                          std::optional<QString> facilityId = std::nullopt) override;
    QCoro::Task<Json> renameDefinition(QString definitionId, QString nameAr, QString nameEn, QString tenantId,
                                       std::optional<QString> facilityId = std::nullopt) override;
    QCoro::Task<Json> importTemplate(std::optional<QString> facilityId, QString targetScope, QString templateId,
                                     QString tenantId) override;
    // Here and in deleteDefinition the facility comes before the tenant, the reverse of
    // deprecateDefinition; two QString arguments in the wrong order still compile.
    QCoro::Task<Json> checkCanDeleteDefinition(QString definitionId, std::optional<QString> facilityId,
                                               QString tenantId) override;
    QCoro::Task<Json> deleteDefinition(QString definitionId, std::optional<QString> facilityId, QString tenantId) override;

private:
    template <typename T>
    QCoro::Task<T> call(std::function<EndpointDescriptor()> endpoint, RequestArgs args, ResponseMapper<T> read);
    // A null body sends the request without one.
    QCoro::Task<Json> definitionCall(EndpointTemplate<1> endpoint, QString definitionId, QString tenantId,
                                     std::optional<QString> facilityId, Json body);

    PlatformApiClient client_;
};

}  // namespace nuvra::lab
