/*
 * Splits the registry's calls by subject: numbering schemes and their versions, bindings of
 * document types to schemes, and the ledger of official documents. A caller builds the services
 * over the same repository pointer and awaits the tasks they return. Parameters are taken by value
 * because a coroutine keeps its own copies in its frame, so the caller's strings need not outlive
 * the call.
 */
#pragma once

#include "modules/enterprise_admin/document_registry/infrastructure/api_document_registry_repository.h"

#include <memory>

namespace nuvra {

// The registry's three thin services over one shared repository; they
// pass every call through unchanged and neither catch nor retry.

class DocumentNumberingService {
public:
    explicit DocumentNumberingService(std::shared_ptr<ApiDocumentRegistryRepository> repository)
        : repository_(std::move(repository)) {}

    // pageSize comes before page here, unlike in the other list calls, so that page can default to
    // 1. getSchemes(t, 20, 3) asks for page 3 with 20 entries.
    QCoro::Task<PaginationResponse<DocumentNumberingSchemeDTO>> getSchemes(QString tenantId, qint64 pageSize, qint64 page = 1,
                                                                           std::optional<QString> search = std::nullopt,
                                                                           std::optional<QString> resetPolicy = std::nullopt);
    QCoro::Task<DocumentNumberingSchemeVersionDTO> publishVersion(QString tenantId, QString versionId);
    QCoro::Task<DocumentNumberingSchemeDTO> createScheme(NewSchemeFields fields, QString tenantId);

private:
    // Shared ownership: the repository lives until the last service or other holder lets go.
    std::shared_ptr<ApiDocumentRegistryRepository> repository_;
};

class DocumentBindingService {
public:
    explicit DocumentBindingService(std::shared_ptr<ApiDocumentRegistryRepository> repository)
        : repository_(std::move(repository)) {}

    // No type code means no filter by document type. Nothing has a default, so the caller states
    // page and size each time.
    QCoro::Task<PaginationResponse<DocumentNumberingBindingDTO>> getBindings(std::optional<QString> documentTypeCode, qint64 page,
                                                                             qint64 pageSize, QString tenantId);
    QCoro::Task<DocumentNumberingBindingDTO> createBinding(NewBindingFields fields, QString tenantId);
    // Sets the binding to `active`; passing the same value twice asks for the same state twice.
    QCoro::Task<DocumentNumberingBindingDTO> toggleBindingActive(QString bindingId, bool active, QString tenantId);

private:
    std::shared_ptr<ApiDocumentRegistryRepository> repository_;
};

class OfficialRegistryService {
public:
    explicit OfficialRegistryService(std::shared_ptr<ApiDocumentRegistryRepository> repository)
        : repository_(std::move(repository)) {}

    // Takes page before pageSize. The filters have no defaults, so an unfiltered call passes
    // std::nullopt for both.
    QCoro::Task<PaginationResponse<OfficialDocumentRegistryEntryDTO>> getLedger(qint64 page, qint64 pageSize,
                                                                                std::optional<QString> search,
                                                                                std::optional<QString> status, QString tenantId);

private:
    std::shared_ptr<ApiDocumentRegistryRepository> repository_;
};

}  // namespace nuvra
