#pragma once

#include "platform/reporting/document_studio/binding/authoring/document_studio_authoring_catalogue.h"
#include "platform/reporting/document_studio/binding/models/document_studio_catalogue_cache_key.h"

#include <QHash>
#include <QObject>

#include <optional>

namespace nuvra {
class PlatformIdentityRuntime;
}

namespace nuvra::reporting {

// Loaded catalogues for the whole process, without expiry. A change of saved
// queries drops the entries of that tenant and facility; following an identity
// runtime empties it when the session ends or another user signs in.
class DocumentStudioCatalogueSessionCache final : public QObject {
    Q_OBJECT
public:
    DocumentStudioCatalogueSessionCache();
    static DocumentStudioCatalogueSessionCache& instance();

    std::optional<DocumentStudioAuthoringCatalogue> read(const DocumentStudioCatalogueCacheKey& key) const;
    void write(const DocumentStudioCatalogueCacheKey& key, DocumentStudioAuthoringCatalogue catalogue);
    void remove(const DocumentStudioCatalogueCacheKey& key);
    void removeScope(const QString& tenantId, const QString& facilityId);
    void clear();
    int size() const { return static_cast<int>(entries_.size()); }

    void followIdentity(PlatformIdentityRuntime& runtime);

private:
    QHash<DocumentStudioCatalogueCacheKey, DocumentStudioAuthoringCatalogue> entries_;
};

}  // namespace nuvra::reporting
