/*
 * Works out what the live page shows from plain values, touching no widget and keeping no state,
 * so the functions can be called in any order. Absent results carry meaning: there is no countdown
 * without an end time, and a toggle that would leave no channel is refused. Where several
 * conditions hold at once, a fixed priority picks the answer.
 */
#include "modules/education/attendance/presentation/teacher/teacher_live_rules.h"

#include <algorithm>

namespace nuvra::attendance {

namespace {

QString twoDigits(qint64 value) { return QString::number(value).rightJustified(2, u'0'); }

}  // namespace

std::optional<QString> remainingText(const std::optional<QDateTime>& end, const QDateTime& now) {
    if (!end) return std::nullopt;
    // Whole seconds, rounded toward zero: 61400 ms left gives 61 and reads "01:01", while 999 ms
    // gives 0 and reads "00:00".
    const qint64 seconds = now.msecsTo(*end) / 1000;
    if (seconds <= 0) return QStringLiteral("00:00");
    return twoDigits(seconds / 60) + u':' + twoDigits(seconds % 60);
}

std::optional<QStringList> toggledMethods(const QSet<QString>& methods, const QString& method) {
    QSet<QString> copy = methods;
    if (copy.contains(method)) {
        if (copy.size() <= 1) return std::nullopt;
        copy.remove(method);
    } else {
        copy.insert(method);
    }
    // A QSet has no fixed order, so the sort is what makes equal sets give equal lists.
    QStringList sorted(copy.begin(), copy.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

double liveQrSide(const QSizeF& screen, bool projector, double mdSpacing) {
    const double bound = projector ? 0.54 * screen.height() : std::min(0.27 * screen.height(), 220.0);
    // Margins wider than the screen would give a negative side; the outer max turns that into 0.
    return std::max(0.0, std::min(bound, screen.width() - 2 * mdSpacing));
}

QString resolvedSectionId(const QString& given, const std::optional<LiveSessionRoster>& roster) {
    if (!given.isEmpty()) return given;
    if (roster) return roster->sectionId;
    return {};
}

QHash<QString, int> tallyOfRoster(const LiveSessionRoster& roster) {
    return {{QStringLiteral("PRESENT"), int(roster.present)},
            {QStringLiteral("PENDING_REVIEW"), int(roster.pending)},
            {QStringLiteral("REJECTED"), int(roster.rejected)}};
}

LiveBodyLayout liveBodyLayout(bool hasError, bool hasFrame, bool projector, bool hasRoster, int width) {
    // The order is the rule: an error wins even when a frame is already there.
    if (hasError) return LiveBodyLayout::error;
    if (!hasFrame) return LiveBodyLayout::loading;
    if (projector || width < kLiveWideWidth || !hasRoster) return LiveBodyLayout::singleColumn;
    return LiveBodyLayout::twoHalves;
}

}  // namespace nuvra::attendance
