/*
 * Turns inbox data into what the notification center shows: filter values, labels, colour roles,
 * dates, paging texts and the route an item opens. The functions keep nothing between calls except
 * fixed lists, so they can be called in any order. Label texts come from NotificationStrings, and
 * both paging texts take their computed numbers from paginationOf, which keeps the range and the
 * page count in step.
 */
#include "platform/notifications/notification_inbox_rules.h"

#include "platform/notifications/notification_strings.h"

#include <algorithm>

namespace nuvra::NotificationInboxRules {
namespace {

QString two(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

// The list is built on the first call and kept, so callers may hold on to the reference.
const QStringList& categories() {
    static const QStringList values = {QStringLiteral("GLOBAL"),    QStringLiteral("WORKFLOW"), QStringLiteral("SECURITY"),
                                       QStringLiteral("EMERGENCY"), QStringLiteral("MEDICAL"),  QStringLiteral("FINANCE"),
                                       QStringLiteral("MARKETING")};
    return values;
}

const QStringList& priorities() {
    static const QStringList values = {QStringLiteral("URGENT"), QStringLiteral("HIGH"), QStringLiteral("NORMAL"),
                                       QStringLiteral("LOW")};
    return values;
}

// GLOBAL has no row because the fallback already gives its label. A value added to categories()
// without a row here would also read as Global.
QString categoryLabel(const QString& language, const QString& category) {
    static const QList<QPair<QString, QString>> keys = {{QStringLiteral("WORKFLOW"), QStringLiteral("categoryWorkflow")},
                                                        {QStringLiteral("SECURITY"), QStringLiteral("categorySecurity")},
                                                        {QStringLiteral("EMERGENCY"), QStringLiteral("categoryEmergency")},
                                                        {QStringLiteral("MEDICAL"), QStringLiteral("categoryMedical")},
                                                        {QStringLiteral("FINANCE"), QStringLiteral("categoryFinance")},
                                                        {QStringLiteral("MARKETING"), QStringLiteral("categoryMarketing")}};
    for (const auto& [value, key] : keys) {
        if (value == category) return NotificationStrings::get(language, key);
    }
    return NotificationStrings::get(language, u"categoryGlobal");
}

// Compares the text as given, whereas priorityTone upper-cases first: "urgent" gets the Normal
// label here but the danger tone there.
QString priorityLabel(const QString& language, const QString& priority) {
    if (priority == QLatin1String("URGENT")) return NotificationStrings::get(language, u"priorityUrgent");
    if (priority == QLatin1String("HIGH")) return NotificationStrings::get(language, u"priorityHigh");
    if (priority == QLatin1String("LOW")) return NotificationStrings::get(language, u"priorityLow");
    return NotificationStrings::get(language, u"priorityNormal");
}

PriorityTone priorityTone(const QString& priority) {
    const QString upper = priority.toUpper();
    if (upper == QLatin1String("URGENT")) return PriorityTone::danger;
    if (upper == QLatin1String("HIGH")) return PriorityTone::warning;
    if (upper == QLatin1String("LOW")) return PriorityTone::info;
    return PriorityTone::primary;
}

// The conversion to local time comes before the date is taken because it can change the day: 23:30
// UTC on 6 March is 01:30 on 7 March at UTC+2.
QString shortDate(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const QDate date = local.date();
    const QTime clock = local.time();
    return QString::number(date.year()) + QLatin1Char('-') + two(date.month()) + QLatin1Char('-') + two(date.day()) +
           QLatin1Char(' ') + two(clock.hour()) + QLatin1Char(':') + two(clock.minute());
}

// Pages count from 1. Page 3 of 45 items gives pages (45 + 19) / 20 = 3, start 41 and end 45, the
// lower of 60 and 45. With no items, page 1 gives pages 1, start 1 and end 0.
Pagination paginationOf(int page, int total) {
    Pagination result;
    // The sum is done in 64 bits because adding 19 to a total near the int limit would overflow.
    const qint64 pages = (qint64(total) + kPageSize - 1) / kPageSize;
    result.pages = int(std::clamp<qint64>(pages, 1, 1000000));
    result.start = int((qint64(page) - 1) * kPageSize + 1);
    // A negative total is raised to 0 first, since std::clamp is undefined when its upper bound
    // lies below its lower one.
    result.end = int(std::clamp<qint64>(qint64(page) * kPageSize, 0, std::max(0, total)));
    return result;
}

QString showingText(const QString& language, int page, int total) {
    const Pagination p = paginationOf(page, total);
    return NotificationStrings::fill(NotificationStrings::get(language, u"showing"),
                                     {{QStringLiteral("start"), QString::number(p.start)},
                                      {QStringLiteral("end"), QString::number(p.end)},
                                      {QStringLiteral("count"), QString::number(total)}});
}

QString pageSummaryText(const QString& language, int page, int total) {
    return NotificationStrings::fill(NotificationStrings::get(language, u"pageSummary"),
                                     {{QStringLiteral("page"), QString::number(page)},
                                      {QStringLiteral("pages"), QString::number(paginationOf(page, total).pages)}});
}

// Expects the page as it was before the dismissal, with the dismissed item still in the list. One
// item left on page 3 gives 2; on page 1 the answer stays 1.
int pageAfterDismiss(const NotificationPageModel& page) {
    if (page.items.size() == 1 && page.page > 1) return page.page - 1;
    return page.page;
}

// A task reference wins over actionUrl, but only when it also names a resource; with resource "42"
// it gives /my-work/tasks/42. A task route without a resource falls through to actionUrl.
std::optional<QString> openRoute(const NotificationItem& item) {
    const QString resource = item.actionRef("resource_uuid");
    if (item.actionRef("route_key") == QLatin1String("my_work.task_detail") && !resource.isEmpty()) {
        return QStringLiteral("/my-work/tasks/") + resource;
    }
    if (!item.actionUrl.isEmpty()) return item.actionUrl;
    return std::nullopt;
}

// Looks only at the items of this page, so unread ones on other pages do not count; an empty page
// gives false.
bool anyUnread(const NotificationPageModel& page) {
    return std::any_of(page.items.begin(), page.items.end(), [](const NotificationItem& item) { return !item.isRead; });
}

}  // namespace nuvra::NotificationInboxRules
