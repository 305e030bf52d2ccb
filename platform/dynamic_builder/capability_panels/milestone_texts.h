#pragma once

#include "platform/dynamic_builder/models/capabilities/lifecycle_anchor_registry.h"
#include "platform/dynamic_builder/models/capabilities/lifecycle_reminder_rule_dto.h"

#include <QColor>
#include <QList>
#include <QString>

// What the milestones tab shows for a rule, apart from the widgets.
namespace nuvra::dynamic_builder::milestone_texts {

// The cards and the timeline preview stand side by side only above this width.
inline constexpr int kSideBySideAbove = 800;
inline bool previewBesideCards(int width) { return width > kSideBySideAbove; }

// "24h" when the hours are 1 or more, else the days and "d".
QString offsetLabel(const PreDueReminderDTO& reminder);
// "<before> 24h (IN_APP)", a reminder's chip on its card.
QString reminderChipText(const PreDueReminderDTO& reminder, const QString& beforeWord);
// "+7 <days> +4h"; the hours part only from 1 hour.
QString dueText(const LifecycleReminderRuleDTO& rule, const QString& daysWord);
// The Arabic name, or the key when that is empty.
QString title(const LifecycleReminderRuleDTO& rule);
// "<Arabic name> (<type>)".
QString anchorOptionLabel(const LifecycleAnchor& anchor);

struct TimelineNode {
    QString tag;
    QString icon;
    QColor colour;
    QString text;

    bool operator==(const TimelineNode&) const = default;
};
// Anchor, one node per reminder in stored order, due, cancel.
QList<TimelineNode> timelineNodes(const LifecycleReminderRuleDTO& rule);

// The hour and channel selectors' entries: (value, shown text).
const QList<std::pair<int, QString>>& reminderHourOptions();
const QList<std::pair<QString, QString>>& reminderChannelOptions();

}  // namespace nuvra::dynamic_builder::milestone_texts
