/*
 * Runs the work inbox page: it lays out the widgets, mirrors the controller's state into them and
 * carries out actions on work items. The layout is built once; after that render() is the path
 * from controller state to widgets, and controller, identity, language, scroll and busy changes
 * all lead to it. Item changes go through runMutation, which lets one run at a time and reloads
 * the list after a success. Coroutines that need the page after a wait hold a copy of alive_ and
 * test it first, because the page may be destroyed meanwhile.
 */
#include "platform/tasks/my_work_page/my_work_page.h"

#include "platform/authorization/capability_store.h"
#include "platform/authorization/ui_access_resolver.h"
#include "platform/common/app_lifecycle.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/errors/api_error.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/tasks/contracts/task_launcher.h"
#include "platform/tasks/contracts/task_navigation_registry.h"
#include "platform/tasks/my_work/ui/my_work_saved_views_menu.h"
#include "platform/tasks/my_work_page/my_work_overview_panel.h"
#include "platform/tasks/my_work_page/my_work_provider_health_banners.h"
#include "platform/tasks/my_work_page/my_work_result_view.h"
#include "platform/tasks/my_work_page/my_work_scroll_watcher.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/widgets/task_completion_dialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace nuvra {
namespace {

// One closer shared by all pages of the process, created at first use. It starts empty, so its
// functions are tested before they are called.
MyWorkPage::PageCloser& pageCloser() {
    static MyWorkPage::PageCloser closer;
    return closer;
}

// A free function, so child widgets can hold it as their translate callback without a tie to the
// page.
QString translateKey(const QString& key, const QMap<QString, QString>& args) {
    TranslationArgs pairs;
    for (auto it = args.begin(); it != args.end(); ++it) pairs.emplace_back(it.key(), it.value());
    return PlatformLocalizationEngine::translate(key, u"platform", pairs);
}

// These action codes go to MyWorkService::executeAction for items that are not native tasks;
// native tasks use the methods of PlatformTaskService instead.
const QString kClaim = QStringLiteral("CLAIM");
const QString kRelease = QStringLiteral("RELEASE");
const QString kComplete = QStringLiteral("COMPLETE");
const QString kWatch = QStringLiteral("WATCH");
const QString kUnwatch = QStringLiteral("UNWATCH");
const QString kOpenFailed = QStringLiteral("myWorkOpenFailed");
const QString kErrorArg = QStringLiteral("error");

// An action refused before any call; the toast shows the action's failure key.
class ActionRefused : public std::runtime_error {
public:
    // This text is not shown to the user: runMutation catches the type as a std::exception and
    // shows the translated failure key.
    ActionRefused() : std::runtime_error("refused before any call") {}
};

// The metadata "revision": none when absent; anything but an integer refuses.
std::optional<qint64> expectedRevision(const WorkItemModel& item) {
    const auto it = item.metadata.find("revision");
    if (it == item.metadata.end() || it->is_null()) return std::nullopt;
    // A stored 7 passes, while 7.0 (a float) and "7" (a string) refuse.
    if (!it->is_number_integer()) throw ActionRefused();
    return it->get<qint64>();
}

// The payload of a completion through the inbox.
Json noVariables() { return Json{{"variables", Json::object()}}; }

// An empty object counts as no contract, so such a task is completed without the dialog.
bool hasCompletionContract(const WorkItemModel& item) {
    const auto it = item.metadata.find("completion_contract");
    return it != item.metadata.end() && it->is_object() && !it->empty();
}

// A store given by the caller is kept; the settings-backed one only fills the gap.
MyWorkControllerOptions withPreferences(MyWorkControllerOptions options) {
    if (!options.preferences) options.preferences = std::make_shared<SettingsPreferenceStore>();
    return options;
}

}  // namespace

void MyWorkPage::setPageCloser(PageCloser closer) { pageCloser() = std::move(closer); }

MyWorkPage::MyWorkPage(MyWorkConfig config, QWidget* parent) : MyWorkPage(MyWorkPageParams{std::move(config)}, parent) {}

// Empty factories in the params fall back to default services. The order below matters: the
// controller must exist before build(), which binds its pointer into callbacks, and the signals
// are connected after build() because their handlers use the widgets. The first render fills the
// page before init() starts its work.
MyWorkPage::MyWorkPage(MyWorkPageParams params, QWidget* parent)
    : QWidget(parent),
      params_(std::move(params)),
      myWorkService_(params_.makeMyWorkService ? params_.makeMyWorkService() : MyWorkService()),
      taskService_(params_.makeTaskService ? params_.makeTaskService() : std::make_shared<PlatformTaskService>()) {
    setObjectName(QStringLiteral("myWorkPage"));
    controller_ = std::make_unique<MyWorkController>(
        params_.config, params_.makeSavedViewService ? params_.makeSavedViewService() : TaskSavedViewService(), myWorkService_,
        withPreferences(params_.controllerOptions));
    build();
    // Resumed restarts polling, detached changes nothing, and every other state pauses it. Using
    // this as context drops the connection with the page.
    connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this, [this](AppLifecycleState state) {
        if (state == AppLifecycleState::resumed)
            controller_->resumePolling();
        else if (state != AppLifecycleState::detached)
            controller_->pausePolling();
    });
    connect(controller_.get(), &MyWorkController::changed, this, &MyWorkPage::onControllerChanged);
    // A new identity context can change the answer of canCreateTask, which render asks again.
    connect(&PlatformIdentityRuntime::instance().currentContextNotifier, &NotifierSignal::changed, this, &MyWorkPage::render);
    render();
    fireAndForget(controller_->init(), QStringLiteral("my work start"));
}

TaskDetailPage* MyWorkPage::taskDetail() const { return qobject_cast<TaskDetailPage*>(detail_.data()); }

// The flag is cleared first, so a coroutine that resumes later finds it false and stops before
// using the page. It can still read the flag because it holds its own shared_ptr to it.
MyWorkPage::~MyWorkPage() {
    *alive_ = false;
    controller_->dispose();
}

QString MyWorkPage::t(const QString& key, const QMap<QString, QString>& args) const { return translateKey(key, args); }

void MyWorkPage::build() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    savedViews_ = new MyWorkSavedViewsMenu(controller_.get(), translateKey, this);
    // Shown only while the new-task rule holds; the rule is asked at every render.
    newTask_ = new design::NuvraButton({}, this);
    newTask_->setObjectName(QStringLiteral("btn_my_work_new_task"));
    // Captured by value in the callbacks below. The address stays valid as long as controller_
    // does, since the object is created once, before build().
    MyWorkController* c = controller_.get();
    MyWorkOverviewCallbacks panel;
    // Search goes through the page because it also renders at once; the filter callbacks below go
    // straight to the controller and rely on its changed signal.
    panel.onSearchChanged = [this](const QString& text) { onSearchChanged(text); };
    panel.onIncludeCompletedChanged = [c](bool on) { fireAndForget(c->setIncludeCompleted(on)); };
    panel.onIncludeVoidedChanged = [c](bool on) { fireAndForget(c->setIncludeVoided(on)); };
    panel.onScopeChanged = [c](const QString& scope) { fireAndForget(c->setScope(scope)); };
    panel.onOverdueOnlyChanged = [c](bool on) { fireAndForget(c->setOverdueOnly(on)); };
    panel.onProviderChanged = [c](const std::optional<QString>& provider) { fireAndForget(c->setProvider(provider)); };
    panel.onSortChanged = [c](const QString& sort) { fireAndForget(c->setSort(sort)); };
    panel.onViewModeChanged = [c](NuvraWorkbenchViewMode mode) { fireAndForget(c->setViewMode(mode)); };
    // An embedded page has no app bar, so its refresh button sits in the panel; otherwise the app
    // bar holds one.
    if (params_.embedded) panel.onRefresh = [this] { reloadFresh(); };

    MyWorkResultCallbacks results;
    // Turns a member coroutine into an item callback. The coroutine takes the item by value, so
    // the row that passed the reference may disappear while the action is still waiting.
    const auto run = [this](QCoro::Task<> (MyWorkPage::*action)(WorkItemModel)) {
        return
            [this, action](const WorkItemModel& item) { fireAndForget((this->*action)(item), QStringLiteral("my work action")); };
    };
    results.items.onClaim = run(&MyWorkPage::claim);
    results.items.onRelease = run(&MyWorkPage::release);
    results.items.onComplete = run(&MyWorkPage::complete);
    results.items.onWatch = run(&MyWorkPage::watch);
    results.items.onUnwatch = run(&MyWorkPage::unwatch);
    results.items.onOpenDetails = run(&MyWorkPage::openDetails);
    results.items.onOpenSource = run(&MyWorkPage::openSource);
    results.onRefresh = [this] { reloadFresh(); };
    results.onPageRequested = [c](int page) { fireAndForget(c->load(false, page)); };
    results.onCalendarRangeChanged = [c](const QDateTime& start, const QDateTime& end, const QDateTime& anchor,
                                         design::NuvraCalendarRangeMode mode) {
        fireAndForget(c->setCalendarRange(start, end, anchor, mode));
    };
    // The field is emptied here without a search report, so clearFilters is the one controller
    // call this makes.
    results.onClearFilters = [this, c] {
        panel_->setSearchText({});
        fireAndForget(c->clearFilters());
    };
    // Asked again at the press, although render already passed canGoBack, because the answer may
    // have changed since. An unset closer makes this do nothing.
    results.onBack = [this] {
        if (pageCloser().canClose && pageCloser().canClose(this) && pageCloser().close) pageCloser().close(this);
    };

    inbox_ = new QWidget(this);
    auto* column = design::flushColumn(inbox_, 0);
    // Without this block title_ stays null, which is how render knows that there is no app bar to
    // update.
    if (!params_.embedded) {
        appBar_ = new QWidget(inbox_);
        appBar_->setObjectName(QStringLiteral("my_work_app_bar"));
        appBar_->setAttribute(Qt::WA_StyledBackground);
        appBar_->setStyleSheet(QStringLiteral("#my_work_app_bar { background: %1; }").arg(theme.cardBackground.name()));
        auto* bar = design::paddedRow(
            appBar_, QMargins(int(theme.spacing.md), int(theme.spacing.sm), int(theme.spacing.md), int(theme.spacing.sm)),
            int(theme.spacing.sm));
        title_ = design::plainText(new QLabel(appBar_));
        title_->setObjectName(QStringLiteral("myWorkTitle"));
        title_->setFont(design::themeFont(theme, theme.type.titleLarge, 700));
        unread_ = design::plainText(new QLabel(appBar_));
        unread_->setObjectName(QStringLiteral("my_work_unread_badge"));
        unread_->setFont(design::themeFont(theme, theme.type.labelSmall, 700));
        unread_->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 1px 7px;")
                                   .arg(theme.danger.name(), theme.onError.name()));
        bar->addWidget(title_);
        bar->addWidget(unread_);
        bar->addStretch(1);
        // Adding the button to this layout also moves it from the page into the app bar.
        bar->addWidget(newTask_);
        refresh_ = new design::NuvraIconButton({}, appBar_);
        refresh_->setObjectName(QStringLiteral("btn_my_work_refresh"));
        bar->addWidget(refresh_);
        column->addWidget(appBar_);
    }
    // The new-task button has one home: the app bar filled above, or the panel when embedded. The
    // callbacks are moved away here, so they must be complete by this line.
    panel_ = new MyWorkOverviewPanel(translateKey, std::move(panel), savedViews_, params_.embedded ? newTask_ : nullptr, inbox_);
    banners_ = new MyWorkProviderHealthBanners(translateKey, inbox_);
    results_ = new MyWorkResultView(translateKey, std::move(results), inbox_);
    column->addWidget(panel_);
    column->addWidget(banners_);
    // The stretch of 1 gives the spare height to the results, while the panel and banners keep the
    // height they ask for.
    column->addWidget(results_, 1);
    scrollWatcher_ = new MyWorkScrollWatcher(results_, [this](int offset) { onContentScrolled(offset); });

    // The inbox is the stack's first page and is kept; showTaskInPlace adds a detail page beside
    // it, so going back does not rebuild the list.
    stack_ = new QStackedWidget(this);
    stack_->addWidget(inbox_);
    auto* layout = design::flushColumn(this);
    layout->addWidget(stack_);
    // A QWidget subclass without its own style painting needs this attribute for the style sheet
    // background. The selector by object name keeps that background off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#myWorkPage { background: %1; }").arg(theme.canvas.name()));
}

bool MyWorkPage::canCreateTask() const {
    const QString code = QStringLiteral("assignments.task.create");
    // A definite answer from the store wins, either way: false hides the button even when the
    // resolver would bypass. Only a missing answer falls through to the runtime permissions.
    if (const std::optional<bool> answer = CapabilityStore::has(code)) return *answer;
    const UiAccessResolver resolver = UiAccessResolver::fromRuntimeContext(PlatformIdentityRuntime::instance().currentContext());
    return resolver.bypass || resolver.permissions.contains(code);
}

bool MyWorkPage::isAdvancedNativeTask(const WorkItemModel& item) {
    if (!item.isNativeTask()) return false;
    const auto it = item.metadata.find("advanced_assignment_enabled");
    // Only a JSON true counts. The string "true" or the number 1 leaves the item on the plain task
    // path.
    return it != item.metadata.end() && it->is_boolean() && it->get<bool>();
}

std::optional<QString> MyWorkPage::advancedParticipantUuid(const WorkItemModel& item) {
    const auto it = item.metadata.find("participant_uuid");
    if (it == item.metadata.end() || it->is_null()) return std::nullopt;
    // A value that is not a string is used as its JSON text, so the number 42 gives "42". Strings
    // are taken directly, since dump() would add quotes around them.
    const QString text = it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
    // An empty uuid is treated as absent, so callers have a single case to test.
    if (text.isEmpty()) return std::nullopt;
    return text;
}

void MyWorkPage::onSearchChanged(const QString& text) {
    controller_->setSearch(text);
    render();
}

// The field text is trimmed before the comparison. With a controller search of "abc", a field
// holding "abc " counts as equal, so a space just typed is not removed under the user's cursor.
void MyWorkPage::onControllerChanged() {
    // A saved view or a clear changed the search: show it without searching again.
    if (panel_->searchBox()->lineEdit()->text().trimmed() != controller_->search()) panel_->setSearchText(controller_->search());
    render();
}

// The rule gets the current collapsed state as well as the offset, and returns nothing when that
// state should stay. Most scroll steps can then end here without a render.
void MyWorkPage::onContentScrolled(int offset) {
    const std::optional<bool> next = MyWorkLayoutRules::collapseAfterScroll(headerCollapsed_, offset);
    if (!next) return;
    headerCollapsed_ = *next;
    render();
}

void MyWorkPage::render() {
    // Updating the children may cause signals that lead back here. Such a nested call is dropped,
    // not queued, which keeps render from recursing into half-updated widgets.
    if (rendering_) return;
    rendering_ = true;
    MyWorkController& c = *controller_;
    const bool canCreate = canCreateTask();
    if (newTask_ != nullptr) {
        design::NuvraButtonParams button;
        button.label = t(QStringLiteral("myWorkNewTask"));
        button.icon = QStringLiteral("add_task");
        button.variant = design::NuvraButtonVariant::primary;
        // While an item action runs the button keeps its label but gets no handler, so no new task
        // can be started from it until busy_ clears.
        if (!busy_) button.onPressed = [this] { fireAndForget(createTask(), QStringLiteral("my work new task")); };
        newTask_->setParams(std::move(button));
        newTask_->setVisible(canCreate);
    }
    // The title, badge and refresh button are created together, so one test covers all three.
    if (title_ != nullptr) {
        title_->setText(t(QStringLiteral("myWorkTitle")));
        unread_->setText(QString::number(c.unreadNotificationsCount()));
        unread_->setVisible(c.unreadNotificationsCount() > 0);
        design::NuvraIconButtonParams refresh;
        refresh.icon = QStringLiteral("refresh");
        refresh.tooltip = t(QStringLiteral("taskHubRefresh"));
        // Without a handler during a load, a press cannot start a second reload on top of the
        // running one.
        if (!c.isLoading()) refresh.onPressed = [this] { reloadFresh(); };
        refresh_->setIconParams(std::move(refresh));
    }
    // Built afresh from the controller each time, so a filter changed elsewhere, such as by a
    // saved view, reaches the controls without separate handling.
    MyWorkOverviewState panel;
    panel.includeCompleted = c.includeCompleted();
    panel.includeVoided = c.includeVoided();
    panel.scope = c.scope();
    panel.overdueOnly = c.overdueOnly();
    panel.provider = c.provider();
    panel.sort = c.sort();
    panel.viewMode = c.viewMode();
    panel.loading = c.isLoading();
    panel.facets = c.facets();
    panel.providerStates = c.pageModel().providers;
    panel.collapsed = headerCollapsed_;
    panel_->setState(panel);

    // An empty vector clears the banners. Provider states of an earlier result could otherwise
    // stand beside a running load or an error.
    const bool showBanners = !c.isLoading() && !c.error();
    banners_->setProviderStates(showBanners ? c.pageModel().providers : std::vector<WorkProviderStateModel>{});

    MyWorkResultState result;
    result.model = c.pageModel();
    result.viewMode = c.viewMode();
    result.loading = c.isLoading();
    result.busy = busy_;
    result.contextRequired = c.contextRequired();
    result.hasError = bool(c.error());
    result.pageNumber = c.currentPage();
    result.calendarAnchor = c.calendarAnchor();
    result.calendarRangeMode = c.calendarRangeMode();
    result.hasActiveFilters = c.hasActiveFilters();
    result.hasLoaded = c.hasLoaded();
    result.canGoBack = pageCloser().canClose && pageCloser().canClose(this);
    // Taken once per render, in UTC, so all items are measured against the same moment.
    result.now = QDateTime::currentDateTimeUtc();
    results_->setState(std::move(result));
    rendering_ = false;
}

void MyWorkPage::changeEvent(QEvent* event) {
    // Texts are translated inside render, so running it again is enough to change the language of
    // the page's own labels.
    if (event->type() == QEvent::LanguageChange) render();
    QWidget::changeEvent(event);
}

void MyWorkPage::reloadFresh() { fireAndForget(controller_->load(true), QStringLiteral("my work reload")); }

// A request that arrives while another runs is dropped without a message. The action can end in
// three ways: true shows the success text and reloads, false ends quietly, as when the completion
// dialog is dismissed, and an exception shows an error and leaves the list as it was. The
// parameters are taken by value because the coroutine can outlive its caller.
QCoro::Task<> MyWorkPage::runMutation(Action action, QString failureKey, QString successKey) {
    if (busy_) co_return;
    busy_ = true;
    render();
    // This copy keeps the flag readable after the page is gone; the member alive_ would be gone
    // with it.
    const std::shared_ptr<bool> alive = alive_;
    QPointer<MyWorkPage> self(this);
    // An empty text stands for success in the branches below.
    QString failure;
    try {
        // The lambdas passed in are coroutines that read their captures from the closure object.
        // Holding action as a parameter of this frame keeps those captures valid until the wait
        // ends.
        const bool done = co_await action();
        if (!*alive) co_return;
        if (!done) {
            busy_ = false;
            render();
            co_return;
        }
    } catch (const NuvraApiException& error) {
        // The client fills a missing detail with its generic text; that says no more than the key.
        const QString& detail = error.error().detail;
        // A detail such as "Already claimed" is shown as it came; an empty or default one gives
        // way to the action's own translated text.
        failure = detail.isEmpty() || detail == QLatin1String(kDefaultErrorDetail) ? t(failureKey) : detail;
    } catch (const std::exception&) {
        failure = t(failureKey);
    }
    if (!*alive) co_return;
    if (!failure.isEmpty()) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, failure);
        busy_ = false;
        render();
        co_return;
    }
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, t(successKey));
    // The cache is dropped before the reload, so the list cannot be answered from data older than
    // the change. busy_ stays set until the reload ends, which keeps further actions off the
    // outdated rows.
    MyWorkController::invalidateCache();
    QCoro::Task<> reloading = controller_->load(true);
    co_await std::move(reloading);
    if (!*alive) co_return;
    busy_ = false;
    render();
}

QCoro::Task<> MyWorkPage::claim(WorkItemModel item) {
    // The lambda captures these copies and not the page, so a request already under way does not
    // depend on the page's lifetime.
    std::shared_ptr<PlatformTaskService> tasks = taskService_;
    MyWorkService service = myWorkService_;
    return runMutation(
        [item, tasks, service]() mutable -> QCoro::Task<bool> {
            // Read first: a revision that is not an integer refuses every claim.
            const std::optional<qint64> revision = expectedRevision(item);
            // There are three routes: an advanced task is claimed for one participant, a plain
            // native task by its id with the expected revision, and any other item through the
            // inbox service. The advanced test comes first because an advanced task is also
            // native.
            if (isAdvancedNativeTask(item)) {
                const std::optional<QString> participant = advancedParticipantUuid(item);
                // Without a participant uuid there is nobody to claim for, so it refuses before
                // any request is sent.
                if (!participant) throw ActionRefused();
                co_await tasks->claimTaskParticipant(item.id, *participant);
            } else if (item.isNativeTask()) {
                co_await tasks->claimTask(item.id, revision);
            } else {
                co_await service.executeAction(item, kClaim);
            }
            co_return true;
        },
        QStringLiteral("taskActionClaimFailed"), QStringLiteral("taskActionClaimSuccess"));
}

// Takes the same three routes as claim but does not read the revision, so a malformed one that
// refuses a claim does not stop a release.
QCoro::Task<> MyWorkPage::release(WorkItemModel item) {
    std::shared_ptr<PlatformTaskService> tasks = taskService_;
    MyWorkService service = myWorkService_;
    return runMutation(
        [item, tasks, service]() mutable -> QCoro::Task<bool> {
            if (isAdvancedNativeTask(item)) {
                const std::optional<QString> participant = advancedParticipantUuid(item);
                if (!participant) throw ActionRefused();
                co_await tasks->releaseTaskParticipant(item.id, *participant);
            } else if (item.isNativeTask()) {
                co_await tasks->releaseClaim(item.id);
            } else {
                co_await service.executeAction(item, kRelease);
            }
            co_return true;
        },
        QStringLiteral("taskActionReleaseFailed"), QStringLiteral("taskActionReleaseSuccess"));
}

// Returns false when nothing was completed, which runMutation ends without a message. Unlike the
// other actions this one needs the page itself, as the parent of the dialog.
QCoro::Task<bool> MyWorkPage::completeAction(WorkItemModel item) {
    std::shared_ptr<PlatformTaskService> tasks = taskService_;
    if (!item.isNativeTask()) {
        MyWorkService service = myWorkService_;
        co_await service.executeAction(item, kComplete, noVariables());
        co_return true;
    }
    const bool advanced = isAdvancedNativeTask(item);
    const std::optional<QString> participantUuid = advancedParticipantUuid(item);
    // Without a contract there is nothing to ask the user, so the task is completed directly with
    // no dialog.
    if (!hasCompletionContract(item)) {
        if (advanced) {
            if (!participantUuid) throw ActionRefused();
            co_await tasks->completeTaskParticipant(item.id, *participantUuid);
        } else {
            co_await tasks->completeTask(item.id);
        }
        co_return true;
    }
    const std::shared_ptr<bool> alive = alive_;
    // The list item only tells that a contract exists; the dialog works from the full task, which
    // is fetched here.
    const PlatformTaskModel task = co_await tasks->getTaskDetail(item.id);
    std::optional<TaskParticipantModel> participant;
    // Decided by the freshly fetched task, not by the flag on the list item. The participant stays
    // empty when the flag is off or no uuid matches, and the choice of call after the dialog
    // follows from that.
    if (task.advancedAssignmentEnabled && participantUuid) {
        for (const TaskParticipantModel& candidate : task.participants) {
            if (candidate.uuid == *participantUuid) {
                participant = candidate;
                break;
            }
        }
    }
    // The dialog needs a living parent. Returning false is enough, because runMutation tests the
    // flag before it looks at the result.
    if (!*alive) co_return false;
    const std::optional<TaskCompletionResult> result = co_await TaskCompletionDialog::show(this, task, participant);
    // No result means the dialog ended without a completion, so nothing is sent.
    if (!result) co_return false;
    if (participant) {
        co_await tasks->completeTaskParticipant(item.id, participant->uuid, result->remarks, result->completionData);
    } else {
        co_await tasks->completeTask(item.id, result->remarks, result->completionData);
    }
    co_return true;
}

QCoro::Task<> MyWorkPage::complete(WorkItemModel item) {
    return runMutation([this, item]() { return completeAction(item); }, QStringLiteral("taskActionCompleteFailed"),
                       QStringLiteral("taskActionCompleteSuccess"));
}

QCoro::Task<> MyWorkPage::watch(WorkItemModel item) {
    std::shared_ptr<PlatformTaskService> tasks = taskService_;
    MyWorkService service = myWorkService_;
    return runMutation(
        [item, tasks, service]() mutable -> QCoro::Task<bool> {
            // Only a native task's id is a task uuid; other providers watch through the inbox.
            if (item.isNativeTask())
                co_await tasks->watchTask(item.id);
            else
                co_await service.executeAction(item, kWatch);
            co_return true;
        },
        QStringLiteral("myWorkWatchFailed"), QStringLiteral("myWorkWatchStarted"));
}

// Chooses its route as watch does. Both share one failure key and differ only in the success text.
QCoro::Task<> MyWorkPage::unwatch(WorkItemModel item) {
    std::shared_ptr<PlatformTaskService> tasks = taskService_;
    MyWorkService service = myWorkService_;
    return runMutation(
        [item, tasks, service]() mutable -> QCoro::Task<bool> {
            if (item.isNativeTask())
                co_await tasks->unwatchTask(item.id);
            else
                co_await service.executeAction(item, kUnwatch);
            co_return true;
        },
        QStringLiteral("myWorkWatchFailed"), QStringLiteral("myWorkWatchStopped"));
}

// The first matching way wins: the source for items that are not native tasks, then the host's own
// handler, then a detail page inside this one when embedded, and last a pushed page. None of them
// sets busy_, so opening does not block item actions.
QCoro::Task<> MyWorkPage::openDetails(WorkItemModel item) {
    if (!item.isNativeTask()) {
        co_await openSource(std::move(item));
        co_return;
    }
    if (params_.onOpenTask) {
        params_.onOpenTask(item.id);
        co_return;
    }
    if (params_.embedded) {
        showTaskInPlace(item.id);
        co_return;
    }
    TaskDetailPageParams detail;
    detail.taskUuid = item.id;
    detail.taskService = taskService_;
    const std::shared_ptr<bool> alive = alive_;
    // The reload follows the wait because the task may have been changed on the detail page. The
    // flag is tested in between, since the inbox can be destroyed during that time.
    co_await PlatformRoutingService::pushPage(this, new TaskDetailPage(std::move(detail)));
    if (!*alive) co_return;
    MyWorkController::invalidateCache();
    QCoro::Task<> reloading = controller_->load(true);
    co_await std::move(reloading);
}

void MyWorkPage::showTaskInPlace(const QString& uuid) {
    selectedTaskUuid_ = uuid;
    // Opening another task replaces the detail already shown. deleteLater leaves the deletion to
    // the event loop, so the old page is not destroyed in the middle of a call.
    if (detail_) detail_->deleteLater();
    TaskDetailPageParams detail;
    detail.taskUuid = uuid;
    detail.taskService = taskService_;
    detail.embedded = true;
    // The QPointer makes a late call harmless once the inbox page is gone.
    detail.onBack = [self = QPointer<MyWorkPage>(this)] {
        if (self) self->closeTaskInPlace();
    };
    auto* page = new TaskDetailPage(std::move(detail), stack_);
    page->setObjectName(QStringLiteral("my_work_task_") + uuid);
    detail_ = page;
    // The page must be in the stack before it can be made current.
    stack_->addWidget(page);
    stack_->setCurrentWidget(page);
}

void MyWorkPage::closeTaskInPlace() {
    selectedTaskUuid_.reset();
    // The inbox is made current before the detail is scheduled for deletion, so the stack never
    // has to choose a replacement page itself.
    stack_->setCurrentWidget(inbox_);
    // The detail's own back button led here.
    if (detail_) detail_->deleteLater();
    // The task may have been edited in the detail, so the cached list is dropped before the
    // reload.
    MyWorkController::invalidateCache();
    reloadFresh();
}

// Finding the target and navigating to it share one try block, so a failure in either ends in the
// same message with the error's text filled in. The list is not reloaded, as opening a source is
// not treated as a change.
QCoro::Task<> MyWorkPage::openSource(WorkItemModel item) {
    const std::shared_ptr<bool> alive = alive_;
    QString failure;
    try {
        const MyWorkOpenTargetModel target = co_await myWorkService_.resolveOpenTarget(item);
        if (!*alive) co_return;
        co_await MyWorkNavigationRegistry::navigate(this, target);
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    // Tested again because navigation is a second wait, during which the page may have gone.
    if (!*alive || failure.isEmpty()) co_return;
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, t(kOpenFailed, {{kErrorArg, failure}}));
}

QCoro::Task<> MyWorkPage::createTask() {
    // The resolver is a snapshot of the identity context at the press, shared with the launcher
    // while its coroutine runs.
    const auto resolver = std::make_shared<UiAccessResolver>(
        UiAccessResolver::fromRuntimeContext(PlatformIdentityRuntime::instance().currentContext()));
    const std::shared_ptr<bool> alive = alive_;
    const std::optional<PlatformTaskModel> created = co_await TaskLauncher::createManual(this, resolver, taskService_);
    // When no task comes back, the cache and the list stay as they are.
    if (!created || !*alive) co_return;
    MyWorkController::invalidateCache();
    // Asks for page 1, whereas the other reloads name no page.
    QCoro::Task<> reloading = controller_->load(true, 1);
    co_await std::move(reloading);
}

}  // namespace nuvra
