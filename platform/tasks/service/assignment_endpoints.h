/*
 * Lists the assignment calls as compile-time rows, each made of a verb, a service prefix and a
 * path pattern. The template argument equals the number of {} marks in the pattern, and calling a
 * row with that many ids yields the descriptor. Rows hold no changing state and do not depend on
 * one another, so their order is free. Several rows share a pattern and differ only in the verb,
 * so verb and pattern together identify a call.
 */
#pragma once

#include "platform/network/endpoints/endpoint_template.h"

#include <string_view>

namespace nuvra::AssignmentEndpoints {

// Has no closing slash because each pattern below opens with one; a slash here would double it. As
// inline constexpr, the prefix is one shared constant across the files that include it.
inline constexpr std::string_view kAssignments = "/api/v1/assignments";
// Used by fileUpload alone, which lies outside the assignments prefix.
inline constexpr std::string_view kFiles = "/api/v1/files";

// One row a call (`claim(task)` gives the descriptor); every id enters its
// path as one percent-encoded segment.
inline constexpr EndpointTemplate<1> detail{HttpMethod::get, kAssignments, "/tasks/{}/"};
// claim("t 1") gives a POST to "/api/v1/assignments/tasks/t%201/claim/": prefix, then pattern,
// with the encoded id in place of {}.
inline constexpr EndpointTemplate<1> claim{HttpMethod::post, kAssignments, "/tasks/{}/claim/"};
inline constexpr EndpointTemplate<1> release{HttpMethod::post, kAssignments, "/tasks/{}/release/"};
inline constexpr EndpointTemplate<1> start{HttpMethod::post, kAssignments, "/tasks/{}/start/"};
inline constexpr EndpointTemplate<1> restore{HttpMethod::post, kAssignments, "/tasks/{}/restore/"};
inline constexpr EndpointTemplate<1> complete{HttpMethod::post, kAssignments, "/tasks/{}/complete/"};
// Ids fill the marks from left to right, task first and participant second. ("t 1", "x/2") gives
// ".../tasks/t%201/participants/x%2F2/claim/"; swapped arguments would name a different resource.
inline constexpr EndpointTemplate<2> participantClaim{HttpMethod::post, kAssignments, "/tasks/{}/participants/{}/claim/"};
inline constexpr EndpointTemplate<2> participantRelease{HttpMethod::post, kAssignments, "/tasks/{}/participants/{}/release/"};
inline constexpr EndpointTemplate<2> participantComplete{HttpMethod::post, kAssignments, "/tasks/{}/participants/{}/complete/"};
inline constexpr EndpointTemplate<1> watch{HttpMethod::post, kAssignments, "/tasks/{}/watch/"};
inline constexpr EndpointTemplate<1> unwatch{HttpMethod::post, kAssignments, "/tasks/{}/unwatch/"};
inline constexpr EndpointTemplate<1> revokeDelegation{HttpMethod::post, kAssignments, "/tasks/{}/revoke-delegation/"};
inline constexpr EndpointTemplate<1> comments{HttpMethod::post, kAssignments, "/tasks/{}/comments/"};
// No mark for a comment id: the path says only which task's comments are meant.
inline constexpr EndpointTemplate<1> deleteComments{HttpMethod::post, kAssignments, "/tasks/{}/comments/bulk-delete/"};
inline constexpr EndpointTemplate<1> checklist{HttpMethod::post, kAssignments, "/tasks/{}/checklist/"};
inline constexpr EndpointTemplate<2> checklistState{HttpMethod::post, kAssignments, "/tasks/{}/checklist/{}/state/"};
// The second id is the checklist item. Removal is a POST with a closing "remove/" here, not a
// DELETE on the item's path.
inline constexpr EndpointTemplate<2> removeChecklistItem{HttpMethod::post, kAssignments, "/tasks/{}/checklist/{}/remove/"};
inline constexpr EndpointTemplate<1> attachments{HttpMethod::post, kAssignments, "/tasks/{}/attachments/"};
inline constexpr EndpointTemplate<2> removeAttachment{HttpMethod::post, kAssignments, "/tasks/{}/attachments/{}/remove/"};
inline constexpr EndpointTemplate<1> openTarget{HttpMethod::get, kAssignments, "/tasks/{}/open-target/"};
// Same pattern as createReminder below. Changing the verb of either row would make the two calls
// identical.
inline constexpr EndpointTemplate<1> reminders{HttpMethod::get, kAssignments, "/tasks/{}/reminders/"};
inline constexpr EndpointTemplate<0> savedViews{HttpMethod::get, kAssignments, "/saved-views/"};
inline constexpr EndpointTemplate<0> routingPolicies{HttpMethod::get, kAssignments, "/routing-policies/"};
inline constexpr EndpointTemplate<0> queues{HttpMethod::get, kAssignments, "/queues/"};
// "eligible" stands where queueUpdate puts a queue id, so queueUpdate("eligible") would give this
// same path and differ only by its PATCH verb.
inline constexpr EndpointTemplate<0> eligibleQueues{HttpMethod::get, kAssignments, "/queues/eligible/"};
// Resolves to "/api/v1/files/attachments/" and takes no id, so the upload path itself is not tied
// to a task; the attachments row is the one that names the task.
inline constexpr EndpointTemplate<0> fileUpload{HttpMethod::post, kFiles, "/attachments/"};

// Writes of the task dialogs and the administration console.
inline constexpr EndpointTemplate<0> createTask{HttpMethod::post, kAssignments, "/tasks/"};
inline constexpr EndpointTemplate<1> reassign{HttpMethod::post, kAssignments, "/tasks/{}/reassign/"};
inline constexpr EndpointTemplate<1> routeByPolicy{HttpMethod::post, kAssignments, "/tasks/{}/route-by-policy/"};
inline constexpr EndpointTemplate<1> delegate{HttpMethod::post, kAssignments, "/tasks/{}/delegate/"};
// Same pattern as detail, with PATCH in place of GET.
inline constexpr EndpointTemplate<1> update{HttpMethod::patch, kAssignments, "/tasks/{}/"};
// `void` is a C++ keyword and cannot name a row, so the name differs from the path word.
inline constexpr EndpointTemplate<1> voidTask{HttpMethod::post, kAssignments, "/tasks/{}/void/"};
inline constexpr EndpointTemplate<1> assignmentPolicy{HttpMethod::post, kAssignments, "/tasks/{}/assignment-policy/"};
inline constexpr EndpointTemplate<1> createReminder{HttpMethod::post, kAssignments, "/tasks/{}/reminders/"};
// An empty reminder id throws (as every empty segment does): a DELETE on
// the collection would be another request.
inline constexpr EndpointTemplate<2> deleteReminder{HttpMethod::delete_, kAssignments, "/tasks/{}/reminders/{}/"};
inline constexpr EndpointTemplate<0> createRoutingPolicy{HttpMethod::post, kAssignments, "/routing-policies/"};
inline constexpr EndpointTemplate<1> routingPolicyUpdate{HttpMethod::patch, kAssignments, "/routing-policies/{}/"};
// Posts to the collection that queues reads, with no id in the path; queueUpdate addresses a
// single member by id.
inline constexpr EndpointTemplate<0> createQueue{HttpMethod::post, kAssignments, "/queues/"};
inline constexpr EndpointTemplate<1> queueUpdate{HttpMethod::patch, kAssignments, "/queues/{}/"};
inline constexpr EndpointTemplate<1> taskTemplateUpdate{HttpMethod::patch, kAssignments, "/templates/{}/"};
inline constexpr EndpointTemplate<1> taskSlaPolicyUpdate{HttpMethod::patch, kAssignments, "/sla-policies/{}/"};
inline constexpr EndpointTemplate<1> taskEscalationRuleUpdate{HttpMethod::patch, kAssignments, "/escalation-rules/{}/"};
inline constexpr EndpointTemplate<1> taskRecurrenceRuleUpdate{HttpMethod::patch, kAssignments, "/recurrence-rules/{}/"};
inline constexpr EndpointTemplate<0> createSavedView{HttpMethod::post, kAssignments, "/saved-views/"};
inline constexpr EndpointTemplate<1> deleteSavedView{HttpMethod::delete_, kAssignments, "/saved-views/{}/"};
// The action word follows the id, so the POST is aimed at one saved view and not at the
// collection, where createSavedView posts.
inline constexpr EndpointTemplate<1> setDefaultSavedView{HttpMethod::post, kAssignments, "/saved-views/{}/set-default/"};

}  // namespace nuvra::AssignmentEndpoints
