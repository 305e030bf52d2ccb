#pragma once

#include "modules/education/attendance/domain/teacher_records.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::attendance {

// Width from which the live page shows its controls and roster side by side.
inline constexpr int kLiveWideWidth = 900;

// The time left as minutes and seconds, minutes not capped at 59; "00:00"
// once less than a second is left; none without an end time.
std::optional<QString> remainingText(const std::optional<QDateTime>& end, const QDateTime& now);

// The methods after a tap on `method`, sorted as the server is sent them;
// none when the tap would remove the last active channel.
std::optional<QStringList> toggledMethods(const QSet<QString>& methods, const QString& method);

// Side of the square the QR symbol is drawn in on a screen of `screen`.
double liveQrSide(const QSizeF& screen, bool projector, double mdSpacing);

// The page's section id, else the roster's, else "".
QString resolvedSectionId(const QString& given, const std::optional<LiveSessionRoster>& roster);

// The counts line's values, by record status.
QHash<QString, int> tallyOfRoster(const LiveSessionRoster& roster);

enum class LiveBodyLayout { error, loading, singleColumn, twoHalves };

LiveBodyLayout liveBodyLayout(bool hasError, bool hasFrame, bool projector, bool hasRoster, int width);

}  // namespace nuvra::attendance
