/*
 * Converts reminder rules to and from JSON through one field table per record, used for reading
 * and writing alike, so both directions share the same keys. Enum members pass through name tables
 * that give their upper-case wire form. listFromCapabilities picks the rules out of the
 * capabilities object and reads each with fromJson; toJsonList produces the array in the same
 * order.
 */
#include "platform/dynamic_builder/models/capabilities/lifecycle_reminder_rule_dto.h"

#include "platform/dynamic_builder/models/capabilities/capability_fields.h"
#include "platform/dynamic_builder/models/capabilities/lenient_json.h"
#include "platform/dynamic_builder/models/enum_member_names.h"
#include "platform/dynamic_builder/models/json_reading.h"

#include <array>
#include <utility>

namespace nuvra::dynamic_builder {
namespace {

// The names stand in the order of the enumerators, and the template argument is their count.
// Adding or moving an enumerator means changing both together; the wire form comes from the name,
// as customField gives CUSTOM_FIELD.
constexpr EnumMemberNames<AnchorType::Value, 2> kAnchorTypeNames{{"event", "customField"}};

constexpr EnumMemberNames<RecipientResolverType::Value, 5> kResolverNames{
    {"requester", "assignedAnalyst", "facilityAdmin", "responsibleTeam", "customRole"}};

}  // namespace

AnchorType AnchorType::fromCode(const QString& code) { return kAnchorTypeNames.fromUpperSnake(code).value_or(event); }

QString AnchorType::wireValue() const { return kAnchorTypeNames.upperSnake(value_); }

RecipientResolverType RecipientResolverType::fromCode(const QString& code) {
    // An unknown word is replaced, not kept: "TEAM" reads as assignedAnalyst and would be written
    // back as ASSIGNED_ANALYST.
    return kResolverNames.fromUpperSnake(code).value_or(assignedAnalyst);
}

QString RecipientResolverType::wireValue() const { return kResolverNames.upperSnake(value_); }

QString RecipientResolverType::memberName() const { return kResolverNames.memberName(value_); }

namespace {

namespace cf = capability_fields;

using Reminder = PreDueReminderDTO;
// A member of the wrong kind leaves the default without spoiling its neighbours: an offset_hours
// of "5" gives 0 while the channel is still read.
constexpr auto kReminderFields = jsonFields(jsonField("offset_hours", &Reminder::offsetHours, cf::wholeNumber),
                                            jsonField("offset_days", &Reminder::offsetDays, cf::wholeNumber),
                                            jsonField("channel", &Reminder::channel, cf::text));

using Rule = LifecycleReminderRuleDTO;
// Keys are written in the order of this table. A new member needs an entry here, or it is neither
// read nor written.
constexpr auto kRuleFields = jsonFields(
    jsonField("milestone_key", &Rule::milestoneKey, cf::text), jsonField("name_ar", &Rule::nameAr, cf::text),
    jsonField("name_en", &Rule::nameEn, cf::text), jsonField("anchor_type", &Rule::anchorType, cf::code<AnchorType>),
    jsonField("anchor_code", &Rule::anchorCode, cf::text), jsonField("due_offset_days", &Rule::dueOffsetDays, cf::wholeNumber),
    jsonField("due_offset_hours", &Rule::dueOffsetHours, cf::wholeNumber),
    jsonField("reminders", &Rule::reminders, cf::records<PreDueReminderDTO>),
    jsonField("completion_event", &Rule::completionEvent, cf::text),
    jsonField("recipient_resolver", &Rule::recipientResolver, cf::code<RecipientResolverType>),
    jsonField("custom_role", &Rule::customRole, cf::optionalText), jsonField("channels", &Rule::channels, cf::textList));

}  // namespace

PreDueReminderDTO PreDueReminderDTO::fromJson(const Json& json) {
    return readJsonRecord<PreDueReminderDTO>(json, kReminderFields);
}

Json PreDueReminderDTO::toJson() const { return writeJsonRecord(*this, kReminderFields, cf::Writer{}); }

LifecycleReminderRuleDTO LifecycleReminderRuleDTO::fromJson(const Json& json) {
    return readJsonRecord<LifecycleReminderRuleDTO>(json, kRuleFields);
}

Json LifecycleReminderRuleDTO::toJson() const { return writeJsonRecord(*this, kRuleFields, cf::Writer{}); }

QList<LifecycleReminderRuleDTO> LifecycleReminderRuleDTO::listFromCapabilities(const Json& capabilitiesData) {
    QList<LifecycleReminderRuleDTO> rules;
    // Elements that are not objects are skipped before fromJson sees them, so [A, 3, B] yields two
    // rules with B at index 1.
    for (const Json& rule : lenient::objectElements(capabilitiesData, kCapabilityKey)) rules.append(fromJson(rule));
    return rules;
}

Json LifecycleReminderRuleDTO::toJsonList(const QList<LifecycleReminderRuleDTO>& rules) {
    // Starting from an explicit array makes an empty rule list come out as [] and not as null.
    Json list = Json::array();
    for (const LifecycleReminderRuleDTO& rule : rules) list.push_back(rule.toJson());
    return list;
}

// Members are compared by hand, so a new one must be added here too; otherwise rules differing
// only in it count as equal. The two enum wrappers compare through their conversion to Value.
bool LifecycleReminderRuleDTO::operator==(const LifecycleReminderRuleDTO& other) const {
    return milestoneKey == other.milestoneKey && nameAr == other.nameAr && nameEn == other.nameEn &&
           anchorType == other.anchorType && anchorCode == other.anchorCode && dueOffsetDays == other.dueOffsetDays &&
           dueOffsetHours == other.dueOffsetHours && reminders == other.reminders && completionEvent == other.completionEvent &&
           recipientResolver == other.recipientResolver && customRole == other.customRole && channels == other.channels;
}

}  // namespace nuvra::dynamic_builder
