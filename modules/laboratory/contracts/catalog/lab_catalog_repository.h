/*
 * Abstract asynchronous access to the test catalog: reading and publishing versions, and managing
 * definitions and templates. Reads, draft saves and publishing answer with typed versions, while
 * the other operations answer with raw Json. Arguments are passed by value, so an implementing
 * coroutine owns them while it is suspended.
 */
#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::lab {

// The laboratory's test catalog on the back end. Failures arrive as
// laboratory exceptions; the map answers are the server's data objects.
class ILabCatalogRepository {
public:
    virtual ~ILabCatalogRepository() = default;

    virtual QCoro::Task<std::vector<LabTestVersionDTO>> fetchDefinitions(QString tenantId,
                                                                         std::optional<QString> search = std::nullopt) = 0;
    // The tenant comes first here, but after the definition in the calls below. Both are QString,
    // so swapped arguments still compile.
    virtual QCoro::Task<LabTestVersionDTO> fetchVersion(QString tenantId, QString versionId) = 0;
    virtual QCoro::Task<LabTestVersionDTO> saveDraftDefinition(LabTestVersionDTO draft, QString tenantId) = 0;
    virtual QCoro::Task<LabTestVersionDTO> publishDraftDefinition(QString tenantId, QString versionId) = 0;
    // Default arguments belong to the static type of the call; an override does not inherit them
    // when called through its own class.
    virtual QCoro::Task<Json> reactivateDefinition(QString definitionId, QString tenantId,
                                                   std::optional<QString> facilityId = std::nullopt) = 0;
    virtual QCoro::Task<Json> deprecateDefinition(QString definitionId, QString tenantId,
                                                  std::optional<QString> facilityId = std::nullopt) = 0;
    virtual QCoro::Task<Json> renameDefinition(QString definitionId, QString nameAr, QString nameEn, QString tenantId,
                                               std::optional<QString> facilityId = std::nullopt) = 0;
    virtual QCoro::Task<Json> importTemplate(std::optional<QString> facilityId, QString targetScope, QString templateId,
                                             QString tenantId) = 0;
    // Here facilityId stands before tenantId and has no default, the reverse of
    // deprecateDefinition.
    virtual QCoro::Task<Json> checkCanDeleteDefinition(QString definitionId, std::optional<QString> facilityId,
                                                       QString tenantId) = 0;
    virtual QCoro::Task<Json> deleteDefinition(QString definitionId, std::optional<QString> facilityId, QString tenantId) = 0;
};

}  // namespace nuvra::lab
