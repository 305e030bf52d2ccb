#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra::attendance {

// The review of a session's record: the department's question to the
// student ("INFO_REQUESTED" while it waits for the answer) and the answer.
struct SessionReview {
    QString caseId;
    QString status;
    QString question;
    QString answer;
    bool awaitsAnswer() const { return status == u"INFO_REQUESTED"; }
};

// One past session of a course as the server reported it.
struct StudentSessionHistoryRow {
    QString sessionId;
    std::optional<QDateTime> startsAt;
    QString status = QStringLiteral("ABSENT");
    QString source;
    std::optional<SessionReview> review;

    // Throws FormatError for a member of the wrong kind.
    static StudentSessionHistoryRow fromJson(const Json& json);
};

struct HistoryStatusLook {
    QString badgeStatus;
    QString labelKey;
};
HistoryStatusLook historyStatusLookOf(const QString& status);

}  // namespace nuvra::attendance
