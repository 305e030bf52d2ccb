/*
 * Shows a tenant's or facility's queues and routing policies in two tabs and writes each change
 * through one shared service. The constructor builds both tabs, renders once and then starts a
 * load. Loads and writes pass through frame_, whose busy state decides whether render enables the
 * switches and create buttons. A good load refills queues_ and policies_, and renderRows turns
 * them into rows. Creating waits for a dialog and loads again if something was created.
 */
#include "platform/tasks/admin/presentation/task_routing_admin_page.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/centred_spinner_page.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/tasks/admin/presentation/task_routing_form_parts.h"
#include "platform/tasks/admin/presentation/task_routing_policy_dialog.h"
#include "platform/tasks/admin/presentation/task_routing_queue_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nuvra {
namespace {

// Scales the size the label has now, so a 10 point font with factor 1.35 becomes 13.5 points. The
// font must be sized in points: Qt reports -1 for one sized in pixels.
void scaleFont(QLabel* label, double factor, QFont::Weight weight) {
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setWeight(weight);
    label->setFont(font);
}

// Null while there is no identity context, so callers test it first. They copy the strings out at
// once and do not keep the pointer across a co_await.
const ExecutionLocationDTO* executionLocation() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return context ? &context->execution : nullptr;
}

}  // namespace

// Members are initialised in the order the class declares them: t_ and service_ read options_, and
// frame_ reads t_, so that order has to stay. The initialisers use options_ and not the parameter,
// which has already been moved from.
TaskRoutingAdminPage::TaskRoutingAdminPage(QString key, TaskRoutingAdminPageOptions options, QWidget* parent)
    : QWidget(parent),
      key_(std::move(key)),
      options_(std::move(options)),
      t_(options_.text ? options_.text : platformTaskAdminText()),
      service_(std::make_shared<PlatformTaskService>(options_.makeService ? options_.makeService() : PlatformTaskService())),
      frame_(
          this, t_, [this] { startLoad(); }, [this] { return load(); }, [this] { render(); }) {
    setObjectName(QStringLiteral("task_routing_admin_page"));
    auto* layout = design::flushColumn(this);
    // The prefix ends up in the object names of the frame's own widgets, such as
    // "task_routing_loading" and "task_routing_retry", which the tests look up.
    QStackedWidget* body = frame_.buildBody(QStringLiteral("task_routing"));
    tabs_ = new QTabWidget(body);
    tabs_->setObjectName(QStringLiteral("task_routing_tabs"));
    buildTab(
        queueTab_, "queues", "taskRoutingQueuesTitle", "taskRoutingQueuesHelp", "taskRoutingCreateQueue",
        [this] { fireAndForget(createQueue(), QStringLiteral("create queue")); }, "taskRoutingQueuesEmpty");
    buildTab(
        policyTab_, "policies", "taskRoutingPoliciesTitle", "taskRoutingPoliciesHelp", "taskRoutingCreatePolicy",
        [this] { fireAndForget(createPolicy(), QStringLiteral("create routing policy")); }, "taskRoutingPoliciesEmpty");
    const QColor iconColour = palette().color(QPalette::WindowText);
    tabs_->addTab(queueTab_.page, design::themedIcon(QStringLiteral("inbox"), 18, iconColour), text("taskRoutingQueuesTab"));
    tabs_->addTab(policyTab_.page, design::themedIcon(QStringLiteral("route"), 18, iconColour), text("taskRoutingPoliciesTab"));
    frame_.addContent(tabs_);
    layout->addWidget(body, 1);
    // Needs both buildTab calls done, as render goes through the create button and list of each
    // tab. The load comes after it because a coroutine runs at once up to its first wait.
    render();
    startLoad();
}

// Defined here, where KeyedRows is a complete type, since each Tab deletes one through its
// unique_ptr.
TaskRoutingAdminPage::~TaskRoutingAdminPage() = default;

// The title, help, button and empty arguments are text keys, while name is the suffix of the
// object names: "queues" gives "task_routing_tab_queues", "task_routing_create_queues" and
// "task_routing_empty_queues". The tab must outlive the call, as render and renderRows use the
// pointers stored in it.
void TaskRoutingAdminPage::buildTab(Tab& tab, const char* name, const char* title, const char* help, const char* button,
                                    std::function<void()> onCreate, const char* empty) {
    // Made without a parent; addTab in the constructor hands it to the tab widget.
    tab.page = new QWidget;
    tab.page->setObjectName(QStringLiteral("task_routing_tab_") + QLatin1String(name));
    auto* layout = new QVBoxLayout(tab.page);
    auto* header = new QHBoxLayout;
    auto* heading = new QVBoxLayout;
    auto* titleLabel = routing_form::plainLabel(text(title), tab.page);
    scaleFont(titleLabel, 1.35, QFont::Bold);
    heading->addWidget(titleLabel);
    auto* helpLabel = routing_form::plainLabel(text(help), tab.page);
    helpLabel->setForegroundRole(QPalette::PlaceholderText);
    heading->addWidget(helpLabel);
    header->addLayout(heading, 1);
    tab.create = new design::NuvraButton({.label = text(button), .onPressed = std::move(onCreate), .icon = QStringLiteral("add")},
                                         tab.page);
    tab.create->setObjectName(QStringLiteral("task_routing_create_") + QLatin1String(name));
    header->addWidget(tab.create, 0, Qt::AlignTop);
    layout->addLayout(header);
    tab.empty = routing_form::plainLabel(text(empty), tab.page);
    tab.empty->setObjectName(QStringLiteral("task_routing_empty_") + QLatin1String(name));
    tab.empty->setAlignment(Qt::AlignCenter);
    tab.empty->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(tab.empty, 1);
    auto* scroll = design::makeFlatScrollArea(tab.page);
    auto* content = new QWidget(scroll);
    auto* list = new QVBoxLayout(content);
    list->setSpacing(8);
    // Takes up the spare height, so a few rows keep their own height instead of sharing the whole
    // tab.
    list->addStretch(1);
    tab.rows = std::make_unique<design::KeyedRows>(list);
    scroll->setWidget(content);
    // The scroll area is kept, not its content: hiding it gives the whole space to the empty
    // label, and findChildren on it still reaches the widgets inside the rows.
    tab.list = scroll;
    layout->addWidget(scroll, 1);
}

QString TaskRoutingAdminPage::tenantId() {
    const ExecutionLocationDTO* location = executionLocation();
    return location ? location->tenantId : QString();
}

// Reads the facility selection and the identity context at the moment of the call. By the tests, a
// selected fac-1 gives FACILITY, no facility but org-1 gives ORGANIZATION, and neither gives
// TENANT.
TaskRoutingScope TaskRoutingAdminPage::createScope() const {
    const ExecutionLocationDTO* location = executionLocation();
    return taskRoutingCreateScope(TaskFacilityScope::activeFacilityId(), location ? location->organizationId : QString(),
                                  tenantId());
}

void TaskRoutingAdminPage::showTenantRequired() {
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::warning, text("taskRoutingTenantRequired"));
}

void TaskRoutingAdminPage::startLoad() { fireAndForget(load(), QStringLiteral("routing load")); }

// Hands the frame two steps: one that reads both lists and one that stores them. The members
// change in the second step, so a half-finished read never shows.
QCoro::Task<> TaskRoutingAdminPage::load() {
    using Lists = std::pair<std::vector<TaskQueueModel>, std::vector<TaskRoutingPolicyModel>>;
    // This copy keeps the service alive during the read, even if the page and its service_ are
    // destroyed meanwhile.
    const std::shared_ptr<PlatformTaskService> service = service_;
    QPointer<TaskRoutingAdminPage> self(this);
    // The lists keep what they held after a failed load; they show again after a good one.
    return frame_.load<Lists>(
        [service, self]() -> QCoro::Task<Lists> {
            Lists lists;
            auto readingQueues = service->getTaskQueues();
            // A failed read leaves the coroutine here, so the policies are not requested after it.
            lists.first = co_await std::move(readingQueues);
            // The page is gone: the policies are not asked for.
            if (!self) co_return lists;
            auto readingPolicies = service->getRoutingPolicies();
            lists.second = co_await std::move(readingPolicies);
            co_return lists;
        },
        [this](Lists lists) {
            // Entries of other owners are dropped here: at fac-1, a list with two queues of fac-1,
            // one of org-1 and one of fac-2 keeps the first two. Both lists are set before
            // renderRows, which draws both.
            queues_ = ownedRoutingEntries(lists.first);
            policies_ = ownedRoutingEntries(lists.second);
            renderRows();
        });
}

// Update is a pointer to a service method that takes a uuid and the new flag, which lets queues
// and policies share one path through the frame's write.
template <typename Update>
QCoro::Task<> TaskRoutingAdminPage::switchActive(Update update, QString uuid, bool active) {
    const std::shared_ptr<PlatformTaskService> service = service_;
    return frame_.write([service, update, uuid, active]() -> QCoro::Task<> {
        // The service is dereferenced first because shared_ptr has no ->* operator.
        auto switching = ((*service).*update)(uuid, active);
        co_await std::move(switching);
    });
}

// Passes on the uuid alone, so a copy of the queue taken before a reload still addresses the same
// queue.
QCoro::Task<> TaskRoutingAdminPage::setQueueActive(TaskQueueModel queue, bool active) {
    return switchActive(&PlatformTaskService::updateTaskQueue, queue.uuid, active);
}

QCoro::Task<> TaskRoutingAdminPage::setPolicyActive(TaskRoutingPolicyModel policy, bool active) {
    return switchActive(&PlatformTaskService::updateRoutingPolicy, policy.uuid, active);
}

// The tenant is read once, before the dialog opens, and stays fixed for it. The scope goes in as a
// function instead, so it is worked out when the dialog asks.
QCoro::Task<> TaskRoutingAdminPage::createQueue() {
    const QString tenant = tenantId();
    if (tenant.isEmpty()) {
        showTenantRequired();
        co_return;
    }
    // The page can be destroyed while the dialog is open, so after the wait self is tested before
    // any member is touched.
    QPointer<TaskRoutingAdminPage> self(this);
    auto asking = showTaskRoutingQueueDialog(this, {.service = service_,
                                                    .tenantId = tenant,
                                                    .scope = [self] { return self ? self->createScope() : TaskRoutingScope{}; },
                                                    .text = t_});
    const bool created = co_await std::move(asking);
    // A cancelled dialog gives false, and the lists stay as they are without a new request.
    if (self && created) startLoad();
}

QCoro::Task<> TaskRoutingAdminPage::createPolicy() {
    const QString tenant = tenantId();
    if (tenant.isEmpty()) {
        showTenantRequired();
        co_return;
    }
    QPointer<TaskRoutingAdminPage> self(this);
    // Works as in createQueue, but also gets the page's queues, from which the dialog offers the
    // active ones as targets.
    auto asking = showTaskRoutingPolicyDialog(this,
                                              {.service = service_,
                                               .tenantId = tenant,
                                               .scope = [self] { return self ? self->createScope() : TaskRoutingScope{}; },
                                               .text = t_},
                                              queues_);
    const bool created = co_await std::move(asking);
    if (self && created) startLoad();
}

void TaskRoutingAdminPage::render() {
    frame_.showBody();
    for (Tab* tab : {&queueTab_, &policyTab_}) {
        tab->create->setEnabled(!frame_.isBusy());
        // The switches are searched for each time because renderRows can replace the rows; a
        // stored list of pointers could go stale.
        for (auto* toggle : tab->list->findChildren<design::NuvraSwitch*>()) toggle->setEnabled(!frame_.isBusy());
    }
}

// Builds one card with a switch that starts at the stored value. Its toggles go to onToggle, and
// nothing here sets the switch afterwards, so a changed value appears when a new row is built.
QWidget* TaskRoutingAdminPage::row(const QString& name, const QString& subtitle, const char* icon, bool active,
                                   const QString& objectName, std::function<void(bool)> onToggle) {
    auto* body = new QWidget;
    auto* line = new QHBoxLayout(body);
    auto* glyph = new design::IconView(body);
    glyph->setIcon(QLatin1String(icon), 22, palette().color(QPalette::Highlight));
    line->addWidget(glyph);
    auto* column = new QVBoxLayout;
    auto* title = routing_form::plainLabel(name, body);
    scaleFont(title, 1.0, QFont::DemiBold);
    column->addWidget(title);
    auto* detail = routing_form::plainLabel(subtitle, body);
    // lines() finds the subtitles by this name, so the two must match.
    detail->setObjectName(QStringLiteral("routing_line"));
    detail->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(detail);
    line->addLayout(column, 1);
    auto* toggle = new design::NuvraSwitch(body);
    toggle->setObjectName(objectName);
    toggle->setAccessibleName(name);
    toggle->setChecked(active);
    // A row can be built after render has run, so it takes the busy state itself.
    toggle->setEnabled(!frame_.isBusy());
    connect(toggle, &design::NuvraSwitch::toggleRequested, this, std::move(onToggle));
    line->addWidget(toggle);
    design::NuvraCardParams card;
    card.padding = QMargins(12, 8, 12, 8);
    card.style.variant = design::NuvraCardVariant::raised;
    return new design::NuvraCard(body, card);
}

// Gives each list a row per entry: the uuid as key, a string of what the row shows, and a function
// that builds it. A newly displayed field belongs in that string too. The codes used in the switch
// names get there through the subtitle.
void TaskRoutingAdminPage::renderRows() {
    // The control character keeps neighbouring fields apart: "AB" with "C" and "A" with "BC" would
    // otherwise join to the same string.
    const auto look = [](const QStringList& parts) { return parts.join(QChar(0x1f)); };
    QList<design::KeyedRows::Row> queueRows;
    for (const TaskQueueModel& queue : queues_) {
        const QString subtitle = taskQueueSubtitle(queue, t_);
        // The closures hold their own copy of the queue, since a reload replaces queues_ while the
        // row may still be on screen.
        queueRows.push_back({queue.uuid, look({queue.name, subtitle, QString::number(queue.isActive)}), [this, queue, subtitle] {
                                 return row(queue.name, subtitle, "inbox", queue.isActive,
                                            QStringLiteral("routing_queue_active_") + queue.queueCode, [this, queue](bool on) {
                                                fireAndForget(setQueueActive(queue, on), QStringLiteral("switch queue"));
                                            });
                             }});
    }
    QList<design::KeyedRows::Row> policyRows;
    for (const TaskRoutingPolicyModel& policy : policies_) {
        const QString subtitle = taskRoutingPolicySubtitle(policy, t_);
        policyRows.push_back(
            {policy.uuid, look({policy.name, subtitle, QString::number(policy.isActive)}), [this, policy, subtitle] {
                 return row(policy.name, subtitle, "route", policy.isActive,
                            QStringLiteral("routing_policy_active_") + policy.policyCode, [this, policy](bool on) {
                                fireAndForget(setPolicyActive(policy, on), QStringLiteral("switch routing policy"));
                            });
             }});
    }
    queueTab_.rows->apply(queueRows);
    policyTab_.rows->apply(policyRows);
    // The label and the list of a tab swap places: exactly one is set visible, by whether its
    // entries are empty.
    queueTab_.empty->setVisible(queues_.empty());
    queueTab_.list->setVisible(!queues_.empty());
    policyTab_.empty->setVisible(policies_.empty());
    policyTab_.list->setVisible(!policies_.empty());
}

// The search follows the object tree, not the layout, and picks up labels named "routing_line",
// leaving out the row titles.
QStringList TaskRoutingAdminPage::lines(const Tab& tab) const {
    QStringList found;
    for (const QLabel* label : tab.list->findChildren<QLabel*>(QStringLiteral("routing_line"))) found << label->text();
    return found;
}

QStringList TaskRoutingAdminPage::queueLines() const { return lines(queueTab_); }
QStringList TaskRoutingAdminPage::policyLines() const { return lines(policyTab_); }

}  // namespace nuvra
