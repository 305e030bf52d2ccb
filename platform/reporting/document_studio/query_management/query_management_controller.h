#pragma once

#include "platform/reporting/models/query_management_records.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra::reporting {

// The saved queries of the laboratory application at one facility, with the
// list's filters and the three changes. Only the newest fetch's answer is
// kept; answers after dispose() change nothing.
class QueryManagementController : public QObject {
    Q_OBJECT
public:
    QueryManagementController(QString facilityId, std::shared_ptr<StatisticalReportRepository> repository, QString tenantId,
                              std::function<void()> onCatalogueMutated = {}, QObject* parent = nullptr);

    const QString& tenantId() const { return tenantId_; }
    const QString& facilityId() const { return facilityId_; }
    const std::shared_ptr<StatisticalReportRepository>& repository() const { return repository_; }

    // Fetches unless a fetch is running.
    QCoro::Task<> load();
    // Always fetches.
    QCoro::Task<> refresh();

    const std::optional<QueryManagementPayload>& payload() const { return payload_; }
    bool loading() const { return loading_; }
    const std::optional<QString>& errorCode() const { return errorCode_; }
    const QString& searchText() const { return searchText_; }
    const QString& selectedApplication() const { return selectedApplication_; }
    const QString& selectedDataset() const { return selectedDataset_; }

    QList<QueryManagementRow> filteredQueries() const;
    QStringList availableApplications() const;
    QStringList availableDatasets() const;

    void setSearchText(const QString& text);
    void setSelectedApplication(const QString& code);
    void setSelectedDataset(const QString& code);

    // True on success; never throws. A success also announces that the
    // scope's saved queries changed.
    QCoro::Task<bool> renameQuery(QueryManagementRow row, QString languageCode, QString name);
    QCoro::Task<bool> duplicateQuery(QString queryId);
    QCoro::Task<bool> deleteQuery(QString queryId);

    void dispose();
    bool disposed() const { return disposed_; }

signals:
    void changed();

private:
    QCoro::Task<> fetchQueries();
    QCoro::Task<bool> afterChange(QCoro::Task<Json> change);
    void notify();

    QString facilityId_;
    std::shared_ptr<StatisticalReportRepository> repository_;
    QString tenantId_;
    std::function<void()> onCatalogueMutated_;
    std::optional<QueryManagementPayload> payload_;
    bool loading_ = false;
    std::optional<QString> errorCode_;
    QString searchText_;
    QString selectedApplication_;
    QString selectedDataset_;
    int generation_ = 0;
    bool disposed_ = false;
};

}  // namespace nuvra::reporting
