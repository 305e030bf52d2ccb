/*
 * Pins down the contract of the tolerant JSON readers, the parser's nesting limit and the
 * conversions to and from Qt. The reader tests share one constant document whose members cover the
 * kinds and edge values, so each expectation pairs a key with a reader that accepts or refuses it.
 * The parser tests build their own texts, because they depend on exact bracket depth or on
 * malformed input.
 */
#include "platform/common/json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <gtest/gtest.h>

using namespace nuvra;

TEST(Json, KeepsKeyOrderAndIntegerKinds) {
    Json j = Json::parse(R"({"b":1,"a":1.0})");
    EXPECT_EQ(j.dump(), R"({"b":1,"a":1.0})");
    EXPECT_TRUE(j["b"].is_number_integer());
    EXPECT_FALSE(j["a"].is_number_integer());
}

namespace {
// `big` is 2^64 - 1, which fits an unsigned 64-bit integer but not a qint64; `real` has a whole
// value yet is stored as a floating-point number. Together they separate "is a number" from "is a
// readable integer".
const Json kSample = Json::parse(R"({
  "name": "مختبر", "empty": "", "none": null, "count": 3, "real": 2.0, "big": 18446744073709551615,
  "negative": -5, "flag": true, "list": ["a", 1, "b", null], "obj": {"k": 1}, "arr": [1], "status": "active"
})");
}  // namespace

TEST(JsonReaders, StringsAndText) {
    EXPECT_EQ(readString(kSample, "name"), QString::fromUtf8("مختبر"));
    // An empty string is a present value, so it wins over the fallback, unlike null in the next
    // check.
    EXPECT_EQ(readString(kSample, "empty", "x"), "");
    EXPECT_EQ(readString(kSample, "none", "fallback"), "fallback");
    EXPECT_EQ(readString(kSample, "missing", "fallback"), "fallback");
    EXPECT_EQ(readString(kSample, "count", "fallback"), "fallback");
    EXPECT_EQ(readString(Json::array({1}), "name", "not an object"), "not an object");
    EXPECT_EQ(readText(kSample, "count"), "3");
    EXPECT_EQ(readText(kSample, "real"), "2");
    EXPECT_EQ(readText(kSample, "flag"), "true");
    // The text form keeps all the digits that readInt has to refuse for the same member.
    EXPECT_EQ(readText(kSample, "big"), "18446744073709551615");
    EXPECT_EQ(readText(kSample, "obj", "fb"), "fb");
}

TEST(JsonReaders, NumbersAndBooleans) {
    EXPECT_EQ(readInt(kSample, "count"), 3);
    EXPECT_EQ(readInt(kSample, "negative"), -5);
    // Integers are never read from reals, nor from values out of range.
    EXPECT_EQ(readInt(kSample, "real"), std::nullopt);
    EXPECT_EQ(readInt(kSample, "big"), std::nullopt);
    EXPECT_EQ(readInt(kSample, "name", 9), 9);
    EXPECT_EQ(readInt(kSample, "none", 9), 9);
    EXPECT_EQ(readDouble(kSample, "real"), 2.0);
    EXPECT_EQ(readDouble(kSample, "count"), 3.0);
    // A boolean does not count as a number, so `true` is not read as 1; the readBool check on
    // `count` covers the opposite direction.
    EXPECT_EQ(readDouble(kSample, "flag", -1), -1);
    EXPECT_EQ(readBool(kSample, "flag"), true);
    EXPECT_EQ(readBool(kSample, "count", false), false);
    EXPECT_EQ(readBool(kSample, "missing"), std::nullopt);
}

TEST(JsonReaders, Containers) {
    EXPECT_EQ(readStringList(kSample, "list"), (QStringList{"a", "b"}));
    EXPECT_TRUE(readStringList(kSample, "name").isEmpty());
    EXPECT_EQ(readObject(kSample, "obj").dump(), R"({"k":1})");
    EXPECT_EQ(readObject(kSample, "arr").dump(), "{}");
    EXPECT_EQ(readArray(kSample, "arr").dump(), "[1]");
    EXPECT_EQ(readArray(kSample, "obj").dump(), "[]");
    // A null member looks the same as a missing one to callers of findMember.
    EXPECT_EQ(findMember(kSample, "none"), nullptr);
    ASSERT_NE(findMember(kSample, "count"), nullptr);
}

TEST(JsonReaders, EnumsFallBack) {
    enum class Status { Unknown, Active, Archived };
    const auto read = [](const Json& json, const char* key) {
        return readEnum(json, key, {{"active", Status::Active}, {"archived", Status::Archived}}, Status::Unknown);
    };
    EXPECT_EQ(read(kSample, "status"), Status::Active);
    // The nested braces build the object {"status":"ACTIVE"}. Matching is case-sensitive, so it
    // does not reach `Active`.
    EXPECT_EQ(read(Json{{"status", "ACTIVE"}}, "status"), Status::Unknown);
    EXPECT_EQ(read(Json{{"status", 1}}, "status"), Status::Unknown);
    EXPECT_EQ(read(kSample, "missing"), Status::Unknown);
}

TEST(JsonReaders, ParseRefusesNestingDeeperThanTheLimit) {
    // Gives balanced arrays, so only depth can cause a refusal: nested(2) is "[[]]".
    auto nested = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
    EXPECT_TRUE(parseJson(nested(kMaxJsonNesting)).has_value());
    EXPECT_FALSE(parseJson(nested(kMaxJsonNesting + 1)).has_value());
    // Far beyond the limit, to show that the refusal itself does not recurse once per level.
    EXPECT_FALSE(parseJson(nested(300000)).has_value());
    // Brackets in texts, also after escaped quotes, do not count.
    const std::string inText = "{\"a\":\"\\\"" + std::string(2000, '{') + "\"}";
    // Only the outer object counts, so the depth stays 1 despite 2000 braces inside the string. If
    // the escaped quote ended the string, those braces would be counted and the check would fail.
    EXPECT_TRUE(jsonNestingWithin(inText, 1));
    EXPECT_TRUE(parseJson(inText).has_value());
    // The openings of the object, array, object and array reach depths 1, 2, 3 and 4, so a limit
    // of 3 fails and 4 just passes.
    EXPECT_FALSE(jsonNestingWithin(R"({"a":[{"b":[]}]})", 3));
    EXPECT_TRUE(jsonNestingWithin(R"({"a":[{"b":[]}]})", 4));
}

TEST(JsonReaders, ParseAndConvert) {
    EXPECT_FALSE(parseJson(std::string_view("{bad")).has_value());
    // Empty input is not a JSON document, so it gives nothing rather than a null value.
    EXPECT_FALSE(parseJson(QByteArray()).has_value());
    const auto parsed = parseJson(QByteArray(R"({"z":1,"a":[true,null,1.5,"x"]})"));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->dump(), R"({"z":1,"a":[true,null,1.5,"x"]})");

    const QJsonValue q = toQJson(*parsed);
    ASSERT_TRUE(q.isObject());
    EXPECT_EQ(q.toObject().value("a").toArray().at(3).toString(), "x");
    // Members are compared one by one because QJson sorts keys: `a` would now come before `z`, so
    // a dump of the whole object would differ from the input.
    const Json back = fromQJson(q);
    EXPECT_TRUE(back["z"].is_number_integer());
    EXPECT_EQ(back["a"].dump(), R"([true,null,1.5,"x"])");

    EXPECT_EQ(toStdString(QString::fromUtf8("é😀")), "é😀");
    EXPECT_EQ(toQString("é😀"), QString::fromUtf8("é😀"));
}
