/*
 * Works out the approval steps of an official issue as plain JSON values, with no storage or clock
 * of its own: ids, times and rights come in as arguments. A request turns the empty issue into a
 * PENDING one, and decisions then move it step by step to APPROVED or end it as REJECTED. A
 * withdrawal puts it back to NONE. The functions return a new value and leave their input
 * unchanged, so a refusal thrown as ApiError changes nothing.
 */
#include "sandbox/reporting/official_issue.h"

#include "sandbox/api_error.h"

namespace nuvra::sandbox::reporting {
namespace {

// An issue without a state counts as one never requested.
QString stateOf(const Json& issue) { return readString(issue, "state", QStringLiteral("NONE")); }

// Entries that are not strings are dropped, so the turn checks count usable ids and not the stored
// "total_steps".
QStringList approversOf(const Json& issue) {
    QStringList ids;
    const Json* approvers = findMember(issue, "approvers");
    if (approvers != nullptr && approvers->is_array())
        for (const Json& id : *approvers)
            if (id.is_string()) ids.append(QString::fromStdString(id.get<std::string>()));
    return ids;
}

// Steps count from 1, so the default 0 means that it is nobody's turn.
qint64 stepOf(const Json& issue) { return issue.value("current_step", qint64(0)); }

}  // namespace

Json noIssue() { return Json{{"state", "NONE"}, {"approvers", Json::array()}, {"decisions", Json::array()}}; }

Json requestedIssue(const Json& issue, const QString& callerId, const QStringList& approvers, const QStringList& eligible,
                    bool templateChanged, const QString& approvalCode) {
    const QString state = stateOf(issue);
    if (state == QLatin1String("PENDING") || state == QLatin1String("ISSUED"))
        throw ApiError(409, QStringLiteral("ALREADY_REQUESTED"), QStringLiteral("This document already has an issue request."));
    if (approvers.isEmpty())
        throw ApiError::badRequest(QStringLiteral("NO_APPROVERS"), QStringLiteral("Choose at least one approver."));
    if (approvers.contains(callerId))
        throw ApiError::badRequest(QStringLiteral("SELF_APPROVAL"), QStringLiteral("You cannot approve your own document."));
    // The count looks at the whole list, so a repeated id is refused at its first appearance.
    for (const QString& id : approvers) {
        if (!eligible.contains(id) || approvers.count(id) > 1)
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                       QStringLiteral("Every approver must be named once and may approve here."));
    }
    if (templateChanged)
        throw ApiError(409, QStringLiteral("DATA_CHANGED"),
                       QStringLiteral("The template changed after this document was generated."));
    // Starting from the empty issue drops the approvers, step and code of an earlier request; only
    // its decisions are copied over.
    Json next = noIssue();
    next["state"] = "PENDING";
    // Earlier requests' decisions (a rejection, a withdrawal) stay on the record.
    if (const Json* earlier = findMember(issue, "decisions"); earlier && earlier->is_array()) next["decisions"] = *earlier;
    next["approval_code"] = toStdString(approvalCode);
    next["requested_by"] = toStdString(callerId);
    for (const QString& id : approvers) next["approvers"].push_back(toStdString(id));
    next["current_step"] = 1;
    next["total_steps"] = approvers.size();
    return next;
}

Json decidedIssue(const Json& issue, const QString& callerId, const QString& decision, const QString& comments,
                  const QString& decidedAt) {
    if (stateOf(issue) != QLatin1String("PENDING"))
        throw ApiError(409, QStringLiteral("NOT_PENDING"), QStringLiteral("This request has already been decided."));
    const QStringList approvers = approversOf(issue);
    const qint64 step = stepOf(issue);
    // The range is checked before the list is read, as the 1-based step becomes a 0-based index:
    // step 2 of two approvers reads approvers[1].
    if (step < 1 || step > approvers.size() || approvers[step - 1] != callerId)
        throw ApiError(403, QStringLiteral("NOT_YOUR_TURN"), QStringLiteral("It is not your turn to decide on this document."));
    const bool approve = decision == QLatin1String("APPROVE");
    if (!approve && decision != QLatin1String("REJECT"))
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("decision must be APPROVE or REJECT."));
    // Trimmed before the check, so a reason of spaces alone counts as none.
    const QString reason = comments.trimmed();
    if (!approve && reason.isEmpty())
        throw ApiError::badRequest(QStringLiteral("REASON_REQUIRED"), QStringLiteral("Say why you are rejecting it."));
    Json next = issue;
    // Added for both outcomes, so an approval that only moves the turn on is recorded too.
    next["decisions"].push_back({{"approver", toStdString(callerId)},
                                 {"decision", toStdString(decision)},
                                 {"comments", toStdString(reason)},
                                 {"at", toStdString(decidedAt)}});
    if (!approve) {
        next["state"] = "REJECTED";
    } else if (step < approvers.size()) {
        // The state stays PENDING here. With two approvers, the first approval finds 1 < 2 and
        // sets step 2; the second finds 2 < 2 false and ends in APPROVED.
        next["current_step"] = step + 1;
    } else {
        next["state"] = "APPROVED";
    }
    return next;
}

Json withdrawnWhenApproverGone(const Json& issue, const std::function<bool(const QString&)>& mayApprove,
                               const QString& withdrawnAt) {
    if (stateOf(issue) != QLatin1String("PENDING")) return issue;
    const QStringList approvers = approversOf(issue);
    const qint64 step = stepOf(issue);
    // Only the approver whose turn it is gets asked about; one further down the list who lost the
    // right has no effect until the turn reaches them.
    if (step < 1 || step > approvers.size() || mayApprove(approvers[step - 1])) return issue;
    Json next = issue;
    // NONE and not REJECTED, as nobody decided against the document; requestedIssue accepts it
    // again.
    next["state"] = "NONE";
    next["decisions"].push_back({{"approver", toStdString(approvers[step - 1])},
                                 {"decision", "WITHDRAWN"},
                                 {"comments", "The approver can no longer approve here."},
                                 {"at", toStdString(withdrawnAt)}});
    return next;
}

bool issueComplete(const Json& issue) { return stateOf(issue) == QLatin1String("APPROVED"); }

Json issueStatusJson(const Json& issue, const QString& executionUuid) {
    // The defaults give an issue that was never requested the same keys, with empty texts and zero
    // steps.
    Json status{{"state", toStdString(stateOf(issue))},
                {"execution_uuid", toStdString(executionUuid)},
                {"approval_code", issue.value("approval_code", "")},
                {"current_step", stepOf(issue)},
                {"total_steps", issue.value("total_steps", qint64(0))},
                {"official_number", issue.value("official_number", "")},
                {"verification_url", issue.value("verification_url", "")}};
    // Left out until it exists, so a reader must test for the key and not for an empty text.
    if (issue.contains("official_pdf_file_uuid")) status["official_pdf_file_uuid"] = issue["official_pdf_file_uuid"];
    return status;
}

}  // namespace nuvra::sandbox::reporting
