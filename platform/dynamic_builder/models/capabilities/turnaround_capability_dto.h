#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::dynamic_builder {

// The turnaround time under "turnaround": {"value": whole >= 1, "unit": one
// of units()}. The entry is absent while no valid time is set.
struct TurnaroundCapabilityDTO {
    static constexpr const char* kCapabilityKey = "turnaround";

    Json value;                   // as stored; null when absent
    std::optional<QString> unit;  // upper-cased; none when absent or null

    // "MINUTES", "HOURS", "DAYS".
    static const QStringList& units();
    static QString defaultUnit() { return QStringLiteral("HOURS"); }

    // The stored entry; none when it is missing or not an object.
    static std::optional<TurnaroundCapabilityDTO> fromCapabilities(const Json& capabilitiesData);
    // A JSON integer above 0 (no fraction, no text) with a known unit.
    bool isValid() const;
    // The value's text form, or empty.
    QString valueText() const;
    // The stored unit when known, else the default.
    QString knownUnitOrDefault() const;

    // Blank, or a whole number of at least 1 (after trimming).
    static bool isAcceptableValueText(const QString& text);
    // `capabilitiesData` with the entry for `valueText` and `unit`, or without
    // it when the text is not a whole number of at least 1.
    static Json capabilitiesWith(const Json& capabilitiesData, const QString& valueText, const QString& unit);
};

}  // namespace nuvra::dynamic_builder
