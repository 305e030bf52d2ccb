/*
 * Converts sample statuses to wire texts and back through one array that is indexed by the enum
 * value, with unknown as the answer for text that matches nothing.
 */
#include "modules/laboratory/contracts/samples/lab_sample_status.h"

#include <array>

namespace nuvra::lab {

namespace {

// Must keep the enum's order: collected is 0 and reads "COLLECTED", unknown is 8 and reads
// "UNKNOWN".
constexpr std::array<const char*, 9> kWire{"COLLECTED", "RECEIVED", "ACCEPTED", "REJECTED", "PROCESSING",
                                           "STORED",    "CONSUMED", "DISPOSED", "UNKNOWN"};

}  // namespace

std::optional<LabSampleStatus::Value> LabSampleStatus::tryParseWire(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QString wire = text->trimmed().toUpper();
    // Stops before unknown, so the text "UNKNOWN" gives nullopt just as an unlisted text does.
    for (int member = collected; member < unknown; ++member) {
        if (wire == QLatin1String(kWire[size_t(member)])) return Value(member);
    }
    return std::nullopt;
}

LabSampleStatus::Value LabSampleStatus::fromWireString(const std::optional<QString>& text) {
    return tryParseWire(text).value_or(unknown);
}

// The value is used directly as an index and must be one of the nine members.
QString LabSampleStatus::toWireString(Value value) { return QString::fromLatin1(kWire[size_t(value)]); }

}  // namespace nuvra::lab
