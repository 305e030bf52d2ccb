/*
 * Declares a widget that shows a list of reports and the details of the chosen one, with a
 * controller holding the state that the private render methods put on screen. Everything from
 * outside arrives in one inputs struct: identifiers, an edit right, two callbacks, the repository
 * and a clock. Dialogs and file work run as coroutines, so the interface keeps responding while
 * they wait.
 */
#pragma once

#include "platform/common/clock.h"
#include "platform/design_system/design_forward.h"
#include "platform/reporting/presentation/execution_hub/report_execution_hub_controller.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra::reporting {

class RunnableReportCardList;

// Each callback gets the uuid of the report, also the one that leads to its queries.
struct ReportExecutionHubInputs {
    QString tenantId;
    QString facilityId;
    // The template right: studio, rename and delete buttons.
    bool canEditTemplates = false;
    std::function<void(const QString& reportUuid)> onOpenStudio;
    // The bound-query action: opens the queries the report is bound to.
    std::function<void(const QString& reportUuid)> onNavigateToQuery;
    std::shared_ptr<StatisticalReportRepository> repository;
    // Not owned: a clock passed in here must outlive the page.
    const Clock* clock = &SystemClock::instance();
};

// Runs the laboratory's report templates: the list, and beside it (from the
// widest breakpoint) or instead of it the chosen report with its period,
// language, preview and generated files.
class ReportExecutionHubPage : public QWidget {
    Q_OBJECT
public:
    explicit ReportExecutionHubPage(ReportExecutionHubInputs inputs, QWidget* parent = nullptr);
    ~ReportExecutionHubPage() override;

    ReportExecutionHubController* controller() const { return controller_; }
    RunnableReportCardList* reportList() const { return list_; }
    // The body page and detail page shown (for tests and the page walk).
    QWidget* shownBody() const;
    QWidget* shownDetail() const;
    // Both are true when the two panes fit. On a narrow page just one is: the detail once a report
    // is chosen, the list after going back.
    bool listShown() const;
    bool detailShown() const;

    QCoro::Task<> pickFrom();
    QCoro::Task<> pickTo();
    // The format is taken by value because the coroutine can outlive the caller's argument.
    QCoro::Task<> openGenerated(QString format);
    QCoro::Task<> rename();
    QCoro::Task<> remove();

protected:
    // A resize alone can switch between one and two panes, with no change in the controller's
    // state.
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildDetail(QWidget* host);
    void render();
    void renderDetail(const ReportExecutionHubState& state);
    void renderProjections(const ReportExecutionHubState& state);
    void applyWidths();
    void notify(const QString& text, bool error);

    ReportExecutionHubInputs inputs_;
    ReportExecutionHubController* controller_ = nullptr;
    QLineEdit* search_ = nullptr;
    design::NuvraButton* refresh_ = nullptr;
    QWidget* banner_ = nullptr;
    QLabel* bannerText_ = nullptr;
    // A stacked widget shows one page at a time, so the loading, empty and content views exclude
    // each other.
    QStackedWidget* body_ = nullptr;
    QWidget* loadingView_ = nullptr;
    QWidget* emptyView_ = nullptr;
    QWidget* contentView_ = nullptr;
    QStackedWidget* listPane_ = nullptr;
    RunnableReportCardList* list_ = nullptr;
    QWidget* noMatches_ = nullptr;
    QWidget* divider_ = nullptr;
    QStackedWidget* detailPane_ = nullptr;
    QWidget* detailLoading_ = nullptr;
    QWidget* selectPrompt_ = nullptr;
    QWidget* detailScroll_ = nullptr;

    design::NuvraButton* back_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* description_ = nullptr;
    design::NuvraButton* boundQuery_ = nullptr;
    design::NuvraButton* studio_ = nullptr;
    design::NuvraButton* rename_ = nullptr;
    design::NuvraButton* delete_ = nullptr;
    QWidget* parameterCard_ = nullptr;
    design::NuvraButton* from_ = nullptr;
    design::NuvraButton* to_ = nullptr;
    QComboBox* language_ = nullptr;
    design::NuvraButton* preview_ = nullptr;
    design::NuvraButton* generate_ = nullptr;
    QWidget* generatedCard_ = nullptr;
    QLabel* generatedSubtitle_ = nullptr;
    design::NuvraButton* openPdf_ = nullptr;
    design::NuvraButton* downloadDocx_ = nullptr;
    QLabel* previewHeading_ = nullptr;
    QVBoxLayout* projections_ = nullptr;
    // A copy held by the page, so it stays valid when the controller's state moves on.
    std::optional<ReportPreviewResult> shownPreview_;
};

}  // namespace nuvra::reporting
