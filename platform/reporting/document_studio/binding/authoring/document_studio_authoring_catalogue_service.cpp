/*
 * Builds the catalogue of saved queries that one user may bind for a tenant, facility and
 * application. load answers from the session cache when it can; otherwise it reads the sources
 * from the repository, filters them by permission and application family, derives each schema and
 * stores the result. The cache key includes the user, so one user's catalogue is not served to
 * another. invalidate drops a single entry, and the next load reads afresh.
 */
#include "platform/reporting/document_studio/binding/authoring/document_studio_authoring_catalogue_service.h"

#include "platform/identity/platform_identity_runtime.h"

namespace nuvra::reporting {

namespace {

// The source's revision goes in as the schema version, the pair that validateInsertPreflight later
// compares.
Json schemaJsonOf(const StatisticalSavedQuerySource& source) {
    Json fields = Json::array();
    for (const Json& field : source.outputSchema) fields.push_back(field);
    return Json{{"version", source.revision}, {"outputShape", source.outputShape.toStdString()}, {"fields", fields}};
}

}  // namespace

DocumentStudioAuthoringCatalogueService::DocumentStudioAuthoringCatalogueService(StatisticalReportRepository& repository,
                                                                                 DocumentStudioCatalogueSessionCache& cache,
                                                                                 UserIdProvider currentUserId)
    : repository_(repository), cache_(cache), currentUserId_(std::move(currentUserId)) {}

QString DocumentStudioAuthoringCatalogueService::signedInUserId() {
    return PlatformIdentityRuntime::instance().activeUserId().value_or(QString());
}

// The user is asked for on each call and not once at construction, so a change of user leads to
// another entry.
DocumentStudioCatalogueCacheKey DocumentStudioAuthoringCatalogueService::cacheKey(const QString& applicationCode,
                                                                                  const QString& facilityId,
                                                                                  const QString& tenantId) const {
    return {tenantId, facilityId, applicationCode, currentUserId_ ? currentUserId_() : QString()};
}

// A request for "lab.results" has the family "lab", so "lab", "lab.stock" and "lab.results.daily"
// belong, while "laboratory" does not because the dot is part of the prefix. An empty request
// accepts any source.
bool DocumentStudioAuthoringCatalogueService::belongsToFamily(const QString& sourceCode, const QString& requestedCode) {
    if (requestedCode.isEmpty()) return true;
    const QString family = requestedCode.section(u'.', 0, 0);
    const auto within = [&](const QString& code) { return sourceCode == code || sourceCode.startsWith(code + u'.'); };
    return within(requestedCode) || within(family);
}

DocumentStudioAuthoringCatalogue DocumentStudioAuthoringCatalogueService::catalogueOf(
    const QList<StatisticalSavedQuerySource>& sources, const QString& requestedCode) {
    DocumentStudioAuthoringCatalogue catalogue;
    for (const StatisticalSavedQuerySource& source : sources) {
        // A query left out here is unknown to the catalogue, so an insert that names it fails as a
        // stale reference.
        if (!source.canUse || source.savedQueryRef.isEmpty()) continue;
        if (!belongsToFamily(source.applicationCode, requestedCode)) continue;
        catalogue.sources.append(source);
        catalogue.schemasByQueryRef.insert(source.savedQueryRef, documents::CompiledOutputSchema::fromJson(schemaJsonOf(source)));
    }
    return catalogue;
}

QCoro::Task<DocumentStudioAuthoringCatalogue> DocumentStudioAuthoringCatalogueService::load(QString applicationCode,
                                                                                            QString facilityId, bool forceRefresh,
                                                                                            QString tenantId) {
    // Fixed before the await, so the result is stored under the user who started the load even if
    // another has signed in since.
    const DocumentStudioCatalogueCacheKey key = cacheKey(applicationCode, facilityId, tenantId);
    if (forceRefresh) {
        // The old entry goes before the new load starts, so a refresh that fails leaves nothing
        // outdated behind.
        cache_.remove(key);
    } else if (std::optional<DocumentStudioAuthoringCatalogue> cached = cache_.read(key)) {
        co_return *cached;
    }
    // The cache outlives the service, which its owner may drop while the load runs.
    DocumentStudioCatalogueSessionCache& cache = cache_;
    // Named before the await: GCC 12 destroys a coroutine call's temporary arguments twice.
    const ReportingScope scope{tenantId, facilityId};
    QCoro::Task<QList<StatisticalSavedQuerySource>> loading = repository_.savedQuerySources(scope);
    const QList<StatisticalSavedQuerySource> sources = co_await std::move(loading);
    DocumentStudioAuthoringCatalogue catalogue = catalogueOf(sources, applicationCode);
    // Reached only when the repository has answered; a load that throws is not cached.
    cache.write(key, catalogue);
    co_return catalogue;
}

void DocumentStudioAuthoringCatalogueService::invalidate(const QString& applicationCode, const QString& facilityId,
                                                         const QString& tenantId) {
    cache_.remove(cacheKey(applicationCode, facilityId, tenantId));
}

}  // namespace nuvra::reporting
