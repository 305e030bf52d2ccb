/*
 * Holds a milestone rule as editable values while its dialog is open. A draft starts from forNew()
 * or forRule(), the setters change it in place, and toRule() turns it into a rule or refuses while
 * the key is blank. withSavedRule() then puts that rule into the list. Days and hours stay text
 * until toRule(), so half-typed numbers do no harm while editing.
 */
#include "platform/dynamic_builder/capability_panels/milestone_draft.h"

#include "platform/dynamic_builder/models/capabilities/whole_number_text.h"

#include <algorithm>
#include <limits>

namespace nuvra::dynamic_builder {
namespace {

// Text that cannot be read gives 0. The clamp comes before the narrowing to int, so "3000000000"
// becomes 2147483647 and does not wrap to a negative number.
int wholeOrZero(const QString& text) {
    const qint64 number = readWholeNumberText(text.trimmed()).value_or(0);
    return int(std::clamp<qint64>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

MilestoneDraft MilestoneDraft::forNew(const QList<LifecycleAnchor>& anchors) {
    MilestoneDraft draft;
    draft.dueDays = QStringLiteral("7");
    draft.dueHours = QStringLiteral("0");
    draft.completionEvent = QStringLiteral("RESULT_VERIFIED");
    // front() must not be called on an empty list, so without anchors the code stays empty.
    draft.anchorCode = anchors.isEmpty() ? QString() : anchors.front().code;
    draft.reminders = {PreDueReminderDTO{24, 0, QStringLiteral("IN_APP")}};
    return draft;
}

MilestoneDraft MilestoneDraft::forRule(const LifecycleReminderRuleDTO& rule) {
    MilestoneDraft draft;
    draft.milestoneKey = rule.milestoneKey;
    draft.nameAr = rule.nameAr;
    draft.nameEn = rule.nameEn;
    draft.dueDays = QString::number(rule.dueOffsetDays);
    draft.dueHours = QString::number(rule.dueOffsetHours);
    draft.completionEvent = rule.completionEvent;
    draft.anchorCode = rule.anchorCode;
    draft.anchorType = rule.anchorType;
    draft.recipientResolver = rule.recipientResolver;
    draft.reminders = rule.reminders;
    return draft;
}

void MilestoneDraft::chooseAnchor(const QString& code, const QList<LifecycleAnchor>& anchors) {
    anchorCode = code;
    // A code that no anchor carries is still stored, and its type becomes event.
    const auto first = std::find_if(anchors.begin(), anchors.end(), [&](const LifecycleAnchor& a) { return a.code == code; });
    anchorType =
        first != anchors.end() && first->type == QLatin1String("CUSTOM_FIELD") ? AnchorType::customField : AnchorType::event;
}

void MilestoneDraft::addReminder() { reminders.append(PreDueReminderDTO{2, 0, QStringLiteral("SMS")}); }

void MilestoneDraft::setReminderHours(qsizetype index, int hours) {
    if (index < 0 || index >= reminders.size()) return;
    // Days are set to 0 along with the new hours, so a reminder of 3 days changed to 12 hours
    // means 12 hours and not both.
    reminders[index] = PreDueReminderDTO{hours, 0, reminders[index].channel};
}

void MilestoneDraft::setReminderChannel(qsizetype index, const QString& channel) {
    if (index < 0 || index >= reminders.size()) return;
    // This clears the days too; a reminder keeps just its hours when the channel changes.
    reminders[index] = PreDueReminderDTO{reminders[index].offsetHours, 0, channel};
}

void MilestoneDraft::removeReminder(qsizetype index) {
    if (index >= 0 && index < reminders.size()) reminders.removeAt(index);
}

std::optional<LifecycleReminderRuleDTO> MilestoneDraft::toRule(const std::optional<LifecycleReminderRuleDTO>& edited) const {
    const QString key = milestoneKey.trimmed();
    if (key.isEmpty()) return std::nullopt;
    LifecycleReminderRuleDTO rule;
    // These two have no control in the draft, so without this copy an edit would reset them to
    // their defaults.
    if (edited) {
        rule.customRole = edited->customRole;
        rule.channels = edited->channels;
    }
    // The trimmed key is stored, so " k1 " is saved as "k1".
    rule.milestoneKey = key;
    rule.nameAr = nameAr.trimmed();
    rule.nameEn = nameEn.trimmed();
    rule.anchorType = anchorType;
    rule.anchorCode = anchorCode;
    rule.dueOffsetDays = wholeOrZero(dueDays);
    rule.dueOffsetHours = wholeOrZero(dueHours);
    rule.reminders = reminders;
    const QString event = completionEvent.trimmed();
    // A blank event falls back to the same one forNew() starts with, so the saved rule has a
    // completion event.
    rule.completionEvent = event.isEmpty() ? QStringLiteral("RESULT_VERIFIED") : event;
    rule.recipientResolver = recipientResolver;
    return rule;
}

QList<LifecycleReminderRuleDTO> withSavedRule(QList<LifecycleReminderRuleDTO> rules, const LifecycleReminderRuleDTO& rule,
                                              std::optional<qsizetype> index) {
    // `rules` is the function's own copy, so the caller's list stays as it was until it takes the
    // returned one.
    if (index && *index >= 0 && *index < rules.size()) {
        rules[*index] = rule;
    } else {
        rules.append(rule);
    }
    return rules;
}

}  // namespace nuvra::dynamic_builder
