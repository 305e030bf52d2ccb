#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/my_work/my_work_config.h"
#include "platform/tasks/my_work/my_work_controller.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QEvent;
class QLabel;
class QStackedWidget;

namespace nuvra {

class MyWorkOverviewPanel;
class MyWorkProviderHealthBanners;
class MyWorkResultView;
class MyWorkSavedViewsMenu;
class MyWorkScrollWatcher;
class PlatformTaskService;
class TaskDetailPage;

struct MyWorkPageParams {
    MyWorkConfig config;
    // Inside a workspace shell: no title bar; refresh and new task move into
    // the overview panel, and a task may open in place.
    bool embedded = false;
    // Given: opening a native task hands its uuid here and does nothing else.
    std::function<void(const QString& taskUuid)> onOpenTask{};
    MyWorkControllerOptions controllerOptions{};
    // How the page makes its services; default ones when empty.
    std::function<MyWorkService()> makeMyWorkService{};
    std::function<TaskSavedViewService()> makeSavedViewService{};
    std::function<std::shared_ptr<PlatformTaskService>()> makeTaskService{};
};

// The My Work inbox: every work item of the signed-in person, filtered and
// shown in the chosen view. It owns the inbox's services and controller
// and carries out every item action itself; the views only call back.
class MyWorkPage : public QWidget {
    Q_OBJECT
public:
    // Whether the page can be closed where it stands, and closing it.
    struct PageCloser {
        std::function<bool(QWidget* page)> canClose;
        std::function<void(QWidget* page)> close;
    };
    static void setPageCloser(PageCloser closer);

    explicit MyWorkPage(MyWorkConfig config, QWidget* parent = nullptr);
    explicit MyWorkPage(MyWorkPageParams params, QWidget* parent = nullptr);
    ~MyWorkPage() override;

    const MyWorkConfig& config() const { return params_.config; }
    bool isEmbedded() const { return params_.embedded; }
    MyWorkController* controller() const { return controller_.get(); }
    const std::shared_ptr<PlatformTaskService>& taskService() const { return taskService_; }
    MyWorkOverviewPanel* overviewPanel() const { return panel_; }
    MyWorkResultView* resultView() const { return results_; }
    MyWorkProviderHealthBanners* healthBanners() const { return banners_; }
    MyWorkSavedViewsMenu* savedViewsMenu() const { return savedViews_; }
    design::NuvraButton* newTaskButton() const { return newTask_; }
    QLabel* unreadBadge() const { return unread_; }
    TaskDetailPage* taskDetail() const;
    bool isBusy() const { return busy_; }
    bool isHeaderCollapsed() const { return headerCollapsed_; }
    const std::optional<QString>& selectedTaskUuid() const { return selectedTaskUuid_; }

    bool canCreateTask() const;
    static bool isAdvancedNativeTask(const WorkItemModel& item);
    static std::optional<QString> advancedParticipantUuid(const WorkItemModel& item);

    // The item actions; each completes once the page has settled again.
    QCoro::Task<> claim(WorkItemModel item);
    QCoro::Task<> release(WorkItemModel item);
    QCoro::Task<> complete(WorkItemModel item);
    QCoro::Task<> watch(WorkItemModel item);
    QCoro::Task<> unwatch(WorkItemModel item);
    QCoro::Task<> openDetails(WorkItemModel item);
    QCoro::Task<> openSource(WorkItemModel item);
    QCoro::Task<> createTask();
    void onContentScrolled(int offset);
    void onSearchChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    using Action = std::function<QCoro::Task<bool>()>;
    QCoro::Task<> runMutation(Action action, QString failureKey, QString successKey);
    QCoro::Task<bool> completeAction(WorkItemModel item);
    QString t(const QString& key, const QMap<QString, QString>& args = {}) const;
    void build();
    void render();
    void onControllerChanged();
    void retranslate();
    void showTaskInPlace(const QString& uuid);
    void closeTaskInPlace();
    void reloadFresh();

    MyWorkPageParams params_;
    MyWorkService myWorkService_;
    std::shared_ptr<PlatformTaskService> taskService_;
    std::unique_ptr<MyWorkController> controller_;
    QStackedWidget* stack_ = nullptr;
    QWidget* inbox_ = nullptr;
    QWidget* appBar_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* unread_ = nullptr;
    design::NuvraIconButton* refresh_ = nullptr;
    design::NuvraButton* newTask_ = nullptr;
    MyWorkSavedViewsMenu* savedViews_ = nullptr;
    MyWorkOverviewPanel* panel_ = nullptr;
    MyWorkProviderHealthBanners* banners_ = nullptr;
    MyWorkResultView* results_ = nullptr;
    MyWorkScrollWatcher* scrollWatcher_ = nullptr;
    QPointer<QWidget> detail_;
    std::optional<QString> selectedTaskUuid_;
    bool busy_ = false;
    bool headerCollapsed_ = false;
    bool rendering_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace nuvra
