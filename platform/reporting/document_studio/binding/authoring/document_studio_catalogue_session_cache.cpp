/*
 * Holds loaded catalogues in one hash and drops them when they may no longer apply. Reads and
 * writes go by the full key, while a saved query change removes a whole tenant and facility scope,
 * and identity signals empty everything once followIdentity has been called.
 */
#include "platform/reporting/document_studio/binding/authoring/document_studio_catalogue_session_cache.h"

#include "platform/identity/platform_identity_runtime.h"
#include "platform/reporting/repositories/saved_queries_changed_notice.h"

namespace nuvra::reporting {

DocumentStudioCatalogueSessionCache::DocumentStudioCatalogueSessionCache() {
    // The signal's arguments reach removeScope by position, tenant first and facility second.
    connect(&SavedQueriesChangedNotice::instance(), &SavedQueriesChangedNotice::savedQueriesChanged, this,
            &DocumentStudioCatalogueSessionCache::removeScope);
}

DocumentStudioCatalogueSessionCache& DocumentStudioCatalogueSessionCache::instance() {
    // Built on first use, and from then on shared by every caller of instance().
    static DocumentStudioCatalogueSessionCache cache;
    return cache;
}

std::optional<DocumentStudioAuthoringCatalogue> DocumentStudioCatalogueSessionCache::read(
    const DocumentStudioCatalogueCacheKey& key) const {
    const auto it = entries_.constFind(key);
    if (it == entries_.cend()) return std::nullopt;
    // Hands out a copy, so a later removal can't invalidate what the caller holds.
    return *it;
}

void DocumentStudioCatalogueSessionCache::write(const DocumentStudioCatalogueCacheKey& key,
                                                DocumentStudioAuthoringCatalogue catalogue) {
    entries_.insert(key, std::move(catalogue));
}

void DocumentStudioCatalogueSessionCache::remove(const DocumentStudioCatalogueCacheKey& key) { entries_.remove(key); }

void DocumentStudioCatalogueSessionCache::removeScope(const QString& tenantId, const QString& facilityId) {
    // Compares two parts of the key only, so the entries of all users and applications in that
    // facility go together.
    entries_.removeIf(
        [&](const auto& entry) { return entry.key().tenantId == tenantId && entry.key().facilityId == facilityId; });
}

void DocumentStudioCatalogueSessionCache::clear() { entries_.clear(); }

void DocumentStudioCatalogueSessionCache::followIdentity(PlatformIdentityRuntime& runtime) {
    // The unique connection makes a repeated call for the same runtime harmless; it needs a member
    // function as the slot, not a lambda.
    connect(&runtime, &PlatformIdentityRuntime::sessionCleared, this, &DocumentStudioCatalogueSessionCache::clear,
            Qt::UniqueConnection);
    connect(&runtime, &PlatformIdentityRuntime::signedInUserChanged, this, &DocumentStudioCatalogueSessionCache::clear,
            Qt::UniqueConnection);
}

}  // namespace nuvra::reporting
