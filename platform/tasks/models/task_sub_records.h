#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace nuvra {

// The records a task carries inside its own answer; each keeps only the wire
// keys the screens read.

struct TaskParticipantModel {
    QString uuid;
    QString tenantId;
    QString assigneeType = QStringLiteral("USER_ACCOUNT");
    QString assigneeUuid;
    QString displayName;
    qint64 sequenceOrder = 1;
    bool isRequired = true;
    QString state = QStringLiteral("PENDING");
    bool isActive = true;
    bool isClaimedByMe = false;
    bool canClaim = false;
    bool canComplete = false;

    static TaskParticipantModel fromJson(const Json& json);
    bool isActionable() const;
    bool isClaimed() const { return state == QLatin1String("CLAIMED"); }
    bool operator==(const TaskParticipantModel&) const = default;
};

struct TaskAssignmentModel {
    QString tenantId;
    QString assigneeDisplayName;
    QString notes;

    static TaskAssignmentModel fromJson(const Json& json);
    bool operator==(const TaskAssignmentModel&) const = default;
};

struct TaskDelegationModel {
    QString delegateeId;
    QString delegateeDisplay;
    std::optional<QString> expiresAt;
    QString reason;

    static TaskDelegationModel fromJson(const Json& json);
    bool operator==(const TaskDelegationModel&) const = default;
};

// Kept for its place in the list only; the screens read none of its keys.
struct TaskHistoryItemModel {
    static TaskHistoryItemModel fromJson(const Json&) { return {}; }
    bool operator==(const TaskHistoryItemModel&) const = default;
};

struct TaskActivityModel {
    QString type;
    QString action;
    std::optional<QString> actorUserUuid;
    QString summary;
    QString occurredAt;
    QString actorDisplay{};

    static TaskActivityModel fromJson(const Json& json);
    bool operator==(const TaskActivityModel&) const = default;
};

struct TaskWatcherModel {
    QString userUuid;
    QString userDisplaySnapshot;

    static TaskWatcherModel fromJson(const Json& json);
    bool operator==(const TaskWatcherModel&) const = default;
};

struct TaskChecklistItemModel {
    QString uuid;
    QString title;
    qint64 sortOrder = 0;
    bool isCompleted = false;

    static TaskChecklistItemModel fromJson(const Json& json);
    bool operator==(const TaskChecklistItemModel&) const = default;
};

struct TaskAttachmentModel {
    QString uuid;
    QString fileUuid;
    QString role = QStringLiteral("GENERAL");
    QString filenameSnapshot;
    QString mimeTypeSnapshot;
    qint64 fileSizeBytesSnapshot = 0;
    QString downloadPath;
    bool isActive = true;

    static TaskAttachmentModel fromJson(const Json& json);
    // The map the attachment viewer downloads from: "uuid" (the file's uuid),
    // "name", "mime_type", "size" ("<bytes> B", empty when unknown), "download_url".
    QVariantMap toViewerMap() const;
    // The same map in the form the design system's download takes.
    Json toViewerJson() const;
    bool operator==(const TaskAttachmentModel&) const = default;
};

struct TaskCommentModel {
    QString uuid;
    QString authorUserUuid;
    QString authorDisplaySnapshot;
    QString body;
    std::optional<QString> createdAt;
    bool isDeleted = false;

    static TaskCommentModel fromJson(const Json& json);
    bool operator==(const TaskCommentModel&) const = default;
};

struct TaskObjectLinkModel {
    QString resourceKey;
    QString resourceUuid;
    QString relationType = QStringLiteral("RELATED");
    QString displayCodeSnapshot;
    QString displayTitleSnapshot;

    static TaskObjectLinkModel fromJson(const Json& json);
    bool operator==(const TaskObjectLinkModel&) const = default;
};

}  // namespace nuvra
