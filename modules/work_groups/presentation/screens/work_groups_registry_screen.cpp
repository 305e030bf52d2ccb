/*
 * Runs the work groups screen: it reads the facilities, then the groups of the chosen one, and
 * shows them as a table or cards. State lives in the members, and render() carries it into the
 * widgets, so a change is made by setting a member and then rendering or loading. Search, sort and
 * view mode work on the groups already read, while the facility and status filter cause a new
 * request. The loads and actions are coroutines that may outlive the screen, so after each wait
 * they check a QPointer before touching it.
 */
#include "modules/work_groups/presentation/screens/work_groups_registry_screen.h"

#include "modules/work_groups/presentation/common/work_groups_ui.h"
#include "modules/work_groups/presentation/dialogs/work_group_form_dialog.h"
#include "modules/work_groups/presentation/dialogs/work_group_members_dialog.h"
#include "modules/work_groups/presentation/screens/work_groups_cards_view.h"
#include "modules/work_groups/presentation/screens/work_groups_table_view.h"
#include "platform/common/async.h"
#include "platform/common/call_outcome.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/facility/nuvra_facility_selector.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra {

using namespace work_groups_ui;
namespace rules = work_groups_registry;

namespace {

// Both limits are compared with the screen's own width after 32 pixels are added, so the header
// turns narrow below 832 and the toolbar below 712.
constexpr int kHeaderBreakpoint = 800;
constexpr int kToolbarBreakpoint = 680;
// Facilities are read a page of 100 at a time; this bounds a server that never ends.
constexpr int kMaxFacilityPages = 100;

QWidget* card(QWidget* content, QWidget* parent) {
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    return new design::NuvraCard(content, params, parent);
}

// Equal stretches above and below keep the content in the middle. The layout gives the content its
// parent, so callers may pass a widget without one.
QWidget* centred(QWidget* content, QWidget* parent) {
    auto* host = new QWidget(parent);
    auto* column = new QVBoxLayout(host);
    column->addStretch(1);
    column->addWidget(content, 0, Qt::AlignCenter);
    column->addStretch(1);
    return host;
}

}  // namespace

WorkGroupsRegistryScreen::WorkGroupsRegistryScreen(std::optional<QString> facilityId, QWidget* parent)
    : WorkGroupsRegistryScreen(std::move(facilityId), WorkGroupFacadeService(), std::make_shared<FacilityService>(), parent) {}

WorkGroupsRegistryScreen::WorkGroupsRegistryScreen(std::optional<QString> facilityId, WorkGroupFacadeService groups,
                                                   std::shared_ptr<FacilityService> facilities, QWidget* parent)
    : QWidget(parent), service_(std::move(groups)), facilityService_(std::move(facilities)), argument_(std::move(facilityId)) {
    setObjectName(QStringLiteral("work_groups_registry_screen"));
    // The order matters: render() uses the widgets that build() creates, and start() runs at once
    // up to its first wait, rendering on the way.
    build();
    render();
    fireAndForget(start(), QStringLiteral("work groups start"));
}

// The cancel text belongs to the platform's translations, the other keys to this module's.
// runAction hands this function to the confirmation rules, which know nothing of the two sources.
QString WorkGroupsRegistryScreen::text(const char* key) {
    return QLatin1String(key) == QLatin1String("btn_cancel") ? platformTr(key) : wgTr(key);
}

QCoro::Task<> WorkGroupsRegistryScreen::start() {
    QPointer<WorkGroupsRegistryScreen> self(this);
    const auto& runtime = PlatformIdentityRuntime::instance().currentContext();
    // Without a runtime context both ids are empty, so the default tenant stays and the facility
    // comes from the argument or, later, from the list.
    context_ = rules::initialContext(argument_, runtime ? runtime->execution.organizationId : QString(),
                                     runtime ? runtime->execution.facilityId : QString());
    // The groups wait for the facilities because that load may still choose the facility and
    // correct the tenant. If it fails, a facility already known from the argument or the context
    // is used all the same.
    auto loading = loadFacilities();
    co_await std::move(loading);
    if (!self) co_return;
    started_ = true;
    if (context_.facilityId.isEmpty()) {
        render();
        co_return;
    }
    auto groups = loadWorkGroups();
    co_await std::move(groups);
}

QCoro::Task<> WorkGroupsRegistryScreen::loadFacilities() {
    QPointer<WorkGroupsRegistryScreen> self(this);
    loadingFacilities_ = true;
    render();
    // The local copy keeps the service alive through all pages even if the screen is destroyed
    // meanwhile.
    std::shared_ptr<FacilityService> service = facilityService_;
    std::vector<FacilityDTO> all;
    bool failed = false;
    try {
        for (int page = 1; page <= kMaxFacilityPages; ++page) {
            FacilityFilter filter = FacilityFilter::firstPage(100);
            filter.mode = RegistryMode::global;
            filter.page = page;
            auto reading = service->load(filter);
            RegistryResult<FacilityDTO> result = co_await std::move(reading);
            for (FacilityDTO& facility : result.items) all.push_back(std::move(facility));
            // Moving the facilities out leaves the vector's size as it was, so empty() still tells
            // whether the page brought anything. An empty page ends the loop even if the server
            // claims there are more.
            if (!result.hasNext || result.items.empty()) break;
        }
    } catch (...) {
        failed = true;
    }
    if (!self) co_return;
    loadingFacilities_ = false;
    // After a failure the pages read so far are dropped, and the former facilities and context
    // stay.
    if (!failed) {
        facilities_ = std::move(all);
        context_ = rules::afterFacilitiesLoaded(context_, facilities_);
    }
    render();
}

QCoro::Task<> WorkGroupsRegistryScreen::loadWorkGroups() {
    if (context_.facilityId.isEmpty()) co_return;
    QPointer<WorkGroupsRegistryScreen> self(this);
    // Each load takes a new number. If load 1 answers after load 2 has started, it finds 2 in the
    // member and stops; loadingGroups_ stays true because load 2 still has to finish. This keeps a
    // late answer for an earlier facility or filter off the screen.
    const quint64 generation = ++loadGeneration_;
    loadingGroups_ = true;
    error_.reset();
    render();
    WorkGroupListOptions options;
    options.facilityId = context_.facilityId;
    // "ALL" is a value of the dropdown only; the request then carries no status at all.
    if (status_ != QLatin1String("ALL")) options.status = status_;
    WorkGroupFacadeService service = service_;
    auto listing = outcomeOf(service.getWorkGroups(context_.tenantId, options));
    CallOutcome<std::vector<WorkGroupDTO>> groups = co_await std::move(listing);
    if (!self || generation != loadGeneration_) co_return;
    loadingGroups_ = false;
    // The outcome carries a failure as a value, so it is tested before the groups are taken out.
    // On failure the former groups_ stay in place, hidden behind the error page until a load
    // succeeds.
    if (groups.failure) {
        error_ = nuvra::errorText(groups.failure);
    } else {
        groups_ = std::move(*groups.value);
    }
    render();
}

std::vector<WorkGroupDTO> WorkGroupsRegistryScreen::displayedGroups() const {
    return rules::displayedGroups(groups_, search_, sort_);
}

void WorkGroupsRegistryScreen::setSearchQuery(const QString& query) {
    search_ = query;
    render();
}

// The server does the filtering by status, so a change needs a new load, unlike the search.
void WorkGroupsRegistryScreen::setStatusFilter(const QString& status) {
    status_ = status;
    fireAndForget(loadWorkGroups(), QStringLiteral("work groups load"));
}

void WorkGroupsRegistryScreen::setViewMode(NuvraWorkbenchViewMode mode) {
    viewMode_ = mode;
    render();
}

void WorkGroupsRegistryScreen::setTableSort(std::optional<design::NuvraTableSort> sort) {
    sort_ = std::move(sort);
    render();
}

void WorkGroupsRegistryScreen::chooseFacility(const QString& id) {
    if (id.isEmpty()) return;
    // The context has to be stored before the load starts, because the load reads the facility and
    // tenant from it.
    context_ = rules::afterFacilityChosen(context_, facilities_, id);
    fireAndForget(loadWorkGroups(), QStringLiteral("work groups load"));
}

// The order decides what wins: loading hides an old error, and an error hides the groups still
// held from before. A search without a match leads to the empty page just as an empty facility
// does.
WorkGroupsRegistryScreen::Body WorkGroupsRegistryScreen::body() const {
    if (loadingFacilities_ || loadingGroups_) return Body::loading;
    if (error_) return Body::error;
    if (displayedGroups().empty()) return Body::empty;
    const QWidget* frame = window();
    // The view mode goes by the width of the whole window, whereas the header and toolbar go by
    // the width of this screen.
    const auto mode = rules::effectiveViewMode(viewMode_, frame ? frame->width() : width());
    return mode == NuvraWorkbenchViewMode::cards ? Body::cards : Body::table;
}

void WorkGroupsRegistryScreen::build() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* column = new QVBoxLayout(this);
    const int gap = int(theme.spacing.md);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(gap);
    column->addWidget(buildHeader());
    column->addWidget(buildToolbar());
    column->addWidget(buildBody(), 1);
}

QWidget* WorkGroupsRegistryScreen::buildHeader() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* content = new QWidget;
    // The grid stays empty here; arrangeHeader() places the widgets once the width is known. The
    // selectors and the create button start with empty parameters, which render() fills.
    headerGrid_ = new QGridLayout(content);
    headerGrid_->setContentsMargins(0, 0, 0, 0);
    titleBlock_ = new QWidget(content);
    auto* titleRow = design::flushRow(titleBlock_);
    titleRow->addWidget(iconTile(QStringLiteral("groups"), theme, titleBlock_, 44));
    auto* texts = new QVBoxLayout;
    QLabel* title = plainLabel(wgTr("eaNavWorkGroups"), titleBlock_, QStringLiteral("work_groups_title"));
    title->setFont(design::themeFont(theme, theme.type.titleLarge, 700));
    texts->addWidget(title);
    subtitle_ = plainLabel(wgTr("subtitle_work_groups"), titleBlock_, QStringLiteral("work_groups_subtitle"));
    subtitle_->setWordWrap(true);
    subtitle_->setStyleSheet(QStringLiteral("color:%1;").arg(theme.textSecondary.name()));
    texts->addWidget(subtitle_);
    titleRow->addLayout(texts, 1);
    facilitySelector_ = new design::NuvraFacilitySelector({}, content);
    facilitySelector_->setObjectName(QStringLiteral("work_groups_facility_selector"));
    viewModeSelector_ = new design::NuvraViewModeSelector({}, content);
    viewModeSelector_->setObjectName(QStringLiteral("work_groups_view_mode"));
    create_ = new design::NuvraButton({}, content);
    create_->setObjectName(QStringLiteral("btn_create_work_group"));
    return card(content, this);
}

QWidget* WorkGroupsRegistryScreen::buildToolbar() {
    auto* content = new QWidget;
    toolbarGrid_ = new QGridLayout(content);
    toolbarGrid_->setContentsMargins(0, 0, 0, 0);
    design::NuvraSearchBoxParams search;
    search.hint = wgTr("lbl_search_teams");
    search.onChanged = [this](const QString& text) { setSearchQuery(text); };
    searchBox_ = new design::NuvraSearchBox(std::move(search), content);
    searchBox_->setObjectName(QStringLiteral("work_groups_search"));
    design::NuvraDropdown<QString>::Params status;
    static const std::pair<const char*, const char*> options[] = {{"ALL", "lbl_filter_all"},
                                                                  {"DRAFT", "status_draft"},
                                                                  {"ACTIVE", "status_active"},
                                                                  {"SUSPENDED", "status_suspended"},
                                                                  {"ARCHIVED", "status_archived"}};
    // The values are what setStatusFilter() stores and the request sends, so they must not be
    // translated; only the labels are.
    for (const auto& [value, key] : options) status.options.push_back({QLatin1String(value), wgTr(key)});
    status.value = status_;
    status.onChanged = [this](const QString& value) { setStatusFilter(value); };
    statusDropdown_ = new design::NuvraDropdown<QString>(
        std::move(status), [](const QString& v) { return v; }, content);
    statusDropdown_->setObjectName(QStringLiteral("work_groups_status_filter"));
    const QString refreshTooltip = wgTr("btn_refresh");
    refresh_ = new design::NuvraIconButton({QStringLiteral("refresh"), refreshTooltip,
                                            [this] { fireAndForget(loadWorkGroups(), QStringLiteral("work groups load")); }},
                                           content);
    refresh_->setObjectName(QStringLiteral("btn_refresh"));
    return card(content, this);
}

QWidget* WorkGroupsRegistryScreen::buildBody() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // The pages are added in the order loading, error, table, cards, empty. render() uses the Body
    // value as the page index, so the enum and this order must change together.
    body_ = new QStackedWidget(this);
    body_->addWidget(centred(new design::NuvraSpinner(32), body_));

    auto* errorContent = new QWidget;
    auto* errorColumn = new QVBoxLayout(errorContent);
    auto* errorIcon = new QLabel(errorContent);
    errorIcon->setPixmap(design::iconPixmap(QStringLiteral("error_outline"), 40, theme.error));
    errorColumn->addWidget(errorIcon, 0, Qt::AlignCenter);
    errorLabel_ = plainLabel(QString(), errorContent, QStringLiteral("work_groups_error"));
    errorLabel_->setWordWrap(true);
    errorLabel_->setAlignment(Qt::AlignCenter);
    errorLabel_->setStyleSheet(QStringLiteral("color:%1;").arg(theme.error.name()));
    errorColumn->addWidget(errorLabel_);
    auto* retry = new design::NuvraButton(
        {wgTr("btn_retry"), [this] { fireAndForget(loadWorkGroups(), QStringLiteral("work groups load")); },
         design::NuvraButtonVariant::primary, QStringLiteral("refresh")},
        errorContent);
    retry->setObjectName(QStringLiteral("btn_retry"));
    errorColumn->addWidget(retry, 0, Qt::AlignCenter);
    body_->addWidget(centred(card(errorContent, nullptr), body_));

    // Table and cards share one handler. It captures this, which holds because both views sit
    // inside the screen and go with it.
    const GroupActionHandler onAction = [this](const WorkGroupDTO& group, const QString& action) {
        fireAndForget(runAction(group, action), QStringLiteral("work group action"));
    };
    table_ = new WorkGroupsTableView(
        onAction, [this](std::optional<design::NuvraTableSort> sort) { setTableSort(sort); }, body_);
    body_->addWidget(table_);
    cards_ = new WorkGroupsCardsView(onAction, body_);
    body_->addWidget(cards_);

    auto* emptyContent = new QWidget;
    emptyContent->setObjectName(QStringLiteral("work_groups_empty"));
    auto* emptyColumn = new QVBoxLayout(emptyContent);
    auto* emptyIcon = new QLabel(emptyContent);
    emptyIcon->setPixmap(design::iconPixmap(QStringLiteral("groups"), 56, theme.muted));
    emptyColumn->addWidget(emptyIcon, 0, Qt::AlignCenter);
    emptyColumn->addWidget(plainLabel(wgTr("msg_no_work_groups_found"), emptyContent, QStringLiteral("work_groups_empty_text")),
                           0, Qt::AlignCenter);
    emptyCreate_ = new design::NuvraButton({}, emptyContent);
    emptyCreate_->setObjectName(QStringLiteral("btn_create_work_group_empty"));
    emptyColumn->addWidget(emptyCreate_, 0, Qt::AlignCenter);
    body_->addWidget(centred(emptyContent, body_));
    return body_;
}

void WorkGroupsRegistryScreen::arrangeHeader() {
    const bool narrow = width() < kHeaderBreakpoint + 2 * 16;
    // headerNarrow_ has no value before the first call, so the first comparison fails and the
    // widgets are placed in either case. Later calls return here unless the limit was crossed,
    // which makes the call cheap on every resize.
    if (headerNarrow_ == narrow) return;
    headerNarrow_ = narrow;
    for (QWidget* widget : {titleBlock_, static_cast<QWidget*>(facilitySelector_), static_cast<QWidget*>(viewModeSelector_),
                            static_cast<QWidget*>(create_)}) {
        // This takes the widget out of the grid only; it stays alive with its parent and state,
        // and is placed again below.
        headerGrid_->removeWidget(widget);
    }
    // Stretches outlast the widgets. Without the reset, the narrow layout's stretch on column 1
    // would remain beside the wide layout's stretch on column 0.
    for (int c = 0; c < 4; ++c) headerGrid_->setColumnStretch(c, 0);
    subtitle_->setMaximumHeight(subtitle_->fontMetrics().lineSpacing() * (narrow ? 4 : 2) + 2);
    if (narrow) {
        headerGrid_->addWidget(titleBlock_, 0, 0, 1, 3);
        headerGrid_->addWidget(facilitySelector_, 1, 0, 1, 3);
        headerGrid_->addWidget(viewModeSelector_, 2, 0);
        // The empty middle column takes the spare width and pushes the create button to the right
        // edge.
        headerGrid_->setColumnStretch(1, 1);
        headerGrid_->addWidget(create_, 2, 2);
    } else {
        headerGrid_->addWidget(titleBlock_, 0, 0);
        headerGrid_->setColumnStretch(0, 1);
        headerGrid_->addWidget(facilitySelector_, 0, 1);
        headerGrid_->addWidget(viewModeSelector_, 0, 2);
        headerGrid_->addWidget(create_, 0, 3);
    }
}

void WorkGroupsRegistryScreen::arrangeToolbar() {
    const bool narrow = width() < kToolbarBreakpoint + 2 * 16;
    // Works like the header: the first call always places the widgets, later ones only when the
    // limit is crossed.
    if (toolbarNarrow_ == narrow) return;
    toolbarNarrow_ = narrow;
    for (QWidget* widget :
         {static_cast<QWidget*>(searchBox_), static_cast<QWidget*>(statusDropdown_), static_cast<QWidget*>(refresh_)}) {
        toolbarGrid_->removeWidget(widget);
    }
    for (int c = 0; c < 3; ++c) toolbarGrid_->setColumnStretch(c, 0);
    if (narrow) {
        toolbarGrid_->addWidget(searchBox_, 0, 0, 1, 2);
        toolbarGrid_->addWidget(statusDropdown_, 1, 0);
        toolbarGrid_->setColumnStretch(0, 1);
        toolbarGrid_->addWidget(refresh_, 1, 1);
    } else {
        toolbarGrid_->addWidget(searchBox_, 0, 0);
        toolbarGrid_->setColumnStretch(0, 1);
        toolbarGrid_->addWidget(statusDropdown_, 0, 1);
        toolbarGrid_->addWidget(refresh_, 0, 2);
    }
}

bool WorkGroupsRegistryScreen::isHeaderNarrow() const { return headerNarrow_.value_or(false); }
bool WorkGroupsRegistryScreen::isToolbarNarrow() const { return toolbarNarrow_.value_or(false); }

void WorkGroupsRegistryScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeHeader();
    arrangeToolbar();
    // Rows and cards are rebuilt only when the automatic view switches.
    if (body_->currentIndex() != int(body())) render();
}

// Brings all widgets in line with the members. It may be called at any time after build() and
// starts no load, so each setter can end with it. Only the page about to be shown gets new
// content; a hidden table or card view keeps its old rows until its turn.
void WorkGroupsRegistryScreen::render() {
    arrangeHeader();
    arrangeToolbar();
    const bool hasFacility = !context_.facilityId.isEmpty();
    auto openCreate = [this] { fireAndForget(openCreateDialog(), QStringLiteral("work group create")); };

    design::NuvraFacilitySelectorParams selector;
    for (const FacilityDTO& facility : facilities_) selector.facilities.push_back({facility.id, facility.shownName()});
    selector.selectedId = context_.facilityId;
    selector.isLoading = loadingFacilities_;
    selector.onChanged = [this](const design::NuvraFacilityItem& item) { chooseFacility(item.id); };
    // The selector stays hidden as long as no facility list has been read.
    facilitySelector_->setVisible(!facilities_.empty());
    facilitySelector_->setParams(std::move(selector));

    viewModeSelector_->setSelectorParams(
        {viewMode_,
         [this](NuvraWorkbenchViewMode mode) { setViewMode(mode); },
         {NuvraWorkbenchViewMode::table, NuvraWorkbenchViewMode::cards, NuvraWorkbenchViewMode::automatic}});

    // Without a facility the button gets no click handler, since a group cannot be created without
    // one; the button on the empty page is hidden as well.
    design::NuvraButtonParams create{wgTr("btn_create_work_group"), hasFacility ? std::function<void()>(openCreate) : nullptr,
                                     design::NuvraButtonVariant::primary, QStringLiteral("add")};
    create_->setParams(create);
    emptyCreate_->setParams(create);
    emptyCreate_->setVisible(hasFacility);

    const Body shown = body();
    // body() returns error only while error_ holds a text, so it can be dereferenced here.
    if (shown == Body::error) errorLabel_->setText(*error_);
    if (shown == Body::table) table_->show(displayedGroups(), sort_);
    if (shown == Body::cards) cards_->setGroups(displayedGroups());
    body_->setCurrentIndex(int(shown));
}

QCoro::Task<> WorkGroupsRegistryScreen::openCreateDialog() {
    if (context_.facilityId.isEmpty()) co_return;
    QPointer<WorkGroupsRegistryScreen> self(this);
    auto showing = WorkGroupFormDialog::present(this, context_.tenantId, context_.facilityId, service_);
    const std::optional<WorkGroupDTO> created = co_await std::move(showing);
    // No value means that no group was created, so the list is not read again.
    if (!self || !created) co_return;
    auto reloading = loadWorkGroups();
    co_await std::move(reloading);
}

// The group and the action are taken by value: the caller's references need not last through the
// waits, for example when a reload replaces the card that was clicked.
QCoro::Task<> WorkGroupsRegistryScreen::runAction(WorkGroupDTO group, QString action) {
    QPointer<WorkGroupsRegistryScreen> self(this);
    if (action == QLatin1String("MEMBERS")) {
        auto showing = WorkGroupMembersDialog::present(this, group, context_.tenantId, service_);
        co_await std::move(showing);
        if (!self) co_return;
        // The members dialog returns no result, so the list is read again each time it closes to
        // bring the member counts up to date.
        auto reloading = loadWorkGroups();
        co_await std::move(reloading);
        co_return;
    }
    const rules::Translate translate = [](const char* key) { return text(key); };
    const rules::Confirmation ask = action == QLatin1String("DELETE") ? rules::deleteConfirmation(group.name, translate)
                                                                      : rules::statusConfirmation(action, group.name, translate);
    design::NuvraConfirmationOptions options;
    options.isDanger = action == QLatin1String("DELETE");
    auto asking = design::NuvraConfirmationDialog::show(this, ask.title, ask.message, ask.confirmLabel, ask.cancelLabel, options);
    const std::optional<bool> confirmed = co_await std::move(asking);
    // A dialog closed without an answer gives no value, which also differs from true and so counts
    // as a refusal.
    if (!self || confirmed != true) co_return;
    // These copies and the service belong to the coroutine, so the request can finish without the
    // screen.
    const QString facilityId = context_.facilityId;
    const QString tenantId = context_.tenantId;
    WorkGroupFacadeService service = service_;
    std::optional<QString> failure;
    try {
        // The last branch archives whatever is not named before it. A new action code therefore
        // needs its own branch here, or it would archive the group.
        if (action == QLatin1String("DELETE")) {
            auto deleting = service.deleteWorkGroup(group.uuid, facilityId, tenantId);
            co_await std::move(deleting);
        } else if (action == QLatin1String("ACTIVATE")) {
            auto activating = service.activateWorkGroup(group.uuid, facilityId, tenantId);
            co_await std::move(activating);
        } else if (action == QLatin1String("SUSPEND")) {
            auto suspending = service.suspendWorkGroup(group.uuid, facilityId, tenantId);
            co_await std::move(suspending);
        } else {
            auto archiving = service.archiveWorkGroup(group.uuid, facilityId, tenantId);
            co_await std::move(archiving);
        }
    } catch (...) {
        failure = nuvra::errorText(std::current_exception());
    }
    // The request may have outlasted the screen, and both messages below need it as their parent.
    if (!self) co_return;
    if (failure) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, *failure);
        // After a failure the list stays as it is, without a new load.
        co_return;
    }
    // Deletion is no status change and has its own text; statusSuccessKey() would answer "DELETE"
    // with the archive message.
    const char* success = action == QLatin1String("DELETE") ? "msg_group_deleted_success" : rules::statusSuccessKey(action);
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, wgTr(success));
    auto reloading = loadWorkGroups();
    co_await std::move(reloading);
}

}  // namespace nuvra
