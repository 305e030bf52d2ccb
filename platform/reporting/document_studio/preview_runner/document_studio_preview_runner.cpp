/*
 * Runs previews and document generation for the studio as coroutines over one shared state. A
 * preview loads the catalogue, collects the inputs by asking the user, and then hands a step to
 * the workspace, which runs it on entering preview mode. Generation saves first if needed,
 * collects inputs without placeholders, executes the saved report and opens the resulting PDF.
 * Users can close the page during an await, so the code checks the view and the collaborators
 * again before it goes on. Cancelling ends a run quietly, while failures are logged and shown.
 */
#include "platform/reporting/document_studio/preview_runner/document_studio_preview_runner.h"

#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/common/error_kinds.h"
#include "platform/common/error_text.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/document_studio/presentation/document_studio_preview_controller.h"
#include "platform/reporting/document_studio/presentation/document_studio_workspace_controller.h"
#include "platform/reporting/document_studio/preview/document_preview_placeholder_resolver.h"
#include "platform/reporting/document_studio/preview/document_preview_report_questions.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QPointer>

#include <utility>

namespace nuvra::reporting {

// Coroutines hold this by shared pointer, so it outlives the runner while one of them is
// suspended. The controllers are not owned: their QPointers turn null when the objects are
// deleted, which intact() tests. The clock is a raw pointer without such a check and must outlive
// the runs. The constructor fills the members down to `clock` by position, so their order here
// must match it.
struct DocumentStudioPreviewRunner::State {
    QPointer<DocumentDataBindingController> bindings;
    QPointer<documents::DocumentStudioController> studio;
    QString facilityId;
    Save save;
    QPointer<DocumentStudioPreviewController> preview;
    std::shared_ptr<StatisticalReportRepository> repository;
    QString tenantId;
    QPointer<DocumentStudioWorkspaceController> workspace;
    ShowStudioMessage showMessage;
    FailureReason failureReason;
    DocumentStudioPreviewDialogs dialogs;
    Clock* clock;

    // Replaced when the inputs dialog is confirmed and passed to it the next time as the earlier
    // answers. The placeholder answers below do the same for the prompts, kept by query reference.
    Json lastAnswers = Json::object();
    OrderedMap<Json> placeholderAnswers;
    std::optional<QString> lastExecutionUuid;

    ReportingScope scope() const { return ReportingScope{tenantId, facilityId}; }
    void show(DocumentStudioMessage message) const {
        // Without a message callback the message is dropped, so callers need no check of their
        // own.
        if (showMessage) showMessage(message);
    }
    void error(const QString& key) const { show({.key = key, .isError = true}); }
    // Every collaborator is still there.
    bool intact() const { return bindings && studio && preview && workspace; }
};

namespace {

using State = DocumentStudioPreviewRunner::State;
using StateRef = std::shared_ptr<State>;
using Binding = documents::DocumentStudioReportBinding;

// Each reference once, trimmed, in the order of first use.
QStringList queryRefsOf(const QList<Binding>& bindings) {
    // References that differ only in outer spaces count as one, and blank ones are skipped: " a ",
    // "b", "a", "" gives "a", "b". The order matters later, because it decides whose period is
    // taken first and which prompt comes first.
    QStringList refs;
    for (const Binding& binding : bindings) {
        const QString ref = binding.savedQueryRef().trimmed();
        if (!ref.isEmpty() && !refs.contains(ref)) refs.append(ref);
    }
    return refs;
}

// A query's display name in `language`, then English, then Arabic; else its reference.
DocumentPreviewPlaceholderResolver::DisplayName displayNames(DocumentStudioAuthoringCatalogue catalogue, QString language) {
    // The closure owns its copies of the catalogue and language, because it is still called after
    // awaits, when the controller may have loaded another catalogue or be gone.
    return [catalogue = std::move(catalogue), language = std::move(language)](const QString& ref) {
        if (const StatisticalSavedQuerySource* source = catalogue.getSource(ref)) {
            for (const QString& code : {language, QStringLiteral("en"), QStringLiteral("ar")}) {
                const QString name = source->name.value(code);
                if (!name.isEmpty()) return name;
            }
        }
        return ref;
    };
}

DocumentPreviewPeriod defaultPeriod(const Clock& clock) {
    const QDateTime now = clock.now().toUTC();
    return DocumentPreviewPeriod{now.addSecs(-DocumentStudioPreviewRunner::kDefaultPeriodSeconds), now, true};
}

// The questions of each query by reference; an unreadable query asks nothing.
QCoro::Task<OrderedMap<DocumentPreviewQuestions>> readQuestions(StateRef state, QStringList refs) {
    // Queries are read one after another. One that throws is logged and left out of the map, so it
    // adds neither parameters nor a period, and the remaining queries are still read.
    OrderedMap<DocumentPreviewQuestions> byQuery;
    for (const QString& ref : refs) {
        try {
            auto reading = state->repository->queryParameterQuestions(state->scope(), ref);
            byQuery.set(ref, co_await std::move(reading));
        } catch (const std::exception& error) {
            NuvraLogger::error(QStringLiteral("Could not read parameters of query ") + ref + QStringLiteral(": ") +
                               errorText(error));
        }
    }
    co_return byQuery;
}

std::optional<DocumentPreviewPeriod> firstPeriod(const OrderedMap<DocumentPreviewQuestions>& byQuery) {
    // One period serves the whole run. If the first query has none, the second has March and the
    // third has April, March is used.
    for (const auto& [ref, questions] : byQuery) {
        if (questions.period) return questions.period;
    }
    return std::nullopt;
}

OrderedMap<QStringList> usedByNames(const DocumentPreviewReportQuestions& merged,
                                    const DocumentPreviewPlaceholderResolver::DisplayName& nameOf) {
    OrderedMap<QStringList> usedBy;
    for (const auto& [code, refs] : merged.queriesByParameter) {
        // Names are not made unique: two queries with the same display name both appear in the
        // list for the parameter.
        QStringList names;
        for (const QString& ref : refs) names.append(nameOf(ref));
        usedBy.append(code, std::move(names));
    }
    return usedBy;
}

// The placeholder prompts, one per query with placeholders; false when one
// was cancelled or the page went away.
QCoro::Task<bool> askPlaceholders(StateRef state, DocumentStudioViewContext context, QStringList refs, QString language,
                                  DocumentPreviewPlaceholderResolver::DisplayName nameOf, PreviewRunContext* run) {
    // `run` points into the frame of collect(), which awaits this task and so keeps it alive. The
    // resolver is a local of this frame for the same reason: it must last through its own await.
    DocumentPreviewPlaceholderResolver resolver(state->repository, state->tenantId, state->facilityId);
    auto inspecting = resolver.inspect(refs, language, nameOf);
    const QList<DocumentPreviewPlaceholderQuery> queries = co_await std::move(inspecting);
    for (const DocumentPreviewPlaceholderQuery& query : queries) {
        // Checked before each prompt, since the page may have closed while the resolver or the
        // previous prompt was awaited.
        if (!context.isShown()) co_return false;
        QList<QueryParameterDefinition> definitions = query.definitions;
        // Labels get the query's name in front when several queries ask, as in "Samples —
        // Material", so that equal placeholder labels can be told apart. A single query keeps its
        // plain labels.
        if (queries.size() > 1) {
            for (QueryParameterDefinition& definition : definitions) {
                definition.label = query.queryName + QStringLiteral(" — ") + definition.label;
            }
        }
        std::optional<Json> initial;
        if (const Json* earlier = state->placeholderAnswers.find(query.savedQueryRef)) initial = *earlier;
        auto asking = state->dialogs.askPlaceholders(context.widget.data(), std::move(initial), std::move(definitions));
        const std::optional<Json> values = co_await std::move(asking);
        // Cancelling one prompt gives up the whole run. Answers already given to earlier queries
        // stay stored and fill their prompts the next time.
        if (!values) co_return false;
        state->placeholderAnswers.set(query.savedQueryRef, *values);
        // The substitution works on a copy. The changed filter travels as an override for this
        // run, under the query's reference, and the query's own binding keeps its placeholders.
        SemanticQueryBindingV2 binding = query.binding;
        binding.filterTree = QueryParameterHelper::substituteParameters(*values, binding.filterTree);
        run->bindingOverrides.set(query.savedQueryRef, binding.toJson());
    }
    co_return true;
}

QCoro::Task<std::optional<PreviewRunContext>> collect(StateRef state, DocumentStudioViewContext context, QList<Binding> bindings,
                                                      bool withPlaceholders) {
    const QStringList refs = queryRefsOf(bindings);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    DocumentStudioAuthoringCatalogue catalogue;
    // collectPreviewInputs() comes here without an intact() check, so the controller may be gone.
    // The catalogue then stays empty and queries are shown by their references.
    if (state->bindings) catalogue = state->bindings->catalogue();
    const auto nameOf = displayNames(std::move(catalogue), language);

    auto reading = readQuestions(state, refs);
    const OrderedMap<DocumentPreviewQuestions> byQuery = co_await std::move(reading);
    const DocumentPreviewReportQuestions merged = DocumentPreviewReportQuestions::merge(byQuery);
    // Conflicting parameters stop the run before a dialog opens. The message names the first
    // conflicting code, even if there are more.
    if (!merged.conflicts.isEmpty()) {
        state->show({.key = QStringLiteral("preview_inputs_conflict"),
                     .args = {{QStringLiteral("code"), merged.conflicts.front()}},
                     .isError = true});
        co_return std::nullopt;
    }

    PreviewRunContext run;
    // These values stand when there is nothing to ask: the first period found among the queries,
    // else the default one ending now, and the initial answers spread over the queries that use
    // them.
    run.period = firstPeriod(byQuery).value_or(defaultPeriod(*state->clock));
    run.answers = merged.initialAnswers();
    run.parameterValues = merged.fanOut(run.answers);

    // The dialog depends on parameters alone. A report whose queries have a period but no
    // parameters runs with that period unasked.
    if (!merged.parameters.isEmpty()) {
        if (!context.isShown()) co_return std::nullopt;
        auto asking = state->dialogs.askInputs(context.widget.data(), merged.parameters, run.period, state->lastAnswers,
                                               usedByNames(merged, nameOf));
        const std::optional<DocumentPreviewInputs> inputs = co_await std::move(asking);
        if (!inputs) co_return std::nullopt;
        run.answers = inputs->answers;
        // Remembered at once, so these answers come back in the next dialog even if a placeholder
        // prompt is cancelled afterwards.
        state->lastAnswers = inputs->answers;
        run.period = inputs->period;
        // Must be computed again: the values set above came from the initial answers and would
        // otherwise ignore what the user entered.
        run.parameterValues = merged.fanOut(run.answers);
    }

    if (withPlaceholders) {
        auto prompting = askPlaceholders(state, context, refs, language, nameOf, &run);
        if (!co_await std::move(prompting)) co_return std::nullopt;
    }
    co_return run;
}

QCoro::Task<> runFullStep(StateRef state, PreviewRunContext run, DocumentStudioAuthoringCatalogue catalogue) {
    // The step runs when the workspace calls it, not when it was built, so the collaborators are
    // tested again. It throws instead of returning, so that the lost runtime counts as a failure
    // and not as a finished preview. The bindings are also read at this moment, while the run's
    // inputs were collected earlier.
    if (!state->intact()) throw StateError(QStringLiteral("DOCUMENT_STUDIO_RUNTIME_GONE"));
    auto previewing = state->preview->previewFull(run.bindingOverrides, state->bindings->canonicalBindings(),
                                                  std::move(catalogue), run.period.from, run.period.to, run.parameterValues);
    co_await std::move(previewing);
}

QCoro::Task<> runSelectedStep(StateRef state, PreviewRunContext run, DocumentStudioAuthoringCatalogue catalogue) {
    if (!state->intact()) throw StateError(QStringLiteral("DOCUMENT_STUDIO_RUNTIME_GONE"));
    auto previewing =
        state->preview->previewSelected(run.bindingOverrides, state->bindings->canonicalBindings(), std::move(catalogue),
                                        run.period.from, run.period.to, run.parameterValues, state->bindings->selectedObjectId());
    co_await std::move(previewing);
}

// One preview: the catalogue, the inputs of `bindingsToAsk` (the selection
// when `selected`), then the step inside the workspace's preview mode.
QCoro::Task<> preview(StateRef state, DocumentStudioViewContext context, bool selected) {
    // Both previews share this path. A failure in loading, collecting or entering is caught here
    // and ends as one log line and one "preview_failed" message, so callers need no handling of
    // their own.
    std::exception_ptr failure;
    try {
        auto loading = state->bindings->ensureCatalogueLoaded();
        co_await std::move(loading);
        if (!context.isShown() || !state->intact()) co_return;
        QList<Binding> asked;
        if (selected) {
            const std::optional<Binding> binding = state->bindings->selectedBinding();
            // The caller saw a selected binding, but the selection may have changed while the
            // catalogue was loading.
            if (!binding) throw StateError(QStringLiteral("DOCUMENT_PREVIEW_SELECTION_LOST"));
            asked.append(*binding);
        } else {
            asked = state->bindings->canonicalBindings();
        }
        auto collecting = collect(state, context, asked, true);
        const std::optional<PreviewRunContext> run = co_await std::move(collecting);
        // An empty result means the user cancelled, the page closed or a conflict was already
        // reported, so nothing more is shown.
        if (!run || !state->intact()) co_return;
        DocumentStudioWorkspaceController::PreviewStep step;
        if (selected) {
            // The lambda captures copies and is not a coroutine itself. It passes them by value
            // into the step's own frame, so the running step depends neither on this frame nor on
            // the lambda staying alive.
            step = [state, run = *run, catalogue = state->bindings->catalogue()] {
                return runSelectedStep(state, run, catalogue);
            };
        } else {
            step = [state, run = *run, catalogue = state->bindings->catalogue()] { return runFullStep(state, run, catalogue); };
        }
        auto entering = state->workspace->enterPreview(std::move(step));
        co_await std::move(entering);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        NuvraLogger::error(QStringLiteral("Document data preview failed: ") + errorText(failure));
        state->error(QStringLiteral("preview_failed"));
    }
}

bool needsSave(const State& state) {
    // False guarantees a non-empty report reference, which generateDocument() relies on when it
    // dereferences it. A clean report that has no reference yet still needs a save. The studio and
    // workspace must be alive, so callers test intact() first.
    const std::optional<QString>& reportUuid = state.workspace->state().reportUuid;
    return state.studio->state().isDirty || !reportUuid || reportUuid->isEmpty();
}

// Steps after the save: every failure here is "generate_failed".
QCoro::Task<> execute(StateRef state, DocumentStudioViewContext context, QString reportUuid, QString language) {
    auto loading = state->bindings->ensureCatalogueLoaded();
    co_await std::move(loading);
    if (!context.isShown() || !state->intact()) co_return;

    // Stays empty for a report without bindings, which is still generated, with the default period
    // and an empty set of answers.
    std::optional<PreviewRunContext> run;
    const QList<Binding> bindings = state->bindings->canonicalBindings();
    if (!bindings.isEmpty()) {
        // Placeholder values are not part of an execution, so they are not asked.
        auto collecting = collect(state, context, bindings, false);
        run = co_await std::move(collecting);
        if (!run) co_return;
    }
    const DocumentPreviewPeriod period = run ? run->period : defaultPeriod(*state->clock);
    const Json answers = run ? run->answers : Json::object();

    // Shown after the questions, so a cancelled dialog leaves no message about a started
    // generation.
    state->show({.key = QStringLiteral("generate_started")});
    auto executing =
        state->repository->executeDocumentStudioBundle(state->scope(), reportUuid, language, period.from, period.to, answers);
    const ReportGenerationResult result = co_await std::move(executing);
    // Stored before the PDF is looked up, so the execution can still be found when it produced no
    // PDF or the download fails.
    state->lastExecutionUuid = result.executionUuid;

    const auto pdf = result.artifacts().constFind(QStringLiteral("pdf"));
    // A finished execution without a "pdf" artifact counts as a failure here: the exception
    // reaches generateDocument(), which shows "generate_failed".
    if (pdf == result.artifacts().constEnd()) throw StateError(QStringLiteral("DOCUMENT_GENERATION_NO_PDF"));
    auto downloading = state->repository->downloadArtifact(state->tenantId, pdf->fileUuid);
    QByteArray bytes = co_await std::move(downloading);
    auto opening = state->dialogs.openPdf(std::move(bytes), QStringLiteral("document.pdf"));
    co_await std::move(opening);
    state->show({.key = QStringLiteral("generate_done")});
}

}  // namespace

// Keeps pointers to the controllers and the clock without owning them; the repository is shared
// and the callbacks and dialogs are moved in.
DocumentStudioPreviewRunner::DocumentStudioPreviewRunner(DocumentDataBindingController& bindings,
                                                         documents::DocumentStudioController& studio, QString facilityId,
                                                         Save save, DocumentStudioPreviewController& preview,
                                                         std::shared_ptr<StatisticalReportRepository> repository,
                                                         QString tenantId, DocumentStudioWorkspaceController& workspace,
                                                         ShowStudioMessage showMessage, FailureReason failureReason,
                                                         DocumentStudioPreviewDialogs dialogs, Clock& clock)
    : state_(std::make_shared<State>(State{&bindings, &studio, std::move(facilityId), std::move(save), &preview,
                                           std::move(repository), std::move(tenantId), &workspace, std::move(showMessage),
                                           std::move(failureReason), std::move(dialogs), &clock})) {}

// Does not stop running work: suspended coroutines keep the state through their own reference.
DocumentStudioPreviewRunner::~DocumentStudioPreviewRunner() = default;

// These three accessors return references into the shared state, so a later run changes what they
// show; copy the value to keep it.
const std::optional<QString>& DocumentStudioPreviewRunner::lastExecutionUuid() const { return state_->lastExecutionUuid; }
const Json& DocumentStudioPreviewRunner::lastAnswers() const { return state_->lastAnswers; }
const OrderedMap<Json>& DocumentStudioPreviewRunner::placeholderAnswers() const { return state_->placeholderAnswers; }

QCoro::Task<> DocumentStudioPreviewRunner::toggleLivePreview(DocumentStudioViewContext context) {
    // Each coroutine member copies the shared pointer first and works through the copy after its
    // awaits, because `this` may be gone by then.
    StateRef state = state_;
    if (!state->intact()) co_return;
    if (state->workspace->state().authoringMode == DocumentStudioAuthoringMode::preview) {
        QPointer<DocumentStudioPreviewController> preview = state->preview;
        // Holds a guarded pointer, since the controller may be deleted before the workspace calls
        // the step. Having no co_await, this is a plain function: the error is thrown at the call
        // itself, and otherwise the controller's own task is passed on.
        DocumentStudioWorkspaceController::PreviewStep stop = [preview]() -> QCoro::Task<> {
            if (!preview) throw StateError(QStringLiteral("DOCUMENT_STUDIO_RUNTIME_GONE"));
            return preview->stop();
        };
        auto leaving = state->workspace->exitPreview(std::move(stop));
        co_await std::move(leaving);
        co_return;
    }
    auto previewing = previewFullReport(std::move(context));
    co_await std::move(previewing);
}

QCoro::Task<> DocumentStudioPreviewRunner::previewFullReport(DocumentStudioViewContext context) {
    StateRef state = state_;
    if (!state->intact()) co_return;
    if (state->bindings->canonicalBindings().isEmpty()) {
        state->error(QStringLiteral("preview_no_bindings"));
        co_return;
    }
    co_await preview(state, std::move(context), false);
}

QCoro::Task<> DocumentStudioPreviewRunner::previewSelectedObject(DocumentStudioViewContext context) {
    StateRef state = state_;
    if (!state->intact()) co_return;
    // Tested before anything loads, so a missing selection gets its own message and not the
    // general "preview_failed".
    if (!state->bindings->selectedBinding()) {
        state->error(QStringLiteral("no_binding_selected"));
        co_return;
    }
    co_await preview(state, std::move(context), true);
}

QCoro::Task<std::optional<PreviewRunContext>> DocumentStudioPreviewRunner::collectPreviewInputs(
    DocumentStudioViewContext context, QList<documents::DocumentStudioReportBinding> bindings) {
    // Asks the same questions as a preview, placeholders included, and remembers the answers, but
    // starts no preview. The result is empty after a cancel, a closed page or a parameter
    // conflict.
    StateRef state = state_;
    auto collecting = collect(state, std::move(context), std::move(bindings), true);
    co_return co_await std::move(collecting);
}

QCoro::Task<> DocumentStudioPreviewRunner::generateDocument(DocumentStudioViewContext context) {
    StateRef state = state_;
    if (!state->intact()) co_return;
    if (needsSave(*state)) {
        if (state->save) {
            try {
                auto saving = state->save();
                co_await std::move(saving);
            } catch (const std::exception& error) {
                // The save reports its own failure.
                NuvraLogger::error(QStringLiteral("Save before generating failed: ") + errorText(error));
            }
        }
        // Testing needsSave() again covers a save that threw, one that returned without storing
        // the report, and the absence of a save callback. In these cases generation ends here
        // without a message of its own.
        if (!context.isShown() || !state->intact() || needsSave(*state)) co_return;
    }
    // The reference is present because needsSave() was just false and nothing has been awaited
    // since. It is copied, so later changes in the workspace do not affect this run.
    const QString reportUuid = *state->workspace->state().reportUuid;
    const QString language = PlatformDocumentStudioLocalizations::current().languageCode();

    std::exception_ptr failure;
    try {
        auto executing = execute(state, context, reportUuid, language);
        co_await std::move(executing);
    } catch (...) {
        // Cancelled questions return normally and do not come here. What arrives is a real
        // failure, kept so that it can be logged and passed to the callback that words the reason.
        failure = std::current_exception();
    }
    if (failure) {
        NuvraLogger::error(QStringLiteral("Document generation failed: ") + errorText(failure));
        DocumentStudioMessage message{.key = QStringLiteral("generate_failed"), .isError = true};
        // The reason is optional: without the callback the message appears with no suffix.
        if (state->failureReason) message.suffix = state->failureReason(failure);
        state->show(std::move(message));
    }
}

}  // namespace nuvra::reporting
