/*
 * Holds one claim request as the server describes it, and tells two of its states by comparing the
 * status text exactly.
 */
#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::attendance {

// A request to link a user account to a student record.
struct ClaimRequestItem {
    QString id;
    QString status;
    bool isNewStudent = false;
    QString studentNumber;
    QString studentName;
    std::optional<qint64> stage;
    QString studyType;
    QString groupCode;
    QString facilityName;
    QString requesterUsername;
    QString requesterEmail;
    QString decisionNote;

    // Any other status, the empty default included, answers false to both tests, so "not pending"
    // does not mean rejected.
    bool isPending() const { return status == QLatin1String("PENDING"); }
    bool isRejected() const { return status == QLatin1String("REJECTED"); }

    static ClaimRequestItem fromJson(const Json& json);
};

}  // namespace nuvra::attendance
