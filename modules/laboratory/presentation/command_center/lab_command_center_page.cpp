/*
 * Shows a page with two tabs: live laboratory queues drawn from one fetched snapshot, and a
 * reporting dashboard that is created when its tab is first opened. The constructor settles access
 * first, because it decides which panels are built, then picks the opening tab and starts the
 * load. Each load passes through load_ and snapshot_ into render(), which shows a spinner, an
 * error or the sections. Taps on tiles, rows and buttons go through navigateToPage() to the shell.
 * Changed ids reload the snapshot and replace the dashboard if it has been opened.
 */
#include "modules/laboratory/presentation/command_center/lab_command_center_page.h"

#include "modules/laboratory/presentation/request_status/lab_command_center_links.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/design_system/support/retranslate_hook.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace nuvra::lab {
namespace {

using namespace nuvra::design;

QString centerText(const QString& key) { return nuvra::tr(key, {}, u"laboratory"); }

// One work queue: its text key, look, and the page and filter a tap opens. The pointers refer to
// string literals, so a copy kept in a tap handler stays valid for the life of the program.
struct QueueTile {
    const char* label;
    const char* icon;
    NuvraKpiAccent accent;
    const char* page;
    const char* filter;
};

// The position is the identity of a queue: tileCount() maps the same index to a count, tiles_
// holds the cards in this order, and renderAttention() picks entries by number. Moving a row here
// means changing those places too.
const std::array<QueueTile, 6> kQueueTiles{{
    {"kpi_pending_intake", "inbox", NuvraKpiAccent::warning, "lab.requests", "awaiting_samples"},
    {"kpi_samples_awaiting_reception", "science", NuvraKpiAccent::info, "lab.samples", "collected"},
    {"kpi_in_progress_work_items", "biotech", NuvraKpiAccent::primary, "lab.execution", "in_progress"},
    {"kpi_results_awaiting_verification", "rule_folder", NuvraKpiAccent::primary, "lab.results", "ready_for_review"},
    {"kpi_overdue_work_items", "warning_amber", NuvraKpiAccent::danger, "lab.execution", "overdue"},
    {"kpi_samples_rejected", "cancel", NuvraKpiAccent::danger, "lab.samples", "rejected"},
}};

// Gives the count for the queue at the same index in kQueueTiles. Index 5 is served by the default
// branch, so a seventh queue would need its own case or it would show the rejected samples.
qint64 tileCount(const LabOperationalKpiDTO& kpis, int index) {
    switch (index) {
    case 0: return kpis.approvedRequestsPendingSample;
    case 1: return kpis.samplesAwaitingReceptionCount;
    case 2: return kpis.inProgressWorkItemsCount;
    case 3: return kpis.resultsAwaitingVerificationCount;
    case 4: return kpis.overdueWorkItemsCount;
    default: return kpis.samplesRejectedCount;
    }
}

QLabel* plain(const QString& text, QWidget* parent, const QString& style = {}) {
    auto* label = design::plainText(new QLabel(text, parent));
    if (!style.isEmpty()) label->setStyleSheet(style);
    return label;
}

// A raised card with the section's icon and bold title over `body`.
NuvraCard* section(const char* titleKey, const char* icon, QWidget* body, QWidget* parent) {
    auto* inner = new QWidget();
    auto* column = design::flushColumn(inner);
    auto* title = new QHBoxLayout();
    auto* glyph = new IconView(inner);
    glyph->setIcon(QString::fromLatin1(icon), 20, controlThemeFor(parent).primary);
    title->addWidget(glyph);
    // The callback below outlives this call, so it captures its own copy of the key and looks the
    // text up again from it.
    const QString key = QString::fromLatin1(titleKey);
    title->addWidget(retranslated(plain(centerText(key), inner, QStringLiteral("font-weight:700;")),
                                  [key](QLabel* l) { l->setText(centerText(key)); }),
                     1);
    column->addLayout(title);
    column->addWidget(body);
    auto* card = new NuvraCard(inner, {}, parent);
    // The name follows from the title key: "sec_quick_actions" gives "cc_sec_quick_actions".
    card->setObjectName(QStringLiteral("cc_") + key);
    return card;
}

}  // namespace

// Builds the widgets, picks the opening tab and starts the first load. shell_ is read from the
// member inputs_, not from the moved-from parameter, so inputs_ has to be declared before shell_
// in the class.
LabCommandCenterPage::LabCommandCenterPage(LabCommandCenterInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), shell_(inputs_.shell) {
    setObjectName(QStringLiteral("lab_command_center"));
    // Outside a shell both tabs are denied; an administrator sees both.
    if (shell_) {
        const bool admin = shell_->isAdmin();
        // The two grants are independent: a user who holds just the report capability gets the KPI
        // tab and a denied panel in place of the operations.
        access_.operations = admin || shell_->hasCapability(QStringLiteral("laboratory.dashboard.view"));
        access_.kpis = admin || shell_->hasCapability(QStringLiteral("laboratory.report.view"));
    }
    auto* column = design::flushColumn(this, 0);
    auto* top = new QHBoxLayout();
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("cc_tabs"));
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    // Tabs and stacked pages are added in the same order, since selectTab() uses one index for
    // both. The texts stay empty until the retranslate step below fills them.
    tabs_->addTab(QString());
    tabs_->addTab(QString());
    top->addWidget(tabs_, 1);
    auto* refreshButton = new NuvraIconButton({}, this);
    refreshButton->setObjectName(QStringLiteral("cc_refresh"));
    top->addWidget(refreshButton);
    column->addLayout(top);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    pages_ = new QStackedWidget(this);
    // A denied tab still gets a page, which keeps the page indexes equal to the tab indexes
    // whatever the user may see.
    pages_->addWidget(access_.operations ? buildOperations() : deniedPanel(pages_));
    kpiHost_ = access_.kpis ? new QWidget(pages_) : deniedPanel(pages_);
    // For a denied tab this replaces the general name that deniedPanel() has set, so the two
    // denied panels can be told apart.
    kpiHost_->setObjectName(access_.kpis ? QStringLiteral("cc_kpi_host") : QStringLiteral("cc_kpi_denied"));
    // The host starts with an empty layout, because rebuildKpiDashboard() adds the dashboard to
    // whatever layout it finds here.
    if (access_.kpis) new QVBoxLayout(kpiHost_);
    if (access_.kpis) kpiHost_->layout()->setContentsMargins(0, 0, 0, 0);
    pages_->addWidget(kpiHost_);
    column->addWidget(pages_, 1);

    // Holds the texts that belong to the page frame. It is run once by hand to fill the empty tabs
    // and then registered for later language changes.
    const auto retranslate = [this, refreshButton] {
        tabs_->setTabText(kLabOperationsTab, centerText(QStringLiteral("tab_operations")));
        tabs_->setTabText(kLabKpiTab, centerText(QStringLiteral("tab_kpis")));
        tabs_->setTabIcon(kLabOperationsTab, {});
        refreshButton->setIconParams(
            {QStringLiteral("refresh"), centerText(QStringLiteral("btn_refresh")), [this] { refresh(); }});
    };
    retranslate();
    watchRetranslate(this, retranslate);

    // A tab given by the caller wins, even an empty one; the shell's page arguments are read just
    // when no value was given. A missing "tab" argument becomes an empty string, and the helper
    // then decides with the access flags.
    QString requested = inputs_.initialTab.value_or(QString());
    if (!inputs_.initialTab && shell_) {
        const auto& current = shell_->history().current();
        if (current && current->args) requested = current->args->value(QStringLiteral("tab")).toString();
    }
    selectTab(labInitialCommandCenterTab(requested, access_));
    // Connected after the opening tab is set, so building the page does not run the handlers.
    connect(tabs_, &QTabBar::currentChanged, this, &LabCommandCenterPage::handleTabChanged);
    if (shell_) connect(shell_, &LabShellState::changed, this, &LabCommandCenterPage::followShell);
    if (access_.operations) {
        loadDashboardData();
    } else {
        // Without operations access no fetch is started, so no answer would come to end the
        // loading state.
        load_.loading = false;
    }
    render();
}

LabCommandCenterPage::~LabCommandCenterPage() = default;

int LabCommandCenterPage::currentTab() const { return tabs_->currentIndex(); }

// Without operations access this is the denied panel, not null.
QWidget* LabCommandCenterPage::operationsBody() const { return pages_->widget(kLabOperationsTab); }

// The common path for switching tabs, whether by click, shell argument or caller. The dashboard is
// created on the first visit to a permitted KPI tab, so a user who stays on operations never
// causes it to be built.
void LabCommandCenterPage::selectTab(int tab) {
    if (tab == kLabKpiTab && access_.kpis && !kpiActivated_) {
        // The flag stays set from here on; setIds() and refresh() use it to leave an unopened
        // dashboard alone.
        kpiActivated_ = true;
        rebuildKpiDashboard();
    }
    // Setting the index in code would emit currentChanged and re-enter this method through
    // handleTabChanged(). The blocker covers the tab bar until the method returns.
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(tab);
    pages_->setCurrentIndex(tab);
}

void LabCommandCenterPage::handleTabChanged(int tab) { selectTab(tab); }

// A later `tab` argument of the shell's current page; the shell also notifies on hover and pin.
void LabCommandCenterPage::followShell() {
    if (!shell_) return;
    const auto& current = shell_->history().current();
    // Left empty when the page carries no "tab" argument, which keeps "nothing asked" apart from
    // an empty request when the helper decides.
    std::optional<QString> tab;
    if (current && current->args && current->args->contains(QStringLiteral("tab")))
        tab = current->args->value(QStringLiteral("tab")).toString();
    if (const std::optional<int> next = labLaterCommandCenterTab(tab, access_, currentTab())) selectTab(*next);
}

// Equal ids return at once, so repeated calls cost no fetch. Otherwise the ids are stored before
// anything reloads, because both loads read them from inputs_. Operations reload even while the
// KPI tab is in front; an unopened dashboard needs nothing, as it takes the new ids when it is
// first built.
void LabCommandCenterPage::setIds(QString tenantId, QString facilityId, std::optional<QString> organizationId) {
    if (tenantId == inputs_.tenantId && facilityId == inputs_.facilityId && organizationId == inputs_.organizationId) return;
    inputs_.tenantId = std::move(tenantId);
    inputs_.facilityId = std::move(facilityId);
    inputs_.organizationId = std::move(organizationId);
    if (access_.operations) loadDashboardData();
    if (kpiActivated_) rebuildKpiDashboard();
}

// Acts on a change of the requested tab, not on each call, so passing the same value again does
// not pull the user back from a tab chosen since. Clearing the request is remembered but leaves
// the current tab in place.
void LabCommandCenterPage::setInitialTab(std::optional<QString> tab) {
    if (tab == inputs_.initialTab) return;
    inputs_.initialTab = tab;
    if (!tab) return;
    // Text other than "kpis" means operations here: "reports" and an empty string both ask for the
    // operations tab.
    const QString asked = *tab == QLatin1String("kpis") ? *tab : QStringLiteral("operations");
    if (const std::optional<int> next = labLaterCommandCenterTab(asked, access_, currentTab())) selectTab(*next);
}

// Reloads just the tab in front. On a denied tab neither branch does anything.
void LabCommandCenterPage::refresh() {
    if (currentTab() == kLabKpiTab) {
        if (kpiActivated_) rebuildKpiDashboard();
    } else if (access_.operations) {
        loadDashboardData();
    }
}

// A fresh dashboard under a new identity: it starts over and loads again.
void LabCommandCenterPage::rebuildKpiDashboard() {
    if (!access_.kpis) return;
    // Deleted at once rather than later, so the host's layout never holds the old and the new
    // dashboard together. Deleting a widget also takes it out of its layout and its parent.
    if (kpi_) delete kpi_;
    LabReportingDashboardInputs inputs;
    inputs.repository = inputs_.repository;
    // The ids are handed over at creation, which is why setIds() replaces the dashboard instead of
    // updating it.
    inputs.tenantId = inputs_.tenantId;
    inputs.facilityId = inputs_.facilityId;
    inputs.organizationId = inputs_.organizationId;
    inputs.services = inputs_.dashboardServices;
    kpi_ = new LabReportingDashboardPage(std::move(inputs), kpiHost_);
    kpiHost_->layout()->addWidget(kpi_);
}

// Without a shell there is nowhere to go and taps do nothing. An empty filter opens the page with
// no arguments at all, as the quick actions and the execution step do.
void LabCommandCenterPage::navigateToPage(const QString& pageId, const QString& filter) {
    if (!shell_) return;
    if (filter.isEmpty()) {
        shell_->navigateTo(pageId);
    } else {
        shell_->navigateTo(pageId, LabCommandCenterLinks::args(filter));
    }
}

// Returns without waiting for the answer. A refresh during a slow fetch therefore leaves two loads
// running, which the ticket in load() sorts out.
void LabCommandCenterPage::loadDashboardData() { tasks_.start(load(), QStringLiteral("lab command center snapshot")); }

// Only the newest load's answer is applied, so a slow answer for earlier ids never wins.
QCoro::Task<> LabCommandCenterPage::load() {
    // The ticket identifies this load. When an answer arrives, finish() compares it with the state
    // of load_ and reports whether the answer was taken.
    const quint64 ticket = load_.begin();
    render();
    // The page may be destroyed during the wait. The guarded pointer turns null then, and no
    // member may be touched after the await before it has been checked.
    QPointer<LabCommandCenterPage> self(this);
    // The local copy lives in the coroutine frame, so it does not depend on the page's member
    // during the wait.
    const auto repository = inputs_.repository;
    auto answer = co_await labAnswerOf(
        repository->fetchCommandCenterSnapshot(inputs_.facilityId, inputs_.organizationId, inputs_.tenantId));
    if (!self) co_return;
    const bool applied = load_.finish(ticket, std::move(answer), snapshot_);
    // A rejected answer draws nothing, so the view stays with the newer load, whether that is
    // still waiting or already shown.
    if (applied) render();
    // Emitted for a discarded answer as well, with false, but not when the page is gone. It comes
    // last because a receiver may react in any way, and no member is used after it.
    emit loadFinished(applied);
}

QWidget* LabCommandCenterPage::deniedPanel(QWidget* parent) {
    NuvraEmptyStateParams params;
    params.icon = QStringLiteral("lock_outline");
    auto* denied = new NuvraEmptyState(params, parent);
    denied->setObjectName(QStringLiteral("cc_access_denied"));
    // The callback fills a whole new parameter set, icon included, since setParams() is given the
    // complete object and not just the texts.
    retranslated(denied, [](NuvraEmptyState* state) {
        NuvraEmptyStateParams p;
        p.icon = QStringLiteral("lock_outline");
        p.title = centerText(QStringLiteral("access_denied_title"));
        p.message = centerText(QStringLiteral("access_denied_message"));
        state->setParams(p);
    });
    return denied;
}

// Builds the three views that render() picks by number: 0 is the spinner, 1 the error with its
// retry button, 2 the scrolling sections. They must be added in that order. The sections are built
// once; later renders refill the layouts and labels kept as members. Not called without access,
// and render() recognizes that by operations_ being null.
QWidget* LabCommandCenterPage::buildOperations() {
    operations_ = new QStackedWidget(pages_);
    operations_->setObjectName(QStringLiteral("cc_operations"));
    auto* spinner = new QWidget(operations_);
    (new QVBoxLayout(spinner))->addWidget(new NuvraSpinner(32, spinner), 0, Qt::AlignCenter);
    operations_->addWidget(spinner);

    const ControlTheme theme = controlThemeFor(this);
    auto* failed = new QWidget(operations_);
    failed->setObjectName(QStringLiteral("cc_error"));
    auto* failedColumn = new QVBoxLayout(failed);
    failedColumn->addStretch(1);
    auto* icon = new IconView(failed);
    icon->setIcon(QStringLiteral("error_outline"), 48, theme.danger);
    failedColumn->addWidget(icon, 0, Qt::AlignHCenter);
    errorLabel_ = plain({}, failed, QStringLiteral("color:%1;").arg(theme.danger.name()));
    errorLabel_->setObjectName(QStringLiteral("cc_error_text"));
    errorLabel_->setWordWrap(true);
    errorLabel_->setAlignment(Qt::AlignCenter);
    failedColumn->addWidget(errorLabel_);
    auto* retry = new NuvraButton({}, failed);
    retry->setObjectName(QStringLiteral("cc_retry"));
    retranslated(retry, [this](NuvraButton* b) {
        NuvraButtonParams p;
        p.label = centerText(QStringLiteral("btn_retry"));
        p.icon = QStringLiteral("refresh");
        // Calls the load directly, because refresh() would act on whichever tab is in front.
        p.onPressed = [this] { loadDashboardData(); };
        b->setParams(p);
    });
    failedColumn->addWidget(retry, 0, Qt::AlignHCenter);
    failedColumn->addStretch(1);
    operations_->addWidget(failed);

    auto* scroll = design::makeFlatScrollArea(operations_);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setSpacing(16);
    tileGrid_ = new QWidget(content);
    tileGrid_->setObjectName(QStringLiteral("cc_tiles"));
    // The filter reacts to the width the tile grid really gets inside the scroll area, which
    // differs from the width of the page.
    tileGrid_->installEventFilter(this);
    new QGridLayout(tileGrid_);
    tileGrid_->layout()->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const QueueTile& queue = kQueueTiles[i];
        // Just the fixed parts are set here. Label and number come with renderTiles(), and the
        // grid position with arrangeTiles(), once a column count is known.
        NuvraKpiCardParams params;
        params.icon = QString::fromLatin1(queue.icon);
        params.accent = queue.accent;
        params.compact = true;
        // queue is a reference, but the capture by value copies the entry, so the handler does not
        // depend on the loop.
        params.onTap = [this, queue] { navigateToPage(QString::fromLatin1(queue.page), QString::fromLatin1(queue.filter)); };
        tiles_[i] = new NuvraKpiCard(params, tileGrid_);
        tiles_[i]->setObjectName(QStringLiteral("cc_tile_") + QString::fromLatin1(queue.label));
    }
    column->addWidget(tileGrid_);

    pairRow_ = new QWidget(content);
    // Must remain a QBoxLayout: eventFilter() casts to that type in order to turn the pair from a
    // row into a column on narrow widths.
    auto* pair = new QBoxLayout(QBoxLayout::LeftToRight, pairRow_);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(16);
    // Created without a parent; section() puts it into a layout, and the layout gives it its
    // parent.
    auto* attentionBody = new QWidget();
    attentionRows_ = design::flushColumn(attentionBody);
    attention_ = section("sec_needs_attention", "priority_high", attentionBody, pairRow_);
    auto* workflowBody = new QWidget();
    workflowSteps_ = new FlowLayout(workflowBody, 8, 8);
    workflow_ = section("sec_lab_workflow", "account_tree", workflowBody, pairRow_);
    // Equal stretch shares the width evenly, and the top alignment keeps the shorter card at its
    // own height instead of pulling it down to match the taller one.
    pair->addWidget(attention_, 1, Qt::AlignTop);
    pair->addWidget(workflow_, 1, Qt::AlignTop);
    column->addWidget(pairRow_);

    auto* turnaroundBody = new QWidget();
    turnaroundTiles_ = new FlowLayout(turnaroundBody, 8, 8);
    column->addWidget(section("sec_turnaround_sla", "speed", turnaroundBody, content));

    auto* stagesBody = new QWidget();
    stageRows_ = design::flushColumn(stagesBody);
    column->addWidget(section("sec_stage_bottlenecks", "route", stagesBody, content));

    auto* actionsBody = new QWidget();
    auto* actions = new FlowLayout(actionsBody, 8, 8);
    const std::array<std::array<const char*, 3>, 4> quick{{{"btn_go_requests", "assignment", "lab.requests"},
                                                           {"btn_go_samples", "science", "lab.samples"},
                                                           {"btn_go_execution", "biotech", "lab.execution"},
                                                           {"btn_go_results", "rule_folder", "lab.results"}}};
    for (const auto& [key, glyph, page] : quick) {
        auto* button = new NuvraButton({}, actionsBody);
        button->setObjectName(QStringLiteral("cc_") + QString::fromLatin1(key));
        // Copies that both nested lambdas can keep. They run long after the loop, and a structured
        // binding could not be captured by a lambda before C++20.
        const QString label = QString::fromLatin1(key), icon = QString::fromLatin1(glyph), target = QString::fromLatin1(page);
        retranslated(button, [this, label, icon, target](NuvraButton* b) {
            NuvraButtonParams p;
            p.label = centerText(label);
            p.icon = icon;
            p.onPressed = [this, target] { navigateToPage(target); };
            b->setParams(p);
        });
        actions->addWidget(button);
    }
    column->addWidget(section("sec_quick_actions", "bolt", actionsBody, content));
    column->addStretch(1);
    scroll->setWidget(content);
    operations_->addWidget(scroll);
    return operations_;
}

// Shows the view that fits load_. Loading comes before an error and an error before data, so a
// reload hides the previous numbers behind the spinner, and a failed one shows its message even if
// an older snapshot is still held.
void LabCommandCenterPage::render() {
    if (operations_ == nullptr) return;
    if (load_.loading) {
        operations_->setCurrentIndex(0);
        return;
    }
    if (load_.error) {
        errorLabel_->setText(*load_.error);
        operations_->setCurrentIndex(1);
        return;
    }
    // With no snapshot the sections are drawn from a default object instead of being skipped.
    const LabOperationalKpiDTO kpis = snapshot_ ? snapshot_->operationalKpis : LabOperationalKpiDTO{};
    renderTiles(kpis);
    renderAttention(kpis);
    renderWorkflow(kpis);
    renderTurnaround();
    renderStages();
    // Switched last, so the sections are already filled when they come into view.
    operations_->setCurrentIndex(2);
}

void LabCommandCenterPage::renderTiles(const LabOperationalKpiDTO& kpis) {
    for (size_t i = 0; i < tiles_.size(); ++i) {
        // Starts from the card's present parameters and changes two of them, so the icon, accent
        // and tap handler from buildOperations() survive each render.
        NuvraKpiCardParams params = tiles_[i]->params();
        params.label = centerText(QString::fromLatin1(kQueueTiles[i].label));
        params.value = QString::number(tileCount(kpis, int(i)));
        tiles_[i]->setParams(params);
    }
    // Places the cards on the first render even if no resize event has reached the grid yet.
    arrangeTiles();
}

void LabCommandCenterPage::renderAttention(const LabOperationalKpiDTO& kpis) {
    // Each render builds the rows anew, so the old ones must go first or they would pile up.
    design::clearLayout(attentionRows_);
    const ControlTheme theme = controlThemeFor(this);
    // Indexes into kQueueTiles in display order: overdue work, results awaiting verification,
    // rejected samples. With counts 2, 0 and 1 the section shows the first and the last, and the
    // "no urgent actions" row stays out.
    const std::array<int, 3> urgent{4, 3, 5};
    bool any = false;
    for (const int index : urgent) {
        const qint64 count = tileCount(kpis, index);
        if (count <= 0) continue;
        any = true;
        const QueueTile& queue = kQueueTiles[size_t(index)];
        auto* row = new QWidget();
        auto* line = design::paddedRow(row, QMargins(0, 2, 0, 2));
        auto* icon = new IconView(row);
        icon->setIcon(QString::fromLatin1(queue.icon), 18, theme.danger);
        line->addWidget(icon);
        line->addWidget(plain(centerText(QString::fromLatin1(queue.label)), row), 1);
        line->addWidget(plain(QString::number(count), row, QStringLiteral("font-weight:700;color:%1;").arg(theme.danger.name())));
        NuvraCardParams tap;
        tap.onTap = [this, queue] { navigateToPage(QString::fromLatin1(queue.page), QString::fromLatin1(queue.filter)); };
        tap.padding = QMargins(8, 4, 8, 4);
        auto* card = new NuvraCard(row, tap);
        card->setObjectName(QStringLiteral("cc_attention_") + QString::fromLatin1(queue.label));
        attentionRows_->addWidget(card);
    }
    if (!any) {
        auto* row = new QWidget();
        row->setObjectName(QStringLiteral("cc_no_urgent"));
        auto* line = new QHBoxLayout(row);
        auto* icon = new IconView(row);
        icon->setIcon(QStringLiteral("check_circle"), 18, theme.success);
        line->addWidget(icon);
        line->addWidget(plain(centerText(QStringLiteral("msg_no_urgent_actions")), row), 1);
        attentionRows_->addWidget(row);
    }
}

void LabCommandCenterPage::renderWorkflow(const LabOperationalKpiDTO& kpis) {
    design::clearLayout(workflowSteps_);
    const ControlTheme theme = controlThemeFor(this);
    struct Step {
        const char* label;
        const char* icon;
        qint64 count;
        const char* page;
        const char* filter;
    };
    // Three steps repeat the count, page and filter of a queue tile and have to be kept in line
    // with it. Execution adds two states, so 5 pending and 3 in progress show as 8; its filter is
    // empty, as "in_progress" would cover just part of that sum.
    const std::array<Step, 4> steps{{
        {"flow_requests", "assignment", kpis.approvedRequestsPendingSample, "lab.requests", "awaiting_samples"},
        {"flow_samples", "science", kpis.samplesAwaitingReceptionCount, "lab.samples", "collected"},
        {"flow_execution", "biotech", kpis.pendingWorkItemsCount + kpis.inProgressWorkItemsCount, "lab.execution", ""},
        {"flow_results", "rule_folder", kpis.resultsAwaitingVerificationCount, "lab.results", "ready_for_review"},
    }};
    for (const Step& step : steps) {
        auto* body = new QWidget();
        auto* column = new QVBoxLayout(body);
        auto* icon = new IconView(body);
        icon->setIcon(QString::fromLatin1(step.icon), 22, theme.primary);
        column->addWidget(icon, 0, Qt::AlignHCenter);
        auto* count = plain(QString::number(step.count), body, QStringLiteral("font-weight:700;font-size:18pt;"));
        count->setObjectName(QStringLiteral("count"));
        column->addWidget(count, 0, Qt::AlignHCenter);
        auto* label = plain(centerText(QString::fromLatin1(step.label)), body);
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
        NuvraCardParams tap;
        // steps is a local array that is gone when a card is tapped, so the handler keeps its own
        // strings.
        const QString page = QString::fromLatin1(step.page), filter = QString::fromLatin1(step.filter);
        tap.onTap = [this, page, filter] { navigateToPage(page, filter); };
        auto* card = new NuvraCard(body, tap);
        // One width for the four cards, so a longer label wraps or is cut rather than making its
        // card wider than the others.
        card->setFixedWidth(118);
        card->setObjectName(QStringLiteral("cc_") + QString::fromLatin1(step.label));
        workflowSteps_->addWidget(card);
    }
}

void LabCommandCenterPage::renderTurnaround() {
    design::clearLayout(turnaroundTiles_);
    const ControlTheme theme = controlThemeFor(this);
    const LabTurnaroundTimeKpiDTO times = snapshot_ ? snapshot_->turnaroundTimes : LabTurnaroundTimeKpiDTO{};
    struct Metric {
        QString key;
        QString value;
        QColor color;
        QString icon;
    };
    // These five tiles are drawn even without a snapshot, from default times; how such a time
    // reads is left to labFormatLeadTime().
    std::vector<Metric> metrics{
        {"tat_collection_reception", labFormatLeadTime(times.collectionToReceptionAvgHours), theme.primary, "local_shipping"},
        {"tat_reception_acceptance", labFormatLeadTime(times.receptionToAcceptanceAvgHours), theme.secondary, "move_to_inbox"},
        {"tat_acceptance_measurement", labFormatLeadTime(times.acceptanceToMeasurementAvgHours), theme.primary, "biotech"},
        {"tat_scheduled_measurement", labFormatLeadTime(times.scheduledToMeasurementAvgHours), theme.secondary, "schedule"},
        {"tat_entry_verification", labFormatLeadTime(times.resultEntryToVerificationAvgHours), theme.primary, "fact_check"},
    };
    // A trend needs real data, so its tile is left out without a snapshot.
    if (snapshot_) {
        const QString& direction = snapshot_->trends.trendDirection;
        // The comparison is exact: "UP" and "DOWN" choose an arrow, and other text, including
        // lower case or empty, gets the flat one.
        metrics.push_back({"lbl_workload_trend", labTrendText(snapshot_->trends), theme.primary,
                           direction == QLatin1String("UP")     ? QStringLiteral("trending_up")
                           : direction == QLatin1String("DOWN") ? QStringLiteral("trending_down")
                                                                : QStringLiteral("trending_flat")});
    }
    for (const Metric& metric : metrics) {
        auto* tile = new QWidget();
        tile->setObjectName(QStringLiteral("cc_") + metric.key);
        auto* line = new QHBoxLayout(tile);
        auto* icon = new IconView(tile);
        icon->setIcon(metric.icon, 20, metric.color);
        // The copy is made 12 percent opaque for the disc, while the icon keeps the full color.
        QColor tint = metric.color;
        tint.setAlphaF(0.12);
        icon->setDisc(tint, 6);
        line->addWidget(icon);
        auto* texts = new QVBoxLayout();
        texts->addWidget(plain(centerText(metric.key), tile, QStringLiteral("color:%1;font-size:9pt;").arg(theme.muted.name())));
        auto* value = plain(metric.value, tile, QStringLiteral("font-weight:700;"));
        // The same name is used in each tile, so a lookup has to start from the tile, which is
        // named after its key.
        value->setObjectName(QStringLiteral("value"));
        texts->addWidget(value);
        line->addLayout(texts);
        turnaroundTiles_->addWidget(tile);
    }
}

void LabCommandCenterPage::renderStages() {
    design::clearLayout(stageRows_);
    const ControlTheme theme = controlThemeFor(this);
    const QString muted = QStringLiteral("color:%1;font-size:9pt;").arg(theme.muted.name());
    // The label gets its parent when the layout takes it in, so null is enough here. It stays on
    // top whether or not there are stages.
    stageRows_->addWidget(plain(centerText(QStringLiteral("desc_stage_bottlenecks")), nullptr, muted));
    const auto active = labActiveStages(snapshot_ ? snapshot_->stagePerformance : std::vector<LabStagePerformanceDTO>{});
    if (active.empty()) {
        auto* none = plain(centerText(QStringLiteral("no_stage_activity")), nullptr, muted);
        none->setObjectName(QStringLiteral("cc_no_stage_activity"));
        none->setAlignment(Qt::AlignCenter);
        stageRows_->addWidget(none);
        return;
    }
    const QString language = PlatformLocalizationEngine::currentLanguage();
    const QString fallback = centerText(QStringLiteral("stage_default_execution"));
    // Stacks a number over its caption. The labels belong to the row given as parent, while the
    // returned layout has no owner until the caller adds it with addLayout().
    const auto metric = [&](QWidget* parent, const QString& value, const QString& key, const QString& color) {
        auto* box = new QVBoxLayout();
        box->addWidget(plain(value, parent, QStringLiteral("font-weight:700;color:%1;").arg(color)), 0, Qt::AlignHCenter);
        box->addWidget(plain(centerText(key), parent, muted), 0, Qt::AlignHCenter);
        return box;
    };
    for (const LabStagePerformanceDTO& stage : active) {
        auto* row = new QFrame();
        row->setObjectName(QStringLiteral("cc_stage_") + stage.stageCode);
        row->setFrameShape(QFrame::StyledPanel);
        auto* line = new QHBoxLayout(row);
        auto* names = new QVBoxLayout();
        auto* name = plain(labStageName(stage, language, fallback), row);
        name->setObjectName(QStringLiteral("name"));
        // Ignoring the text's own width keeps a long stage name from widening the row; the label
        // takes the space the numbers leave.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        names->addWidget(name);
        names->addWidget(plain(stage.stageCode, row, muted));
        line->addLayout(names, 1);
        const QString normal = theme.textPrimary.name();
        // Overdue work is not added in but has its own column: 4 pending, 2 in progress and 1
        // scheduled read as 7 active.
        line->addLayout(metric(row, QString::number(stage.pendingCount + stage.inProgressCount + stage.scheduledCount),
                               QStringLiteral("lbl_active"), normal));
        line->addLayout(metric(row, QString::number(stage.overdueCount), QStringLiteral("col_overdue"),
                               stage.overdueCount > 0 ? theme.danger.name() : normal));
        auto* delay =
            plain(stage.avgExecutionDelayHours > 0 ? QString::number(stage.avgExecutionDelayHours, 'f', 1) + QLatin1Char('h')
                                                   : QStringLiteral("—"),
                  row);
        delay->setObjectName(QStringLiteral("delay"));
        delay->setToolTip(centerText(QStringLiteral("hint_completed_delay")));
        line->addWidget(delay);
        stageRows_->addWidget(row);
    }
}

// The grid and the two-column row follow the width the sections get.
bool LabCommandCenterPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tileGrid_ && event->type() == QEvent::Resize) {
        arrangeTiles();
        auto* pair = static_cast<QBoxLayout*>(pairRow_->layout());
        // At 850 pixels the two cards stand side by side, at 849 one above the other.
        pair->setDirection(tileGrid_->width() >= 850 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    }
    // The event is passed on, so the grid still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// Tiles move only when the column count changes; their height follows the ratio.
void LabCommandCenterPage::arrangeTiles() {
    const int width = tileGrid_->width();
    const LabTileGrid grid = labCommandCenterTileGrid(width);
    auto* layout = static_cast<QGridLayout*>(tileGrid_->layout());
    layout->setSpacing(12);
    // The gaps come off before the width is shared: 924 pixels in 3 columns leave 900, or 300 for
    // each tile. The 12 here has to match the spacing set above.
    const double tileWidth = double(width - 12 * (grid.columns - 1)) / grid.columns;
    // Done before the early return, as the height changes with the width even when the column
    // count does not. At 300 pixels and a ratio of 2 a tile is 150 high, and 64 is the floor on
    // narrow widths. New heights can resize the grid and bring the filter back here, but they
    // depend on the width alone, so the second pass changes nothing.
    for (NuvraKpiCard* tile : tiles_) tile->setFixedHeight(std::max(64, int(tileWidth / grid.ratio)));
    if (grid.columns == tileColumns_) return;
    tileColumns_ = grid.columns;
    // Emptied completely before refilling, so no card keeps a cell from the old column count.
    // Removal from the layout does not delete the cards; the grid widget still owns them.
    for (NuvraKpiCard* tile : tiles_) layout->removeWidget(tile);
    // Fills row by row: with 3 columns the card at index 4 goes to row 1, column 1.
    for (size_t i = 0; i < tiles_.size(); ++i) layout->addWidget(tiles_[i], int(i) / tileColumns_, int(i) % tileColumns_);
}

}  // namespace nuvra::lab
