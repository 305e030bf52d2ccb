#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/query_editor_launch_context.h"
#include "platform/reporting/presentation/designer/query_builder_entry.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra::reporting {

struct QueryBuilderPanelInputs {
    QString tenantId;
    QString facilityId;
    std::function<void()> onClose;
    std::function<QCoro::Task<>(Json)> onApplied;
    std::shared_ptr<StatisticalReportRepository> repository;
    std::optional<QueryEditorLaunchContext> launchContext;  // none: a new query
};

// The query builder as a pane of its host: the designer's entry view over
// one entry service per scope, titled by the query being edited.
class DocumentStudioQueryBuilderPanel : public QWidget {
    Q_OBJECT
public:
    explicit DocumentStudioQueryBuilderPanel(QueryBuilderPanelInputs inputs, QWidget* parent = nullptr);

    // A new tenant, facility or repository makes a new entry service; a new
    // launch context alone is handed to the entry view.
    void setInputs(QueryBuilderPanelInputs inputs);

    QueryBuilderEntry* entry() const { return entry_; }
    // How many entry services the panel has made.
    int entryServices() const { return entryServices_; }
    QString title() const;

    // The designer's applied save goes to the host; the repository already announced it.
    QCoro::Task<> handleApplied(Json payload);

    // The context's name in `languageCode`, else "ar", else "en", else its
    // code; without a context the studio's builder title.
    static QString titleFor(const std::optional<QueryEditorLaunchContext>& context, const QString& languageCode);

private:
    void buildEntry();

    QueryBuilderPanelInputs inputs_;
    QPointer<QueryBuilderEntry> entry_;
    int entryServices_ = 0;
};

}  // namespace nuvra::reporting
