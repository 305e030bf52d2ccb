#pragma once

#include "platform/notifications/notification_records.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::NotificationInboxRules {

inline constexpr int kPageSize = 20;

// The filter values, in the order the filters offer them.
const QStringList& categories();
const QStringList& priorities();

// Exact, case-sensitive: anything unknown reads as Global / Normal.
QString categoryLabel(const QString& language, const QString& category);
QString priorityLabel(const QString& language, const QString& priority);

// The priority's colour role, chosen after upper-casing.
enum class PriorityTone { danger, warning, info, primary };
PriorityTone priorityTone(const QString& priority);

// "2026-03-07 09:05" in local time; the year unpadded.
QString shortDate(const QDateTime& time);

struct Pagination {
    int pages = 1;
    int start = 1;
    int end = 0;
};
// Pages of 20 held to 1..1000000; the end held to 0..total.
Pagination paginationOf(int page, int total);
QString showingText(const QString& language, int page, int total);
QString pageSummaryText(const QString& language, int page, int total);

// Dismissing the only item of a page above the first goes back one page.
int pageAfterDismiss(const NotificationPageModel& page);

// Where opening an item leads: a route to open, or none (reload the list).
std::optional<QString> openRoute(const NotificationItem& item);

bool anyUnread(const NotificationPageModel& page);

}  // namespace nuvra::NotificationInboxRules
