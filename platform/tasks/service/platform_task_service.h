#pragma once

#include "platform/network/http_headers.h"
#include "platform/network/platform_api_client.h"
#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/models/task_lookup_records.h"
#include "platform/tasks/models/task_reminder_model.h"

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace nuvra {

// A task call made without a tenant, or an answer the service cannot use.
class TaskServiceStateError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline constexpr char kTaskTenantRequired[] = "Active tenant context is required for task operations.";

struct TaskCreateRequest {
    std::optional<QString> assigneeType;
    std::optional<QString> assigneeUuid;
    std::optional<QString> routingPolicyUuid;
    std::optional<QString> scopeType;
    std::optional<QString> scopeUuid;
    std::optional<QString> sourceResource;
    std::optional<QString> sourceUuid;
    std::optional<QString> dueAt;
    QString description;
    QString notes;
    QString priority;
    QString taskKind;
    QString tenantId;
    QString title;
};

struct TaskReassignRequest {
    QString newAssigneeType;
    QString newAssigneeUuid;
    QString notes;
    QString reason;
    std::optional<QString> tenantId;
};

struct TaskUpdateRequest {
    std::optional<QString> description;
    std::optional<QString> dueAt;
    qint64 expectedRevision = 0;
    QString notes;
    QString priority;
    std::optional<QString> title;
};

struct TaskRoutingPolicyCreateRequest {
    bool autoApply = false;
    QString description;
    QString name;
    QString policyCode;
    QString scopeType;
    QString scopeUuid;
    QString sourceResource;
    QString strategy;
    QString targetAssigneeType;
    QString targetAssigneeUuid;
    QString tenantId;
};

struct TaskQueueCreateRequest {
    QString description;
    std::optional<QString> eligibilityWorkgroupUuid;
    QString name;
    QString queueCode;
    QString requiredPermissionCode;
    QString scopeType;
    QString scopeUuid;
    QString tenantId;
};

// One participant of an advanced assignment.
struct TaskParticipantEntry {
    QString assigneeType;
    QString assigneeUuid;
    int sequenceOrder = 1;
    bool isRequired = true;
    Json toJson() const;
};

// The client of the back end's task API. Tasks it receives are kept in the
// process-wide cache (under their own tenant) so that writes know the
// revision, failed reads can fall back and offline completions are queued.
// It never clears the My Work cache: its callers do.
class PlatformTaskService {
public:
    struct Options {
        std::optional<PlatformApiClient> apiClient;
        // Whether the device is offline now; by default the process-wide
        // connectivity monitor.
        std::function<bool()> isOffline;
    };

    explicit PlatformTaskService(Options options = {});

    QCoro::Task<PlatformTaskModel> getTaskDetail(QString taskId);
    QCoro::Task<PlatformTaskModel> claimTask(QString taskId, std::optional<qint64> expectedRevision = std::nullopt);
    QCoro::Task<PlatformTaskModel> releaseClaim(QString taskId);
    QCoro::Task<PlatformTaskModel> startTask(QString taskId, qint64 expectedRevision);
    QCoro::Task<PlatformTaskModel> restoreTask(QString taskId, qint64 expectedRevision);
    // Offline: queued for later and answered as pending (status unchanged,
    // "COMPLETE" among the pending actions), never as completed.
    QCoro::Task<PlatformTaskModel> completeTask(QString taskId, std::optional<QString> remarks = std::nullopt,
                                                std::optional<Json> completionData = std::nullopt);
    QCoro::Task<TaskParticipantModel> claimTaskParticipant(QString taskId, QString participantId);
    QCoro::Task<TaskParticipantModel> releaseTaskParticipant(QString taskId, QString participantId);
    // An accepted completion answered without its task reloads the task.
    QCoro::Task<PlatformTaskModel> completeTaskParticipant(QString taskId, QString participantId, QString remarks = {},
                                                           std::optional<Json> completionData = std::nullopt);
    QCoro::Task<TaskWatcherModel> watchTask(QString taskId);
    QCoro::Task<bool> unwatchTask(QString taskId);
    QCoro::Task<TaskDelegationModel> revokeDelegation(QString taskId, QString reason);
    QCoro::Task<TaskCommentModel> addComment(QString taskId, QString body);
    QCoro::Task<> deleteComments(QString taskId, QStringList commentIds);
    QCoro::Task<TaskChecklistItemModel> addChecklistItem(QString taskId, QString title);
    QCoro::Task<TaskChecklistItemModel> setChecklistItemCompleted(QString taskId, QString itemId, bool completed);
    QCoro::Task<TaskChecklistItemModel> removeChecklistItem(QString taskId, QString itemId);
    // `role`: the attachment role the file takes on the task ("GENERAL" unless a contract asks for another).
    QCoro::Task<TaskAttachmentModel> uploadAndAttachFile(QString taskId, QByteArray bytes, QString fileName,
                                                         QString role = QStringLiteral("GENERAL"));
    QCoro::Task<TaskAttachmentModel> attachFileReference(QString taskId, QString fileId,
                                                         std::optional<QString> tenantId = std::nullopt,
                                                         QString role = QStringLiteral("GENERAL"));
    QCoro::Task<TaskAttachmentModel> removeAttachment(QString taskId, QString attachmentId);
    // Only a path on the API origin ("/..." but not "//...") is fetched.
    QCoro::Task<QByteArray> downloadAttachmentBytes(QString path, std::optional<QString> tenantId = std::nullopt);
    QCoro::Task<TaskOpenTargetModel> resolveOpenTarget(QString taskId);
    QCoro::Task<std::vector<TaskReminderModel>> getTaskReminders(QString taskId);
    QCoro::Task<std::vector<TaskRoutingPolicyModel>> getRoutingPolicies(std::optional<QString> sourceResource = std::nullopt);
    QCoro::Task<std::vector<TaskQueueModel>> getTaskQueues(bool eligibleOnly = false);

    // Throws std::invalid_argument (nothing sent) when the arguments do not
    // name exactly one way of assigning. Not cached.
    QCoro::Task<PlatformTaskModel> createTask(TaskCreateRequest request);
    QCoro::Task<PlatformTaskModel> reassignTask(QString taskId, TaskReassignRequest request);
    QCoro::Task<PlatformTaskModel> routeTaskByPolicy(QString taskId, QString routingPolicyUuid, QString reason = {},
                                                     QString notes = {}, std::optional<QString> tenantId = std::nullopt);
    // `expiresAt` is an ISO-8601 moment with its zone.
    QCoro::Task<TaskDelegationModel> delegateTask(QString taskId, QString delegateeUuid,
                                                  std::optional<QString> expiresAt = std::nullopt, QString reason = {});
    QCoro::Task<PlatformTaskModel> updateTask(QString taskId, TaskUpdateRequest request);
    QCoro::Task<PlatformTaskModel> voidTask(QString taskId, qint64 expectedRevision, QString reason);
    QCoro::Task<PlatformTaskModel> configureAdvancedAssignment(QString taskId, QString mode,
                                                               std::vector<TaskParticipantEntry> participants);
    // `remindAt` is sent in UTC.
    QCoro::Task<TaskReminderModel> createTaskReminder(QString taskId, std::optional<int> offsetMinutes,
                                                      std::optional<QDateTime> remindAt = std::nullopt,
                                                      std::optional<QString> tenantId = std::nullopt);
    // Throws std::invalid_argument for an empty reminder id, before sending.
    QCoro::Task<bool> deleteTaskReminder(QString taskId, QString reminderId);
    QCoro::Task<TaskRoutingPolicyModel> createRoutingPolicy(TaskRoutingPolicyCreateRequest request);
    QCoro::Task<TaskRoutingPolicyModel> updateRoutingPolicy(QString policyId, bool active);
    QCoro::Task<TaskQueueModel> createTaskQueue(TaskQueueCreateRequest request);
    QCoro::Task<TaskQueueModel> updateTaskQueue(QString queueId, bool active);

    // "X-Tenant-Id" and the facility scope's headers; throws without a tenant.
    static HttpHeaders tenantHeaders(const std::optional<QString>& tenantId = std::nullopt);
    static QString taskCacheKey(const QString& tenantId, const QString& taskId);
    // The cached task for the context's tenant.
    static std::optional<PlatformTaskModel> findCachedTask(const QString& taskId);
    static std::optional<PlatformTaskModel> findCachedTask(const QString& tenantId, const QString& taskId);
    static void cacheTask(const PlatformTaskModel& task);

private:
    QCoro::Task<Json> send(EndpointDescriptor endpoint, RequestArgs args, bool objectRequired = true,
                           std::optional<QString> tenantId = std::nullopt);
    QCoro::Task<PlatformTaskModel> sendForTask(EndpointDescriptor endpoint, RequestArgs args, bool cache);
    // Reminder and delegation writes raise the task's revision without
    // answering with the task: a cached copy is read again (dropped when that
    // fails) so that a later write does not send a stale revision.
    QCoro::Task<> refreshCachedTask(QString taskId, std::optional<QString> tenantId);
    QCoro::Task<Json> sendList(EndpointDescriptor endpoint, RequestArgs args);
    PlatformTaskModel enqueueOfflineCompletion(const QString& taskId, const QString& tenant, const Json& body);

    PlatformApiClient client_;
    std::function<bool()> isOffline_;
};

// Transport failures (time-out, refused or dropped connection, 5xx) let a
// read fall back to its cached copy; refusals and unreadable answers do not.
bool isTransportFailure(const NuvraApiException& error);

}  // namespace nuvra
