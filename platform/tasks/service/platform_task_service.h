#pragma once

#include "platform/network/http_headers.h"
#include "platform/network/platform_api_client.h"
#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/models/task_lookup_records.h"
#include "platform/tasks/models/task_reminder_model.h"

#include <QCoro/QCoroTask>

#include <QByteArray>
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
    QCoro::Task<TaskAttachmentModel> uploadAndAttachFile(QString taskId, QByteArray bytes, QString fileName);
    QCoro::Task<TaskAttachmentModel> attachFileReference(QString taskId, QString fileId,
                                                         std::optional<QString> tenantId = std::nullopt);
    QCoro::Task<TaskAttachmentModel> removeAttachment(QString taskId, QString attachmentId);
    // Only a path on the API origin ("/..." but not "//...") is fetched.
    QCoro::Task<QByteArray> downloadAttachmentBytes(QString path, std::optional<QString> tenantId = std::nullopt);
    QCoro::Task<TaskOpenTargetModel> resolveOpenTarget(QString taskId);
    QCoro::Task<std::vector<TaskReminderModel>> getTaskReminders(QString taskId);
    QCoro::Task<std::vector<TaskRoutingPolicyModel>> getRoutingPolicies(std::optional<QString> sourceResource = std::nullopt);
    QCoro::Task<std::vector<TaskQueueModel>> getTaskQueues(bool eligibleOnly = false);

    // "X-Tenant-Id" and the facility scope's headers; throws without a tenant.
    static HttpHeaders tenantHeaders(const std::optional<QString>& tenantId = std::nullopt);
    static QString taskCacheKey(const QString& tenantId, const QString& taskId);
    // The cached task for the context's tenant.
    static std::optional<PlatformTaskModel> findCachedTask(const QString& taskId);
    static void cacheTask(const PlatformTaskModel& task);

private:
    QCoro::Task<Json> send(EndpointDescriptor endpoint, RequestArgs args, bool objectRequired = true,
                           std::optional<QString> tenantId = std::nullopt);
    QCoro::Task<PlatformTaskModel> sendForTask(EndpointDescriptor endpoint, RequestArgs args, bool cache);
    QCoro::Task<Json> sendList(EndpointDescriptor endpoint, RequestArgs args);
    PlatformTaskModel enqueueOfflineCompletion(const QString& taskId, const QString& tenant, const Json& body);

    PlatformApiClient client_;
    std::function<bool()> isOffline_;
};

// Transport failures (time-out, refused or dropped connection, 5xx) let a
// read fall back to its cached copy; refusals and unreadable answers do not.
bool isTransportFailure(const NuvraApiException& error);

}  // namespace nuvra
