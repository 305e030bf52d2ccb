/*
 * Loads, judges and rewrites the turnaround entry of a capabilities object. Loading keeps the
 * value as raw JSON, so an entry that fails validation can still be shown as text. Saving goes the
 * other way, from typed text to a whole number, and drops the entry when the text gives none.
 */
#include "platform/dynamic_builder/models/capabilities/turnaround_capability_dto.h"

#include "platform/dynamic_builder/models/capabilities/whole_number_text.h"
#include "platform/dynamic_builder/models/json_reading.h"

namespace nuvra::dynamic_builder {

const QStringList& TurnaroundCapabilityDTO::units() {
    static const QStringList all{QStringLiteral("MINUTES"), QStringLiteral("HOURS"), QStringLiteral("DAYS")};
    return all;
}

std::optional<TurnaroundCapabilityDTO> TurnaroundCapabilityDTO::fromCapabilities(const Json& capabilitiesData) {
    const Json& entry = json_read::valueAt(capabilitiesData, kCapabilityKey);
    if (!entry.is_object()) return std::nullopt;
    TurnaroundCapabilityDTO turnaround;
    // Kept unconverted so that isValid() can tell the number 12 from the text "12", which look
    // alike in valueText().
    turnaround.value = json_read::valueAt(entry, "value");
    const auto unit = json_read::optionalText(entry, "unit");
    if (unit) turnaround.unit = unit->toUpper();
    return turnaround;
}

bool TurnaroundCapabilityDTO::isValid() const {
    // Unsigned values are read as unsigned, since one above the signed 64-bit maximum would turn
    // negative as qint64 and wrongly fail.
    const bool positive =
        value.is_number_unsigned() ? value.get<quint64>() > 0 : value.is_number_integer() && value.get<qint64>() > 0;
    return positive && unit && units().contains(*unit);
}

QString TurnaroundCapabilityDTO::valueText() const { return json_read::textForm(value); }

QString TurnaroundCapabilityDTO::knownUnitOrDefault() const { return unit && units().contains(*unit) ? *unit : defaultUnit(); }

bool TurnaroundCapabilityDTO::isAcceptableValueText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return true;
    const auto number = readWholeNumberText(trimmed);
    return number && *number >= 1;
}

Json TurnaroundCapabilityDTO::capabilitiesWith(const Json& capabilitiesData, const QString& valueText, const QString& unit) {
    Json capabilities = capabilitiesData.is_object() ? capabilitiesData : Json::object();
    const auto number = readWholeNumberText(valueText.trimmed());
    // Blank text passes isAcceptableValueText() but ends here too: clearing the input is how the
    // entry gets removed.
    if (!number || *number < 1) {
        capabilities.erase(kCapabilityKey);
        return capabilities;
    }
    Json entry = Json::object();
    entry["value"] = *number;
    entry["unit"] = toStdString(unit);
    capabilities[kCapabilityKey] = std::move(entry);
    return capabilities;
}

}  // namespace nuvra::dynamic_builder
