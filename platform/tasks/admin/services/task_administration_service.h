#pragma once

#include "platform/network/http_headers.h"
#include "platform/network/platform_api_client.h"
#include "platform/tasks/admin/models/task_admin_models.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

inline constexpr char kTaskAdminTenantRequired[] = "Active tenant context is required.";
inline constexpr char kTaskAdminUserRequired[] = "Active user context is required.";

// The task management console's only access to the back end: one load of
// everything it shows, the automation entity writes and the two automation
// passes. Holds nothing but its client.
class TaskAdministrationService {
public:
    explicit TaskAdministrationService(PlatformApiClient client = PlatformApiClient());

    // Seven lists at once; fails, with nothing kept, with the error of the
    // first failing list in snapshot order.
    QCoro::Task<TaskAdministrationSnapshot> loadSnapshot();
    // One answer: the back end delivers the whole list in it.
    QCoro::Task<std::vector<PlatformTaskModel>> listAllTasks(std::optional<QString> tenantId = std::nullopt);
    QCoro::Task<TaskAdminEntityModel> createEntity(TaskAdminEntityKind kind, Json payload);
    QCoro::Task<TaskAdminEntityModel> updateEntity(TaskAdminEntityModel entity, Json payload);
    QCoro::Task<> setEntityActive(TaskAdminEntityModel entity, bool active);
    QCoro::Task<int> runDueRecurrence();
    QCoro::Task<int> evaluateDueSla();

    static QString collectionPath(TaskAdminEntityKind kind);
    // Reads a list answer: a list, or an object whose "results" is a list;
    // only its objects remain.
    static std::vector<Json> listPayload(const Json& data);

private:
    static QString tenantId(const std::optional<QString>& given);
    static HttpHeaders headers(const QString& tenant);
    static QueryParameters listQuery(const QString& tenant);
    QCoro::Task<std::vector<Json>> list(QString path, QString tenant);
    QCoro::Task<std::vector<TaskAdminEntityModel>> listEntities(TaskAdminEntityKind kind, QString tenant);
    QCoro::Task<std::vector<TaskQueueModel>> listQueues(QString tenant);
    QCoro::Task<std::vector<TaskRoutingPolicyModel>> listRoutingPolicies(QString tenant);
    QCoro::Task<int> runPass(QString path, const char* countKey);

    PlatformApiClient client_;
};

}  // namespace nuvra
