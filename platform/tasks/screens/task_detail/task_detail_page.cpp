/*
 * Shows one task as a page of tabs and runs the user's actions on it through the task service. The
 * state lives in a few members (the task, loading, error, busy and the assignment-panel flag);
 * code changes these and then calls rebuild(), which redraws header and body from them. Service
 * calls that change the task go through runMutation(), which admits one at a time and reloads the
 * task afterwards. A timer polls for changes while the app is active, and polling pauses during a
 * mutation, a load or an open assignment panel. Work is done in coroutines that may outlast the
 * page, so they keep a QPointer to it and test it after waiting.
 */
#include "platform/tasks/screens/task_detail/task_detail_page.h"

#include "platform/common/async.h"
#include "platform/common/ui/widget_file_dialog_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/tasks/contracts/task_navigation_registry.h"
#include "platform/tasks/my_work/my_work_controller.h"
#include "platform/tasks/screens/task_detail/task_comment_tokens.h"
#include "platform/tasks/screens/task_detail/task_completion_route.h"
#include "platform/tasks/screens/task_detail/task_composer_field.h"
#include "platform/tasks/screens/task_detail/task_delegation_dialog.h"
#include "platform/tasks/screens/task_detail/task_detail_action_menu.h"
#include "platform/tasks/screens/task_detail/task_detail_activity.h"
#include "platform/tasks/screens/task_detail/task_detail_checklist.h"
#include "platform/tasks/screens/task_detail/task_detail_conversation.h"
#include "platform/tasks/screens/task_detail/task_detail_files.h"
#include "platform/tasks/screens/task_detail/task_detail_label.h"
#include "platform/tasks/screens/task_detail/task_detail_overview.h"
#include "platform/tasks/screens/task_detail/task_detail_refresh.h"
#include "platform/tasks/screens/task_detail/task_detail_reminders.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"
#include "platform/tasks/screens/task_detail/task_edit_dialog.h"
#include "platform/tasks/screens/task_detail/task_queued_completion_note.h"
#include "platform/tasks/screens/task_detail/task_route_by_policy_dialog.h"
#include "platform/tasks/screens/task_detail/task_text_prompt_dialog.h"
#include "platform/tasks/screens/task_detail/task_void_dialog.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/widgets/task_advanced_assignment_panel.h"
#include "platform/tasks/widgets/task_completion_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra {

using namespace task_detail_text;
namespace refresh = task_detail_refresh;
namespace tokens = task_comment_tokens;

namespace {

// Compared with the width of the whole window in resizeEvent: at 559 the claim and complete
// buttons shrink to icons, at 560 they keep their labels.
constexpr int kCompactWidth = 560;

// Holds the one factory that all pages of the process share. The reference lets the setter replace
// it, and an empty function switches the panel off, since each place that would open it tests the
// function first.
TaskDetailPage::PanelFactory& panelFactory() {
    static TaskDetailPage::PanelFactory factory = [](const PlatformTaskModel& task, std::shared_ptr<PlatformTaskService> service,
                                                     std::function<void(PlatformTaskModel)> onSaved,
                                                     std::function<void()> onClose) -> QWidget* {
        return new TaskAdvancedAssignmentPanel({task, std::move(service), std::move(onSaved), std::move(onClose)});
    };
    return factory;
}

// An exception_ptr can only be inspected by throwing it again. Needs a non-null pointer, which
// runMutation checks first; anything not derived from std::exception counts as no conflict.
bool isConflict(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return isRevisionConflict(error);
    } catch (...) {
        return false;
    }
}

// Tells whether the service only queued the completion, by looking for COMPLETE in the task's list
// of pending actions. A missing list or one that is not an array means no.
bool isQueuedCompletion(const PlatformTaskModel& task) {
    const Json* pending = findMember(task.metadata, kOfflinePendingActionsKey);
    if (pending == nullptr || !pending->is_array()) return false;
    for (const Json& action : *pending) {
        // The type is tested first because get<std::string>() throws on other JSON types: for [7,
        // "COMPLETE"] the 7 is skipped and the answer is true.
        if (action.is_string() && action.get<std::string>() == "COMPLETE") return true;
    }
    return false;
}

}  // namespace

// The service is made anew for each page opened through the router. Without a taskUuid argument
// the page gets an empty uuid, as an invalid QVariant converts to an empty string.
void TaskDetailPage::registerRoutedPage(std::function<std::shared_ptr<PlatformTaskService>()> makeService) {
    PlatformRoutingService::registerRoutedPage(
        QString::fromLatin1(kPageId), [makeService](QWidget*, const QVariantMap& args) -> QWidget* {
            return new TaskDetailPage(
                {.taskUuid = args.value(QStringLiteral("taskUuid")).toString(), .makeService = makeService});
        });
}

// Applies to pages already open as well, from their next rebuild. A panel already on screen stays
// as it is unless the new factory is empty, in which case that rebuild removes it.
void TaskDetailPage::setAdvancedAssignmentPanelFactory(PanelFactory factory) { panelFactory() = std::move(factory); }

// A service passed in wins over makeService, and a default service is made only when neither is
// given. The same holds for clock, pickers and file dialogs: what the parameters leave out gets
// the standard one. The widgets come first, then the signals, then the first load, because the
// handlers and rebuild() use the widgets without testing them.
TaskDetailPage::TaskDetailPage(TaskDetailPageParams params, QWidget* parent)
    : QWidget(parent),
      params_(std::move(params)),
      service_(params_.taskService   ? params_.taskService
               : params_.makeService ? params_.makeService()
                                     : std::make_shared<PlatformTaskService>()),
      clock_(params_.clock ? params_.clock : &SystemClock::instance()),
      pickers_(params_.pickers ? *params_.pickers : TaskMomentPickers::standard()),
      fileDialogs_(params_.fileDialogs ? params_.fileDialogs : std::make_shared<WidgetFileDialogService>(this)) {
    setObjectName(QStringLiteral("task_detail_page"));
    auto* layout = design::flushColumn(this, 0);

    header_ = new QWidget(this);
    header_->setObjectName(params_.embedded ? QStringLiteral("task_detail_embedded_header")
                                            : QStringLiteral("task_detail_app_bar"));
    auto* headerRow = design::paddedRow(header_, QMargins(12, 8, 12, 8));
    if (params_.embedded) {
        back_ = new design::NuvraIconButton({.icon = QStringLiteral("arrow_back"), .onPressed = params_.onBack}, header_);
        back_->setObjectName(QStringLiteral("btn_task_detail_back"));
        headerRow->addWidget(back_);
    }
    title_ = startAlignedLabel(QString(), header_);
    title_->setObjectName(QStringLiteral("task_detail_title"));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    // Only the standalone page enlarges the title, by a quarter: 10 points become 12.5.
    if (!params_.embedded) titleFont.setPointSizeF(titleFont.pointSizeF() * 1.25);
    title_->setFont(titleFont);
    // Ignored keeps a long title from setting the header's minimum width; the text is cut to the
    // width the label really gets.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    headerRow->addWidget(title_, 1);
    // A box of its own for the buttons, so that rebuildHeader can empty this row without touching
    // the back button or the title.
    auto* actionsBox = new QWidget(header_);
    actions_ = design::flushRow(actionsBox);
    headerRow->addWidget(actionsBox);
    layout->addWidget(header_);
    queuedCompletion_ = new TaskQueuedCompletionNote(params_.taskUuid, this);
    // Once the queued completion went through, the task shown is stale.
    connect(queuedCompletion_, &TaskQueuedCompletionNote::completionSent, this, [this] { run(load(true), "reload task"); });
    // The header leaves out the complete button while a completion is pending, so it must be
    // rebuilt when that changes.
    connect(queuedCompletion_, &TaskQueuedCompletionNote::pendingChanged, this, [this] { rebuildHeader(); });
    layout->addWidget(queuedCompletion_);

    body_ = new QStackedWidget(this);
    layout->addWidget(body_, 1);
    spinner_ = new QWidget(body_);
    auto* spinnerLayout = new QVBoxLayout(spinner_);
    spinnerLayout->addWidget(new design::NuvraSpinner(36, spinner_), 0, Qt::AlignCenter);
    errorView_ = buildErrorView();
    empty_ = new QWidget(body_);
    // The typed message outlives the conversation tab: the field waits here
    // while another tab is shown.
    fieldPark_ = new QWidget(this);
    fieldPark_->hide();
    commentField_ = new TaskComposerField(fieldPark_);
    checklistField_ = new QLineEdit;
    tabs_ = new QTabWidget(body_);
    tabs_->setObjectName(QStringLiteral("task_detail_tabs"));
    tabs_->setUsesScrollButtons(true);
    tabs_->tabBar()->setExpanding(false);
    tabs_->setDocumentMode(true);
    // The tabs' callbacks may hold a plain this, because the tab widgets are descendants of the
    // page and are deleted with it.
    overview_ =
        new TaskDetailOverview(service_,
                               {[this](const TaskParticipantModel& p) { run(claimParticipant(p), "claim participant"); },
                                [this](const TaskParticipantModel& p) { run(releaseParticipant(p), "release participant"); },
                                [this](const TaskParticipantModel& p) { run(completeParticipant(p), "complete participant"); }},
                               tabs_);
    conversationHost_ = new QWidget(tabs_);
    // showConversation puts the conversation into this layout when its tab is opened; until then
    // the host stays empty.
    new QVBoxLayout(conversationHost_);
    conversationHost_->layout()->setContentsMargins(0, 0, 0, 0);
    checklist_ = new TaskDetailChecklist(
        checklistField_,
        {[this] { run(addChecklistItem(), "add checklist item"); },
         [this](const TaskChecklistItemModel& item, bool done) { run(toggleChecklist(item, done), "toggle checklist item"); },
         [this](const TaskChecklistItemModel& item) { run(removeChecklist(item), "remove checklist item"); }},
        tabs_);
    files_ = new TaskDetailFiles(
        {[this] { run(pickAndUploadFile(), "upload file"); },
         [this](std::vector<design::DroppedFile> dropped) {
             run(uploadDroppedFiles(std::move(dropped)), "upload dropped files");
         },
         [this](const TaskAttachmentModel& attachment) { run(removeAttachment(attachment), "remove attachment"); }},
        tabs_);
    overview_->reminders()->setDialogInputs(*clock_, pickers_);
    activity_ = new TaskDetailActivity(tabs_);
    // The order fixes the tab indexes. It has to agree with the keys in retranslate and with
    // refresh::kConversationTab, which are matched by position. The titles stay empty until
    // retranslate sets them.
    for (QWidget* tab : {static_cast<QWidget*>(overview_), conversationHost_, static_cast<QWidget*>(checklist_),
                         static_cast<QWidget*>(files_), static_cast<QWidget*>(activity_)}) {
        tabs_->addTab(tab, QString());
    }
    // The layout has to exist from the start: rebuildBody asks for it on every run, with or
    // without a panel.
    panelHost_ = new QWidget(body_);
    new QVBoxLayout(panelHost_);
    for (QWidget* page : {spinner_, errorView_, empty_, static_cast<QWidget*>(tabs_), panelHost_}) body_->addWidget(page);

    // Start-up: follow the lifecycle and the tabs, load, then poll.
    connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this, &TaskDetailPage::handleLifecycle);
    // Connected only after the tabs were added, since QTabWidget reports a change of tab for the
    // first one added. The conversation is made before onTabChanged, so that it is there when the
    // refresh started by that call brings a new task.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        showConversation(index == refresh::kConversationTab);
        onTabChanged(index);
    });
    retranslate();
    rebuild();
    // QCoro tasks start running when they are created, so the spinner is already showing when this
    // line is done; only the answer comes later.
    run(load(), "load task");
    startLiveRefresh();
}

// The texts set once; the header and the tabs' contents take theirs on rebuild.
void TaskDetailPage::retranslate() {
    queuedCompletion_->refresh();
    // Matched to the tabs by index. The loop runs over the tabs, not over the keys, so a new tab
    // needs a key at the same position.
    static const char* const tabKeys[] = {"taskDetailOverview", "taskDetailConversation", "taskDetailChecklist",
                                          "taskDetailFiles", "taskDetailActivity"};
    for (int i = 0; i < tabs_->count(); ++i) tabs_->setTabText(i, t(QString::fromLatin1(tabKeys[i])));
    // The parameters are read, changed in one field and written back, which keeps the icon and the
    // handler given when the button was made.
    design::NuvraButtonParams retry = retry_->params();
    retry.label = t(QStringLiteral("taskHubRefresh"));
    retry_->setParams(std::move(retry));
    // Only an embedded page has a back button.
    if (back_) {
        design::NuvraIconButtonParams back = back_->iconParams();
        back.tooltip = t(QStringLiteral("tooltip_navigate_back"));
        back_->setIconParams(std::move(back));
    }
}

// Other events need nothing beyond the base class. For a new language the fixed texts come first,
// then the conversation is replaced, and the final rebuild renews the header and hands the task to
// the tabs again.
void TaskDetailPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    retranslate();
    // The conversation's controls are made with their texts: made again, the
    // typed message stays in its field.
    if (conversation_) {
        // Deletes the conversation and parks its text field; the next call builds a new one around
        // the same field.
        showConversation(false);
        showConversation(true);
    }
    rebuild();
}

TaskDetailPage::~TaskDetailPage() {
    // Before the children go: removing the tabs would report tab changes to
    // a page that is half destroyed.
    stopLiveRefresh();
    // QObject would drop these connections too, but only in its own destructor, when the members
    // of this class are already gone.
    disconnect(&AppLifecycle::instance(), nullptr, this, nullptr);
    disconnect(tabs_, nullptr, this, nullptr);
}

// Sets errorIcon_, errorText_ and retry_ as well as returning the view. It has to run before
// retranslate, which gives the retry button its label, and after body_ is made, which is its
// parent.
QWidget* TaskDetailPage::buildErrorView() {
    auto* view = new QWidget(body_);
    auto* column = new QVBoxLayout(view);
    column->addStretch(1);
    // Serves as a picture only and so gets no handler. rebuildBody sets the icon again with the
    // theme's error colour when an error is shown.
    errorIcon_ = new design::NuvraIconButton({.icon = QStringLiteral("error_outline")}, view);
    errorIcon_->setObjectName(QStringLiteral("task_detail_error_icon"));
    errorIcon_->setIconSize(QSize(48, 48));
    column->addWidget(errorIcon_, 0, Qt::AlignHCenter);
    errorText_ = startAlignedLabel(QString(), view);
    errorText_->setObjectName(QStringLiteral("task_detail_error"));
    errorText_->setAlignment(Qt::AlignCenter);
    errorText_->setWordWrap(true);
    column->addWidget(errorText_);
    retry_ =
        new design::NuvraButton({.onPressed = [this] { run(load(), "reload task"); }, .icon = QStringLiteral("refresh")}, view);
    retry_->setObjectName(QStringLiteral("btn_task_detail_retry"));
    column->addWidget(retry_, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return view;
}

// The active user id comes first, then the id in the current context. An empty string counts as
// missing in both places, so callers get either a usable id or nothing.
std::optional<QString> TaskDetailPage::currentUserId() const {
    auto& identity = PlatformIdentityRuntime::instance();
    if (identity.activeUserId() && !identity.activeUserId()->isEmpty()) return identity.activeUserId();
    if (const auto& context = identity.currentContext(); context && !context->identity.userId.isEmpty()) {
        return context->identity.userId;
    }
    return std::nullopt;
}

// Lets plain void handlers start a coroutine whose result nobody waits for. Its body has already
// run up to the first suspension by the time the task arrives here.
void TaskDetailPage::run(QCoro::Task<> task, const char* what) { fireAndForget(std::move(task), QString::fromLatin1(what)); }

// The type travels as an int and is turned back into the enum here, so callers cast it; the key is
// a translation key, not finished text.
void TaskDetailPage::toast(int type, const QString& key) {
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType(type), t(key));
}

// ---- view ----

QString TaskDetailPage::titleText() const {
    // Before the first successful load there is no task to name, so a general title stands in.
    if (!task_) return t(QStringLiteral("taskDetailTitle"));
    // For number "T-12" and title "Check pump", the embedded page shows "Check pump" and the
    // standalone one "T-12". Without a number both show the title.
    if (params_.embedded || task_->taskNumber.isEmpty()) return task_->title;
    return task_->taskNumber;
}

// Every change of state ends here. It only reads the members, so they must be set before the call.
void TaskDetailPage::rebuild() {
    ++rebuilds_;
    rebuildHeader();
    rebuildBody();
}

// Chooses the one page of the stack that shows. The panel beats everything, then loading, error,
// no task, and last the tabs; a visible load therefore hides the tabs even when an older task is
// still held.
void TaskDetailPage::rebuildBody() {
    // The flag alone is not enough: without a task, or with an empty factory, the normal pages
    // show instead.
    const bool panel = showAdvancedAssignment_ && task_ && panelFactory();
    header_->setVisible(!panel);
    QLayout* host = panelHost_->layout();
    if (panel) {
        // One panel while it shows: its entries live until it is closed.
        if (host->count() == 0) {
            // The panel's callbacks hold a guarded pointer and not this, so a save that finishes
            // after the page is gone does nothing.
            QPointer<TaskDetailPage> self(this);
            host->addWidget(panelFactory()(
                *task_, service_,
                [self](PlatformTaskModel saved) {
                    if (self) self->participantsSaved(saved);
                },
                [self] {
                    if (self) self->participantsCancelled();
                }));
        }
        // The tabs are not updated while the panel covers them; the rebuild that follows its
        // closing brings them up to date.
        body_->setCurrentWidget(panelHost_);
        return;
    }
    // Later: the panel may be the one still running its button's click.
    design::clearLayout(host, design::TakenWidgets::hiddenThenDeletedLater);
    if (loading_) {
        body_->setCurrentWidget(spinner_);
    } else if (error_) {
        errorText_->setText(*error_);
        // The colour is looked up at this moment, so it follows the theme in force when the error
        // is shown.
        errorIcon_->setIconParams({.icon = QStringLiteral("error_outline"), .color = design::controlThemeFor(this).error});
        body_->setCurrentWidget(errorView_);
    } else if (!task_) {
        body_->setCurrentWidget(empty_);
    } else {
        overview_->setTask(*task_, busy_);
        // Exists only while its tab is open. A conversation opened later gets the task from
        // showConversation.
        if (conversation_ != nullptr) conversation_->setTask(*task_, busy_);
        checklist_->setTask(*task_, busy_);
        files_->setTask(*task_, busy_);
        activity_->setTask(*task_, currentUserId());
        body_->setCurrentWidget(tabs_);
    }
}

// Throws the action buttons away and makes them again from the task, the busy and loading flags,
// the compact flag and the queued completion. The title is renewed too, because it may come from a
// different field once a task has loaded.
void TaskDetailPage::rebuildHeader() {
    // The label may have no real width before its first layout, so the text is cut for at least
    // 120 pixels: a width of 0 counts as 120, a width of 300 as 300. The tooltip keeps the full
    // title.
    title_->setText(title_->fontMetrics().elidedText(titleText(), Qt::ElideRight, qMax(title_->width(), 120)));
    title_->setToolTip(titleText());
    // Later: the pressed button may be the one still running its click.
    design::clearLayout(actions_, design::TakenWidgets::hiddenUnparentedThenDeletedLater);
    QWidget* box = actions_->parentWidget();
    // While a mutation runs this gives the control an empty action. runMutation refuses a second
    // one anyway; this keeps the header in step with that rule.
    const auto enabledUnlessBusy = [this](std::function<void()> action) {
        return busy_ ? std::function<void()>() : std::move(action);
    };
    // These controls are icons at any width, with their name in the tooltip.
    const auto toolButton = [&](const char* name, const char* icon, const char* tooltip, std::function<void()> action) {
        auto* button = new design::NuvraIconButton(
            {.icon = QString::fromLatin1(icon), .tooltip = t(QString::fromLatin1(tooltip)), .onPressed = std::move(action)}, box);
        button->setObjectName(QString::fromLatin1(name));
        actions_->addWidget(button);
    };
    // Shows icon and label, or the icon alone in a compact window, where the tooltip still carries
    // the label.
    const auto actionButton = [&](const char* name, const char* icon, const char* label, design::NuvraButtonVariant variant,
                                  std::function<void()> action) {
        auto* button = new design::NuvraButton({.label = t(QString::fromLatin1(label)),
                                                .onPressed = std::move(action),
                                                .variant = variant,
                                                .icon = QString::fromLatin1(icon),
                                                .tooltip = t(QString::fromLatin1(label)),
                                                .isIconOnly = compact_},
                                               box);
        button->setObjectName(QString::fromLatin1(name));
        actions_->addWidget(button);
    };
    if (task_) {
        const PlatformTaskModel& task = *task_;
        if (task.canClaim()) {
            actionButton("btn_task_detail_claim", "pan_tool", "taskHubClaim", design::NuvraButtonVariant::secondary,
                         enabledUnlessBusy([this] { run(claimTask(), "claim task"); }));
        }
        // A completion waiting in the queue is not offered twice.
        if (task.canComplete() && !queuedCompletion_->isPending()) {
            actionButton("btn_task_detail_complete", "check_circle", "taskHubComplete", design::NuvraButtonVariant::primary,
                         enabledUnlessBusy([this] { run(completeTask(), "complete task"); }));
        }
        // Opening the record changes nothing on the task, so it stays available while a mutation
        // runs.
        if (task.hasPrimaryObjectLink()) {
            toolButton("btn_task_detail_open_record", "open_in_new", "taskHubOpenRecord",
                       [this] { run(openLinkedRecord(), "open linked record"); });
        }
        if (task.canUpdate()) {
            toolButton("btn_task_detail_edit", "edit", "taskEditTitle",
                       enabledUnlessBusy([this] { run(editTask(), "edit task"); }));
        }
        if (!task.isTerminal()) {
            // The menu builder gets the handlers by action name. Delegate, route and void open a
            // dialog first and are not tied to the busy flag; start, release and revoke_delegate
            // are empty while busy. The participants entry has a handler only if a panel can be
            // made.
            const std::map<QString, std::function<void()>> handlers{
                {QStringLiteral("delegate"), [this] { run(delegateTask(), "delegate task"); }},
                {QStringLiteral("route"), [this] { run(routeByPolicy(), "route task"); }},
                {QStringLiteral("void"), [this] { run(voidTask(), "void task"); }},
                {QStringLiteral("start"), enabledUnlessBusy([this] { run(startTask(), "start task"); })},
                {QStringLiteral("release"), enabledUnlessBusy([this] { run(releaseTask(), "release task"); })},
                {QStringLiteral("revoke_delegate"), enabledUnlessBusy([this] { run(revokeDelegation(), "revoke delegation"); })},
                {QStringLiteral("participants"),
                 panelFactory() ? std::function<void()>([this] { manageAdvancedAssignment(); }) : std::function<void()>()}};
            // A null menu means there is nothing to offer, and then the button is left out too.
            if (QMenu* menu = buildTaskDetailActionMenu(task, handlers, box)) {
                auto* more = new QToolButton(box);
                more->setObjectName(QStringLiteral("btn_task_detail_menu"));
                more->setIcon(design::themedIcon(QStringLiteral("route"), 24, design::controlThemeFor(box).onSurface));
                more->setIconSize(QSize(24, 24));
                more->setToolButtonStyle(Qt::ToolButtonIconOnly);
                more->setToolTip(t(QStringLiteral("taskRoutingActions")));
                more->setPopupMode(QToolButton::InstantPopup);
                more->setAutoRaise(true);
                more->setMenu(menu);
                actions_->addWidget(more);
            }
        }
        // Stands outside the block above, because that one is skipped for a terminal task.
        if (task.canRestore()) {
            toolButton("btn_task_detail_restore", "restore", "taskRestoreTitle",
                       enabledUnlessBusy([this] { run(restoreTask(), "restore task"); }));
        }
        toolButton("btn_task_detail_watch", task.isWatching ? "visibility_off" : "visibility",
                   task.isWatching ? "taskDetailUnwatch" : "taskDetailWatch",
                   enabledUnlessBusy([this] { run(toggleWatch(), "watch task"); }));
    }
    // Offered without a task as well, so a failed first load can be repeated from here. It depends
    // on loading_ and not on busy_.
    toolButton("btn_task_detail_refresh", "refresh", "taskHubRefresh",
               loading_ ? std::function<void()>() : std::function<void()>([this] { run(load(), "reload task"); }));
    // At once, not on the layout's queued show: the header never flickers empty.
    for (int i = 0; i < actions_->count(); ++i) {
        if (QWidget* widget = actions_->itemAt(i)->widget()) widget->show();
    }
}

// The buttons are made again only when the limit is crossed: going from 700 to 500 rebuilds the
// header, going on to 400 only cuts the title anew.
void TaskDetailPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Measures the window and not the page, so a narrow embedded page in a wide window keeps its
    // labelled buttons.
    const bool compact = window()->width() < kCompactWidth;
    if (compact != compact_) {
        compact_ = compact;
        rebuildHeader();
    } else {
        title_->setText(title_->fontMetrics().elidedText(titleText(), Qt::ElideRight, qMax(title_->width(), 120)));
    }
}

// ---- loading and live refresh ----

QCoro::Task<> TaskDetailPage::load(bool silent) {
    // The page can be closed while the request runs. The pointer turns null then, and it is tested
    // after the wait before any member is touched.
    QPointer<TaskDetailPage> self(this);
    // A visible load shows the spinner and drops the old error before it asks. A silent one leaves
    // the screen alone until the answer is there.
    if (!silent) {
        loading_ = true;
        error_.reset();
        rebuild();
    }
    // This copy keeps the service alive for the running request, even if the page and its own
    // reference go first.
    const std::shared_ptr<PlatformTaskService> service = service_;
    try {
        auto reading = service->getTaskDetail(params_.taskUuid);
        PlatformTaskModel fresh = co_await std::move(reading);
        if (!self) co_return;
        task_ = std::move(fresh);
        loading_ = false;
        error_.reset();
        rebuild();
    } catch (const std::exception& failure) {
        if (!self) co_return;
        // With a task on screen a failed silent load keeps that task. Without one there is nothing
        // to fall back on, and the error view appears.
        if (silent && task_) co_return;
        loading_ = false;
        error_ = t(loadErrorKey(failure));
        rebuild();
    }
}

// The poll. Unlike load(true) it gives way to other work, rebuilds only if something changed and
// never puts up an error of its own.
QCoro::Task<> TaskDetailPage::silentRefresh() {
    QPointer<TaskDetailPage> self(this);
    // Skips this round during a load, a mutation, an earlier poll still waiting, or while the
    // assignment panel is open. The next tick or event tries again.
    if (loading_ || busy_ || refreshing_ || showAdvancedAssignment_) co_return;
    refreshing_ = true;
    const std::shared_ptr<PlatformTaskService> service = service_;
    try {
        auto reading = service->getTaskDetail(params_.taskUuid);
        PlatformTaskModel fresh = co_await std::move(reading);
        if (!self) co_return;
        // Equal answers are dropped, so an idle page is not rebuilt at every tick.
        const bool changed = !task_ || refresh::hasTaskChanged(*task_, fresh);
        if (changed) task_ = std::move(fresh);
        // A successful poll also replaces the error view, even if the task is the same as the one
        // held.
        if (changed || error_) {
            error_.reset();
            rebuild();
        }
    } catch (const std::exception&) {
        // The failure is swallowed: what is shown stays. Control then reaches the line that clears
        // refreshing_, without which no later poll would start.
        if (!self) co_return;
    }
    refreshing_ = false;
}

// The choice depends on whether a service was passed in directly through the parameters; one built
// by makeService does not count.
std::chrono::milliseconds TaskDetailPage::baseLiveRefreshInterval() const {
    return refresh::baseInterval(params_.taskService != nullptr);
}

// The interval depends on the open tab, which is why a tab change restarts the timer.
std::chrono::milliseconds TaskDetailPage::activePollInterval() const {
    return refresh::activeInterval(baseLiveRefreshInterval(), tabs_->currentIndex());
}

// Stops first, so that repeated calls leave a single timer. An interval of zero or less means no
// polling.
void TaskDetailPage::startLiveRefresh() {
    stopLiveRefresh();
    if (activePollInterval().count() > 0) armTick();
}

// A one-shot call that arms its successor. The interval is read anew each time.
void TaskDetailPage::armTick() {
    timer_ = clock_->callAfter(activePollInterval(), this, [this] {
        // The next tick is armed before the request starts, so a slow or failed answer cannot
        // break the chain; if one is still waiting at the next tick, refreshing_ makes that poll
        // return at once.
        armTick();
        run(silentRefresh(), "poll task");
    });
}

// With no timer armed this changes nothing, so start, pause and destructor can all call it freely.
void TaskDetailPage::stopLiveRefresh() {
    if (timer_) clock_->cancelCall(*timer_);
    timer_.reset();
}

void TaskDetailPage::showConversation(bool shown) {
    // Asking for the state already in force does nothing, so an open conversation is never built
    // twice.
    if (shown == (conversation_ != nullptr)) return;
    if (!shown) {
        // Selection, picture cache and a running location share end with the tab.
        commentField_->setParent(fieldPark_);
        // The text field has just been moved to its hidden parent. In the other order it would be
        // deleted along with the conversation, and the typed message with it.
        delete conversation_;
        conversation_ = nullptr;
        return;
    }
    // These callbacks hand back their tasks instead of going through run(), so the conversation
    // can wait for the end of each action. The download captures the service and not the page, as
    // it needs nothing else.
    conversation_ = new TaskDetailConversation(
        commentField_,
        {[this] { return addComment(); }, [this] { return addFileComment(); },
         [this](QStringList ids) { return deleteTaskComments(std::move(ids)); },
         [this](std::vector<design::DroppedFile> files) { return addDroppedFileComments(std::move(files)); },
         [this](double latitude, double longitude) { return addLocationComment(latitude, longitude); },
         [service = service_](QString path) { return service->downloadAttachmentBytes(std::move(path)); },
         [this](QByteArray bytes, int seconds) { return addVoiceComment(std::move(bytes), seconds); }},
        currentUserId(), *clock_, conversationHost_);
    conversationHost_->layout()->addWidget(conversation_);
    conversation_->show();
    // A conversation opened after loading gets the task right away. One opened earlier gets it
    // from rebuildBody once the load is done.
    if (task_) conversation_->setTask(*task_, busy_);
}

// Restarts the timer, since the new tab may poll at another pace. With changing set, nothing
// happens yet.
void TaskDetailPage::onTabChanged(int index, bool changing) {
    if (changing) return;
    startLiveRefresh();
    // Opening the conversation asks for news at once and does not wait for the first tick.
    if (index == refresh::kConversationTab) run(silentRefresh(), "poll task");
}

// On return the page polls at once as well as restarting the timer, because what it shows may be
// old by then. Leaving only stops the timer; a request already sent still finishes.
void TaskDetailPage::handleLifecycle(AppLifecycleState state) {
    switch (state) {
    case AppLifecycleState::resumed:
        startLiveRefresh();
        run(silentRefresh(), "poll task");
        return;
    case AppLifecycleState::paused:
    case AppLifecycleState::inactive:
    case AppLifecycleState::hidden: stopLiveRefresh(); return;
    case AppLifecycleState::detached: return;
    }
}

// ---- the mutation runner ----

QCoro::Task<bool> TaskDetailPage::runMutation(std::function<QCoro::Task<>()> action, bool rethrowOnError) {
    // Runs one change: mark busy, run the action, reload, clear busy, report. The answer is true
    // only if the action finished without an exception.
    QPointer<TaskDetailPage> self(this);
    // A second change is refused, not queued: its action never runs, and the caller gets false
    // without a toast or an exception.
    if (busy_) co_return false;
    busy_ = true;
    rebuild();
    // The exception is kept for later because C++ does not allow co_await inside a catch handler,
    // and the reload below has to wait.
    std::exception_ptr failure;
    try {
        // The function object is a by-value parameter and so lives in this coroutine's frame. That
        // keeps the captures of the lambda alive while the coroutine it returned is suspended.
        auto acting = action();
        co_await std::move(acting);
    } catch (...) {
        failure = std::current_exception();
    }
    // A conflict means the shown revision is stale: fetch the current one
    // quietly, so that a retry can succeed (pages inside My Work never poll).
    const bool conflict = failure && isConflict(failure);
    // Any other failure leaves the shown task as it is. The reload is silent on a conflict or when
    // a task is on screen; only a success with no task held shows the spinner.
    if (self && (!failure || conflict)) {
        auto reloading = load(conflict || task_.has_value());
        co_await std::move(reloading);
    }
    // Busy ends after the reload and not before, so the buttons come back together with the new
    // revision.
    if (self) {
        busy_ = false;
        rebuild();
    }
    // A caller that asked for the exception gets it even if the page is gone, and no toast is
    // shown here. Otherwise the toast needs a living page.
    if (failure) {
        if (rethrowOnError) std::rethrow_exception(failure);
        if (self) toast(int(design::NuvraSnackBarType::error), QStringLiteral("taskDetailActionFailed"));
        co_return false;
    }
    co_return true;
}

// ---- task actions ----

QCoro::Task<> TaskDetailPage::claimTask() {
    QPointer<TaskDetailPage> self(this);
    if (!task_) co_return;
    // A copy, because a poll or reload may replace task_ during the wait. The claim is sent with
    // the revision the user was looking at.
    const PlatformTaskModel task = *task_;
    // If the claim belongs to a participant of the task, it goes through that participant and not
    // through the task itself.
    if (const std::optional<TaskParticipantModel> participant = taskClaimParticipant(task)) {
        auto claiming = claimParticipant(*participant);
        co_await std::move(claiming);
        MyWorkController::invalidateCache();
        co_return;
    }
    const auto service = service_;
    // Captures the service and the task but not the page, so the call can finish and clear My
    // Work's cache after the page was closed.
    auto running = runMutation([service, task]() -> QCoro::Task<> {
        auto claiming = service->claimTask(task.uuid, task.revision);
        co_await std::move(claiming);
        // Reached only when the service call did not throw, so a failed claim leaves the cache
        // alone.
        MyWorkController::invalidateCache();
    });
    const bool done = co_await std::move(running);
    if (self && done) toast(int(design::NuvraSnackBarType::success), QStringLiteral("taskActionClaimSuccess"));
}

QCoro::Task<std::optional<TaskCompletionResult>> TaskDetailPage::askCompletion(bool contractDialog, PlatformTaskModel task,
                                                                               std::optional<TaskParticipantModel> participant) {
    // Both dialogs answer with the same type, and nothing means cancelled. The plain prompt has no
    // form, so it adds an empty JSON object as completion data.
    if (contractDialog) {
        auto asking = TaskCompletionDialog::show(this, std::move(task), std::move(participant));
        co_return co_await std::move(asking);
    }
    auto asking = promptForText(this, t(QStringLiteral("taskHubCompleteTitle")), t(QStringLiteral("taskHubCompletionNotes")),
                                t(QStringLiteral("taskHubConfirm")), t(QStringLiteral("taskHubCancel")));
    const std::optional<QString> remarks = co_await std::move(asking);
    if (!remarks) co_return std::nullopt;
    // Empty remarks are still an answer: "  done " becomes "done", and blanks alone become an
    // empty text that completes the task.
    co_return TaskCompletionResult{remarks->trimmed(), Json::object()};
}

QCoro::Task<> TaskDetailPage::completeTask() {
    QPointer<TaskDetailPage> self(this);
    if (!task_) co_return;
    const PlatformTaskModel task = *task_;
    // Decides between three ways: through a participant, through the contract dialog, or through a
    // plain prompt for remarks.
    const TaskCompletionRoute route = taskCompletionRoute(task);
    if (route.step == TaskCompletionStep::participant) {
        // Cancelling the participant's dialog drops My Work's lists too.
        auto completing = completeParticipant(*route.participant);
        co_await std::move(completing);
        MyWorkController::invalidateCache();
        co_return;
    }
    auto asking = askCompletion(route.step == TaskCompletionStep::contractDialog, task);
    const std::optional<TaskCompletionResult> result = co_await std::move(asking);
    if (!self || !result) co_return;
    const auto service = service_;
    const bool withData = task.hasCompletionContract();
    // runMutation reports only success or failure, so the action passes this extra fact out
    // through a shared flag. Sharing it keeps the flag valid for as long as either side needs it.
    auto queued = std::make_shared<bool>(false);
    auto running = runMutation([service, task, result, withData, queued]() -> QCoro::Task<> {
        // Completion data is sent only if the task has a contract. Without one the service gets no
        // value at all, not the prompt's empty object.
        auto completing = service->completeTask(task.uuid, result->remarks,
                                                withData ? std::optional<Json>(result->completionData) : std::nullopt);
        const PlatformTaskModel completed = co_await std::move(completing);
        *queued = isQueuedCompletion(completed);
        MyWorkController::invalidateCache();
    });
    const bool done = co_await std::move(running);
    // A completion queued while offline has not happened yet.
    if (self && done && !*queued) toast(int(design::NuvraSnackBarType::success), QStringLiteral("taskActionCompleteSuccess"));
}

// The common path for a change to the shown task. The task is copied when this starts, so after a
// dialog it is the state at that moment. An empty successKey means no success toast, and a failure
// is reported by runMutation.
QCoro::Task<> TaskDetailPage::mutateTask(TaskCall call, QString successKey, bool clearsMyWork) {
    QPointer<TaskDetailPage> self(this);
    if (!task_) co_return;
    const auto service = service_;
    const PlatformTaskModel task = *task_;
    auto running = runMutation([service, task, call, clearsMyWork]() -> QCoro::Task<> {
        // The call takes the service by reference; the shared pointer captured by this lambda
        // keeps that object alive until the call has ended.
        auto calling = call(*service, task);
        co_await std::move(calling);
        if (clearsMyWork) MyWorkController::invalidateCache();
    });
    const bool done = co_await std::move(running);
    if (self && done && !successKey.isEmpty()) toast(int(design::NuvraSnackBarType::success), successKey);
}

// Turns a service method that takes the task uuid first into a full mutation, without success
// toast or clearing of My Work. Toggling a checklist item, for example, ends as
// setChecklistItemCompleted(task.uuid, item.uuid, completed). The arguments are copied into the
// lambda, as it outlives this function.
template <typename Call, typename... Args>
QCoro::Task<> TaskDetailPage::callOnShownTask(Call call, Args... args) {
    return mutateTask(
        [call, args...](PlatformTaskService& service, PlatformTaskModel task) -> QCoro::Task<> {
            auto calling = std::invoke(call, service, task.uuid, args...);
            co_await std::move(calling);
        },
        {}, false);
}

// The revision goes along with the uuid; if it turns out to be stale, runMutation fetches the
// current task so that a second try can work.
QCoro::Task<> TaskDetailPage::startTask() {
    return mutateTask(
        [](PlatformTaskService& service, PlatformTaskModel task) -> QCoro::Task<> {
            auto starting = service.startTask(task.uuid, task.revision);
            co_await std::move(starting);
        },
        QStringLiteral("taskActionStartSuccess"), true);
}

// Sends no revision, unlike start and restore.
QCoro::Task<> TaskDetailPage::releaseTask() {
    return mutateTask(
        [](PlatformTaskService& service, PlatformTaskModel task) -> QCoro::Task<> {
            auto releasing = service.releaseClaim(task.uuid);
            co_await std::move(releasing);
        },
        QStringLiteral("taskActionReleaseSuccess"), true);
}

QCoro::Task<> TaskDetailPage::restoreTask() {
    QPointer<TaskDetailPage> self(this);
    if (!task_) co_return;
    auto asking = design::NuvraConfirmationDialog::show(
        this, t(QStringLiteral("taskRestoreTitle")), t(QStringLiteral("taskRestoreConfirm")),
        t(QStringLiteral("taskRestoreTitle")), t(QStringLiteral("taskHubCancel")));
    const std::optional<bool> confirmed = co_await std::move(asking);
    // The answer has three states. Comparing with true treats both a plain no and a dialog closed
    // without an answer as a refusal.
    if (!self || confirmed != true) co_return;
    // mutateTask reads task_ only now, so a poll that ran behind the dialog has its revision
    // included.
    auto restoring = mutateTask(
        [](PlatformTaskService& service, PlatformTaskModel task) -> QCoro::Task<> {
            auto call = service.restoreTask(task.uuid, task.revision);
            co_await std::move(call);
        },
        QStringLiteral("taskRestoreSuccess"), false);
    co_await std::move(restoring);
}

QCoro::Task<> TaskDetailPage::revokeDelegation() {
    QPointer<TaskDetailPage> self(this);
    // Only an active delegation can be revoked, so the user is not asked for a reason without one.
    if (!task_ || !task_->activeDelegation) co_return;
    auto asking = promptForText(this, t(QStringLiteral("taskRevokeDelegation")), t(QStringLiteral("taskRevokeDelegationReason")),
                                t(QStringLiteral("taskRevokeDelegationSubmit")), t(QStringLiteral("taskHubCancel")));
    const std::optional<QString> reason = co_await std::move(asking);
    if (!self || !reason) co_return;
    auto revoking = callOnShownTask(&PlatformTaskService::revokeDelegation, reason->trimmed());
    co_await std::move(revoking);
}

// The reload function holds a guarded pointer: a dialog that outlives the page gets an empty
// answer from it.
TaskDialogInputs TaskDetailPage::dialogInputs() {
    QPointer<TaskDetailPage> self(this);
    return {service_, clock_, pickers_, [self] { return reloadShown(self); }};
}

// Lets a dialog fetch the current task through the page, so that both see the same state. If the
// silent load fails, the caller gets the task held before.
QCoro::Task<std::optional<PlatformTaskModel>> TaskDetailPage::reloadShown(QPointer<TaskDetailPage> page) {
    if (!page) co_return std::nullopt;
    auto reloading = page->load(true);
    co_await std::move(reloading);
    if (!page) co_return std::nullopt;
    co_return page->task_;
}

// Shows the dialog's result at once, then loads the task in full. An empty answer means cancelled
// and leaves page and cache untouched.
QCoro::Task<> TaskDetailPage::takeDialogResult(std::optional<PlatformTaskModel> answered, QString successKey) {
    if (!answered) co_return;
    MyWorkController::invalidateCache();
    task_ = std::move(*answered);
    rebuild();
    if (!successKey.isEmpty()) toast(int(design::NuvraSnackBarType::success), successKey);
    auto reloading = load();
    co_await std::move(reloading);
}

// Waits for a dialog that is already open. The page may be closed meanwhile, so the pointer is
// tested before the answer is used.
QCoro::Task<> TaskDetailPage::takeDialogAnswer(QCoro::Task<std::optional<PlatformTaskModel>> asking, QString successKey) {
    QPointer<TaskDetailPage> self(this);
    std::optional<PlatformTaskModel> answered = co_await std::move(asking);
    if (!self) co_return;
    auto taking = takeDialogResult(std::move(answered), std::move(successKey));
    co_await std::move(taking);
}

// For dialogs whose answer is not the new task itself. Only its presence matters: any answer
// clears My Work's cache and reloads, none means cancelled.
template <typename Answer>
QCoro::Task<> TaskDetailPage::reloadWhenAnswered(QCoro::Task<std::optional<Answer>> asking) {
    QPointer<TaskDetailPage> self(this);
    const std::optional<Answer> answer = co_await std::move(asking);
    if (!self || !answer) co_return;
    MyWorkController::invalidateCache();
    auto reloading = load();
    co_await std::move(reloading);
}

QCoro::Task<> TaskDetailPage::editTask() {
    if (!task_) co_return;
    auto taking = takeDialogAnswer(TaskEditDialog::show(this, *task_, dialogInputs()), QStringLiteral("taskEditSuccess"));
    co_await std::move(taking);
}

QCoro::Task<> TaskDetailPage::voidTask() {
    if (!task_) co_return;
    auto taking = takeDialogAnswer(TaskVoidDialog::show(this, *task_, dialogInputs()), QStringLiteral("taskVoidSuccess"));
    co_await std::move(taking);
}

QCoro::Task<> TaskDetailPage::delegateTask() {
    if (!task_) co_return;
    auto reloading = reloadWhenAnswered(TaskDelegationDialog::show(this, task_->uuid, dialogInputs()));
    co_await std::move(reloading);
}

QCoro::Task<> TaskDetailPage::routeByPolicy() {
    if (!task_) co_return;
    auto reloading = reloadWhenAnswered(TaskRouteByPolicyDialog::show(this, *task_, dialogInputs()));
    co_await std::move(reloading);
}

// The direction comes from the task on screen, and the reload after success turns the button
// round. Without a task the second call ends in mutateTask, which returns at once.
QCoro::Task<> TaskDetailPage::toggleWatch() {
    if (task_ && task_->isWatching) return callOnShownTask(&PlatformTaskService::unwatchTask);
    return callOnShownTask(&PlatformTaskService::watchTask);
}

// Does not go through runMutation, since no change is made to the task: there is no busy state and
// no reload. A failure to resolve the target and a failure to navigate give the same toast.
QCoro::Task<> TaskDetailPage::openLinkedRecord() {
    QPointer<TaskDetailPage> self(this);
    if (!task_ || !task_->hasPrimaryObjectLink()) co_return;
    const PlatformTaskModel task = *task_;
    const auto service = service_;
    try {
        auto resolving = service->resolveOpenTarget(task.uuid);
        const TaskOpenTargetModel target = co_await std::move(resolving);
        if (!self) co_return;
        auto opening = TaskNavigationRegistry::navigateToResolvedTarget(this, task, target);
        co_await std::move(opening);
    } catch (const std::exception&) {
        if (self) toast(int(design::NuvraSnackBarType::error), QStringLiteral("taskDetailActionFailed"));
    }
}

// Setting the flag also stops the polls from fetching, so the task is not exchanged underneath an
// open panel.
void TaskDetailPage::manageAdvancedAssignment() {
    if (!task_ || !panelFactory()) return;
    showAdvancedAssignment_ = true;
    rebuild();
}

// The saved task is not used; the page loads it again. The flag is cleared first, so that the
// rebuild inside load() already removes the panel.
void TaskDetailPage::participantsSaved(const PlatformTaskModel& task) {
    Q_UNUSED(task);
    showAdvancedAssignment_ = false;
    run(load(), "reload task");
}

void TaskDetailPage::participantsCancelled() {
    showAdvancedAssignment_ = false;
    rebuild();
}

// ---- participants ----

QCoro::Task<> TaskDetailPage::claimParticipant(TaskParticipantModel participant) {
    return callOnShownTask(&PlatformTaskService::claimTaskParticipant, participant.uuid);
}

QCoro::Task<> TaskDetailPage::releaseParticipant(TaskParticipantModel participant) {
    return callOnShownTask(&PlatformTaskService::releaseTaskParticipant, participant.uuid);
}

QCoro::Task<> TaskDetailPage::completeParticipant(TaskParticipantModel participant) {
    QPointer<TaskDetailPage> self(this);
    if (!task_) co_return;
    // One copy serves the whole action: the question of the contract gets the same answer before
    // and after the dialog, even if a poll replaced task_ in between.
    const PlatformTaskModel task = *task_;
    auto asking = askCompletion(task.hasCompletionContract(), task, participant);
    const std::optional<TaskCompletionResult> result = co_await std::move(asking);
    if (!self || !result) co_return;
    const QString id = participant.uuid;
    const std::optional<Json> data = task.hasCompletionContract() ? std::optional<Json>(result->completionData) : std::nullopt;
    const QString remarks = result->remarks;
    // No success toast, and My Work's cache is left to the caller: completeTask clears it after
    // this returns.
    auto completing = mutateTask(
        [id, remarks, data](PlatformTaskService& service, PlatformTaskModel shown) -> QCoro::Task<> {
            auto call = service.completeTaskParticipant(shown.uuid, id, remarks, data);
            co_await std::move(call);
        },
        {}, false);
    co_await std::move(completing);
}

// ---- conversation ----

template <typename Call, typename Field>
QCoro::Task<> TaskDetailPage::addFieldText(Call call, Field* field, QString text) {
    // Blank input is ignored here without a request; the callers trim the text first.
    if (text.isEmpty()) co_return;
    const auto service = service_;
    const QString uuid = params_.taskUuid;
    // The field can be deleted while the request runs, independently of the text, which was copied
    // before.
    QPointer<Field> entered(field);
    auto running = runMutation([service, uuid, text, call, entered]() -> QCoro::Task<> {
        auto calling = std::invoke(call, *service, uuid, text);
        co_await std::move(calling);
        // Cleared only after the service accepted the text, so a failed attempt leaves it in the
        // field for another try.
        if (entered) entered->clear();
    });
    co_await std::move(running);
}

QCoro::Task<> TaskDetailPage::addComment() {
    return addFieldText(&PlatformTaskService::addComment, commentField_, commentField_->toPlainText().trimmed());
}

// For callers that handle failures themselves: the exception reaches whoever awaits this, and
// runMutation shows no toast. It uses the page's own uuid and so does not need a loaded task.
QCoro::Task<> TaskDetailPage::mutateRethrowing(UuidCall call) {
    const auto service = service_;
    const QString uuid = params_.taskUuid;
    auto running = runMutation(
        [service, uuid, call]() -> QCoro::Task<> {
            auto calling = call(*service, uuid);
            co_await std::move(calling);
        },
        true);
    co_await std::move(running);
}

QCoro::Task<> TaskDetailPage::addVoiceComment(QByteArray bytes, int seconds) {
    // The name is built from the clock's time in milliseconds, taken once before the upload
    // begins.
    const QString name = tokens::voiceFileName(clock_->now().toMSecsSinceEpoch());
    return mutateRethrowing([bytes, seconds, name](PlatformTaskService& service, QString uuid) -> QCoro::Task<> {
        // The upload has to come first, because the comment refers to the recording by the
        // fileUuid that only the upload returns.
        auto uploading = service.uploadAndAttachFile(uuid, bytes, name);
        const TaskAttachmentModel attachment = co_await std::move(uploading);
        auto commenting = service.addComment(uuid, tokens::voice(seconds, attachment.fileUuid));
        co_await std::move(commenting);
    });
}

// Takes the first file even if several were picked. Cancelling gives nothing, while a file without
// bytes throws, so callers can tell the two apart.
QCoro::Task<std::optional<PickedFile>> TaskDetailPage::pickOneFile() {
    const std::shared_ptr<FileDialogService> dialogs = fileDialogs_;
    auto picking = dialogs->openFiles({.title = t(QStringLiteral("taskDetailAttachFile"))});
    std::vector<PickedFile> picked = co_await std::move(picking);
    if (picked.empty()) co_return std::nullopt;
    if (picked.front().bytes.isEmpty())
        throw TaskServiceStateError(t(QStringLiteral("taskDetailFileBytesUnavailable")).toStdString());
    co_return std::move(picked.front());
}

QCoro::Task<> TaskDetailPage::addFileComment() {
    auto picking = pickOneFile();
    const std::optional<PickedFile> file = co_await std::move(picking);
    if (!file) co_return;
    const PickedFile picked = *file;
    // Both steps form one mutation, so the page reloads once, when file and comment are both
    // there.
    auto running = mutateRethrowing([picked](PlatformTaskService& service, QString uuid) -> QCoro::Task<> {
        auto uploading = service.uploadAndAttachFile(uuid, picked.bytes, picked.name);
        const TaskAttachmentModel attachment = co_await std::move(uploading);
        auto commenting = service.addComment(uuid, tokens::file(attachment.fileUuid, picked.name));
        co_await std::move(commenting);
    });
    co_await std::move(running);
}

QCoro::Task<> TaskDetailPage::addLocationComment(double latitude, double longitude) {
    // The position is sent as a comment whose text is a token, by the same service call as a typed
    // message.
    const QString body = tokens::location(latitude, longitude);
    return mutateRethrowing([body](PlatformTaskService& service, QString uuid) -> QCoro::Task<> {
        auto call = service.addComment(uuid, body);
        co_await std::move(call);
    });
}

QCoro::Task<> TaskDetailPage::deleteTaskComments(QStringList commentUuids) {
    return mutateRethrowing([commentUuids](PlatformTaskService& service, QString uuid) -> QCoro::Task<> {
        // An empty selection sends no request.
        if (commentUuids.isEmpty()) co_return;
        auto call = service.deleteComments(uuid, commentUuids);
        co_await std::move(call);
    });
}

QCoro::Task<> TaskDetailPage::addDroppedFileComments(std::vector<design::DroppedFile> files) {
    return mutateRethrowing([files](PlatformTaskService& service, QString uuid) -> QCoro::Task<> {
        // One after the other, so the comments appear in the order of the files. The first failure
        // ends the loop, and files handled before it stay attached.
        for (const design::DroppedFile& file : files) {
            auto uploading = service.uploadAndAttachFile(uuid, file.bytes, file.name);
            const TaskAttachmentModel attachment = co_await std::move(uploading);
            auto commenting = service.addComment(uuid, tokens::file(attachment.fileUuid, file.name));
            co_await std::move(commenting);
        }
    });
}

// ---- checklist and files ----

QCoro::Task<> TaskDetailPage::addChecklistItem() {
    return addFieldText(&PlatformTaskService::addChecklistItem, checklistField_, checklistField_->text().trimmed());
}

// Sends the wanted state and not a flip, so repeating the call gives the same result.
QCoro::Task<> TaskDetailPage::toggleChecklist(TaskChecklistItemModel item, bool completed) {
    return callOnShownTask(&PlatformTaskService::setChecklistItemCompleted, item.uuid, completed);
}

QCoro::Task<> TaskDetailPage::removeChecklist(TaskChecklistItemModel item) {
    return callOnShownTask(&PlatformTaskService::removeChecklistItem, item.uuid);
}

QCoro::Task<> TaskDetailPage::pickAndUploadFile() {
    QPointer<TaskDetailPage> self(this);
    std::optional<PickedFile> file;
    // Guards only the picking. A failed upload is reported by runMutation, so each failure gets
    // one toast.
    try {
        auto picking = pickOneFile();
        file = co_await std::move(picking);
    } catch (const std::exception&) {
        if (self) toast(int(design::NuvraSnackBarType::error), QStringLiteral("taskDetailActionFailed"));
        co_return;
    }
    if (!self || !file) co_return;
    // A single file is treated as the first of a drop: index 0 into the roles still missing.
    const QString role =
        task() ? TaskDetailFiles::uploadRole(TaskDetailFiles::missingRoles(*task()), 0) : QStringLiteral("GENERAL");
    auto uploading = callOnShownTask(&PlatformTaskService::uploadAndAttachFile, file->bytes, file->name, role);
    co_await std::move(uploading);
}

QCoro::Task<> TaskDetailPage::uploadDroppedFiles(std::vector<design::DroppedFile> files) {
    QPointer<TaskDetailPage> self(this);
    try {
        // Files dropped on the tab take the roles the contract still asks for, in order.
        const QStringList missing = task() ? TaskDetailFiles::missingRoles(*task()) : QStringList();
        // The whole drop is one mutation with one reload at the end. The missing roles were read
        // once before it, so with roles [A, B] open, the first file asks for index 0 and the
        // second for index 1.
        auto running = mutateRethrowing([files, missing](PlatformTaskService& service, QString uuid) -> QCoro::Task<> {
            for (std::size_t i = 0; i < files.size(); ++i) {
                auto call =
                    service.uploadAndAttachFile(uuid, files[i].bytes, files[i].name, TaskDetailFiles::uploadRole(missing, i));
                co_await std::move(call);
            }
        });
        co_await std::move(running);
    } catch (const std::exception&) {
        // The toast is needed here because mutateRethrowing passes the failure on without showing
        // one.
        if (self) toast(int(design::NuvraSnackBarType::error), QStringLiteral("taskDetailActionFailed"));
    }
}

QCoro::Task<> TaskDetailPage::removeAttachment(TaskAttachmentModel attachment) {
    return callOnShownTask(&PlatformTaskService::removeAttachment, attachment.uuid);
}

}  // namespace nuvra
