/*
 * Small choices behind the student's record claim: which path to open, which button text to show,
 * what a join sends and how a request's status looks. Each function depends only on its arguments.
 */
#include "modules/education/attendance/presentation/student/claim_rules.h"

namespace nuvra::attendance {

// Search wins over code when a department allows both.
QString claimPathFor(const ClaimableDepartment& department) {
    if (department.allowSearchClaim) return QString::fromUtf16(kClaimPathSearch);
    if (department.allowCodeClaim) return QString::fromUtf16(kClaimPathCode);
    return QString::fromUtf16(kClaimPathNew);
}

QString candidateSubmitKey(const ClaimableStudentCandidate& candidate, const QString& claimCode) {
    // A code of spaces counts as no code, so only instant mode then gives the submit text.
    return candidate.isInstantMode() || !claimCode.trimmed().isEmpty() ? QStringLiteral("edu_claim_submit")
                                                                       : QStringLiteral("edu_claim_send_request");
}

// Outer spaces do not count: " a " has length 1 and is too short.
bool isClaimSearchLongEnough(const QString& query) { return query.trimmed().size() >= 2; }

// Fills exactly one field; a chosen group drops the stage.
NewStudentJoin newStudentJoinOf(const std::optional<QString>& selectedGroupId, qint64 selectedStage) {
    if (selectedGroupId) return {selectedGroupId, std::nullopt};
    return {std::nullopt, selectedStage};
}

ClaimRequestLook claimRequestLookOf(const QString& status) {
    if (status == u"PENDING") return {QStringLiteral("WARNING"), QStringLiteral("edu_claim_status_pending")};
    if (status == u"REJECTED") return {QStringLiteral("DANGER"), QStringLiteral("edu_claim_status_rejected")};
    return {QStringLiteral("ACTIVE"), QStringLiteral("edu_claim_status_approved")};
}

}  // namespace nuvra::attendance
