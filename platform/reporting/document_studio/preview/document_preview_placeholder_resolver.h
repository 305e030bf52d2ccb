#pragma once

#include "platform/reporting/contracts/query_binding/semantic_query_binding_v2.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_service.h"
#include "platform/reporting/utils/query_parameter_helper.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace nuvra::reporting {

class StatisticalReportRepository;

// A bound saved query whose filters hold placeholders to ask for.
struct DocumentPreviewPlaceholderQuery {
    QString savedQueryRef;
    QString queryName;
    SemanticQueryBindingV2 binding;
    QList<QueryParameterDefinition> definitions;
};

// Finds the placeholders written into the filters of saved queries.
class DocumentPreviewPlaceholderResolver {
public:
    using DisplayName = std::function<QString(const QString& savedQueryRef)>;

    DocumentPreviewPlaceholderResolver(std::shared_ptr<StatisticalReportRepository> repository, QString tenantId,
                                       QString facilityId);

    // The queries with placeholders, in reference order; a query that cannot
    // be read is logged and left out.
    QCoro::Task<QList<DocumentPreviewPlaceholderQuery>> inspect(QStringList savedQueryRefs, QString languageCode,
                                                                DisplayName displayName);

private:
    QCoro::Task<std::optional<DocumentPreviewPlaceholderQuery>> inspectOne(QString savedQueryRef, QString languageCode,
                                                                           QString queryName);

    std::shared_ptr<StatisticalReportRepository> repository_;
    ReportingScope scope_;
    SemanticQueryWorkspaceService workspace_;
};

}  // namespace nuvra::reporting
