#pragma once

#include "platform/reporting/document_studio/binding/authoring/document_studio_catalogue_session_cache.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace nuvra::reporting {

// Loads the saved queries of an application family with their schemas,
// through the process-wide cache.
class DocumentStudioAuthoringCatalogueService {
public:
    using UserIdProvider = std::function<QString()>;

    // `currentUserId` names the signed-in user, part of every cache key.
    DocumentStudioAuthoringCatalogueService(StatisticalReportRepository& repository, DocumentStudioCatalogueSessionCache& cache,
                                            UserIdProvider currentUserId = &signedInUserId);

    // The identity runtime's signed-in user, empty when nobody is.
    static QString signedInUserId();

    // Fails with the repository's error; a failure caches nothing.
    QCoro::Task<DocumentStudioAuthoringCatalogue> load(QString applicationCode, QString facilityId, bool forceRefresh,
                                                       QString tenantId);
    void invalidate(const QString& applicationCode, const QString& facilityId, const QString& tenantId);

    DocumentStudioCatalogueCacheKey cacheKey(const QString& applicationCode, const QString& facilityId,
                                             const QString& tenantId) const;
    // Whether a source of `sourceCode` is offered to the requested application.
    static bool belongsToFamily(const QString& sourceCode, const QString& requestedCode);
    static DocumentStudioAuthoringCatalogue catalogueOf(const QList<StatisticalSavedQuerySource>& sources,
                                                        const QString& requestedCode);

private:
    StatisticalReportRepository& repository_;
    DocumentStudioCatalogueSessionCache& cache_;
    UserIdProvider currentUserId_;
};

}  // namespace nuvra::reporting
