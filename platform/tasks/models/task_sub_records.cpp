/*
 * Reads the records nested inside a task and prepares attachments for the viewer. Each fromJson
 * hands a constant table of key, member and rule to readJsonRecord, and a missing or null key
 * leaves the default declared in the struct. Only the participant does more after its table, and
 * only the attachment has an output side, where toViewerJson is built on toViewerMap. The keys are
 * wire names and need not match the member names, so renaming a member must leave its key string
 * alone.
 */
#include "platform/tasks/models/task_sub_records.h"

#include "platform/common/json_record_fields.h"
#include "platform/tasks/models/task_json_reading.h"

#include <QVariantMap>

namespace nuvra {

using namespace task_json;

namespace {

// The display name falls back to the snapshot after the table.
using Participant = TaskParticipantModel;
// The flags default in different directions. With {} a participant is required and active but can
// neither claim nor complete, so permissions have to be granted by an explicit JSON true. A
// sequence_order that is not a whole number stays at 1.
constexpr auto kParticipantFields = jsonFields(
    jsonField("uuid", &Participant::uuid, fieldrule::text), jsonField("tenant_id", &Participant::tenantId, fieldrule::text),
    jsonField("assignee_type", &Participant::assigneeType, fieldrule::text),
    jsonField("assignee_uuid", &Participant::assigneeUuid, fieldrule::text),
    jsonField("assignee_display_name", &Participant::displayName, fieldrule::text),
    jsonField("sequence_order", &Participant::sequenceOrder, fieldrule::integer),
    jsonField("is_required", &Participant::isRequired, fieldrule::flag), jsonField("state", &Participant::state, fieldrule::text),
    jsonField("is_active", &Participant::isActive, fieldrule::flag),
    jsonField("is_claimed_by_me", &Participant::isClaimedByMe, fieldrule::flag),
    jsonField("can_claim", &Participant::canClaim, fieldrule::flag),
    jsonField("can_complete", &Participant::canComplete, fieldrule::flag));

using Assignment = TaskAssignmentModel;
// These members have empty defaults, so an assignment object without known keys still gives a
// record, one with empty texts.
constexpr auto kAssignmentFields =
    jsonFields(jsonField("tenant_id", &Assignment::tenantId, fieldrule::text),
               jsonField("assignee_display_name", &Assignment::assigneeDisplayName, fieldrule::text),
               jsonField("notes", &Assignment::notes, fieldrule::text));

using Delegation = TaskDelegationModel;
// expires_at stays text as sent and is not checked as a date. None means no expiry was given,
// which an empty string could not tell apart from a blank value. A numeric delegatee_id such as 4
// becomes "4".
constexpr auto kDelegationFields = jsonFields(jsonField("delegatee_id", &Delegation::delegateeId, fieldrule::text),
                                              jsonField("delegatee_display", &Delegation::delegateeDisplay, fieldrule::text),
                                              jsonField("expires_at", &Delegation::expiresAt, fieldrule::optionalText),
                                              jsonField("reason", &Delegation::reason, fieldrule::text));

using Activity = TaskActivityModel;
// actor_user_uuid is optional while actor_display is plain text, so an activity without a user is
// told by the missing uuid, not by the name.
constexpr auto kActivityFields = jsonFields(
    jsonField("type", &Activity::type, fieldrule::text), jsonField("action", &Activity::action, fieldrule::text),
    jsonField("actor_user_uuid", &Activity::actorUserUuid, fieldrule::optionalText),
    jsonField("actor_display", &Activity::actorDisplay, fieldrule::text),
    jsonField("summary", &Activity::summary, fieldrule::text), jsonField("occurred_at", &Activity::occurredAt, fieldrule::text));

using Watcher = TaskWatcherModel;
// Both values are text, so a watcher sent without a display snapshot has an empty name and is
// still kept.
constexpr auto kWatcherFields = jsonFields(jsonField("user_uuid", &Watcher::userUuid, fieldrule::text),
                                           jsonField("user_display_snapshot", &Watcher::userDisplaySnapshot, fieldrule::text));

using ChecklistItem = TaskChecklistItemModel;
// A sort_order of "3" reads as 3, but 2.5 is refused and leaves 0. Reading does not sort; the
// items keep the order in which they were sent.
constexpr auto kChecklistItemFields = jsonFields(jsonField("uuid", &ChecklistItem::uuid, fieldrule::text),
                                                 jsonField("title", &ChecklistItem::title, fieldrule::text),
                                                 jsonField("sort_order", &ChecklistItem::sortOrder, fieldrule::integer),
                                                 jsonField("is_completed", &ChecklistItem::isCompleted, fieldrule::flag));

using Attachment = TaskAttachmentModel;
// An absent or unreadable file size stays 0, which toViewerMap treats as unknown.
constexpr auto kAttachmentFields = jsonFields(
    jsonField("uuid", &Attachment::uuid, fieldrule::text), jsonField("file_uuid", &Attachment::fileUuid, fieldrule::text),
    jsonField("role", &Attachment::role, fieldrule::text),
    jsonField("filename_snapshot", &Attachment::filenameSnapshot, fieldrule::text),
    jsonField("mime_type_snapshot", &Attachment::mimeTypeSnapshot, fieldrule::text),
    jsonField("file_size_bytes_snapshot", &Attachment::fileSizeBytesSnapshot, fieldrule::integer),
    jsonField("download_path", &Attachment::downloadPath, fieldrule::text),
    jsonField("is_active", &Attachment::isActive, fieldrule::flag));

using Comment = TaskCommentModel;
// is_deleted is only carried along: a deleted comment is read like the others, body included, and
// it is up to the user of the record to test the flag.
constexpr auto kCommentFields = jsonFields(
    jsonField("uuid", &Comment::uuid, fieldrule::text), jsonField("author_user_uuid", &Comment::authorUserUuid, fieldrule::text),
    jsonField("author_display_snapshot", &Comment::authorDisplaySnapshot, fieldrule::text),
    jsonField("body", &Comment::body, fieldrule::text), jsonField("created_at", &Comment::createdAt, fieldrule::optionalText),
    jsonField("is_deleted", &Comment::isDeleted, fieldrule::flag));

using ObjectLink = TaskObjectLinkModel;
// A link without relation_type is RELATED, so it never passes for a primary link by omission.
constexpr auto kObjectLinkFields =
    jsonFields(jsonField("resource_key", &ObjectLink::resourceKey, fieldrule::text),
               jsonField("resource_uuid", &ObjectLink::resourceUuid, fieldrule::text),
               jsonField("relation_type", &ObjectLink::relationType, fieldrule::text),
               jsonField("display_code_snapshot", &ObjectLink::displayCodeSnapshot, fieldrule::text),
               jsonField("display_title_snapshot", &ObjectLink::displayTitleSnapshot, fieldrule::text));

}  // namespace

TaskParticipantModel TaskParticipantModel::fromJson(const Json& json) {
    TaskParticipantModel p = readJsonRecord<TaskParticipantModel>(json, kParticipantFields);
    // Must follow the table read, which sets displayName. The snapshot is used only for an empty
    // name: "" with the snapshot "Lab" gives "Lab", while " " is kept. If both are missing the
    // name stays empty.
    if (p.displayName.isEmpty()) p.displayName = text(json, "assignee_display_snapshot");
    return p;
}

// CLAIMED counts as well as ACTIVE, so a participant remains actionable after claiming. The
// comparison is exact: the default PENDING, another code or lower-case text gives false.
bool TaskParticipantModel::isActionable() const { return state == QLatin1String("ACTIVE") || state == QLatin1String("CLAIMED"); }

TaskAssignmentModel TaskAssignmentModel::fromJson(const Json& json) {
    return readJsonRecord<TaskAssignmentModel>(json, kAssignmentFields);
}

TaskDelegationModel TaskDelegationModel::fromJson(const Json& json) {
    return readJsonRecord<TaskDelegationModel>(json, kDelegationFields);
}

TaskActivityModel TaskActivityModel::fromJson(const Json& json) {
    return readJsonRecord<TaskActivityModel>(json, kActivityFields);
}

TaskWatcherModel TaskWatcherModel::fromJson(const Json& json) { return readJsonRecord<TaskWatcherModel>(json, kWatcherFields); }

TaskChecklistItemModel TaskChecklistItemModel::fromJson(const Json& json) {
    return readJsonRecord<TaskChecklistItemModel>(json, kChecklistItemFields);
}

TaskAttachmentModel TaskAttachmentModel::fromJson(const Json& json) {
    return readJsonRecord<TaskAttachmentModel>(json, kAttachmentFields);
}

QVariantMap TaskAttachmentModel::toViewerMap() const {
    // The size is a plain byte count without scaling, so 2048 gives "2048 B". Zero and negative
    // values give an empty text instead of a misleading "0 B".
    const QString size = fileSizeBytesSnapshot > 0 ? QString::number(fileSizeBytesSnapshot) + QStringLiteral(" B") : QString();
    return {{QStringLiteral("uuid"), fileUuid},
            {QStringLiteral("name"), filenameSnapshot},
            {QStringLiteral("mime_type"), mimeTypeSnapshot},
            {QStringLiteral("size"), size},
            {QStringLiteral("download_url"), downloadPath}};
}

Json TaskAttachmentModel::toViewerJson() const {
    Json map = Json::object();
    // Built from toViewerMap so that both forms carry the same keys; a key added there appears
    // here without further change.
    const QVariantMap viewer = toViewerMap();
    // Every value in the map is a QString, so toString loses nothing. A number added to the map
    // would arrive here as text, and a list or nested map would become an empty string.
    for (auto it = viewer.constBegin(); it != viewer.constEnd(); ++it)
        map[toStdString(it.key())] = toStdString(it.value().toString());
    return map;
}

TaskCommentModel TaskCommentModel::fromJson(const Json& json) { return readJsonRecord<TaskCommentModel>(json, kCommentFields); }

TaskObjectLinkModel TaskObjectLinkModel::fromJson(const Json& json) {
    return readJsonRecord<TaskObjectLinkModel>(json, kObjectLinkFields);
}

}  // namespace nuvra
