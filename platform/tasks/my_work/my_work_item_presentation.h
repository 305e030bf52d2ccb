#pragma once

#include "platform/tasks/my_work/my_work_records.h"

#include <QDateTime>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra {

// A translation key with its {name} arguments to its text.
using MyWorkTranslate = std::function<QString(const QString& key, const QMap<QString, QString>& args)>;

// How any view shows one work item. Times are judged in local time against
// the `now` the view passes in.
namespace MyWorkItemPresentation {

// The task number from the metadata, else the source record's code.
QString code(const WorkItemModel& item);
QString providerLabel(const MyWorkTranslate& translate, const QString& provider);
// The item's chips less those the views show elsewhere.
std::vector<WorkItemContextChip> contextChips(const WorkItemModel& item);
// The local calendar date "YYYY-MM-DD"; a text that is no date comes back as it is.
QString shortDate(const std::optional<QString>& text);
std::optional<QString> relativeActivity(const WorkItemModel& item, const MyWorkTranslate& translate, const QDateTime& now);
bool isOverdue(const WorkItemModel& item, const QDateTime& now);
// The item's time of an ISO text; invalid when it does not parse.
QDateTime parseMoment(const QString& text);
// "URGENT" 4, "HIGH" 3, "LOW" 1, anything else 2: the rank of the label it shows
// ("Normal" for every other code, as the priority pill reads it).
int priorityRank(const QString& priority);

}  // namespace MyWorkItemPresentation
}  // namespace nuvra
