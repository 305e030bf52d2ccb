/*
 * Picks a badge status and a translated label from the excuse's status text, compared as exact
 * upper-case codes.
 */
#include "modules/education/attendance/presentation/excuse_badge.h"

#include "modules/education/attendance/presentation/education_text.h"

namespace nuvra::attendance {

using edutext::et;

StatusLabel excuseBadge(const ExcuseRequestItem& excuse) {
    if (excuse.status == u"APPROVED") return {QStringLiteral("SUCCESS"), et("edu_claim_status_approved")};
    if (excuse.status == u"PENDING") return {QStringLiteral("WARNING"), et("edu_claim_status_pending")};
    // Fallback: an empty or unknown status also reads as rejected.
    return {QStringLiteral("DANGER"), et("edu_claim_status_rejected")};
}

}  // namespace nuvra::attendance
