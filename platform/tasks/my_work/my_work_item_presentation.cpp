/*
 * Turns a work item into the texts, chips and flags that the views show. The functions keep no
 * state and take the current time and the translator as arguments. Every time text goes through
 * parseMoment(), so due dates and activity times are read by the same rules.
 */
#include "platform/tasks/my_work/my_work_item_presentation.h"

#include "platform/tasks/models/task_ui_labels.h"
#include "platform/tasks/my_work/my_work_json.h"

namespace nuvra::MyWorkItemPresentation {

QString code(const WorkItemModel& item) {
    const QString number = my_work_json::text(item.metadata, "task_number");
    if (!number.isEmpty()) return number;
    // An item with neither a task number nor a source record gives an empty string.
    return item.sourceRef ? item.sourceRef->displayCode : QString();
}

QString providerLabel(const MyWorkTranslate& translate, const QString& provider) {
    // The label lookup passes only a key, so the lambda adds an empty argument map.
    return TaskUiLabels::provider([&translate](const QString& key) { return translate(key, {}); }, provider);
}

std::vector<WorkItemContextChip> contextChips(const WorkItemModel& item) {
    std::vector<WorkItemContextChip> chips;
    for (const WorkItemContextChip& chip : item.context) {
        if (chip.labelKey == QLatin1String("task_number") || chip.labelKey == QLatin1String("task_kind") ||
            chip.labelKey == QLatin1String("source_ref")) {
            continue;
        }
        chips.push_back(chip);
    }
    return chips;
}

QDateTime parseMoment(const QString& text) {
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        // A bare date stands for the start of that day in local time.
        if (date.isValid()) moment = date.startOfDay();
    }
    return moment;
}

QString shortDate(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return {};
    const QDateTime moment = parseMoment(*text);
    if (!moment.isValid()) return *text;
    // Converted before the date is taken: 23:30 UTC shows as the next day in a zone two hours
    // ahead.
    const QDate local = moment.toLocalTime().date();
    return QStringLiteral("%1-%2-%3")
        .arg(local.year())
        .arg(local.month(), 2, 10, QLatin1Char('0'))
        .arg(local.day(), 2, 10, QLatin1Char('0'));
}

std::optional<QString> relativeActivity(const WorkItemModel& item, const MyWorkTranslate& translate, const QDateTime& now) {
    if (!item.lastActivityAt) return std::nullopt;
    const QDateTime moment = parseMoment(*item.lastActivityAt);
    if (!moment.isValid()) return std::nullopt;
    // Negative when the activity lies ahead of now; that also falls under one minute and reads as
    // "now".
    const qint64 seconds = moment.secsTo(now);
    const qint64 minutes = seconds / 60;
    const qint64 hours = seconds / 3600;
    const qint64 days = seconds / 86400;
    // Goes from the smallest unit up, and division drops the remainder: 3599 seconds give 59
    // minutes, 3600 give 1 hour. From 30 full days on, the date is shown instead.
    if (minutes < 1) return translate(QStringLiteral("myWorkAgoNow"), {});
    if (minutes < 60) return translate(QStringLiteral("myWorkAgoMinutes"), {{QStringLiteral("n"), QString::number(minutes)}});
    if (hours < 24) return translate(QStringLiteral("myWorkAgoHours"), {{QStringLiteral("n"), QString::number(hours)}});
    if (days < 30) return translate(QStringLiteral("myWorkAgoDays"), {{QStringLiteral("n"), QString::number(days)}});
    return shortDate(item.lastActivityAt);
}

bool isOverdue(const WorkItemModel& item, const QDateTime& now) {
    static const QStringList kClosed{QStringLiteral("COMPLETED"), QStringLiteral("CANCELLED"), QStringLiteral("APPROVED"),
                                     QStringLiteral("REJECTED")};
    // Finished items are never overdue, however old their due time is.
    if (kClosed.contains(item.status) || !item.dueAt) return false;
    const QDateTime due = parseMoment(*item.dueAt);
    // Strictly earlier, so an item due exactly now is not overdue yet. A due text that does not
    // parse counts as not overdue.
    return due.isValid() && due < now;
}

int priorityRank(const QString& priority) {
    // Ranked as the priority reads: every code the label shows as "Normal"
    // (a laboratory's "ROUTINE", an unknown one) ranks as normal.
    if (priority == QLatin1String("URGENT")) return 4;
    if (priority == QLatin1String("HIGH")) return 3;
    if (priority == QLatin1String("LOW")) return 1;
    return 2;
}

}  // namespace nuvra::MyWorkItemPresentation
