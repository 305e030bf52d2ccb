/*
 * Maps the form's choices to fixed strings: wireValue gives the value for requests, labelKey the
 * translation key, and getLocalizedLabel looks that key up in the "laboratory" namespace. Each
 * mapping tests one enumerator and gives the other's string for anything else, so a third
 * enumerator would silently take that string until the mapping is extended.
 */
#include "modules/laboratory/presentation/request_form/lab_request_form_types.h"

#include "platform/localization/localization_extension.h"

namespace nuvra::lab {

QString wireValue(SampleDeliveryMode mode) {
    return mode == SampleDeliveryMode::fieldCollection ? QStringLiteral("FIELD_COLLECTION") : QStringLiteral("CUSTOMER_DELIVERY");
}

QString wireValue(TimeSlot slot) { return slot == TimeSlot::afternoon ? QStringLiteral("AFTERNOON") : QStringLiteral("MORNING"); }

QString labelKey(SampleDeliveryMode mode) {
    return mode == SampleDeliveryMode::fieldCollection ? QStringLiteral("delivery_mode_field")
                                                       : QStringLiteral("delivery_mode_customer");
}

QString labelKey(TimeSlot slot) {
    return slot == TimeSlot::afternoon ? QStringLiteral("time_slot_afternoon") : QStringLiteral("time_slot_morning");
}

QString labelKey(RequesterType type) {
    return type == RequesterType::externalRequester ? QStringLiteral("requester_type_external")
                                                    : QStringLiteral("requester_type_registered");
}

QString getLocalizedLabel(SampleDeliveryMode mode) { return nuvra::tr(labelKey(mode), {}, u"laboratory"); }
QString getLocalizedLabel(TimeSlot slot) { return nuvra::tr(labelKey(slot), {}, u"laboratory"); }

// An empty argument keeps the present value: (nullopt, 5) on a routine line with count 1 gives
// routine with 5. The count is not range-checked.
LabRequestDraftItem LabRequestDraftItem::copyWith(std::optional<LabPriority::Value> newPriority,
                                                  std::optional<qint64> newCount) const {
    LabRequestDraftItem copy = *this;
    if (newPriority) copy.priority = *newPriority;
    if (newCount) copy.expectedSamplesCount = *newCount;
    return copy;
}

}  // namespace nuvra::lab
