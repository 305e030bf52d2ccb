#pragma once

#include "platform/reporting/models/runnable_report_records.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace nuvra::reporting {

struct DmsDocumentsArchiveState {
    QString category = QStringLiteral("ALL");
    bool loading = false;
    std::optional<QString> error;
    QList<DmsDocumentItem> documents;
};

// The issued documents of one tenant and facility. Only the newest load's
// answer is applied, so a slow older load never overwrites a refresh;
// nothing changes after dispose().
class DmsDocumentsArchiveController : public QObject {
    Q_OBJECT
public:
    DmsDocumentsArchiveController(QString tenantId, QString facilityId, std::shared_ptr<StatisticalReportRepository> repository,
                                  QObject* parent = nullptr);

    const DmsDocumentsArchiveState& state() const { return state_; }

    // A failure keeps the documents already listed.
    QCoro::Task<> load();
    void setCategory(const QString& category);
    void dispose();

signals:
    void changed();

private:
    void update(DmsDocumentsArchiveState next);

    QString tenantId_;
    QString facilityId_;
    std::shared_ptr<StatisticalReportRepository> repository_;
    DmsDocumentsArchiveState state_;
    int loads_ = 0;
    bool disposed_ = false;
};

}  // namespace nuvra::reporting
