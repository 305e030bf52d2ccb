#include "modules/enterprise_admin/security/presentation/enterprise_memberships_page.h"

#include "modules/enterprise_admin/security/models/invitation_models.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/membership_role_assignment.h"
#include "modules/enterprise_admin/security/presentation/membership_texts.h"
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
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra {

using invitation_texts::text;
using namespace registry_kit;
namespace texts = membership_texts;

namespace {

QStringList roleNames(const FacilityMembershipDTO& membership) { return membership.getDisplayRoleNames(texts::rolesInArabic()); }

design::NuvraTableColumn<FacilityMembershipDTO> membershipColumn(
    const char* id, const QString& label, double flex, std::function<design::NuvraTableCell(const FacilityMembershipDTO&)> cell) {
    design::NuvraTableColumn<FacilityMembershipDTO> c;
    c.id = QString::fromLatin1(id);
    c.label = label;
    c.width = design::NuvraColumnWidth::flex(flex);
    c.minWidth = 56;
    c.maxWidth = 1200;
    c.cellBuilder = std::move(cell);
    return c;
}

// A circle of `radius` holding the initial, the name bold and the e-mail below.
design::NuvraTableCell personCell(const FacilityMembershipDTO& m) {
    const QString letter = texts::initial(m.personName);
    return design::NuvraTableCell::painted(
        [letter, name = m.personName, email = m.personEmail](QPainter& painter, const QRectF& rect,
                                                             const design::ControlTheme& theme) {
            constexpr qreal radius = 16;
            const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
            const QRectF circle(rtl ? rect.right() - 2 * radius : rect.left(), rect.center().y() - radius, 2 * radius,
                                2 * radius);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme.primary);
            painter.drawEllipse(circle);
            QFont font = design::tableCellFont(theme);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(theme.onPrimary);
            painter.drawText(circle, Qt::AlignCenter, letter);
            const QRectF textBox = rtl ? QRectF(rect.left(), rect.top(), rect.width() - 2 * radius - 8, rect.height())
                                       : QRectF(circle.right() + 8, rect.top(), rect.right() - circle.right() - 8, rect.height());
            const Qt::Alignment side = rtl ? Qt::AlignRight : Qt::AlignLeft;
            QFont small = design::tableCellFont(theme);
            small.setPixelSize(std::max(10, small.pixelSize() - 2));
            const QFontMetricsF bold(font);
            const QFontMetricsF metrics(small);
            // The name and the e-mail stacked around the row's middle.
            const qreal stack = bold.height() + (email.isEmpty() ? 0 : metrics.height());
            const QRectF nameBox(textBox.left(), rect.center().y() - stack / 2, textBox.width(), bold.height());
            painter.setPen(theme.textPrimary);
            painter.drawText(nameBox, side | Qt::AlignVCenter, bold.elidedText(name, Qt::ElideRight, nameBox.width()));
            if (email.isEmpty()) return;
            painter.setFont(small);
            painter.setPen(theme.textSecondary);
            const QRectF emailBox(textBox.left(), nameBox.bottom(), textBox.width(), metrics.height());
            painter.drawText(emailBox, side | Qt::AlignVCenter, metrics.elidedText(email, Qt::ElideRight, emailBox.width()));
        },
        // Two lines: the row's padding gives them room.
        QSizeF(200, 44));
}

using security_text::noneWhenEmpty;

// Which status moves a membership offers: suspend, reactivate, revoke.
struct StatusMove {
    const char* target;
    const char* id;
    const char* key;
    const char* fallback;
    const char* icon;
};
constexpr StatusMove kSuspend{"SUSPENDED", "suspend", "lblSuspend", "Suspend", "pause_circle"};
constexpr StatusMove kReactivate{"ACTIVE", "reactivate", "lblReactivate", "Reactivate", "check_circle"};
constexpr StatusMove kRevoke{"REVOKED", "revoke", "lblRevoke", "Revoke", "block"};

std::vector<StatusMove> listMovesFor(const FacilityMembershipDTO& membership) {
    const QStringList allowed = membership.allowedActions();
    std::vector<StatusMove> moves;
    for (const StatusMove& move : {kSuspend, kReactivate, kRevoke}) {
        if (allowed.contains(QLatin1String(move.target))) moves.push_back(move);
    }
    return moves;
}

}  // namespace

EnterpriseMembershipsPage::EnterpriseMembershipsPage(MembershipsControllerDependencies dependencies, QWidget* parent)
    : QWidget(parent), controller_(new EnterpriseMembershipsController(std::move(dependencies), this)) {
    setObjectName(QStringLiteral("EnterpriseMembershipsPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(buildStates());
    connect(controller_, &EnterpriseMembershipsController::changed, this, &EnterpriseMembershipsPage::onControllerUpdate);
    // What is drawn from the state (figures, filters, rows, the drawer) follows the language too.
    design::watchRetranslate(this, [this] { onControllerUpdate(); });
    onControllerUpdate();
    fireAndForget(controller_->loadInitialData(), QStringLiteral("memberships first load"));
}

QWidget* EnterpriseMembershipsPage::buildStates() {
    frame_ = buildRegistryStates(
        QStringLiteral("memberships"), this, [] { return text("btnRetry", "إعادة المحاولة"); },
        [this] { fireAndForget(controller_->loadInitialData(), QStringLiteral("memberships retry")); }, {},
        {buildHeader(), buildKpiMetricsRow(), buildFilterBar(), buildResults()});
    return frame_.states;
}

QWidget* EnterpriseMembershipsPage::buildHeader() {
    RegistryHeaderParams params;
    params.prefix = QStringLiteral("memberships");
    params.title = [] { return text("eaNavUsersMemberships", "المستخدمون والعضويات"); };
    params.subtitle = [] {
        return text("memSubtitle", "إدارة الوصول والكادر الوظيفي بالمنشآت والأدوار الوظيفية وانتقالات الحالة وسجل التدقيق.");
    };
    return buildRegistryHeader(std::move(params)).view;
}

QWidget* EnterpriseMembershipsPage::buildKpiMetricsRow() {
    static constexpr const char* names[] = {"total", "active", "suspended", "inactive"};
    static_assert(std::size(names) == std::tuple_size_v<decltype(kpis_)>);
    return buildKpiRow(QStringLiteral("memberships"), names, kpis_);
}

QWidget* EnterpriseMembershipsPage::buildFilterBar() {
    RegistryFilterBarParams params;
    params.prefix = QStringLiteral("memberships");
    params.heading = text("lblFilters", "Filters");
    params.searchHint = text("memSearchPlaceholder", "Search memberships...");
    params.onSearchEdited = [this](const QString& typed) { controller_->setSearchQuery(typed); };
    params.dropdownNames = {QStringLiteral("Facility"), QStringLiteral("Role")};
    params.clearTooltip = text("clearFilters", "Clear Filters");
    params.onClear = [this] { controller_->clearFilters(); };
    params.viewMode = viewMode_;
    params.onViewModeChanged = [this](NuvraWorkbenchViewMode mode) { setViewMode(mode); };
    RegistryFilterBar bar = buildRegistryFilterBar(std::move(params), this);
    filterHeading_ = bar.heading;
    search_ = bar.search;
    facilityBox_ = bar.dropdowns[0];
    roleBox_ = bar.dropdowns[1];
    clear_ = bar.clear;
    selector_ = bar.selector;
    design::watchRetranslate(bar.card, [bar] {
        retranslateFilterBar(bar, text("lblFilters", "Filters"), text("memSearchPlaceholder", "Search memberships..."),
                             text("clearFilters", "Clear Filters"));
    });
    return bar.card;
}

QWidget* EnterpriseMembershipsPage::buildResults() {
    table_ = new design::NuvraDataTable<FacilityMembershipDTO>(design::NuvraDataTableParams<FacilityMembershipDTO>{});
    table_->setObjectName(QStringLiteral("membershipsTable"));
    table_->setMinimumHeight(360);
    auto* emptyView = emptyStateView(
        QStringLiteral("inbox"), [] { return text("memEmptyStateTitle", "No Memberships Found"); },
        [] { return text("memEmptyStateDescription", "No facility memberships match the selected criteria."); });
    emptyView->setObjectName(QStringLiteral("membershipsEmpty"));
    const RegistryResultsArea area = buildResultsArea(QStringLiteral("memberships"), table_, new design::NuvraCard(emptyView));
    refreshBar_ = area.refreshBar;
    resultsStack_ = area.stack;
    cards_ = area.cards;
    return area.view;
}

EnterpriseMembershipsPage::State EnterpriseMembershipsPage::state() const { return State(frame_.states->currentIndex()); }

EnterpriseMembershipsPage::Results EnterpriseMembershipsPage::results() const { return Results(resultsStack_->currentIndex()); }

void EnterpriseMembershipsPage::setViewMode(NuvraWorkbenchViewMode mode) {
    viewMode_ = mode;
    renderResults();
    arrange();
}

void EnterpriseMembershipsPage::onControllerUpdate() {
    const EnterpriseMembershipsController& c = *controller_;
    State shown = State::registry;
    // Only the first load hides the page; later refreshes show the bar.
    if (c.isLoading() && c.isFirstLoad()) {
        shown = State::spinner;
    } else if (c.errorMessage() && c.memberships().empty()) {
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

void EnterpriseMembershipsPage::renderKpis() {
    const EnterpriseMembershipsController& c = *controller_;
    const MembershipSummaryDTO& s = c.summary();
    struct Tile {
        QString label;
        qint64 value;
        const char* icon;
        design::NuvraKpiAccent accent;
        const char* status;  // null: the total tile
    };
    const std::array<Tile, 4> tiles = {{
        {text("memTotal", "Total Memberships"), s.total, "people", design::NuvraKpiAccent::primary, nullptr},
        {text("memActive", "عضويات نشطة"), s.active, "check_circle", design::NuvraKpiAccent::success, "ACTIVE"},
        {text("memSuspended", "معلقة مؤقتاً"), s.suspended, "pause_circle", design::NuvraKpiAccent::warning, "SUSPENDED"},
        {text("memInactive", "غير نشطة"), s.inactive, "remove_circle", design::NuvraKpiAccent::info, "INACTIVE"},
    }};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Tile& tile = tiles[i];
        design::NuvraKpiCardParams params;
        params.label = tile.label;
        params.value = QString::number(tile.value);
        params.icon = QString::fromLatin1(tile.icon);
        params.accent = tile.accent;
        if (tile.status) {
            const QString status = QString::fromLatin1(tile.status);
            params.highlighted = c.statusFilter() == status;
            params.onTap = [this, status] { controller_->toggleStatusFilter(status); };
        } else {
            params.onTap = [this] {
                search_->lineEdit()->clear();
                controller_->clearFilters();
            };
        }
        kpis_[i]->setParams(std::move(params));
    }
}

void EnterpriseMembershipsPage::renderFilters() {
    const EnterpriseMembershipsController& c = *controller_;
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
    for (const texts::RoleOption& option : texts::roleOptions(c.roles()))
        role.options.push_back(Option{option.code, option.label});
    role.onChanged = [this](const QString& code) { controller_->setRoleFilter(noneWhenEmpty(code)); };
    roleBox_->setParams(std::move(role));
    clear_->setVisible(c.hasFilters());
}

void EnterpriseMembershipsPage::changeStatus(const QString& id, const QString& target) {
    // No confirmation; a failure shows through the error state only.
    fireAndForget(controller_->changeStatus(id, target), QStringLiteral("membership status"));
}

void EnterpriseMembershipsPage::openDetails(const FacilityMembershipDTO& membership) {
    fireAndForget(controller_->openDrawer(membership), QStringLiteral("membership drawer"));
}

void EnterpriseMembershipsPage::manageRoles(const FacilityMembershipDTO& membership) {
    fireAndForget(openAssignRolesModal(membership), QStringLiteral("membership roles"));
}

QCoro::Task<> EnterpriseMembershipsPage::openAssignRolesModal(FacilityMembershipDTO membership) {
    QPointer<EnterpriseMembershipsPage> self(this);
    auto opening = openUserRoles(this, std::move(membership));
    const bool reload = co_await std::move(opening);
    if (!self || !reload) co_return;
    auto refreshing = controller_->refreshData();
    co_await std::move(refreshing);
}

bool EnterpriseMembershipsPage::fixedLayout() const {
    return !pageIsCompact(frame_.host->width()) && showsTable(viewMode_, frame_.host->width());
}

void EnterpriseMembershipsPage::renderResults() {
    const EnterpriseMembershipsController& c = *controller_;
    design::NuvraDataTableParams<FacilityMembershipDTO> params;
    params.tableId = QStringLiteral("admin.memberships");
    params.rows = QList<FacilityMembershipDTO>(c.memberships().begin(), c.memberships().end());
    params.sortMode = design::NuvraTableSortMode::client;
    params.minTableWidth = 900;
    params.actionsColumnWidth = design::NuvraColumnWidth::flex(2.6);
    params.columns = {
        membershipColumn("person", text("lblPerson", "Member Name"), 2.4, personCell),
        membershipColumn("facility", text("lblFacility", "Facility"), 1.8,
                         [](const FacilityMembershipDTO& m) { return design::NuvraTableCell::plain(m.facilityName); }),
        membershipColumn(
            "role", text("lblRole", "الدور الأمني"), 1.6,
            [](const FacilityMembershipDTO& m) { return design::NuvraTableCell::chip(roleNames(m).join(QStringLiteral("، "))); }),
        membershipColumn("status", text("lblStatus", "Status"), 1.2,
                         [](const FacilityMembershipDTO& m) {
                             return design::NuvraTableCell::badge(m.status.toUpper(),
                                                                  design::statusBadgeVariant(m.status.toUpper()));
                         }),
        membershipColumn("created", text("lblCreated", "Joined Date"), 1.3,
                         [](const FacilityMembershipDTO& m) { return design::NuvraTableCell::plain(texts::joinedDate(m)); }),
    };
    params.primaryActionBuilder = [this](const FacilityMembershipDTO& m) -> std::optional<design::NuvraRowAction> {
        return design::NuvraRowAction{.id = QStringLiteral("details"),
                                      .label = text("lblDetails", "Details"),
                                      .icon = QStringLiteral("visibility"),
                                      .variant = design::NuvraButtonVariant::text,
                                      .onSelected = [this, m] { openDetails(m); }};
    };
    params.overflowActionsBuilder = [this](const FacilityMembershipDTO& m) -> std::optional<QList<design::NuvraRowAction>> {
        QList<design::NuvraRowAction> actions{{.id = QStringLiteral("roles"),
                                               .label = text("lblAssignRoles", "Manage Roles"),
                                               .icon = QStringLiteral("manage_accounts"),
                                               .variant = design::NuvraButtonVariant::text,
                                               .onSelected = [this, m] { manageRoles(m); }}};
        for (const StatusMove& move : listMovesFor(m)) {
            actions.push_back(
                {.id = QString::fromLatin1(move.id),
                 .label = text(move.key, move.fallback),
                 .icon = QString::fromLatin1(move.icon),
                 .variant = design::NuvraButtonVariant::text,
                 .onSelected = [this, id = m.id, target = QString::fromLatin1(move.target)] { changeStatus(id, target); }});
        }
        return actions;
    };
    table_->setParams(std::move(params));

    clearCards(cards_);
    const int width = frame_.scroll->viewport()->width() - 2 * kRegistryMargin;
    const bool table = showsTable(viewMode_, width);
    if (c.memberships().empty() && fixedLayout()) {
        resultsStack_->setCurrentIndex(int(Results::empty));
    } else if (table) {
        resultsStack_->setCurrentIndex(int(Results::table));
    } else {
        for (const FacilityMembershipDTO& membership : c.memberships()) {
            cards_->layout()->addWidget(buildMembershipCard(cards_, membership));
        }
        resultsStack_->setCurrentIndex(int(Results::cards));
    }
    renderPagination();
}

void EnterpriseMembershipsPage::renderPagination() {
    const EnterpriseMembershipsController& c = *controller_;
    design::NuvraPaginationParams paging = registryPaging(
        c.currentPage(), c.totalPages(), c.totalCount(), c.pageSize(), [this](int page) { controller_->setPage(page); },
        [this](int size) { controller_->setPageSize(size); });
    paging.perPageLabel = text("lblPerPage", "Per page:");
    paging.rangeLabelBuilder = [](int start, int end, int total) -> std::optional<QString> {
        const TranslationArgs args{{QStringLiteral("start"), QString::number(start)},
                                   {QStringLiteral("end"), QString::number(end)},
                                   {QStringLiteral("total"), QString::number(total)}};
        return eaTr(QStringLiteral("paginationSummary"), args,
                    QStringLiteral("Showing %1–%2 of %3 memberships").arg(start).arg(end).arg(total));
    };
    frame_.pagination->setParams(std::move(paging));
}

QWidget* EnterpriseMembershipsPage::buildMembershipCard(QWidget* parent, const FacilityMembershipDTO& membership) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    auto* avatar = boldLabel(texts::initial(membership.personName), body);
    avatar->setObjectName(QStringLiteral("membershipAvatar"));
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setFixedSize(40, 40);
    design::watchRestyle(avatar, [avatar] {
        const design::ControlTheme theme = design::controlThemeFor(avatar);
        avatar->setStyleSheet(
            QStringLiteral("background:%1;color:%2;border-radius:20px;").arg(theme.primary.name(), theme.onPrimary.name()));
    });
    top->addWidget(avatar);
    auto* who = new QVBoxLayout;
    auto* name = boldLabel(membership.personName, body);
    name->setMinimumWidth(0);
    who->addWidget(name);
    if (!membership.personEmail.isEmpty()) who->addWidget(mutedLabel(membership.personEmail, body));
    top->addLayout(who, 1);
    top->addWidget(new design::NuvraStatusBadge(membership.status, std::nullopt, body), 0, Qt::AlignTop);
    column->addLayout(top);

    auto* facility = new QHBoxLayout;
    auto* building = new design::IconView(body);
    design::watchRestyle(building, [building] {
        building->setIcon(QStringLiteral("business"), 18, design::controlThemeFor(building).textSecondary);
    });
    facility->addWidget(building);
    facility->addWidget(plainLabel(membership.facilityName, body), 1);
    column->addLayout(facility);
    auto* chips = new QWidget(body);
    auto* chipFlow = new design::FlowLayout(chips, 4, 4);
    for (const QString& role : roleNames(membership)) {
        chipFlow->addWidget(new design::NuvraBadge(role, design::NuvraBadgeVariant::info, chips));
    }
    column->addWidget(chips);
    auto* joined = new QHBoxLayout;
    auto* calendar = new design::IconView(body);
    design::watchRestyle(calendar, [calendar] {
        calendar->setIcon(QStringLiteral("calendar_today"), 18, design::controlThemeFor(calendar).textSecondary);
    });
    joined->addWidget(calendar);
    joined->addWidget(plainLabel(text("lblCreated", "Joined") + QStringLiteral(": ") + texts::joinedDate(membership), body), 1);
    column->addLayout(joined);
    auto* divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    const auto button = [&](const char* id, const QString& tooltip, const char* icon, std::function<void()> onPressed) {
        design::NuvraIconButtonParams params;
        params.icon = QString::fromLatin1(icon);
        params.tooltip = tooltip;
        params.onPressed = std::move(onPressed);
        auto* made = new design::NuvraIconButton(params, body);
        made->setObjectName(QStringLiteral("membershipCard_") + QString::fromLatin1(id));
        bottom->addWidget(made);
    };
    button("roles", text("lblAssignRoles", "Manage Roles"), "manage_accounts", [this, membership] { manageRoles(membership); });
    for (const StatusMove& move : listMovesFor(membership)) {
        button(move.id, text(move.key, move.fallback), move.icon,
               [this, id = membership.id, target = QString::fromLatin1(move.target)] { changeStatus(id, target); });
    }
    bottom->addStretch();
    button("details", text("lblDetails", "Details"), "visibility", [this, membership] { openDetails(membership); });
    column->addLayout(bottom);
    auto* card = new design::NuvraCard(body, {}, parent);
    card->setObjectName(QStringLiteral("membershipCard"));
    card->setMinimumHeight(200);
    return card;
}

QWidget* EnterpriseMembershipsPage::buildSideDetailsDrawer(const FacilityMembershipDTO& membership) {
    const EnterpriseMembershipsController& c = *controller_;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(kRegistryGap);
    const auto rowsCard = [&](std::initializer_list<std::pair<QString, QString>> rows) {
        auto* holder = new QWidget;
        auto* holderColumn = new QVBoxLayout(holder);
        holderColumn->setContentsMargins(0, 0, 0, 0);
        for (const auto& [label, value] : rows) holderColumn->addWidget(buildDrawerMetaRow(label, value, holder));
        column->addWidget(new design::NuvraCard(holder));
    };
    rowsCard({
        {text("lblPerson", "Person"), membership.personName},
        {text("lblEmail", "Email Address"), membership.personEmail},
        {text("lblFacility", "Facility"), membership.facilityName},
        {text("lblRole", "الدور الأمني"), roleNames(membership).join(QStringLiteral("، "))},
        {text("lblStatus", "Status"), membership.status},
        {text("memSourceLabel", "Onboarding Source"), texts::sourceText(membership)},
        {text("lblCreated", "Joined Date"), texts::joinedDate(membership)},
    });
    column->addWidget(boldLabel(text("secUserAccountTitle", "Security Identity (UserAccount)"), content));
    rowsCard({
        {text("lblUserAccount", "User Account"), membership.personEmail},
        {text("lblSecurityStatus", "Security Status"), texts::securityStatus(membership)},
    });

    column->addWidget(boldLabel(text("memAccessOverview", "Effective Access Overview"), content));
    const bool active = membership.isCurrentlyActive();
    auto* access = new QWidget;
    auto* accessColumn = new QVBoxLayout(access);
    accessColumn->setContentsMargins(0, 0, 0, 0);
    auto* authorization = new QHBoxLayout;
    authorization->addWidget(plainLabel(QStringLiteral("Workspace Authorization:"), access), 1);
    auto* badge = new design::NuvraBadge(active ? QStringLiteral("ACTIVE") : QStringLiteral("DENIED"),
                                         active ? design::NuvraBadgeVariant::success : design::NuvraBadgeVariant::info, access);
    badge->setObjectName(QStringLiteral("membershipAccessBadge"));
    authorization->addWidget(badge);
    accessColumn->addLayout(authorization);
    auto* explanation = mutedLabel(
        active ? QStringLiteral("Backend authorization grants workspace screen access based on assigned business roles.")
               : QStringLiteral("Access suspended by workspace security policy. No protected screens accessible."),
        access);
    explanation->setObjectName(QStringLiteral("membershipAccessText"));
    explanation->setWordWrap(true);
    accessColumn->addWidget(explanation);
    column->addWidget(new design::NuvraCard(access));

    addAuditSection(column, content, QStringLiteral("membership"), text("invAuditHistory", "Audit History Timeline"),
                    c.isAuditLoading(), auditItems(c.auditEvents(), invitationDate));
    column->addStretch();

    design::NuvraDetailsDrawerParams params;
    params.title = text("memDetailsTitle", "Membership Governance Details");
    params.subtitle = membership.personName;
    params.onClose = [this] { controller_->closeDrawer(); };
    design::NuvraButtonParams roles;
    roles.label = text("lblAssignRoles", "Manage Roles");
    roles.icon = QStringLiteral("manage_accounts");
    roles.variant = design::NuvraButtonVariant::secondary;
    roles.onPressed = [this, membership] { manageRoles(membership); };
    auto* rolesButton = new design::NuvraButton(roles);
    rolesButton->setObjectName(QStringLiteral("membershipDrawer_roles"));
    params.actions.push_back(rolesButton);
    if (membership.allowedActions().contains(QLatin1String(kSuspend.target))) {
        design::NuvraButtonParams suspend;
        suspend.label = text(kSuspend.key, kSuspend.fallback);
        suspend.icon = QStringLiteral("pause");
        suspend.variant = design::NuvraButtonVariant::outlined;
        suspend.onPressed = [this, id = membership.id] { changeStatus(id, QLatin1String(kSuspend.target)); };
        auto* suspendButton = new design::NuvraButton(suspend);
        suspendButton->setObjectName(QStringLiteral("membershipDrawer_suspend"));
        params.actions.push_back(suspendButton);
    }
    auto* drawer = new design::NuvraDetailsDrawer(content, std::move(params));
    drawer->setObjectName(QStringLiteral("membershipDrawer"));
    return drawer;
}

void EnterpriseMembershipsPage::renderDrawer() {
    const auto& selected = controller_->selectedMembership();
    frame_.host->setDrawer(selected ? buildSideDetailsDrawer(*selected) : nullptr);
}

void EnterpriseMembershipsPage::arrange() {
    const int width = frame_.scroll->viewport()->width() - 2 * kRegistryMargin;
    if (width <= 0) return;
    fitKpiTiles(kpis_, width);

    const int barWidth = width - 2 * kRegistryMargin;
    const bool stacked = filterBarStacks(width);
    filterHeading_->setVisible(stacked);
    if (stacked) {
        search_->setFixedWidth(barWidth);
        const int dropdown = filterDropdownFullWidth(width) ? barWidth : (barWidth - kRegistryGap) / 2;
        facilityBox_->setFixedWidth(std::max(dropdown, 80));
        roleBox_->setFixedWidth(std::max(dropdown, 80));
    } else {
        search_->setFixedWidth(210);
        facilityBox_->setFixedWidth(170);
        roleBox_->setFixedWidth(170);
    }
    fitCards(cards_, width);
    const bool wantsTable = showsTable(viewMode_, width);
    const bool showsTableNow = results() == Results::table;
    const bool emptyShown = results() == Results::empty;
    if (controller_->memberships().empty() ? emptyShown != fixedLayout() : showsTableNow != wantsTable) renderResults();
    // Under fixed chrome the table takes the height that is left, however small.
    table_->setMinimumHeight(fixedLayout() ? 0 : 360);
    RegistryScrollLayout::of(frame_.scroll)->setChromeFixed(fixedLayout());
}

bool EnterpriseMembershipsPage::eventFilter(QObject* watched, QEvent* event) {
    if (resizesBody(frame_, watched, event)) arrange();
    return QWidget::eventFilter(watched, event);
}

}  // namespace nuvra
