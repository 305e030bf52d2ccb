#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra::AssignmentEndpoints {

// Every id enters its path as one percent-encoded segment.
EndpointDescriptor detail(const QString& task);
EndpointDescriptor claim(const QString& task);
EndpointDescriptor release(const QString& task);
EndpointDescriptor start(const QString& task);
EndpointDescriptor restore(const QString& task);
EndpointDescriptor complete(const QString& task);
EndpointDescriptor participantClaim(const QString& task, const QString& participant);
EndpointDescriptor participantRelease(const QString& task, const QString& participant);
EndpointDescriptor participantComplete(const QString& task, const QString& participant);
EndpointDescriptor watch(const QString& task);
EndpointDescriptor unwatch(const QString& task);
EndpointDescriptor revokeDelegation(const QString& task);
EndpointDescriptor comments(const QString& task);
EndpointDescriptor deleteComments(const QString& task);
EndpointDescriptor checklist(const QString& task);
EndpointDescriptor checklistState(const QString& task, const QString& item);
EndpointDescriptor removeChecklistItem(const QString& task, const QString& item);
EndpointDescriptor attachments(const QString& task);
EndpointDescriptor removeAttachment(const QString& task, const QString& attachment);
EndpointDescriptor openTarget(const QString& task);
EndpointDescriptor reminders(const QString& task);
EndpointDescriptor savedViews();
EndpointDescriptor routingPolicies();
EndpointDescriptor queues();
EndpointDescriptor eligibleQueues();
EndpointDescriptor fileUpload();

// Writes of the task dialogs and the administration console.
EndpointDescriptor createTask();
EndpointDescriptor reassign(const QString& task);
EndpointDescriptor routeByPolicy(const QString& task);
EndpointDescriptor delegate(const QString& task);
EndpointDescriptor update(const QString& task);
EndpointDescriptor voidTask(const QString& task);
EndpointDescriptor assignmentPolicy(const QString& task);
EndpointDescriptor createReminder(const QString& task);
// An empty reminder id throws (as every empty segment does): a DELETE on
// the collection would be another request.
EndpointDescriptor deleteReminder(const QString& task, const QString& reminder);
EndpointDescriptor createRoutingPolicy();
EndpointDescriptor routingPolicyUpdate(const QString& policy);
EndpointDescriptor createQueue();
EndpointDescriptor queueUpdate(const QString& queue);
EndpointDescriptor taskTemplateUpdate(const QString& templateId);
EndpointDescriptor taskSlaPolicyUpdate(const QString& policy);
EndpointDescriptor taskEscalationRuleUpdate(const QString& rule);
EndpointDescriptor taskRecurrenceRuleUpdate(const QString& rule);
EndpointDescriptor createSavedView();
EndpointDescriptor deleteSavedView(const QString& view);
EndpointDescriptor setDefaultSavedView(const QString& view);

}  // namespace nuvra::AssignmentEndpoints
