/*
 * Turns a task's JSON into a PlatformTaskModel and answers questions about it. One table pairs
 * each JSON key with a member and a reading rule, and fromJson hands that table to the shared
 * record reader. The completion contract is kept as raw JSON, so the methods about required
 * fields, attachment roles and the checklist interpret it on each call and must cope with missing
 * or oddly typed entries.
 */
#include "platform/tasks/models/platform_task_model.h"

#include "platform/common/json_record_fields.h"
#include "platform/tasks/models/task_json_reading.h"

namespace nuvra {

using namespace task_json;

namespace {

using Task = PlatformTaskModel;
// Every member of the struct has a row here. A new member needs one as well, or fromJson will not
// read it. The rule has to suit the member's type: optionalText goes with std::optional<QString>,
// record with an optional sub-record, records with a vector, and map with a Json member. Times use
// optionalText, so they stay the text that was received and are not parsed here.
constexpr auto kTaskFields = jsonFields(
    jsonField("uuid", &Task::uuid, fieldrule::text), jsonField("tenant_id", &Task::tenantId, fieldrule::text),
    jsonField("task_number", &Task::taskNumber, fieldrule::text), jsonField("task_kind", &Task::taskKind, fieldrule::text),
    jsonField("revision", &Task::revision, fieldrule::integer),
    jsonField("advanced_assignment_enabled", &Task::advancedAssignmentEnabled, fieldrule::flag),
    jsonField("assignment_mode", &Task::assignmentMode, fieldrule::text),
    jsonField("scope_type", &Task::scopeType, fieldrule::text),
    jsonField("scope_uuid", &Task::scopeUuid, fieldrule::optionalText),
    jsonField("source_application", &Task::sourceApplication, fieldrule::text),
    jsonField("source_resource", &Task::sourceResource, fieldrule::text),
    jsonField("source_uuid", &Task::sourceUuid, fieldrule::text),
    jsonField("source_display_code", &Task::sourceDisplayCode, fieldrule::text),
    jsonField("route_key", &Task::routeKey, fieldrule::text), jsonField("title", &Task::title, fieldrule::text),
    jsonField("description", &Task::description, fieldrule::text), jsonField("priority", &Task::priority, fieldrule::text),
    jsonField("status", &Task::status, fieldrule::text), jsonField("due_at", &Task::dueAt, fieldrule::optionalText),
    jsonField("started_at", &Task::startedAt, fieldrule::optionalText),
    jsonField("completed_at", &Task::completedAt, fieldrule::optionalText),
    jsonField("cancelled_at", &Task::cancelledAt, fieldrule::optionalText), jsonField("notes", &Task::notes, fieldrule::text),
    jsonField("void_reason", &Task::voidReason, fieldrule::text),
    jsonField("voided_by_user_uuid", &Task::voidedByUserUuid, fieldrule::optionalText),
    jsonField("voided_at", &Task::voidedAt, fieldrule::optionalText),
    jsonField("previous_status", &Task::previousStatus, fieldrule::text),
    jsonField("created_by_user_uuid", &Task::createdByUserUuid, fieldrule::optionalText),
    jsonField("completion_contract", &Task::completionContract, fieldrule::map),
    jsonField("completion_data", &Task::completionData, fieldrule::map), jsonField("metadata", &Task::metadata, fieldrule::map),
    jsonField("object_links", &Task::objectLinks, fieldrule::records<TaskObjectLinkModel>),
    jsonField("active_assignment", &Task::activeAssignment, fieldrule::record<TaskAssignmentModel>),
    jsonField("participants", &Task::participants, fieldrule::records<TaskParticipantModel>),
    jsonField("participant_progress", &Task::participantProgress, fieldrule::map),
    jsonField("is_group_task", &Task::isGroupTask, fieldrule::flag),
    jsonField("is_queue_task", &Task::isQueueTask, fieldrule::flag),
    jsonField("is_delegated_to_me", &Task::isDelegatedToMe, fieldrule::flag),
    jsonField("is_claimed_by_me", &Task::isClaimedByMe, fieldrule::flag),
    jsonField("claimed_by_other_display", &Task::claimedByOtherDisplay, fieldrule::text),
    jsonField("history_records", &Task::historyRecords, fieldrule::records<TaskHistoryItemModel>),
    jsonField("comments", &Task::comments, fieldrule::records<TaskCommentModel>),
    jsonField("attachments", &Task::attachments, fieldrule::records<TaskAttachmentModel>),
    jsonField("checklist", &Task::checklist, fieldrule::records<TaskChecklistItemModel>),
    jsonField("watchers", &Task::watchers, fieldrule::records<TaskWatcherModel>),
    jsonField("is_watching", &Task::isWatching, fieldrule::flag),
    jsonField("available_actions", &Task::availableActions, fieldrule::textList),
    jsonField("viewer_last_seen_at", &Task::viewerLastSeenAt, fieldrule::optionalText),
    jsonField("activity", &Task::activity, fieldrule::records<TaskActivityModel>),
    jsonField("active_delegation", &Task::activeDelegation, fieldrule::record<TaskDelegationModel>),
    jsonField("created_at", &Task::createdAt, fieldrule::optionalText),
    jsonField("updated_at", &Task::updatedAt, fieldrule::optionalText));

}  // namespace

PlatformTaskModel PlatformTaskModel::fromJson(const Json& json) { return readJsonRecord<PlatformTaskModel>(json, kTaskFields); }

// An argument left out keeps the current value, while an empty one replaces it: passing an empty
// vector as newComments removes the comments. Nothing else is adjusted to match. A copy given
// status "COMPLETED" is terminal at once, yet completedAt and revision are unchanged, and
// canComplete still follows the availableActions of the original until the task is read again.
PlatformTaskModel PlatformTaskModel::copyWith(std::optional<QString> newStatus, std::optional<Json> newMetadata,
                                              std::optional<std::vector<TaskCommentModel>> newComments,
                                              std::optional<std::vector<TaskChecklistItemModel>> newChecklist) const {
    PlatformTaskModel copy = *this;
    // The arguments are taken by value, so moving out of them leaves the caller's objects alone.
    if (newStatus) copy.status = std::move(*newStatus);
    if (newMetadata) copy.metadata = std::move(*newMetadata);
    if (newComments) copy.comments = std::move(*newComments);
    if (newChecklist) copy.checklist = std::move(*newChecklist);
    return copy;
}

// Only a JSON true counts. A missing key, the string "true" or the number 1 all give false.
bool PlatformTaskModel::requireChecklistComplete() const {
    const Json* value = findMember(completionContract, "require_checklist_complete");
    // The type is tested first because get<bool>() throws on a value that is not a boolean.
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

// Gives the object entries of the contract's list in their order and skips the rest: [{"key":
// "a"}, "b", null] yields one entry. A missing key or a value that is not an array yields an empty
// list, the same as a contract that requires nothing. The entries are copies, so they may outlive
// the model.
std::vector<Json> PlatformTaskModel::requiredFields() const {
    std::vector<Json> fields;
    const Json* list = findMember(completionContract, "required_fields");
    if (list == nullptr || !list->is_array()) return fields;
    for (const Json& field : *list) {
        if (field.is_object()) fields.push_back(field);
    }
    return fields;
}

// Read from the contract anew on each call, so a caller that loops over the roles should hold on
// to the result.
QStringList PlatformTaskModel::requiredAttachmentRoles() const {
    return textList(completionContract, "required_attachment_roles");
}

// The relation type must match "PRIMARY" exactly, upper case included. A task without links gives
// false, and one match is enough however many there are.
bool PlatformTaskModel::hasPrimaryObjectLink() const {
    for (const auto& link : objectLinks) {
        if (link.relationType == QLatin1String("PRIMARY")) return true;
    }
    return false;
}

}  // namespace nuvra
