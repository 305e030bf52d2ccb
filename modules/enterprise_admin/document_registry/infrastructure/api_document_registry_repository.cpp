/*
 * Sends the document registry's reads and writes through the API client and turns the answers into
 * records. List calls go through page() and calls for a single record through send(); both read
 * with the record's fromJson and hand back the data part of the response. Requests carry the
 * tenant in a header, and ledger reads add the facility that a shared resolver supplies. That
 * resolver has to be set before a ledger read if the facility header is wanted.
 */
#include "modules/enterprise_admin/document_registry/infrastructure/api_document_registry_repository.h"

#include "modules/enterprise_admin/document_registry/infrastructure/document_registry_endpoints.h"

namespace nuvra {

namespace {

// A function-local static is created on first use, so it does not depend on the order in which
// globals are initialised. Returning a reference lets the setter replace the one resolver that all
// instances share.
ApiDocumentRegistryRepository::FacilityIdResolver& facilityResolver() {
    static ApiDocumentRegistryRepository::FacilityIdResolver resolver;
    return resolver;
}

// Drops white space at both ends, so " OUT " is sent as "OUT"; spaces inside the text stay.
std::string trimmed(const QString& text) { return toStdString(text.trimmed()); }

}  // namespace

// Takes effect for existing repositories too, since the resolver belongs to no instance.
void ApiDocumentRegistryRepository::setFacilityIdResolver(FacilityIdResolver resolver) {
    facilityResolver() = std::move(resolver);
}

// With no resolver the facility id is empty, and ledger reads go out without the facility header.
void ApiDocumentRegistryRepository::resetFacilityIdResolverForTesting() { facilityResolver() = nullptr; }

// An empty tenant id adds no header at all, rather than a header with an empty value.
HttpHeaders ApiDocumentRegistryRepository::tenantHeaders(const QString& tenantId) {
    HttpHeaders headers;
    if (!tenantId.isEmpty()) headers.set(QStringLiteral("X-Tenant-Id"), tenantId);
    return headers;
}

QString ApiDocumentRegistryRepository::ledgerFacilityId() {
    const auto& resolver = facilityResolver();
    // The resolver is asked on each call and its answer is not kept, so a change of facility shows
    // in the next ledger read.
    return resolver ? resolver() : QString();
}

// Extends the tenant headers; the facility header is likewise left out when its id is empty.
HttpHeaders ApiDocumentRegistryRepository::ledgerHeaders(const QString& tenantId) {
    HttpHeaders headers = tenantHeaders(tenantId);
    if (const QString facilityId = ledgerFacilityId(); !facilityId.isEmpty())
        headers.set(QStringLiteral("X-Facility-Id"), facilityId);
    return headers;
}

// The typed-in texts are trimmed, while the tenant id goes out as given, even when empty. The
// padding is fixed at 5 and does not follow a digit count written in the pattern.
Json ApiDocumentRegistryRepository::createSchemeBody(const NewSchemeFields& fields, const QString& tenantId) {
    return Json{{"tenant_id", toStdString(tenantId)},
                {"code", trimmed(fields.code)},
                {"name", trimmed(fields.name)},
                {"description", trimmed(fields.description)},
                {"reset_policy", toStdString(wireText(fields.resetPolicy))},
                {"initial_pattern", trimmed(fields.pattern)},
                {"prefix", trimmed(fields.prefix)},
                {"suffix", trimmed(fields.suffix)},
                {"padding", 5}};
}

Json ApiDocumentRegistryRepository::createBindingBody(const NewBindingFields& fields, const QString& tenantId) {
    Json body{{"tenant_id", toStdString(tenantId)},
              {"document_type_code", trimmed(fields.documentTypeCode)},
              {"scope_type", toStdString(fields.scopeType)}};
    // An absent scope and an empty one are treated alike: the member is left out. Otherwise the id
    // is sent untrimmed.
    if (fields.scopeId && !fields.scopeId->isEmpty()) body["scope_id"] = toStdString(*fields.scopeId);
    body["scheme"] = toStdString(fields.schemeId);
    // A new binding starts active; updateBindingStatus can switch it off later.
    body["is_active"] = true;
    return body;
}

// Shared by the three list calls. The caller chooses the headers, because the ledger needs more of
// them than the schemes and bindings do. T must have a static fromJson, which reads the items of
// the page.
template <typename T>
QCoro::Task<PaginationResponse<T>> ApiDocumentRegistryRepository::page(EndpointDescriptor endpoint, qint64 page, qint64 pageSize,
                                                                       HttpHeaders headers) {
    PaginateArgs args;
    args.headers = std::move(headers);
    auto paging =
        client_.paginate<T>(std::move(endpoint), ItemReader<T>(&T::fromJson), PaginationRequest{page, pageSize}, std::move(args));
    ApiResponse<PaginationResponse<T>> response = co_await std::move(paging);
    // Passes on the page alone; the rest of the response ends with this coroutine.
    co_return std::move(response.data);
}

// Shared by the calls that answer with one record. It builds the tenant headers itself, so callers
// pass the plain tenant id.
template <typename T>
QCoro::Task<T> ApiDocumentRegistryRepository::send(EndpointDescriptor endpoint, RequestBody body, QString tenantId) {
    RequestArgs args;
    args.data = std::move(body);
    args.headers = tenantHeaders(tenantId);
    auto sending = client_.request<T>(std::move(endpoint), std::move(args), ResponseMapper<T>(&T::fromJson));
    ApiResponse<T> response = co_await std::move(sending);
    co_return std::move(response.data);
}

// The parameters are taken by value so that the coroutine owns them while it is suspended;
// references could outlive the caller's objects. The tenant goes into both the endpoint and the
// header.
QCoro::Task<PaginationResponse<DocumentNumberingSchemeDTO>> ApiDocumentRegistryRepository::fetchSchemes(
    qint64 pageNumber, qint64 pageSize, std::optional<QString> resetPolicy, std::optional<QString> search, QString tenantId) {
    auto loading = page<DocumentNumberingSchemeDTO>(DocumentRegistryEndpoints::getSchemes(resetPolicy, search, tenantId),
                                                    pageNumber, pageSize, tenantHeaders(tenantId));
    auto result = co_await std::move(loading);
    co_return result;
}

QCoro::Task<PaginationResponse<DocumentNumberingBindingDTO>> ApiDocumentRegistryRepository::fetchBindings(
    std::optional<QString> documentTypeCode, qint64 pageNumber, qint64 pageSize, QString tenantId) {
    auto loading = page<DocumentNumberingBindingDTO>(DocumentRegistryEndpoints::getBindings(documentTypeCode, tenantId),
                                                     pageNumber, pageSize, tenantHeaders(tenantId));
    auto result = co_await std::move(loading);
    co_return result;
}

// Differs from the other lists in using ledgerHeaders, which brings in the current facility.
QCoro::Task<PaginationResponse<OfficialDocumentRegistryEntryDTO>> ApiDocumentRegistryRepository::fetchLedger(
    qint64 pageNumber, qint64 pageSize, std::optional<QString> search, std::optional<QString> status, QString tenantId) {
    auto loading = page<OfficialDocumentRegistryEntryDTO>(DocumentRegistryEndpoints::getLedger(search, status, tenantId),
                                                          pageNumber, pageSize, ledgerHeaders(tenantId));
    auto result = co_await std::move(loading);
    co_return result;
}

// The endpoint names the version, so the body stays empty. The result is the version as the server
// returns it.
QCoro::Task<DocumentNumberingSchemeVersionDTO> ApiDocumentRegistryRepository::publishSchemeVersion(QString tenantId,
                                                                                                   QString versionId) {
    auto sending = send<DocumentNumberingSchemeVersionDTO>(DocumentRegistryEndpoints::publishSchemeVersion(versionId),
                                                           RequestBody{}, tenantId);
    auto result = co_await std::move(sending);
    co_return result;
}

QCoro::Task<DocumentNumberingSchemeDTO> ApiDocumentRegistryRepository::createScheme(NewSchemeFields fields, QString tenantId) {
    auto sending = send<DocumentNumberingSchemeDTO>(DocumentRegistryEndpoints::createScheme(),
                                                    RequestBody{createSchemeBody(fields, tenantId)}, tenantId);
    auto result = co_await std::move(sending);
    co_return result;
}

QCoro::Task<DocumentNumberingBindingDTO> ApiDocumentRegistryRepository::createBinding(NewBindingFields fields, QString tenantId) {
    auto sending = send<DocumentNumberingBindingDTO>(DocumentRegistryEndpoints::createBinding(),
                                                     RequestBody{createBindingBody(fields, tenantId)}, tenantId);
    auto result = co_await std::move(sending);
    co_return result;
}

// Sends is_active and no other member of the binding, and works in both directions. The returned
// record is read from the answer, not assembled from the arguments.
QCoro::Task<DocumentNumberingBindingDTO> ApiDocumentRegistryRepository::updateBindingStatus(QString bindingId, bool active,
                                                                                            QString tenantId) {
    auto sending = send<DocumentNumberingBindingDTO>(DocumentRegistryEndpoints::updateBinding(bindingId),
                                                     RequestBody{Json{{"is_active", active}}}, tenantId);
    auto result = co_await std::move(sending);
    co_return result;
}

}  // namespace nuvra
