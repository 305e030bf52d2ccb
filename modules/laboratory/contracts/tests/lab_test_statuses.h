/*
 * Declares four status enums, each wrapped in a struct with its parser and writer. The structs
 * keep apart members that several enums share, such as verified, cancelled and inProgress.
 * Overloads of wireText pick the writer from the enum's type, so generic code can write a status
 * without naming its struct.
 */
#pragma once

#include <QString>

#include <optional>

namespace nuvra::lab {

// Wire enums of testing. Parsers trim and upper-case the text first.
struct LabTestStatus {
    // tryParseWire answers nullopt for absent, unlisted and "UNKNOWN" text; fromWireString turns
    // the same cases into unknown.
    enum Value { waitingSample, readyForExecution, inProgress, completed, cancelled, unknown };
    static std::optional<Value> tryParseWire(const std::optional<QString>& text);
    static Value fromWireString(const std::optional<QString>& text);
    static QString toWireString(Value value);
};

// Has no unknown member: text that matches nothing becomes draft.
struct LabResultStatus {
    enum Value { draft, readyForReview, verified, approved };
    static Value fromWireString(const std::optional<QString>& text);
    static QString toWireString(Value value);
};

// Text that matches nothing becomes pending.
struct LabWorkItemStatus {
    enum Value { scheduled, pending, inProgress, measured, verified, rejected, cancelled };
    static Value fromWireString(const std::optional<QString>& text);
    static QString toWireString(Value value);
};

// Text that matches nothing becomes expected.
struct LabEvaluationStatus {
    enum Value { expected, low, high, criticalLow, criticalHigh, pass, fail, inconclusive };
    static Value fromWireString(const std::optional<QString>& text);
    static QString toWireString(Value value);
};

// Each enum's wire text by its type, for the field tables' writer.
inline QString wireText(LabTestStatus::Value value) { return LabTestStatus::toWireString(value); }
inline QString wireText(LabResultStatus::Value value) { return LabResultStatus::toWireString(value); }
inline QString wireText(LabWorkItemStatus::Value value) { return LabWorkItemStatus::toWireString(value); }
inline QString wireText(LabEvaluationStatus::Value value) { return LabEvaluationStatus::toWireString(value); }

}  // namespace nuvra::lab
