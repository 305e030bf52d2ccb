#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace nuvra {
class Clock;
}

namespace nuvra::lab {

// A period of whole local calendar days: start is a local midnight, end the
// local midnight after the last day (exclusive).
struct LabAnalyticsPeriod {
    QDateTime start;
    QDateTime end;

    // The last `days` calendar days up to `today`, today included.
    static LabAnalyticsPeriod lastDays(const QDate& today, int days);
    // From the first picked day through the last picked day.
    static LabAnalyticsPeriod picked(const QDate& first, const QDate& last);

    QDate firstDay() const { return start.date(); }
    QDate lastDay() const { return end.date().addDays(-1); }
    int dayCount() const { return int(start.date().daysTo(end.date())); }
    // "2025-03-02 — 2025-03-31"
    QString text() const;

    bool operator==(const LabAnalyticsPeriod&) const = default;
};

// Today's local date by the clock.
QDate labLocalToday(const Clock& clock);
// "MONTH" above 90 days, "WEEK" above 31, else "DAY".
QString labPresetGranularity(int days);
// YYYY-MM-DD
QString labDateText(const QDate& date);
// A point's axis label: "2025-03" by month, else "03-07"; the date as it comes.
QString labShortPointLabel(const QDateTime& point, const QString& granularity);
// The as-of time in local time, "2025-03-31 14:05"; "—" when unreadable.
QString labAsOfText(const QString& asOf);
// `fromTo` with {from} and {to} filled, then " (30 <days>)".
QString labAxisTitle(const LabAnalyticsPeriod& period, const QString& fromTo, const QString& daysText);

}  // namespace nuvra::lab
