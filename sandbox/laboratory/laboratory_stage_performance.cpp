/*
 * Sums up the work items of many tests into one row per stage code. A single pass creates a row
 * when a code first appears, raises its counters and collects the hours of late items; a second
 * pass turns those hours into averages. The rows live in a hash, which has no useful order, so a
 * separate list of codes fixes the order of the result.
 */
#include "sandbox/laboratory/laboratory_stage_performance.h"

#include <QHash>
#include <QStringList>

namespace nuvra::sandbox::laboratory {
namespace {

// VERIFIED and APPROVED share one counter. A status missing from this table raises no status
// counter, though its item still creates the stage's row.
const QHash<QString, const char*>& countKeys() {
    static const QHash<QString, const char*> keys{
        {QStringLiteral("SCHEDULED"), "scheduled_count"},     {QStringLiteral("PENDING"), "pending_count"},
        {QStringLiteral("IN_PROGRESS"), "in_progress_count"}, {QStringLiteral("MEASURED"), "measured_count"},
        {QStringLiteral("VERIFIED"), "verified_count"},       {QStringLiteral("APPROVED"), "verified_count"},
        {QStringLiteral("REJECTED"), "rejected_count"}};
    return keys;
}

bool stillOpen(const QString& status) {
    return status == QLatin1String("SCHEDULED") || status == QLatin1String("PENDING") || status == QLatin1String("IN_PROGRESS");
}

}  // namespace

Json stagePerformanceOf(const std::vector<Json>& tests, const QDateTime& now) {
    QStringList order;
    QHash<QString, Json> rows;
    QHash<QString, std::vector<double>> delays;
    for (const Json& test : tests) {
        for (const Json& item : readArray(test, "stages")) {
            const QString code = readString(item, "stage_code", QStringLiteral("INITIAL"));
            // The stage's names are taken from the first item with this code; later items only add
            // to the counts.
            if (!rows.contains(code)) {
                order.append(code);
                rows.insert(code, Json{{"stage_code", toStdString(code)},
                                       {"stage_name_ar", item.value("stage_name_ar", Json(""))},
                                       {"stage_name_en", item.value("stage_name_en", Json(""))},
                                       {"scheduled_count", 0},
                                       {"pending_count", 0},
                                       {"in_progress_count", 0},
                                       {"measured_count", 0},
                                       {"verified_count", 0},
                                       {"rejected_count", 0},
                                       {"overdue_count", 0},
                                       {"avg_execution_delay_hours", 0.0}});
            }
            // The reference stays valid because nothing is inserted into the hash until the next
            // item.
            Json& row = rows[code];
            const QString status = readString(item, "status");
            if (const char* key = countKeys().value(status, nullptr)) row[key] = row[key].get<qint64>() + 1;
            const QDateTime due = QDateTime::fromString(readString(item, "due_at"), Qt::ISODateWithMs);
            const bool late = stillOpen(status) && due.isValid() && due < now;
            // An item counts as overdue once, whether flagged or found late here, but only a late
            // one has hours to average. With open items due 2 and 4 hours before now, plus a
            // flagged item already MEASURED, the count is 3 and the average (2 + 4) / 2 = 3.0.
            if (item.value("is_overdue", false) == true || late) {
                row["overdue_count"] = row["overdue_count"].get<qint64>() + 1;
                if (late) delays[code].push_back(double(due.secsTo(now)) / 3600.0);
            }
        }
    }
    Json result = Json::array();
    for (const QString& code : order) {
        Json row = rows.value(code);
        const std::vector<double>& late = delays.value(code);
        // Without late items the average keeps its initial 0.0, which also avoids dividing by
        // zero.
        if (!late.empty()) {
            double sum = 0;
            for (const double hours : late) sum += hours;
            row["avg_execution_delay_hours"] = sum / double(late.size());
        }
        result.push_back(row);
    }
    return result;
}

}  // namespace nuvra::sandbox::laboratory
