#pragma once

#include "modules/laboratory/presentation/results_hub/lab_result_views.h"
#include "modules/laboratory/presentation/results_hub/lab_results_hub_controller.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

#include <QWidget>

#include <exception>

#include <memory>

class QScrollArea;
class QStackedWidget;
class QTabBar;

namespace nuvra::design {
class NuvraEmptyState;
class NuvraPagination;
class NuvraSearchBox;
class NuvraViewModeSelector;
class NuvraWorkbenchToolbar;
template <typename T>
class NuvraDropdown;
class NuvraResponsiveCardGrid;
}  // namespace nuvra::design

namespace nuvra::lab {

class LabResponsiveCardGrid;

class LabHubDateFilter;

struct LabResultsHubPageInputs {
    QString tenantId;
    QString userId;
    QString facilityId;
    std::optional<LabResultStatus::Value> initialStatus{};
    LabResultsHubServices services{};
};

using LabResultsTable = design::NuvraDataTable<LabResultSetDTO>;

// The laboratory's results: one server page of result sets by status tab,
// stage, period and search, as a table or cards, leading to result entry
// and to each result's report document.
class LabResultsHubPage : public QWidget {
    Q_OBJECT

public:
    enum class Face { loading, error, table, cards };

    explicit LabResultsHubPage(LabResultsHubPageInputs inputs, QWidget* parent = nullptr);
    ~LabResultsHubPage() override;

    LabResultsHubController& controller() const { return *controller_; }
    Face face() const { return face_; }
    QTabBar* tabs() const { return tabs_; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    LabResultsTable* table() const { return table_; }
    design::NuvraEmptyState* errorState() const { return errorState_; }

    // The row and card actions.
    void openDetailScreen(const LabResultSetDTO& resultSet);
    void assignTask(const LabResultSetDTO& resultSet);
    QCoro::Task<> handleCreateReport(LabResultSetDTO resultSet);
    QCoro::Task<> handleViewReport(LabResultSetDTO resultSet);
    QCoro::Task<> handleDownloadWord(LabResultSetDTO resultSet);
    bool canAssignTask() const;
    // The search box's scan button: the scanned code goes into the search as if typed.
    QCoro::Task<> scanIntoSearch();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The error snack of a report action: `key`'s text, then why it failed.
    void showReportFailure(const char* key, const std::exception_ptr& failure);
    void render();
    LabResultActions actions();
    design::NuvraDataTableParams<LabResultSetDTO> tableParams(const QList<LabResultSetDTO>& rows);

    LabResultsHubPageInputs inputs_;
    std::unique_ptr<LabResultsHubController> controller_;
    Face face_ = Face::loading;
    QTabBar* tabs_;
    design::NuvraWorkbenchToolbar* toolbar_;
    design::NuvraSearchBox* search_;
    LabHubDateFilter* dateFilter_;
    design::NuvraDropdown<QString>* stageDropdown_;
    design::NuvraViewModeSelector* viewSelector_;
    QStackedWidget* content_;
    QWidget* spinner_;
    design::NuvraEmptyState* errorState_;
    QStackedWidget* tableFace_;
    design::NuvraEmptyState* emptyTable_;
    LabResultsTable* table_;
    QScrollArea* cardsScroll_;
    design::NuvraEmptyState* emptyCards_;
    LabResponsiveCardGrid* grid_;
    design::NuvraPagination* cardsPager_;
    std::optional<design::NuvraTableSort> sort_;
};

}  // namespace nuvra::lab
