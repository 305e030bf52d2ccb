/*
 * Shows the invitations registry and passes user actions on to its controller. The build methods
 * make the header, count tiles, filter bar and results area, and the render methods fill them from
 * the controller's current state. The table menu, the cards and the drawer all start row actions
 * through runAction(), and the outcome comes back through the controller's state. arrange() fits
 * the parts to the width and renders the results again when the width calls for the other of table
 * and cards.
 */
#include "modules/enterprise_admin/security/presentation/enterprise_invitations_page.h"

#include "modules/enterprise_admin/security/presentation/facility_registry_parts.h"
#include "modules/enterprise_admin/security/presentation/invitation_actions.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/invitation_wizard.h"
#include "modules/enterprise_admin/security/presentation/optional_text.h"
#include "modules/enterprise_admin/security/presentation/registry_kit.h"
#include "modules/enterprise_admin/security/presentation/registry_kpi_tiles.h"
#include "modules/enterprise_admin/security/presentation/registry_page_parts.h"
#include "modules/enterprise_admin/security/presentation/registry_page_rows.h"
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
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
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

// The drawer uses this for the expiration date, which can be empty.
QString dashWhenEmpty(const QString& value) { return value.isEmpty() ? QStringLiteral("—") : value; }

// The table, the cards and the drawer all take the role name from here, so they show the same text
// for one invitation.
QString localizedRole(const FacilityInvitationDTO& invitation) {
    return invitation_texts::roleName(invitation.roleNameAr, invitation.roleNameEn);
}

// Fixes the row type once, so that the column list in renderResults() need not repeat it.
const auto invitationColumn = registryColumn<FacilityInvitationDTO>;

using security_text::noneWhenEmpty;
}  // namespace

EnterpriseInvitationsPage::EnterpriseInvitationsPage(FacilityRegistryDependencies dependencies, QWidget* parent)
    : RegistryPageOf(QStringLiteral("invitations"), QStringLiteral("EnterpriseInvitationsPage"), std::move(dependencies),
                     parent) {
    // Called from this body, when the base is complete, because virtual calls made during a base's
    // construction do not reach this class. The empty state passed here is the extra view that
    // onControllerUpdate() selects as State::noActiveFacility. Its texts are functions, so they
    // are looked up when the view asks for them and not fixed here.
    startRegistry({buildEmptyState(
        "NoActiveFacility", QStringLiteral("domain"), [] { return text("invNoActiveFacilityTitle", "No active facility"); },
        [] {
            return text("invNoActiveFacilityMessage", "Create and activate a facility before managing facility invitations.");
        })});
}

QWidget* EnterpriseInvitationsPage::buildHeader() {
    RegistryHeaderParams params;
    params.title = [] { return text("eaNavInvitations", "Facility Access Invitations"); };
    params.subtitle = [] {
        return text("invSubtitle", "Manage facility access onboarding, invitations lifecycle, and bulk operations.");
    };
    params.createLabel = [] { return text("invCreateWizardTitle", "Create Invitation"); };
    params.createIcon = QStringLiteral("add");
    // A button handler cannot await, so the dialog's coroutine is started and left to run by
    // itself.
    params.onCreate = [this] { fireAndForget(openCreateWizardModal(), QStringLiteral("invitation wizard")); };
    params.createAlignment = Qt::AlignTrailing | Qt::AlignVCenter;
    const RegistryHeader header = buildHeaderOf(std::move(params));
    // Kept because arrange() changes the direction of this layout on narrow pages.
    headerLayout_ = header.layout;
    return header.view;
}

// The keys stand in the same order as the tiles in renderKpis(); a tile added or moved in one
// place has to follow in the other.
QWidget* EnterpriseInvitationsPage::buildKpiMetricsRow() {
    return buildKpiTiles({"total", "pending", "accepted", "expiringSoon"});
}

// The order of the names matters: renderFilters() reaches the status dropdown as dropdowns[2] and
// leaves the facility and role ones to a shared helper.
QWidget* EnterpriseInvitationsPage::buildFilterBar() {
    return buildFilterBarFor(
        controller_, {QStringLiteral("Facility"), QStringLiteral("Role"), QStringLiteral("Status")},
        [] { return text("searchPlaceholder", "Search invitations..."); }, [] { return text("lblFilters", "Filters"); });
}

QWidget* EnterpriseInvitationsPage::buildResults() {
    // results(), renderResults() and arrange() all read area_, so it has to be filled before any
    // of them runs.
    area_ = buildResultsArea(prefix(), buildTable(),
                             buildEmptyState(
                                 "Empty", QStringLiteral("inbox"), [] { return text("emptyStateTitle", "No Invitations Found"); },
                                 [] { return text("emptyStateDescription", "No invitations match the selected criteria."); }));
    return area_.view;
}

// A plain cast from the index, so the values of State must keep the order in which the views were
// added. The same holds for Results and its stack below.
EnterpriseInvitationsPage::State EnterpriseInvitationsPage::state() const { return State(stateIndex()); }

EnterpriseInvitationsPage::Results EnterpriseInvitationsPage::results() const { return Results(area_.stack->currentIndex()); }

void EnterpriseInvitationsPage::onControllerUpdate() {
    const EnterpriseInvitationsController& c = *controller_;
    // A failed facility load can also leave no active facility. Without the second test that
    // failure would be reported as a missing facility, and the user would be told to create one.
    const bool noActiveFacility = !c.hasActiveFacilities() && !c.facilitiesError();
    // The bar shows during any load, while the first-load view below needs isFirstLoad() as well,
    // so a later refresh does not count as a first load.
    area_.refreshBar->setVisible(c.isLoading());
    showLoadOutcome(c.isLoading() && c.isFirstLoad(),
                    noActiveFacility ? std::optional<int>(int(State::noActiveFacility)) : std::nullopt, c.errorMessage(),
                    c.invitations().empty());
}

// The counts follow the facility filter alone, so clicking a tile changes the rows and the
// highlighted tile but not the basis of the numbers.
void EnterpriseInvitationsPage::renderKpis() {
    const EnterpriseInvitationsController& c = *controller_;
    const InvitationSummaryDTO& s = c.summary();
    // The expiring-soon filter also sets the status to PENDING. The pending tile therefore checks
    // that flag too, or both tiles would be highlighted at once.
    const bool pending = c.statusFilter() == QLatin1String("PENDING");
    const std::array<RegistryKpiTile, 4> tiles = {{
        allRowsTile(text("invTotal", "Total Invitations"), s.total, "mail_outline"),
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
    renderKpiTiles(kpis_, tiles);
}

void EnterpriseInvitationsPage::renderFilters() {
    const EnterpriseInvitationsController& c = *controller_;
    using Option = design::NuvraDropdownOption<QString>;
    // An empty code stands for "all roles", so the list has an entry even when no roles were
    // loaded.
    facility_registry::DropdownOptions roles{Option{QString(), text("lblFilterAll", "All Roles")}};
    // The code is the value and also part of the label, which tells apart roles with the same
    // name: name "Lab" and code "LAB" give "Lab (LAB)".
    for (const EnterpriseRoleDTO& r : c.roles()) roles.push_back(Option{r.code, r.name + QStringLiteral(" (") + r.code + u')'});
    facility_registry::renderFacilityAndRoleFilters(filterBar_, *controller_, std::move(roles));

    design::NuvraDropdown<QString>::Params status;
    status.label = text("lblStatus", "Status");
    // No filter becomes the empty string, which is the value of the first option, so the dropdown
    // then shows "All Statuses".
    status.value = c.statusFilter().value_or(QString());
    status.options.push_back(Option{QString(), text("lblFilterAll", "All Statuses")});
    // The codes are the values the controller filters by; just the labels are translated.
    for (const char* code : {"PENDING", "ACCEPTED", "DECLINED", "REVOKED", "EXPIRED", "ARCHIVED"}) {
        status.options.push_back(Option{QString::fromLatin1(code), invitation_texts::statusLabel(QString::fromLatin1(code))});
    }
    // The way back from the dropdown: the empty value of the first option turns into no filter
    // again.
    status.onChanged = [this](const QString& value) { controller_->setStatusFilter(noneWhenEmpty(value)); };
    filterBar_.dropdowns[2]->setParams(std::move(status));
    // hasFilters() includes the expiring-soon flag, so the button also appears when that filter
    // was set from its tile.
    filterBar_.clear->setVisible(c.hasFilters());
}

// Takes the action names used by the table menu, the cards and the drawer. Whatever is not
// "resend", "extend" or "revoke" falls through to archive, so a new action needs its own branch
// here before a button may use it.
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
    design::NuvraDataTableParams<FacilityInvitationDTO> params = registryTableParams("admin.invitations", c.invitations(), 2.4);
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
                             // The badge shows the status code as it came, and the same code picks
                             // its colours.
                             return design::NuvraTableCell::badge(i.status, design::statusBadgeVariant(i.status));
                         }),
        invitationColumn(
            "created", text("lblCreated", "Created Date"), 1.2,
            [](const FacilityInvitationDTO& i) { return design::NuvraTableCell::plain(invitationDate(i.createdAt)); }),
    };
    // The row is captured by value, because the controller's rows can be replaced by a refresh
    // before the user clicks.
    params.primaryActionBuilder = [this](const FacilityInvitationDTO& i) -> std::optional<design::NuvraRowAction> {
        return detailsRowAction([this, i] { fireAndForget(controller_->openDrawer(i), QStringLiteral("drawer")); });
    };
    params.overflowActionsBuilder = [this](const FacilityInvitationDTO& i) -> std::optional<QList<design::NuvraRowAction>> {
        // The status alone decides what is offered; the cards ask the same function, so both views
        // give the same actions.
        const InvitationActionSet offered = listActionsFor(i.status);
        QList<design::NuvraRowAction> actions;
        // This helper captures by reference as it is used up within the builder. The handler it
        // stores lives longer and so copies the invitation's id; the action id can stay a plain
        // pointer because the callers pass string literals.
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
        // A status that offers nothing gives no value rather than an empty list.
        if (actions.isEmpty()) return std::nullopt;
        return actions;
    };
    // The table gets its rows even when cards will be shown, so its contents are current whichever
    // view is picked.
    table_->setParams(std::move(params));

    // The choice between table and cards uses the same test as arrange(). If the two differed,
    // arrange() would find the wrong view after each render and render again on every pass.
    showResultRows<FacilityInvitationDTO>(
        area_, c.invitations(), true, showsTable(viewMode_, frame_.host->width()),
        [this](QWidget* cards, const FacilityInvitationDTO& invitation) { return buildInvitationCard(cards, invitation); });

    frame_.pagination->setParams(controllerPaging(
        controller_, text("lblPerPage", "Per page:"), [](int start, int end, int total) -> std::optional<QString> {
            // With start 21, end 25 and total 25 this reads "Showing 21–25 of 25 invitations".
            return QStringLiteral("Showing %1–%2 of %3 invitations").arg(start).arg(end).arg(total);
        }));
}

// The card's counterpart of the table's overflow menu, with the same four actions but icons and
// tooltips in place of labelled entries.
QWidget* EnterpriseInvitationsPage::actionButtons(QWidget* parent, const FacilityInvitationDTO& invitation) {
    auto* row = new QWidget(parent);
    auto* layout = design::flushRow(row, 4);
    const InvitationActionSet offered = listActionsFor(invitation.status);
    const auto add = [&](bool shown, const char* id, const QString& tooltip, const char* icon) {
        if (!shown) return;
        // The object name is built from the action, for example "invitationCard_resend", and the
        // handler copies the id because the button outlives this call.
        layout->addWidget(cardIconButton(row, QStringLiteral("invitationCard_") + QString::fromLatin1(id), icon, tooltip,
                                         [this, id, invitationId = invitation.id] { runAction(id, invitationId); }));
    };
    add(offered.resend, "resend", text("lblResend", "Resend"), "send");
    add(offered.extend, "extend", text("lblExtend", "Extend"), "more_time");
    add(offered.revoke, "revoke", text("lblRevoke", "Revoke"), "block");
    add(offered.archive, "archive", text("lblArchive", "Archive"), "archive");
    // Takes up the spare width, so the buttons keep together at the leading edge however few are
    // offered.
    layout->addStretch();
    return row;
}

QWidget* EnterpriseInvitationsPage::buildInvitationCard(QWidget* parent, const FacilityInvitationDTO& invitation) {
    // Made without a parent and handed to resultCard() at the end, together with the real parent.
    auto* body = new QWidget;
    QVBoxLayout* column = cardColumn(body);
    auto* top = new QHBoxLayout;
    auto* avatar = new design::IconView(body);
    // The icon's colour comes from the theme, so it is set inside the hook, which can run again
    // when the style changes.
    design::watchRestyle(
        avatar, [avatar] { avatar->setIcon(QStringLiteral("mail_outline"), 24, design::controlThemeFor(avatar).primary); });
    top->addWidget(avatar);
    auto* email = boldLabel(invitation.email, body);
    // Lets a long address give way to the card's width; otherwise the label's own minimum could
    // push the badge out of the row.
    email->setMinimumWidth(0);
    top->addWidget(email, 1);
    top->addWidget(new design::NuvraStatusBadge(invitation.status, std::nullopt, body));
    column->addLayout(top);
    auto* middle = new QHBoxLayout;
    middle->addWidget(design::makePlainLabel(invitation.facilityName, body), 1);
    middle->addWidget(new design::NuvraBadge(localizedRole(invitation), design::NuvraBadgeVariant::info, body));
    column->addLayout(middle);
    column->addWidget(design::makePlainLabel(
        text("lblCreated", "Created") + QStringLiteral(": ") + invitationDate(invitation.createdAt), body));
    addCardDivider(column, body);
    auto* bottom = new QHBoxLayout;
    // The stretch gives the action buttons the spare width and leaves the details button at the
    // trailing edge.
    bottom->addWidget(actionButtons(body, invitation), 1);
    design::NuvraButtonParams details;
    details.label = text("lblDetails", "Details");
    details.icon = QStringLiteral("visibility");
    details.variant = design::NuvraButtonVariant::secondary;
    // Holds a copy of the invitation, so the button still opens the right one if the rows change
    // in the meantime.
    details.onPressed = [this, invitation] { fireAndForget(controller_->openDrawer(invitation), QStringLiteral("drawer")); };
    auto* detailsButton = new design::NuvraButton(details, body);
    detailsButton->setObjectName(QStringLiteral("invitationCardDetails"));
    bottom->addWidget(detailsButton);
    column->addLayout(bottom);
    return resultCard(body, parent, "invitationCard", 190);
}

QWidget* EnterpriseInvitationsPage::buildSideDetailsDrawer(const FacilityInvitationDTO& invitation) {
    const EnterpriseInvitationsController& c = *controller_;
    auto* content = new QWidget;
    QVBoxLayout* column = drawerColumn(content);
    column->addWidget(drawerMetaCard({
        {text("lblEmail", "Email Address"), invitation.email},
        {text("lblFacility", "Facility"), invitation.facilityName},
        {text("lblRole", "Role"), localizedRole(invitation)},
        {text("lblStatus", "Status"), invitation.status},
        {text("lblCreated", "Created Date"), invitationDate(invitation.createdAt)},
        {text("lblExpires", "Expiration Date"), dashWhenEmpty(invitationDate(invitation.expiresAt))},
    }));
    // The drawer can be built while the audit is still on its way, so both the loading flag and
    // the events so far are passed on.
    facility_registry::addAuditTrail(column, content, QStringLiteral("invitation"), c.isAuditLoading(), c.auditEvents());

    design::NuvraDetailsDrawerParams params = drawerParams(text("invDetailsTitle", "Invitation Details"), invitation.email);
    // The drawer has its own rule for what a status offers, and just resend and revoke are taken
    // from it. Extend and archive are reached from the table menu and the cards.
    const InvitationActionSet offered = drawerActionsFor(invitation.status);
    if (offered.resend) {
        params.actions.push_back(drawerButton(text("lblResend", "Resend"), "send", design::NuvraButtonVariant::secondary,
                                              [this, id = invitation.id] { runAction("resend", id); }));
    }
    if (offered.revoke) {
        params.actions.push_back(drawerButton(text("lblRevoke", "Revoke"), "block", design::NuvraButtonVariant::outlined,
                                              [this, id = invitation.id] { runAction("revoke", id); }));
    }
    return detailsDrawer(content, std::move(params), "invitationDrawer");
}

void EnterpriseInvitationsPage::arrange() {
    const int width = bodyWidth();
    // Before the first layout pass there may be no width yet, and nothing useful can be fitted to
    // it.
    if (width <= 0) return;
    fitKpiTiles(kpis_, width);
    // The compact test and the table test use the width of the host, while the tiles, filters and
    // cards are fitted to the width of the body.
    const bool compact = pageIsCompact(frame_.host->width());
    headerLayout_->setDirection(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);

    fitFilterControls(filterBar_, width, 240, {200, 200, 180});
    fitCards(area_.cards, width);
    // The table view follows the page's width; with it the chrome stays.
    const bool wantsTable = showsTable(viewMode_, frame_.host->width());
    // Renders again only when the shown view and the wanted one differ: a table on a page that has
    // become too narrow gives true against false and is replaced by cards. The check for rows
    // matters because the empty state is not the table either, so on a wide page it would look
    // like a mismatch at each resize.
    if (!controller_->invitations().empty() && (results() == Results::table) != wantsTable) renderResults();
    // The chrome stays in place just for a table on a page that is not compact; with cards or on a
    // narrow page it scrolls along.
    RegistryScrollLayout::of(frame_.scroll)->setChromeFixed(!compact && wantsTable);
}

QCoro::Task<> EnterpriseInvitationsPage::openCreateWizardModal() {
    // The page can be destroyed while the dialog is open, so the guard is tested before
    // controller_ is used again.
    QPointer<EnterpriseInvitationsPage> self(this);
    // The page is the dialog's parent, so the dialog cannot outlive it. The pointer is not used
    // again after the wait below.
    auto* wizard = new InvitationWizardDialog(*controller_, this);
    auto opening = wizard->run();
    const bool created = co_await std::move(opening);
    // A cancelled dialog changed nothing, so no request is sent; a created invitation reloads both
    // the rows and the counts under the current filters.
    if (!self || !created) co_return;
    auto refreshing = controller_->refreshData();
    co_await std::move(refreshing);
}

}  // namespace nuvra
