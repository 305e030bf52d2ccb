/*
 * Runs a worklist page that lists laboratory tests from the server and lets the user act on them.
 * The tab, search text, date period, sort, page number and page size shape the query; changing one
 * of them leads to a new load, whose answer refreshes the tab counts, the pager and the table or
 * cards. When loads overlap, only the latest one is applied. The search debounce and the end of
 * the highlight both run on the injected Clock, so a test can drive them by hand.
 */
#pragma once

#include "modules/laboratory/presentation/execution/lab_execution_context.h"
#include "modules/laboratory/presentation/execution/lab_execution_worklist_rules.h"
#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/design_system/design_forward.h"
#include "platform/services/workbench_view_mode.h"

#include <QCoro/QCoroTask>

#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTabBar;

namespace nuvra {
class PreferenceStore;
}

namespace nuvra::lab {

class LabElapsedTickerHold;
class LabHubDateFilter;

struct LabExecutionWorkbenchInputs {
    QString tenantId;
    std::optional<QString> userId{};
    QString facilityId;
    LabExecutionTab initialTab = LabExecutionTab::all;
    std::optional<QString> search{};
    std::optional<QString> highlightRequestNumber{};
    // Blanks around the barcode are ignored when rows are matched: "  B-7 " marks a test whose
    // sample barcode is "B-7".
    std::optional<QString> highlightSampleBarcode{};
    // None: new REST repositories, the application's preferences, the system clock.
    std::shared_ptr<ILaboratoryTestRepository> tests{};
    std::shared_ptr<ILabResultRepository> results{};
    std::shared_ptr<PreferenceStore> preferences{};
    // A raw pointer that passes no ownership: a clock given here must outlive the page, which
    // schedules its debounce and highlight calls on it.
    Clock* clock = nullptr;
};

using LabExecutionTestsTable = design::NuvraDataTable<LaboratoryTestDTO>;

// The laboratory's test execution worklist: six tabs by execution state, a
// search, a date period, server sorting and paging, as a table or cards.
class LabExecutionWorkbenchPage : public QWidget {
    Q_OBJECT

public:
    // In automatic view mode the width picks between the last two: 900 gives the table, 899 the
    // cards.
    enum class Face { loading, failed, empty, table, cards };

    explicit LabExecutionWorkbenchPage(LabExecutionWorkbenchInputs inputs, QWidget* parent = nullptr);
    // Must be defined where LabElapsedTickerHold is complete, since tickerHold_ is a unique_ptr to
    // a type that is only forward-declared here.
    ~LabExecutionWorkbenchPage() override;

    Face face() const { return face_; }
    LabExecutionTab tab() const;
    bool isHighlighting() const { return highlighting_; }
    bool isHighlighted(const LaboratoryTestDTO& test) const;
    const std::optional<LabTestsPage>& loadedPage() const { return page_; }
    const std::optional<QString>& errorText() const { return error_; }
    qint64 pageNumber() const { return pageNumber_; }
    NuvraWorkbenchViewMode viewMode() const { return viewMode_; }

    QTabBar* tabBar() const { return tabs_; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    LabExecutionTestsTable* table() const { return table_; }
    design::NuvraResponsiveCardGrid* cardGrid() const { return grid_; }
    design::NuvraPagination* pagination() const { return pager_; }
    QWidget* retryButton() const;

    // What the views and controls call.
    QCoro::Task<> load();
    void selectTab(LabExecutionTab tab);
    // Restarts a 350 ms wait, so a burst of changes ends in one request. The text is sent
    // untrimmed, and an empty text drops the search parameter altogether.
    void onSearchChanged(const QString& text);
    void onDatePeriodChanged(LabHubDatePeriod period);
    // Goes back to page 1, because a page number chosen under the old order no longer points at
    // the same rows.
    void onSortChanged(std::optional<design::NuvraTableSort> sort);
    // Asks the server for the page as given, even past the end: with 3 pages, 5 is requested as 5
    // while the pager shows 3.
    void onPageChanged(int page);
    void onPageSizeChanged(int size);
    // Applies at once and stores the choice in the preferences, where the next page built on them
    // finds it.
    void onViewModeChanged(NuvraWorkbenchViewMode mode);
    QCoro::Task<> scanSearch();
    // Taken by value because a coroutine keeps its own copy of such a parameter; a reference into
    // the loaded rows could dangle once a reload replaces them during a co_await.
    QCoro::Task<> startExecution(LaboratoryTestDTO test);
    QCoro::Task<> openResultsEditor(LaboratoryTestDTO test);
    void openDetail(const LaboratoryTestDTO& test);
    void assignTask(const LaboratoryTestDTO& test);

    // The row's primary action and its "more" menu, as the table and cards show them.
    std::optional<design::NuvraRowAction> primaryAction(const LaboratoryTestDTO& test);
    QList<design::NuvraRowAction> menuActions(const LaboratoryTestDTO& test);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void render();
    void renderTabs();
    void renderContent();
    void renderPager();
    void renderTable(const QList<LaboratoryTestDTO>& rows);
    void renderCards(const QList<LaboratoryTestDTO>& rows);
    void refreshTicking();
    bool useTable() const;
    void loadSoon();

    LabExecutionContext context_;
    std::shared_ptr<PreferenceStore> preferences_;
    Clock* clock_;
    LabExecutionHighlight highlight_;
    bool highlighting_ = false;
    QString appliedSearch_;
    std::optional<LabTestsPage> page_;
    bool loading_ = false;
    std::optional<QString> error_;
    int sequence_ = 0;
    QSet<QString> starting_;
    Clock::CallId debounce_ = 0;
    Clock::CallId highlightCall_ = 0;
    LabHubDatePeriod period_ = LabHubDatePeriod::all;
    NuvraWorkbenchViewMode viewMode_ = NuvraWorkbenchViewMode::automatic;
    std::optional<design::NuvraTableSort> sort_;
    qint64 pageNumber_ = 1;
    qint64 pageSize_ = 25;
    Face face_ = Face::loading;
    std::unique_ptr<LabElapsedTickerHold> tickerHold_;

    QTabBar* tabs_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    LabHubDateFilter* dateFilter_ = nullptr;
    design::NuvraViewModeSelector* viewSelector_ = nullptr;
    design::NuvraWorkbenchToolbar* toolbar_ = nullptr;
    QStackedWidget* content_ = nullptr;
    QWidget* spinner_ = nullptr;
    QWidget* errorBox_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    design::NuvraButton* retry_ = nullptr;
    QLabel* emptyLabel_ = nullptr;
    LabExecutionTestsTable* table_ = nullptr;
    QScrollArea* cardsScroll_ = nullptr;
    design::NuvraResponsiveCardGrid* grid_ = nullptr;
    design::NuvraPagination* pager_ = nullptr;
};

}  // namespace nuvra::lab
