#pragma once

#include <gtest/gtest.h>

namespace nuvra::testing {

// A test of process-wide registries: each of `Resets` runs, in order, before
// the test and again after it, so no test sees another's registrations.
template <void (*... Resets)()>
class ResetAroundTest : public ::testing::Test {
protected:
    void SetUp() override { (Resets(), ...); }
    void TearDown() override { (Resets(), ...); }
};

}  // namespace nuvra::testing
