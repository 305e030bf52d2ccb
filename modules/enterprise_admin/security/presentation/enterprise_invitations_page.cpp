#include "modules/enterprise_admin/security/presentation/enterprise_invitations_page.h"

#include "modules/enterprise_admin/security/presentation/invitation_actions.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/invitation_wizard.h"
#include "modules/enterprise_admin/security/presentation/optional_text.h"
#include "modules/enterprise_admin/security/presentation/registry_kit.h"
#include "modules/enterprise_admin/security/presentation/registry_page_parts.h"
#include "modules/enterprise_admin/security/presentation/registry_scroll_layout.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/cards/nuvra_skeleton.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/timeline/nuvra_timeline_view.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/retranslate_hook.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra {

using invitation_texts::text;
using namespace registry_kit;

namespace {

QString dashWhenEmpty(const QString& value) { return value.isEmpty() ? QStringLiteral("—") : value; }

QString localizedRole(const FacilityInvitationDTO& invitation) {
    return invitation_texts::roleName(invitation.roleNameAr, invitation.roleNameEn);
}

design::NuvraTableColumn<FacilityInvitationDTO> invitationColumn(
    const char* id, const QString& label, double flex, std::function<design::NuvraTableCell(const FacilityInvitationDTO&)> cell) {
    design::NuvraTableColumn<FacilityInvitationDTO> c;
    c.id = QString::fromLatin1(id);
    c.label = label;
    c.width = design::NuvraColumnWidth::flex(flex);
    c.cellBuilder = std::move(cell);
    return c;
}

using security_text::noneWhenEmpty;
}  // namespace

EnterpriseInvitationsPage::EnterpriseInvitationsPage(InvitationsControllerDependencies dependencies, QWidget* parent)
    : QWidget(parent), controller_(new EnterpriseInvitationsController(std::move(dependencies), this)) {
    setObjectName(QStringLiteral("EnterpriseInvitationsPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(buildStates());
    connect(controller_, &EnterpriseInvitationsController::changed, this, &EnterpriseInvitationsPage::onControllerUpdate);
    // What is drawn from the state (figures, filters, rows, the drawer) follows the language too.
    design::watchRetranslate(this, [this] { onControllerUpdate(); });
    onControllerUpdate();
    fireAndForget(controller_->loadInitialData(), QStringLiteral("invitations first load"));
}

QWidget* EnterpriseInvitationsPage::buildStates() {
    auto* noFacilityView = emptyStateView(
        QStringLiteral("domain"), [] { return text("invNoActiveFacilityTitle", "No active facility"); },
        [] {
            return text("invNoActiveFacilityMessage", "Create and activate a facility before managing facility invitations.");
        });
    noFacilityView->setObjectName(QStringLiteral("invitationsNoActiveFacility"));
    frame_ = buildRegistryStates(
        QStringLiteral("invitations"), this, [] { return text("btnRetry", "إعادة المحاولة"); },
        [this] { fireAndForget(controller_->loadInitialData(), QStringLiteral("invitations retry")); }, {noFacilityView},
        {buildHeader(), buildKpiMetricsRow(), buildFilterBar(), buildResults()});
    return frame_.states;
}

QWidget* EnterpriseInvitationsPage::buildHeader() {
    RegistryHeaderParams params;
    params.prefix = QStringLiteral("invitations");
    params.title = [] { return text("eaNavInvitations", "Facility Access Invitations"); };
    params.subtitle = [] {
        return text("invSubtitle", "Manage facility access onboarding, invitations lifecycle, and bulk operations.");
    };
    params.createLabel = [] { return text("invCreateWizardTitle", "Create Invitation"); };
    params.createIcon = QStringLiteral("add");
    params.onCreate = [this] { fireAndForget(openCreateWizardModal(), QStringLiteral("invitation wizard")); };
    params.createAlignment = Qt::AlignTrailing | Qt::AlignVCenter;
    const RegistryHeader header = buildRegistryHeader(std::move(params));
    headerLayout_ = header.layout;
    return header.view;
}

QWidget* EnterpriseInvitationsPage::buildKpiMetricsRow() {
    static constexpr const char* names[] = {"total", "pending", "accepted", "expiringSoon"};
    static_assert(std::size(names) == std::tuple_size_v<decltype(kpis_)>);
    kpiRow_ = buildKpiRow(QStringLiteral("invitations"), names, kpis_);
    return kpiRow_;
}

QWidget* EnterpriseInvitationsPage::buildFilterBar() {
    RegistryFilterBarParams params;
    params.prefix = QStringLiteral("invitations");
    params.heading = text("lblFilters", "Filters");
    params.searchHint = text("searchPlaceholder", "Search invitations...");
    params.onSearchEdited = [this](const QString& typed) { controller_->setSearchQuery(typed); };
    params.dropdownNames = {QStringLiteral("Facility"), QStringLiteral("Role"), QStringLiteral("Status")};
    params.clearTooltip = text("clearFilters", "Clear Filters");
    params.onClear = [this] { controller_->clearFilters(); };
    params.viewMode = viewMode_;
    params.onViewModeChanged = [this](NuvraWorkbenchViewMode mode) { setViewMode(mode); };
    RegistryFilterBar bar = buildRegistryFilterBar(std::move(params), this);
    filterHeading_ = bar.heading;
    search_ = bar.search;
    facilityBox_ = bar.dropdowns[0];
    roleBox_ = bar.dropdowns[1];
    statusBox_ = bar.dropdowns[2];
    clear_ = bar.clear;
    selector_ = bar.selector;
    filterBar_ = bar.card;
    design::watchRetranslate(bar.card, [bar] {
        retranslateFilterBar(bar, text("lblFilters", "Filters"), text("searchPlaceholder", "Search invitations..."),
                             text("clearFilters", "Clear Filters"));
    });
    return bar.card;
}

QWidget* EnterpriseInvitationsPage::buildResults() {
    table_ = new design::NuvraDataTable<FacilityInvitationDTO>(design::NuvraDataTableParams<FacilityInvitationDTO>{});
    table_->setObjectName(QStringLiteral("invitationsTable"));
    table_->setMinimumHeight(360);
    auto* emptyView = emptyStateView(
        QStringLiteral("inbox"), [] { return text("emptyStateTitle", "No Invitations Found"); },
        [] { return text("emptyStateDescription", "No invitations match the selected criteria."); });
    emptyView->setObjectName(QStringLiteral("invitationsEmpty"));
    const RegistryResultsArea area = buildResultsArea(QStringLiteral("invitations"), table_, emptyView);
    refreshBar_ = area.refreshBar;
    resultsStack_ = area.stack;
    cards_ = area.cards;
    return area.view;
}

EnterpriseInvitationsPage::State EnterpriseInvitationsPage::state() const { return State(frame_.states->currentIndex()); }

EnterpriseInvitationsPage::Results EnterpriseInvitationsPage::results() const { return Results(resultsStack_->currentIndex()); }

void EnterpriseInvitationsPage::setViewMode(NuvraWorkbenchViewMode mode) {
    viewMode_ = mode;
    renderResults();
    arrange();
}

void EnterpriseInvitationsPage::onControllerUpdate() {
    const EnterpriseInvitationsController& c = *controller_;
    State shown = State::registry;
    if (c.isLoading() && c.isFirstLoad()) {
        shown = State::spinner;
    } else if (!c.hasActiveFacilities() && !c.facilitiesError()) {
        shown = State::noActiveFacility;
    } else if (c.errorMessage() && c.invitations().empty()) {
        shown = State::error;
        frame_.errorText->setText(*c.errorMessage());
    }
    frame_.states->setCurrentIndex(int(shown));
    refreshBar_->setVisible(c.isLoading());
    if (shown != State::registry) return;
    renderKpis();
    renderFilters();
    renderResults();
    renderDrawer();
    arrange();
}

void EnterpriseInvitationsPage::renderKpis() {
    const EnterpriseInvitationsController& c = *controller_;
    const InvitationSummaryDTO& s = c.summary();
    const bool pending = c.statusFilter() == QLatin1String("PENDING");
    struct Tile {
        QString label, caption;
        qint64 value;
        const char* icon;
        design::NuvraKpiAccent accent;
        std::function<void()> onTap;
        bool highlighted;
    };
    const std::array<Tile, 4> tiles = {{
        {text("invTotal", "Total Invitations"),
         {},
         s.total,
         "mail_outline",
         design::NuvraKpiAccent::primary,
         [this] {
             search_->lineEdit()->clear();
             controller_->clearFilters();
         },
         false},
        {text("invPending", "Pending"),
         {},
         s.pending,
         "hourglass_empty",
         design::NuvraKpiAccent::warning,
         [this] { controller_->setStatusFilter(QStringLiteral("PENDING")); },
         pending && !c.expiringSoonOnly()},
        {text("invAccepted", "Accepted"),
         {},
         s.accepted,
         "check_circle",
         design::NuvraKpiAccent::success,
         [this] { controller_->setStatusFilter(QStringLiteral("ACCEPTED")); },
         c.statusFilter() == QLatin1String("ACCEPTED")},
        {text("invExpiringSoon", "Expiring Soon"), QStringLiteral("Next 48 Hours"), s.expiringSoon, "schedule",
         design::NuvraKpiAccent::danger, [this] { controller_->setExpiringSoonFilter(); }, c.expiringSoonOnly()},
    }};
    for (size_t i = 0; i < tiles.size(); ++i) {
        design::NuvraKpiCardParams params;
        params.label = tiles[i].label;
        params.caption = tiles[i].caption;
        params.value = QString::number(tiles[i].value);
        params.icon = QString::fromLatin1(tiles[i].icon);
        params.accent = tiles[i].accent;
        params.onTap = tiles[i].onTap;
        params.highlighted = tiles[i].highlighted;
        kpis_[i]->setParams(std::move(params));
    }
}

void EnterpriseInvitationsPage::renderFilters() {
    const EnterpriseInvitationsController& c = *controller_;
    using Option = design::NuvraDropdownOption<QString>;
    design::NuvraDropdown<QString>::Params facility;
    facility.label = text("invFacilityLabel", "Facility");
    facility.value = c.facilityFilter().value_or(QString());
    facility.options.push_back(Option{QString(), text("lblFilterAll", "All Facilities")});
    for (const FacilityDTO& f : c.facilities()) facility.options.push_back(Option{f.id, f.name});
    facility.onChanged = [this](const QString& id) { controller_->setFacilityFilter(noneWhenEmpty(id)); };
    facilityBox_->setParams(std::move(facility));

    design::NuvraDropdown<QString>::Params role;
    role.label = text("invRoleLabel", "Role");
    role.value = c.roleFilter().value_or(QString());
    role.options.push_back(Option{QString(), text("lblFilterAll", "All Roles")});
    for (const EnterpriseRoleDTO& r : c.roles())
        role.options.push_back(Option{r.code, r.name + QStringLiteral(" (") + r.code + u')'});
    role.onChanged = [this](const QString& code) { controller_->setRoleFilter(noneWhenEmpty(code)); };
    roleBox_->setParams(std::move(role));

    design::NuvraDropdown<QString>::Params status;
    status.label = text("lblStatus", "Status");
    status.value = c.statusFilter().value_or(QString());
    status.options.push_back(Option{QString(), text("lblFilterAll", "All Statuses")});
    for (const char* code : {"PENDING", "ACCEPTED", "DECLINED", "REVOKED", "EXPIRED", "ARCHIVED"}) {
        status.options.push_back(Option{QString::fromLatin1(code), invitation_texts::statusLabel(QString::fromLatin1(code))});
    }
    status.onChanged = [this](const QString& value) { controller_->setStatusFilter(noneWhenEmpty(value)); };
    statusBox_->setParams(std::move(status));
    clear_->setVisible(c.hasFilters());
}

void EnterpriseInvitationsPage::runAction(const char* what, const QString& id) {
    const QString name = QString::fromLatin1(what);
    QCoro::Task<bool> task = name == QLatin1String("resend")   ? controller_->resendInvitation(id)
                             : name == QLatin1String("extend") ? controller_->extendInvitation(id)
                             : name == QLatin1String("revoke") ? controller_->revokeInvitation(id)
                                                               : controller_->archiveInvitation(id);
    // A failure shows through the controller's error state only.
    fireAndForget(std::move(task), QStringLiteral("invitation ") + name);
}

void EnterpriseInvitationsPage::renderResults() {
    const EnterpriseInvitationsController& c = *controller_;
    design::NuvraDataTableParams<FacilityInvitationDTO> params;
    params.tableId = QStringLiteral("admin.invitations");
    params.rows = QList<FacilityInvitationDTO>(c.invitations().begin(), c.invitations().end());
    params.sortMode = design::NuvraTableSortMode::client;
    params.minTableWidth = 900;
    params.actionsColumnWidth = design::NuvraColumnWidth::flex(2.4);
    params.columns = {
        invitationColumn("email", text("lblEmail", "Email Address"), 2.2,
                         [](const FacilityInvitationDTO& i) {
                             return design::NuvraTableCell::iconText(QStringLiteral("mail_outline"), i.email);
                         }),
        invitationColumn("facility", text("lblFacility", "Facility"), 1.6,
                         [](const FacilityInvitationDTO& i) { return design::NuvraTableCell::plain(i.facilityName); }),
        invitationColumn("role", text("lblRole", "Role"), 1.3,
                         [](const FacilityInvitationDTO& i) { return design::NuvraTableCell::chip(localizedRole(i)); }),
        invitationColumn("status", text("lblStatus", "Status"), 1.1,
                         [](const FacilityInvitationDTO& i) {
                             return design::NuvraTableCell::badge(i.status, design::statusBadgeVariant(i.status));
                         }),
        invitationColumn(
            "created", text("lblCreated", "Created Date"), 1.2,
            [](const FacilityInvitationDTO& i) { return design::NuvraTableCell::plain(invitationDate(i.createdAt)); }),
    };
    params.primaryActionBuilder = [this](const FacilityInvitationDTO& i) -> std::optional<design::NuvraRowAction> {
        return design::NuvraRowAction{
            .id = QStringLiteral("details"),
            .label = text("lblDetails", "Details"),
            .icon = QStringLiteral("visibility"),
            .variant = design::NuvraButtonVariant::text,
            .onSelected = [this, i] { fireAndForget(controller_->openDrawer(i), QStringLiteral("drawer")); }};
    };
    params.overflowActionsBuilder = [this](const FacilityInvitationDTO& i) -> std::optional<QList<design::NuvraRowAction>> {
        const InvitationActionSet offered = listActionsFor(i.status);
        QList<design::NuvraRowAction> actions;
        const auto add = [&](bool shown, const char* id, const QString& label, const char* icon) {
            if (!shown) return;
            actions.push_back({.id = QString::fromLatin1(id),
                               .label = label,
                               .icon = QString::fromLatin1(icon),
                               .variant = design::NuvraButtonVariant::text,
                               .onSelected = [this, id, invitationId = i.id] { runAction(id, invitationId); }});
        };
        add(offered.resend, "resend", text("lblResend", "Resend"), "send");
        add(offered.extend, "extend", text("lblExtend", "Extend"), "more_time");
        add(offered.revoke, "revoke", text("lblRevoke", "Revoke"), "block");
        add(offered.archive, "archive", text("lblArchive", "Archive"), "archive");
        if (actions.isEmpty()) return std::nullopt;
        return actions;
    };
    table_->setParams(std::move(params));

    clearCards(cards_);
    const bool table = showsTable(viewMode_, frame_.host->width());
    if (c.invitations().empty()) {
        resultsStack_->setCurrentIndex(int(Results::empty));
    } else if (table) {
        resultsStack_->setCurrentIndex(int(Results::table));
    } else {
        for (const FacilityInvitationDTO& invitation : c.invitations())
            cards_->layout()->addWidget(buildInvitationCard(cards_, invitation));
        resultsStack_->setCurrentIndex(int(Results::cards));
    }

    design::NuvraPaginationParams paging = registryPaging(
        c.currentPage(), c.totalPages(), c.totalCount(), c.pageSize(), [this](int page) { controller_->setPage(page); },
        [this](int size) { controller_->setPageSize(size); });
    paging.perPageLabel = QStringLiteral("Per page:");
    paging.rangeLabelBuilder = [](int start, int end, int total) -> std::optional<QString> {
        return QStringLiteral("Showing %1–%2 of %3 invitations").arg(start).arg(end).arg(total);
    };
    frame_.pagination->setParams(std::move(paging));
}

QWidget* EnterpriseInvitationsPage::actionButtons(QWidget* parent, const FacilityInvitationDTO& invitation) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const InvitationActionSet offered = listActionsFor(invitation.status);
    const auto add = [&](bool shown, const char* id, const QString& tooltip, const char* icon) {
        if (!shown) return;
        design::NuvraIconButtonParams params;
        params.icon = QString::fromLatin1(icon);
        params.tooltip = tooltip;
        params.onPressed = [this, id, invitationId = invitation.id] { runAction(id, invitationId); };
        auto* button = new design::NuvraIconButton(params, row);
        button->setObjectName(QStringLiteral("invitationCard_") + QString::fromLatin1(id));
        layout->addWidget(button);
    };
    add(offered.resend, "resend", text("lblResend", "Resend"), "send");
    add(offered.extend, "extend", text("lblExtend", "Extend"), "more_time");
    add(offered.revoke, "revoke", text("lblRevoke", "Revoke"), "block");
    add(offered.archive, "archive", text("lblArchive", "Archive"), "archive");
    layout->addStretch();
    return row;
}

QWidget* EnterpriseInvitationsPage::buildInvitationCard(QWidget* parent, const FacilityInvitationDTO& invitation) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    auto* avatar = new design::IconView(body);
    design::watchRestyle(
        avatar, [avatar] { avatar->setIcon(QStringLiteral("mail_outline"), 24, design::controlThemeFor(avatar).primary); });
    top->addWidget(avatar);
    auto* email = boldLabel(invitation.email, body);
    email->setMinimumWidth(0);
    top->addWidget(email, 1);
    top->addWidget(new design::NuvraStatusBadge(invitation.status, std::nullopt, body));
    column->addLayout(top);
    auto* middle = new QHBoxLayout;
    middle->addWidget(plainLabel(invitation.facilityName, body), 1);
    middle->addWidget(new design::NuvraBadge(localizedRole(invitation), design::NuvraBadgeVariant::info, body));
    column->addLayout(middle);
    column->addWidget(
        plainLabel(text("lblCreated", "Created") + QStringLiteral(": ") + invitationDate(invitation.createdAt), body));
    auto* divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(actionButtons(body, invitation), 1);
    design::NuvraButtonParams details;
    details.label = text("lblDetails", "Details");
    details.icon = QStringLiteral("visibility");
    details.variant = design::NuvraButtonVariant::secondary;
    details.onPressed = [this, invitation] { fireAndForget(controller_->openDrawer(invitation), QStringLiteral("drawer")); };
    auto* detailsButton = new design::NuvraButton(details, body);
    detailsButton->setObjectName(QStringLiteral("invitationCardDetails"));
    bottom->addWidget(detailsButton);
    column->addLayout(bottom);
    auto* card = new design::NuvraCard(body, {}, parent);
    card->setObjectName(QStringLiteral("invitationCard"));
    card->setMinimumHeight(190);
    return card;
}

QWidget* EnterpriseInvitationsPage::buildSideDetailsDrawer(const FacilityInvitationDTO& invitation) {
    const EnterpriseInvitationsController& c = *controller_;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(kRegistryGap);
    auto* rows = new QWidget;
    auto* rowsColumn = new QVBoxLayout(rows);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    rowsColumn->addWidget(buildDrawerMetaRow(text("lblEmail", "Email Address"), invitation.email, rows));
    rowsColumn->addWidget(buildDrawerMetaRow(text("lblFacility", "Facility"), invitation.facilityName, rows));
    rowsColumn->addWidget(buildDrawerMetaRow(text("lblRole", "Role"), localizedRole(invitation), rows));
    rowsColumn->addWidget(buildDrawerMetaRow(text("lblStatus", "Status"), invitation.status, rows));
    rowsColumn->addWidget(buildDrawerMetaRow(text("lblCreated", "Created Date"), invitationDate(invitation.createdAt), rows));
    rowsColumn->addWidget(
        buildDrawerMetaRow(text("lblExpires", "Expiration Date"), dashWhenEmpty(invitationDate(invitation.expiresAt)), rows));
    column->addWidget(new design::NuvraCard(rows));
    addAuditSection(column, content, QStringLiteral("invitation"), text("invAuditHistory", "Audit History Timeline"),
                    c.isAuditLoading(), auditItems(c.auditEvents(), invitationDate));
    column->addStretch();

    design::NuvraDetailsDrawerParams params;
    params.title = text("invDetailsTitle", "Invitation Details");
    params.subtitle = invitation.email;
    params.onClose = [this] { controller_->closeDrawer(); };
    const InvitationActionSet offered = drawerActionsFor(invitation.status);
    if (offered.resend) {
        design::NuvraButtonParams resend;
        resend.label = text("lblResend", "Resend");
        resend.icon = QStringLiteral("send");
        resend.variant = design::NuvraButtonVariant::secondary;
        resend.onPressed = [this, id = invitation.id] { runAction("resend", id); };
        params.actions.push_back(new design::NuvraButton(resend));
    }
    if (offered.revoke) {
        design::NuvraButtonParams revoke;
        revoke.label = text("lblRevoke", "Revoke");
        revoke.icon = QStringLiteral("block");
        revoke.variant = design::NuvraButtonVariant::outlined;
        revoke.onPressed = [this, id = invitation.id] { runAction("revoke", id); };
        params.actions.push_back(new design::NuvraButton(revoke));
    }
    auto* drawer = new design::NuvraDetailsDrawer(content, std::move(params));
    drawer->setObjectName(QStringLiteral("invitationDrawer"));
    return drawer;
}

void EnterpriseInvitationsPage::renderDrawer() {
    const auto& selected = controller_->selectedInvitation();
    frame_.host->setDrawer(selected ? buildSideDetailsDrawer(*selected) : nullptr);
}

void EnterpriseInvitationsPage::arrange() {
    const int width = frame_.scroll->viewport()->width() - 2 * kRegistryMargin;
    if (width <= 0) return;
    fitKpiTiles(kpis_, width);
    const bool compact = pageIsCompact(frame_.host->width());
    headerLayout_->setDirection(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);

    const int barWidth = width - 2 * kRegistryMargin;
    const bool stacked = filterBarStacks(width);
    filterHeading_->setVisible(stacked);
    if (stacked) {
        search_->setFixedWidth(barWidth);
        const int dropdown = filterDropdownFullWidth(width) ? barWidth : (barWidth - kRegistryGap) / 2;
        for (QWidget* box :
             {static_cast<QWidget*>(facilityBox_), static_cast<QWidget*>(roleBox_), static_cast<QWidget*>(statusBox_)}) {
            box->setFixedWidth(std::max(dropdown, 80));
        }
    } else {
        search_->setFixedWidth(240);
        facilityBox_->setFixedWidth(200);
        roleBox_->setFixedWidth(200);
        statusBox_->setFixedWidth(180);
    }
    fitCards(cards_, width);
    // The table view follows the page's width; with it the chrome stays.
    const bool wantsTable = showsTable(viewMode_, frame_.host->width());
    if (!controller_->invitations().empty() && (results() == Results::table) != wantsTable) renderResults();
    RegistryScrollLayout::of(frame_.scroll)->setChromeFixed(!compact && wantsTable);
}

bool EnterpriseInvitationsPage::eventFilter(QObject* watched, QEvent* event) {
    if (resizesBody(frame_, watched, event)) arrange();
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<> EnterpriseInvitationsPage::openCreateWizardModal() {
    QPointer<EnterpriseInvitationsPage> self(this);
    auto* wizard = new InvitationWizardDialog(*controller_, this);
    auto opening = wizard->run();
    const bool created = co_await std::move(opening);
    if (!self || !created) co_return;
    auto refreshing = controller_->refreshData();
    co_await std::move(refreshing);
}

}  // namespace nuvra
