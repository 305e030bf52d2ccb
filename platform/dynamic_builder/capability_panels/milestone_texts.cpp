/*
 * Turns a milestone rule and its reminders into the short texts, timeline nodes and selector
 * entries of the tab. offsetLabel() is the shared piece: the chip on a card and the timeline node
 * both use it, so a reminder reads the same in both places. The functions read their arguments and
 * keep no state, apart from the two option lists.
 */
#include "platform/dynamic_builder/capability_panels/milestone_texts.h"

namespace nuvra::dynamic_builder::milestone_texts {

// Hours win when both are set. 48 hours stay "48h", while 0 hours and 3 days give "3d".
QString offsetLabel(const PreDueReminderDTO& reminder) {
    return reminder.offsetHours >= 1 ? QString::number(reminder.offsetHours) + QLatin1Char('h')
                                     : QString::number(reminder.offsetDays) + QLatin1Char('d');
}

QString reminderChipText(const PreDueReminderDTO& reminder, const QString& beforeWord) {
    return beforeWord + QLatin1Char(' ') + offsetLabel(reminder) + QStringLiteral(" (") + reminder.channel + QLatin1Char(')');
}

QString dueText(const LifecycleReminderRuleDTO& rule, const QString& daysWord) {
    QString text = QLatin1Char('+') + QString::number(rule.dueOffsetDays) + QLatin1Char(' ') + daysWord;
    // 7 days and 4 hours read "+7 days +4h" when the word is "days"; with 0 hours the text ends
    // after the word.
    if (rule.dueOffsetHours >= 1) text += QStringLiteral(" +") + QString::number(rule.dueOffsetHours) + QLatin1Char('h');
    return text;
}

QString title(const LifecycleReminderRuleDTO& rule) { return rule.nameAr.isEmpty() ? rule.milestoneKey : rule.nameAr; }

QString anchorOptionLabel(const LifecycleAnchor& anchor) {
    return anchor.nameAr + QStringLiteral(" (") + anchor.type + QLatin1Char(')');
}

// A rule with two reminders gives five nodes: anchor, two reminders, due and cancel.
QList<TimelineNode> timelineNodes(const LifecycleReminderRuleDTO& rule) {
    QList<TimelineNode> nodes;
    nodes.append({QStringLiteral("0h"), QStringLiteral("play_arrow"), QColor(0x1e, 0x88, 0xe5),
                  QStringLiteral("Anchor: ") + rule.anchorCode});
    // Nothing is sorted here, so reminders stored as 2h and 24h show "-2h" before "-24h".
    for (const PreDueReminderDTO& reminder : rule.reminders) {
        nodes.append({QLatin1Char('-') + offsetLabel(reminder), QStringLiteral("notifications"), QColor(0xfb, 0x8c, 0x00),
                      QStringLiteral("🔔 Reminder (") + reminder.channel + QLatin1Char(')')});
    }
    nodes.append({QLatin1Char('+') + QString::number(rule.dueOffsetDays) + QLatin1Char('d'), QStringLiteral("flag"),
                  QColor(0x43, 0xa0, 0x47), QStringLiteral("🎯 DUE (") + rule.recipientResolver.memberName() + QLatin1Char(')')});
    nodes.append({QStringLiteral("Event"), QStringLiteral("cancel"), QColor(0x75, 0x75, 0x75),
                  QStringLiteral("🛑 Cancel on: ") + rule.completionEvent});
    return nodes;
}

const QList<std::pair<int, QString>>& reminderHourOptions() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The 24 and 2 hours that MilestoneDraft gives its reminders are both in this list.
    static const QList<std::pair<int, QString>> options{
        {2, QStringLiteral("2 hours")},
        {12, QStringLiteral("12 hours")},
        {24, QStringLiteral("24 hours (1 day)")},
        {48, QStringLiteral("48 hours (2 days)")},
        {168, QStringLiteral("168 hours (7 days)")},
    };
    return options;
}

const QList<std::pair<QString, QString>>& reminderChannelOptions() {
    // The first of each pair is the value stored in the reminder; the second is just for show and
    // can be reworded without touching saved rules.
    static const QList<std::pair<QString, QString>> options{
        {QStringLiteral("IN_APP"), QStringLiteral("In-App")},
        {QStringLiteral("EMAIL"), QStringLiteral("Email")},
        {QStringLiteral("SMS"), QStringLiteral("SMS")},
        {QStringLiteral("PUSH"), QStringLiteral("Push")},
    };
    return options;
}

}  // namespace nuvra::dynamic_builder::milestone_texts
