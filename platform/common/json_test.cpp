#include "platform/common/json.h"
#include <gtest/gtest.h>

TEST(Json, KeepsKeyOrderAndIntegerKinds) {
    Json j = Json::parse(R"({"b":1,"a":1.0})");
    EXPECT_EQ(j.dump(), R"({"b":1,"a":1.0})");
    EXPECT_TRUE(j["b"].is_number_integer());
    EXPECT_FALSE(j["a"].is_number_integer());
}
