/*
 * Builds periods from calendar dates and formats dates, points and times for the analytics page.
 * The end of a period is exclusive, so both builders step one day past the last day and the
 * displayed last day steps back again. Text is put together from numbers with fixed padding, so it
 * does not vary with the user's locale.
 */
#include "modules/laboratory/presentation/reporting/lab_analytics_period.h"

#include "platform/common/clock.h"

namespace nuvra::lab {
namespace {

// Local midnight of a day; counting days never uses 24-hour steps, so a
// clock change inside the period moves no boundary.
QDateTime midnight(const QDate& day) { return QDateTime(day, QTime(0, 0), Qt::LocalTime); }

}  // namespace

LabAnalyticsPeriod LabAnalyticsPeriod::lastDays(const QDate& today, int days) {
    // Today counts as one of the days, hence days - 1: seven days up to 31 March start on 25 March
    // and end at midnight on 1 April.
    return {midnight(today.addDays(-(days - 1))), midnight(today.addDays(1))};
}

LabAnalyticsPeriod LabAnalyticsPeriod::picked(const QDate& first, const QDate& last) {
    return {midnight(first), midnight(last.addDays(1))};
}

QString LabAnalyticsPeriod::text() const { return labDateText(firstDay()) + QStringLiteral(" — ") + labDateText(lastDay()); }

QDate labLocalToday(const Clock& clock) { return clock.now().toLocalTime().date(); }

QString labPresetGranularity(int days) {
    if (days > 90) return QStringLiteral("MONTH");
    if (days > 31) return QStringLiteral("WEEK");
    return QStringLiteral("DAY");
}

QString labDateText(const QDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString labShortPointLabel(const QDateTime& point, const QString& granularity) {
    const QDate day = point.date();
    if (granularity == QLatin1String("MONTH"))
        return QStringLiteral("%1-%2").arg(day.year(), 4, 10, QLatin1Char('0')).arg(day.month(), 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1-%2").arg(day.month(), 2, 10, QLatin1Char('0')).arg(day.day(), 2, 10, QLatin1Char('0'));
}

QString labAsOfText(const QString& asOf) {
    // Text with a UTC mark or an offset is read as that instant and then shown in local time,
    // which can move the date.
    const QDateTime at = QDateTime::fromString(asOf.trimmed(), Qt::ISODateWithMs);
    if (!at.isValid()) return QStringLiteral("—");
    const QDateTime local = at.toLocalTime();
    return labDateText(local.date()) + QLatin1Char(' ') + local.time().toString(QStringLiteral("HH:mm"));
}

QString labAxisTitle(const LabAnalyticsPeriod& period, const QString& fromTo, const QString& daysText) {
    QString title = fromTo;
    title.replace(QLatin1String("{from}"), labDateText(period.firstDay()));
    title.replace(QLatin1String("{to}"), labDateText(period.lastDay()));
    // The arguments bind to the suffix alone, so a percent sign in the translated title is left as
    // it is.
    return title + QStringLiteral(" (%1 %2)").arg(period.dayCount()).arg(daysText);
}

}  // namespace nuvra::lab
