#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra::attendance {

// One past session of a course as the server reported it.
struct StudentSessionHistoryRow {
    QString sessionId;
    std::optional<QDateTime> startsAt;
    QString status = QStringLiteral("ABSENT");
    QString source;

    // Throws FormatError for a member of the wrong kind.
    static StudentSessionHistoryRow fromJson(const Json& json);
};

struct HistoryStatusLook {
    QString badgeStatus;
    QString labelKey;
};
HistoryStatusLook historyStatusLookOf(const QString& status);

}  // namespace nuvra::attendance
