/*
 * Supplies the evaluation tests with nestable builders for formula-tree JSON and with a comparison
 * of optional numbers that explains a mismatch.
 */
#pragma once

#include "platform/common/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace nuvra::dynamic_runtime::testing {

// Builders of compiled-tree JSON for the case tables.
inline Json constant(const char* value) { return Json{{"type", "constant"}, {"value", value}}; }
inline Json variable(const char* name) { return Json{{"type", "variable"}, {"name", name}}; }
inline Json binary(const char* op, Json left, Json right) {
    return Json{{"type", "binary"}, {"op", op}, {"left", std::move(left)}, {"right", std::move(right)}};
}
inline Json unary(const char* op, Json operand) { return Json{{"type", "unary"}, {"op", op}, {"operand", std::move(operand)}}; }
// Without args the node still carries an empty "args" array, so call("avg") is a call with no
// arguments.
inline Json call(const char* function, Json args = Json::array()) {
    return Json{{"type", "call"}, {"function", function}, {"args", std::move(args)}};
}

// NaN is unequal to itself, so expecting it works only through the isnan check in sameResult.
inline constexpr double nan = std::numeric_limits<double>::quiet_NaN();
inline constexpr std::optional<double> noValue = std::nullopt;

inline ::testing::AssertionResult sameResult(const std::optional<double>& actual, const std::optional<double>& expected) {
    const auto show = [](const std::optional<double>& v) { return v ? std::to_string(*v) : std::string("no value"); };
    if (actual.has_value() != expected.has_value()) {
        return ::testing::AssertionFailure() << "got " << show(actual) << ", expected " << show(expected);
    }
    // Past the first check both sides are present or both absent, so testing actual alone is
    // enough before either is dereferenced.
    if (!actual || (std::isnan(*actual) && std::isnan(*expected))) {
        return ::testing::AssertionSuccess();
    }
    // The tolerance is relative above 1 and absolute below: 1e-12 for an expected 0.25, about 1e-9
    // for 1024. It absorbs binary rounding in results such as 2.57.
    if (*actual == *expected || std::fabs(*actual - *expected) <= 1e-12 * std::max(1.0, std::fabs(*expected))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << show(actual) << ", expected " << show(expected);
}

}  // namespace nuvra::dynamic_runtime::testing
