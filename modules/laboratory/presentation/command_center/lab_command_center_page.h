/*
 * Puts two views under one tab bar: today's operations, filled from a single snapshot request, and
 * a KPI dashboard that is built when its tab is first shown. The inputs supply the repository and
 * ids for loading, while the shell supplies access, route arguments and navigation. Loading state,
 * error and last snapshot stay in the page and are read through const accessors.
 */
#pragma once

#include "modules/laboratory/contracts/analytics/lab_reporting_repository.h"
#include "modules/laboratory/presentation/command_center/lab_command_center_rules.h"
#include "modules/laboratory/presentation/reporting/lab_page_load.h"
#include "modules/laboratory/presentation/reporting/lab_reporting_dashboard_page.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLayout;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace nuvra::lab {

class LabShellState;

struct LabCommandCenterInputs {
    std::shared_ptr<ILabReportingRepository> repository;
    QString tenantId;
    QString facilityId;
    // When set, it goes out as the `organization_id` query value of the snapshot request.
    std::optional<QString> organizationId;
    // "kpis" or "kpi" opens the KPI tab; none: the shell's `tab` argument decides.
    std::optional<QString> initialTab;
    // None outside a laboratory shell: both tabs are then denied.
    LabShellState* shell = nullptr;
    LabDashboardServices dashboardServices{};
};

// The laboratory's root page: today's operations on one tab, the KPI
// analytics dashboard on the other.
class LabCommandCenterPage final : public QWidget {
    Q_OBJECT

public:
    explicit LabCommandCenterPage(LabCommandCenterInputs inputs, QWidget* parent = nullptr);
    ~LabCommandCenterPage() override;

    int currentTab() const;
    const LabCommandCenterAccess& access() const { return access_; }
    bool isLoading() const { return load_.loading; }
    const std::optional<QString>& errorText() const { return load_.error; }
    const std::optional<LabCommandCenterSnapshotDTO>& snapshot() const { return snapshot_; }
    // Null until the KPI tab is first shown.
    LabReportingDashboardPage* kpiDashboard() const { return kpi_; }
    QTabBar* tabBar() const { return tabs_; }
    // Without the operations right this is the panel named `cc_access_denied`.
    QWidget* operationsBody() const;

    // New ids reload the operations and build the KPI dashboard anew.
    void setIds(QString tenantId, QString facilityId, std::optional<QString> organizationId);
    void setInitialTab(std::optional<QString> tab);
    // Acts on the shown tab. On operations it asks for the snapshot again; on KPIs it replaces the
    // dashboard object, so a raw pointer from kpiDashboard() must not be kept across the call.
    void refresh();
    void loadDashboardData();

signals:
    // False means the answer was dropped because a newer load had overtaken it.
    void loadFinished(bool applied);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> load();
    void followShell();
    void selectTab(int tab);
    void handleTabChanged(int tab);
    void rebuildKpiDashboard();
    // A non-empty filter travels as the route argument `filter`.
    void navigateToPage(const QString& pageId, const QString& filter = {});
    QWidget* deniedPanel(QWidget* parent);
    QWidget* buildOperations();
    void render();
    void renderTiles(const LabOperationalKpiDTO& kpis);
    void renderAttention(const LabOperationalKpiDTO& kpis);
    void renderWorkflow(const LabOperationalKpiDTO& kpis);
    void renderTurnaround();
    void renderStages();
    void arrangeTiles();

    LabCommandCenterInputs inputs_;
    // The shell is borrowed, not owned; the QPointer turns null when the shell is destroyed.
    QPointer<LabShellState> shell_;
    LabCommandCenterAccess access_;
    LabPageLoad load_;
    std::optional<LabCommandCenterSnapshotDTO> snapshot_;
    bool kpiActivated_ = false;

    // Pointers without a default here must be set by the constructor before anything reads them.
    QTabBar* tabs_;
    QStackedWidget* pages_;
    QStackedWidget* operations_ = nullptr;
    QWidget* kpiHost_;
    QPointer<LabReportingDashboardPage> kpi_;
    QLabel* errorLabel_ = nullptr;
    std::array<design::NuvraKpiCard*, 6> tiles_{};
    QWidget* tileGrid_ = nullptr;
    int tileColumns_ = 0;
    QVBoxLayout* attentionRows_ = nullptr;
    QWidget* pairRow_ = nullptr;
    QWidget* attention_ = nullptr;
    QWidget* workflow_ = nullptr;
    QLayout* workflowSteps_ = nullptr;
    QLayout* turnaroundTiles_ = nullptr;
    QVBoxLayout* stageRows_ = nullptr;
    // Declared last and so destroyed first, while the fields a running load may touch still exist.
    // New members belong above it.
    TaskScope tasks_;
};

}  // namespace nuvra::lab
