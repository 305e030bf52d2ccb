/*
 * Declares the form's choices, their string mappings and a value type for one test line.
 */
#pragma once

#include "modules/laboratory/contracts/requests/lab_priority.h"

#include <QString>

#include <optional>

namespace nuvra::lab {

enum class SampleDeliveryMode { customerDelivery, fieldCollection };
enum class TimeSlot { morning, afternoon };
enum class RequesterType { registeredOrg, externalRequester };

// Wire values ("CUSTOMER_DELIVERY", "MORNING", ...) and label keys of the
// "laboratory" namespace.
QString wireValue(SampleDeliveryMode mode);
QString wireValue(TimeSlot slot);
QString labelKey(SampleDeliveryMode mode);
QString labelKey(TimeSlot slot);
QString labelKey(RequesterType type);
QString getLocalizedLabel(SampleDeliveryMode mode);
QString getLocalizedLabel(TimeSlot slot);

// One test line of the form.
struct LabRequestDraftItem {
    // Callers fill this struct by position, as in {"v1", "C1", "1"}, so reordering the fields
    // would silently swap their values.
    QString testVersionUuid;
    QString testCode;
    QString versionNumber;
    LabPriority::Value priority = LabPriority::routine;
    qint64 expectedSamplesCount = 1;
    std::optional<QString> notes;
    std::optional<QString> requirements;

    // The priority has no default, so changing the count alone means passing nullopt first.
    LabRequestDraftItem copyWith(std::optional<LabPriority::Value> newPriority,
                                 std::optional<qint64> newCount = std::nullopt) const;
    // Compares all fields; absent notes and empty notes count as different.
    bool operator==(const LabRequestDraftItem&) const = default;
};

}  // namespace nuvra::lab
