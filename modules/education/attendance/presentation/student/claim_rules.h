#pragma once

#include "modules/education/attendance/domain/student_records.h"

#include <QString>

#include <optional>

namespace nuvra::attendance {

inline constexpr char16_t kClaimPathSearch[] = u"search";
inline constexpr char16_t kClaimPathCode[] = u"code";
inline constexpr char16_t kClaimPathNew[] = u"new";

// The first path the department allows (new also when it allows nothing).
QString claimPathFor(const ClaimableDepartment& department);

// The candidate claim's button: links at once, or asks the department.
QString candidateSubmitKey(const ClaimableStudentCandidate& candidate, const QString& claimCode);

// A record search sends nothing below two characters.
bool isClaimSearchLongEnough(const QString& query);

// What a new-student join sends: the group when one is chosen, else the stage.
struct NewStudentJoin {
    std::optional<QString> academicGroupId;
    std::optional<qint64> stage;
};
NewStudentJoin newStudentJoinOf(const std::optional<QString>& selectedGroupId, qint64 selectedStage);

struct ClaimRequestLook {
    QString badgeStatus;
    QString labelKey;
};
ClaimRequestLook claimRequestLookOf(const QString& status);

}  // namespace nuvra::attendance
