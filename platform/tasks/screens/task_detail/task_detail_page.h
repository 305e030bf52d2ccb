#pragma once

#include "platform/common/app_lifecycle.h"
#include "platform/common/clock.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/files/file_drop_bridge.h"
#include "platform/design_system/design_forward.h"
#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/models/task_lookup_records.h"
#include "platform/tasks/screens/task_detail/task_dialog_inputs.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QHBoxLayout;

namespace nuvra {

class PlatformTaskService;
class TaskDetailActivity;
class TaskComposerField;
class TaskDetailChecklist;
class TaskQueuedCompletionNote;
class TaskDetailConversation;
class TaskDetailFiles;
class TaskDetailOverview;

struct TaskDetailPageParams {
    QString taskUuid;
    // None: the page makes its own and polls; a given service (My Work) never polls.
    std::shared_ptr<PlatformTaskService> taskService;
    // How the page makes its own service; a default service when empty.
    std::function<std::shared_ptr<PlatformTaskService>()> makeService{};
    bool embedded = false;
    std::function<void()> onBack;
    Clock* clock = nullptr;                            // the system clock when null
    std::shared_ptr<FileDialogService> fileDialogs{};  // the widget dialogs when null
    std::optional<TaskMomentPickers> pickers{};        // the design system's pickers when none
};

// One task: a header with what the server allows, five tabs, live refresh
// while on screen, and every change through one mutation runner.
class TaskDetailPage : public QWidget {
    Q_OBJECT
public:
    static constexpr char kPageId[] = "platform.task_detail";

    explicit TaskDetailPage(TaskDetailPageParams params, QWidget* parent = nullptr);
    ~TaskDetailPage() override;

    // Lets the routing service push the page for "/my-work/tasks/{uuid}";
    // each page makes its own service with `makeService` (a default one when empty).
    static void registerRoutedPage(std::function<std::shared_ptr<PlatformTaskService>()> makeService = {});
    // The advanced-assignment panel, once its form exists: given the task and
    // the saved and cancelled callbacks.
    using PanelFactory = std::function<QWidget*(const PlatformTaskModel&, std::shared_ptr<PlatformTaskService>,
                                                std::function<void(PlatformTaskModel)>, std::function<void()>)>;
    static void setAdvancedAssignmentPanelFactory(PanelFactory factory);

    const QString& taskUuid() const { return params_.taskUuid; }
    const std::optional<PlatformTaskModel>& task() const { return task_; }
    bool isLoading() const { return loading_; }
    bool isBusy() const { return busy_; }
    bool isRefreshing() const { return refreshing_; }
    bool showsAdvancedAssignment() const { return showAdvancedAssignment_; }
    const std::optional<QString>& error() const { return error_; }
    int rebuildCount() const { return rebuilds_; }
    bool isCompactHeader() const { return compact_; }
    QString titleText() const;
    std::chrono::milliseconds baseLiveRefreshInterval() const;
    std::chrono::milliseconds activePollInterval() const;
    bool hasRefreshTimer() const { return timer_.has_value(); }
    QTabWidget* tabs() const { return tabs_; }
    TaskComposerField* commentField() const { return commentField_; }
    QLineEdit* checklistField() const { return checklistField_; }
    // None unless the conversation tab is shown.
    TaskDetailConversation* conversation() const { return conversation_; }
    TaskDetailOverview* overview() const { return overview_; }
    TaskDetailChecklist* checklist() const { return checklist_; }
    TaskDetailFiles* files() const { return files_; }
    PlatformTaskService& taskService() const { return *service_; }
    std::optional<QString> currentUserId() const;

    QCoro::Task<> load(bool silent = false);
    QCoro::Task<> silentRefresh();
    // False when the action did not run or failed.
    QCoro::Task<bool> runMutation(std::function<QCoro::Task<>()> action, bool rethrowOnError = false);
    void handleLifecycle(AppLifecycleState state);
    // A change still in progress is ignored; the tab widget reports only settled ones.
    void onTabChanged(int index, bool changing = false);
    // Builds the conversation when its tab shows and drops it on another tab.
    void showConversation(bool shown);

    // Task actions.
    QCoro::Task<> claimTask();
    QCoro::Task<> completeTask();
    QCoro::Task<> startTask();
    QCoro::Task<> releaseTask();
    QCoro::Task<> restoreTask();
    QCoro::Task<> revokeDelegation();
    // The dialog-based actions: the dialog writes, the page takes the answer.
    QCoro::Task<> editTask();
    QCoro::Task<> voidTask();
    QCoro::Task<> delegateTask();
    QCoro::Task<> routeByPolicy();
    QCoro::Task<> toggleWatch();
    QCoro::Task<> openLinkedRecord();
    void manageAdvancedAssignment();
    void participantsSaved(const PlatformTaskModel& task);
    void participantsCancelled();
    // Participant actions.
    QCoro::Task<> claimParticipant(TaskParticipantModel participant);
    QCoro::Task<> releaseParticipant(TaskParticipantModel participant);
    QCoro::Task<> completeParticipant(TaskParticipantModel participant);
    // Conversation actions; all but addComment throw their failures back.
    QCoro::Task<> addComment();
    QCoro::Task<> addVoiceComment(QByteArray bytes, int seconds);
    QCoro::Task<> addFileComment();
    QCoro::Task<> addLocationComment(double latitude, double longitude);
    QCoro::Task<> deleteTaskComments(QStringList commentUuids);
    QCoro::Task<> addDroppedFileComments(std::vector<design::DroppedFile> files);
    // Checklist and file actions.
    QCoro::Task<> addChecklistItem();
    QCoro::Task<> toggleChecklist(TaskChecklistItemModel item, bool completed);
    QCoro::Task<> removeChecklist(TaskChecklistItemModel item);
    QCoro::Task<> pickAndUploadFile();
    QCoro::Task<> uploadDroppedFiles(std::vector<design::DroppedFile> files);
    QCoro::Task<> removeAttachment(TaskAttachmentModel attachment);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void startLiveRefresh();
    void stopLiveRefresh();
    void armTick();
    void rebuild();
    void rebuildHeader();
    void rebuildBody();
    QWidget* buildErrorView();
    void toast(int type, const QString& key);
    TaskDialogInputs dialogInputs();
    // Reloads quietly and gives the task shown then (a conflict's retry).
    static QCoro::Task<std::optional<PlatformTaskModel>> reloadShown(QPointer<TaskDetailPage> page);
    // Takes a task a dialog answered with, shows `successKey`, then reloads.
    QCoro::Task<> takeDialogResult(std::optional<PlatformTaskModel> answered, QString successKey);
    // Awaits a dialog that answers with the task it wrote, then takes it.
    QCoro::Task<> takeDialogAnswer(QCoro::Task<std::optional<PlatformTaskModel>> asking, QString successKey);
    // Awaits a dialog that wrote elsewhere; when it answered, the inbox is stale and the page reloads.
    template <typename Answer>
    QCoro::Task<> reloadWhenAnswered(QCoro::Task<std::optional<Answer>> asking);
    void run(QCoro::Task<> task, const char* what);
    // The completion of `task` (for `participant` when given): through the
    // contract's dialog, else its remarks alone; none when declined.
    QCoro::Task<std::optional<TaskCompletionResult>> askCompletion(
        bool contractDialog, PlatformTaskModel task, std::optional<TaskParticipantModel> participant = std::nullopt);
    // The picked file, or none when cancelled; throws on an empty file.
    QCoro::Task<std::optional<PickedFile>> pickOneFile();
    // A service call on the shown task through the runner; `successKey`
    // (when given) is shown only when it succeeded.
    using TaskCall = std::function<QCoro::Task<>(PlatformTaskService&, PlatformTaskModel)>;
    QCoro::Task<> mutateTask(TaskCall call, QString successKey, bool clearsMyWork);
    // A quiet service call on the shown task's uuid and `args`, through mutateTask.
    template <typename Call, typename... Args>
    QCoro::Task<> callOnShownTask(Call call, Args... args);
    // A call on the page's task uuid through the runner; its failure is
    // passed back to the caller.
    using UuidCall = std::function<QCoro::Task<>(PlatformTaskService&, QString uuid)>;
    QCoro::Task<> mutateRethrowing(UuidCall call);
    // Adds the text entered in `field` through `call` on the page's task uuid;
    // the field empties once it was added.
    template <typename Call, typename Field>
    QCoro::Task<> addFieldText(Call call, Field* field, QString text);

    TaskDetailPageParams params_;
    std::shared_ptr<PlatformTaskService> service_;
    Clock* clock_;
    TaskMomentPickers pickers_;
    std::shared_ptr<FileDialogService> fileDialogs_;
    std::optional<PlatformTaskModel> task_;
    bool loading_ = true;
    bool busy_ = false;
    bool refreshing_ = false;
    bool showAdvancedAssignment_ = false;
    std::optional<QString> error_;
    std::optional<Clock::CallId> timer_;
    int rebuilds_ = 0;
    bool compact_ = false;

    QWidget* header_;
    TaskQueuedCompletionNote* queuedCompletion_;
    QHBoxLayout* actions_;
    QLabel* title_;
    QStackedWidget* body_;
    QWidget* spinner_;
    QWidget* errorView_;
    QLabel* errorText_;
    design::NuvraIconButton* errorIcon_;
    design::NuvraButton* retry_;
    design::NuvraIconButton* back_ = nullptr;
    QWidget* empty_;
    QTabWidget* tabs_;
    QWidget* panelHost_;
    TaskComposerField* commentField_;
    QLineEdit* checklistField_;
    TaskDetailOverview* overview_;
    TaskDetailConversation* conversation_ = nullptr;  // only while its tab shows
    QWidget* conversationHost_;
    QWidget* fieldPark_;
    TaskDetailChecklist* checklist_;
    TaskDetailFiles* files_;
    TaskDetailActivity* activity_;
};

}  // namespace nuvra
