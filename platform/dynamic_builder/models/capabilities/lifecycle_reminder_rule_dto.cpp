#include "platform/dynamic_builder/models/capabilities/lifecycle_reminder_rule_dto.h"

#include "platform/dynamic_builder/models/capabilities/lenient_json.h"
#include "platform/dynamic_builder/models/json_reading.h"

#include <array>
#include <utility>

namespace nuvra::dynamic_builder {
namespace {

struct ResolverName {
    RecipientResolverType::Value member;
    const char* wire;
    const char* name;
};

constexpr std::array<ResolverName, 5> kResolvers{{
    {RecipientResolverType::requester, "REQUESTER", "requester"},
    {RecipientResolverType::assignedAnalyst, "ASSIGNED_ANALYST", "assignedAnalyst"},
    {RecipientResolverType::facilityAdmin, "FACILITY_ADMIN", "facilityAdmin"},
    {RecipientResolverType::responsibleTeam, "RESPONSIBLE_TEAM", "responsibleTeam"},
    {RecipientResolverType::customRole, "CUSTOM_ROLE", "customRole"},
}};

const ResolverName& resolverName(RecipientResolverType::Value member) {
    for (const ResolverName& entry : kResolvers) {
        if (entry.member == member) return entry;
    }
    return kResolvers[1];
}

}  // namespace

AnchorType AnchorType::fromCode(const QString& code) {
    return code.toUpper() == QLatin1String("CUSTOM_FIELD") ? customField : event;
}

QString AnchorType::wireValue() const { return value_ == customField ? QStringLiteral("CUSTOM_FIELD") : QStringLiteral("EVENT"); }

RecipientResolverType RecipientResolverType::fromCode(const QString& code) {
    const QString upper = code.toUpper();
    for (const ResolverName& entry : kResolvers) {
        if (upper == QLatin1String(entry.wire)) return entry.member;
    }
    return assignedAnalyst;
}

QString RecipientResolverType::wireValue() const { return QString::fromLatin1(resolverName(value_).wire); }

QString RecipientResolverType::memberName() const { return QString::fromLatin1(resolverName(value_).name); }

PreDueReminderDTO PreDueReminderDTO::fromJson(const Json& json) {
    PreDueReminderDTO reminder;
    reminder.offsetHours = lenient::wholeNumber(json, "offset_hours", 0);
    reminder.offsetDays = lenient::wholeNumber(json, "offset_days", 0);
    reminder.channel = json_read::text(json, "channel", reminder.channel);
    return reminder;
}

Json PreDueReminderDTO::toJson() const {
    Json json = Json::object();
    json["offset_hours"] = offsetHours;
    json["offset_days"] = offsetDays;
    json["channel"] = toStdString(channel);
    return json;
}

LifecycleReminderRuleDTO LifecycleReminderRuleDTO::fromJson(const Json& json) {
    LifecycleReminderRuleDTO rule;
    rule.milestoneKey = json_read::text(json, "milestone_key");
    rule.nameAr = json_read::text(json, "name_ar");
    rule.nameEn = json_read::text(json, "name_en");
    rule.anchorType = AnchorType::fromCode(json_read::text(json, "anchor_type"));
    rule.anchorCode = json_read::text(json, "anchor_code");
    rule.dueOffsetDays = lenient::wholeNumber(json, "due_offset_days", 0);
    rule.dueOffsetHours = lenient::wholeNumber(json, "due_offset_hours", 0);
    for (const Json& reminder : lenient::objectElements(json, "reminders"))
        rule.reminders.append(PreDueReminderDTO::fromJson(reminder));
    rule.completionEvent = json_read::text(json, "completion_event", rule.completionEvent);
    rule.recipientResolver = RecipientResolverType::fromCode(json_read::text(json, "recipient_resolver"));
    rule.customRole = json_read::optionalText(json, "custom_role");
    rule.channels = lenient::textList(json, "channels", rule.channels);
    return rule;
}

Json LifecycleReminderRuleDTO::toJson() const {
    Json reminderList = Json::array();
    for (const PreDueReminderDTO& reminder : reminders) reminderList.push_back(reminder.toJson());
    Json channelList = Json::array();
    for (const QString& channel : channels) channelList.push_back(toStdString(channel));
    Json json = Json::object();
    json["milestone_key"] = toStdString(milestoneKey);
    json["name_ar"] = toStdString(nameAr);
    json["name_en"] = toStdString(nameEn);
    json["anchor_type"] = toStdString(anchorType.wireValue());
    json["anchor_code"] = toStdString(anchorCode);
    json["due_offset_days"] = dueOffsetDays;
    json["due_offset_hours"] = dueOffsetHours;
    json["reminders"] = std::move(reminderList);
    json["completion_event"] = toStdString(completionEvent);
    json["recipient_resolver"] = toStdString(recipientResolver.wireValue());
    json["custom_role"] = lenient::optionalText(customRole);
    json["channels"] = std::move(channelList);
    return json;
}

QList<LifecycleReminderRuleDTO> LifecycleReminderRuleDTO::listFromCapabilities(const Json& capabilitiesData) {
    QList<LifecycleReminderRuleDTO> rules;
    for (const Json& rule : lenient::objectElements(capabilitiesData, kCapabilityKey)) rules.append(fromJson(rule));
    return rules;
}

Json LifecycleReminderRuleDTO::toJsonList(const QList<LifecycleReminderRuleDTO>& rules) {
    Json list = Json::array();
    for (const LifecycleReminderRuleDTO& rule : rules) list.push_back(rule.toJson());
    return list;
}

bool LifecycleReminderRuleDTO::operator==(const LifecycleReminderRuleDTO& other) const {
    return milestoneKey == other.milestoneKey && nameAr == other.nameAr && nameEn == other.nameEn &&
           anchorType == other.anchorType && anchorCode == other.anchorCode && dueOffsetDays == other.dueOffsetDays &&
           dueOffsetHours == other.dueOffsetHours && reminders == other.reminders && completionEvent == other.completionEvent &&
           recipientResolver == other.recipientResolver && customRole == other.customRole && channels == other.channels;
}

}  // namespace nuvra::dynamic_builder
