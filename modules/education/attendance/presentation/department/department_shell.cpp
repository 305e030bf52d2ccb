/*
 * Keeps one selection of facility, term and tab, and redraws the chrome and the page from it
 * whenever it changes. The constructor draws at once with the facility of the identity context; a
 * background task then replaces it if it is not manageable and loads the header's names and terms.
 * Header answers are applied only while the shell exists and their generation is the newest. The
 * page is named by a key of tab, term and counter, so a change that the key does not contain, such
 * as another facility, has to raise the counter.
 */
#include "modules/education/attendance/presentation/department/department_shell.h"

#include "modules/education/attendance/presentation/department/department_academic_page.h"
#include "modules/education/attendance/presentation/department/department_alerts_page.h"
#include "modules/education/attendance/presentation/department/department_governance_page.h"
#include "modules/education/attendance/presentation/department/department_instructors_page.h"
#include "modules/education/attendance/presentation/department/department_overview_page.h"
#include "modules/education/attendance/presentation/department/department_overview_rules.h"
#include "modules/education/attendance/presentation/department/department_shell_rules.h"
#include "modules/education/attendance/presentation/department/department_students_page.h"
#include "modules/education/attendance/presentation/department/department_timetable_page.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_user_menu.h"
#include "modules/education/attendance/presentation/student/shell_frame_parts.h"
#include "modules/education/attendance/presentation/student/student_sidebar.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::attendance {

namespace {

using edutext::et;

// An empty id counts as no facility, so facilityId_ starts either unset or with a real id.
std::optional<QString> contextFacility() {
    const std::optional<RuntimeContext>& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context || context->execution.facilityId.isEmpty()) return std::nullopt;
    return context->execution.facilityId;
}

QList<StudentTab> tabsOf(const QList<DepartmentNavItem>& items) {
    QList<StudentTab> tabs;
    for (const DepartmentNavItem& item : items) tabs.append(item.tab);
    return tabs;
}

// Turns a tab's index into its place in the navigation list; the two need not be equal. An unknown
// index gives 0, which keeps items[position] in rebuildChrome() within the list.
int positionOf(int index) {
    const QList<DepartmentNavItem> items = departmentNavItems();
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].index == index) return i;
    }
    return 0;
}

}  // namespace

DepartmentShell::DepartmentShell(std::function<void()> onLogout, DepartmentRuntimeSource runtimeSource, QWidget* parent)
    : EducationShellFrame(
          QStringLiteral("department"), std::move(onLogout),
          [](bool forDrawer, QWidget* host) {
              auto* sidebar = new StudentSidebar(forDrawer, tabsOf(departmentNavItems()), kSidebarExpandedWidth, host);
              sidebar->setObjectName(forDrawer ? QStringLiteral("department_drawer_sidebar")
                                               : QStringLiteral("department_sidebar"));
              return sidebar;
          },
          parent),
      runtimeSource_(std::move(runtimeSource)),
      facilityId_(contextFacility()) {
    // Created before the first rebuildChrome(), which fills the strip and sets its visibility.
    contextStrip_ = new TapRow([this] { openDrawer(); });
    contextStrip_->setObjectName(QStringLiteral("dept_context_strip"));
    // Installs the layout that rebuildContextStrip() later fetches and casts to QHBoxLayout;
    // another layout type here would break that cast.
    new QHBoxLayout(contextStrip_);
    addAboveContent(contextStrip_);
    // The first drawing does not wait for the service. QCoro tasks begin running as soon as they
    // are called, so it also comes before the task below can change anything.
    rebuildChrome();
    rebuildContent();
    tasks_.start(initFacilitiesAndHeader(), QStringLiteral("department facilities"));
}

// The navigation reports a position in the list, while setActiveTab() takes a tab's index. A
// position outside the list is ignored.
void DepartmentShell::chooseTab(int position) {
    const QList<DepartmentNavItem> items = departmentNavItems();
    if (position >= 0 && position < items.size()) setActiveTab(items[position].index);
}

void DepartmentShell::setActiveTab(int index) {
    if (!departmentHasTab(index)) return;
    activeTab_ = index;
    rebuildChrome();
    rebuildContent();
}

// Nothing happens for an empty id or the facility already shown.
void DepartmentShell::switchFacility(const QString& facilityId) {
    if (facilityId.isEmpty() || facilityId_ == facilityId) return;
    facilityId_ = facilityId;
    // Terms belong to a facility. A term left here would win in chosenTerm() and be asked for in
    // the new facility's dashboard.
    termId_.reset();
    terms_.clear();
    // The page key has no facility in it: with no term on tab 0, only the step from "0--0" to
    // "0--1" tells showPage() that another page is needed.
    ++switches_;
    rebuildChrome();
    rebuildContent();
    tasks_.start(loadHeaderContext(), QStringLiteral("department header"));
}

// An empty id clears the choice. The term is part of the page key, so no counter has to be raised,
// and the facility's names and terms need no new load.
void DepartmentShell::selectTerm(const QString& termId) {
    termId_ = termId.isEmpty() ? std::nullopt : std::optional<QString>(termId);
    rebuildChrome();
    rebuildContent();
}

// The header load comes after the facility list, so that it asks for the facility finally chosen.
// A failed list or one without manageable facilities does not stop it; the shell then keeps the
// facility it had.
QCoro::Task<> DepartmentShell::initFacilitiesAndHeader() {
    QPointer<DepartmentShell> self(this);
    try {
        auto ensuring = departmentRuntimeFrom(runtimeSource_);
        std::shared_ptr<DepartmentRuntime> runtime = co_await std::move(ensuring);
        auto reading = runtime->service.accessibleFacilities();
        const QList<AccessibleFacility> kept = manageableFacilities(co_await std::move(reading));
        if (!self) co_return;
        if (!kept.isEmpty()) {
            facilities_ = kept;
            // With A from the context and B and C manageable, B is chosen and switches_ rises by
            // one; with A among them, nothing changes and the pages keep their key.
            const std::optional<QString> chosen = chosenFacility(kept, facilityId_);
            // Pages read their facility once: another one needs fresh pages.
            if (chosen != facilityId_) ++switches_;
            facilityId_ = chosen;
            rebuildChrome();
            rebuildContent();
        }
    } catch (...) {
        // Without the list the shell goes on with the context's facility.
    }
    if (!self) co_return;
    auto loading = loadHeaderContext();
    co_await std::move(loading);
}

// Reads the dashboard and the terms of the selected facility and applies them together. A failure
// of either read leaves the names, the terms and the selection as they were.
QCoro::Task<> DepartmentShell::loadHeaderContext() {
    QPointer<DepartmentShell> self(this);
    // Each call takes the next number. If load 1 answers after load 2 has started, 1 no longer
    // equals headerGeneration_ and its answer is dropped.
    const quint64 generation = ++headerGeneration_;
    // A copy, since facilityId_ can change during the waits; the copy is compared with it again
    // before the answer is applied.
    const std::optional<QString> facility = facilityId_;
    if (facility && !facility->isEmpty()) {
        try {
            auto ensuring = departmentRuntimeFrom(runtimeSource_);
            std::shared_ptr<DepartmentRuntime> runtime = co_await std::move(ensuring);
            // Both tasks are started before the first is awaited, so the terms do not wait for the
            // dashboard.
            auto dashboardReading = runtime->service.facilityDashboard(*facility, termId_);
            auto termsReading = runtime->service.facilityTerms(*facility);
            const FacilityDashboard dashboard = co_await std::move(dashboardReading);
            QList<AcademicTerm> terms = co_await std::move(termsReading);
            // Only the newest answer for the facility still selected applies.
            if (!self || generation != headerGeneration_ || facilityId_ != facility) co_return;
            organizationName_ = dashboard.organizationName;
            facilityName_ = dashboard.facilityName;
            terms_ = std::move(terms);
            // A term the user has chosen stays. When none was set, the one found here also changes
            // the page key, for example from "0--0" to "0-T1-0", so the page is built again with
            // that term.
            termId_ = chosenTerm(termId_, dashboard.activeTermId, terms_);
            rebuildChrome();
            rebuildContent();
        } catch (...) {
            // The header keeps what it showed.
        }
    }
    // Also reached after a failed read or without a facility, so a listener hears of those as
    // well. A load overtaken by a newer one stays silent and leaves the signal to that one.
    if (self && generation == headerGeneration_) emit headerSettled();
}

QWidget* DepartmentShell::facilityDropdown(bool inTopBar) {
    std::vector<std::pair<QString, QString>> options;
    for (const AccessibleFacility& facility : facilities_) options.emplace_back(facility.facilityId, facility.facilityName);
    return filterDropdown({.name = QStringLiteral("dept_facility_selector"),
                           .value = facilityId_.value_or(QString()),
                           .options = std::move(options),
                           .icon = QStringLiteral("account_balance_outlined"),
                           .minWidth = 150,
                           .maxWidth = 210,
                           .choose = [this](const QString& id) { switchFacility(id); }},
                          inTopBar);
}

QWidget* DepartmentShell::termDropdown(bool inTopBar) {
    std::vector<std::pair<QString, QString>> options;
    // A term named Autumn with the code A1 is listed as "Autumn (A1)"; the id goes along as the
    // value that selectTerm() receives.
    for (const AcademicTerm& term : terms_)
        options.emplace_back(term.id, term.name + QStringLiteral(" (") + term.code + QLatin1Char(')'));
    return filterDropdown({.name = QStringLiteral("dept_term_selector"),
                           .value = termId_.value_or(QString()),
                           .options = std::move(options),
                           .icon = QStringLiteral("calendar_today_outlined"),
                           .minWidth = 160,
                           .maxWidth = 220,
                           .choose = [this](const QString& id) { selectTerm(id); }},
                          inTopBar);
}

// Gives nullptr when there is nothing to show, as for a collapsed sidebar or while no facility
// name is known and no selector applies.
QWidget* DepartmentShell::sidebarTopBlock(bool forDrawer) {
    // Only the drawer carries the selectors, because the wide layout has them in its top bar.
    const bool selectors = forDrawer && (hasFacilitySelector() || hasTermSelector());
    const bool card = (forDrawer || isSidebarExpanded()) && !facilityName_.isEmpty();
    if (!selectors && !card) return nullptr;
    auto* block = new QWidget;
    block->setObjectName(forDrawer ? QStringLiteral("dept_drawer_top") : QStringLiteral("dept_sidebar_top"));
    auto* column = design::paddedColumn(block, QMargins(8, 8, 8, 8));
    if (forDrawer && hasFacilitySelector()) column->addWidget(facilityDropdown(false));
    if (forDrawer && hasTermSelector()) column->addWidget(termDropdown(false));
    if (card) {
        auto* body = new QWidget;
        body->setObjectName(QStringLiteral("dept_facility_card"));
        auto* lines = new QVBoxLayout(body);
        lines->addWidget(plainLabel(facilityName_, {}, true));
        if (!organizationName_.isEmpty()) lines->addWidget(plainLabel(organizationName_, design::controlThemeFor(this).muted));
        column->addWidget(raisedCard(body));
    }
    return block;
}

// Draws everything around the page from the current fields and can be called at any time after
// construction. It keeps no widgets of its own between calls except the context strip, whose
// contents are replaced.
void DepartmentShell::rebuildChrome() {
    const StudentShellLayout layout = currentLayout();
    const QList<DepartmentNavItem> items = departmentNavItems();
    const int position = positionOf(activeTab_);
    std::vector<design::NuvraBreadcrumbItem> crumbs;
    // The wide layout shows organization, facility and tab, leaving out the organization while its
    // name is unknown. The narrow one shows the tab alone and leaves the names to the context
    // strip.
    if (layout.wide) {
        if (!organizationName_.isEmpty()) crumbs.push_back({organizationName_, QStringLiteral("corporate_fare")});
        crumbs.push_back({facilityName_.isEmpty() ? et("edu_dept_title") : facilityName_, QStringLiteral("account_balance"),
                          [this] { setActiveTab(overviewTab); }});
    }
    crumbs.push_back({.label = et(items[position].tab.labelKey), .isActive = true});
    std::vector<QWidget*> actions;
    if (layout.wide) {
        if (hasFacilitySelector()) actions.push_back(facilityDropdown(true));
        if (hasTermSelector()) actions.push_back(termDropdown(true));
    }
    showTopBar(std::move(crumbs), std::move(actions));
    sidebar()->setTopBlock(sidebarTopBlock(false));
    sidebar()->setState(std::nullopt, position, isSidebarExpanded());
    drawerSidebar()->setTopBlock(sidebarTopBlock(true));
    // The drawer is passed as expanded whatever the state of the fixed sidebar.
    drawerSidebar()->setState(std::nullopt, position, true);
    showNavigation(layout, tabsOf(items), position);
    // The context strip stands in for the bottom bar.
    bottomBar()->hide();
    rebuildContextStrip();
    // Shown only in the narrow layout and only once a facility name or a term is there to fill it.
    contextStrip_->setVisible(!layout.wide && (!facilityName_.isEmpty() || !terms_.isEmpty()));
}

void DepartmentShell::rebuildContextStrip() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* row = static_cast<QHBoxLayout*>(contextStrip_->layout());
    design::clearLayout(row, design::TakenWidgets::deletedLater);
    row->addWidget(shellIconLabel(QStringLiteral("account_balance"), theme.primary));
    auto* text = design::plainText(new QLabel);
    text->setObjectName(QStringLiteral("dept_context_text"));
    // Names in another script must not turn the line around.
    text->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute |
                       (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    const QString full = departmentContextText(facilityName_, terms_, termId_);
    // Measured from the shell's width, as the new label has not been laid out yet. A width of 400
    // leaves 304 pixels for the text; a width of 150 would leave 54, so the lower bound of 80
    // applies. The tooltip keeps the full text.
    text->setText(text->fontMetrics().elidedText(full, Qt::ElideRight, qMax(80, width() - 96)));
    text->setToolTip(full);
    row->addWidget(text, 1);
    row->addWidget(shellIconLabel(QStringLiteral("tune"), theme.muted));
}

void DepartmentShell::rebuildContent() {
    if (refreshCounter() != seenRefreshes_) {
        // The top bar's refresh and F5 reload the header as well as the page.
        seenRefreshes_ = refreshCounter();
        // The counter is noted before the load starts, because the load calls rebuildContent()
        // again when it applies; otherwise that call would see the same refresh as new and start
        // another load.
        tasks_.start(loadHeaderContext(), QStringLiteral("department header refresh"));
    }
    showPage(departmentPageKey(activeTab_, termId_, pageCounter()), [this] { return makePage(); });
    // The overview is told the current facility and term at each rebuild, while the other pages
    // get theirs only when they are built. The cast gives null for those, which skips the call.
    if (auto* overview = qobject_cast<DepartmentOverviewPage*>(contentPage())) overview->setArguments(facilityId_, termId_);
}

QWidget* DepartmentShell::makePage() {
    // The callbacks below are handed to pages, so they check this pointer instead of relying on
    // the shell still being there.
    QPointer<DepartmentShell> self(this);
    if (activeTab_ == structureTab) {
        return new DepartmentAcademicPage({.facilityId = facilityId_,
                                           .termId = termId_,
                                           .structureChanged =
                                               [self] {
                                                   // Loads the header again, so that its names and
                                                   // terms follow the change made on the page.
                                                   if (self)
                                                       self->tasks_.start(self->loadHeaderContext(),
                                                                          QStringLiteral("department structure changed"));
                                               }},
                                          runtimeSource_);
    }
    // This page and the governance page take no term, yet the term is in their key too, so
    // choosing another one changes it for them as well.
    if (activeTab_ == studentsTab) return new DepartmentStudentsPage({.facilityId = facilityId_}, runtimeSource_);
    if (activeTab_ == instructorsTab)
        return new DepartmentInstructorsPage({.facilityId = facilityId_, .termId = termId_}, runtimeSource_);
    if (activeTab_ == timetableTab)
        return new DepartmentTimetablePage({.facilityId = facilityId_, .termId = termId_}, runtimeSource_);
    if (activeTab_ == alertsTab) return new DepartmentAlertsPage({.facilityId = facilityId_, .termId = termId_}, runtimeSource_);
    if (activeTab_ == governanceTab) return new DepartmentGovernancePage(facilityId_, runtimeSource_);
    // Reached for the overview and for any index not matched above; setActiveTab() lets only
    // indexes from the navigation list through.
    return new DepartmentOverviewPage({.facilityId = facilityId_,
                                       .termId = termId_,
                                       .openTab =
                                           [self](int index) {
                                               if (self) self->setActiveTab(index);
                                           },
                                       .hasTab = departmentHasTab},
                                      runtimeSource_);
}

}  // namespace nuvra::attendance
