/*
 * Shows the samples hub, or a panel in its place when ids or the view permission are missing. The
 * controller holds the filters, paging, selection and loaded samples; its signals lead back to
 * render(), which reads that state and hands it down to the chrome, the workbench and the
 * reception view. User input comes the other way, through callbacks that call the controller or
 * start one of the page's coroutines. Those coroutines hold the page by QPointer and test it after
 * a wait, since the page can be destroyed while a dialog or request is open. Ids and permissions
 * are read afresh when needed, so a changed identity context takes effect without rebuilding the
 * page.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_page.h"

#include "modules/laboratory/presentation/hubs/lab_record_scanner.h"
#include "modules/laboratory/presentation/intake/lab_sample_intake_dialog.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_screen.h"
#include "modules/laboratory/presentation/samples/lab_sample_label_printing.h"
#include "modules/laboratory/presentation/samples/sample_consume_dialog.h"
#include "modules/laboratory/presentation/samples/sample_dispose_dialog.h"
#include "modules/laboratory/presentation/samples/sample_reception_dialog.h"
#include "modules/laboratory/presentation/samples/sample_rejection_dialog.h"
#include "modules/laboratory/presentation/samples/sample_retain_dialog.h"
#include "modules/laboratory/presentation/samples_hub/field_collections_reception_view.h"
#include "modules/laboratory/presentation/samples_hub/lab_bulk_accept_dialog.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_chrome.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_rules.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_workbench.h"
#include "modules/laboratory/presentation/shell/state/lab_request_opener.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/common/placeholder_ids.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/tasks/contracts/task_launcher.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// An id given by the page's creator wins as soon as it is present, even when blank: own = "  "
// gives an empty result and does not fall back to the context. Placeholder ids also come back
// empty, so callers only have to test isEmpty().
QString usable(const std::optional<QString>& own, const QString& fromContext) {
    const QString id = (own ? *own : fromContext).trimmed();
    return isMissingOrPlaceholderId(id) ? QString() : id;
}

}  // namespace

// The order matters: render() reads the controller and writes to the panel, so both must exist
// before it runs. The signals are connected before the preference load starts, so a change it
// reports reaches the page. No samples are loaded here; that waits for the first show.
LabSamplesHubPage::LabSamplesHubPage(LabSamplesHubPageInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("lab.samples"));
    controller_ = std::make_unique<LabSamplesHubController>(inputs_.initialStatusFilter, inputs_.services);
    column_ = design::flushColumn(this);
    panel_ = new design::NuvraEmptyState({}, this);
    panel_->setObjectName(QStringLiteral("lab.samples.panel"));
    column_->addWidget(panel_);
    connect(controller_.get(), &LabSamplesHubController::changed, this, &LabSamplesHubPage::render);
    connect(controller_.get(), &LabSamplesHubController::samplesChanged, this, &LabSamplesHubPage::showSampleChanges);
    connect(controller_.get(), &LabSamplesHubController::actionRunningChanged, this, &LabSamplesHubPage::showActionRunning);
    fireAndForget(controller_->loadPreference(), QStringLiteral("lab.samples view mode"));
    render();
}

// The body runs before the members are destroyed, so the controller is still whole when it is told
// to stop.
LabSamplesHubPage::~LabSamplesHubPage() { controller_->dispose(); }

QString LabSamplesHubPage::tenantId() const {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return usable(inputs_.tenantId, context ? context->execution.tenantId : QString());
}

QString LabSamplesHubPage::facilityId() const {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return usable(inputs_.facilityId, context ? context->execution.facilityId : QString());
}

// Chosen like the two ids above, but only trimmed: this value is not tested for being a
// placeholder.
QString LabSamplesHubPage::userId() const {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return (inputs_.userId ? *inputs_.userId : (context ? context->identity.userId : QString())).trimmed();
}

// The union of the permissions in the identity context and those of the enclosing shell, if there
// is one. It is built anew on each call, and a code present in both sources counts once. Without a
// context and a shell the set is empty, so each can() answers false.
QSet<QString> LabSamplesHubPage::capabilities() const {
    QSet<QString> codes;
    if (const auto& context = PlatformIdentityRuntime::instance().currentContext()) {
        for (const QString& code : context->authorization.effectivePermissions) codes.insert(code);
    }
    if (const LabShellState* shell = LabShellScope::of(this)) {
        for (const QString& code : shell->effectiveCapabilities()) codes.insert(code);
    }
    return codes;
}

// One empty id out of the three is enough to block the hub and the actions.
bool LabSamplesHubPage::missingContext() const { return tenantId().isEmpty() || facilityId().isEmpty() || userId().isEmpty(); }

// Guard for the start of an action: true means the user has been told and the caller must stop.
bool LabSamplesHubPage::refusesWithoutContext() {
    if (!missingContext()) return false;
    toast(false, samplesHubText("error_missing_context"));
    return true;
}

// Shared course of the actions that first ask for input: check the context, show the dialog, run
// the action, report its outcome. Ask and action are taken by value because the callers pass
// temporary lambdas; the copies live in the coroutine frame and survive each suspension. A
// cancelled dialog gives no input and ends the course without a message.
template <typename Ask, typename Action>
QCoro::Task<> LabSamplesHubPage::actOnDialogInput(Ask ask, Action action, const char* successKey) {
    if (refusesWithoutContext()) co_return;
    QPointer<LabSamplesHubPage> self(this);
    auto asked = ask();
    const auto input = co_await std::move(asked);
    // This test must come before the action is called: the callers' lambdas capture the bare page
    // pointer, which is valid only while self is set.
    if (!self || !input) co_return;
    // The input is a local of this frame, so the reference handed to the action stays valid until
    // the run has finished.
    auto run = action(*input);
    const LabSampleActionOutcome outcome = co_await std::move(run);
    if (self) self->showOutcome(outcome, successKey);
}

// Exact match of the code. A held "*" does not satisfy other codes here; a caller that accepts it
// has to ask for it as well.
bool LabSamplesHubPage::can(const char* capability) const { return capabilities().contains(QString::fromLatin1(capability)); }

// Clears the pending flag before the load starts; from then on the controller's isLoading() alone
// decides whether the list shows as loading.
void LabSamplesHubPage::reload() {
    firstLoadPending_ = false;
    fireAndForget(controller_->loadData(facilityId(), tenantId()), QStringLiteral("lab.samples load"));
}

// Each show renders again, because the identity or the permissions may have changed while the page
// was hidden. The load is scheduled only on the first show; the timer is bound to the page and
// does not fire once it is gone.
void LabSamplesHubPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    render();
    if (loadScheduled_) return;
    loadScheduled_ = true;
    // The first load after the first frame.
    QTimer::singleShot(0, this, [this] { reload(); });
}

// The effective view mode depends on the width, so a resize can switch between cards and another
// mode. The panel faces need no new render, and the hub pointer is null until the hub is first
// built.
void LabSamplesHubPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (face_ == Face::hub && hub_) render();
}

// Messages for a hidden page are dropped, so an action that ends after the user has moved on does
// not show its result over another screen.
void LabSamplesHubPage::toast(bool success, const QString& text) {
    if (!isVisible()) return;
    design::NuvraSnackBar::show(this, success ? design::NuvraSnackBarType::success : design::NuvraSnackBarType::error, text);
}

// Runs once, at the first render that finds ids and the view permission. Callbacks that need ids
// read them when they fire, not here, so they follow a later change of context. Those for tab,
// grouping and view mode need no ids and go straight to the controller.
void LabSamplesHubPage::buildHub() {
    hub_ = new QWidget(this);
    hub_->setObjectName(QStringLiteral("lab.samples.hub"));
    hubColumn_ = design::flushColumn(hub_);
    QPointer<LabSamplesHubPage> self(this);
    LabSamplesHubController* hub = controller_.get();
    LabSamplesHubChromeCallbacks callbacks;
    callbacks.setTab = [hub](SamplesHubTab tab) { hub->setTab(tab); };
    callbacks.searchChanged = [self](const QString& text) {
        if (self) self->controller_->onSearchChanged(text, self->facilityId(), self->tenantId());
    };
    callbacks.scan = [self] {
        if (self) fireAndForget(self->scanIntoSearch(), QStringLiteral("lab.samples scan"));
    };
    callbacks.setDatePeriod = [self](LabHubDatePeriod period) {
        if (self) self->controller_->setDatePeriod(period, self->facilityId(), self->tenantId());
    };
    callbacks.setStatusFilter = [self](LabSampleStatusFilter filter) {
        if (self) self->controller_->setStatusFilter(filter, self->facilityId(), self->tenantId());
    };
    callbacks.clearFilters = [self] {
        if (!self) return;
        self->controller_->setDatePeriod(LabHubDatePeriod::all, self->facilityId(), self->tenantId());
        self->controller_->setStatusFilter(LabSampleStatusFilter::all, self->facilityId(), self->tenantId());
    };
    callbacks.setGroupByRequest = [hub](bool grouped) { hub->setGroupByRequest(grouped); };
    callbacks.registerSample = [self] {
        if (self) fireAndForget(self->registerSample(), QStringLiteral("lab.samples register"));
    };
    callbacks.refresh = [self] {
        if (self) self->reload();
    };
    callbacks.setViewMode = [hub](NuvraWorkbenchViewMode mode) { hub->setViewMode(mode); };
    chrome_ = new LabSamplesHubChrome(can("laboratory.sample.register"), std::move(callbacks), hub_);
    workbench_ = new LabSamplesWorkbench(hub_);
    reception_ = new FieldCollectionsReceptionView(hub_);
    scroll_ = design::makeFlatScrollArea(hub_);
    // Created without a parent: setWidget() below passes ownership to the scroll area.
    auto* scrolled = new QWidget;
    scrollColumn_ = design::flushColumn(scrolled);
    scroll_->setWidget(scrolled);
    hubColumn_->addWidget(chrome_);
    // The workbench, the reception view and the scroll area all have stretch 1, yet hidden widgets
    // take no space, so the visible one gets the height that the chrome leaves.
    hubColumn_->addWidget(workbench_, 1);
    hubColumn_->addWidget(reception_, 1);
    hubColumn_->addWidget(scroll_, 1);
    scroll_->hide();
    column_->addWidget(hub_);
}

// Moves the chrome and the workbench between two layouts. With one column both sit inside the
// scroll area and scroll together; otherwise the chrome stays fixed at the top of the hub and the
// workbench fills the rest. Calls that ask for the current arrangement return early, which matters
// because render() calls this on each pass.
void LabSamplesHubPage::placeChrome(bool oneColumn) {
    if (oneColumn == oneColumn_ && chrome_->parentWidget()) return;
    oneColumn_ = oneColumn;
    if (oneColumn) {
        scrollColumn_->addWidget(chrome_);
        scrollColumn_->addWidget(workbench_);
        scrollColumn_->addStretch(1);
        scroll_->show();
    } else {
        // The column is emptied but its widgets are kept, since they are placed again just below.
        // This also removes the stretch; otherwise each switch to cards would add another one.
        design::clearLayout(scrollColumn_, design::TakenWidgets::kept);
        // Positions 0 and 1 put both ahead of the reception view and the scroll area, which stay
        // in this column throughout.
        hubColumn_->insertWidget(0, chrome_);
        hubColumn_->insertWidget(1, workbench_, 1);
        scroll_->hide();
    }
}

// Brings the whole page in line with the controller, and can be called at any time and repeatedly.
// Missing ids are reported ahead of a missing permission, so a page lacking both shows the context
// message. In either case the hub is only hidden, so its widgets are there again when access
// returns.
void LabSamplesHubPage::render() {
    if (missingContext() || !can("laboratory.sample.view")) {
        const bool missing = missingContext();
        face_ = missing ? Face::missingContext : Face::accessDenied;
        panel_->setParams(
            missing ? design::NuvraEmptyStateParams{samplesHubText("error_missing_context"),
                                                    samplesHubText("error_missing_context"), QStringLiteral("domain_disabled")}
                    : design::NuvraEmptyStateParams{samplesHubText("error_access_denied"), samplesHubText("error_access_denied"),
                                                    QStringLiteral("lock_outline")});
        panel_->show();
        if (hub_) hub_->hide();
        return;
    }
    face_ = Face::hub;
    panel_->hide();
    if (!hub_) buildHub();
    hub_->show();
    const LabSamplesHubController& hub = *controller_;
    const bool registerTab = hub.activeTab() == SamplesHubTab::receivedRegistry;
    // The user's choice adjusted to the current width; the layout and the workbench follow this
    // mode.
    const NuvraWorkbenchViewMode mode = labSamplesEffectiveMode(hub.viewMode(), width());
    const bool cards = mode == NuvraWorkbenchViewMode::cards;
    // Cards grow to their natural height: they move into the one scrolling
    // column before they are built, and leave it only after the list
    // holds something else, so the window is never stretched on the way.
    if (registerTab && cards) placeChrome(true);
    const QList<LabSampleDTO> samples = hub.samples();
    LabSamplesHubChromeState chrome;
    chrome.activeTab = hub.activeTab();
    // The server-side total covers all pages, the list only the loaded one: with a total of 240
    // and 50 rows loaded the tab shows 240. When the total is 0 but 12 rows are loaded, it shows
    // 12.
    chrome.registerCount = hub.totalCount() >= 1 ? hub.totalCount() : int(samples.size());
    chrome.receptionCount = int(hub.readyTasks().size());
    chrome.datePeriod = hub.datePeriod();
    chrome.statusFilter = hub.statusFilter();
    // The chrome gets the chosen mode, not the effective one, so a narrow window does not make the
    // user's choice look changed.
    chrome.viewMode = hub.viewMode();
    chrome.groupByRequest = hub.groupByRequest();
    chrome.mayRegister = can("laboratory.sample.register");
    chrome_->render(chrome);
    workbench_->setVisible(registerTab);
    reception_->setVisible(!registerTab);
    if (!registerTab) {
        QPointer<LabSamplesHubPage> self(this);
        // The reception view gets a way to reload the hub, as its work can change what the
        // register lists.
        reception_->setInputs({hub.readyTasks(), hub.repository(), tenantId(), userId(), facilityId(), capabilities(), [self] {
                                   if (self) self->reload();
                               }});
        // The reception view lives outside the scroll area, so the chrome must be back in the
        // hub's own column. The return then skips the workbench, which is hidden on this tab.
        placeChrome(false);
        return;
    }
    // Tells a list that is empty because nothing matched from a register with nothing in it. A
    // search text, a period or a status other than "all" is enough.
    const bool activeFilters = !hub.searchText().isEmpty() || hub.datePeriod() != LabHubDatePeriod::all ||
                               hub.statusFilter() != LabSampleStatusFilter::all;
    LabSamplesWorkbenchState state;
    state.samples = samples;
    // Until the first load starts the list counts as loading, not as empty.
    state.loading = hub.isLoading() || firstLoadPending_;
    state.error = hub.loadError();
    state.viewMode = mode;
    state.groupByRequest = hub.groupByRequest();
    state.selectedIds = hub.selectedSampleIds();
    state.actionRunning = hub.isActionRunning();
    // Only one place may scroll: with cards it is the outer column, otherwise the body of the
    // workbench.
    state.bodyScrolls = !cards;
    state.capabilities = capabilities();
    state.activeFilters = activeFilters;
    // Registering from the empty list is offered only when no filter is set, since samples may
    // exist that the filter leaves out.
    state.mayRegisterFromEmpty = can("laboratory.sample.register") && !activeFilters;
    state.page = hub.page();
    state.totalPages = hub.totalPages();
    state.totalCount = hub.totalCount();
    state.pageSize = hub.pageSize();
    state.sort = sort_;
    workbench_->render(std::move(state), viewActions());
    if (!cards) placeChrome(false);
}

// Tries the cheap update first. If the register is not on screen, or the workbench answers that it
// could not show the changes in place, the whole page is rendered.
void LabSamplesHubPage::showSampleChanges(const QList<LabSampleDTO>& samples) {
    // Only the register's rows of these samples change; the rest of the hub stays.
    const bool registerShown = face_ == Face::hub && workbench_ && controller_->activeTab() == SamplesHubTab::receivedRegistry;
    if (!registerShown || !workbench_->showChanges(samples, controller_->selectedSampleIds())) render();
}

void LabSamplesHubPage::showActionRunning() {
    // Only the register shows whether an action runs; it updates in place.
    const bool registerShown = face_ == Face::hub && workbench_ && controller_->activeTab() == SamplesHubTab::receivedRegistry;
    if (registerShown) {
        workbench_->showActionRunning(controller_->isActionRunning());
    } else {
        render();
    }
}

// Built again at each render, so the permission test for assigning tasks is always current. The
// callbacks hold the page by QPointer and do nothing once it is gone.
LabSamplesViewActions LabSamplesHubPage::viewActions() {
    QPointer<LabSamplesHubPage> self(this);
    // Turns one of the page's coroutines into a callback for a row. The coroutine takes its sample
    // by value, so it keeps its own copy even if the list the reference came from is replaced
    // while a dialog is open.
    const auto run = [self](QCoro::Task<> (LabSamplesHubPage::*method)(LabSampleDTO)) {
        return [self, method](const LabSampleDTO& sample) {
            if (self) fireAndForget((self.data()->*method)(sample), QStringLiteral("lab.samples action"));
        };
    };
    LabSamplesViewActions a;
    a.openSample = [self](const LabSampleDTO& s) {
        if (self) self->openSample(s);
    };
    a.accept = run(&LabSamplesHubPage::acceptSample);
    a.receive = run(&LabSamplesHubPage::receiveSample);
    a.reject = run(&LabSamplesHubPage::rejectSample);
    a.retain = run(&LabSamplesHubPage::retainSample);
    a.consume = run(&LabSamplesHubPage::consumeSample);
    a.dispose = run(&LabSamplesHubPage::disposeSample);
    a.goToExecution = [self](const LabSampleDTO& s) {
        if (self) self->goToExecution(s);
    };
    // Both permissions are needed, as the task is created and assigned in one go. Otherwise the
    // callback stays unset.
    if (can("assignments.task.create") && can("assignments.task.assign")) {
        a.assignTask = [self](const LabSampleDTO& s) {
            if (self) self->assignTask(s);
        };
    }
    a.openRequest = [self](const QString& reference) {
        if (self) self->openRequest(reference);
    };
    LabSamplesHubController* hub = controller_.get();
    a.toggleSample = [hub](const QString& id) { hub->toggleSampleSelection(id); };
    a.toggleGroup = [hub](const QList<LabSampleDTO>& samples) { hub->toggleGroupSelection(samples); };
    a.clearSelection = [hub] { hub->clearSelection(); };
    a.acceptSelected = [self] {
        if (self) fireAndForget(self->acceptSelected(), QStringLiteral("lab.samples bulk accept"));
    };
    a.printSelected = [self] {
        if (self) self->printSelectedLabels();
    };
    a.acceptRequest = [self](const QString& uuid, const QString& title, int) {
        if (self) fireAndForget(self->acceptRequestSamples(uuid, title), QStringLiteral("lab.samples bulk accept"));
    };
    a.printRequest = [self](const QString& uuid, const QList<LabSampleDTO>& samples) {
        if (self) fireAndForget(self->printRequestLabels(uuid, samples), QStringLiteral("lab.samples labels"));
    };
    a.retry = [self] {
        if (self) self->reload();
    };
    a.registerSample = [self] {
        if (self) fireAndForget(self->registerSample(), QStringLiteral("lab.samples register"));
    };
    // The sort order belongs to the page, not the controller: changing it renders the samples
    // already loaded and starts no request.
    a.sortChanged = [self](std::optional<design::NuvraTableSort> sort) {
        if (!self) return;
        self->sort_ = std::move(sort);
        self->render();
    };
    a.pageChanged = [self](int page) {
        if (self) self->controller_->setPage(page, self->facilityId(), self->tenantId());
    };
    a.pageSizeChanged = [self](int size) {
        if (self) self->controller_->setPageSize(size, self->facilityId(), self->tenantId());
    };
    return a;
}

// Turns the result of an action into at most one message. A failure shows the controller's last
// failure text, or a general message if there is none. An action that was already running or whose
// controller was disposed stays silent, as the user has nothing to act on.
void LabSamplesHubPage::showOutcome(LabSampleActionOutcome outcome, const char* successKey) {
    switch (outcome) {
    case LabSampleActionOutcome::succeeded: toast(true, samplesHubText(successKey)); break;
    case LabSampleActionOutcome::missingContext: toast(false, samplesHubText("error_missing_context")); break;
    case LabSampleActionOutcome::failed: {
        const std::optional<LabFailure>& failure = controller_->lastFailure();
        toast(false, failure ? failure->text() : samplesHubText("msg_sample_action_failed"));
        break;
    }
    case LabSampleActionOutcome::alreadyRunning:
    case LabSampleActionOutcome::disposed: break;
    }
}

// Needs no input, so it skips actOnDialogInput() but keeps the same steps: check the context, run,
// test the page, report.
QCoro::Task<> LabSamplesHubPage::acceptSample(LabSampleDTO sample) {
    if (refusesWithoutContext()) co_return;
    QPointer<LabSamplesHubPage> self(this);
    auto run = controller_->acceptSample(facilityId(), sample.uuid, tenantId(), userId());
    const LabSampleActionOutcome outcome = co_await run;
    if (self) self->showOutcome(outcome, "msg_sample_accepted");
}

// Not a coroutine itself: it returns as soon as the started one first suspends, and its sample
// parameter ends then. The uuid is therefore copied into the lambda. The same holds for retain,
// consume and dispose below. The ids are read after the dialog closes, not when it opens.
QCoro::Task<> LabSamplesHubPage::rejectSample(LabSampleDTO sample) {
    return actOnDialogInput([this] { return showSampleRejectionDialog(this); },
                            [this, uuid = sample.uuid](const QString& reason) {
                                return controller_->rejectSample(facilityId(), uuid, tenantId(), userId(), reason);
                            },
                            "msg_sample_rejected");
}

QCoro::Task<> LabSamplesHubPage::retainSample(LabSampleDTO sample) {
    return actOnDialogInput([this] { return showSampleRetainDialog(this); },
                            [this, uuid = sample.uuid](const SampleRetainInput& input) {
                                return controller_->retainSample(facilityId(), uuid, tenantId(), userId(), input.storageLocation,
                                                                 input.retentionUntil, input.notes);
                            },
                            "msg_sample_retained");
}

// The dialog is told whether the user may override the block on destructive use; that right comes
// from its own permission or from "*". It is settled when the dialog opens.
QCoro::Task<> LabSamplesHubPage::consumeSample(LabSampleDTO sample) {
    return actOnDialogInput(
        [this] { return showSampleConsumeDialog(this, can("laboratory.sample.destructive_override") || can("*")); },
        [this, uuid = sample.uuid](const SampleConsumeInput& input) {
            return controller_->consumeSample(facilityId(), uuid, tenantId(), userId(), input.destructiveAuthorization,
                                              input.notes);
        },
        "msg_sample_consumed");
}

QCoro::Task<> LabSamplesHubPage::disposeSample(LabSampleDTO sample) {
    return actOnDialogInput([this] { return showSampleDisposeDialog(this); },
                            [this, uuid = sample.uuid](const SampleDisposeInput& input) {
                                return controller_->disposeSample(facilityId(), uuid, tenantId(), userId(), input.reason,
                                                                  input.documentReference, input.notes);
                            },
                            "msg_sample_disposed");
}

// The reception dialog does the work itself through the repository and returns the updated sample.
// The controller takes no part in this, so the page has to reload to show the new state.
QCoro::Task<> LabSamplesHubPage::receiveSample(LabSampleDTO sample) {
    if (refusesWithoutContext()) co_return;
    QPointer<LabSamplesHubPage> self(this);
    auto shown = SampleReceptionDialog::show(this, {sample, controller_->repository(), tenantId(), userId(), facilityId()});
    const std::optional<LabSampleDTO> updated = co_await shown;
    if (!self || !updated || !self->isVisible()) co_return;
    // The message follows the status the sample ended with, because one dialog can lead to
    // different results: accepted there gives the accepted message, not the received one.
    const char* key = updated->status == LabSampleStatus::received   ? "msg_sample_received"
                      : updated->status == LabSampleStatus::accepted ? "msg_sample_accepted"
                                                                     : "msg_sample_rejected";
    self->toast(true, samplesHubText(key));
    self->reload();
}

// The ids are copied before the dialog opens, so the number in its text and the samples sent stay
// the same even if the selection changes meanwhile.
QCoro::Task<> LabSamplesHubPage::acceptSelected() {
    const QStringList ids = controller_->selectedSampleIds();
    if (ids.isEmpty()) co_return;
    co_await bulkAccept(samplesHubText("dlg_bulk_accept_selected_desc", QStringLiteral("count"), QString::number(ids.size())),
                        std::nullopt, ids);
}

// A group without a request id is ignored, since the id is what tells the bulk call which samples
// to take.
QCoro::Task<> LabSamplesHubPage::acceptRequestSamples(QString requestUuid, QString label) {
    if (requestUuid.isEmpty()) co_return;
    co_await bulkAccept(samplesHubText("dlg_bulk_accept_request_desc", QStringLiteral("request"), label), requestUuid,
                        std::nullopt);
}

// Shared by both bulk actions: the callers set either the request id or the list of ids, and leave
// the other empty. The arguments are taken by value because they must outlast the dialog.
QCoro::Task<> LabSamplesHubPage::bulkAccept(QString description, std::optional<QString> requestUuid,
                                            std::optional<QStringList> ids) {
    if (refusesWithoutContext()) co_return;
    QPointer<LabSamplesHubPage> self(this);
    auto asked = showLabBulkAcceptDialog(this, description);
    const std::optional<LabBulkAcceptConfirmation> confirmed = co_await asked;
    if (!self || !confirmed) co_return;
    auto run = controller_->bulkAcceptSamples(facilityId(), confirmed->notes, requestUuid, ids, tenantId());
    const LabSampleBulkAcceptOutcome outcome = co_await run;
    if (!self) co_return;
    if (outcome.success && outcome.result) {
        // A successful call may still have accepted nothing. With a count of 0 the user reads that
        // no sample was accepted; with 3 the message carries the number 3.
        if (outcome.result->acceptedCount < 1) {
            self->toast(true, samplesHubText("msg_bulk_accept_none"));
        } else {
            self->toast(true, samplesHubText("msg_bulk_accept_success", QStringLiteral("count"),
                                             QString::number(outcome.result->acceptedCount)));
        }
    } else if (outcome.error) {
        self->toast(false, samplesHubText("msg_action_failed"));
    }
}

// Selection holds only ids while printing needs whole samples, so they are looked up in the loaded
// list. The labels therefore come out in list order, not in the order of selection. With no match
// no print dialog opens.
void LabSamplesHubPage::printSelectedLabels() {
    const QStringList ids = controller_->selectedSampleIds();
    std::vector<LabSampleDTO> chosen;
    for (const LabSampleDTO& sample : controller_->samples()) {
        if (ids.contains(sample.uuid)) chosen.push_back(sample);
    }
    if (chosen.empty()) return;
    fireAndForget(LabSampleLabelPrinting::showBatch(this, std::move(chosen), true), QStringLiteral("lab.samples labels"));
}

// The list shows one page, so the samples passed in may be only part of the request. If 20 of 30
// are on the page, the fetch brings all 30 to print. A missing context, an error or an empty
// answer leaves the 20 in place.
QCoro::Task<> LabSamplesHubPage::printRequestLabels(QString requestUuid, QList<LabSampleDTO> samples) {
    std::vector<LabSampleDTO> printed(samples.begin(), samples.end());
    QPointer<LabSamplesHubPage> self(this);
    if (!requestUuid.isEmpty() && !missingContext()) {
        // A local share of the repository keeps it alive during the fetch, even if the page and
        // its controller go away.
        const std::shared_ptr<ILabSampleRepository> repository = controller_->repository();
        try {
            auto fetch = repository->fetchFacilitySamples(facilityId(), requestUuid, tenantId());
            std::vector<LabSampleDTO> all = co_await fetch;
            if (!all.empty()) printed = std::move(all);
        } catch (...) {
            // The page's own samples of the request are printed instead.
        }
    }
    if (!self || printed.empty()) co_return;
    co_await LabSampleLabelPrinting::showBatch(self, std::move(printed), true);
}

QCoro::Task<> LabSamplesHubPage::scanIntoSearch() {
    return labScanIntoSearch(this, [this](const QString& code) {
        if (chrome_) {
            QLineEdit* edit = chrome_->searchBox()->lineEdit();
            // Blocked so that filling in the code does not also send the edit's change signal; the
            // search is started once, directly, below.
            const QSignalBlocker quiet(edit);
            edit->setText(code);
        }
        controller_->setSearchImmediate(code, facilityId(), tenantId());
    });
}

// Inside a shell this only navigates to the intake screen and does not wait for a result.
// Elsewhere it opens the intake dialog and handles the result here. The message and labels need a
// visible page, but the reload happens either way.
QCoro::Task<> LabSamplesHubPage::registerSample() {
    if (refusesWithoutContext()) co_return;
    if (LabShellState* shell = LabShellScope::of(this)) {
        shell->navigateTo(QStringLiteral("lab.samples.intake"));
        co_return;
    }
    QPointer<LabSamplesHubPage> self(this);
    auto shown = LabSampleIntakeDialog::showDirect(this, facilityId(), controller_->repository(), tenantId(), userId());
    const std::optional<LabSampleIntakeResult> result = co_await shown;
    if (!self || !result) co_return;
    if (self->isVisible()) {
        // No created sample in the answer: the message without a barcode.
        QString message = samplesHubText("msg_sample_created_successfully");
        if (const std::optional<LabSampleDTO> first = result->sample()) message += QStringLiteral(": ") + first->barcode;
        self->toast(true, message);
        if (result->shouldPrintLabels) {
            // Not awaited, so the reload below starts while the label dialog is still open.
            fireAndForget(LabSampleLabelPrinting::showBatch(self, result->samples), QStringLiteral("lab.samples labels"));
        }
    }
    self->reload();
}

// In a shell the sample travels as a navigation argument. Otherwise the detail screen opens as a
// window of its own.
void LabSamplesHubPage::openSample(const LabSampleDTO& sample) {
    if (LabShellState* shell = LabShellScope::of(this)) {
        shell->navigateTo(QStringLiteral("lab.samples.detail"),
                          QVariantMap{{QStringLiteral("sample"), QVariant::fromValue(sample)}});
        return;
    }
    auto* screen = new LabSampleDetailScreen(sample);
    // The screen has no parent to delete it, so closing must do so. Its destruction is also the
    // signal that triggers the reload, which picks up changes made there.
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setWindowModality(Qt::WindowModal);
    QPointer<LabSamplesHubPage> self(this);
    connect(screen, &QObject::destroyed, this, [self] {
        if (self) self->reload();
    });
    screen->resize(900, 700);
    screen->show();
}

void LabSamplesHubPage::openRequest(const QString& reference) { openLabRequestDetail(this, reference); }

// Only possible inside a shell. The request number serves as both search text and highlight, the
// barcode only as highlight. Blank values are left out: a sample without a number but with barcode
// "B7" opens the execution screen unfiltered, passing just "B7" to highlight.
void LabSamplesHubPage::goToExecution(const LabSampleDTO& sample) {
    LabShellState* shell = LabShellScope::of(this);
    if (!shell) return;
    QVariantMap args;
    const QString number = sample.requestNumber.value_or(QString()).trimmed();
    if (!number.isEmpty()) {
        args.insert(QStringLiteral("search"), number);
        args.insert(QStringLiteral("highlightRequestNumber"), number);
    }
    const QString barcode = sample.barcode.trimmed();
    if (!barcode.isEmpty()) args.insert(QStringLiteral("highlightSampleBarcode"), barcode);
    shell->navigateTo(QStringLiteral("lab.execution"), args);
}

// The task is tied to the sample by resource type and uuid; the barcode in the title is there for
// people to read.
void LabSamplesHubPage::assignTask(const LabSampleDTO& sample) {
    const QString title = samplesHubText("task_follow_sample") + QLatin1Char(' ') + sample.barcode;
    fireAndForget(TaskLauncher::assignResource(this, title, QStringLiteral("laboratory.sample"), sample.uuid),
                  QStringLiteral("lab.samples assign task"));
}

}  // namespace nuvra::lab
