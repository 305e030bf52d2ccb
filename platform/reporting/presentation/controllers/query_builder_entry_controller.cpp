/*
 * Moves the query builder entry through its published states: loading the source list, choosing a
 * source, preparing its catalog and blank query, then switching between query templates. Each
 * asynchronous operation takes a ticket from the shared sequence and checks it after every wait,
 * so a superseded or disposed operation ends without publishing. Results and failures alike reach
 * listeners as a fresh state object followed by stateChanged.
 */
#include "platform/reporting/presentation/controllers/query_builder_entry_controller.h"

#include "platform/common/error_kinds.h"
#include "platform/reporting/presentation/query_builder/query_entry_rules.h"

#include <QPointer>

namespace nuvra::reporting {

using Status = QueryBuilderEntryStatus;

QueryBuilderEntryController::QueryBuilderEntryController(QueryBuilderEntryService service, QObject* parent)
    : QObject(parent), service_(std::move(service)), state_(std::make_shared<QueryBuilderEntryState>()) {}

void QueryBuilderEntryController::publish(QueryBuilderEntryState next) {
    if (disposed_) return;
    // A new object replaces the old one, so a caller still holding an earlier state() result keeps
    // an unchanged snapshot.
    state_ = std::make_shared<const QueryBuilderEntryState>(std::move(next));
    emit stateChanged();
}

QCoro::Task<> QueryBuilderEntryController::initialize(std::optional<QueryEditorLaunchContext> context) {
    // Taking a ticket retires every earlier operation. If this load holds 1 and a source choice
    // then takes 2, the load resumes with 1 != 2 and stops.
    const int ticket = ++sequence_;
    // The launch context path reaches ready without setting a blank query, so one left from an
    // earlier source could otherwise be restored over it.
    blankBinding_.reset();
    // Starting from a copy keeps the previous sources and selection in view while the list
    // reloads.
    QueryBuilderEntryState loading = *state_;
    loading.status = Status::loading;
    loading.errorCode.reset();
    publish(std::move(loading));
    // The fallback code affects the request alone. The match below still compares the context's
    // own code, so an empty one does not match a source listed under "lab".
    const QString application =
        context && !context->applicationCode.isEmpty() ? context->applicationCode : QStringLiteral("laboratory.construction");
    // The controller may be destroyed during the wait. The guard and the local service copy live
    // in the coroutine frame, and self is tested before live() reads any member.
    QPointer<QueryBuilderEntryController> self(this);
    const QueryBuilderEntryService service = service_;
    QList<StatisticalDataSourceDescriptor> sources;
    try {
        auto loadingSources = service.loadDataSources(application);
        sources = co_await std::move(loadingSources);
    } catch (...) {
        if (!self || !live(ticket)) co_return;
        QueryBuilderEntryState failed = *state_;
        failed.status = Status::failed;
        failed.errorCode = QStringLiteral("LOAD_FAILED");
        publish(std::move(failed));
        co_return;
    }
    if (!self || !live(ticket)) co_return;
    if (sources.isEmpty()) {
        publish({.status = Status::empty, .errorCode = QStringLiteral("EMPTY")});
        co_return;
    }
    if (context) {
        for (const StatisticalDataSourceDescriptor& source : sources) {
            if (source.applicationCode != context->applicationCode || source.semanticModelCode != context->semanticModelCode)
                continue;
            // The stored query is taken as it is and no catalog is requested, so the template list
            // stays empty.
            publish(
                {.status = Status::ready, .sources = sources, .selectedSource = source, .initialBinding = context->queryBinding});
            co_return;
        }
        publish({.status = Status::sourceUnavailable,
                 .sources = std::move(sources),
                 .errorCode = QStringLiteral("DATA_SOURCE_UNAVAILABLE")});
        co_return;
    }
    const StatisticalDataSourceDescriptor chosen = sources[*QueryEntryRules::defaultSourceIndex(sources)];
    // The same ticket is handed on, so listing and preparation count as one operation that a newer
    // choice can supersede at either stage.
    co_await selectDataSource(chosen, ticket, std::move(sources));
}

QCoro::Task<> QueryBuilderEntryController::selectDataSource(StatisticalDataSourceDescriptor source) {
    co_await selectDataSource(std::move(source), ++sequence_, state_->sources);
}

QCoro::Task<> QueryBuilderEntryController::selectDataSource(StatisticalDataSourceDescriptor source, int ticket,
                                                            QList<StatisticalDataSourceDescriptor> sources) {
    // Fields not named here fall back to their defaults, which clears the previous templates,
    // template code, binding and error.
    publish({.status = Status::loading, .sources = sources, .selectedSource = source});
    QPointer<QueryBuilderEntryController> self(this);
    const QueryBuilderEntryService service = service_;
    QString failure;
    try {
        auto preparing = service.prepareDataSource(source);
        QueryBuilderSourcePreparation prepared = co_await std::move(preparing);
        if (!self || !live(ticket)) co_return;
        // Kept before the binding is moved into the state, and before listeners hear of ready and
        // may ask for the blank query again.
        blankBinding_ = prepared.binding;
        publish({.status = Status::ready,
                 .sources = std::move(sources),
                 .selectedSource = std::move(source),
                 .queryTemplates = prepared.catalog.queryTemplates,
                 .initialBinding = std::move(prepared.binding)});
        co_return;
    } catch (const StateError& error) {
        failure = error.message() == u"QUERY_SOURCE_EMPTY" ? QStringLiteral("EMPTY_SOURCE") : QStringLiteral("LOAD_FAILED");
    } catch (...) {
        failure = QStringLiteral("LOAD_FAILED");
    }
    if (!self || !live(ticket)) co_return;
    publish({.status = Status::failed,
             .sources = std::move(sources),
             .selectedSource = std::move(source),
             .errorCode = std::move(failure)});
}

void QueryBuilderEntryController::selectQueryTemplate(const std::optional<QString>& code) {
    // While another source is loading or has failed, blankBinding_ may still belong to the
    // previous one; requiring ready keeps it from being used.
    if (disposed_ || state_->status != Status::ready || !state_->selectedSource || !state_->initialBinding) return;
    const QString wanted = code.value_or(QString()).trimmed();
    QueryBuilderEntryState next = *state_;
    if (wanted.isEmpty()) {
        if (!blankBinding_) return;
        next.selectedQueryTemplateCode.reset();
        next.initialBinding = blankBinding_;
        next.errorCode.reset();
        publish(std::move(next));
        return;
    }
    // The pointers refer into the current state's list, so they must be used before publish
    // replaces that state.
    QList<const StatisticalQueryTemplate*> found;
    for (const StatisticalQueryTemplate& queryTemplate : state_->queryTemplates)
        if (queryTemplate.code == wanted) found.append(&queryTemplate);
    // A missing code and a duplicated one are both refused. The copied state keeps the earlier
    // selection and binding, and just the error changes.
    if (found.size() != 1) {
        next.errorCode = QStringLiteral("QUERY_TEMPLATE_UNAVAILABLE");
        publish(std::move(next));
        return;
    }
    try {
        next.initialBinding = QueryBuilderEntryService::bindingFromTemplate(*state_->selectedSource, *found.constFirst());
        next.selectedQueryTemplateCode = wanted;
        next.errorCode.reset();
    } catch (...) {
        next = *state_;
        next.errorCode = QStringLiteral("QUERY_TEMPLATE_INVALID");
    }
    publish(std::move(next));
}

void QueryBuilderEntryController::dispose() {
    disposed_ = true;
    // Tickets already handed out go stale as well, while the last published state stays readable.
    ++sequence_;
}

}  // namespace nuvra::reporting
