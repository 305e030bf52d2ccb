#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/admin/presentation/task_admin_page_frame.h"
#include "platform/tasks/admin/presentation/task_admin_text.h"
#include "platform/tasks/admin/presentation/task_routing_rules.h"
#include "platform/tasks/service/platform_task_service.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;

namespace nuvra {

// What the page reaches outside itself; tests point the service at their
// back end.
struct TaskRoutingAdminPageOptions {
    std::function<PlatformTaskService()> makeService;
    TaskAdminText text;
};

// The queues and routing policies of the tenant, or of the console's
// facility: each switched on or off, and new ones created. There is no
// edit form. The console keys it by facility, so a new facility makes a
// new page.
class TaskRoutingAdminPage : public QWidget {
    Q_OBJECT
public:
    explicit TaskRoutingAdminPage(QString key = {}, TaskRoutingAdminPageOptions options = {}, QWidget* parent = nullptr);
    ~TaskRoutingAdminPage() override;

    const QString& key() const { return key_; }
    // Queues, then policies, one after the other.
    QCoro::Task<> load();
    QCoro::Task<> setQueueActive(TaskQueueModel queue, bool active);
    QCoro::Task<> setPolicyActive(TaskRoutingPolicyModel policy, bool active);
    QCoro::Task<> createQueue();
    QCoro::Task<> createPolicy();

    // The context's tenant, or empty.
    static QString tenantId();
    // Where a queue or policy created now goes.
    TaskRoutingScope createScope() const;
    // The warning toast of a creation without a tenant.
    void showTenantRequired();
    QString text(const char* key, const TranslationArgs& args = {}) const { return t_(QLatin1String(key), args); }
    const TaskAdminText& textFunction() const { return t_; }
    const std::shared_ptr<PlatformTaskService>& service() const { return service_; }

    const std::vector<TaskQueueModel>& queues() const { return queues_; }
    const std::vector<TaskRoutingPolicyModel>& policies() const { return policies_; }
    bool isLoading() const { return frame_.isLoading(); }
    bool isBusy() const { return frame_.isBusy(); }
    const std::optional<QString>& error() const { return frame_.error(); }
    QTabWidget* tabs() const { return tabs_; }
    // The subtitles of a tab's rows, as shown.
    QStringList queueLines() const;
    QStringList policyLines() const;

private:
    struct Tab {
        QWidget* page = nullptr;
        design::NuvraButton* create = nullptr;
        QLabel* empty = nullptr;
        QWidget* list = nullptr;
        std::unique_ptr<design::KeyedRows> rows;
    };
    void startLoad();
    // Switches a queue or a policy on or off; the lists reload once it is stored.
    template <typename Update>
    QCoro::Task<> switchActive(Update update, QString uuid, bool active);
    void buildTab(Tab& tab, const char* name, const char* title, const char* help, const char* button,
                  std::function<void()> onCreate, const char* empty);
    QWidget* row(const QString& name, const QString& subtitle, const char* icon, bool active, const QString& objectName,
                 std::function<void(bool)> onToggle);
    void render();
    void renderRows();
    QStringList lines(const Tab& tab) const;

    QString key_;
    TaskRoutingAdminPageOptions options_;
    TaskAdminText t_;
    std::shared_ptr<PlatformTaskService> service_;
    std::vector<TaskQueueModel> queues_;
    std::vector<TaskRoutingPolicyModel> policies_;
    TaskAdminPageFrame frame_;

    QTabWidget* tabs_;
    Tab queueTab_;
    Tab policyTab_;
};

}  // namespace nuvra
