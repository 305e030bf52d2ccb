/*
 * Builds the address and HTTP method of each registry call and sends nothing itself. The list
 * calls gather their filters in an ApiQuery, where an absent optional becomes an empty text and so
 * drops out, and listing joins the result to the path. The calls that change data carry no query,
 * and their bodies are not set here. Page number and page size are not part of these descriptors
 * either.
 */
#include "modules/enterprise_admin/document_registry/infrastructure/document_registry_endpoints.h"

#include "platform/common/api_path.h"
#include "platform/common/api_query.h"

namespace nuvra::DocumentRegistryEndpoints {

namespace {

// The path must start with a slash, as kBase ends without one: "/schemes/" becomes
// "/api/v1/document-registry/schemes/".
EndpointDescriptor descriptor(const QString& path, HttpMethod method = HttpMethod::get) {
    return EndpointDescriptor{kBase + path, method, true, std::nullopt};
}

// The question mark is written only when a pair follows, so bindings asked for without tenant and
// type stay at plain "/bindings/".
EndpointDescriptor listing(const QString& path, const ApiQuery& query) {
    if (query.isEmpty()) return descriptor(path);
    return descriptor(path + QLatin1Char('?') + query.toString());
}

}  // namespace

EndpointDescriptor getSchemes(const std::optional<QString>& resetPolicy, const std::optional<QString>& search,
                              const QString& tenantId) {
    ApiQuery query;
    // The pairs go out in the order they are added here.
    query.addIfNotEmpty(QStringLiteral("tenant_id"), tenantId)
        .addIfNotEmpty(QStringLiteral("search"), search.value_or(QString()))
        .addIfNotEmpty(QStringLiteral("reset_policy"), resetPolicy.value_or(QString()));
    return listing(QStringLiteral("/schemes/"), query);
}

EndpointDescriptor getBindings(const std::optional<QString>& documentTypeCode, const QString& tenantId) {
    ApiQuery query;
    query.addIfNotEmpty(QStringLiteral("tenant_id"), tenantId)
        .addIfNotEmpty(QStringLiteral("document_type_code"), documentTypeCode.value_or(QString()));
    return listing(QStringLiteral("/bindings/"), query);
}

EndpointDescriptor getLedger(const std::optional<QString>& search, const std::optional<QString>& status,
                             const QString& tenantId) {
    ApiQuery query;
    // The direction is added unconditionally, so this query is never empty: without tenant and
    // filters it is still "direction=OUTGOING".
    query.addIfNotEmpty(QStringLiteral("tenant_id"), tenantId)
        .addIfNotEmpty(QStringLiteral("search"), search.value_or(QString()))
        .add(QStringLiteral("direction"), QStringLiteral("OUTGOING"))
        .addIfNotEmpty(QStringLiteral("status"), status.value_or(QString()));
    return listing(QStringLiteral("/ledger/"), query);
}

EndpointDescriptor publishSchemeVersion(const QString& versionId) {
    // Only the id passes through ApiPath::segment; the fixed parts and their slashes are joined as
    // written.
    return descriptor(QStringLiteral("/scheme-versions/") + ApiPath::segment(versionId) + QStringLiteral("/publish/"),
                      HttpMethod::post);
}

EndpointDescriptor updateBinding(const QString& bindingId) {
    return descriptor(QStringLiteral("/bindings/") + ApiPath::segment(bindingId) + QLatin1Char('/'), HttpMethod::patch);
}

// The same path as the list of schemes; only the method makes it a creation.
EndpointDescriptor createScheme() { return descriptor(QStringLiteral("/schemes/"), HttpMethod::post); }

EndpointDescriptor createBinding() { return descriptor(QStringLiteral("/bindings/"), HttpMethod::post); }

}  // namespace nuvra::DocumentRegistryEndpoints
