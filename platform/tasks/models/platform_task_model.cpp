#include "platform/tasks/models/platform_task_model.h"

#include "platform/tasks/models/task_json_reading.h"

namespace nuvra {

using namespace task_json;

PlatformTaskModel PlatformTaskModel::fromJson(const Json& json) {
    PlatformTaskModel t;
    t.uuid = text(json, "uuid");
    t.tenantId = text(json, "tenant_id");
    t.taskNumber = text(json, "task_number");
    t.taskKind = text(json, "task_kind", t.taskKind);
    t.revision = integer(json, "revision", 1);
    t.advancedAssignmentEnabled = flag(json, "advanced_assignment_enabled", false);
    t.assignmentMode = text(json, "assignment_mode", t.assignmentMode);
    t.scopeType = text(json, "scope_type", t.scopeType);
    t.scopeUuid = optionalText(json, "scope_uuid");
    t.sourceApplication = text(json, "source_application");
    t.sourceResource = text(json, "source_resource");
    t.sourceUuid = text(json, "source_uuid");
    t.sourceDisplayCode = text(json, "source_display_code");
    t.routeKey = text(json, "route_key");
    t.title = text(json, "title");
    t.description = text(json, "description");
    t.priority = text(json, "priority", t.priority);
    t.status = text(json, "status", t.status);
    t.dueAt = optionalText(json, "due_at");
    t.startedAt = optionalText(json, "started_at");
    t.completedAt = optionalText(json, "completed_at");
    t.cancelledAt = optionalText(json, "cancelled_at");
    t.notes = text(json, "notes");
    t.voidReason = text(json, "void_reason");
    t.voidedByUserUuid = optionalText(json, "voided_by_user_uuid");
    t.voidedAt = optionalText(json, "voided_at");
    t.previousStatus = text(json, "previous_status");
    t.createdByUserUuid = optionalText(json, "created_by_user_uuid");
    t.completionContract = map(json, "completion_contract");
    t.completionData = map(json, "completion_data");
    t.metadata = map(json, "metadata");
    t.objectLinks = records<TaskObjectLinkModel>(json, "object_links");
    t.activeAssignment = record<TaskAssignmentModel>(json, "active_assignment");
    t.participants = records<TaskParticipantModel>(json, "participants");
    t.participantProgress = map(json, "participant_progress");
    t.isGroupTask = flag(json, "is_group_task", false);
    t.isQueueTask = flag(json, "is_queue_task", false);
    t.isDelegatedToMe = flag(json, "is_delegated_to_me", false);
    t.isClaimedByMe = flag(json, "is_claimed_by_me", false);
    t.claimedByOtherDisplay = text(json, "claimed_by_other_display");
    t.historyRecords = records<TaskHistoryItemModel>(json, "history_records");
    t.comments = records<TaskCommentModel>(json, "comments");
    t.attachments = records<TaskAttachmentModel>(json, "attachments");
    t.checklist = records<TaskChecklistItemModel>(json, "checklist");
    t.watchers = records<TaskWatcherModel>(json, "watchers");
    t.isWatching = flag(json, "is_watching", false);
    t.availableActions = textList(json, "available_actions");
    t.viewerLastSeenAt = optionalText(json, "viewer_last_seen_at");
    t.activity = records<TaskActivityModel>(json, "activity");
    t.activeDelegation = record<TaskDelegationModel>(json, "active_delegation");
    t.createdAt = optionalText(json, "created_at");
    t.updatedAt = optionalText(json, "updated_at");
    return t;
}

PlatformTaskModel PlatformTaskModel::copyWith(std::optional<QString> newStatus, std::optional<Json> newMetadata,
                                              std::optional<std::vector<TaskCommentModel>> newComments,
                                              std::optional<std::vector<TaskChecklistItemModel>> newChecklist) const {
    PlatformTaskModel copy = *this;
    if (newStatus) copy.status = std::move(*newStatus);
    if (newMetadata) copy.metadata = std::move(*newMetadata);
    if (newComments) copy.comments = std::move(*newComments);
    if (newChecklist) copy.checklist = std::move(*newChecklist);
    return copy;
}

bool PlatformTaskModel::requireChecklistComplete() const {
    const Json* value = findMember(completionContract, "require_checklist_complete");
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

std::vector<Json> PlatformTaskModel::requiredFields() const {
    std::vector<Json> fields;
    const Json* list = findMember(completionContract, "required_fields");
    if (list == nullptr || !list->is_array()) return fields;
    for (const Json& field : *list) {
        if (field.is_object()) fields.push_back(field);
    }
    return fields;
}

QStringList PlatformTaskModel::requiredAttachmentRoles() const {
    return textList(completionContract, "required_attachment_roles");
}

bool PlatformTaskModel::hasPrimaryObjectLink() const {
    for (const auto& link : objectLinks) {
        if (link.relationType == QLatin1String("PRIMARY")) return true;
    }
    return false;
}

}  // namespace nuvra
