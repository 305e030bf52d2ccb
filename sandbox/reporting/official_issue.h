#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace nuvra::sandbox::reporting {

// The official issue of one execution as stored: {"state": "NONE",
// "PENDING", "REJECTED" or "ISSUED", "approval_code", "approvers" (ids in
// approval order), "current_step" (1-based), "total_steps", "decisions",
// and once issued "official_number", "verification_url",
// "official_pdf_file_uuid", "document_uuid"}.
Json noIssue();

// A request for approval by `approvers` in their order, or the refusal
// (ApiError): ALREADY_REQUESTED (pending or issued), NO_APPROVERS,
// SELF_APPROVAL (the caller among them), VALIDATION_ERROR (one not
// eligible, or named twice), DATA_CHANGED (the template moved on since the
// execution). The earlier requests' decisions are kept.
Json requestedIssue(const Json& issue, const QString& callerId, const QStringList& approvers, const QStringList& eligible,
                    bool templateChanged, const QString& approvalCode);

// A decision ("APPROVE" or "REJECT") of the approver whose turn it is, or
// the refusal: NOT_PENDING, NOT_YOUR_TURN, REASON_REQUIRED (a rejection
// without a reason), VALIDATION_ERROR (another word). After the last
// approval the state is "APPROVED": `issueComplete` tells the caller to
// issue it.
Json decidedIssue(const Json& issue, const QString& callerId, const QString& decision, const QString& comments,
                  const QString& decidedAt);
bool issueComplete(const Json& issue);

// A pending request whose approver at the current step `mayApprove` no longer
// says can approve (suspended, removed, without the right) is withdrawn: its
// state is "NONE" again, a "WITHDRAWN" decision records why, and a new
// request can be made. Any other issue as it is.
Json withdrawnWhenApproverGone(const Json& issue, const std::function<bool(const QString&)>& mayApprove,
                               const QString& withdrawnAt);

// The wire form of an execution's issue.
Json issueStatusJson(const Json& issue, const QString& executionUuid);

}  // namespace nuvra::sandbox::reporting
