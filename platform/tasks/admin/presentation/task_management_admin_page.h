#pragma once

#include "platform/design_system/components/facility/nuvra_facility_directory.h"
#include "platform/design_system/design_forward.h"
#include "platform/tasks/admin/models/task_admin_models.h"
#include "platform/tasks/admin/presentation/task_admin_page_frame.h"
#include "platform/tasks/admin/presentation/task_admin_text.h"
#include "platform/tasks/admin/services/task_administration_service.h"
#include "platform/tasks/service/platform_task_service.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QGridLayout;
class QLabel;
class QStackedWidget;
class QTabWidget;

namespace nuvra {

class TaskManagementTaskTab;
class TaskRoutingAdminPage;

// How the console reaches what lies outside it; tests script these.
struct TaskManagementAdminPageOptions {
    std::function<TaskAdministrationService()> makeService;
    // The automation entity dialog; the real one when empty.
    std::function<QCoro::Task<std::optional<Json>>(QWidget*, std::optional<TaskAdminEntityModel>, TaskAdminEntityKind,
                                                   TaskAdministrationSnapshot)>
        editEntity;
    // Shows a task's detail page and completes when it closes.
    std::function<QCoro::Task<>(QWidget*, QString taskUuid)> openTask;
    // The manual task form; completes with whether a task was created.
    std::function<QCoro::Task<bool>(QWidget*)> createManualTask;
    // The routing tab's task service; the default one when empty.
    std::function<PlatformTaskService()> makeTaskService;
    TaskAdminText text;
};

// The administrators' console of the task platform for the signed-in
// tenant, narrowed to the chosen facility: counts, all tasks and the four
// kinds of automation entity with the server's two automation passes.
class TaskManagementAdminPage : public QWidget {
    Q_OBJECT
public:
    explicit TaskManagementAdminPage(TaskManagementAdminPageOptions options = {}, QWidget* parent = nullptr);
    // Leaving the console clears the shared facility selection.
    ~TaskManagementAdminPage() override;

    QCoro::Task<> load();
    void selectFacility(const design::NuvraFacilityItem& item);
    QCoro::Task<> editEntity(TaskAdminEntityKind kind, std::optional<TaskAdminEntityModel> entity);
    QCoro::Task<> setEntityActive(TaskAdminEntityModel entity, bool active);
    QCoro::Task<> runDueRecurrence();
    QCoro::Task<> evaluateDueSla();
    QCoro::Task<> openTask(PlatformTaskModel task);
    QCoro::Task<> createManualTask();

    const TaskAdministrationSnapshot& snapshot() const { return snapshot_; }
    bool isLoading() const { return frame_.isLoading(); }
    bool isBusy() const { return frame_.isBusy(); }
    const std::optional<QString>& error() const { return frame_.error(); }
    const design::NuvraFacilityItems& facilities() const { return facilities_; }
    int loadsStarted() const { return frame_.loadsStarted(); }
    QTabWidget* tabs() const { return tabs_; }
    TaskManagementTaskTab* taskTab() const { return taskTab_; }
    // The routing tab, made afresh for each facility.
    TaskRoutingAdminPage* routingPage() const { return routingPage_; }
    // "kind: code • detail" lines of an entity tab, as shown.
    QStringList entityLines(TaskAdminEntityKind kind) const;
    // The count shown on each overview card, in card order.
    QStringList overviewCounts() const;

    // The detail line of an entity's row.
    static QString entityDetail(const TaskAdminEntityModel& entity, const TaskAdminText& t);

    // 4 columns from 1000 logical pixels, 2 from 600, else 1.
    static int overviewColumns(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> loadFacilities();
    void placeOverviewCards();
    QCoro::Task<> runPass(bool recurrence);
    QString text(const char* key, const TranslationArgs& args = {}) const { return t_(QLatin1String(key), args); }
    void render();
    void rebuildTabs();
    QWidget* overviewTab();
    QWidget* entityTab(TaskAdminEntityKind kind, bool slaAction, bool recurrenceAction);
    void startLoad();
    // The routing page of the active facility, made when the facility changed.
    TaskRoutingAdminPage* syncRoutingPage();

    TaskManagementAdminPageOptions options_;
    TaskAdminText t_;
    std::shared_ptr<TaskAdministrationService> service_;
    TaskAdministrationSnapshot snapshot_ = TaskAdministrationSnapshot::empty();
    TaskAdminPageFrame frame_;
    design::NuvraFacilityItems facilities_;
    bool loadingFacilities_ = true;

    design::NuvraFacilitySelector* selector_;
    design::NuvraIconButton* refresh_;
    QTabWidget* tabs_;
    TaskManagementTaskTab* taskTab_ = nullptr;
    TaskRoutingAdminPage* routingPage_ = nullptr;
    std::vector<QWidget*> actionControls_;
    QGridLayout* overviewGrid_ = nullptr;
    std::vector<QWidget*> overviewCards_;
    int overviewColumns_ = 0;
};

}  // namespace nuvra
