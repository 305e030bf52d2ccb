/*
 * Reads saved queries one after another and reports those whose filters contain parameters to fill
 * in. inspect runs the loop and contains failures, while inspectOne does the work for one
 * reference: it fetches the query detail, parses the binding, and loads the semantic catalog only
 * if the filter tree has parameters. Both are coroutines that use the resolver after suspending,
 * so the resolver must outlive the task.
 */
#include "platform/reporting/document_studio/preview/document_preview_placeholder_resolver.h"

#include "platform/common/error_text.h"
#include "platform/reporting/models/query_editor_launch_context.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QLoggingCategory>

namespace nuvra::reporting {

Q_LOGGING_CATEGORY(lcPreviewPlaceholders, "nuvra.reporting.document_studio.placeholders")

namespace {

// Fields, then dimensions, then measures: a later member of the same code wins.
SemanticMemberIndex memberIndex(const StatisticalSemanticCatalog& catalog) {
    // The index stores pointers into the catalog, so the catalog must outlive it.
    SemanticMemberIndex index;
    for (const auto* members : {&catalog.fields, &catalog.dimensions, &catalog.measures}) {
        for (const StatisticalSemanticMember& member : *members) index.insert(member.code, &member);
    }
    return index;
}

}  // namespace

// The shared pointer is copied into repository_ before it is moved into workspace_; this holds
// because repository_ is declared first.
DocumentPreviewPlaceholderResolver::DocumentPreviewPlaceholderResolver(std::shared_ptr<StatisticalReportRepository> repository,
                                                                       QString tenantId, QString facilityId)
    : repository_(repository), scope_{tenantId, facilityId}, workspace_(std::move(repository), tenantId, facilityId) {}

QCoro::Task<std::optional<DocumentPreviewPlaceholderQuery>> DocumentPreviewPlaceholderResolver::inspectOne(QString savedQueryRef,
                                                                                                           QString languageCode,
                                                                                                           QString queryName) {
    // The local copy keeps the repository alive while the fetch is suspended.
    auto repository = repository_;
    auto fetching = repository->fetchQueryDetail(scope_, savedQueryRef);
    const Json detail = co_await std::move(fetching);
    const QueryEditorLaunchContext context = QueryEditorLaunchContext::fromQueryAsset(detail);
    SemanticQueryBindingV2 binding = SemanticQueryBindingV2::fromJson(context.queryBinding);
    // Leaving here saves the catalog request for queries with fixed filters.
    if (!QueryParameterHelper::hasParameters(binding.filterTree)) co_return std::nullopt;
    auto loading = workspace_.loadCatalog(context.applicationCode, context.semanticModelCode);
    const StatisticalSemanticCatalog catalog = co_await std::move(loading);
    const SemanticMemberIndex members = memberIndex(catalog);
    QList<QueryParameterDefinition> definitions =
        QueryParameterHelper::extractParameters(languageCode, members, binding.filterTree);
    // The binding is moved only now, after its filter tree has been read for the definitions.
    co_return DocumentPreviewPlaceholderQuery{.savedQueryRef = savedQueryRef,
                                              .queryName = queryName,
                                              .binding = std::move(binding),
                                              .definitions = std::move(definitions)};
}

QCoro::Task<QList<DocumentPreviewPlaceholderQuery>> DocumentPreviewPlaceholderResolver::inspect(QStringList savedQueryRefs,
                                                                                                QString languageCode,
                                                                                                DisplayName displayName) {
    QList<DocumentPreviewPlaceholderQuery> found;
    // Each query is awaited before the next starts, which keeps the results in reference order; a
    // repeated reference is read and listed again.
    for (const QString& reference : savedQueryRefs) {
        try {
            // Inside the try, so a displayName that throws a standard exception loses only its own
            // query. With no function set, the reference serves as the name.
            QString name = displayName ? displayName(reference) : reference;
            auto inspecting = inspectOne(reference, languageCode, std::move(name));
            std::optional<DocumentPreviewPlaceholderQuery> query = co_await std::move(inspecting);
            if (query) found.append(std::move(*query));
        } catch (const std::exception& error) {
            qCCritical(lcPreviewPlaceholders).noquote()
                << QStringLiteral("Could not read placeholders of query ") + reference << errorText(error);
        }
    }
    co_return found;
}

}  // namespace nuvra::reporting
