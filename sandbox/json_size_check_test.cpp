/*
 * Checks the verdicts of `checkJsonSize`, first with tiny limits that make each cap visible in a
 * short text, then with the defaults on generated objects.
 */
#include "sandbox/json_size_check.h"

#include <gtest/gtest.h>

#include <string>

namespace nuvra::sandbox {
namespace {

// Gives distinct keys with no comma before the first: a count of 2 yields {"k0":0,"k1":0}.
std::string objectWithKeys(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return text + "}";
}

TEST(JsonSizeCheck, CountsKeysPerObjectAndInAll) {
    // At most 3 keys in one object and 5 in all. In the nested case that fits, `a` and `b` count 2
    // for the outer object and `x`, `y`, `z` 3 for the inner one, which makes exactly 5. Three
    // objects of 2 keys pass the first cap but fail at the sixth key.
    const JsonSizeLimits limits{3, 5};
    struct Case {
        std::string text;
        JsonSizeVerdict verdict;
    };
    const Case cases[] = {
        {R"({"a":1,"b":2,"c":3})", JsonSizeVerdict::Fits},
        {R"({"a":1,"b":2,"c":3,"d":4})", JsonSizeVerdict::TooManyKeys},
        {R"([{"a":1,"b":2},{"a":1,"b":2}])", JsonSizeVerdict::Fits},
        {R"([{"a":1,"b":2},{"a":1,"b":2},{"a":1,"b":2}])", JsonSizeVerdict::TooManyKeys},
        {R"({"a":{"x":1,"y":2,"z":3},"b":1})", JsonSizeVerdict::Fits},
        {R"({"a":{"x":1,"y":2,"z":3,"w":4}})", JsonSizeVerdict::TooManyKeys},
        {R"([1,2,3,4,5,6,7,8,9])", JsonSizeVerdict::Fits},
        {R"({"a":)", JsonSizeVerdict::Invalid},
        {R"({"a":1} trailing)", JsonSizeVerdict::Invalid},
        {"", JsonSizeVerdict::Invalid},
    };
    for (const Case& c : cases) EXPECT_EQ(checkJsonSize(c.text, limits), c.verdict) << c.text;
}

TEST(JsonSizeCheck, TheDefaultsStopAHundredThousandKeyBody) {
    // 1000 and 1001 pin the default cap per object on both sides.
    EXPECT_EQ(checkJsonSize(objectWithKeys(1000)), JsonSizeVerdict::Fits);
    EXPECT_EQ(checkJsonSize(objectWithKeys(1001)), JsonSizeVerdict::TooManyKeys);
    EXPECT_EQ(checkJsonSize(objectWithKeys(100000)), JsonSizeVerdict::TooManyKeys);
}

}  // namespace
}  // namespace nuvra::sandbox
