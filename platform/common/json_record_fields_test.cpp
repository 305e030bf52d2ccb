/*
 * Runs one small record through a field table in both directions. Reading calls one rule per
 * member, with the value already in the member as the fallback; writing picks a `Writer` overload
 * by the member's type. Both directions share the same constexpr table, so its order also sets the
 * order of the written keys. The last step feeds written JSON into a fresh record and compares the
 * two.
 */
#include "platform/common/json_record_fields.h"

#include <gtest/gtest.h>

#include <optional>

namespace nuvra {
namespace {

struct Sample {
    QString name = QStringLiteral("unnamed");
    std::optional<qint64> count;
    bool active = true;
};

QString nameRule(const Json& json, std::string_view key, const QString& fallback) { return readString(json, key, fallback); }
std::optional<qint64> countRule(const Json& json, std::string_view key, const std::optional<qint64>&) {
    return readInt(json, key);
}
// Takes `const bool&` because jsonField deduces T from the member pointer and from the rule's
// signature; a by-value `bool` would not match.
bool activeRule(const Json& json, std::string_view key, const bool& fallback) { return readBool(json, key, fallback); }

constexpr auto kSampleFields =
    jsonFields(jsonField("name", &Sample::name, nameRule), jsonField("count", &Sample::count, countRule),
               jsonField("active", &Sample::active, activeRule));

struct Writer {
    void operator()(Json& out, const std::string& key, const QString& value) const { out[key] = toStdString(value); }
    void operator()(Json& out, const std::string& key, const std::optional<qint64>& value) const {
        if (value) out[key] = *value;
    }
    void operator()(Json& out, const std::string& key, bool value) const { out[key] = value; }
};

TEST(JsonRecordFields, EachFieldIsReadByItsRuleWithTheMembersDefaultAsFallback) {
    struct Case {
        const char* wire;
        QString name;
        std::optional<qint64> count;
        bool active;
    };
    // The third row gives each member a value its rule rejects; the last is not even an object,
    // yet nothing throws.
    const Case cases[] = {
        {R"({"name":"Lab","count":3,"active":false})", QStringLiteral("Lab"), 3, false},
        {R"({})", QStringLiteral("unnamed"), std::nullopt, true},
        {R"({"name":null,"count":2.5,"active":"no"})", QStringLiteral("unnamed"), std::nullopt, true},
        {R"([1,2])", QStringLiteral("unnamed"), std::nullopt, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.wire);
        // Made anew for each row, since values left from an earlier row would act as fallbacks.
        Sample sample;
        readJsonFields(Json::parse(row.wire), sample, kSampleFields);
        EXPECT_EQ(sample.name, row.name);
        EXPECT_EQ(sample.count, row.count);
        EXPECT_EQ(sample.active, row.active);
    }
}

TEST(JsonRecordFields, FieldsAreWrittenInTheTablesOrderThroughTheWriter) {
    Sample sample;
    sample.name = QStringLiteral("Lab");
    Json out = Json::object();
    out["first"] = 1;
    writeJsonFields(sample, out, kSampleFields, Writer{});
    // The writer leaves out an unset count; the keys follow the table after what was there.
    EXPECT_EQ(out.dump(), R"({"first":1,"name":"Lab","active":true})");
    sample.count = 7;
    Json again = Json::object();
    writeJsonFields(sample, again, kSampleFields, Writer{});
    EXPECT_EQ(again.dump(), R"({"name":"Lab","count":7,"active":true})");
    Sample read;
    readJsonFields(again, read, kSampleFields);
    EXPECT_EQ(read.name, sample.name);
    EXPECT_EQ(read.count, sample.count);
    EXPECT_EQ(read.active, sample.active);
}

}  // namespace
}  // namespace nuvra
