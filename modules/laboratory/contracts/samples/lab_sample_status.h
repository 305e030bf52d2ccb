#pragma once

#include <QString>

#include <optional>

namespace nuvra::lab {

struct LabSampleStatus {
    enum Value { collected, received, accepted, rejected, processing, stored, consumed, disposed, unknown };
    static std::optional<Value> tryParseWire(const std::optional<QString>& text);
    static Value fromWireString(const std::optional<QString>& text);
    static QString toWireString(Value value);
};

// The wire text by the enum's type, for the field tables' writer.
inline QString wireText(LabSampleStatus::Value value) { return LabSampleStatus::toWireString(value); }

}  // namespace nuvra::lab
