/*
 * Checks the assignment endpoints from two sides: what a good id produces and what a refused id
 * does. The first test builds each descriptor and compares its path and verb with values written
 * out by hand. The second hands over the endpoints themselves, uncalled, so that shared helpers
 * can call them with ids that must be refused. Both rely on hand-kept lists, so a new endpoint is
 * covered only once it is added to the case table and, if it takes ids, to the matching list of
 * the second test.
 */
#include "platform/tasks/service/assignment_endpoints.h"

#include "platform/common/api_path.h"
#include "platform/network/endpoints/endpoint_case_test_support.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Every assignment call, with ids that must be encoded as one segment each.
TEST(AssignmentEndpointsTest, EveryPathAndVerb) {
    // A row holds the built descriptor, the expected path and the expected verb. "t 1" must become
    // "t%201", and "x/2" must become "x%2F2", since a bare slash would split it into two segments.
    // The two ids differ so that swapped positions show up in the path. The verb column matters
    // because pairs such as detail and update, or reminders and createReminder, share one path.
    // The calls run while the array is being filled, so an endpoint that throws here ends the test
    // before any row is compared.
    const EndpointCase cases[] = {
        {AssignmentEndpoints::savedViews(), "/api/v1/assignments/saved-views/", HttpMethod::get},
        {AssignmentEndpoints::routingPolicies(), "/api/v1/assignments/routing-policies/", HttpMethod::get},
        {AssignmentEndpoints::queues(), "/api/v1/assignments/queues/", HttpMethod::get},
        {AssignmentEndpoints::eligibleQueues(), "/api/v1/assignments/queues/eligible/", HttpMethod::get},
        {AssignmentEndpoints::fileUpload(), "/api/v1/files/attachments/", HttpMethod::post},
        {AssignmentEndpoints::createTask(), "/api/v1/assignments/tasks/", HttpMethod::post},
        {AssignmentEndpoints::createRoutingPolicy(), "/api/v1/assignments/routing-policies/", HttpMethod::post},
        {AssignmentEndpoints::createQueue(), "/api/v1/assignments/queues/", HttpMethod::post},
        {AssignmentEndpoints::createSavedView(), "/api/v1/assignments/saved-views/", HttpMethod::post},
        {AssignmentEndpoints::detail("t 1"), "/api/v1/assignments/tasks/t%201/", HttpMethod::get},
        {AssignmentEndpoints::claim("t 1"), "/api/v1/assignments/tasks/t%201/claim/", HttpMethod::post},
        {AssignmentEndpoints::release("t 1"), "/api/v1/assignments/tasks/t%201/release/", HttpMethod::post},
        {AssignmentEndpoints::start("t 1"), "/api/v1/assignments/tasks/t%201/start/", HttpMethod::post},
        {AssignmentEndpoints::restore("t 1"), "/api/v1/assignments/tasks/t%201/restore/", HttpMethod::post},
        {AssignmentEndpoints::complete("t 1"), "/api/v1/assignments/tasks/t%201/complete/", HttpMethod::post},
        {AssignmentEndpoints::watch("t 1"), "/api/v1/assignments/tasks/t%201/watch/", HttpMethod::post},
        {AssignmentEndpoints::unwatch("t 1"), "/api/v1/assignments/tasks/t%201/unwatch/", HttpMethod::post},
        {AssignmentEndpoints::revokeDelegation("t 1"), "/api/v1/assignments/tasks/t%201/revoke-delegation/", HttpMethod::post},
        {AssignmentEndpoints::comments("t 1"), "/api/v1/assignments/tasks/t%201/comments/", HttpMethod::post},
        {AssignmentEndpoints::deleteComments("t 1"), "/api/v1/assignments/tasks/t%201/comments/bulk-delete/", HttpMethod::post},
        {AssignmentEndpoints::checklist("t 1"), "/api/v1/assignments/tasks/t%201/checklist/", HttpMethod::post},
        {AssignmentEndpoints::attachments("t 1"), "/api/v1/assignments/tasks/t%201/attachments/", HttpMethod::post},
        {AssignmentEndpoints::openTarget("t 1"), "/api/v1/assignments/tasks/t%201/open-target/", HttpMethod::get},
        {AssignmentEndpoints::reminders("t 1"), "/api/v1/assignments/tasks/t%201/reminders/", HttpMethod::get},
        {AssignmentEndpoints::reassign("t 1"), "/api/v1/assignments/tasks/t%201/reassign/", HttpMethod::post},
        {AssignmentEndpoints::routeByPolicy("t 1"), "/api/v1/assignments/tasks/t%201/route-by-policy/", HttpMethod::post},
        {AssignmentEndpoints::delegate("t 1"), "/api/v1/assignments/tasks/t%201/delegate/", HttpMethod::post},
        {AssignmentEndpoints::update("t 1"), "/api/v1/assignments/tasks/t%201/", HttpMethod::patch},
        {AssignmentEndpoints::voidTask("t 1"), "/api/v1/assignments/tasks/t%201/void/", HttpMethod::post},
        {AssignmentEndpoints::assignmentPolicy("t 1"), "/api/v1/assignments/tasks/t%201/assignment-policy/", HttpMethod::post},
        {AssignmentEndpoints::createReminder("t 1"), "/api/v1/assignments/tasks/t%201/reminders/", HttpMethod::post},
        {AssignmentEndpoints::routingPolicyUpdate("t 1"), "/api/v1/assignments/routing-policies/t%201/", HttpMethod::patch},
        {AssignmentEndpoints::queueUpdate("t 1"), "/api/v1/assignments/queues/t%201/", HttpMethod::patch},
        {AssignmentEndpoints::taskTemplateUpdate("t 1"), "/api/v1/assignments/templates/t%201/", HttpMethod::patch},
        {AssignmentEndpoints::taskSlaPolicyUpdate("t 1"), "/api/v1/assignments/sla-policies/t%201/", HttpMethod::patch},
        {AssignmentEndpoints::taskEscalationRuleUpdate("t 1"), "/api/v1/assignments/escalation-rules/t%201/", HttpMethod::patch},
        {AssignmentEndpoints::taskRecurrenceRuleUpdate("t 1"), "/api/v1/assignments/recurrence-rules/t%201/", HttpMethod::patch},
        {AssignmentEndpoints::deleteSavedView("t 1"), "/api/v1/assignments/saved-views/t%201/", HttpMethod::delete_},
        {AssignmentEndpoints::setDefaultSavedView("t 1"), "/api/v1/assignments/saved-views/t%201/set-default/", HttpMethod::post},
        {AssignmentEndpoints::participantClaim("t 1", "x/2"), "/api/v1/assignments/tasks/t%201/participants/x%2F2/claim/",
         HttpMethod::post},
        {AssignmentEndpoints::participantRelease("t 1", "x/2"), "/api/v1/assignments/tasks/t%201/participants/x%2F2/release/",
         HttpMethod::post},
        {AssignmentEndpoints::participantComplete("t 1", "x/2"), "/api/v1/assignments/tasks/t%201/participants/x%2F2/complete/",
         HttpMethod::post},
        {AssignmentEndpoints::checklistState("t 1", "x/2"), "/api/v1/assignments/tasks/t%201/checklist/x%2F2/state/",
         HttpMethod::post},
        {AssignmentEndpoints::removeChecklistItem("t 1", "x/2"), "/api/v1/assignments/tasks/t%201/checklist/x%2F2/remove/",
         HttpMethod::post},
        {AssignmentEndpoints::removeAttachment("t 1", "x/2"), "/api/v1/assignments/tasks/t%201/attachments/x%2F2/remove/",
         HttpMethod::post},
        {AssignmentEndpoints::deleteReminder("t 1", "x/2"), "/api/v1/assignments/tasks/t%201/reminders/x%2F2/",
         HttpMethod::delete_},
    };
    // The table goes over whole and its size comes from the initialiser, so a row can be added
    // without changing a count. Expected paths are full literals, not joined from kAssignments or
    // kFiles, so a mistaken edit to either prefix makes rows fail instead of moving both sides
    // together.
    expectEndpointCases(cases);
}

// Whichever id is refused, the call is never built.
TEST(AssignmentEndpointsTest, EveryRefusedIdThrows) {
    // The endpoints are named without parentheses, so nothing is built while this array is filled
    // and no exception can come from an id yet. Each element is stored as a OneIdEndpoint, which
    // lets one helper call them all in the same way. The list matches the one-id rows of the table
    // above. Endpoints without ids, such as queues or createTask, are left out because they have
    // no id to refuse.
    const OneIdEndpoint oneId[] = {
        AssignmentEndpoints::detail,
        AssignmentEndpoints::claim,
        AssignmentEndpoints::release,
        AssignmentEndpoints::start,
        AssignmentEndpoints::restore,
        AssignmentEndpoints::complete,
        AssignmentEndpoints::watch,
        AssignmentEndpoints::unwatch,
        AssignmentEndpoints::revokeDelegation,
        AssignmentEndpoints::comments,
        AssignmentEndpoints::deleteComments,
        AssignmentEndpoints::checklist,
        AssignmentEndpoints::attachments,
        AssignmentEndpoints::openTarget,
        AssignmentEndpoints::reminders,
        AssignmentEndpoints::reassign,
        AssignmentEndpoints::routeByPolicy,
        AssignmentEndpoints::delegate,
        AssignmentEndpoints::update,
        AssignmentEndpoints::voidTask,
        AssignmentEndpoints::assignmentPolicy,
        AssignmentEndpoints::createReminder,
        AssignmentEndpoints::routingPolicyUpdate,
        AssignmentEndpoints::queueUpdate,
        AssignmentEndpoints::taskTemplateUpdate,
        AssignmentEndpoints::taskSlaPolicyUpdate,
        AssignmentEndpoints::taskEscalationRuleUpdate,
        AssignmentEndpoints::taskRecurrenceRuleUpdate,
        AssignmentEndpoints::deleteSavedView,
        AssignmentEndpoints::setDefaultSavedView,
    };
    // Kept apart from the first list because these take two arguments and need another callable
    // type. Either position can hold the refused id, and a check on the task alone would miss a
    // bad second one. For deleteReminder the second id matters most: were an empty one let
    // through, the path would no longer name a single reminder and the DELETE would be aimed at
    // the wrong target.
    const TwoIdEndpoint twoIds[] = {
        AssignmentEndpoints::participantClaim, AssignmentEndpoints::participantRelease,  AssignmentEndpoints::participantComplete,
        AssignmentEndpoints::checklistState,   AssignmentEndpoints::removeChecklistItem, AssignmentEndpoints::removeAttachment,
        AssignmentEndpoints::deleteReminder,
    };
    // No ids are passed, so the helper supplies the ones to be refused, and the same set serves
    // every endpoint in these lists. One-id endpoints go first and two-id endpoints second. An
    // endpoint put in the wrong list would be called with the wrong number of ids, so the list has
    // to follow the count of {} marks in its row.
    expectRefusedIds(oneId, twoIds);
}

}  // namespace
}  // namespace nuvra
