/*
 * Runs the designer screen from a starting binding to a saved query. A binding that parses goes
 * straight to a workspace controller; one with a format error is first normalised against the
 * loaded catalog. From then on the controller's state drives the page: each stateChanged signal
 * calls render(), which picks the visible body and hands the header a fresh set of commands. Those
 * commands start coroutines that can resume after the page has been deleted, so they hold a
 * QPointer to it and test that before touching the page again.
 */
#include "platform/reporting/presentation/designer/semantic_query_designer_page.h"

#include "platform/common/async.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/reporting/contracts/query_binding/query_binding_format_error.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"
#include "platform/reporting/presentation/designer/semantic_query_designer_header.h"
#include "platform/reporting/presentation/dialogs/semantic_query_save_dialog.h"
#include "platform/reporting/presentation/dialogs/simple_query_fullscreen_preview_dialog.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/query_builder/query_designer_rules.h"
#include "platform/reporting/presentation/simple_builder/simple_query_builder_view.h"
#include "platform/reporting/services/semantic_query_designer_payload_service.h"

#include <QBoxLayout>
#include <QStackedWidget>

namespace nuvra::reporting {

namespace {

QString pageText(QStringView key) { return FilterEditorRules::builderText(key); }

// With no result the message is built without a path; otherwise the result's path is passed on, so
// the text can point at the failing part.
QString validationText(const std::optional<StatisticalQueryValidation>& result) {
    return QueryDesignerRules::validationMessage(pageText(u"report_query_error_validation_failed"),
                                                 result ? std::optional<QString>(result->path) : std::nullopt);
}

// The object handed to the host after a save.
Json appliedQuery(const SemanticQueryBindingV2& binding, const SavedQueryDraftResult& saved) {
    // The same uuid is written under both savedQueryRef and queryUuid, so a host can read either
    // key.
    Json applied = Json::object();
    applied["queryBinding"] = binding.toJson();
    applied["savedQueryRef"] = saved.queryUuid.toStdString();
    applied["queryUuid"] = saved.queryUuid.toStdString();
    applied["revision"] = saved.revision;
    return applied;
}

LabelMap saveNames(const QueryDesignerRules::SaveNames& names) {
    return LabelMap{{QStringLiteral("ar"), names.ar}, {QStringLiteral("en"), names.en}};
}

// The merge is shallow and keeps keys that the new values lack: {"a":1,"b":2} merged with {"b":3}
// gives {"a":1,"b":3}. Anything but an object is ignored.
void mergeValues(Json& into, const Json& values) {
    if (!values.is_object()) return;
    for (auto it = values.begin(); it != values.end(); ++it) into[it.key()] = it.value();
}

}  // namespace

SemanticQueryDesignerPage::SemanticQueryDesignerPage(SemanticQueryDesignerPageInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("semantic-query-designer-page"));
    auto* column = design::flushColumn(this, 0);
    header_ = new SemanticQueryDesignerHeader(inputs_.title, inputs_.headerExtra, this);
    column->addWidget(header_);
    if (inputs_.notice) {
        inputs_.notice->setParent(this);
        column->addWidget(inputs_.notice);
    }
    body_ = new QStackedWidget(this);
    // The spinner page must be the first one added, because showBody() selects it by index 0 and
    // the others by pointer.
    auto* waiting = new QWidget(body_);
    (new QVBoxLayout(waiting))->addWidget(new design::NuvraSpinner(32, waiting), 0, Qt::AlignCenter);
    body_->addWidget(waiting);
    catalogError_ = new design::NuvraEmptyState({.title = pageText(u"report_query_designer_catalog_error"),
                                                 .message = pageText(u"report_composer_service_unavailable"),
                                                 .icon = QStringLiteral("cloud_off"),
                                                 .actionLabel = pageText(u"btn_retry"),
                                                 .onAction =
                                                     [this] {
                                                         // If a controller exists, its own catalog load is
                                                         // what gets retried. Without one, the failure came
                                                         // while normalising, so that whole step is run
                                                         // again.
                                                         if (controller_)
                                                             fireAndForget(controller_->initialize(), QStringLiteral("catalog"));
                                                         else
                                                             fireAndForget(normaliseAfterCatalog(), QStringLiteral("catalog"));
                                                     }},
                                                body_);
    catalogError_->setObjectName(QStringLiteral("query-designer-catalog-error"));
    body_->addWidget(catalogError_);
    // The starting query could be neither read nor normalised: nothing to
    // design, so the only way on is back.
    loadFailed_ = new design::NuvraEmptyState({.title = pageText(u"report_query_load_failed"),
                                               .message = pageText(u"report_query_load_failed"),
                                               .icon = QStringLiteral("error_outline"),
                                               .actionLabel = pageText(u"btn_cancel"),
                                               .onAction =
                                                   [this] {
                                                       // The callback is called through a local copy, which
                                                       // stays alive even if the call deletes this page and
                                                       // inputs_ with it. The Cancel and Close commands in
                                                       // render() do the same.
                                                       if (const auto cancel = inputs_.onCancel) cancel();
                                                   }},
                                              body_);
    loadFailed_->setObjectName(QStringLiteral("query-designer-load-failed"));
    body_->addWidget(loadFailed_);
    column->addWidget(body_, 1);
    // This has to come last: start() can reach render() before it returns, and render() uses the
    // header and the body pages made above.
    start();
}

SemanticQueryDesignerPage::~SemanticQueryDesignerPage() {
    // Disconnecting first keeps any stateChanged sent during dispose() from calling render() on a
    // page that is being destroyed.
    if (controller_) {
        disconnect(controller_, nullptr, this, nullptr);
        controller_->dispose();
    }
}

void SemanticQueryDesignerPage::start() {
    // A format error means the binding may still be normalised. Any other exception is final and
    // leads to the load-failed page.
    try {
        createController(SemanticQueryBindingV2::fromJson(inputs_.initialBinding));
    } catch (const QueryBindingFormatError&) {
        // Normalised only against the loaded catalog, so a saved query keeps
        // its root and entities.
        fireAndForget(normaliseAfterCatalog(), QStringLiteral("designer start"));
    } catch (...) {
        normaliseFailed_ = true;
        render();
    }
}

QCoro::Task<> SemanticQueryDesignerPage::normaliseAfterCatalog() {
    QPointer<SemanticQueryDesignerPage> self(this);
    // With no controller yet, this flag is what makes render() show the spinner. It also replaces
    // the catalog error when the user retries.
    normalising_ = true;
    render();
    std::optional<StatisticalSemanticCatalog> catalog;
    try {
        auto loading = inputs_.service->loadCatalog(inputs_.applicationCode, inputs_.semanticModelCode);
        // A failed load is swallowed here and leaves catalog empty; the test below turns that into
        // the error page with its Retry button.
        catalog = co_await std::move(loading);
    } catch (...) {
    }
    if (!self) co_return;
    normalising_ = false;
    if (!catalog) {
        // The page is chosen directly because render() has no case for this state: without a
        // controller and with both flags false it leaves the body as it is and just refreshes the
        // commands.
        showBody(Body::catalogError);
        render();
        co_return;
    }
    try {
        createController(SemanticQueryDesignerPayloadService::normalizeToBindingV2(
            *catalog, inputs_.applicationCode, inputs_.semanticModelCode, inputs_.initialBinding));
    } catch (...) {
        // Reached when the binding can't be normalised. The flag is not reset, so later renders
        // without a controller keep showing the load-failed page.
        normaliseFailed_ = true;
        render();
    }
}

// Both start paths end here. The builder has to exist before render() runs, since a loaded catalog
// makes render() switch to it.
void SemanticQueryDesignerPage::createController(SemanticQueryBindingV2 binding) {
    controller_ = new SemanticQueryWorkspaceController(inputs_.applicationCode, std::move(binding), inputs_.savedQueryId,
                                                       inputs_.semanticModelCode, *inputs_.service,
                                                       {.initialSavedVersionNumber = inputs_.initialRevision}, this);
    builder_ = new SimpleQueryBuilderView(controller_, body_);
    body_->addWidget(builder_);
    // Connected before initialize() so that state changes made while it runs already reach
    // render().
    connect(controller_, &SemanticQueryWorkspaceController::stateChanged, this, &SemanticQueryDesignerPage::render);
    fireAndForget(controller_->initialize(), QStringLiteral("designer catalog"));
    render();
}

// Body::builder may be asked for only after createController() has set builder_; until then it is
// null.
void SemanticQueryDesignerPage::showBody(Body body) {
    switch (body) {
    case Body::waiting: body_->setCurrentIndex(0); break;
    case Body::catalogError: body_->setCurrentWidget(catalogError_); break;
    case Body::loadFailed: body_->setCurrentWidget(loadFailed_); break;
    case Body::builder: body_->setCurrentWidget(builder_); break;
    }
}

// Builds the command set from scratch on each call, so whatever isn't set below falls back to
// disabled or absent. It changes no controller state and can be called at any time after
// construction.
void SemanticQueryDesignerPage::render() {
    DesignerCommands commands;
    commands.onCancel = [this] {
        if (const auto cancel = inputs_.onCancel) cancel();
    };
    if (inputs_.onClose)
        commands.onClose = [this] {
            if (const auto close = inputs_.onClose) close();
        };
    // Without a controller the header offers Cancel, and Close if the host gave one; preview,
    // validate and save stay disabled.
    if (!controller_) {
        if (normaliseFailed_)
            showBody(Body::loadFailed);
        else if (normalising_)
            showBody(Body::waiting);
        header_->setCommands(std::move(commands));
        return;
    }
    const SemanticQueryWorkspaceState& state = *controller_->state();
    // Loading is tested before the catalog, so a retry shows the spinner although the catalog is
    // still missing.
    if (state.loading)
        showBody(Body::waiting);
    else if (!state.catalog)
        showBody(Body::catalogError);
    else
        showBody(Body::builder);
    const bool ready = state.catalog.has_value();
    const bool valid = state.validationResult && state.validationResult->valid;
    // A preview needs at least one member in the binding. Unlike the other two commands, it stays
    // enabled during validation and saving.
    commands.previewEnabled = ready && !state.loading && !state.workingBinding.members.isEmpty();
    commands.previewing = state.previewing;
    commands.validateEnabled = ready && !state.validating && !state.saving;
    commands.validating = state.validating;
    commands.lastValidationValid = valid;
    // Save is allowed when nothing has been validated yet, because saveAndApply() validates first.
    // A known invalid result disables it: no result gives true, valid gives true, invalid gives
    // false.
    commands.saveEnabled = ready && !state.validating && !state.saving && (!state.validationResult || valid);
    // Validation counts as busy too, since a save begins with it. The indicator therefore also
    // shows when Validate alone was pressed.
    commands.saveBusy = state.validating || state.saving;
    commands.onPreview = [this] { fireAndForget(fullscreenPreview(), QStringLiteral("designer preview")); };
    commands.onValidate = [this] { fireAndForget(validate(), QStringLiteral("designer validate")); };
    commands.onSave = [this] { fireAndForget(saveAndApply(), QStringLiteral("designer save")); };
    header_->setCommands(std::move(commands));
}

void SemanticQueryDesignerPage::toast(bool success, const QString& message) {
    design::NuvraSnackBar::show(this, success ? design::NuvraSnackBarType::success : design::NuvraSnackBarType::error, message);
}

QCoro::Task<> SemanticQueryDesignerPage::validate() {
    QPointer<SemanticQueryDesignerPage> self(this);
    QPointer<SemanticQueryWorkspaceController> controller = controller_;
    // A second call while a validation is running ends here, so one run doesn't produce two
    // messages.
    if (!controller || controller->state()->validating) co_return;
    co_await controller->validate();
    // Either object may have gone during the wait. Both are tested because the result is read from
    // the controller and the message is shown on the page.
    if (!self || !controller) co_return;
    const auto& result = controller->state()->validationResult;
    if (result && result->valid)
        toast(true, pageText(u"report_query_validation_success"));
    else
        toast(false, validationText(result));
}

// Validates, saves and then tells the host, in that order; an exception from any of these steps
// ends in the one catch block at the bottom.
QCoro::Task<> SemanticQueryDesignerPage::saveAndApply() {
    QPointer<SemanticQueryDesignerPage> self(this);
    QPointer<SemanticQueryWorkspaceController> controller = controller_;
    if (!controller || controller->state()->saving || controller->state()->validating) co_return;
    // Takes the binding as it stood when Save was pressed. The user may go on editing during the
    // waits below, and the host is later given this copy, not the edited state.
    const Json pressed = controller->state()->workingBinding.toJson();
    try {
        const SemanticQueryBindingV2 binding = SemanticQueryBindingV2::fromJson(pressed);
        // Puts the copy back as the working binding so that validate() checks the same content
        // that was captured.
        controller->updateBinding(binding);
        co_await controller->validate();
        if (!self || !controller) co_return;
        const auto& result = controller->state()->validationResult;
        if (!result || !result->valid) {
            toast(false, validationText(result));
            co_return;
        }
        // An empty result here means the code and names must be asked for in the dialog; otherwise
        // the save goes ahead without one.
        std::optional<QueryDesignerRules::SaveNames> names =
            QueryDesignerRules::namesWithoutDialog(inputs_.initialCode, inputs_.initialNameAr, inputs_.initialNameEn);
        std::optional<SavedQueryDraftResult> saved;
        if (!names) {
            // The dialog saves while it is open, so a taken code is said there.
            auto outcome = std::make_shared<DialogSave>();
            // The callback holds its own reference to outcome, so the record stays valid for a
            // save still running, whichever of the two finishes first.
            auto asking = SemanticQuerySaveDialog::show(
                this, inputs_.initialCode, inputs_.initialNameAr, inputs_.initialNameEn, inputs_.codeLocked, inputs_.clock,
                [this, outcome](QueryDesignerRules::SaveNames chosen) { return saveFromDialog(std::move(chosen), outcome); });
            names = co_await std::move(asking);
            // Rethrown before the other tests so that a failed save reaches the catch block and
            // its message, and isn't mistaken for a cancelled dialog.
            if (outcome->failure) std::rethrow_exception(outcome->failure);
            // A cancelled dialog leaves without any message. Past this line saved holds a value,
            // which the dereference further down relies on.
            if (!self || !controller || !names || !outcome->saved) co_return;
            saved = outcome->saved;
        } else {
            LabelMap labels = saveNames(*names);
            auto saving = controller->saveQuery(names->code, std::move(labels));
            saved = co_await std::move(saving);
            if (!self || !controller) co_return;
        }
        toast(true, pageText(u"report_query_save_success"));
        if (inputs_.onApplied) {
            Json applied = appliedQuery(binding, *saved);
            // A failure in the host's callback is also caught below, so an error message can
            // follow the success message even though the query has been saved.
            auto applying = inputs_.onApplied(std::move(applied));
            co_await std::move(applying);
        }
    } catch (...) {
        if (self)
            toast(false, pageText(QueryDesignerRules::operationErrorKey(
                             QueryDesignerRules::operationErrorCode(std::current_exception()))));
    }
}

// Called by the save dialog. A returned text key tells it that the code is taken; nullopt covers
// both success and other failures, which saveAndApply() tells apart through outcome.
QCoro::Task<std::optional<QString>> SemanticQueryDesignerPage::saveFromDialog(QueryDesignerRules::SaveNames names,
                                                                              std::shared_ptr<DialogSave> outcome) {
    QPointer<SemanticQueryWorkspaceController> controller = controller_;
    // Both fields of outcome stay empty in this case, so saveAndApply() ends without a message.
    if (!controller) co_return std::nullopt;
    try {
        auto saving = controller->saveQuery(names.code, saveNames(names));
        outcome->saved = co_await std::move(saving);
    } catch (...) {
        if (QueryDesignerRules::operationErrorCode(std::current_exception()) == u"QUERY_CODE_EXISTS")
            co_return QStringLiteral("report_query_save_code_taken");
        // Kept instead of thrown, so that the exception doesn't pass through the dialog;
        // saveAndApply() rethrows it once the dialog has returned.
        outcome->failure = std::current_exception();
    }
    co_return std::nullopt;
}

QCoro::Task<> SemanticQueryDesignerPage::fullscreenPreview() {
    QPointer<SemanticQueryDesignerPage> self(this);
    if (!controller_) co_return;
    auto running = QueryPreviewLauncher::run(this, controller_, parameterValues_);
    const std::optional<Json> values = co_await std::move(running);
    // No values means there is nothing to remember, and the earlier ones stay untouched.
    if (!self || !values) co_return;
    // The values are kept for the next preview, which is given parameterValues_ again. Parameters
    // absent from this run keep what was entered before.
    mergeValues(parameterValues_, *values);
}

}  // namespace nuvra::reporting
