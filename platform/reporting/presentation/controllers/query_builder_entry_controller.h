#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/query_editor_launch_context.h"
#include "platform/reporting/presentation/controllers/query_builder_entry_service.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace nuvra::reporting {

enum class QueryBuilderEntryStatus { loading, ready, empty, failed, sourceUnavailable };

// Published whole; a new state is a new object.
struct QueryBuilderEntryState {
    QueryBuilderEntryStatus status = QueryBuilderEntryStatus::loading;
    QList<StatisticalDataSourceDescriptor> sources;
    std::optional<StatisticalDataSourceDescriptor> selectedSource;
    QList<StatisticalQueryTemplate> queryTemplates;
    std::optional<QString> selectedQueryTemplateCode;
    std::optional<Json> initialBinding;
    std::optional<QString> errorCode;
};

// Loads the data sources, picks the default one and prepares the starting
// query; the latest load or source choice is the only one applied.
class QueryBuilderEntryController : public QObject {
    Q_OBJECT
public:
    explicit QueryBuilderEntryController(QueryBuilderEntryService service, QObject* parent = nullptr);

    std::shared_ptr<const QueryBuilderEntryState> state() const { return state_; }
    const QueryBuilderEntryService& service() const { return service_; }

    // Never fails; failures land in the state.
    QCoro::Task<> initialize(std::optional<QueryEditorLaunchContext> context);
    QCoro::Task<> selectDataSource(StatisticalDataSourceDescriptor source);
    void selectQueryTemplate(const std::optional<QString>& code);
    void dispose();

signals:
    void stateChanged();

private:
    QCoro::Task<> selectDataSource(StatisticalDataSourceDescriptor source, int ticket,
                                   QList<StatisticalDataSourceDescriptor> sources);
    bool live(int ticket) const { return !disposed_ && ticket == sequence_; }
    void publish(QueryBuilderEntryState next);

    QueryBuilderEntryService service_;
    std::shared_ptr<const QueryBuilderEntryState> state_;
    int sequence_ = 0;
    bool disposed_ = false;
    std::optional<Json> blankBinding_;
};

}  // namespace nuvra::reporting
