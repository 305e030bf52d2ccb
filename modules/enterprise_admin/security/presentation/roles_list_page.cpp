/*
 * Shows the security roles registry as one page: a header, KPI tiles, a filter bar and a result
 * area that switches between a table, cards and empty views. The controller holds the loaded roles
 * and the current filters; four of the tiles and both dropdowns just set a filter on it, and the
 * render methods read it back and rebuild what the widgets show. The choice of result view depends
 * on page width as well as data, so arrange calls renderResults again when the width or view mode
 * asks for the other layout. Table rows, cards and the details drawer offer the same actions and
 * end in the same few methods for holders, permissions matrix and deletion. Work that waits for a
 * dialog or the controller holds the page through a QPointer and checks it before touching the
 * page again.
 */
#include "modules/enterprise_admin/security/presentation/roles_list_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/create_security_role_wizard.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/registry_kit.h"
#include "modules/enterprise_admin/security/presentation/registry_kpi_tiles.h"
#include "modules/enterprise_admin/security/presentation/registry_page_parts.h"
#include "modules/enterprise_admin/security/presentation/registry_page_rows.h"
#include "modules/enterprise_admin/security/presentation/registry_scroll_layout.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assigned_users_dialog.h"
#include "modules/enterprise_admin/security/presentation/roles_registry_rules.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_banners.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/cards/nuvra_skeleton.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/timeline/nuvra_timeline_view.h"
#include "platform/design_system/components/views/nuvra_fluid_card_grid.h"
#include "platform/design_system/components/workbench/nuvra_view_mode_selector.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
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
using namespace roles_registry;

namespace {

// Binds the shared column helper to the role row type, so renderResults can list its columns
// without repeating the template argument.
const auto roleColumn = registryColumn<EnterpriseRoleDTO>;

// The name in bold and, when there is one, the description on a muted line under it.
design::NuvraTableCell nameCell(const EnterpriseRoleDTO& role) {
    // Name and description are copied out because the painting lambda runs later, when the role
    // reference may no longer be valid.
    const QString name = role.name;
    const QString description = role.description;
    design::NuvraTableCell cell = design::NuvraTableCell::painted(
        [name, description](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            QFont bold = design::tableCellFont(theme);
            bold.setBold(true);
            painter.setFont(bold);
            painter.setPen(theme.textPrimary);
            const QFontMetricsF metrics(bold);
            const Qt::Alignment side = Qt::AlignLeading | Qt::AlignVCenter;
            // Without a description the name gets the full cell height, so it sits vertically
            // centred instead of in the upper half.
            if (description.isEmpty()) {
                painter.drawText(rect, side, metrics.elidedText(name, Qt::ElideRight, rect.width()));
                return;
            }
            // The two halves meet at the exact middle. A cell from y 10 with height 36 gives the
            // name 10 to 28 and the description 28 to 46.
            const QRectF top(rect.left(), rect.top(), rect.width(), rect.height() / 2);
            const QRectF bottom(rect.left(), rect.center().y(), rect.width(), rect.height() / 2);
            painter.drawText(top, side, metrics.elidedText(name, Qt::ElideRight, rect.width()));
            QFont small = design::tableCellFont(theme);
            // The second line scales with the table font rather than using a fixed size: 10 points
            // become 9.
            small.setPointSizeF(small.pointSizeF() * 0.9);
            painter.setFont(small);
            painter.setPen(theme.textSecondary);
            painter.drawText(bottom, side, QFontMetricsF(small).elidedText(description, Qt::ElideRight, rect.width()));
        },
        QSizeF(160, 36));
    cell.text = name;  // what assistive tools read of the drawn name
    return cell;
}

QFont monospace(const QFont& base) { return nuvra::design::fixedPitchFont(base); }

// Lets the card code pass object names as plain literals. They are read as Latin-1, so keep them
// to that character set.
design::NuvraIconButton* iconButton(QWidget* parent, const char* name, const char* icon, const QString& tooltip,
                                    std::function<void()> onPressed) {
    return cardIconButton(parent, QString::fromLatin1(name), icon, tooltip, std::move(onPressed));
}
}  // namespace

RolesListPage::RolesListPage(SecurityService* service, QWidget* parent)
    : RegistryPageOf(QStringLiteral("roles"), QStringLiteral("RolesListPage"), service, parent) {
    // Called from this constructor's body, where the object is already a RolesListPage, so virtual
    // calls made during the start reach this class's overrides. From the base constructor they
    // would still resolve to the base.
    startRegistry();
}

// The title, subtitle and button label go in as functions, not finished strings, so text() is
// looked up whenever the header calls them.
QWidget* RolesListPage::buildHeader() {
    RegistryHeaderParams params;
    params.title = [] { return text("roleTitle", "الأدوار الأمنية والصلاحيات"); };
    params.subtitle = [] {
        return text("roleSubtitle",
                    "إدارة وتخصيص الأدوار الأمنية، تحديد الصلاحيات الممنوحة، ومتابعة "
                    "المستخدمين المسندة إليهم في المنصة.");
    };
    params.createLabel = [] { return text("roleCreateTitle", "إنشاء دور أمني جديد"); };
    params.createIcon = QStringLiteral("add_moderator");
    params.onCreate = [this] { openCreateSecurityRoleModal(); };
    const RegistryHeader header = buildHeaderOf(std::move(params));
    // Kept because arrange later turns this layout between side by side and stacked.
    headerLayout_ = header.layout;
    return header.view;
}

QWidget* RolesListPage::buildKpiMetricsRow() {
    // The keys stand in the same order as the tiles array in renderKpis. Add, remove or move a
    // tile in both places together.
    QWidget* row = buildKpiTiles({"total", "system", "custom", "active", "protected"});
    // The card widths below use the whole row.
    row->layout()->setContentsMargins(0, 0, 0, 0);
    return row;
}

// The order of the two names fixes the dropdown indices: 0 is the type and 1 the status.
// renderFilters fills them by the same indices.
QWidget* RolesListPage::buildFilterBar() {
    QWidget* bar = buildFilterBarFor(controller_, {QStringLiteral("Type"), QStringLiteral("Status")},
                                     [] { return text("roleSearchPlaceholder", "Search roles by code or name..."); });
    // The bar never stacks: no heading, fixed widths.
    filterBar_.heading->hide();
    // The search box and the two dropdowns take 250 + 190 + 180 = 620 pixels together, before
    // spacing and the other controls of the bar.
    filterBar_.search->setFixedWidth(250);
    filterBar_.dropdowns[0]->setFixedWidth(190);
    filterBar_.dropdowns[1]->setFixedWidth(180);
    return bar;
}

// The order in which pages are added is what gives Results its meaning, since results() casts the
// stack index to it and renderResults casts back. The table is 0, the cards 1, the empty card 2
// and the blank page 3. Inserting or moving a page needs the same change in the enum.
QWidget* RolesListPage::buildResults() {
    resultsStack_ = new QStackedWidget;
    resultsStack_->addWidget(buildTable());
    // The grid starts without items; renderResults supplies the count and the builder.
    cards_ = new design::NuvraFluidCardGrid({});
    cards_->setObjectName(QStringLiteral("rolesCards"));
    resultsStack_->addWidget(cards_);
    auto* emptyView = emptyStateView(
        QStringLiteral("inbox"), [] { return text("roleEmptyStateTitle", "No Security Roles Found"); },
        [] { return text("roleEmptyStateDescription", "No security roles match the selected criteria."); });
    auto* emptyCard = new design::NuvraCard(emptyView);
    emptyCard->setObjectName(QStringLiteral("rolesEmpty"));
    resultsStack_->addWidget(emptyCard);
    // Blank page for Results::nothing, shown when the card layout has no roles.
    resultsStack_->addWidget(new QWidget);
    return resultsStack_;
}

// A plain cast, so the values of State must follow the numbering that stateIndex() returns.
RolesListPage::State RolesListPage::state() const { return State(stateIndex()); }

RolesListPage::Results RolesListPage::results() const { return Results(resultsStack_->currentIndex()); }

// Falls back to the page's own width while the host has none: a host of 0 in a page of 800 gives
// 800. The result can still be 0 when neither has a size, which arrange checks for.
int RolesListPage::contentWidth() const { return frame_.host->width() > 0 ? frame_.host->width() : width(); }

// Hands the load flag, the error and whether the role list is empty to showLoadOutcome, which
// turns them into what the page shows.
void RolesListPage::onControllerUpdate() {
    const EnterpriseRolesController& c = *controller_;
    showLoadOutcome(c.isLoading(), std::nullopt, c.error(), c.roles().empty());
}

void RolesListPage::renderKpis() {
    const EnterpriseRolesController& c = *controller_;
    const RoleSummaryDTO& s = c.summary();
    // The filters are optional flags, so comparing with false is not the same as negating. With no
    // type filter set, both "== true" and "== false" are false and neither the System nor the
    // Custom tile is marked. The Protected tile sets the same filter as the System tile and passes
    // a constant false as its own mark, so after pressing it the System tile is the one marked.
    const std::array<RegistryKpiTile, 5> tiles = {{
        allRowsTile(text("roleTotal", "Total Roles"), s.total, "admin_panel_settings"),
        {text("roleSystem", "System Roles"),
         {},
         s.system,
         "verified_user",
         design::NuvraKpiAccent::info,
         [this] { controller_->setIsSystemFilter(true); },
         c.isSystemFilter() == true},
        {text("roleCustom", "Custom Roles"),
         {},
         s.custom,
         "tune",
         design::NuvraKpiAccent::warning,
         [this] { controller_->setIsSystemFilter(false); },
         c.isSystemFilter() == false},
        {text("roleActive", "Active Roles"),
         {},
         s.active,
         "check_circle",
         design::NuvraKpiAccent::success,
         [this] { controller_->setIsActiveFilter(true); },
         c.isActiveFilter() == true},
        {text("roleProtected", "Protected Roles"),
         {},
         s.protectedCount,
         "lock",
         design::NuvraKpiAccent::danger,
         [this] { controller_->setIsSystemFilter(true); },
         false},
    }};
    renderKpiTiles(kpis_, tiles);
}

// Rebuilds both dropdowns from the controller's filters, so a filter set elsewhere, such as by a
// KPI tile, shows up here too.
void RolesListPage::renderFilters() {
    const EnterpriseRolesController& c = *controller_;
    using Option = design::NuvraDropdownOption<QString>;
    // Turns an optional flag into an option value. For the status, true gives "active", false
    // gives "inactive", and an unset flag gives the default QString that the "all" option carries.
    const auto choice = [](const std::optional<bool>& flag, const char* yes, const char* no) {
        return !flag ? QString() : QString::fromLatin1(*flag ? yes : no);
    };
    // The inverse of choice. A value that matches neither word becomes nullopt, which is how
    // picking the "all" option removes the filter. The words must be the same ones used in choice
    // and in the option list, or a selection would not survive the round trip.
    const auto flagOf = [](const QString& value, const char* yes, const char* no) -> std::optional<bool> {
        if (value == QLatin1String(yes)) return true;
        if (value == QLatin1String(no)) return false;
        return std::nullopt;
    };
    design::NuvraDropdown<QString>::Params type;
    type.label = text("lblRoleType", "Role Type");
    type.value = choice(c.isSystemFilter(), "system", "custom");
    type.options = {Option{QString(), text("lblFilterAll", "All Role Types")},
                    Option{QStringLiteral("system"), text("roleSystem", "System Roles")},
                    Option{QStringLiteral("custom"), text("roleCustom", "Custom Roles")}};
    // flagOf is captured by value because the handler runs after this method has returned.
    type.onChanged = [this, flagOf](const QString& value) { controller_->setIsSystemFilter(flagOf(value, "system", "custom")); };
    filterBar_.dropdowns[0]->setParams(std::move(type));
    design::NuvraDropdown<QString>::Params status;
    status.label = text("lblStatus", "Status");
    status.value = choice(c.isActiveFilter(), "active", "inactive");
    status.options = {Option{QString(), text("lblFilterAll", "All Statuses")},
                      Option{QStringLiteral("active"), text("roleStatusActive", "Active")},
                      Option{QStringLiteral("inactive"), text("roleStatusInactive", "Inactive")}};
    status.onChanged = [this, flagOf](const QString& value) {
        controller_->setIsActiveFilter(flagOf(value, "active", "inactive"));
    };
    filterBar_.dropdowns[1]->setParams(std::move(status));
    // The clear button appears just while the controller reports a filter in force.
    filterBar_.clear->setVisible(c.hasFilters());
}

// Feeds the table, the card grid and the pager on every call, including the view that stays
// hidden, and then picks the stack page. Switching layout therefore finds both views filled from
// the same role list.
void RolesListPage::renderResults() {
    const EnterpriseRolesController& c = *controller_;
    design::NuvraDataTableParams<EnterpriseRoleDTO> params = registryTableParams("admin.roles", c.roles(), 2.6);
    params.columns = {
        roleColumn("code", text("roleCodeLabel", "رمز الدور الأمني"), 1.6,
                   [](const EnterpriseRoleDTO& r) { return design::NuvraTableCell::chip(r.code); }),
        roleColumn("name", text("roleNameLabel", "اسم الدور"), 2.4, nameCell),
        roleColumn("type", text("lblRoleType", "النوع"), 1.1,
                   [](const EnterpriseRoleDTO& r) {
                       // System roles get the info colour and custom roles the warning colour; the
                       // role cards repeat this pairing, so change both together.
                       return design::NuvraTableCell::badge(typeBadge(r.isSystemRole), r.isSystemRole
                                                                                           ? design::NuvraBadgeVariant::info
                                                                                           : design::NuvraBadgeVariant::warning);
                   }),
        roleColumn("permissions", text("lblPermissions", "الصلاحيات"), 1.0,
                   [](const EnterpriseRoleDTO& r) {
                       return design::NuvraTableCell::iconText(QStringLiteral("shield"), QString::number(r.permissionsCount));
                   }),
        roleColumn("assigned_users", text("lblAssignedUsers", "المستخدمون المسند إليهم"), 1.2,
                   [](const EnterpriseRoleDTO& r) {
                       return design::NuvraTableCell::iconText(QStringLiteral("people"), QString::number(r.usersCount));
                   }),
        roleColumn("status", text("lblStatus", "الحالة"), 1.0,
                   [](const EnterpriseRoleDTO& r) {
                       return design::NuvraTableCell::badge(statusBadge(r.isActive), r.isActive
                                                                                         ? design::NuvraBadgeVariant::success
                                                                                         : design::NuvraBadgeVariant::error);
                   }),
    };
    // The row action keeps its own copy of the role, so it stays usable after the controller
    // replaces its list.
    params.primaryActionBuilder = [this](const EnterpriseRoleDTO& r) -> std::optional<design::NuvraRowAction> {
        return detailsRowAction([this, r] { fireAndForget(controller_->openDrawer(r), QStringLiteral("drawer")); });
    };
    params.overflowActionsBuilder = [this](const EnterpriseRoleDTO& r) -> std::optional<QList<design::NuvraRowAction>> {
        QList<design::NuvraRowAction> actions;
        actions.push_back({.id = QStringLiteral("users"),
                           .label = holdersTooltip(r.usersCount),
                           .icon = QStringLiteral("people"),
                           .variant = design::NuvraButtonVariant::text,
                           .onSelected = [this, r] { showAssignedUsers(r); }});
        actions.push_back({.id = QStringLiteral("matrix"),
                           .label = text("roleViewPermissions", "View Permissions Matrix"),
                           .icon = QStringLiteral("shield"),
                           .variant = design::NuvraButtonVariant::text,
                           .onSelected = [this, id = r.id] { navigateToPermissionsMatrix(id); }});
        // System roles get no delete entry. confirmDeleteRole tests the same flag again, so the
        // rule does not rest on the menu alone.
        if (!r.isSystemRole) {
            actions.push_back({.id = QStringLiteral("delete"),
                               .label = text("lblDelete", "Delete Role"),
                               .icon = QStringLiteral("delete"),
                               .variant = design::NuvraButtonVariant::text,
                               .destructive = true,
                               .onSelected = [this, r] { fireAndForget(confirmDeleteRole(r), QStringLiteral("role delete")); }});
        }
        return actions;
    };
    table_->setParams(std::move(params));

    const int width = contentWidth();
    const bool tableLayout = showsTable(viewMode_, width);
    const bool narrow = pageIsCompact(width);
    design::NuvraFluidCardGridParams grid;
    // The count is taken now, while the builder below reads the controller's list when a card is
    // built and does not check the index. The grid needs fresh parameters whenever the list
    // changes, or an index could run past its end.
    grid.itemCount = int(c.roles().size());
    grid.itemBuilder = [this](QWidget* parent, int index) { return buildRoleCard(parent, controller_->roles()[size_t(index)]); };
    grid.minItemWidth = 320;
    grid.maxColumns = 4;
    grid.minItemHeight = 190;
    grid.shrinkWrap = true;
    cards_->setParams(std::move(grid));
    // With the card layout, an empty list gives the blank page and anything else the cards. With
    // the table layout, an empty list on a wide page gives the empty card; on a narrow page the
    // table itself stays up even with no rows. For example, 0 roles in table layout on a compact
    // page remains Results::table.
    Results shown = Results::table;
    if (!tableLayout) {
        shown = c.roles().empty() ? Results::nothing : Results::cards;
    } else if (c.roles().empty() && !narrow) {
        shown = Results::emptyCard;
    }
    resultsStack_->setCurrentIndex(int(shown));

    // Page and page size are copied into the range text callback, so it describes the page
    // rendered here; the total comes from the pager as the callback's third argument.
    frame_.pagination->setParams(
        controllerPaging(controller_, text("rolePerPage", "Per page:"),
                         [page = c.currentPage(), size = c.pageSize()](int, int, int total) -> std::optional<QString> {
                             return rangeText(page, size, total);
                         }));
}

// Builds one card from top to bottom: identity and status, description, counts, then the type
// badge with the action buttons. The body is created without a parent and handed over to
// resultCard together with the real one at the end.
QWidget* RolesListPage::buildRoleCard(QWidget* parent, const EnterpriseRoleDTO& role) {
    auto* body = new QWidget;
    QVBoxLayout* columnLayout = cardColumn(body);

    auto* top = new QHBoxLayout;
    auto* avatar = new design::IconView(body);
    const QString avatarIcon = role.isSystemRole ? QStringLiteral("admin_panel_settings") : QStringLiteral("shield");
    // The colour is looked up inside the callback rather than captured, so every run uses the
    // theme current at that time.
    design::watchRestyle(avatar,
                         [avatar, avatarIcon] { avatar->setIcon(avatarIcon, 28, design::controlThemeFor(avatar).primary); });
    top->addWidget(avatar);
    auto* names = new QVBoxLayout;
    auto* name = boldLabel(role.name, body);
    name->setMinimumWidth(0);
    names->addWidget(name);
    auto* code = design::makePlainLabel(role.code, body);
    code->setFont(monospace(code->font()));
    names->addWidget(code);
    top->addLayout(names, 1);
    top->addWidget(new design::NuvraStatusBadge(statusBadge(role.isActive), std::nullopt, body), 0, Qt::AlignTop);
    columnLayout->addLayout(top);

    QLabel* description = nullptr;
    // A missing description is replaced by a muted italic text that depends on whether the role is
    // a system role. Its own object name tells it apart from a real description.
    if (role.description.isEmpty()) {
        description = mutedLabel(descriptionPlaceholder(role.isSystemRole), body);
        QFont italic = description->font();
        italic.setItalic(true);
        description->setFont(italic);
        description->setObjectName(QStringLiteral("roleCardPlaceholder"));
    } else {
        description = design::makePlainLabel(role.description, body);
        // Limits the text to about two lines so that long descriptions cannot stretch the card.
        // With a line spacing of 16 the limit is 16 * 2 + 2 = 34 pixels, and text beyond it is cut
        // off.
        description->setMaximumHeight(description->fontMetrics().lineSpacing() * 2 + 2);
    }
    description->setWordWrap(true);
    columnLayout->addWidget(description);

    auto* counts = new QHBoxLayout;
    auto* key = new design::IconView(body);
    design::watchRestyle(key, [key] { key->setIcon(QStringLiteral("key"), 16, design::controlThemeFor(key).textSecondary); });
    counts->addWidget(key);
    counts->addWidget(
        design::makePlainLabel(QString::number(role.permissionsCount) + u' ' + text("lblPermissions", "صلاحية"), body));
    counts->addStretch();
    design::NuvraButtonParams holders;
    holders.label = QString::number(role.usersCount) + u' ' + text("lblUsers", "مستخدم");
    holders.icon = QStringLiteral("people");
    holders.variant = design::NuvraButtonVariant::secondary;
    // Takes the role by value: the card outlives this call, and the reference points into a list
    // that the controller may replace.
    holders.onPressed = [this, role] { showAssignedUsers(role); };
    auto* holdersChip = new design::NuvraButton(holders, body);
    holdersChip->setToolTip(text("roleHoldersChipTooltip", "عرض أسماء المستخدمين والنطاق"));
    holdersChip->setObjectName(QStringLiteral("roleCardHolders"));
    counts->addWidget(holdersChip);
    columnLayout->addLayout(counts);

    addCardDivider(columnLayout, body);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(
        new design::NuvraBadge(typeBadge(role.isSystemRole),
                               role.isSystemRole ? design::NuvraBadgeVariant::info : design::NuvraBadgeVariant::warning, body));
    bottom->addStretch();
    bottom->addWidget(iconButton(body, "roleCardDetails", "visibility", text("lblDetails", "Details"),
                                 [this, role] { fireAndForget(controller_->openDrawer(role), QStringLiteral("drawer")); }));
    bottom->addWidget(iconButton(body, "roleCardUsers", "people", text("roleHoldersTooltip", "المستخدمون المعيّنون لهذا الدور"),
                                 [this, role] { showAssignedUsers(role); }));
    bottom->addWidget(iconButton(body, "roleCardMatrix", "shield", text("roleViewPermissions", "View Permissions Matrix"),
                                 [this, id = role.id] { navigateToPermissionsMatrix(id); }));
    // The same rule as in the table's menu: custom roles alone get a delete button.
    if (!role.isSystemRole) {
        bottom->addWidget(iconButton(body, "roleCardDelete", "delete", text("lblDelete", "Delete Role"),
                                     [this, role] { fireAndForget(confirmDeleteRole(role), QStringLiteral("role delete")); }));
    }
    columnLayout->addLayout(bottom);
    return resultCard(body, parent, "roleCard");
}

// The role comes in as an argument while the audit history is read from the controller, so both
// must belong to the role whose drawer is open.
QWidget* RolesListPage::buildSideDetailsDrawer(const EnterpriseRoleDTO& role) {
    const EnterpriseRolesController& c = *controller_;
    auto* content = new QWidget;
    QVBoxLayout* columnLayout = drawerColumn(content);
    columnLayout->addWidget(drawerMetaCard({
        {text("roleCodeLabel", "Role Code"), role.code},
        {text("roleNameLabel", "Display Name"), role.name},
        {text("lblRoleType", "Type"), typeBadge(role.isSystemRole)},
        {text("lblStatus", "Status"), statusBadge(role.isActive)},
        {text("lblPermissions", "Permissions"), formatted("rolePermissionsAssigned", "{count} assigned",
                                                          {{QStringLiteral("count"), QString::number(role.permissionsCount)}})},
        {text("lblUsers", "Assigned Users"),
         formatted("roleUsersActive", "{count} active users", {{QStringLiteral("count"), QString::number(role.usersCount)}})},
        {text("lblCreated", "Created Date"), createdDate(role.createdAt)},
    }));
    // The banner explains why the delete action, added further down for custom roles, is absent
    // here.
    if (role.isSystemRole) {
        auto* banner = new design::NuvraGovernanceBanner(
            text("lblProtected", "Protected System Role"),
            text("roleSystemNotice", "System roles are protected by platform policies and cannot be deleted."),
            QStringLiteral("lock"), content);
        banner->setObjectName(QStringLiteral("roleProtectedBanner"));
        columnLayout->addWidget(banner);
    }
    columnLayout->addWidget(boldLabel(text("invAuditHistory", "Audit History Timeline"), content));
    // Loading is tested before the event list, because an empty list during loading does not yet
    // mean that the role has no history.
    if (c.isAuditLoading()) {
        columnLayout->addWidget(new design::NuvraSkeleton(300, 100, 4, content), 0, Qt::AlignHCenter);
    } else if (!c.auditEvents().empty()) {
        std::vector<design::NuvraTimelineItem> items;
        for (const RoleAuditEventDTO& event : c.auditEvents()) {
            const AuditEntry entry = auditEntry(event);
            items.push_back({entry.title, entry.description, entry.time, QStringLiteral("circle")});
        }
        auto* timeline = new design::NuvraTimelineView(std::move(items), content);
        timeline->setObjectName(QStringLiteral("roleAuditTimeline"));
        columnLayout->addWidget(timeline);
    } else {
        auto* none = design::makePlainLabel(text("roleAuditEmpty", "No outbox audit events recorded yet."), content);
        none->setObjectName(QStringLiteral("roleAuditEmpty"));
        columnLayout->addWidget(new design::NuvraCard(none));
    }
    // Takes up the spare height so the sections stay together at the top of the drawer.
    columnLayout->addStretch();

    design::NuvraDetailsDrawerParams params = drawerParams(text("roleDetailsTitle", "Security Role Details"), role.name);
    params.actions.push_back(drawerButton(
        text("roleViewPermissions", "View Permissions Matrix"), "shield", design::NuvraButtonVariant::primary,
        [this, id = role.id] { navigateToPermissionsMatrix(id); }, "roleDrawerMatrix"));
    params.actions.push_back(drawerButton(
        text("roleHoldersButton", "المستخدمون المعيّنون"), "people", design::NuvraButtonVariant::secondary,
        [this, role] { showAssignedUsers(role); }, "roleDrawerHolders"));
    // Added last, so a custom role has the actions matrix, holders and delete, while a system role
    // stops after the first two.
    if (!role.isSystemRole) {
        params.actions.push_back(drawerButton(
            text("lblDelete", "Delete Role"), "delete", design::NuvraButtonVariant::outlined,
            [this, role] { fireAndForget(confirmDeleteRole(role), QStringLiteral("role delete")); }, "roleDrawerDelete"));
    }
    return detailsDrawer(content, std::move(params), "roleDrawer");
}

// Fits the page to its present width: card sizes, header direction, place of the view mode
// selector, result layout and scrolling.
void RolesListPage::arrange() {
    const int width = contentWidth();
    // Without a width there is nothing to measure against, and the comparisons below would choose
    // a layout for a size the page does not have.
    if (width <= 0) return;
    const int rowWidth = bodyWidth();
    const int kpiWidth = kpiCardWidth(rowWidth, kRegistryGap);
    // A card is never wider than the row, yet never below 120, and the lower bound wins. A
    // computed 300 in a row of 250 gives 250; in a row of 90 it gives 120.
    for (auto* card : kpis_) card->setFixedWidth(std::max(std::min(kpiWidth, rowWidth), 120));
    const bool stacked = headerStacks(width);
    headerLayout_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    placeViewModeSelector(filterBar_, viewModeOnOwnRow(width));
    const bool wantsTable = showsTable(viewMode_, width);
    // The empty card counts as table layout because renderResults puts it in the table's place.
    // Without that, an empty wide page would look mismatched and be rendered again on every call.
    const bool showsTableNow = results() == Results::table || results() == Results::emptyCard;
    // Rendering rebuilds the table, grid and pager parameters, so it is done here just when the
    // layout kind really changes.
    if (wantsTable != showsTableNow) renderResults();
    // The chrome is fixed on a wide page with the table layout. In card layout or on a compact
    // page it is not.
    RegistryScrollLayout::of(frame_.scroll)->setChromeFixed(!pageIsCompact(width) && wantsTable);
}

void RolesListPage::openCreateSecurityRoleModal() {
    // The wizard's callback can fire after this page has been destroyed, so it holds the page
    // weakly.
    QPointer<RolesListPage> self(this);
    // The callback needs the wizard, but the wizard does not exist until its constructor has
    // received the callback. The shared holder starts out null, is captured by the lambda and is
    // filled right after construction, so both sides see the same pointer.
    auto dialog = std::make_shared<QPointer<CreateSecurityRoleWizard>>();
    // Created: close the wizard and reload without the full-page spinner.
    auto* wizard = new CreateSecurityRoleWizard(
        controller_->service(),
        [self, dialog] {
            // The inner QPointer turns null once the wizard is destroyed, so a late callback skips
            // the accept and still reloads the roles.
            if (*dialog) (*dialog)->accept();
            if (self) fireAndForget(self->controller_->refreshData(), QStringLiteral("roles after create"));
        },
        this);
    *dialog = wizard;
    // Opened after the holder has been filled, so a role created in the dialog finds the wizard to
    // close.
    fireAndForget(design::openDialog(wizard), QStringLiteral("role wizard"));
}

// Asks, deletes and reports the outcome. The role is taken by value because the coroutine goes on
// after the caller's own copy or reference may be gone.
QCoro::Task<> RolesListPage::confirmDeleteRole(EnterpriseRoleDTO role) {
    QPointer<RolesListPage> self(this);
    const QString systemNotice =
        text("roleSystemNotice", "System roles are protected by platform policies and cannot be deleted.");
    // Refuses system roles with a warning before any question is asked, whichever button led here.
    if (role.isSystemRole) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::warning, systemNotice);
        co_return;
    }
    const QString message = deleteQuestion(role.name, role.code);
    auto asking = design::NuvraConfirmationDialog::show(this, text("lblDelete", "Delete Role"), message,
                                                        text("lblDelete", "Delete Role"), text("roleCancel", "Cancel"),
                                                        design::NuvraConfirmationOptions{QStringLiteral("delete"), true});
    const std::optional<bool> confirmed = co_await std::move(asking);
    // A dialog closed without an answer gives nullopt and a cancel gives false; neither equals
    // true, so both end here. The page is tested first because it may have been destroyed while
    // the dialog was open.
    if (!self || confirmed != true) co_return;
    auto deleting = controller_->deleteSecurityRole(role.id);
    const bool deleted = co_await std::move(deleting);
    // The page can also disappear during the deletion, and the controller and the snack bars below
    // are reached through it.
    if (!self) co_return;
    // Success and a failure with an error text each show a message. A failure without an error
    // ends silently.
    if (deleted) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success,
                                    text("roleDeleted", "Security role deleted successfully"));
    } else if (controller_->error()) {
        // The back end's reason (for example a role still held) as a toast.
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, *controller_->error());
    }
}

// Opens the permissions matrix for one role, preferring the navigation handler and otherwise
// pushing the page through the shell. With neither in place the call does nothing.
void RolesListPage::navigateToPermissionsMatrix(const QString& roleId) {
    NavigationAdapter& navigation = EnterpriseAdminFacade::instance().navigation();
    if (navigation.navigationHandler) {
        navigation.navigateTo(QStringLiteral("enterprise.security.matrix"), QVariant(roleId));
        return;
    }
    // Pushes the matrix as a full page, using the same route name as the handler path. If no
    // builder is found for that route, nothing opens.
    if (const auto& push = EnterpriseAdminShell::fullPagePusher()) {
        const auto builder = navigation.resolvePage(QStringLiteral("enterprise.security.matrix"));
        if (!builder) return;
        // Stored before the builder runs on the next line. The builder receives just a null
        // parent, so the role id has to be in place here while the page is being constructed.
        navigation.lastArguments = QVariant(roleId);
        fireAndForget(push(this, (*builder)(nullptr)), QStringLiteral("matrix page"));
    }
}

// Shared by the table menu, the card's two holder buttons and the drawer. The dialog takes the
// code before the id; both are text, so swapping them would still compile.
void RolesListPage::showAssignedUsers(const EnterpriseRoleDTO& role) {
    fireAndForget(RoleAssignedUsersDialog::show(this, role.code, role.id, role.name, role.grantRefusal),
                  QStringLiteral("role holders"));
}

}  // namespace nuvra
