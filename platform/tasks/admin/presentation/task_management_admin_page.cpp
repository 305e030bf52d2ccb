/*
 * Runs the task administration console: a facility selector and a refresh button above a set of
 * tabs built from one loaded snapshot. load() fetches the snapshot through frame_, stores it in
 * snapshot_ and calls rebuildTabs(), which recreates the tab pages; render() then brings the
 * selector, buttons and busy state up to date without rebuilding them. The chosen facility lives
 * in TaskFacilityScope, outside the page, so it is set before the routing page is built and
 * cleared on destruction. Edits, switches and automation passes go through frame_.write(), and the
 * coroutines use a QPointer to notice that the page went away while they waited.
 */
#include "platform/tasks/admin/presentation/task_management_admin_page.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/facility/nuvra_facility_selector.h"
#include "platform/design_system/components/feedback/centred_spinner_page.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/tasks/admin/presentation/task_automation_entity_dialog.h"
#include "platform/tasks/admin/presentation/task_management_task_tab.h"
#include "platform/tasks/admin/presentation/task_routing_admin_page.h"
#include "platform/tasks/contracts/task_launcher.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"
#include "platform/tasks/service/task_facility_scope.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nuvra {
namespace {

QLabel* pageLabel(const QString& text, QWidget* parent = nullptr) {
    auto* label = design::plainText(new QLabel(text, parent), design::TextWrap::words);
    // AlignLeading follows the layout direction, so the text starts at the right in right to left
    // layouts.
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    return label;
}

// The key becomes part of object names such as "entity_edit_sla_0", so changing one renames the
// widgets of that tab. The switch has no default, which lets a compiler warn when a new kind is
// not handled.
QString kindKey(TaskAdminEntityKind kind) {
    switch (kind) {
    case TaskAdminEntityKind::template_: return QStringLiteral("template");
    case TaskAdminEntityKind::sla: return QStringLiteral("sla");
    case TaskAdminEntityKind::recurrence: return QStringLiteral("recurrence");
    case TaskAdminEntityKind::escalation: return QStringLiteral("escalation");
    }
    return {};
}

// Fills in each hook that the caller left unset and keeps those that were given. The text has to
// be settled before the editEntity default, because that lambda takes its own copy of it.
// makeTaskService gets no default here and is handed to the routing page as it came.
TaskManagementAdminPageOptions withDefaults(TaskManagementAdminPageOptions options) {
    if (!options.makeService) options.makeService = [] { return TaskAdministrationService(); };
    if (!options.text) options.text = platformTaskAdminText();
    if (!options.editEntity) {
        const TaskAdminText t = options.text;
        options.editEntity = [t](QWidget* parent, std::optional<TaskAdminEntityModel> entity, TaskAdminEntityKind kind,
                                 TaskAdministrationSnapshot snapshot) {
            return showTaskAutomationEntityDialog(parent, std::move(entity), kind, std::move(snapshot), t);
        };
    }
    if (!options.openTask) {
        options.openTask = [](QWidget* origin, QString taskUuid) -> QCoro::Task<> {
            TaskDetailPageParams params;
            params.taskUuid = std::move(taskUuid);
            params.embedded = false;
            co_await PlatformRoutingService::pushPage(origin, new TaskDetailPage(std::move(params)));
        };
    }
    if (!options.createManualTask) {
        options.createManualTask = [](QWidget* context) -> QCoro::Task<bool> {
            auto creating = TaskLauncher::createManual(context);
            const std::optional<PlatformTaskModel> created = co_await std::move(creating);
            // Reports whether a task came back; createManualTask() on the page reloads on true
            // alone.
            co_return created.has_value();
        };
    }
    return options;
}

}  // namespace

// Builds the part of an entity's line that follows its code, reading fields of the raw JSON that
// differ by kind.
QString TaskManagementAdminPage::entityDetail(const TaskAdminEntityModel& entity, const TaskAdminText& t) {
    const TaskUiLabels::Translate labels = labelTranslator(t);
    const QString bullet = QStringLiteral(" • ");
    const Json& raw = entity.raw;
    switch (entity.kind) {
    case TaskAdminEntityKind::template_:
        return TaskUiLabels::kind(labels, taskAdminText(raw, "task_kind")) + bullet +
               TaskUiLabels::priority(labels, taskAdminText(raw, "priority"));
    case TaskAdminEntityKind::sla:
        return t(QStringLiteral("taskDurationMinutes"),
                 {{QStringLiteral("count"), taskAdminText(raw, "completion_duration_minutes")}});
    case TaskAdminEntityKind::recurrence: {
        QStringList parts{TaskUiLabels::frequency(labels, taskAdminText(raw, "frequency"))};
        const QString next = taskAdminText(raw, "next_run_at");
        // A rule without a next run shows its frequency alone, with no trailing bullet.
        if (!next.isEmpty()) parts << next;
        return parts.join(bullet);
    }
    case TaskAdminEntityKind::escalation:
        return TaskUiLabels::escalationTrigger(labels, taskAdminText(raw, "trigger")) + bullet +
               TaskUiLabels::escalationAction(labels, taskAdminText(raw, "action"));
    }
    return {};
}

// Members are initialised in the order the class declares them, so options_ has to be declared
// before t_ and service_, which read it, and t_ before frame_. The defaults are applied first, so
// makeService can be called here without a check.
TaskManagementAdminPage::TaskManagementAdminPage(TaskManagementAdminPageOptions options, QWidget* parent)
    : QWidget(parent),
      options_(withDefaults(std::move(options))),
      t_(options_.text),
      service_(std::make_shared<TaskAdministrationService>(options_.makeService())),
      frame_(
          this, t_, [this] { startLoad(); }, [this] { return load(); }, [this] { render(); }) {
    setObjectName(QStringLiteral("task_management_admin_page"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    selector_ = new design::NuvraFacilitySelector({}, this);
    selector_->setObjectName(QStringLiteral("task_management_facility"));
    header->addWidget(selector_);
    header->addStretch(1);
    refresh_ = new design::NuvraIconButton({}, this);
    refresh_->setObjectName(QStringLiteral("task_management_refresh"));
    header->addWidget(refresh_);
    layout->addLayout(header);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("task_management_tabs"));
    tabs_->setUsesScrollButtons(true);
    layout->addWidget(frame_.buildBody(QStringLiteral("task_management")), 1);
    frame_.addContent(tabs_);

    // The console is the only writer of the shared facility selection.
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    const QString facility = context ? context->execution.facilityId : QString();
    // The selection is set before rebuildTabs(), because syncRoutingPage() takes its key from
    // TaskFacilityScope; set afterwards, the first routing page could belong to another facility
    // and be replaced at once. An empty facility id is stored as no selection rather than as an
    // empty text.
    TaskFacilityScope::selection().setValue(facility.isEmpty() ? std::nullopt : std::optional<QString>(facility));
    // Builds the tabs from a snapshot that is still empty, so there is content to show and to
    // refresh before the first load ends.
    rebuildTabs();
    render();
    // The facility list and the snapshot load side by side and may finish in either order. If the
    // list does not contain the current facility, loadFacilities() starts a further load for the
    // new one.
    fireAndForget(loadFacilities(), QStringLiteral("task management facilities"));
    startLoad();
}

// The selection outlives the page, so it is reset here; otherwise code that reads it later would
// still see the facility last chosen in this console.
TaskManagementAdminPage::~TaskManagementAdminPage() { TaskFacilityScope::selection().setValue(std::nullopt); }

void TaskManagementAdminPage::startLoad() { fireAndForget(load(), QStringLiteral("task management load")); }

QCoro::Task<> TaskManagementAdminPage::load() {
    // The lambda holds its own shared_ptr, so the service stays alive for the request even if the
    // page is destroyed meanwhile. The other coroutines copy service_ for the same reason.
    const std::shared_ptr<TaskAdministrationService> service = service_;
    return frame_.load<TaskAdministrationSnapshot>([service] { return service->loadSnapshot(); },
                                                   [this](TaskAdministrationSnapshot loaded) {
                                                       snapshot_ = std::move(loaded);
                                                       // Needed after each new snapshot, since the counts,
                                                       // entity rows and task list are filled while the
                                                       // tabs are built. render() alone would leave the old
                                                       // rows in place.
                                                       rebuildTabs();
                                                   });
}

// Fills the selector and makes sure the selected facility is one that the directory lists. A
// failure is kept in a flag so that both outcomes pass the same check that the page still exists
// before a member is touched. On failure the selector leaves its loading state and the selection
// stays as it was.
QCoro::Task<> TaskManagementAdminPage::loadFacilities() {
    QPointer<TaskManagementAdminPage> self(this);
    design::NuvraFacilityItems items;
    bool failed = false;
    try {
        auto loading = design::NuvraFacilityDirectory::load();
        items = co_await std::move(loading);
    } catch (...) {
        failed = true;
    }
    if (!self) co_return;
    loadingFacilities_ = false;
    if (failed) {
        render();
        co_return;
    }
    const QString current = TaskFacilityScope::selection().value().value_or(QString());
    // Worked out before items is moved from. With "b" selected, a list of "a" and "c" selects "a"
    // and loads again, while a list of "a" and "b" changes nothing. An empty list also keeps the
    // selection, as there is no first entry to take.
    const bool needsDefault = !items.empty() && std::none_of(items.begin(), items.end(),
                                                             [&](const design::NuvraFacilityItem& i) { return i.id == current; });
    facilities_ = std::move(items);
    if (needsDefault) TaskFacilityScope::selection().setValue(facilities_.front().id);
    render();
    if (needsDefault) startLoad();
}

void TaskManagementAdminPage::selectFacility(const design::NuvraFacilityItem& item) {
    // Choosing the current facility again costs no reload, and an entry without an id is ignored.
    if (item.id.isEmpty() || item.id == TaskFacilityScope::selection().value().value_or(QString())) return;
    TaskFacilityScope::selection().setValue(item.id);
    // The new selection changes the routing key, so this render() swaps the routing page at once.
    // The other tabs keep showing the previous snapshot until the load below delivers.
    render();
    startLoad();
}

// Creates an entity when none is passed and updates the given one otherwise. The dialog is awaited
// first and the write starts only if it returns a payload, so a dismissed dialog changes nothing.
QCoro::Task<> TaskManagementAdminPage::editEntity(TaskAdminEntityKind kind, std::optional<TaskAdminEntityModel> entity) {
    if (frame_.isBusy()) co_return;
    QPointer<TaskManagementAdminPage> self(this);
    auto asking = options_.editEntity(this, entity, kind, snapshot_);
    const std::optional<Json> payload = co_await std::move(asking);
    // The page may have been destroyed while the dialog was open, so self is tested before frame_
    // is used again.
    if (!self || !payload) co_return;
    const std::shared_ptr<TaskAdministrationService> service = service_;
    // Captures by value, because the write continues across suspensions. They sit in the lambda
    // object and not in the coroutine frame, so that object has to live until the write ends.
    auto running = frame_.write([service, kind, entity, payload]() -> QCoro::Task<> {
        if (entity) {
            auto updating = service->updateEntity(*entity, *payload);
            co_await std::move(updating);
        } else {
            auto creating = service->createEntity(kind, *payload);
            co_await std::move(creating);
        }
    });
    co_await std::move(running);
}

QCoro::Task<> TaskManagementAdminPage::setEntityActive(TaskAdminEntityModel entity, bool active) {
    const std::shared_ptr<TaskAdministrationService> service = service_;
    auto running = frame_.write([service, entity, active]() -> QCoro::Task<> {
        auto switching = service->setEntityActive(entity, active);
        co_await std::move(switching);
    });
    co_await std::move(running);
}

// Shared body of the two automation passes: true runs the due recurrence rules, false evaluates
// the due SLAs. Both give a count, which is shown in an info message.
QCoro::Task<> TaskManagementAdminPage::runPass(bool recurrence) {
    const std::shared_ptr<TaskAdministrationService> service = service_;
    QPointer<TaskManagementAdminPage> self(this);
    auto running = frame_.write([service, self, recurrence]() -> QCoro::Task<> {
        auto passing = recurrence ? service->runDueRecurrence() : service->evaluateDueSla();
        const int count = co_await std::move(passing);
        // Tested inside the write, since the message needs a live page as its parent and its text
        // source.
        if (!self) co_return;
        design::NuvraSnackBar::show(
            self, design::NuvraSnackBarType::info,
            self->text("taskManagementAutomationResult", {{QStringLiteral("count"), QString::number(count)}}));
    });
    co_await std::move(running);
}

QCoro::Task<> TaskManagementAdminPage::runDueRecurrence() { return runPass(true); }
QCoro::Task<> TaskManagementAdminPage::evaluateDueSla() { return runPass(false); }

QCoro::Task<> TaskManagementAdminPage::openTask(PlatformTaskModel task) {
    if (frame_.isBusy()) co_return;
    QPointer<TaskManagementAdminPage> self(this);
    auto opening = options_.openTask(this, task.uuid);
    co_await std::move(opening);
    if (!self) co_return;
    // Reloads whatever happened while the task was open, because the opener reports no result that
    // would tell whether the task changed. createManualTask() does get one and skips the reload
    // when nothing was created.
    auto reloading = load();
    co_await std::move(reloading);
}

QCoro::Task<> TaskManagementAdminPage::createManualTask() {
    if (frame_.isBusy()) co_return;
    QPointer<TaskManagementAdminPage> self(this);
    auto creating = options_.createManualTask(this);
    const bool created = co_await std::move(creating);
    if (self && created) startLoad();
}

// Returns the routing page for the active facility, making a new one only when the facility has
// changed. With an unchanged key the existing page is returned with its state intact. When the key
// differs and the old page is in the tabs, the new one takes over its place: an old page at index
// 2 is removed and the new page inserted at 2.
TaskRoutingAdminPage* TaskManagementAdminPage::syncRoutingPage() {
    const QString key = QStringLiteral("routing_") + TaskFacilityScope::activeFacilityId();
    if (routingPage_ != nullptr && routingPage_->key() == key) return routingPage_;
    // Stays -1 on the first build, and also within rebuildTabs(), which has already emptied the
    // tab widget. In those cases the page is only created here and the caller adds the tab.
    int index = -1;
    const int current = tabs_->currentIndex();
    if (routingPage_ != nullptr) {
        index = tabs_->indexOf(routingPage_);
        if (index >= 0) tabs_->removeTab(index);
        // removeTab() takes the page out without deleting it, so the old page has to be released
        // here.
        routingPage_->deleteLater();
    }
    routingPage_ = new TaskRoutingAdminPage(key, {.makeService = options_.makeTaskService, .text = t_});
    // Named here as well as in rebuildTabs(), because a swap started by render() does not reach
    // the naming loop there.
    routingPage_->setObjectName(QStringLiteral("tab_routing"));
    if (index >= 0) {
        const QColor iconColour = palette().color(QPalette::WindowText);
        tabs_->insertTab(index, routingPage_, design::themedIcon(QStringLiteral("route"), 18, iconColour),
                         text("taskManagementRoutingTab"));
        // The selected tab stays selected, the routing tab too.
        tabs_->setCurrentIndex(current);
    }
    return routingPage_;
}

// Applies the current loading and busy state to existing widgets. It can be called repeatedly, and
// the routing page is the only tab it may replace.
void TaskManagementAdminPage::render() {
    syncRoutingPage();
    design::NuvraFacilitySelectorParams selector;
    selector.facilities = facilities_;
    selector.selectedId = TaskFacilityScope::selection().value();
    selector.isLoading = loadingFacilities_;
    // The facility cannot be switched during a load or a write. Refresh loses its handler only
    // during a load, and the action controls are disabled only during a write.
    selector.enabled = !frame_.isLoading() && !frame_.isBusy();
    selector.onChanged = [this](const design::NuvraFacilityItem& item) { selectFacility(item); };
    selector_->setParams(selector);
    refresh_->setIconParams(
        {.icon = QStringLiteral("refresh"),
         .tooltip = text("taskHubRefresh"),
         .onPressed = frame_.isLoading() ? std::function<void()>() : std::function<void()>([this] { startLoad(); })});
    frame_.showBody();
    // Controls fresh from rebuildTabs() do not know about a running write, so a rebuild needs a
    // render() after it, as in the constructor.
    for (QWidget* control : actionControls_) control->setEnabled(!frame_.isBusy());
    if (taskTab_ != nullptr) taskTab_->setBusy(frame_.isBusy());
}

// Replaces the tab pages with new ones made from snapshot_. The order of the addTab() calls is a
// contract: objectNames below, tabOf in entityLines() and index 0 in overviewCounts() all rely on
// it, so a new or moved tab means changing those too.
void TaskManagementAdminPage::rebuildTabs() {
    // Read before the tabs are removed, as removal changes the current index. It is -1 on the
    // first build, when there is nothing to restore.
    const int current = tabs_->currentIndex();
    // Cleared before the pages go, or render() would later call setEnabled() on deleted controls.
    actionControls_.clear();
    while (tabs_->count() > 0) {
        QWidget* page = tabs_->widget(0);
        tabs_->removeTab(0);
        // The routing page keeps its own lists while its facility stays.
        if (page != routingPage_) page->deleteLater();
    }
    const QColor iconColour = palette().color(QPalette::WindowText);
    const auto icon = [&](const char* name) { return design::themedIcon(QLatin1String(name), 18, iconColour); };
    tabs_->addTab(overviewTab(), icon("dashboard_outlined"), text("taskManagementOverviewTab"));
    taskTab_ = new TaskManagementTaskTab(
        t_, [this] { fireAndForget(createManualTask(), QStringLiteral("manual task")); },
        [this](const PlatformTaskModel& task) { fireAndForget(openTask(task), QStringLiteral("open task")); });
    taskTab_->setTasks(snapshot_.tasks);
    tabs_->addTab(taskTab_, icon("task_alt_outlined"), text("taskManagementTasksTab"));
    // The tabs are empty of the routing page at this point, so the call reuses or creates it
    // without inserting it, and it is added here once.
    tabs_->addTab(syncRoutingPage(), icon("route"), text("taskManagementRoutingTab"));
    tabs_->addTab(entityTab(TaskAdminEntityKind::template_, false, false), icon("auto_awesome_outlined"),
                  text("taskManagementAutomationTab"));
    tabs_->addTab(entityTab(TaskAdminEntityKind::sla, true, false), icon("timer_outlined"), text("taskManagementSlaPolicies"));
    tabs_->addTab(entityTab(TaskAdminEntityKind::recurrence, false, true), icon("repeat"), text("taskManagementRecurrenceRules"));
    tabs_->addTab(entityTab(TaskAdminEntityKind::escalation, false, false), icon("trending_up"),
                  text("taskManagementEscalationRules"));
    static const char* const objectNames[] = {"tab_overview", "tab_tasks",      "tab_routing",   "tab_templates",
                                              "tab_sla",      "tab_recurrence", "tab_escalation"};
    for (int i = 0; i < tabs_->count(); ++i) tabs_->widget(i)->setObjectName(QLatin1String(objectNames[i]));
    if (current >= 0) tabs_->setCurrentIndex(current);
}

QWidget* TaskManagementAdminPage::overviewTab() {
    auto* scroll = design::makeFlatScrollArea();
    auto* content = new QWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(pageLabel(text("taskManagementOverviewHelp"), content));
    overviewGrid_ = new QGridLayout;
    overviewGrid_->setSpacing(12);
    overviewCards_.clear();
    // No real layout has 0 columns, so this makes placeOverviewCards() place the new cards even
    // when the column count is the same as before the rebuild.
    overviewColumns_ = 0;
    const struct {
        const char* label;
        std::size_t count;
        const char* icon;
    } cards[] = {{"taskManagementAllTasks", snapshot_.tasks.size(), "task_alt"},
                 {"taskRoutingQueuesTab", snapshot_.queues.size(), "inbox"},
                 {"taskRoutingPoliciesTab", snapshot_.routingPolicies.size(), "route"},
                 {"taskManagementTemplates", snapshot_.templates.size(), "copy_all"},
                 {"taskManagementSlaPolicies", snapshot_.slaPolicies.size(), "timer"},
                 {"taskManagementRecurrenceRules", snapshot_.recurrenceRules.size(), "repeat"},
                 {"taskManagementEscalationRules", snapshot_.escalationRules.size(), "trending_up"}};
    for (const auto& card : cards) {
        auto* body = new QWidget;
        auto* row = new QHBoxLayout(body);
        auto* icon = new design::IconView(body);
        icon->setIcon(QLatin1String(card.icon), 30, palette().color(QPalette::Highlight));
        row->addWidget(icon);
        auto* column = new QVBoxLayout;
        column->addWidget(pageLabel(text(card.label), body));
        auto* count = pageLabel(QString::number(card.count), body);
        count->setObjectName(QStringLiteral("overview_count"));
        QFont bold = count->font();
        // Scales with the inherited font: 10 points become 16.
        bold.setPointSizeF(bold.pointSizeF() * 1.6);
        bold.setWeight(QFont::Bold);
        count->setFont(bold);
        column->addWidget(count);
        row->addLayout(column, 1);
        overviewCards_.push_back(new design::NuvraCard(body, {}, content));
    }
    layout->addLayout(overviewGrid_);
    placeOverviewCards();
    layout->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

// Builds one entity tab: an optional pass button, a button for a new entity, and a card for each
// entity of the kind. At most one of the two flags may be true, because slaAction picks the label,
// icon and name of the pass button while recurrenceAction picks the pass it runs.
QWidget* TaskManagementAdminPage::entityTab(TaskAdminEntityKind kind, bool slaAction, bool recurrenceAction) {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    const QString key = kindKey(kind);
    if (slaAction || recurrenceAction) {
        auto* bar = new QHBoxLayout;
        auto* pass = new design::NuvraButton(
            {.label = text(slaAction ? "taskManagementEvaluateSla" : "taskManagementRunRecurrence"),
             .onPressed = [this,
                           recurrenceAction] { fireAndForget(runPass(recurrenceAction), QStringLiteral("automation pass")); },
             .variant = design::NuvraButtonVariant::secondary,
             .icon = slaAction ? QStringLiteral("timer") : QStringLiteral("repeat")},
            tab);
        pass->setObjectName(slaAction ? QStringLiteral("task_management_evaluate_sla")
                                      : QStringLiteral("task_management_run_recurrence"));
        // Being in actionControls_ is what lets render() disable a control during a write, so a
        // new button that starts a write belongs in the list too.
        actionControls_.push_back(pass);
        bar->addWidget(pass);
        bar->addStretch(1);
        layout->addLayout(bar);
    }
    auto* add = new design::NuvraButton(
        {.label = text("taskAdminNew"),
         .onPressed = [this, kind] { fireAndForget(editEntity(kind, std::nullopt), QStringLiteral("new entity")); },
         .icon = QStringLiteral("add")},
        tab);
    add->setObjectName(QStringLiteral("task_management_new_") + key);
    actionControls_.push_back(add);
    layout->addWidget(add, 0, Qt::AlignTrailing);
    // A reference into snapshot_, good only while this build runs; the next load replaces the
    // snapshot. The handlers below therefore capture a copy of their entity.
    const std::vector<TaskAdminEntityModel>& entities = snapshot_.entities(kind);
    if (entities.empty()) {
        auto* none = pageLabel(text("taskManagementNoItems"), tab);
        none->setAlignment(Qt::AlignCenter);
        layout->addWidget(none, 1);
        return tab;
    }
    auto* scroll = design::makeFlatScrollArea(tab);
    auto* content = new QWidget(scroll);
    auto* list = new QVBoxLayout(content);
    list->setSpacing(8);
    int index = 0;
    for (const TaskAdminEntityModel& entity : entities) {
        auto* body = new QWidget;
        auto* row = new QHBoxLayout(body);
        auto* column = new QVBoxLayout;
        auto* title = pageLabel(entity.name, body);
        QFont bold = title->font();
        bold.setWeight(QFont::DemiBold);
        title->setFont(bold);
        column->addWidget(title);
        const QString detail = entityDetail(entity, t_);
        // An entity without detail shows its code alone; code "A" with detail "B" gives "A • B".
        auto* subtitle = pageLabel(detail.isEmpty() ? entity.code : entity.code + QStringLiteral(" • ") + detail, body);
        subtitle->setObjectName(QStringLiteral("entity_line"));
        subtitle->setForegroundRole(QPalette::PlaceholderText);
        column->addWidget(subtitle);
        row->addLayout(column, 1);
        auto* edit = new design::NuvraIconButton(
            {.icon = QStringLiteral("edit"),
             .tooltip = text("taskAdminEdit"),
             .onPressed = [this, kind, entity] { fireAndForget(editEntity(kind, entity), QStringLiteral("edit entity")); }},
            body);
        // The number is the position in the snapshot list, starting at 0 in each tab, and the
        // kind's key keeps names distinct between tabs.
        edit->setObjectName(QStringLiteral("entity_edit_%1_%2").arg(key).arg(index));
        row->addWidget(edit);
        auto* toggle = new design::NuvraSwitch(body);
        toggle->setObjectName(QStringLiteral("entity_active_%1_%2").arg(key).arg(index));
        toggle->setAccessibleName(entity.name);
        toggle->setChecked(entity.isActive);
        // The request carries the wanted state to the service. The checked state set above comes
        // from the snapshot, so a rebuilt tab shows what was loaded.
        connect(toggle, &design::NuvraSwitch::toggleRequested, this,
                [this, entity](bool on) { fireAndForget(setEntityActive(entity, on), QStringLiteral("switch entity")); });
        row->addWidget(toggle);
        actionControls_.push_back(edit);
        actionControls_.push_back(toggle);
        list->addWidget(new design::NuvraCard(body, {}, content));
        ++index;
    }
    list->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    return tab;
}

// Both limits are inclusive: 1000 gives 4 columns, 999 and 600 give 2, and 599 gives 1.
int TaskManagementAdminPage::overviewColumns(int width) { return width >= 1000 ? 4 : width >= 600 ? 2 : 1; }

void TaskManagementAdminPage::placeOverviewCards() {
    // Before the first layout the page has no width yet: the widest grid.
    const int columns = overviewColumns(width() > 0 && isVisible() ? width() : 1000);
    // Runs on each resize, so it stops early unless the width has crossed a limit.
    if (overviewGrid_ == nullptr || columns == overviewColumns_) return;
    overviewColumns_ = columns;
    // This takes the cards out of the grid but does not delete them, so the same widgets are
    // placed again. Card 5 sits in row 1, column 1 with 4 columns, and in row 2, column 1 with 2.
    for (QWidget* card : overviewCards_) overviewGrid_->removeWidget(card);
    for (int i = 0; i < int(overviewCards_.size()); ++i)
        overviewGrid_->addWidget(overviewCards_[std::size_t(i)], i / columns, i % columns);
}

void TaskManagementAdminPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeOverviewCards();
}

// Reads the code and detail lines back from the labels on screen, so it reflects the last
// rebuildTabs() rather than snapshot_ itself.
QStringList TaskManagementAdminPage::entityLines(TaskAdminEntityKind kind) const {
    // Indexed by the numeric value of the kind, so the enum has to count from 0 in the same order
    // as the entity tabs, which follow overview, tasks and routing.
    static const int tabOf[] = {3, 4, 5, 6};
    QStringList lines;
    QWidget* tab = tabs_->widget(tabOf[int(kind)]);
    if (tab == nullptr) return lines;
    for (const QLabel* label : tab->findChildren<QLabel*>(QStringLiteral("entity_line"))) lines << label->text();
    return lines;
}

QStringList TaskManagementAdminPage::overviewCounts() const {
    QStringList counts;
    // Index 0 is the overview tab, which exists from the constructor on. The search descends
    // through the scroll area and the cards to the labels that overviewTab() named.
    for (const QLabel* label : tabs_->widget(0)->findChildren<QLabel*>(QStringLiteral("overview_count"))) counts << label->text();
    return counts;
}

}  // namespace nuvra
