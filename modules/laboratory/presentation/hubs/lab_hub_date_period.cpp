#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"

#include "platform/common/clock.h"

#include <QHashFunctions>
#include <QRegularExpression>
#include <QTimeZone>

namespace nuvra::lab {

QString labHubDatePeriodName(LabHubDatePeriod period) {
    switch (period) {
    case LabHubDatePeriod::today: return QStringLiteral("today");
    case LabHubDatePeriod::week: return QStringLiteral("week");
    case LabHubDatePeriod::month: return QStringLiteral("month");
    case LabHubDatePeriod::all: break;
    }
    return QStringLiteral("all");
}

QString labHubDatePeriodLabelKey(LabHubDatePeriod period) {
    return QStringLiteral("lbl_date_filter_") + labHubDatePeriodName(period);
}

QDateTime DateRangeFilterBounds::from() const { return QDateTime(fromDay_, QTime(0, 0), Qt::LocalTime); }

QDateTime DateRangeFilterBounds::to() const { return QDateTime(toDay_, QTime(23, 59, 59, 999), Qt::LocalTime); }

QString DateRangeFilterBounds::isoDateFrom() const {
    return fromDay_.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00.000");
}

QString DateRangeFilterBounds::isoDateTo() const {
    return toDay_.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T23:59:59.999999");
}

size_t qHash(const DateRangeFilterBounds& bounds, size_t seed) {
    return qHashMulti(seed, bounds.fromDay().toJulianDay(), bounds.toDay().toJulianDay());
}

std::optional<QDateTime> parseLabIsoInstant(const QString& text) {
    static const QRegularExpression iso(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d+))?)?(Z|[+-]\d{2}(?::?\d{2})?)?)?$)"));
    const QRegularExpressionMatch m = iso.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid()) return std::nullopt;
    if (m.captured(4).isEmpty()) return QDateTime(date, QTime(0, 0), Qt::LocalTime);
    const int ms = (m.captured(7) + QStringLiteral("000")).left(3).toInt();
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!time.isValid()) return std::nullopt;
    const QString zone = m.captured(8);
    if (zone.isEmpty()) return QDateTime(date, time, Qt::LocalTime);
    int offset = 0;
    if (zone != QLatin1String("Z")) {
        const QString digits = QString(zone.mid(1)).remove(QLatin1Char(':'));
        offset = digits.left(2).toInt() * 3600 + digits.mid(2).toInt() * 60;
        if (zone.startsWith(QLatin1Char('-'))) offset = -offset;
    }
    return QDateTime(date, time, QTimeZone(offset)).toLocalTime();
}

namespace PlatformDateRangeResolver {

std::optional<DateRangeFilterBounds> resolve(LabHubDatePeriod period, const Clock& clock) {
    if (period == LabHubDatePeriod::all) return std::nullopt;
    const QDate today = clock.now().toLocalTime().date();
    switch (period) {
    case LabHubDatePeriod::today: return DateRangeFilterBounds(today, today);
    case LabHubDatePeriod::week: {
        // Calendar days, not 24-hour steps: a daylight-saving change
        // inside the week must not move a bound off its day.
        const int back = ((today.dayOfWeek() - 6) % 7 + 7) % 7;
        const QDate saturday = today.addDays(-back);
        return DateRangeFilterBounds(saturday, saturday.addDays(6));
    }
    case LabHubDatePeriod::month: {
        const QDate first(today.year(), today.month(), 1);
        return DateRangeFilterBounds(first, first.addMonths(1).addDays(-1));
    }
    case LabHubDatePeriod::all: break;
    }
    return std::nullopt;
}

bool isWithinPeriod(const std::optional<QString>& text, LabHubDatePeriod period, const Clock& clock) {
    if (period == LabHubDatePeriod::all) return true;
    const std::optional<DateRangeFilterBounds> bounds = resolve(period, clock);
    return bounds ? isWithinBounds(text, *bounds) : true;
}

bool isWithinBounds(const std::optional<QString>& text, const DateRangeFilterBounds& bounds) {
    if (!text || text->isEmpty()) return false;
    const std::optional<QDateTime> instant = parseLabIsoInstant(*text);
    if (!instant) return false;
    // Both bounds cover whole days, so the day alone decides.
    const QDate day = instant->date();
    return day >= bounds.fromDay() && day <= bounds.toDay();
}

QDateTime startOfDay(const QDateTime& value) { return QDateTime(value.toLocalTime().date(), QTime(0, 0), Qt::LocalTime); }

QDateTime endOfDay(const QDateTime& value) {
    return QDateTime(value.toLocalTime().date(), QTime(23, 59, 59, 999), Qt::LocalTime);
}

}  // namespace PlatformDateRangeResolver

}  // namespace nuvra::lab
