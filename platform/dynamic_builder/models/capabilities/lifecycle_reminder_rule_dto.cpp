#include "platform/dynamic_builder/models/capabilities/lifecycle_reminder_rule_dto.h"

#include "platform/common/json_record_fields.h"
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

namespace {

// Reading rules of the tables below: the member's default is the fallback.
QString textRule(const Json& json, std::string_view key, const QString& fallback) { return json_read::text(json, key, fallback); }

std::optional<QString> optionalTextRule(const Json& json, std::string_view key, const std::optional<QString>&) {
    return json_read::optionalText(json, key);
}

int wholeNumberRule(const Json& json, std::string_view key, const int& fallback) {
    return lenient::wholeNumber(json, key, fallback);
}

QStringList textListRule(const Json& json, std::string_view key, const QStringList& fallback) {
    return lenient::textList(json, key, fallback);
}

// An enum from its code; an absent code reads as the empty text.
template <typename Enum>
Enum codeRule(const Json& json, std::string_view key, const Enum&) {
    return Enum::fromCode(json_read::text(json, key));
}

QList<PreDueReminderDTO> remindersRule(const Json& json, std::string_view key, const QList<PreDueReminderDTO>&) {
    QList<PreDueReminderDTO> reminders;
    for (const Json& reminder : lenient::objectElements(json, key)) reminders.append(PreDueReminderDTO::fromJson(reminder));
    return reminders;
}

// Every member goes out: enums as their wire values, an unset text as null.
struct ReminderRuleWriter {
    void operator()(Json& out, const std::string& key, const QString& value) const { out[key] = toStdString(value); }
    void operator()(Json& out, const std::string& key, int value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, AnchorType value) const { out[key] = toStdString(value.wireValue()); }
    void operator()(Json& out, const std::string& key, RecipientResolverType value) const {
        out[key] = toStdString(value.wireValue());
    }
    void operator()(Json& out, const std::string& key, const std::optional<QString>& value) const {
        out[key] = lenient::optionalText(value);
    }
    void operator()(Json& out, const std::string& key, const QStringList& value) const {
        Json list = Json::array();
        for (const QString& text : value) list.push_back(toStdString(text));
        out[key] = std::move(list);
    }
    void operator()(Json& out, const std::string& key, const QList<PreDueReminderDTO>& value) const {
        Json list = Json::array();
        for (const PreDueReminderDTO& reminder : value) list.push_back(reminder.toJson());
        out[key] = std::move(list);
    }
};

using Reminder = PreDueReminderDTO;
constexpr auto kReminderFields = jsonFields(jsonField("offset_hours", &Reminder::offsetHours, wholeNumberRule),
                                            jsonField("offset_days", &Reminder::offsetDays, wholeNumberRule),
                                            jsonField("channel", &Reminder::channel, textRule));

using Rule = LifecycleReminderRuleDTO;
constexpr auto kRuleFields = jsonFields(
    jsonField("milestone_key", &Rule::milestoneKey, textRule), jsonField("name_ar", &Rule::nameAr, textRule),
    jsonField("name_en", &Rule::nameEn, textRule), jsonField("anchor_type", &Rule::anchorType, codeRule<AnchorType>),
    jsonField("anchor_code", &Rule::anchorCode, textRule), jsonField("due_offset_days", &Rule::dueOffsetDays, wholeNumberRule),
    jsonField("due_offset_hours", &Rule::dueOffsetHours, wholeNumberRule),
    jsonField("reminders", &Rule::reminders, remindersRule), jsonField("completion_event", &Rule::completionEvent, textRule),
    jsonField("recipient_resolver", &Rule::recipientResolver, codeRule<RecipientResolverType>),
    jsonField("custom_role", &Rule::customRole, optionalTextRule), jsonField("channels", &Rule::channels, textListRule));

}  // namespace

PreDueReminderDTO PreDueReminderDTO::fromJson(const Json& json) {
    return readJsonRecord<PreDueReminderDTO>(json, kReminderFields);
}

Json PreDueReminderDTO::toJson() const { return writeJsonRecord(*this, kReminderFields, ReminderRuleWriter{}); }

LifecycleReminderRuleDTO LifecycleReminderRuleDTO::fromJson(const Json& json) {
    return readJsonRecord<LifecycleReminderRuleDTO>(json, kRuleFields);
}

Json LifecycleReminderRuleDTO::toJson() const { return writeJsonRecord(*this, kRuleFields, ReminderRuleWriter{}); }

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
