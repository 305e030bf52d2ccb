#pragma once

#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"
#include "platform/network/http_headers.h"
#include "platform/network/pagination.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace nuvra {

// What a new scheme is made of; the texts are sent trimmed.
struct NewSchemeFields {
    QString code;
    QString description;
    QString name;
    QString pattern;
    QString prefix;
    ResetPolicy resetPolicy = ResetPolicy::yearly;
    QString suffix;
};

// What a new binding is made of.
struct NewBindingFields {
    QString documentTypeCode;
    QString schemeId;
    std::optional<QString> scopeId;
    QString scopeType;  // wire text
};

// The registry's REST calls. Every call carries "X-Tenant-Id" when the
// tenant id is not empty; ledger lists also carry "X-Facility-Id" from the
// process-wide resolver, asked anew at each call. Failures arrive as
// NuvraApiException.
class ApiDocumentRegistryRepository {
public:
    using FacilityIdResolver = std::function<QString()>;

    explicit ApiDocumentRegistryRepository(PlatformApiClient client) : client_(std::move(client)) {}

    static void setFacilityIdResolver(FacilityIdResolver resolver);
    // Tests only: back to no resolver.
    static void resetFacilityIdResolverForTesting();

    static HttpHeaders tenantHeaders(const QString& tenantId);
    static HttpHeaders ledgerHeaders(const QString& tenantId);
    // The facility the ledger lists keep to (the resolver's), empty for the whole organization.
    static QString ledgerFacilityId();
    // The create bodies, keys in wire order.
    static Json createSchemeBody(const NewSchemeFields& fields, const QString& tenantId);
    static Json createBindingBody(const NewBindingFields& fields, const QString& tenantId);

    QCoro::Task<PaginationResponse<DocumentNumberingSchemeDTO>> fetchSchemes(qint64 page, qint64 pageSize,
                                                                             std::optional<QString> resetPolicy,
                                                                             std::optional<QString> search, QString tenantId);
    QCoro::Task<PaginationResponse<DocumentNumberingBindingDTO>> fetchBindings(std::optional<QString> documentTypeCode,
                                                                               qint64 page, qint64 pageSize, QString tenantId);
    QCoro::Task<PaginationResponse<OfficialDocumentRegistryEntryDTO>> fetchLedger(qint64 page, qint64 pageSize,
                                                                                  std::optional<QString> search,
                                                                                  std::optional<QString> status,
                                                                                  QString tenantId);
    QCoro::Task<DocumentNumberingSchemeVersionDTO> publishSchemeVersion(QString tenantId, QString versionId);
    QCoro::Task<DocumentNumberingSchemeDTO> createScheme(NewSchemeFields fields, QString tenantId);
    QCoro::Task<DocumentNumberingBindingDTO> createBinding(NewBindingFields fields, QString tenantId);
    QCoro::Task<DocumentNumberingBindingDTO> updateBindingStatus(QString bindingId, bool active, QString tenantId);

private:
    template <typename T>
    QCoro::Task<PaginationResponse<T>> page(EndpointDescriptor endpoint, qint64 page, qint64 pageSize, HttpHeaders headers);
    template <typename T>
    QCoro::Task<T> send(EndpointDescriptor endpoint, RequestBody body, QString tenantId);

    PlatformApiClient client_;
};

}  // namespace nuvra
