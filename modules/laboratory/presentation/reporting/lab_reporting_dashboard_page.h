/*
 * A widget that queries the laboratory analytics of one period and lays the answer out as cards
 * under a filter bar. A new period or granularity leads to another query, and loadFinished reports
 * how each one ended. What the user has chosen is kept apart from the answer on screen, so the two
 * can differ while a query runs or after one has failed. The organization's configuration decides
 * which cards appear and in which colours, and changing it needs no new query.
 */
#pragma once

#include "modules/laboratory/contracts/analytics/lab_reporting_repository.h"
#include "modules/laboratory/presentation/reporting/lab_analytics_period.h"
#include "modules/laboratory/presentation/reporting/lab_date_range_picker.h"
#include "modules/laboratory/presentation/reporting/lab_page_load.h"
#include "modules/laboratory/services/dashboard/lab_organization_dashboard_config_service.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra {
class Clock;
}

namespace nuvra::lab {

class LabAnalyticsCards;

// What the dashboard works with besides its ids; a missing piece is made by the page.
struct LabDashboardServices {
    std::shared_ptr<LabOrganizationDashboardConfigService> configService{};
    std::shared_ptr<LabDateRangePicker> rangePicker{};
    // A plain pointer that the page does not own, so the clock has to outlive the page.
    Clock* clock = nullptr;  // none: the system clock
};

struct LabReportingDashboardInputs {
    std::shared_ptr<ILabReportingRepository> repository;
    QString tenantId;
    QString facilityId;
    std::optional<QString> organizationId;
    // When set, it is used as it stands and the organization's stored configuration is not
    // requested, even if organizationId is given too.
    std::optional<LabDashboardConfig> initialConfig;
    bool fullScreen = false;
    LabDashboardServices services{};
};

// The KPI analytics of one period: a filter bar over the organization's cards.
class LabReportingDashboardPage final : public QWidget {
    Q_OBJECT

public:
    explicit LabReportingDashboardPage(LabReportingDashboardInputs inputs, QWidget* parent = nullptr);
    ~LabReportingDashboardPage() override;

    bool isLoading() const { return load_.loading; }
    const std::optional<QString>& errorText() const { return load_.error; }
    // Empty until a query succeeds. A later failure leaves the former answer here while
    // errorText() is set, so a present snapshot does not prove that the latest load went well.
    const std::optional<LabAnalyticsSnapshotDTO>& snapshot() const { return snapshot_; }
    const LabAnalyticsPeriod& period() const { return period_; }
    const QString& granularity() const { return granularity_; }
    const LabDashboardConfig& config() const { return config_; }
    bool isFullScreen() const { return fullScreen_; }
    LabAnalyticsCards& cards() const { return *cards_; }
    // The row slots on screen, card ids in order.
    const std::vector<QStringList>& rowSlots() const { return slots_; }
    QWidget* body() const;

    void load();
    // Also picks the granularity: preset(90) switches to WEEK, whereas a range chosen through
    // pickRange() keeps the current one.
    void preset(int days);
    void setGranularity(const QString& granularity);
    QCoro::Task<> pickRange();
    QCoro::Task<> toggleFullScreen();
    QCoro::Task<> openCustomizeDialog();

signals:
    // Each finished query, whether its answer was applied or was stale.
    void loadFinished(bool applied);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> query();
    QCoro::Task<> adoptOrganizationConfig();
    QWidget* buildFilterBar();
    QWidget* buildContent();
    void render();
    void relayCards();
    Clock& clock() const;

    LabReportingDashboardInputs inputs_;
    LabPageLoad load_;
    std::optional<LabAnalyticsSnapshotDTO> snapshot_;
    // Period and granularity of the answer on screen, not of the latest choice. If a change from
    // 30 to 90 days fails, period_ covers 90 days while the chart title must still say 30.
    LabAnalyticsPeriod shownPeriod_;
    QString shownGranularity_;
    LabAnalyticsPeriod period_;
    QString granularity_ = QStringLiteral("DAY");
    LabDashboardConfig config_;
    bool fullScreen_ = false;
    std::vector<QStringList> slots_;

    design::NuvraButton* periodButton_ = nullptr;
    QComboBox* granularityBox_ = nullptr;
    QLineEdit* projectFilter_ = nullptr;
    QLineEdit* testFilter_ = nullptr;
    design::NuvraButton* applyButton_ = nullptr;
    design::NuvraIconButton* refreshButton_ = nullptr;
    design::NuvraIconButton* fullScreenButton_ = nullptr;
    QStackedWidget* states_ = nullptr;
    design::NuvraEmptyState* errorState_ = nullptr;
    QLabel* asOf_ = nullptr;
    QWidget* slotHost_ = nullptr;
    QVBoxLayout* slotColumn_ = nullptr;
    LabAnalyticsCards* cards_ = nullptr;
    // Declared last, so it is destroyed before the other members.
    TaskScope tasks_;
};

}  // namespace nuvra::lab
