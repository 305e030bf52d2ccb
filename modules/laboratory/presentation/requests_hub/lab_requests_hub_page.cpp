/*
 * Shows the laboratory's requests behind two gates, a usable facility id and the view right, with
 * one controller holding the data and filters. The controller's changed signal runs render(),
 * which shows either a message panel or the hub; renderContent() then picks one face of the hub's
 * stack. Filter controls call the controller rather than touch the views. Being shown or given a
 * new parent reads the ids and rights again, since both can come from the shell around the page.
 * face_ records the last choice, and resizeEvent() uses it to tell whether a redraw is due.
 */
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_page.h"
#include "modules/laboratory/presentation/hubs/lab_hub_frame.h"

#include "modules/laboratory/presentation/hubs/lab_hub_date_filter.h"
#include "modules/laboratory/presentation/hubs/lab_record_scanner.h"
#include "modules/laboratory/presentation/request_status/lab_request_status_presentation_mapper.h"
#include "modules/laboratory/presentation/requests_hub/lab_request_card.h"
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_texts.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/common/placeholder_ids.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/design_system/components/workbench/filter_trigger.h"
#include "platform/design_system/components/workbench/nuvra_filter_sheet.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/components/workbench/nuvra_workbench_toolbar.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"
#include "platform/tasks/contracts/task_launcher.h"

#include <QEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

namespace M = LabRequestStatusPresentationMapper;

// Width in pixels from which the automatic view mode shows the table: 899 gives cards, 900 gives
// the table. renderContent() and resizeEvent() must share this limit, or a resize could cross it
// without a redraw.
constexpr int kWideFrom = 900;

// Turns an empty string into no value, so that callers need to test only the optional.
std::optional<QString> nonEmpty(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text;
}

// A placeholder id means none.
std::optional<QString> usable(const std::optional<QString>& id) {
    // The null test has to come first, as the id is dereferenced right after it.
    if (!id || isMissingOrPlaceholderId(*id)) return std::nullopt;
    return id;
}

// Each comparison yields 0 or 1, so the result runs from 0 to 3. With the period and delivery mode
// on all and the status on draft it is 1. Search text is not counted.
int activeFilterCount(const LabRequestsHubController& hub) {
    return int(hub.datePeriod() != LabHubDatePeriod::all) + int(hub.statusFilter() != LabRequestStatusFilter::all) +
           int(hub.deliveryModeFilter() != LabDeliveryModeFilter::all);
}

// Takes the array by reference so that its length N is deduced and no count has to be passed. The
// options keep the order of the array, and each label is looked up at the time of the call.
template <typename T, size_t N>
std::vector<design::NuvraDropdownOption<T>> optionsOf(const T (&members)[N], QString (*label)(T)) {
    std::vector<design::NuvraDropdownOption<T>> options;
    for (T member : members) options.push_back({member, label(member)});
    return options;
}

}  // namespace

// From here on only inputs_ may be read, because the parameter inputs has been moved from.
LabRequestsHubPage::LabRequestsHubPage(LabRequestsHubPageInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("lab.requests"));
    // The controller starts with the page's own ids; the effective ones
    // follow through updateContext.
    controller_ = std::make_unique<LabRequestsHubController>(inputs_.facilityId, inputs_.initialStatusFilter, inputs_.tenantId,
                                                             inputs_.userId, inputs_.services);
    auto* column = design::flushColumn(this);
    // render() uses the panel on each run, so it must exist before the controller's signals are
    // connected and before refreshContext() runs.
    panel_ = new design::NuvraEmptyState({}, this);
    panel_->setObjectName(QStringLiteral("lab.requests.panel"));
    column->addWidget(panel_);
    connect(controller_.get(), &LabRequestsHubController::changed, this, &LabRequestsHubPage::render);
    // A failed reload only raises a snack bar; this handler leaves the current face as it is. The
    // error face is chosen in renderContent() from the controller's error state instead.
    connect(controller_.get(), &LabRequestsHubController::reloadFailed, this, [this] {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::warning, hubText("msg_failed_to_load_requests"));
    });
    // Both loads start after the signals are connected, so that a change they report reaches
    // render().
    fireAndForget(controller_->loadViewModePreference(), QStringLiteral("lab.requests view mode"));
    fireAndForget(controller_->loadRequests(), QStringLiteral("lab.requests load"));
    // Hands the effective ids to the controller and draws the first face, so the page has a state
    // before any load has finished.
    refreshContext();
}

// The controller is told to stop while it is still whole; the unique_ptr destroys it only after
// this body has run.
LabRequestsHubPage::~LabRequestsHubPage() { controller_->dispose(); }

// Resolves each id separately, in the order page input, shell, signed-in identity. With no page
// input, a shell facility of fac-1 wins over the identity's facility, while an empty shell value
// falls through to it. Tenant and user may therefore come from different sources.
LabRequestsHubPage::Ids LabRequestsHubPage::effectiveIds() const {
    const LabShellState* shell = LabShellScope::of(this);
    // Both the shell and the identity context may be absent, so each read below falls back to an
    // empty string, which pick() treats as no value.
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    const auto pick = [](const std::optional<QString>& own, const QString& shellValue, const QString& contextValue) {
        // Any value set on the page wins here, before it is checked for being a placeholder.
        if (own) return own;
        if (!shellValue.isEmpty()) return std::optional<QString>(shellValue);
        return nonEmpty(contextValue);
    };
    Ids ids;
    ids.tenant = pick(inputs_.tenantId, shell ? shell->tenantId() : QString(), context ? context->execution.tenantId : QString());
    ids.facility =
        pick(inputs_.facilityId, shell ? shell->facilityId() : QString(), context ? context->execution.facilityId : QString());
    ids.user = pick(inputs_.userId, shell ? shell->userId() : QString(), context ? context->identity.userId : QString());
    // Placeholders are dropped after the choice, not during it: a chosen placeholder ends as none
    // and does not fall back to the next source. The user id is passed on unchecked.
    ids.facility = usable(ids.facility);
    ids.tenant = usable(ids.tenant);
    return ids;
}

// The controller gets the new ids before the page is drawn. render() is called directly because
// the rights are read from the shell, which the controller is not given, so a change of rights
// alone need not produce a signal.
void LabRequestsHubPage::refreshContext() {
    const Ids ids = effectiveIds();
    controller_->updateContext(ids.facility, ids.tenant, ids.user);
    render();
}

// The shell is looked up on each call, so the answer follows the page when it moves to another
// parent. Without a shell the result is false whatever the capability.
bool LabRequestsHubPage::can(const char* capability) const {
    // Outside a laboratory shell no laboratory right counts.
    return LabShellScope::of(this) && labHasCapability(this, QString::fromLatin1(capability));
}

// Assigning means creating a task and giving it to someone, so either right alone is not enough.
bool LabRequestsHubPage::canAssign() const { return can("assignments.task.create") && can("assignments.task.assign"); }

// Builds the callbacks handed to the table and the cards. They hold a QPointer because the views
// keep copies of them, and a call that comes after the page is gone must do nothing.
LabRequestsHubActions LabRequestsHubPage::actions() {
    QPointer<LabRequestsHubPage> self(this);
    LabRequestsHubActions a;
    a.openDetail = [self](const LaboratoryRequestDTO& r) {
        if (self) self->openDetail(r);
    };
    // Without the rights the callback stays unset, and that is how the views know to leave out the
    // row actions and the card menu.
    if (canAssign()) {
        a.assignTask = [self](const LaboratoryRequestDTO& r) {
            if (self) self->assignTask(r);
        };
    }
    return a;
}

// Passes the whole request along with its id, so the detail page can be given data already loaded
// here and still has the id by itself. Outside a shell there is nowhere to navigate and the call
// does nothing.
void LabRequestsHubPage::openDetail(const LaboratoryRequestDTO& request) {
    if (LabShellState* shell = LabShellScope::of(this)) {
        shell->navigateTo(
            QStringLiteral("lab.requests.detail"),
            QVariantMap{{QStringLiteral("request"), QVariant::fromValue(request)}, {QStringLiteral("requestUuid"), request.id}});
    }
}

void LabRequestsHubPage::openCreate() {
    if (LabShellState* shell = LabShellScope::of(this)) shell->navigateTo(QStringLiteral("lab.requests.create"));
}

void LabRequestsHubPage::assignTask(const LaboratoryRequestDTO& request) {
    // The title is the localized phrase, a space and the request number, for instance the phrase
    // followed by LAB-002. The task itself is tied to the request by its id, not by this text.
    const QString title = hubText("task_follow_request") + QLatin1Char(' ') + request.requestNumber;
    fireAndForget(TaskLauncher::assignResource(this, title, QStringLiteral("laboratory.request"), request.id),
                  QStringLiteral("lab.requests assign task"));
}

// Scans a code, resolves it to a request and opens the detail. The page can be destroyed during
// either wait, so self is tested after each co_await before any member is used.
QCoro::Task<> LabRequestsHubPage::scanRequest() {
    QPointer<LabRequestsHubPage> self(this);
    // The shared pointer keeps the scanner alive through the wait, even if another one is made
    // current meanwhile.
    const std::shared_ptr<LabRecordScanner> scanner = LabRecordScanner::current();
    auto scan = scanner->scan(this, {QStringLiteral("laboratory.request")});
    const std::optional<QString> id = co_await scan;
    // No value means the scanner was dismissed; that and an empty id end quietly, without a
    // message. self is tested first because everything after this line uses the page.
    if (!self || !id || id->isEmpty()) co_return;
    auto resolve = controller_->resolveRequestByUuid(*id);
    const std::optional<LaboratoryRequestDTO> found = co_await resolve;
    if (!self) co_return;
    // An id that was read but matches no request does get a message, as the user would otherwise
    // see nothing happen after a scan.
    if (!found) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::info, nuvra::tr("idv_scanner_not_found"));
        co_return;
    }
    openDetail(*found);
}

// Creates the toolbar and the stack of faces. render() calls it only while hub_ is null, so it
// runs at most once per page and its widgets are reused afterwards; renderContent() fills in
// whatever changes.
void LabRequestsHubPage::buildHub() {
    hub_ = new QWidget(this);
    hub_->setObjectName(QStringLiteral("lab.requests.hub"));
    auto* column = design::flushColumn(hub_);
    LabRequestsHubController* hub = controller_.get();
    QPointer<LabRequestsHubPage> self(this);

    design::NuvraSearchBoxParams searchParams;
    searchParams.hint = hubText("search_placeholder");
    searchParams.onChanged = [hub](const QString& text) { hub->onSearchChanged(text); };
    searchParams.onScan = [self] {
        if (self) fireAndForget(self->scanRequest(), QStringLiteral("lab.requests scan"));
    };
    searchParams.scanTooltip = nuvra::tr("idv_scanner_action_scan");
    search_ = new design::NuvraSearchBox(std::move(searchParams));

    dateFilter_ = new LabHubDateFilter(hub->datePeriod(), [hub](LabHubDatePeriod p) { hub->onDatePeriodChanged(p); });
    // The dropdowns start without options or selection; renderContent() sets both, and does so
    // before the hub is first painted because render() calls it right after buildHub().
    statusDropdown_ = new design::NuvraDropdown<LabRequestStatusFilter>({}, &M::getLocalizedStatusFilterLabel);
    statusDropdown_->setObjectName(QStringLiteral("lab.requests.status_filter"));
    deliveryDropdown_ = new design::NuvraDropdown<LabDeliveryModeFilter>({}, &M::getLocalizedDeliveryModeFilterLabel);
    deliveryDropdown_->setObjectName(QStringLiteral("lab.requests.delivery_filter"));

    std::vector<QWidget*> actionWidgets;
    // The right is read while the hub is being built, and create_ stays null without it, which
    // createButton() passes on to its callers.
    if (can("laboratory.request.create")) {
        design::NuvraButtonParams createParams;
        createParams.label = hubText("btn_create_new_request");
        createParams.icon = QStringLiteral("add");
        createParams.onPressed = [self] {
            if (self) self->openCreate();
        };
        create_ = new design::NuvraButton(std::move(createParams));
        create_->setObjectName(QStringLiteral("lab.requests.create"));
        actionWidgets.push_back(create_);
    }
    actionWidgets.push_back(labHubRefreshButton(QStringLiteral("lab.requests.refresh"), hubText("lbl_refresh"), [hub] {
        fireAndForget(hub->loadRequests(), QStringLiteral("lab.requests refresh"));
    }));
    // The selector starts from the controller's current mode. A choice goes back through
    // setViewMode(), so the view changes by way of the controller and not here.
    viewSelector_ = labHubViewSelector(hub->viewMode(), [hub](NuvraWorkbenchViewMode mode) {
        fireAndForget(hub->setViewMode(mode), QStringLiteral("lab.requests view"));
    });
    // The filter count given here is only the starting value; renderContent() updates it on each
    // run through the toolbar's filter trigger.
    toolbar_ = labHubToolbar(
        search_, {dateFilter_, statusDropdown_, deliveryDropdown_}, std::move(actionWidgets), viewSelector_,
        activeFilterCount(*hub), [hub] { hub->resetFilters(); }, hub_);
    column->addWidget(toolbar_);

    content_ = new QStackedWidget(hub_);
    // The stretch of 1 gives the stack the height that the toolbar leaves free.
    column->addWidget(content_, 1);
    spinner_ = labHubSpinnerFace();
    errorState_ = new design::NuvraEmptyState(
        {hubText("lbl_error"), hubText("msg_failed_to_load_requests"), QStringLiteral("error_outline"), hubText("lbl_retry"),
         [hub] { fireAndForget(hub->loadRequests(), QStringLiteral("lab.requests retry")); }});
    errorState_->setObjectName(QStringLiteral("lab.requests.error"));
    // Left blank because its text and button depend on the filters and rights in force, which
    // renderContent() checks each time the list is empty.
    emptyState_ = new design::NuvraEmptyState({});
    emptyState_->setObjectName(QStringLiteral("lab.requests.empty"));
    table_ = new LabRequestsTable();
    table_->setObjectName(QStringLiteral("lab.requests.table"));

    // Only the scroll area goes into the stack below. The grid and pager are kept as members so
    // that renderContent() can refill them.
    const LabHubCardsFace cards = buildLabHubCardsFace<LaboratoryRequestDTO>(QStringLiteral("lab.requests.cards"));
    cardsScroll_ = cards.scroll;
    grid_ = cards.grid;
    cardsPager_ = cards.pager;

    // The casts give the braced list a single element type, without which the loop would not
    // compile. QStackedWidget takes ownership of each widget added.
    for (QWidget* w : {spinner_, static_cast<QWidget*>(errorState_), static_cast<QWidget*>(emptyState_),
                       static_cast<QWidget*>(table_), static_cast<QWidget*>(cardsScroll_)}) {
        content_->addWidget(w);
    }
    // The hub joins the panel in the page's own column; render() sees to it that just one of the
    // two is visible.
    layout()->addWidget(hub_);
}

// Decides between panel and hub, and may be run at any time as it starts from the current ids and
// rights. The facility is tested before the right, so a page that lacks both reports the missing
// context.
void LabRequestsHubPage::render() {
    const Ids ids = effectiveIds();
    const bool hasFacility = ids.facility.has_value();
    if (!hasFacility || !can("laboratory.request.view")) {
        face_ = hasFacility ? Face::accessDenied : Face::missingContext;
        panel_->setParams(
            hasFacility ? design::NuvraEmptyStateParams{hubText("error_access_denied"), hubText("error_access_denied_desc"),
                                                        QStringLiteral("lock_outline")}
                        : design::NuvraEmptyStateParams{hubText("error_missing_context"), hubText("error_missing_context_desc"),
                                                        QStringLiteral("domain_disabled")});
        panel_->show();
        // The hub is hidden and not destroyed, so its widgets are ready again once a facility and
        // the right are back.
        if (hub_) hub_->hide();
        return;
    }
    panel_->hide();
    // Built on the first run that passes both gates. Until then toolbar(), table() and the other
    // hub accessors return null.
    if (!hub_) buildHub();
    hub_->show();
    renderContent();
}

// Needs buildHub() to have run. The faces are tried in a fixed order, loading, error, empty and
// then data, and the first that applies ends the method.
void LabRequestsHubPage::renderContent() {
    LabRequestsHubController& hub = *controller_;
    // The filter controls are updated before the early returns below, so that they show the
    // filters in force during loading, on an error and for an empty list too.
    dateFilter_->setSelected(hub.datePeriod());
    statusDropdown_->setParams({hubText("th_status"), hub.statusFilter(),
                                optionsOf(kLabRequestStatusFilters, &M::getLocalizedStatusFilterLabel),
                                [h = &hub](const LabRequestStatusFilter& f) { h->onStatusFilterChanged(f); },
                                hubText("filter_all_statuses"), QString(), design::NuvraDropdownStyle::filter, 190.0, 190.0});
    deliveryDropdown_->setParams({hubText("th_delivery_mode"), hub.deliveryModeFilter(),
                                  optionsOf(kLabDeliveryModeFilters, &M::getLocalizedDeliveryModeFilterLabel),
                                  [h = &hub](const LabDeliveryModeFilter& f) { h->onDeliveryModeFilterChanged(f); },
                                  hubText("filter_all_delivery_modes"), QString(), design::NuvraDropdownStyle::filter,
                                  // Room for its longest caption in every language: a cut one hides the filter in force.
                                  190.0, 320.0});
    // The parameters are read, changed and written back so that the callback set in buildHub() is
    // kept.
    design::NuvraViewModeSelectorParams selector = viewSelector_->selectorParams();
    selector.selected = hub.viewMode();
    viewSelector_->setSelectorParams(std::move(selector));
    toolbar_->filterTrigger()->setActiveCount(activeFilterCount(hub));

    // Loading comes before the error and count checks, so the spinner wins over whatever an
    // earlier load left behind.
    if (hub.isLoading()) {
        face_ = Face::loading;
        content_->setCurrentWidget(spinner_);
        return;
    }
    if (hub.error()) {
        face_ = Face::error;
        content_->setCurrentWidget(errorState_);
        return;
    }
    // This is the count across all pages after filtering, so zero can mean either no requests or
    // none that match; the branches below tell the two apart.
    const int total = hub.totalFilteredCount();
    if (total == 0) {
        face_ = Face::empty;
        QPointer<LabRequestsHubPage> self(this);
        // With filters in force even a user who may create requests gets no create button here,
        // since the list may be empty only because of the filters.
        if (hub.isFiltered()) {
            emptyState_->setParams(
                {hubText("empty_filtered_title"), hubText("empty_filtered_desc"), QStringLiteral("search_off")});
        } else if (can("laboratory.request.create")) {
            emptyState_->setParams({hubText("empty_requests_title"), hubText("empty_requests_desc"),
                                    QStringLiteral("inbox_outlined"), hubText("btn_create_new_request"), [self] {
                                        if (self) self->openCreate();
                                    }});
        } else {
            emptyState_->setParams(
                {hubText("empty_requests_title"), hubText("empty_requests_desc"), QStringLiteral("inbox_outlined")});
        }
        content_->setCurrentWidget(emptyState_);
        return;
    }
    const NuvraWorkbenchViewMode mode = hub.viewMode();
    // The mode is passed along with the width because only the automatic mode depends on it: a
    // stored cards mode keeps the cards even at 1400 pixels.
    const bool useTable = labHubShowsTable(mode, width(), kWideFrom);
    // Rebuilt on each run, so the row and card actions match the rights held now.
    const LabRequestsHubActions a = actions();
    if (useTable) {
        face_ = Face::table;
        table_->setParams(labRequestsTableParams(hub, a));
        content_->setCurrentWidget(table_);
        return;
    }
    face_ = Face::cards;
    // The factory captures the actions by value, so it does not depend on this method's local
    // variable.
    grid_->setItems(labHubCards<LaboratoryRequestDTO>(
        hub.paginatedRequests(),
        [a](QWidget* parent, const LaboratoryRequestDTO& r) { return static_cast<QWidget*>(new LabRequestCard(r, a, parent)); }));
    cardsPager_->setParams(
        labHubPagerParams(&hub, hub.currentPage(), hub.totalPages(), total, hub.pageSize(), hubText("lbl_items_per_page")));
    content_->setCurrentWidget(cardsScroll_);
}

// Redraws only when the width crosses kWideFrom in automatic mode. Going from 899 to 900 with
// cards shown makes wide true while the face is not the table, so render() runs; going on to 950
// finds them in agreement and does nothing.
void LabRequestsHubPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = width() >= kWideFrom;
    // The other faces do not depend on the width, so resizing them needs no redraw.
    if (face_ == Face::table || face_ == Face::cards) {
        if ((face_ == Face::table) != wide && controller_->viewMode() == NuvraWorkbenchViewMode::automatic) render();
    }
}

// No signal of the shell or the identity is connected, so each showing is used to pick up ids and
// rights that changed while the page was hidden.
void LabRequestsHubPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshContext();
}

void LabRequestsHubPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new parent can mean another shell or none, which changes the ids as well as the rights.
    // The base class handles the event first.
    if (event->type() == QEvent::ParentChange) refreshContext();
}

}  // namespace nuvra::lab
