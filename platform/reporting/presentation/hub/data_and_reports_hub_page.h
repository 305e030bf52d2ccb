#pragma once

#include "platform/reporting/document_studio/builder_panel/document_studio_query_builder_panel.h"
#include "platform/reporting/models/query_editor_launch_context.h"
#include "platform/reporting/models/query_management_records.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QStackedWidget;
class QTabWidget;

namespace nuvra::reporting {

class DmsDocumentsArchiveTab;
class DocumentStudioQueryManagementScreen;
class ReportExecutionHubPage;
class QueryManagementController;

struct DataAndReportsHubInputs {
    std::optional<QString> tenantId;    // none: no usable context, nothing is sent
    std::optional<QString> facilityId;  // none: no usable context, nothing is sent
    QString applicationCode = QStringLiteral("laboratory.construction");
    int initialTab = 0;
    bool canEditTemplates = false;
    std::function<void(const QString& reportUuid)> onOpenStudio;
    // none: one over a default client
    std::shared_ptr<StatisticalReportRepository> repository;
};

// The laboratory's reporting data in tabs over one repository and one
// saved-query list: the saved queries with their builder, the report
// templates to run, and the issued documents.
class DataAndReportsHubPage : public QWidget {
    Q_OBJECT
public:
    explicit DataAndReportsHubPage(DataAndReportsHubInputs inputs, QWidget* parent = nullptr);
    ~DataAndReportsHubPage() override;

    QTabWidget* tabs() const { return tabs_; }
    QueryManagementController* queries() const { return queries_; }
    DocumentStudioQueryManagementScreen* managementScreen() const { return screen_; }
    DocumentStudioQueryBuilderPanel* builder() const { return builder_; }
    ReportExecutionHubPage* templatesTab() const { return templates_; }
    DmsDocumentsArchiveTab* documentsTab() const { return documents_; }
    bool builderShowing() const;
    bool contextUnavailable() const { return tabs_ == nullptr; }

    void openNewQueryBuilder();
    QCoro::Task<> editQuery(QueryManagementRow row, bool isSimple);
    void closeQueryBuilder();
    // To the queries list, filtered by `search`, with the builder hidden.
    void navigateToQuery(const QString& search);
    // To the queries tab with the builder on the saved query that the
    // template's first report object is bound to (the list, when none is).
    QCoro::Task<> openBoundQuery(QString reportUuid);

private:
    void showBuilder();

    DataAndReportsHubInputs inputs_;
    std::shared_ptr<StatisticalReportRepository> repository_;
    QTabWidget* tabs_ = nullptr;
    QueryManagementController* queries_ = nullptr;
    QStackedWidget* queriesTab_ = nullptr;
    DocumentStudioQueryManagementScreen* screen_ = nullptr;
    ReportExecutionHubPage* templates_ = nullptr;
    DmsDocumentsArchiveTab* documents_ = nullptr;
    QPointer<DocumentStudioQueryBuilderPanel> builder_;
    std::optional<QueryEditorLaunchContext> launchContext_;
};

}  // namespace nuvra::reporting
