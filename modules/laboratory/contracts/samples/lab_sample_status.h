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

}  // namespace nuvra::lab
