/*
 * Holds a task as plain values together with the checks that screens make on it. fromJson fills
 * the members, and copyWith derives a changed copy. Two independent sources drive the checks: the
 * can methods look only at availableActions, while the completed, cancelled, voided and terminal
 * checks look only at status. Neither is derived from the other, so a caller that changes one
 * locally must not expect the other to follow.
 */
#pragma once

#include "platform/common/json.h"
#include "platform/tasks/models/task_sub_records.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra {

// One task as the back end answers it; permission flags come only from
// `available_actions`. Immutable: change it through copyWith.
struct PlatformTaskModel {
    QString uuid;
    QString tenantId;
    QString taskNumber;
    // The defaults here and below apply to a model built without JSON, so such a task is an open
    // facility resource task of normal priority.
    QString taskKind = QStringLiteral("RESOURCE");
    qint64 revision = 1;
    bool advancedAssignmentEnabled = false;
    QString assignmentMode = QStringLiteral("ANY_ONE");
    QString scopeType = QStringLiteral("FACILITY");
    std::optional<QString> scopeUuid;
    QString sourceApplication;
    QString sourceResource;
    QString sourceUuid;
    QString sourceDisplayCode;
    QString routeKey;
    QString title;
    QString description;
    QString priority = QStringLiteral("NORMAL");
    QString status = QStringLiteral("OPEN");
    // The times are text, so operator== compares their spelling: the same instant written with
    // another offset counts as different.
    std::optional<QString> dueAt;
    std::optional<QString> startedAt;
    std::optional<QString> completedAt;
    std::optional<QString> cancelledAt;
    QString notes;
    QString voidReason;
    std::optional<QString> voidedByUserUuid;
    std::optional<QString> voidedAt;
    QString previousStatus;
    std::optional<QString> createdByUserUuid;
    // Starts as an empty object because a default-constructed Json is null, and null does not
    // compare equal to {}.
    Json completionContract = Json::object();
    Json completionData = Json::object();
    Json metadata = Json::object();
    std::vector<TaskObjectLinkModel> objectLinks;
    std::optional<TaskAssignmentModel> activeAssignment;
    std::vector<TaskParticipantModel> participants;
    Json participantProgress = Json::object();
    bool isGroupTask = false;
    bool isQueueTask = false;
    bool isDelegatedToMe = false;
    bool isClaimedByMe = false;
    QString claimedByOtherDisplay;
    std::vector<TaskHistoryItemModel> historyRecords;
    std::vector<TaskCommentModel> comments;
    std::vector<TaskAttachmentModel> attachments;
    std::vector<TaskChecklistItemModel> checklist;
    std::vector<TaskWatcherModel> watchers;
    bool isWatching = false;
    // Empty by default, so a task without listed actions permits nothing.
    QStringList availableActions;
    std::optional<QString> viewerLastSeenAt;
    std::vector<TaskActivityModel> activity;
    std::optional<TaskDelegationModel> activeDelegation;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    // Never fails on an object.
    static PlatformTaskModel fromJson(const Json& json);

    PlatformTaskModel copyWith(std::optional<QString> newStatus = std::nullopt, std::optional<Json> newMetadata = std::nullopt,
                               std::optional<std::vector<TaskCommentModel>> newComments = std::nullopt,
                               std::optional<std::vector<TaskChecklistItemModel>> newChecklist = std::nullopt) const;

    // Matches the whole name, case included. With ["CLAIM", "START"], canClaim and canStart are
    // true and canVoid is false.
    bool allows(const char* action) const { return availableActions.contains(QLatin1String(action)); }
    bool canClaim() const { return allows("CLAIM"); }
    bool canComplete() const { return allows("COMPLETE"); }
    bool canUpdate() const { return allows("UPDATE"); }
    bool canRestore() const { return allows("RESTORE"); }
    bool canVoid() const { return allows("VOID"); }
    bool canRelease() const { return allows("RELEASE"); }
    bool canStart() const { return allows("START"); }
    bool isResource() const { return taskKind == QLatin1String("RESOURCE"); }

    // Any key at all makes this true, so {"required_fields": []} counts as a contract although it
    // requires no field.
    bool hasCompletionContract() const { return !completionContract.empty(); }
    bool requireChecklistComplete() const;
    std::vector<Json> requiredFields() const;
    QStringList requiredAttachmentRoles() const;
    bool hasPrimaryObjectLink() const;
    bool isCompleted() const { return status == QLatin1String("COMPLETED"); }
    bool isCancelled() const { return status == QLatin1String("CANCELLED"); }
    bool isVoided() const { return status == QLatin1String("VOIDED"); }
    // Goes by status alone; a set completedAt, cancelledAt or voidedAt does not make a task
    // terminal.
    bool isTerminal() const { return isCompleted() || isCancelled() || isVoided(); }

    // Compares every member, sub-records and raw JSON included, so a new member takes part by
    // itself but its type needs an operator== too.
    bool operator==(const PlatformTaskModel&) const = default;
};

// The metadata key under which the client marks actions queued while offline.
inline constexpr char kOfflinePendingActionsKey[] = "_offline_pending_actions";

}  // namespace nuvra
