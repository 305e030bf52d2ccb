#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/my_work/my_work_item_presentation.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QWidget>

namespace nuvra {

// The small parts every view shows an item with. Each builder gives a new
// widget under `parent`, or null when the item has nothing to show there.
namespace MyWorkItemElements {

QWidget* statusPill(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate, bool hideOpen);
QWidget* priorityPill(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate);
QWidget* providerPill(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate);
QWidget* dueLabel(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate, bool withPrefix,
                  const QDateTime& now);
QWidget* activityLabel(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate, const QDateTime& now);
QWidget* relationBadges(QWidget* parent, const WorkItemModel& item, const MyWorkTranslate& translate);
QWidget* progressBar(QWidget* parent, const WorkItemModel& item);
// A label of `text` cut to `maxLines` lines, in `font` and `color`.
design::LineLimitedLabel* textLines(QWidget* parent, const QString& text, int maxLines, const QFont& font, const QColor& color);
// Whether relationBadges shows anything.
bool hasRelationBadge(const WorkItemModel& item);

}  // namespace MyWorkItemElements
}  // namespace nuvra
