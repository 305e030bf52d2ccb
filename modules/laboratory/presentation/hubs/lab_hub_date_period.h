#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra {
class Clock;
}

namespace nuvra::lab {

// The creation-date period a laboratory hub shows.
enum class LabHubDatePeriod { today, week, month, all };

// "today", "week", "month" or "all".
QString labHubDatePeriodName(LabHubDatePeriod period);
// The label key, namespace "laboratory".
QString labHubDatePeriodLabelKey(LabHubDatePeriod period);
inline constexpr LabHubDatePeriod kLabHubDatePeriods[] = {LabHubDatePeriod::today, LabHubDatePeriod::week,
                                                          LabHubDatePeriod::month, LabHubDatePeriod::all};

// An inclusive range of whole local days. The bounds are kept as dates:
// QDateTime holds milliseconds only, and the end bound is the last
// microsecond of its day.
class DateRangeFilterBounds {
public:
    DateRangeFilterBounds(QDate fromDay, QDate toDay) : fromDay_(fromDay), toDay_(toDay) {}

    QDate fromDay() const { return fromDay_; }
    QDate toDay() const { return toDay_; }
    // 00:00:00.000 of the first day and 23:59:59.999 of the last, local.
    QDateTime from() const;
    QDateTime to() const;
    // "yyyy-MM-ddT00:00:00.000" and "yyyy-MM-ddT23:59:59.999999".
    QString isoDateFrom() const;
    QString isoDateTo() const;

    bool operator==(const DateRangeFilterBounds&) const = default;

private:
    QDate fromDay_;
    QDate toDay_;
};

size_t qHash(const DateRangeFilterBounds& bounds, size_t seed = 0);

// The instant an ISO-8601 date or date-time text names, as a local date
// and time with the fraction cut to milliseconds (a cut never crosses a
// day). None when it does not parse.
std::optional<QDateTime> parseLabIsoInstant(const QString& text);

namespace PlatformDateRangeResolver {
// None for `all`; weeks run Saturday to Friday.
std::optional<DateRangeFilterBounds> resolve(LabHubDatePeriod period, const Clock& clock);
// `all` holds for any text; otherwise an absent or unparsable text is outside.
bool isWithinPeriod(const std::optional<QString>& text, LabHubDatePeriod period, const Clock& clock);
// The same test against bounds resolved once, for filtering many rows.
bool isWithinBounds(const std::optional<QString>& text, const DateRangeFilterBounds& bounds);
QDateTime startOfDay(const QDateTime& value);
QDateTime endOfDay(const QDateTime& value);
}  // namespace PlatformDateRangeResolver

}  // namespace nuvra::lab
