#pragma once

#include "platform/common/clock.h"
#include "platform/reporting/presentation/execution_hub/report_execution_hub_state.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra::reporting {

// Runs the laboratory's report templates at one facility. Every change
// replaces the whole state. The newest load wins; detail, preview and
// generation answers count only while their report is still selected;
// nothing changes after dispose().
class ReportExecutionHubController : public QObject {
    Q_OBJECT
public:
    // Starts the first load.
    ReportExecutionHubController(QString tenantId, QString facilityId, std::shared_ptr<StatisticalReportRepository> repository,
                                 const Clock& clock = SystemClock::instance(), QObject* parent = nullptr);

    const ReportExecutionHubState& state() const { return state_; }

    QCoro::Task<> load();
    void setSearch(const QString& text);
    void setLanguage(const QString& languageCode);
    void setPeriod(const QDateTime& from, const QDateTime& to);
    QCoro::Task<> selectReport(RunnableReportSummary report);
    void clearSelection();
    QCoro::Task<> preview();
    QCoro::Task<> generate();
    // "pdf" or "docx"; none when there is no such artifact or it failed.
    QCoro::Task<std::optional<QByteArray>> downloadGenerated(QString format);
    // Both read the template's revision just before writing it.
    QCoro::Task<bool> deleteReport(RunnableReportSummary report);
    QCoro::Task<bool> renameReport(RunnableReportSummary report, QString name, QString description);
    void dispose();

signals:
    void changed();

private:
    void update(const ReportExecutionHubChanges& changes);
    void fail(const char* errorCode);
    // Reads the template's current revision and makes `change` against it;
    // false (the failure shown) when the read or the change failed.
    using TemplateChange = std::function<QCoro::Task<DocumentStudioMutationResult>(
        StatisticalReportRepository& repository, const ReportingScope& where, const DocumentStudioAsset& asset)>;
    QCoro::Task<bool> changeTemplate(QString reportUuid, TemplateChange change, const char* failureKey);
    // Asks `request` about the chosen report with `busy` set. The answer lands
    // in `answer` unless another report was chosen meanwhile; a failure for
    // the same report shows `failureKey`.
    template <class Result>
    QCoro::Task<> answerForSelection(std::function<QCoro::Task<Result>()> request,
                                     std::optional<bool> ReportExecutionHubChanges::*busy,
                                     std::optional<std::optional<Result>> ReportExecutionHubChanges::*answer,
                                     const char* failureKey);
    ReportingScope scope() const { return ReportingScope{tenantId_, facilityId_}; }

    QString tenantId_;
    QString facilityId_;
    std::shared_ptr<StatisticalReportRepository> repository_;
    ReportExecutionHubState state_;
    int loads_ = 0;
    int selections_ = 0;
    bool disposed_ = false;
};

}  // namespace nuvra::reporting
