#include "platform/tasks/models/task_sub_records.h"

#include "platform/tasks/models/task_json_reading.h"

#include <QVariantMap>

namespace nuvra {

using namespace task_json;

TaskParticipantModel TaskParticipantModel::fromJson(const Json& json) {
    TaskParticipantModel p;
    p.uuid = text(json, "uuid");
    p.tenantId = text(json, "tenant_id");
    p.assigneeType = text(json, "assignee_type", p.assigneeType);
    p.assigneeUuid = text(json, "assignee_uuid");
    p.displayName = text(json, "assignee_display_name");
    if (p.displayName.isEmpty()) p.displayName = text(json, "assignee_display_snapshot");
    p.sequenceOrder = integer(json, "sequence_order", p.sequenceOrder);
    p.isRequired = flag(json, "is_required", true);
    p.state = text(json, "state", p.state);
    p.isActive = flag(json, "is_active", true);
    p.isClaimedByMe = flag(json, "is_claimed_by_me", false);
    p.canClaim = flag(json, "can_claim", false);
    p.canComplete = flag(json, "can_complete", false);
    return p;
}

bool TaskParticipantModel::isActionable() const { return state == QLatin1String("ACTIVE") || state == QLatin1String("CLAIMED"); }

TaskAssignmentModel TaskAssignmentModel::fromJson(const Json& json) {
    return {text(json, "tenant_id"), text(json, "assignee_display_name"), text(json, "notes")};
}

TaskDelegationModel TaskDelegationModel::fromJson(const Json& json) {
    return {text(json, "delegatee_id"), text(json, "delegatee_display"), optionalText(json, "expires_at"), text(json, "reason")};
}

TaskActivityModel TaskActivityModel::fromJson(const Json& json) {
    return {text(json, "type"), text(json, "action"), optionalText(json, "actor_user_uuid"), text(json, "summary"),
            text(json, "occurred_at")};
}

TaskWatcherModel TaskWatcherModel::fromJson(const Json& json) {
    return {text(json, "user_uuid"), text(json, "user_display_snapshot")};
}

TaskChecklistItemModel TaskChecklistItemModel::fromJson(const Json& json) {
    return {text(json, "uuid"), text(json, "title"), integer(json, "sort_order", 0), flag(json, "is_completed", false)};
}

TaskAttachmentModel TaskAttachmentModel::fromJson(const Json& json) {
    TaskAttachmentModel a;
    a.uuid = text(json, "uuid");
    a.fileUuid = text(json, "file_uuid");
    a.role = text(json, "role", a.role);
    a.filenameSnapshot = text(json, "filename_snapshot");
    a.mimeTypeSnapshot = text(json, "mime_type_snapshot");
    a.fileSizeBytesSnapshot = integer(json, "file_size_bytes_snapshot", 0);
    a.downloadPath = text(json, "download_path");
    a.isActive = flag(json, "is_active", true);
    return a;
}

QVariantMap TaskAttachmentModel::toViewerMap() const {
    const QString size = fileSizeBytesSnapshot > 0 ? QString::number(fileSizeBytesSnapshot) + QStringLiteral(" B") : QString();
    return {{QStringLiteral("uuid"), fileUuid},
            {QStringLiteral("name"), filenameSnapshot},
            {QStringLiteral("mime_type"), mimeTypeSnapshot},
            {QStringLiteral("size"), size},
            {QStringLiteral("download_url"), downloadPath}};
}

Json TaskAttachmentModel::toViewerJson() const {
    Json map = Json::object();
    const QVariantMap viewer = toViewerMap();
    for (auto it = viewer.constBegin(); it != viewer.constEnd(); ++it)
        map[toStdString(it.key())] = toStdString(it.value().toString());
    return map;
}

TaskCommentModel TaskCommentModel::fromJson(const Json& json) {
    return {text(json, "uuid"), text(json, "author_user_uuid"),   text(json, "author_display_snapshot"),
            text(json, "body"), optionalText(json, "created_at"), flag(json, "is_deleted", false)};
}

TaskObjectLinkModel TaskObjectLinkModel::fromJson(const Json& json) {
    return {text(json, "resource_key"), text(json, "resource_uuid"), text(json, "relation_type", QStringLiteral("RELATED")),
            text(json, "display_code_snapshot"), text(json, "display_title_snapshot")};
}

}  // namespace nuvra
