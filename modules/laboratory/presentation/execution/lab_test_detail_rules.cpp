/*
 * Merges a fetched test into the one on screen and turns times into display text. The merge starts
 * from the fetched copy and refills its gaps, so a field it does not list follows the fetched copy
 * even when that leaves it blank. The formatters keep no state: the caller passes the current
 * time, and dates held as text are parsed before they reach the shared date formatter.
 */
#include "modules/laboratory/presentation/execution/lab_test_detail_rules.h"

#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"

namespace nuvra::lab {

namespace {

template <typename T>
void keepWhenAbsent(std::optional<T>& target, const std::optional<T>& shown) {
    // An optional that holds an empty string counts as present, so the server can still clear a
    // text field.
    if (!target) target = shown;
}

// Two is a minimum width: 5 gives "05", while 125 stays "125".
QString twoDigits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

LaboratoryTestDTO labMergeDetail(const LaboratoryTestDTO& shown, const LaboratoryTestDTO& fresh) {
    LaboratoryTestDTO merged = fresh;
    if (merged.requestNumber.isEmpty()) merged.requestNumber = shown.requestNumber;
    if (merged.sampleBarcodes.isEmpty()) merged.sampleBarcodes = shown.sampleBarcodes;
    if (merged.stages.empty()) merged.stages = shown.stages;
    keepWhenAbsent(merged.projectName, shown.projectName);
    keepWhenAbsent(merged.projectPartCode, shown.projectPartCode);
    keepWhenAbsent(merged.turnaroundValue, shown.turnaroundValue);
    keepWhenAbsent(merged.turnaroundUnit, shown.turnaroundUnit);
    keepWhenAbsent(merged.dueAt, shown.dueAt);
    keepWhenAbsent(merged.testVersionNumber, shown.testVersionNumber);
    keepWhenAbsent(merged.approvedAt, shown.approvedAt);
    keepWhenAbsent(merged.incomingReferenceNumber, shown.incomingReferenceNumber);
    keepWhenAbsent(merged.incomingReferenceDate, shown.incomingReferenceDate);
    keepWhenAbsent(merged.startedAt, shown.startedAt);
    keepWhenAbsent(merged.startedByDisplayName, shown.startedByDisplayName);
    return merged;
}

QString labFormatClock(std::chrono::seconds elapsed) {
    const qint64 total = elapsed.count();
    const qint64 hours = total / 3600;
    // For 3723 seconds this is 62 % 60 and 3723 % 60, so "02:03"; the hour count of 1 then puts
    // "01:" in front.
    const QString minutesSeconds = twoDigits((total / 60) % 60) + QLatin1Char(':') + twoDigits(total % 60);
    return hours < 1 ? minutesSeconds : twoDigits(hours) + QLatin1Char(':') + minutesSeconds;
}

std::chrono::seconds labElapsedSince(const std::optional<QDateTime>& anchor, const QDateTime& now) {
    if (!anchor || !anchor->isValid()) return std::chrono::seconds(0);
    // secsTo is negative when the anchor lies after now, and the clamp turns that into zero.
    return std::chrono::seconds(std::max<qint64>(0, anchor->secsTo(now)));
}

QString labFormatDateTime(const std::optional<QDateTime>& value) {
    if (!value || !value->isValid()) return QStringLiteral("-");
    return value->toLocalTime().toString(QStringLiteral("dd/MM/yyyy • HH:mm"));
}

QString labFormatIso(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty()) return QStringLiteral("-");
    return labFormatDateTime(parseLabIsoInstant(*text));
}

}  // namespace nuvra::lab
