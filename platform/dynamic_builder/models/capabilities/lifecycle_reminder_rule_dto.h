#pragma once

#include "platform/common/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::dynamic_builder {

// Whether a milestone counts from a workflow event or a date field.
class AnchorType {
public:
    enum Value { event, customField };

    constexpr AnchorType(Value value = event) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Upper-cased "CUSTOM_FIELD" gives customField, anything else event.
    static AnchorType fromCode(const QString& code);
    QString wireValue() const;

private:
    Value value_;
};

// Who receives a milestone's notices.
class RecipientResolverType {
public:
    enum Value { requester, assignedAnalyst, facilityAdmin, responsibleTeam, customRole };

    constexpr RecipientResolverType(Value value = assignedAnalyst) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Upper-cased wire values; anything else gives assignedAnalyst.
    static RecipientResolverType fromCode(const QString& code);
    QString wireValue() const;
    // The member's own name ("assignedAnalyst").
    QString memberName() const;

private:
    Value value_;
};

// A reminder sent ahead of a milestone's due moment.
struct PreDueReminderDTO {
    int offsetHours = 0;
    int offsetDays = 0;  // used where offsetHours is 0 or less
    QString channel = QStringLiteral("IN_APP");

    static PreDueReminderDTO fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const PreDueReminderDTO&) const = default;
};

// A named milestone due some days and hours after an anchor; one element of
// the "lifecycle_reminders" array in capabilities_data. Readers are tolerant:
// members of the wrong kind read as absent, non-object elements are skipped.
struct LifecycleReminderRuleDTO {
    static constexpr const char* kCapabilityKey = "lifecycle_reminders";

    QString milestoneKey;
    QString nameAr;
    QString nameEn;
    AnchorType anchorType;
    QString anchorCode;
    int dueOffsetDays = 0;
    int dueOffsetHours = 0;
    QList<PreDueReminderDTO> reminders;
    QString completionEvent = QStringLiteral("RESULT_VERIFIED");
    RecipientResolverType recipientResolver;
    std::optional<QString> customRole;
    QStringList channels{QStringLiteral("IN_APP")};

    static LifecycleReminderRuleDTO fromJson(const Json& json);
    // All twelve keys; custom_role null when absent.
    Json toJson() const;

    // The rules stored in `capabilitiesData`; none when the entry is not an array.
    static QList<LifecycleReminderRuleDTO> listFromCapabilities(const Json& capabilitiesData);
    static Json toJsonList(const QList<LifecycleReminderRuleDTO>& rules);

    bool operator==(const LifecycleReminderRuleDTO& other) const;
};

}  // namespace nuvra::dynamic_builder
