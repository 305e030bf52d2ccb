/*
 * Builds the memberships registry out of shared registry parts and connects it to the controller.
 * The build methods create the widgets, and the render methods fill them again from the
 * controller's current data. A load result comes in through onControllerUpdate, which passes
 * loading, error and emptiness on to the base class. Table rows, cards and the drawer read their
 * status moves from the membership's allowedActions and send a chosen one back through
 * changeStatus. arrange runs against the current width and renders the results again where the
 * visible view no longer fits it.
 */
#include "modules/enterprise_admin/security/presentation/enterprise_memberships_page.h"

#include "modules/enterprise_admin/security/models/invitation_models.h"
#include "modules/enterprise_admin/security/presentation/facility_registry_parts.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/membership_role_assignment.h"
#include "modules/enterprise_admin/security/presentation/membership_texts.h"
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

// Table, cards and drawer share this lookup, so a membership shows the same names in the three
// places. The language is asked at call time, so names already drawn stay as they are until the
// next render.
QStringList roleNames(const FacilityMembershipDTO& membership) { return membership.getDisplayRoleNames(texts::rolesInArabic()); }

// Fixes the row type once, so the column list in renderResults can pass plain lambdas without
// repeating the template argument.
const auto membershipColumn = registryColumn<FacilityMembershipDTO>;

// A circle of `radius` holding the initial, the name bold and the e-mail below.
design::NuvraTableCell personCell(const FacilityMembershipDTO& m) {
    // The initial and both strings are copied into the painter below. Painting happens later, when
    // the row behind the reference may already have been replaced by a reload.
    const QString letter = texts::initial(m.personName);
    return design::NuvraTableCell::painted(
        [letter, name = m.personName, email = m.personEmail](QPainter& painter, const QRectF& rect,
                                                             const design::ControlTheme& theme) {
            // The circle is 32 high in a cell that asks for 44, which leaves 6 above and 6 below
            // when the row has that height.
            constexpr qreal radius = 16;
            const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
            // The circle is mirrored by hand. In a cell from 0 to 200 it covers 0 to 32 from left
            // to right, and 168 to 200 from right to left.
            const QRectF circle(rtl ? rect.right() - 2 * radius : rect.left(), rect.center().y() - radius, 2 * radius,
                                2 * radius);
            painter.setRenderHint(QPainter::Antialiasing);
            // Without this the disc would get an outline in whatever pen was set before. Text is
            // drawn with the pen too, so a colour has to be set again before the letter.
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme.primary);
            painter.drawEllipse(circle);
            QFont font = design::tableCellFont(theme);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(theme.onPrimary);
            painter.drawText(circle, Qt::AlignCenter, letter);
            // Both branches give the same width on opposite sides of the circle. For a cell 200
            // wide that is 200 - 32 - 8 = 160, starting at 40 from left to right and at 0 from
            // right to left.
            const QRectF textBox = rtl ? QRectF(rect.left(), rect.top(), rect.width() - 2 * radius - 8, rect.height())
                                       : QRectF(circle.right() + 8, rect.top(), rect.right() - circle.right() - 8, rect.height());
            const Qt::Alignment side = rtl ? Qt::AlignRight : Qt::AlignLeft;
            QFont small = design::tableCellFont(theme);
            // The e-mail is two pixels smaller than the cell font but not below 10: a 13 pixel
            // font gives 11, and an 11 pixel font gives 10 instead of 9.
            small.setPixelSize(std::max(10, small.pixelSize() - 2));
            // Both heights are needed before the name is drawn, because the e-mail line decides
            // how far up the name moves.
            const QFontMetricsF bold(font);
            const QFontMetricsF metrics(small);
            // The name and the e-mail stacked around the row's middle.
            const qreal stack = bold.height() + (email.isEmpty() ? 0 : metrics.height());
            // With line heights of 18 and 14 the stack is 32, so the name starts 16 above the
            // middle and the e-mail follows directly below. Without an e-mail the stack is 18 and
            // the name sits in the middle by itself.
            const QRectF nameBox(textBox.left(), rect.center().y() - stack / 2, textBox.width(), bold.height());
            // The painter still has the bold font from the initial, which the name reuses. The
            // colour must change, since the pen was set for drawing on the primary colour.
            painter.setPen(theme.textPrimary);
            painter.drawText(nameBox, side | Qt::AlignVCenter, bold.elidedText(name, Qt::ElideRight, nameBox.width()));
            // Nothing is left to draw here, and the name has already been centred by the stack
            // height.
            if (email.isEmpty()) return;
            painter.setFont(small);
            painter.setPen(theme.textSecondary);
            const QRectF emailBox(textBox.left(), nameBox.bottom(), textBox.width(), metrics.height());
            painter.drawText(emailBox, side | Qt::AlignVCenter, metrics.elidedText(email, Qt::ElideRight, emailBox.width()));
        },
        // Two lines: the row's padding gives them room.
        QSizeF(200, 44));
}

// Which status moves a membership offers: suspend, reactivate, revoke.
struct StatusMove {
    // The status to move to. It is compared with the entries of allowedActions and is also the
    // value handed to changeStatus, so one spelling has to serve both.
    const char* target;
    // Names the row action and ends the card button's object name, as in "membershipCard_suspend".
    // The tests find buttons by it, so renaming it changes more than this table.
    const char* id;
    const char* key;
    const char* fallback;
    const char* icon;
};
// The drawer uses this constant directly for its suspend button, so a change to its target or
// texts shows there as well as in table and cards.
constexpr StatusMove kSuspend{"SUSPENDED", "suspend", "lblSuspend", "Suspend", "pause_circle"};
constexpr StatusMove kReactivate{"ACTIVE", "reactivate", "lblReactivate", "Reactivate", "check_circle"};
constexpr StatusMove kRevoke{"REVOKED", "revoke", "lblRevoke", "Revoke", "block"};

// Picks the moves the membership allows. The order comes from the loop and not from
// allowedActions: an allowed list of REVOKED, SUSPENDED still yields suspend, then revoke. The
// comparison is case sensitive, so entries must be in upper case to match. With no match the
// result is empty, and rows and cards keep just their role and details actions.
std::vector<StatusMove> listMovesFor(const FacilityMembershipDTO& membership) {
    const QStringList allowed = membership.allowedActions();
    std::vector<StatusMove> moves;
    for (const StatusMove& move : {kSuspend, kReactivate, kRevoke}) {
        if (allowed.contains(QLatin1String(move.target))) moves.push_back(move);
    }
    return moves;
}

}  // namespace

EnterpriseMembershipsPage::EnterpriseMembershipsPage(FacilityRegistryDependencies dependencies, QWidget* parent)
    : RegistryPageOf(QStringLiteral("memberships"), QStringLiteral("EnterpriseMembershipsPage"), std::move(dependencies),
                     parent) {
    // Called from this constructor's body because virtual calls made while the base is being
    // constructed would not reach the overrides in this class, and area_ does not exist until the
    // base is finished.
    startRegistry();
}

QWidget* EnterpriseMembershipsPage::buildHeader() {
    RegistryHeaderParams params;
    // Title and subtitle are passed as functions, not as finished strings, so the lookup can be
    // repeated when the language changes while the page is open.
    params.title = [] { return text("eaNavUsersMemberships", "المستخدمون والعضويات"); };
    params.subtitle = [] {
        return text("memSubtitle", "إدارة الوصول والكادر الوظيفي بالمنشآت والأدوار الوظيفية وانتقالات الحالة وسجل التدقيق.");
    };
    return buildHeaderOf(std::move(params)).view;
}

// The names stand in the order in which renderKpis lists its tiles, and their number matches the 4
// in the base class's template arguments. Add, remove or move a tile in these places together.
QWidget* EnterpriseMembershipsPage::buildKpiMetricsRow() { return buildKpiTiles({"total", "active", "suspended", "inactive"}); }

QWidget* EnterpriseMembershipsPage::buildFilterBar() {
    // Two dropdowns are requested here, and arrange passes two widths to fitFilterControls for
    // them. A further filter needs a change in both methods and a source for its options in
    // renderFilters.
    return buildFilterBarFor(
        controller_, {QStringLiteral("Facility"), QStringLiteral("Role")},
        [] { return text("memSearchPlaceholder", "Search memberships..."); }, [] { return text("lblFilters", "Filters"); });
}

QWidget* EnterpriseMembershipsPage::buildResults() {
    auto* emptyView = buildEmptyState(
        "Empty", QStringLiteral("inbox"), [] { return text("memEmptyStateTitle", "No Memberships Found"); },
        [] { return text("memEmptyStateDescription", "No facility memberships match the selected criteria."); });
    // Keeps the pointers that results, arrange and the render methods work through. They read
    // area_.stack and area_.cards without a check, so this has to run before them.
    area_ = buildResultsArea(prefix(), buildTable(), new design::NuvraCard(emptyView));
    return area_.view;
}

// A plain cast: the order of State must stay that of the base class's indexes, with spinner as 0,
// error as 1 and registry as 2.
EnterpriseMembershipsPage::State EnterpriseMembershipsPage::state() const { return State(stateIndex()); }

// Reads the answer from the widget stack itself, so no second record can drift from what is
// visible. The order of Results must stay that of the stack's pages: table 0, cards 1, empty 2.
EnterpriseMembershipsPage::Results EnterpriseMembershipsPage::results() const { return Results(area_.stack->currentIndex()); }

void EnterpriseMembershipsPage::onControllerUpdate() {
    const EnterpriseMembershipsController& c = *controller_;
    // The bar follows loading alone, while the call below also looks at the first load. During a
    // later refresh the bar is therefore visible and the rows already there stay in view.
    area_.refreshBar->setVisible(c.isLoading());
    // Only the first load hides the page; later refreshes show the bar.
    showLoadOutcome(c.isLoading() && c.isFirstLoad(), std::nullopt, c.errorMessage(), c.memberships().empty());
}

void EnterpriseMembershipsPage::renderKpis() {
    const EnterpriseMembershipsController& c = *controller_;
    const MembershipSummaryDTO& s = c.summary();
    // A status tile toggles its filter; the total clears them all.
    const auto statusTile = [&](QString label, qint64 value, const char* icon, design::NuvraKpiAccent accent, const char* code) {
        // Converted before the capture, so the click handler owns its text and does not depend on
        // this call's arguments.
        const QString status = QString::fromLatin1(code);
        // The last value marks the tile as selected. It is compared when the tile is built, so a
        // changed filter shows after the next render: with the filter at SUSPENDED that one tile
        // gets true and the other two status tiles get false.
        return RegistryKpiTile{
            std::move(label),          {}, value, icon, accent, [this, status] { controller_->toggleStatusFilter(status); },
            c.statusFilter() == status};
    };
    // The counts come from the summary and not from memberships(), which holds one page of rows.
    // Counting rows here would give 10 at most for a registry shown ten to a page.
    const std::array<RegistryKpiTile, 4> tiles = {{
        allRowsTile(text("memTotal", "Total Memberships"), s.total, "people"),
        statusTile(text("memActive", "عضويات نشطة"), s.active, "check_circle", design::NuvraKpiAccent::success, "ACTIVE"),
        statusTile(text("memSuspended", "معلقة مؤقتاً"), s.suspended, "pause_circle", design::NuvraKpiAccent::warning,
                   "SUSPENDED"),
        statusTile(text("memInactive", "غير نشطة"), s.inactive, "remove_circle", design::NuvraKpiAccent::info, "INACTIVE"),
    }};
    renderKpiTiles(kpis_, tiles);
}

void EnterpriseMembershipsPage::renderFilters() {
    const EnterpriseMembershipsController& c = *controller_;
    using Option = design::NuvraDropdownOption<QString>;
    // The options are rebuilt on every call, so roles that arrive after the first render get in,
    // and the labels are looked up afresh.
    facility_registry::DropdownOptions roles;
    for (const texts::RoleOption& option : texts::roleOptions(c.roles())) roles.push_back(Option{option.code, option.label});
    facility_registry::renderFacilityAndRoleFilters(filterBar_, *controller_, std::move(roles));
    // The clear button is offered just while a filter is set, so it disappears again after it has
    // been used.
    filterBar_.clear->setVisible(c.hasFilters());
}

void EnterpriseMembershipsPage::changeStatus(const QString& id, const QString& target) {
    // No confirmation; a failure shows through the error state only.
    fireAndForget(controller_->changeStatus(id, target), QStringLiteral("membership status"));
}

void EnterpriseMembershipsPage::openDetails(const FacilityMembershipDTO& membership) {
    // openDrawer is a task, and the click does not wait for it. The drawer's widgets come from
    // buildSideDetailsDrawer, which can show an audit trail that is still loading.
    fireAndForget(controller_->openDrawer(membership), QStringLiteral("membership drawer"));
}

void EnterpriseMembershipsPage::manageRoles(const FacilityMembershipDTO& membership) {
    fireAndForget(openAssignRolesModal(membership), QStringLiteral("membership roles"));
}

// Takes the membership by value because the coroutine pauses while the roles page is open. A
// reference into the controller's rows could dangle once the list is loaded again.
QCoro::Task<> EnterpriseMembershipsPage::openAssignRolesModal(FacilityMembershipDTO membership) {
    // The page can be destroyed while the coroutine waits. The guarded pointer turns null then,
    // which a plain this would not reveal.
    QPointer<EnterpriseMembershipsPage> self(this);
    auto opening = openUserRoles(this, std::move(membership));
    const bool reload = co_await std::move(opening);
    // self is tested first, and nothing of the page may be touched before that. A false result
    // means no reload is wanted, so the list and its scroll position are left alone.
    if (!self || !reload) co_return;
    auto refreshing = controller_->refreshData();
    co_await std::move(refreshing);
}

// True when the page is wide enough and shows the table. Cards at 1280 are not fixed, and neither
// is a compact page of 700, even with the table chosen. renderResults and arrange both ask this
// method, so they agree on the layout.
bool EnterpriseMembershipsPage::fixedLayout() const {
    return !pageIsCompact(frame_.host->width()) && showsTable(viewMode_, frame_.host->width());
}

void EnterpriseMembershipsPage::renderResults() {
    const EnterpriseMembershipsController& c = *controller_;
    design::NuvraDataTableParams<FacilityMembershipDTO> params = registryTableParams("admin.memberships", c.memberships(), 2.6);
    // The cell builders capture nothing and read the row they are given, so the columns stay valid
    // when the rows change. Headings are plain strings and need another render after a language
    // change.
    params.columns = {
        membershipColumn("person", text("lblPerson", "Member Name"), 2.4, personCell),
        membershipColumn("facility", text("lblFacility", "Facility"), 1.8,
                         [](const FacilityMembershipDTO& m) { return design::NuvraTableCell::plain(m.facilityName); }),
        membershipColumn(
            "role", text("lblRole", "الدور الأمني"), 1.6,
            [](const FacilityMembershipDTO& m) { return design::NuvraTableCell::chip(roleNames(m).join(QStringLiteral("، "))); }),
        membershipColumn("status", text("lblStatus", "Status"), 1.2,
                         [](const FacilityMembershipDTO& m) {
                             // Upper case goes into both the text and the variant lookup. A stored
                             // "inactive" thus reads INACTIVE and gets the same badge as a record
                             // stored in capitals.
                             return design::NuvraTableCell::badge(m.status.toUpper(),
                                                                  design::statusBadgeVariant(m.status.toUpper()));
                         }),
        membershipColumn("created", text("lblCreated", "Joined Date"), 1.3,
                         [](const FacilityMembershipDTO& m) { return design::NuvraTableCell::plain(texts::joinedDate(m)); }),
    };
    // The handler captures a copy of the row, because it runs on a later click and the reference
    // passed in is valid just for this call.
    params.primaryActionBuilder = [this](const FacilityMembershipDTO& m) -> std::optional<design::NuvraRowAction> {
        return detailsRowAction([this, m] { openDetails(m); });
    };
    // Manage Roles comes first for every row, followed by the moves of listMovesFor. An active
    // membership gets roles, suspend, revoke; a revoked one, which allows no move, gets roles
    // alone.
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

    // The two flags answer different questions. The first lets an empty list replace the results
    // by the empty view; the second chooses table or cards otherwise. An empty list at 1280 in
    // automatic mode shows the empty view, while at 700 it shows the cards area without cards.
    showResultRows<FacilityMembershipDTO>(
        area_, c.memberships(), fixedLayout(), showsTable(viewMode_, bodyWidth()),
        [this](QWidget* cards, const FacilityMembershipDTO& membership) { return buildMembershipCard(cards, membership); });
    // The paging line is refreshed together with the rows, so its range and total describe the
    // rows just shown.
    renderPagination();
}

void EnterpriseMembershipsPage::renderPagination() {
    frame_.pagination->setParams(controllerPaging(
        controller_, text("lblPerPage", "Per page:"), [](int start, int end, int total) -> std::optional<QString> {
            // The catalog text fills its places by name, the fallback by position. For the second
            // page of ten out of 45 the fallback reads "Showing 11–20 of 45 memberships".
            const TranslationArgs args{{QStringLiteral("start"), QString::number(start)},
                                       {QStringLiteral("end"), QString::number(end)},
                                       {QStringLiteral("total"), QString::number(total)}};
            return eaTr(QStringLiteral("paginationSummary"), args,
                        QStringLiteral("Showing %1–%2 of %3 memberships").arg(start).arg(end).arg(total));
        }));
}

QWidget* EnterpriseMembershipsPage::buildMembershipCard(QWidget* parent, const FacilityMembershipDTO& membership) {
    // Created without a parent and handed to resultCard at the end together with the parent. The
    // labels made on the way already belong to it.
    auto* body = new QWidget;
    QVBoxLayout* column = cardColumn(body);
    auto* top = new QHBoxLayout;
    auto* avatar = boldLabel(texts::initial(membership.personName), body);
    avatar->setObjectName(QStringLiteral("membershipAvatar"));
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setFixedSize(40, 40);
    // The style sheet holds fixed colour values, so it has to be written again when the theme
    // changes. The radius of 20 is half the fixed size of 40, which makes the square label a
    // circle; change both together.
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
    // Leaving the label out, instead of adding a blank one, keeps a card without an e-mail from
    // showing an empty second line.
    if (!membership.personEmail.isEmpty()) who->addWidget(mutedLabel(membership.personEmail, body));
    // The stretch gives the spare width to the name column, which pushes the status badge to the
    // far edge. The badge is aligned to the top so that it stays beside the name.
    top->addLayout(who, 1);
    top->addWidget(new design::NuvraStatusBadge(membership.status, std::nullopt, body), 0, Qt::AlignTop);
    column->addLayout(top);

    auto* facility = new QHBoxLayout;
    auto* building = new design::IconView(body);
    design::watchRestyle(building, [building] {
        building->setIcon(QStringLiteral("business"), 18, design::controlThemeFor(building).textSecondary);
    });
    facility->addWidget(building);
    facility->addWidget(design::makePlainLabel(membership.facilityName, body), 1);
    column->addLayout(facility);
    auto* chips = new QWidget(body);
    // Wraps the role badges onto further lines when a card is narrow. The table joins the same
    // names into a single chip instead.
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
    joined->addWidget(
        design::makePlainLabel(text("lblCreated", "Joined") + QStringLiteral(": ") + texts::joinedDate(membership), body), 1);
    column->addLayout(joined);
    addCardDivider(column, body);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    // Captures by reference, which works because it is called just inside this method. The
    // handlers passed to it outlive the method and therefore capture copies.
    const auto button = [&](const char* id, const QString& tooltip, const char* icon, std::function<void()> onPressed) {
        bottom->addWidget(cardIconButton(body, QStringLiteral("membershipCard_") + QString::fromLatin1(id), icon, tooltip,
                                         std::move(onPressed)));
    };
    button("roles", text("lblAssignRoles", "Manage Roles"), "manage_accounts", [this, membership] { manageRoles(membership); });
    for (const StatusMove& move : listMovesFor(membership)) {
        button(move.id, text(move.key, move.fallback), move.icon,
               [this, id = membership.id, target = QString::fromLatin1(move.target)] { changeStatus(id, target); });
    }
    // The stretch separates the actions from Details, which ends up at the far edge. The tests
    // compare the button names in this order, with details last.
    bottom->addStretch();
    button("details", text("lblDetails", "Details"), "visibility", [this, membership] { openDetails(membership); });
    column->addLayout(bottom);
    return resultCard(body, parent, "membershipCard", 200);
}

QWidget* EnterpriseMembershipsPage::buildSideDetailsDrawer(const FacilityMembershipDTO& membership) {
    const EnterpriseMembershipsController& c = *controller_;
    auto* content = new QWidget;
    QVBoxLayout* column = drawerColumn(content);
    column->addWidget(drawerMetaCard({
        {text("lblPerson", "Person"), membership.personName},
        {text("lblEmail", "Email Address"), membership.personEmail},
        {text("lblFacility", "Facility"), membership.facilityName},
        {text("lblRole", "الدور الأمني"), roleNames(membership).join(QStringLiteral("، "))},
        {text("lblStatus", "Status"), membership.status},
        {text("memSourceLabel", "Onboarding Source"), texts::sourceText(membership)},
        {text("lblCreated", "Joined Date"), texts::joinedDate(membership)},
    }));
    column->addWidget(boldLabel(text("secUserAccountTitle", "Security Identity (UserAccount)"), content));
    column->addWidget(drawerMetaCard({
        {text("lblUserAccount", "User Account"), membership.personEmail},
        {text("lblSecurityStatus", "Security Status"), texts::securityStatus(membership)},
    }));

    column->addWidget(boldLabel(text("memAccessOverview", "Effective Access Overview"), content));
    // Taken from the membership's own check and not from the status text, so the two can differ: a
    // record with status ACTIVE whose is_active flag is false shows ACTIVE in the first card and
    // DENIED here.
    const bool active = membership.isCurrentlyActive();
    auto* access = new QWidget;
    auto* accessColumn = design::flushColumn(access);
    auto* authorization = new QHBoxLayout;
    authorization->addWidget(design::makePlainLabel(QStringLiteral("Workspace Authorization:"), access), 1);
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
    // The sentence is longer than the drawer is wide; without wrapping it would demand its full
    // length on one line.
    explanation->setWordWrap(true);
    accessColumn->addWidget(explanation);
    column->addWidget(new design::NuvraCard(access));

    // Loading flag and events are handed over as they are now. Events that arrive later need the
    // drawer content to be built again.
    facility_registry::addAuditTrail(column, content, QStringLiteral("membership"), c.isAuditLoading(), c.auditEvents());

    design::NuvraDetailsDrawerParams params =
        drawerParams(text("memDetailsTitle", "Membership Governance Details"), membership.personName);
    params.actions.push_back(drawerButton(
        text("lblAssignRoles", "Manage Roles"), "manage_accounts", design::NuvraButtonVariant::secondary,
        [this, membership] { manageRoles(membership); }, "membershipDrawer_roles"));
    // Suspend is the one status move the drawer offers. Reactivate and revoke are reached from the
    // table row or the card, so a suspended membership has just the roles button here.
    if (membership.allowedActions().contains(QLatin1String(kSuspend.target))) {
        params.actions.push_back(drawerButton(
            text(kSuspend.key, kSuspend.fallback), "pause", design::NuvraButtonVariant::outlined,
            [this, id = membership.id] { changeStatus(id, QLatin1String(kSuspend.target)); }, "membershipDrawer_suspend"));
    }
    return detailsDrawer(content, std::move(params), "membershipDrawer");
}

void EnterpriseMembershipsPage::arrange() {
    const int width = bodyWidth();
    // Before the first layout there is no usable width, and fitting to zero would choose a view
    // that the real width then has to undo.
    if (width <= 0) return;
    fitKpiTiles(kpis_, width);

    fitFilterControls(filterBar_, width, 210, {170, 170});
    fitCards(area_.cards, width);
    const bool wantsTable = showsTable(viewMode_, width);
    const bool showsTableNow = results() == Results::table;
    const bool emptyShown = results() == Results::empty;
    // Renders again only on a mismatch, because doing it on each resize step would rebuild the
    // results for nothing. With no rows, the empty view must be visible exactly when the layout is
    // fixed; with rows, the table must be visible exactly when the width calls for it. Widening an
    // automatic page with rows from 700 to 1280 finds cards where the table is wanted, and so
    // renders once.
    if (controller_->memberships().empty() ? emptyShown != fixedLayout() : showsTableNow != wantsTable) renderResults();
    // Under fixed chrome the table takes the height that is left, however small.
    table_->setMinimumHeight(fixedLayout() ? 0 : 360);
    // Uses the same condition as the table's minimum height, so both switch together. In the
    // scrolling layout the table keeps at least 360, since there the scroll area and not the table
    // absorbs a lack of height.
    RegistryScrollLayout::of(frame_.scroll)->setChromeFixed(fixedLayout());
}

}  // namespace nuvra
