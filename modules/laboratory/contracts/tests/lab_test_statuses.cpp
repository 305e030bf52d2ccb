/*
 * Maps the four testing enums to wire texts and back with one table per enum and a few shared
 * lookup templates. Incoming text is trimmed and upper-cased first, then searched in the table,
 * and each enum picks its own value for text that is absent or not listed. Work item and
 * evaluation statuses also accept the member name without underscores; test and result statuses
 * accept the wire text alone. Writing searches the same tables by member, so one row serves both
 * directions.
 */
#include "modules/laboratory/contracts/tests/lab_test_statuses.h"

#include <array>
#include <utility>

namespace nuvra::lab {

namespace {

// Members in declaration order with their wire texts and member names.
template <typename E, size_t N>
using WireTable = std::array<std::tuple<E, const char*, const char*>, N>;

// The unknown row is there for writing; tryParseWire filters it out again when reading.
constexpr WireTable<LabTestStatus::Value, 6> kTestStatuses{{
    {LabTestStatus::waitingSample, "WAITING_SAMPLE", "waitingSample"},
    {LabTestStatus::readyForExecution, "READY_FOR_EXECUTION", "readyForExecution"},
    {LabTestStatus::inProgress, "IN_PROGRESS", "inProgress"},
    {LabTestStatus::completed, "COMPLETED", "completed"},
    {LabTestStatus::cancelled, "CANCELLED", "cancelled"},
    {LabTestStatus::unknown, "UNKNOWN", "unknown"},
}};
constexpr WireTable<LabResultStatus::Value, 4> kResultStatuses{{
    {LabResultStatus::draft, "DRAFT", "draft"},
    {LabResultStatus::readyForReview, "READY_FOR_REVIEW", "readyForReview"},
    {LabResultStatus::verified, "VERIFIED", "verified"},
    {LabResultStatus::approved, "APPROVED", "approved"},
}};
// The third column counts here: besides "IN_PROGRESS", the text "INPROGRESS" also reads as
// inProgress.
constexpr WireTable<LabWorkItemStatus::Value, 7> kWorkItemStatuses{{
    {LabWorkItemStatus::scheduled, "SCHEDULED", "scheduled"},
    {LabWorkItemStatus::pending, "PENDING", "pending"},
    {LabWorkItemStatus::inProgress, "IN_PROGRESS", "inProgress"},
    {LabWorkItemStatus::measured, "MEASURED", "measured"},
    {LabWorkItemStatus::verified, "VERIFIED", "verified"},
    {LabWorkItemStatus::rejected, "REJECTED", "rejected"},
    {LabWorkItemStatus::cancelled, "CANCELLED", "cancelled"},
}};
constexpr WireTable<LabEvaluationStatus::Value, 8> kEvaluationStatuses{{
    {LabEvaluationStatus::expected, "EXPECTED", "expected"},
    {LabEvaluationStatus::low, "LOW", "low"},
    {LabEvaluationStatus::high, "HIGH", "high"},
    {LabEvaluationStatus::criticalLow, "CRITICAL_LOW", "criticalLow"},
    {LabEvaluationStatus::criticalHigh, "CRITICAL_HIGH", "criticalHigh"},
    {LabEvaluationStatus::pass, "PASS", "pass"},
    {LabEvaluationStatus::fail, "FAIL", "fail"},
    {LabEvaluationStatus::inconclusive, "INCONCLUSIVE", "inconclusive"},
}};

// The lookups below compare exactly, so text has to pass through here before it reaches them.
QString normalized(const QString& text) { return text.trimmed().toUpper(); }

// Gives nullopt for an unlisted text and leaves the choice of a fallback to the caller.
template <typename E, size_t N>
std::optional<E> byWire(const WireTable<E, N>& table, const QString& wire) {
    for (const auto& [value, text, name] : table) {
        if (wire == QLatin1String(text)) return value;
    }
    return std::nullopt;
}

// The special wire texts first, then the member names upper-cased.
template <typename E, size_t N>
std::optional<E> byWireOrName(const WireTable<E, N>& table, const QString& wire) {
    // For "CRITICAL_LOW" this first pass answers; "CRITICALLOW" fails it and is found by the
    // upper-cased name criticalLow in the second.
    if (auto value = byWire(table, wire)) return value;
    for (const auto& [value, text, name] : table) {
        if (wire == QString::fromLatin1(name).toUpper()) return value;
    }
    return std::nullopt;
}

// Searches by member and does not index, so the order of rows has no effect. A value without a row
// gives a null string, so a new enum member needs its row before it can be written.
template <typename E, size_t N>
QString wireOf(const WireTable<E, N>& table, E value) {
    for (const auto& [member, text, name] : table) {
        if (member == value) return QString::fromLatin1(text);
    }
    return {};
}

}  // namespace

std::optional<LabTestStatus::Value> LabTestStatus::tryParseWire(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const auto value = byWire(kTestStatuses, normalized(*text));
    // An empty optional does not equal unknown and is returned as it is below; only a literal
    // "UNKNOWN" is turned into nullopt here.
    if (value == unknown) return std::nullopt;
    return value;
}

LabTestStatus::Value LabTestStatus::fromWireString(const std::optional<QString>& text) {
    return tryParseWire(text).value_or(unknown);
}

QString LabTestStatus::toWireString(Value value) { return wireOf(kTestStatuses, value); }

// Absent and unlisted texts both read as draft, so a result counts as verified or approved only
// when the text says so. A caller that must tell absent from draft has to check beforehand.
LabResultStatus::Value LabResultStatus::fromWireString(const std::optional<QString>& text) {
    if (!text) return draft;
    return byWire(kResultStatuses, normalized(*text)).value_or(draft);
}

QString LabResultStatus::toWireString(Value value) { return wireOf(kResultStatuses, value); }

// The fallback, pending, is also the default of the work item's status field.
LabWorkItemStatus::Value LabWorkItemStatus::fromWireString(const std::optional<QString>& text) {
    if (!text) return pending;
    return byWireOrName(kWorkItemStatuses, normalized(*text)).value_or(pending);
}

QString LabWorkItemStatus::toWireString(Value value) { return wireOf(kWorkItemStatuses, value); }

// Absent and unlisted texts read as expected, so the value alone does not tell them from a sent
// "EXPECTED".
LabEvaluationStatus::Value LabEvaluationStatus::fromWireString(const std::optional<QString>& text) {
    if (!text) return expected;
    return byWireOrName(kEvaluationStatuses, normalized(*text)).value_or(expected);
}

QString LabEvaluationStatus::toWireString(Value value) { return wireOf(kEvaluationStatuses, value); }

}  // namespace nuvra::lab
