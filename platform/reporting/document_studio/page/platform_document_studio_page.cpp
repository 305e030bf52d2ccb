/*
 * Hosts the document studio: it builds one runtime of controllers for a tenant, facility,
 * permission and template, puts the workspace view over it, and replaces both when that scope
 * changes. User actions from the ribbon, header, keys and canvas become tasks that hold the
 * runtime by shared pointer, while the page is held by QPointer and checked again after a wait.
 * initializeRuntime() must run before buildView(), and the view must be deleted before the
 * controllers it points to. Without a usable scope there is no runtime, and a notice stands in for
 * the view.
 */
#include "platform/reporting/document_studio/page/platform_document_studio_page.h"

#include "nuvra_documents/src/contracts/document_studio_schema_validator.h"
#include "platform/common/error_kinds.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/external/platform_file_environment.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/navigation/immersive_mode.h"
#include "platform/network/platform_api_client.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_catalogue_session_cache.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_save_dialog.h"
#include "platform/reporting/document_studio/binding/side_pane/data_binding_side_pane.h"
#include "platform/reporting/document_studio/io/document_studio_io_dialog_prompts.h"
#include "platform/reporting/document_studio/issue/document_studio_issue_dialog.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/document_studio/workspace_view/platform_document_studio_workspace.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra::reporting {
namespace {

using Runtime = DocumentStudioRuntime;
using RuntimeAction = documents::DocumentStudioDataActions::Action;

// A task that is already finished, for actions that find their page or runtime gone, so callers
// can await the result in either case.
QCoro::Task<> nothing() { co_return; }

// Keeps the runtime alive while one of its operations runs.
QCoro::Task<> holding(std::shared_ptr<Runtime> runtime, QCoro::Task<> task) {
    // The shared pointer is a by-value parameter and so lives in the coroutine's frame while the
    // task is suspended. A reference would not keep the runtime alive.
    co_await std::move(task);
    (void)runtime;
}

// Turns a task with a result into the plain task a ribbon action has to return. An exception still
// passes through.
template <typename T>
QCoro::Task<> ignoringResult(QCoro::Task<T> task) {
    co_await std::move(task);
}

// Gives none both when the page has gone before the dialog opens and when the dialog ends without
// details, so the save coordinator sees one kind of "no answer".
QCoro::Task<std::optional<std::pair<QString, QString>>> askSaveDetailsOn(QPointer<QWidget> context, QString titleKey) {
    if (!context) co_return std::nullopt;
    auto asking = DocumentStudioSaveDialog::show(context, QString(), QString(), titleKey);
    const std::optional<DocumentStudioSaveDetails> details = co_await std::move(asking);
    if (!details) co_return std::nullopt;
    co_return std::make_pair(details->name, details->description);
}

// Info leaves the switch and shares the last return with values outside the enum, so the function
// returns a type on each path.
design::NuvraSnackBarType toastType(StudioToast toast) {
    switch (toast) {
    case StudioToast::success: return design::NuvraSnackBarType::success;
    case StudioToast::error: return design::NuvraSnackBarType::error;
    case StudioToast::info: break;
    }
    return design::NuvraSnackBarType::info;
}

// These texts live under the query management namespace of the general translations, not in the
// studio's own table, hence nuvra::tr here.
QString unavailableText(QStringView key) { return nuvra::tr(key, {}, u"platform.reporting.query_management"); }

}  // namespace

// The shortcuts and the immersive listener are set up before the scope is checked, so they also
// exist on a page without a runtime. That is why saveDocument(), generateDocument() and
// syncImmersive() test runtime_ first.
PlatformDocumentStudioPage::PlatformDocumentStudioPage(DocumentStudioPageParameters parameters, DocumentStudioPageOptions options,
                                                       QWidget* parent)
    : QWidget(parent), parameters_(std::move(parameters)), options_(std::move(options)) {
    setObjectName(QStringLiteral("lab.document_studio"));
    layout_ = design::flushColumn(this);
    connect(&ImmersiveMode::instance(), &ImmersiveMode::immersiveChanged, this, [this] { syncImmersive(); });
    const auto shortcut = [this](QKeyCombination keys, void (PlatformDocumentStudioPage::*run)()) {
        auto* made = new QShortcut(QKeySequence(keys), this);
        // The keys work while the page or one of its children has the focus, so they do not fire
        // for other parts of the window.
        made->setContext(Qt::WidgetWithChildrenShortcut);
        connect(made, &QShortcut::activated, this, run);
    };
    // On macOS Qt reports the Command key as CTRL and the Control key as META; binding both makes
    // either key work there.
    shortcut(Qt::CTRL | Qt::Key_S, &PlatformDocumentStudioPage::saveDocument);
    shortcut(Qt::META | Qt::Key_S, &PlatformDocumentStudioPage::saveDocument);
    shortcut(Qt::CTRL | Qt::Key_P, &PlatformDocumentStudioPage::generateDocument);
    shortcut(Qt::META | Qt::Key_P, &PlatformDocumentStudioPage::generateDocument);
    if (!parameters_.hasUsableScope()) {
        showContextUnavailable();
        return;
    }
    // The order matters: buildView() reads the controllers of runtime_, autosave needs the save
    // coordinator, and the load comes last so that the view is there to show its progress and
    // messages.
    initializeRuntime();
    buildView();
    runtime_->save->startAutosave();
    log(QStringLiteral("autosave started"));
    syncImmersive();
    if (const std::optional<QString> id = parameters_.templateToLoad()) loadDocumentAsset(*id);
    setFocusPolicy(Qt::StrongFocus);
}

// closing_ is set first, which turns isShown() false. Messages, shortcuts and view contexts that
// are asked during the teardown then do nothing.
PlatformDocumentStudioPage::~PlatformDocumentStudioPage() {
    closing_ = true;
    disconnect(&ImmersiveMode::instance(), nullptr, this, nullptr);
    // Leaving the studio always leaves full screen, after this frame.
    if (ImmersiveMode::instance().isImmersive())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { ImmersiveMode::instance().exit(); });
    // runtime_ is emptied before the closing starts, so a callback that arrives meanwhile finds no
    // runtime. Tasks that are still running keep their own share of it.
    if (runtime_) closeRuntime(std::exchange(runtime_, nullptr));
}

void PlatformDocumentStudioPage::log(const QString& line) const {
    if (options_.trace) options_.trace(line);
}

// This is about the page's lifetime, not QWidget visibility: a page hidden behind another one
// still counts as shown until its destructor runs.
bool PlatformDocumentStudioPage::isShown() const { return !closing_; }

// QCoro begins a task when its function is called, so this does not launch the work. It places the
// task in the runtime's scope, where detachRuntime() can cancel it, and ties the runtime's
// lifetime to it.
void PlatformDocumentStudioPage::start(QCoro::Task<> task, const QString& what) {
    if (!runtime_) return;
    runtime_->tasks.start(holding(runtime_, std::move(task)), what);
}

// Dialogs can outlast the page. The predicate goes through a QPointer, so it answers false after
// the page is destroyed instead of reading a dead object.
DocumentStudioViewContext PlatformDocumentStudioPage::viewContext() {
    const QPointer<PlatformDocumentStudioPage> self(this);
    return DocumentStudioViewContext(this, [self] { return self && self->isShown(); });
}

// Takes the place of the workspace view in the layout. rebuildRuntime() deletes it again before it
// tries the next scope.
void PlatformDocumentStudioPage::showContextUnavailable() {
    const QString title = unavailableText(u"report_library_context_unavailable");
    const QString message = unavailableText(u"report_library_context_unavailable_desc");
    unavailable_ =
        new design::NuvraEmptyState({.title = title, .message = message, .icon = QStringLiteral("domain_disabled")}, this);
    unavailable_->setObjectName(QStringLiteral("studio-context-unavailable"));
    layout_->addWidget(unavailable_);
    log(QStringLiteral("context unavailable"));
}

// Makes the runtime in dependency order, since later parts take references to earlier ones: the
// repository and queries, then studio and binding, then preview and workspace, then the
// coordinators.
void PlatformDocumentStudioPage::initializeRuntime() {
    auto runtime = std::make_shared<Runtime>();
    runtime->repository = options_.makeRepository ? options_.makeRepository(parameters_)
                                                  : std::make_shared<StatisticalReportRepository>(PlatformApiClient());
    log(QStringLiteral("repository"));
    const QPointer<PlatformDocumentStudioPage> self(this);
    // The callback asks the page for its present runtime instead of capturing this one. A captured
    // shared pointer would make the runtime own itself through its query controller.
    runtime->queries =
        std::make_unique<QueryManagementController>(parameters_.facilityId, runtime->repository, parameters_.tenantId, [self] {
            // Saved queries changed: the binding catalogue is stale.
            if (self && self->runtime_ && self->runtime_->binding) self->runtime_->binding->invalidateCatalogueCache();
        });
    log(QStringLiteral("query management"));
    // Published while it is still half built, because setupCoordinators() takes its weak pointer
    // from runtime_. Callbacks that come in the meantime can find members such as the binding,
    // workspace or dispatcher still null, so they test them.
    runtime_ = runtime;
    adoptController(*runtime);
    createRuntimeControllers(*runtime);
    setupCoordinators(*runtime);
}

void PlatformDocumentStudioPage::adoptController(Runtime& runtime) {
    runtime.studio = std::make_unique<documents::DocumentStudioController>(parameters_.canEditTemplates);
    // The hook runs before the binding controller is put on the bridge, so whatever it attaches is
    // there first.
    if (options_.onStudioMade) options_.onStudioMade(*runtime.studio);
    log(QStringLiteral("studio controller"));
    // The session cache is a shared instance outside the runtime and outlives a rebuild, which is
    // why it follows the identity separately from the binding controller below.
    runtime.catalogueService = std::make_unique<DocumentStudioAuthoringCatalogueService>(
        *runtime.repository, DocumentStudioCatalogueSessionCache::instance());
    runtime.binding = std::make_unique<DocumentDataBindingController>(runtime.studio->bridge(), *runtime.catalogueService);
    runtime.binding->setContext(parameters_.tenantId, parameters_.facilityId);
    // Nothing one person loaded is offered after sign-out or to the next person.
    runtime.binding->followIdentity(PlatformIdentityRuntime::instance());
    DocumentStudioCatalogueSessionCache::instance().followIdentity(PlatformIdentityRuntime::instance());
    log(QStringLiteral("binding controller"));
    documents::DocumentStudioController* studio = runtime.studio.get();
    DocumentDataBindingController* binding = runtime.binding.get();
    // The binding controller is the connection's context object, so Qt drops the connection when
    // either controller is destroyed and the captured raw pointers are not used after that.
    runtime.selectionListener = connect(studio, &documents::DocumentStudioController::changed, binding,
                                        [studio, binding] { binding->updateSelection(studio->selection()); });
    QObject::disconnect(runtime.shortcutSubscription);
    runtime.shortcutSubscription = connect(studio, &documents::DocumentStudioController::shortcut, this,
                                           [this](const QString& action) { onShortcut(action); });
    // The listener compares controllers because a signal may come from one that a rebuild has
    // replaced, or before the workspace exists. The workspace's id goes first: a page opened with
    // "r1" whose workspace now holds "r2" loads "r2" again.
    runtime.restartListener = connect(studio, &documents::DocumentStudioController::canvasRestarted, this, [this, studio] {
        // A reloaded canvas lost its document: load the last loaded or saved one again.
        if (!runtime_ || runtime_->studio.get() != studio || !runtime_->workspace) return;
        std::optional<QString> id = runtime_->workspace->state().reportUuid;
        // A canvas that started only on a retry never got the page's template.
        if (!id || id->isEmpty()) id = parameters_.templateToLoad();
        log(QStringLiteral("canvas restarted"));
        if (id && !id->isEmpty()) loadDocumentAsset(*id);
    });
    // No handle is kept for this connection; detachRuntime() ends it with its general disconnect
    // from the studio controller.
    connect(studio, &documents::DocumentStudioController::changed, this, [this] { syncLeaveGuard(); });
}

// Every runtime gets a higher generation number than the one before. loadDocumentAsset() compares
// it after waiting to tell whether its runtime is still the page's.
void PlatformDocumentStudioPage::createRuntimeControllers(Runtime& runtime) {
    runtime.generation = ++generation_;
    runtime.previewCoordinator = std::make_unique<DocumentPreviewCoordinator>(*runtime.repository);
    runtime.preview = std::make_unique<DocumentStudioPreviewController>(runtime.studio->bridge(), *runtime.previewCoordinator,
                                                                        parameters_.tenantId, parameters_.facilityId);
    log(QStringLiteral("preview controller"));
    runtime.workspace = std::make_unique<DocumentStudioWorkspaceController>(*runtime.binding, *runtime.studio,
                                                                            parameters_.facilityId, parameters_.templateToLoad(),
                                                                            *runtime.repository, parameters_.tenantId);
    log(QStringLiteral("workspace controller"));
    // The guard captures a raw pointer, and the workspace is destroyed before the binding
    // controller because it is declared later. detachRuntime() therefore clears the guard before
    // the runtime is let go.
    DocumentStudioWorkspaceController* workspace = runtime.workspace.get();
    // Every binding change is refused outside design mode.
    runtime.binding->setMutationGuard([workspace] { return workspace->ensureDataMutationAllowed(); });
    const QPointer<PlatformDocumentStudioPage> self(this);
    runtime.binding->setObjectCommandHandler([self](const QString& command, const QString& objectId) {
        // The dispatcher as it is when the command comes.
        if (!self || !self->runtime_ || !self->runtime_->dispatcher) return;
        // The command arrives as a plain callback that nobody awaits, so the task goes through
        // start() to be tracked and to hold the runtime.
        auto handling = self->runtime_->dispatcher->handleObjectCommand(self->viewContext(), command, objectId);
        self->start(std::move(handling), QStringLiteral("studio object command"));
    });
}

// Joins the controllers to dialogs, files, preview and saving. The runner needs a save and the
// save coordinator is made last, so the runner gets a function that finds it later. Messages reach
// the page through a QPointer and are dropped once it is gone.
void PlatformDocumentStudioPage::setupCoordinators(Runtime& runtime) {
    const QPointer<PlatformDocumentStudioPage> self(this);
    ShowStudioMessage show = [self](const DocumentStudioMessage& message) {
        if (self) self->showMessage(message);
    };
    runtime.dispatcher =
        std::make_unique<DocumentStudioDialogDispatcher>(*runtime.studio, *runtime.binding, *runtime.queries, show);
    log(QStringLiteral("dialog dispatcher"));
    // Without a file dialog service runtime.io stays null, and buildView() then registers no
    // import or export action.
    if (const std::shared_ptr<FileDialogService> files = PlatformFileEnvironment::current().saveDialog) {
        DocumentStudioIOCoordinator::ShowMessage ioMessage = [self](const QString& key, bool isError, const QString& suffix) {
            if (!self) return;
            DocumentStudioMessage message{key, {}, isError};
            // An empty suffix is left unset because showMessage() puts a space before any suffix
            // that has a value, even an empty one.
            if (!suffix.isEmpty()) message.suffix = suffix;
            self->showMessage(message);
        };
        // The coordinator is given *files and not the shared pointer, so the runtime keeps a
        // share. ioFiles is declared before io and is therefore released after it.
        runtime.ioFiles = files;
        runtime.io = std::make_unique<DocumentStudioIOCoordinator>(*runtime.studio, *runtime.repository, parameters_.tenantId,
                                                                   parameters_.facilityId, std::move(ioMessage), *files,
                                                                   documentStudioDialogPrompts(this));
        log(QStringLiteral("io coordinator"));
    }
    // The save coordinator is made after the runner, so it is looked up when a save is asked.
    const std::weak_ptr<Runtime> weak = runtime_;
    // A strong pointer here would be a cycle, runtime to runner to this function and back, and the
    // runtime would never be freed. The lock is taken per save, and holding() then keeps the
    // runtime until that save ends.
    DocumentStudioPreviewRunner::Save saveFirst = [weak] {
        const std::shared_ptr<Runtime> held = weak.lock();
        if (!held || !held->save) return nothing();
        return holding(held, held->save->saveCanonicalSnapshot());
    };
    runtime.previewRunner = std::make_unique<DocumentStudioPreviewRunner>(
        *runtime.binding, *runtime.studio, parameters_.facilityId, std::move(saveFirst), *runtime.preview, runtime.repository,
        parameters_.tenantId, *runtime.workspace, show);
    log(QStringLiteral("preview runner"));
    // If the page has gone, self.data() is null and askSaveDetailsOn() answers none without
    // opening a dialog.
    DocumentStudioSaveCoordinator::AskSaveDetails ask = [self](QString titleKey) {
        return askSaveDetailsOn(QPointer<QWidget>(self.data()), std::move(titleKey));
    };
    // The toast type is passed on explicitly, so showMessage() does not work it out from the key:
    // an info toast stays info even for "report_saved".
    DocumentStudioSaveCoordinator::ShowMessage saveMessage = [self](const QString& key, StudioToast toast) {
        if (self) self->showMessage({key, {}, toast == StudioToast::error}, toastType(toast));
    };
    runtime.save = std::make_unique<DocumentStudioSaveCoordinator>(*runtime.studio, *runtime.binding, *runtime.workspace,
                                                                   std::move(ask), std::move(saveMessage),
                                                                   options_.clock ? *options_.clock : SystemClock::instance());
    log(QStringLiteral("save coordinator"));
}

// Fills the inputs of a new workspace view from runtime_, which must be complete. Ribbon actions
// hold the runtime weakly between clicks and strongly while they run, so the view does not keep an
// old runtime alive.
void PlatformDocumentStudioPage::buildView() {
    Runtime& rt = *runtime_;
    const std::weak_ptr<Runtime> weak = runtime_;
    const QPointer<PlatformDocumentStudioPage> self(this);
    // A ribbon action over this runtime, kept alive while it runs.
    const auto over = [weak](std::function<QCoro::Task<>(Runtime&)> body) -> RuntimeAction {
        // The lock is taken at each click. This lambda is not a coroutine, it just returns the
        // task, so the local share covers the call to body and holding() takes its own share for
        // the time after.
        return [weak, body = std::move(body)]() -> QCoro::Task<> {
            const std::shared_ptr<Runtime> runtime = weak.lock();
            if (!runtime) return nothing();
            return holding(runtime, body(*runtime));
        };
    };
    // Builds an action from a dispatcher method. An operation the dispatcher does not offer gives
    // an empty action, which is decided once, when the view is built. The dispatcher itself is
    // looked up in the runtime at each run.
    const auto dispatch = [&](DocumentStudioDialogOperation operation,
                              QCoro::Task<> (DocumentStudioDialogDispatcher::*run)(DocumentStudioViewContext)) -> RuntimeAction {
        if (!rt.dispatcher->offers(operation)) return {};
        return over([self, run](Runtime& runtime) {
            if (!self) return nothing();
            return ((*runtime.dispatcher).*run)(self->viewContext());
        });
    };
    DocumentStudioWorkspaceInputs inputs;
    inputs.tenantId = parameters_.tenantId;
    inputs.facilityId = parameters_.facilityId;
    inputs.applicationCode = parameters_.applicationCode;
    // These are raw pointers into the runtime. They stay valid because rebuildRuntime() and
    // closeRuntime() delete the view while they still hold the old runtime.
    inputs.studio = rt.studio.get();
    inputs.binding = rt.binding.get();
    inputs.workspace = rt.workspace.get();
    inputs.preview = rt.preview.get();
    inputs.queries = rt.queries.get();
    inputs.repository = rt.repository;
    inputs.launchContext = launchContext_;
    inputs.hostOptions = options_.hostOptions;
    // The view that holds the pane is made and dropped with this runtime.
    inputs.makeSidePane = [binding = rt.binding.get()](std::function<void()> close, QWidget* parent) -> QWidget* {
        return new DataBindingSidePane(PlatformDocumentStudioLocalizations::current(), *binding, std::move(close), parent);
    };
    using Op = DocumentStudioDialogOperation;
    using A = StudioDataAction;
    // openQueryManagement() takes its own share of the runtime, so it is not wrapped in over().
    inputs.actions[A::queryManagement] = [self] { return self ? self->openQueryManagement() : nothing(); };
    // Opening the builder involves no waiting, so the work is done by the time the finished task
    // is returned.
    inputs.actions[A::queryCreate] = [self] {
        if (self) self->openNewQueryBuilder();
        return nothing();
    };
    // Written out instead of using dispatch() because configureParameters() also takes an edit
    // callback. That callback starts editQuery() as a task of its own, apart from the parameters
    // dialog's task.
    if (rt.dispatcher->offers(Op::configureParameters))
        inputs.actions[A::parameters] = over([self](Runtime& runtime) {
            if (!self) return nothing();
            const QPointer<PlatformDocumentStudioPage> page = self;
            DocumentStudioEditQuery edit = [page](const QueryManagementRow& row, bool) {
                if (page) page->start(page->editQuery(row), QStringLiteral("studio edit query"));
            };
            return runtime.dispatcher->configureParameters(self->viewContext(), std::move(edit));
        });
    inputs.actions[A::insertScalar] = dispatch(Op::insertScalarField, &DocumentStudioDialogDispatcher::insertScalarField);
    inputs.actions[A::insertFieldGroup] = dispatch(Op::insertFieldGroup, &DocumentStudioDialogDispatcher::insertFieldGroup);
    inputs.actions[A::insertDynamicTable] = dispatch(Op::insertDynamicTable, &DocumentStudioDialogDispatcher::insertDynamicTable);
    inputs.actions[A::insertChart] = dispatch(Op::insertChart, &DocumentStudioDialogDispatcher::insertChart);
    inputs.actions[A::insertKpiCard] = dispatch(Op::insertKpiCard, &DocumentStudioDialogDispatcher::insertKpiCard);
    inputs.actions[A::manageBindings] = dispatch(Op::manageObjectBindings, &DocumentStudioDialogDispatcher::manageObjectBindings);
    inputs.actions[A::editSelectedObject] =
        dispatch(Op::editSelectedBinding, &DocumentStudioDialogDispatcher::editSelectedBinding);
    inputs.actions[A::removeBinding] =
        dispatch(Op::removeSelectedBinding, &DocumentStudioDialogDispatcher::removeSelectedBinding);
    using Runner = DocumentStudioPreviewRunner;
    // Like dispatch() but over the preview runner, whose operations are registered without an
    // offers() test.
    const auto run = [&](QCoro::Task<> (Runner::*operation)(DocumentStudioViewContext)) -> RuntimeAction {
        return over([self, operation](Runtime& runtime) {
            if (!self) return nothing();
            return ((*runtime.previewRunner).*operation)(self->viewContext());
        });
    };
    inputs.actions[A::previewSelected] = run(&Runner::previewSelectedObject);
    inputs.actions[A::previewReport] = run(&Runner::previewFullReport);
    inputs.actions[A::generateDocument] = run(&Runner::generateDocument);
    inputs.actions[A::refresh] = over([](Runtime& runtime) { return runtime.preview->refresh(); });
    inputs.actions[A::validateBindings] = [self] { return self ? self->validateDataBindings() : nothing(); };
    if (rt.io) {
        // The inner function keeps the pointer, not a copy of the text. That holds because the
        // formats passed below are string literals, which live as long as the program.
        const auto exporting = [&](const char* format) {
            return over([format](Runtime& runtime) { return runtime.io->exportDocument(QString::fromLatin1(format)); });
        };
        inputs.actions[A::exportWord] = exporting("docx");
        inputs.actions[A::exportPdf] = exporting("pdf");
        inputs.actions[A::exportHtml] = exporting("html");
        inputs.actions[A::importFile] = over([](Runtime& runtime) { return runtime.io->importDocument(); });
    }
    // The official issue of the last generated execution.
    inputs.actions[A::issue] = over([self](Runtime& runtime) {
        // An issue needs a stored report to refer to, so a document that has no report id yet does
        // nothing here. This test also makes the dereference of reportUuid below valid.
        if (!self || !runtime.workspace->state().reportUuid) return nothing();
        return DocumentStudioIssueDialog::show(self, runtime.previewRunner->lastExecutionUuid(), self->parameters_.facilityId,
                                               *runtime.workspace->state().reportUuid, *runtime.repository,
                                               self->parameters_.tenantId);
    });
    inputs.actions[A::printPreview] = over([](Runtime& runtime) { return ignoringResult(runtime.studio->printDocument()); });
    inputs.actions[A::saveCopy] = over([](Runtime& runtime) { return runtime.save->saveCopy(); });
    // Header callbacks return nothing to their caller, unlike ribbon actions, so they hand their
    // tasks to start() themselves. They read runtime_ at the time of the click.
    inputs.header.onLivePreview = [self] {
        if (self && self->runtime_)
            self->start(self->runtime_->previewRunner->toggleLivePreview(self->viewContext()),
                        QStringLiteral("studio live preview"));
    };
    inputs.header.onSave = [self] {
        if (self) self->saveDocument();
    };
    inputs.header.onRestore = [self] {
        if (self && self->runtime_) self->start(self->runtime_->save->restoreLastSnapshot(), QStringLiteral("studio restore"));
    };
    inputs.header.onReadOnly = [self] {
        if (self && self->runtime_) self->start(self->runtime_->save->toggleReadOnly(), QStringLiteral("studio read-only"));
    };
    inputs.header.onFullscreen = [self] {
        if (self) self->toggleFullscreen();
    };
    // A raw pointer is enough for the two close callbacks: they belong to the view, which is
    // deleted before the workspace controller.
    DocumentStudioWorkspaceController* workspace = rt.workspace.get();
    inputs.onCloseQueryManagement = [workspace] { workspace->closeQueryManagement(); };
    inputs.onCloseQueryBuilder = [workspace] { workspace->closeQueryBuilder(); };
    inputs.onNewQuery = [self] {
        if (self) self->openNewQueryBuilder();
    };
    inputs.onEditQuery = [self](const QueryManagementRow& row, bool) {
        if (self) self->start(self->editQuery(row), QStringLiteral("studio edit query"));
    };
    inputs.onDraftSaved = [weak, self](Json) -> QCoro::Task<> {
        const std::shared_ptr<Runtime> runtime = weak.lock();
        if (!runtime) return nothing();
        // The coroutine lambda captures nothing and gets its values as parameters. The lambda
        // object is a temporary that is gone after the first suspension, taking any captures with
        // it, while parameters are kept in the coroutine's frame.
        return holding(runtime, [](std::shared_ptr<Runtime> held, QPointer<PlatformDocumentStudioPage> page) -> QCoro::Task<> {
            // After the builder saves, the user lands in the refreshed list.
            auto refreshing = held->queries->refresh();
            co_await std::move(refreshing);
            // The page may have closed during the refresh, so it is checked again. The workspace
            // itself is still there because `held` owns the runtime.
            if (page && page->isShown()) held->workspace->setView(DocumentStudioWorkspaceView::queryManagement);
        }(runtime, self));
    };
    view_ = new PlatformDocumentStudioWorkspace(std::move(inputs), this);
    layout_->addWidget(view_);
    log(QStringLiteral("workspace view"));
}

// A change of application code alone, say from "laboratory.construction" to "laboratory.other",
// keeps the runtime and the open document. parameters_ still takes the new code, and
// validateDataBindings() reads it from there.
void PlatformDocumentStudioPage::setParameters(DocumentStudioPageParameters parameters) {
    // The new parameters are stored before the comparison because rebuildRuntime() and what it
    // calls read parameters_, not an argument.
    const DocumentStudioPageParameters before = std::exchange(parameters_, std::move(parameters));
    if (before.hasUsableScope() == parameters_.hasUsableScope() && !studioRuntimeScopeChanged(before, parameters_)) return;
    rebuildRuntime();
}

// Swaps the runtime in a fixed order: silence the old one, delete its view, build the new one,
// dispose the old one, then load. The local `old` keeps the former controllers alive until nothing
// on the page points to them.
void PlatformDocumentStudioPage::rebuildRuntime() {
    log(QStringLiteral("rebuild"));
    std::shared_ptr<Runtime> old = std::exchange(runtime_, nullptr);
    if (old) detachRuntime(*old);
    delete std::exchange(view_, nullptr);
    if (unavailable_) delete std::exchange(unavailable_, nullptr);
    // The claim belongs to the old document's unsaved changes. Its controller no longer reports to
    // the page, so the claim would otherwise stay held.
    leaveClaim_.hold(false);
    // With no usable scope runtime_ stays null from the exchange above, and the test further down
    // shows the notice instead.
    if (parameters_.hasUsableScope()) {
        initializeRuntime();
        buildView();
        runtime_->save->startAutosave();
        log(QStringLiteral("autosave started"));
        syncImmersive();
    }
    if (old) {
        // The binding controller listens to the studio controller's bridge, so it is disposed
        // first.
        old->binding->dispose();
        old->studio->dispose();
        log(QStringLiteral("old runtime disposed"));
        // This gives up the page's share. A task that is still running holds its own, and the old
        // runtime is destroyed when the last share goes.
        old.reset();
    }
    if (!runtime_) {
        showContextUnavailable();
        return;
    }
    if (const std::optional<QString> id = parameters_.templateToLoad()) loadDocumentAsset(*id);
}

// Cuts each path by which the old runtime could still act on the page, without destroying
// anything. Autosave stops first, so that no new save begins while the rest is taken apart.
void PlatformDocumentStudioPage::detachRuntime(Runtime& old) {
    old.save->cancelAutosave();
    log(QStringLiteral("autosave cancelled"));
    QObject::disconnect(old.shortcutSubscription);
    QObject::disconnect(old.selectionListener);
    QObject::disconnect(old.restartListener);
    // Also ends the connection that feeds syncLeaveGuard(). Without this, changes in the old
    // document could alter the claim of the new one.
    disconnect(old.studio.get(), nullptr, this, nullptr);
    // Both handlers reach outside the binding controller, one to the workspace by raw pointer and
    // one to the page's present dispatcher, which after a rebuild would be another runtime's.
    old.binding->setMutationGuard({});
    old.binding->setObjectCommandHandler({});
    old.queries->dispose();
    // A task may still finish after this point, so loadDocumentAsset() and editQuery() check that
    // their runtime is still the page's before they touch the page.
    old.tasks.cancel();
}

// The last teardown, called from the destructor after runtime_ has been emptied. Unlike a rebuild
// it puts nothing in the old runtime's place.
void PlatformDocumentStudioPage::closeRuntime(std::shared_ptr<Runtime> old) {
    detachRuntime(*old);
    // The view follows the controllers; it goes before them.
    delete std::exchange(view_, nullptr);
    old->binding->dispose();
    old->studio->dispose();
    leaveClaim_.hold(false);
    log(QStringLiteral("closed"));
}

// Loads one document as a task of the present runtime. The coroutine lambda takes page, runtime
// and id as parameters, which live in its frame, and captures nothing.
void PlatformDocumentStudioPage::loadDocumentAsset(const QString& reportUuid) {
    if (!runtime_) return;
    log(QStringLiteral("load ") + reportUuid);
    const QPointer<PlatformDocumentStudioPage> self(this);
    auto loading = [](QPointer<PlatformDocumentStudioPage> page, std::shared_ptr<Runtime> runtime, QString id) -> QCoro::Task<> {
        const int generation = runtime->generation;
        const QPointer<DocumentStudioWorkspaceController> workspace = runtime->workspace.get();
        // Busy is set before the wait and cleared at the end for success and failure alike. A load
        // that is no longer current leaves it, as that workspace has been dropped.
        workspace->setBusy(true);
        bool failed = false;
        try {
            auto load = workspace->loadAsset(id);
            co_await std::move(load);
        } catch (...) {
            // Remembering the failure instead of handling it here lets both outcomes pass the same
            // check for a page or runtime that has gone.
            failed = true;
        }
        // A load that outlived its runtime touches nothing.
        const bool current = page && page->isShown() && page->runtime_ && page->runtime_->generation == generation;
        // A load begun under generation 1 that ends after a rebuild to generation 2 stops here, so
        // it cannot hide or show messages over the new document.
        if (!current) co_return;
        // What was said about the documents before this one no longer applies.
        if (!failed) design::NuvraSnackBar::hide(page);
        if (failed) {
            NuvraLogger::error(QStringLiteral("Failed to load document asset ") + id);
            // A canvas that could not start says so itself, and loads the document after its retry.
            if (!runtime->studio->canvasUnavailable()) page->showMessage({QStringLiteral("snapshot_restore_failed"), {}, true});
        }
        if (workspace) workspace->setBusy(false);
        page->log((failed ? QStringLiteral("load failed ") : QStringLiteral("loaded ")) + id);
    }(self, runtime_, reportUuid);
    // Goes to the task scope directly, since the coroutine already holds the runtime as a
    // parameter and needs no holding() around it.
    runtime_->tasks.start(std::move(loading), QStringLiteral("studio load"));
}

// Turns a message key into a toast in the language current at this moment. Once the page is
// closing the message is dropped without a log line.
void PlatformDocumentStudioPage::showMessage(const DocumentStudioMessage& message,
                                             std::optional<design::NuvraSnackBarType> type) {
    if (!isShown()) return;
    QString text = PlatformDocumentStudioLocalizations::current().text(message.key, message.args);
    // The first match wins: the caller's type, then the error flag, then the two success keys,
    // else info. With no type given, "report_saved" shows as success, but as an error when isError
    // is set.
    const design::NuvraSnackBarType shown =
        type              ? *type
        : message.isError ? design::NuvraSnackBarType::error
        : message.key == QLatin1String("report_saved") || message.key == QLatin1String("snapshot_restored")
            ? design::NuvraSnackBarType::success
            : design::NuvraSnackBarType::info;
    // The suffix is joined after the lookup, so it is shown as given: neither translated nor
    // searched for placeholders.
    if (message.suffix) text += QLatin1Char(' ') + *message.suffix;
    // The two-argument arg() fills both places in one pass, so a "%2" inside the key or text is
    // not taken for a placeholder.
    log(QStringLiteral("toast %1 %2").arg(message.key, text));
    design::NuvraSnackBar::show(this, shown, text);
}

// Takes the shortcuts that the studio controller reports by name, next to the page's own QShortcut
// keys. "print" generates the document, as Ctrl+P does, and does not call printDocument(); other
// names are ignored.
void PlatformDocumentStudioPage::onShortcut(const QString& action) {
    if (!isShown()) return;
    if (action == QLatin1String("save")) saveDocument();
    if (action == QLatin1String("print")) generateDocument();
}

// The common way in for the keys, the canvas shortcut and the header button. Without a runtime it
// does nothing, which is the case on a page showing the unavailable notice.
void PlatformDocumentStudioPage::saveDocument() {
    if (!runtime_ || !isShown()) return;
    log(QStringLiteral("save"));
    start(runtime_->save->saveCanonicalSnapshot(), QStringLiteral("studio save"));
}

void PlatformDocumentStudioPage::generateDocument() {
    if (!runtime_ || !isShown()) return;
    log(QStringLiteral("generate"));
    start(runtime_->previewRunner->generateDocument(viewContext()), QStringLiteral("studio generate"));
}

// Copies the application-wide state into the workspace. It is called after each buildView() too,
// because a new workspace controller has not seen the earlier change signals.
void PlatformDocumentStudioPage::syncImmersive() {
    if (!isShown() || !runtime_) return;
    runtime_->workspace->setFullscreen(ImmersiveMode::instance().isImmersive());
}

void PlatformDocumentStudioPage::toggleFullscreen() {
    ImmersiveMode::instance().toggle();
    syncImmersive();
}

// Runs on each change the studio controller reports, so the claim is taken when the document
// becomes dirty and released once it is clean again.
void PlatformDocumentStudioPage::syncLeaveGuard() { leaveClaim_.hold(runtime_ && runtime_->studio->state().isDirty); }

// Answers whether the page may be left. Back first closes an open query builder or query list and
// returns false, so leaving from there takes another step back.
bool PlatformDocumentStudioPage::allowBack() {
    // With no runtime there is no document or inner view to close, so leaving is allowed.
    if (!runtime_) return true;
    const DocumentStudioWorkspaceState& state = runtime_->workspace->state();
    switch (studioBackOutcome(state.view, state.isModeTransitioning)) {
    case StudioBackOutcome::leave: return true;
    case StudioBackOutcome::closeQueryBuilder: runtime_->workspace->closeQueryBuilder(); return false;
    case StudioBackOutcome::closeQueryManagement: runtime_->workspace->closeQueryManagement(); return false;
    case StudioBackOutcome::stay: return false;
    }
    // Reached just for a value outside the enum; the page then stays open.
    return false;
}

QCoro::Task<> PlatformDocumentStudioPage::openQueryManagement() {
    // After the wait `this` may be destroyed, so the coroutine works with this pointer and its own
    // share of the runtime instead of members.
    const QPointer<PlatformDocumentStudioPage> self(this);
    const std::shared_ptr<Runtime> runtime = runtime_;
    // If the list is already showing, nothing is loaded again.
    if (!runtime || !isShown() || runtime->workspace->state().view == DocumentStudioWorkspaceView::queryManagement) co_return;
    auto loading = runtime->queries->load();
    co_await std::move(loading);
    // The view changes after the list has loaded. If the load throws, this line is not reached and
    // the user stays where they were.
    if (self && self->isShown()) runtime->workspace->setView(DocumentStudioWorkspaceView::queryManagement);
}

void PlatformDocumentStudioPage::openNewQueryBuilder() {
    if (!runtime_ || !isShown()) return;
    // Both copies of the launch context, the page's and the view's, are cleared before the builder
    // opens. Otherwise it would start from the query that was edited last.
    launchContext_.reset();
    if (view_) view_->setLaunchContext(std::nullopt);
    runtime_->workspace->openQueryBuilder();
}

// Fetches a saved query and opens the builder on it. The row is taken by value because the
// coroutine still needs its id after the wait, when the caller's row may be gone.
QCoro::Task<> PlatformDocumentStudioPage::editQuery(QueryManagementRow row) {
    const QPointer<PlatformDocumentStudioPage> self(this);
    const std::shared_ptr<Runtime> runtime = runtime_;
    if (!runtime || !isShown()) co_return;
    // Copied before the wait, so the request keeps the tenant and facility it was started with
    // even if setParameters() changes them.
    const ReportingScope scope{parameters_.tenantId, parameters_.facilityId};
    std::optional<QueryEditorLaunchContext> context;
    try {
        auto fetching = runtime->repository->fetchQueryDetail(scope, row.id);
        const Json detail = co_await std::move(fetching);
        // Reading the reply sits inside the try block, so a detail that cannot be turned into a
        // context is reported like a failed fetch and the builder stays closed.
        context = QueryEditorLaunchContext::fromQueryAsset(detail);
    } catch (...) {
        NuvraLogger::error(QStringLiteral("Failed to load query ") + row.id);
        if (self) self->showMessage({QStringLiteral("query_authoring_load_failed"), {}, true});
        co_return;
    }
    // A rebuild during the fetch gives the page another runtime. The query belongs to the old
    // scope then, and its context must not reach the new view.
    if (!self || !self->isShown() || self->runtime_ != runtime) co_return;
    // The context is handed over before the builder is opened, so the builder finds the query when
    // it appears.
    self->launchContext_ = context;
    if (self->view_) self->view_->setLaunchContext(context);
    runtime->workspace->openQueryBuilder();
}

// Checks the bindings against the query schemas as one action of the save coordinator. Success is
// reported inside the action; a failure leaves it as an exception to runStudioAction(), which is
// given the "bindings_invalid" key.
QCoro::Task<> PlatformDocumentStudioPage::validateDataBindings() {
    const std::shared_ptr<Runtime> runtime = runtime_;
    if (!runtime) co_return;
    const QPointer<PlatformDocumentStudioPage> self(this);
    // A copy, because the action runs across several waits and parameters_ may change or go away
    // with the page meanwhile.
    const DocumentStudioPageParameters scope = parameters_;
    DocumentStudioSaveCoordinator::Action validate = [runtime, self, scope] {
        return [](std::shared_ptr<Runtime> held, QPointer<PlatformDocumentStudioPage> page,
                  DocumentStudioPageParameters in) -> QCoro::Task<> {
            // The catalogue is loaded first because the schemas for the check are read from it
            // further down.
            auto loading = held->binding->loadCatalogue(in.tenantId, in.facilityId, in.applicationCode);
            co_await std::move(loading);
            auto capturing = held->studio->requestCanonicalSnapshot();
            const std::optional<documents::DocumentStudioCanonicalDocument> snapshot = co_await std::move(capturing);
            // No snapshot means there is nothing to check. Throwing keeps this case from ending in
            // the "bindings_valid" message.
            if (!snapshot) throw StateError(QStringLiteral("DOCUMENT_BINDING_VALIDATION_FAILED"));
            // The binding controller's present bindings are put into the snapshot before the
            // check, so what gets validated is what the user has set up there.
            const documents::DocumentStudioCanonicalDocument withBindings =
                snapshot->copyWith(held->binding->canonicalBindings());
            const documents::QuerySchemaCatalogue schemas = held->binding->catalogue().schemasByQueryRef;
            const documents::DocumentStudioCanonicalDocument validated =
                documents::DocumentStudioSchemaValidator::validateJson(withBindings.toJson(), schemas, true);
            // The number comes from the validated document: with 3 bindings the suffix is "(3)",
            // which showMessage() adds after a space. If the page has gone, the result is dropped.
            if (page)
                page->showMessage(
                    {QStringLiteral("bindings_valid"), {}, false, QStringLiteral("(%1)").arg(validated.bindings().size())});
        }(runtime, self, scope);
    };
    auto running = runtime->save->runStudioAction(std::move(validate), QStringLiteral("bindings_invalid"));
    co_await std::move(running);
}

}  // namespace nuvra::reporting
