#pragma once

#include "platform/reporting/models/document_studio_records.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace nuvra::reporting {

struct StatisticalReportLibraryState {
    QList<DocumentStudioAsset> reports;
    bool loading = true;
    std::optional<QString> error;
    QString searchQuery;
    QString statusFilter = QStringLiteral("ALL");
    std::optional<DocumentStudioAsset> selected;
    bool contextUnavailable = false;

    QList<DocumentStudioAsset> visibleReports() const;
};

// The report templates of the laboratory application at one facility. Only
// the newest load's answer is applied; nothing after dispose().
class StatisticalReportLibraryController : public QObject {
    Q_OBJECT
public:
    StatisticalReportLibraryController(QString tenantId, QString facilityId,
                                       std::shared_ptr<StatisticalReportRepository> repository, QObject* parent = nullptr);

    const StatisticalReportLibraryState& state() const { return state_; }

    // A blank tenant or facility gives the context-unavailable state, unsent.
    QCoro::Task<> load();
    void setSearchQuery(const QString& text);
    void setStatusFilter(const QString& value);
    void selectReport(const DocumentStudioAsset& asset);
    void closeDetail();
    void dispose();

signals:
    void changed();

private:
    void update(StatisticalReportLibraryState next);

    QString tenantId_;
    QString facilityId_;
    std::shared_ptr<StatisticalReportRepository> repository_;
    StatisticalReportLibraryState state_;
    int loads_ = 0;
    bool disposed_ = false;
};

}  // namespace nuvra::reporting
