#pragma once

#include "platform/dynamic_builder/models/capabilities/lifecycle_anchor_registry.h"
#include "platform/dynamic_builder/models/capabilities/lifecycle_reminder_rule_dto.h"

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::dynamic_builder {

// The milestone dialog's working copy.
struct MilestoneDraft {
    QString milestoneKey, nameAr, nameEn;
    QString dueDays, dueHours;
    QString completionEvent;
    QString anchorCode;
    AnchorType anchorType;
    RecipientResolverType recipientResolver;
    QList<PreDueReminderDTO> reminders;

    // A new rule: 7 days, 0 hours, the first anchor, one reminder 24 hours
    // ahead in the app.
    static MilestoneDraft forNew(const QList<LifecycleAnchor>& anchors);
    static MilestoneDraft forRule(const LifecycleReminderRuleDTO& rule);

    // The code, and the type of the first anchor with that code.
    void chooseAnchor(const QString& code, const QList<LifecycleAnchor>& anchors);
    void addReminder();
    void setReminderHours(qsizetype index, int hours);
    void setReminderChannel(qsizetype index, const QString& channel);
    void removeReminder(qsizetype index);

    // None while the trimmed key is blank. An edited rule keeps its custom
    // role and channels; a new one has none and ["IN_APP"]. Day and hour
    // texts that are not whole numbers count as 0.
    std::optional<LifecycleReminderRuleDTO> toRule(const std::optional<LifecycleReminderRuleDTO>& edited) const;
};

// `rules` with `rule` at `index`, or appended when there is none or it is out of range.
QList<LifecycleReminderRuleDTO> withSavedRule(QList<LifecycleReminderRuleDTO> rules, const LifecycleReminderRuleDTO& rule,
                                              std::optional<qsizetype> index);

}  // namespace nuvra::dynamic_builder
