#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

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
// execution).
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

// The wire form of an execution's issue.
Json issueStatusJson(const Json& issue, const QString& executionUuid);

}  // namespace nuvra::sandbox::reporting
