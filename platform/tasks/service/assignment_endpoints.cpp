/*
 * Turns each assignment call into an EndpointDescriptor by building a path and handing it to one
 * of four verb helpers. Paths below a single task come from taskPath, paths of an item in another
 * collection from itemPath, and collection paths are fixed strings. Ids pass through
 * ApiPath::segment exactly once before they are joined, while fixed words go in as written.
 * Nothing is sent here and no state changes, so the functions can be called in any order.
 */
#include "platform/tasks/service/assignment_endpoints.h"

#include "platform/common/api_path.h"

#include <initializer_list>

namespace nuvra::AssignmentEndpoints {
namespace {

// Spells out the kBase prefix again instead of being built from it, as do savedViews,
// routingPolicies, queues and eligibleQueues. A new prefix has to be entered in each of these
// places.
const QString kTasks = QStringLiteral("/api/v1/assignments/tasks/");

// The four helpers differ only in the verb. Their braces fill EndpointDescriptor by position, so a
// change in its field order must be followed in all four.
EndpointDescriptor get(const QString& path) { return {path, HttpMethod::get, true, std::nullopt}; }
EndpointDescriptor post(const QString& path) { return {path, HttpMethod::post, true, std::nullopt}; }
EndpointDescriptor patch(const QString& path) { return {path, HttpMethod::patch, true, std::nullopt}; }
// `delete` is a C++ keyword, hence the name here and the underscore in the enumerator.
EndpointDescriptor remove(const QString& path) { return {path, HttpMethod::delete_, true, std::nullopt}; }

const QString kBase = QStringLiteral("/api/v1/assignments/");

// "/api/v1/assignments/<collection>/<id>/" followed by `verb/` when given.
QString itemPath(const char* collection, const QString& id, const char* verb = nullptr) {
    // Only the id is encoded; collection is trusted to be a plain Latin-1 path word. For example,
    // ("saved-views", "t 1", "set-default") gives
    // "/api/v1/assignments/saved-views/t%201/set-default/".
    QString path = kBase + QLatin1String(collection) + QLatin1Char('/') + ApiPath::segment(id) + QLatin1Char('/');
    // The null check keeps the path at one closing slash when no verb is given. An empty but
    // non-null verb would still add a second slash.
    if (verb != nullptr) path += QLatin1String(verb) + QLatin1Char('/');
    return path;
}

// ".../tasks/<task>/" followed by `rest` ("claim/", "participants/<p>/claim/").
QString taskPath(const QString& task, std::initializer_list<QString> rest = {}) {
    // Encodes the task but not the entries of `rest`, so a caller that puts an id there must
    // encode it first.
    QString path = kTasks + ApiPath::segment(task) + QLatin1Char('/');
    // Each part brings its own closing slash and so must not contain one. With an empty `rest` the
    // loop adds nothing and the path stays ".../tasks/<task>/", which detail and update use.
    for (const QString& part : rest) path += part + QLatin1Char('/');
    return path;
}

}  // namespace

EndpointDescriptor detail(const QString& task) { return get(taskPath(task)); }
EndpointDescriptor claim(const QString& task) { return post(taskPath(task, {"claim"})); }
EndpointDescriptor release(const QString& task) { return post(taskPath(task, {"release"})); }
EndpointDescriptor start(const QString& task) { return post(taskPath(task, {"start"})); }
EndpointDescriptor restore(const QString& task) { return post(taskPath(task, {"restore"})); }
EndpointDescriptor complete(const QString& task) { return post(taskPath(task, {"complete"})); }
EndpointDescriptor participantClaim(const QString& task, const QString& participant) {
    // The participant id is encoded here because taskPath copies it unchanged: "x/2" becomes
    // "x%2F2" and stays one segment instead of two.
    return post(taskPath(task, {"participants", ApiPath::segment(participant), "claim"}));
}
EndpointDescriptor participantRelease(const QString& task, const QString& participant) {
    return post(taskPath(task, {"participants", ApiPath::segment(participant), "release"}));
}
EndpointDescriptor participantComplete(const QString& task, const QString& participant) {
    return post(taskPath(task, {"participants", ApiPath::segment(participant), "complete"}));
}
EndpointDescriptor watch(const QString& task) { return post(taskPath(task, {"watch"})); }
EndpointDescriptor unwatch(const QString& task) { return post(taskPath(task, {"unwatch"})); }
EndpointDescriptor revokeDelegation(const QString& task) { return post(taskPath(task, {"revoke-delegation"})); }
EndpointDescriptor comments(const QString& task) { return post(taskPath(task, {"comments"})); }
// Two parts give ".../comments/bulk-delete/". The path names no comment, only the task.
EndpointDescriptor deleteComments(const QString& task) { return post(taskPath(task, {"comments", "bulk-delete"})); }
EndpointDescriptor checklist(const QString& task) { return post(taskPath(task, {"checklist"})); }
EndpointDescriptor checklistState(const QString& task, const QString& item) {
    return post(taskPath(task, {"checklist", ApiPath::segment(item), "state"}));
}
EndpointDescriptor removeChecklistItem(const QString& task, const QString& item) {
    // Removal is a POST to a "remove/" path here and for attachments, whereas reminders and saved
    // views are removed with the DELETE verb.
    return post(taskPath(task, {"checklist", ApiPath::segment(item), "remove"}));
}
EndpointDescriptor attachments(const QString& task) { return post(taskPath(task, {"attachments"})); }
EndpointDescriptor removeAttachment(const QString& task, const QString& attachment) {
    return post(taskPath(task, {"attachments", ApiPath::segment(attachment), "remove"}));
}
EndpointDescriptor openTarget(const QString& task) { return get(taskPath(task, {"open-target"})); }
// Shares its path with createReminder; only the verb tells reading from creating.
EndpointDescriptor reminders(const QString& task) { return get(taskPath(task, {"reminders"})); }
EndpointDescriptor savedViews() { return get(QStringLiteral("/api/v1/assignments/saved-views/")); }
EndpointDescriptor routingPolicies() { return get(QStringLiteral("/api/v1/assignments/routing-policies/")); }
EndpointDescriptor queues() { return get(QStringLiteral("/api/v1/assignments/queues/")); }
EndpointDescriptor eligibleQueues() { return get(QStringLiteral("/api/v1/assignments/queues/eligible/")); }
// The one path outside the assignments prefix. It carries no task id, unlike attachments(task),
// which posts below the task.
EndpointDescriptor fileUpload() { return post(QStringLiteral("/api/v1/files/attachments/")); }

EndpointDescriptor createTask() { return post(kTasks); }
EndpointDescriptor reassign(const QString& task) { return post(taskPath(task, {"reassign"})); }
EndpointDescriptor routeByPolicy(const QString& task) { return post(taskPath(task, {"route-by-policy"})); }
EndpointDescriptor delegate(const QString& task) { return post(taskPath(task, {"delegate"})); }
EndpointDescriptor update(const QString& task) { return patch(taskPath(task)); }
EndpointDescriptor voidTask(const QString& task) { return post(taskPath(task, {"void"})); }
EndpointDescriptor assignmentPolicy(const QString& task) { return post(taskPath(task, {"assignment-policy"})); }
EndpointDescriptor createReminder(const QString& task) { return post(taskPath(task, {"reminders"})); }
EndpointDescriptor deleteReminder(const QString& task, const QString& reminder) {
    // The path ends at the reminder's own id, with no action word after it, since the DELETE verb
    // already states the action.
    return remove(taskPath(task, {"reminders", ApiPath::segment(reminder)}));
}
EndpointDescriptor createRoutingPolicy() { return post(kBase + QStringLiteral("routing-policies/")); }
EndpointDescriptor routingPolicyUpdate(const QString& policy) { return patch(itemPath("routing-policies", policy)); }
EndpointDescriptor createQueue() { return post(kBase + QStringLiteral("queues/")); }
EndpointDescriptor queueUpdate(const QString& queue) { return patch(itemPath("queues", queue)); }
EndpointDescriptor taskTemplateUpdate(const QString& templateId) { return patch(itemPath("templates", templateId)); }
EndpointDescriptor taskSlaPolicyUpdate(const QString& policy) { return patch(itemPath("sla-policies", policy)); }
EndpointDescriptor taskEscalationRuleUpdate(const QString& rule) { return patch(itemPath("escalation-rules", rule)); }
EndpointDescriptor taskRecurrenceRuleUpdate(const QString& rule) { return patch(itemPath("recurrence-rules", rule)); }
EndpointDescriptor createSavedView() { return post(kBase + QStringLiteral("saved-views/")); }
EndpointDescriptor deleteSavedView(const QString& view) { return remove(itemPath("saved-views", view)); }
// The only itemPath call that passes a verb, so its path goes one segment beyond the saved view's
// id.
EndpointDescriptor setDefaultSavedView(const QString& view) { return post(itemPath("saved-views", view, "set-default")); }

}  // namespace nuvra::AssignmentEndpoints
