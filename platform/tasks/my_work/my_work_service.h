#pragma once

#include "platform/network/http_headers.h"
#include "platform/network/platform_api_client.h"
#include "platform/tasks/my_work/my_work_open_target_model.h"
#include "platform/tasks/my_work/my_work_records.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra {

struct MyWorkQuery {
    std::optional<QDateTime> dueFrom;
    std::optional<QDateTime> dueTo;
    bool includeCompleted = false;
    bool includeUnscheduled = false;
    bool includeVoided = false;
    bool overdueOnly = false;
    int page = 1;
    int pageSize = 50;
    std::optional<QString> provider;
    QString scope;
    QString search;
    std::optional<QString> sort;
};

// The inbox's REST calls. Each names the tenant of the current context and
// the application the inbox runs in; without a tenant nothing is sent.
class MyWorkService {
public:
    explicit MyWorkService(PlatformApiClient client = PlatformApiClient()) : client_(std::move(client)) {}

    QCoro::Task<MyWorkPageModel> getMyWork(MyWorkQuery query);
    // The answer's data, or none when the back end says nothing changed.
    QCoro::Task<std::optional<Json>> getFingerprint(std::optional<QString> etag);
    QCoro::Task<MyWorkOpenTargetModel> resolveOpenTarget(WorkItemModel item);
    // The code is trimmed and upper-cased and must then be A-Z and "_".
    QCoro::Task<MyWorkActionResultModel> executeAction(WorkItemModel item, QString action,
                                                       std::optional<Json> payload = std::nullopt);

    static HttpHeaders tenantHeaders();
    // "due_from"/"due_to" form: UTC with milliseconds and "Z".
    static QString utcText(const QDateTime& moment);

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
