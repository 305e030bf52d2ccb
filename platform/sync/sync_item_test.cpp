/*
 * Checks how SyncItem and SyncConflict are written to JSON and read back, with a fixed fallback
 * time so that results are reproducible. The input falls into three groups: absent or null fields
 * take defaults, scalars of an unfit type fall back to them as well, and containers of the wrong
 * shape throw SyncQueueFormatError. Two round trips then pin the order of the written keys and the
 * equality of what is read back.
 */
#include "platform/sync/sync_item.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// No other time in these tests equals this one, so a match shows that the value came from the
// fallback argument.
const QDateTime kNow(QDate(2025, 3, 4), QTime(5, 6, 7, 89));

SyncItem read(const char* text) { return SyncItem::fromJson(Json::parse(text), kNow); }

TEST(SyncItemTest, MissingAndOddFieldsTakeTheirDefaults) {
    const SyncItem empty = read("{}");
    EXPECT_EQ(empty.id, QString());
    EXPECT_EQ(empty.endpoint.path, QString());
    EXPECT_EQ(empty.endpoint.method, HttpMethod::post);
    EXPECT_TRUE(empty.endpoint.requiresAuth);
    EXPECT_TRUE(empty.payload.is_null());
    EXPECT_EQ(empty.createdAt, kNow);
    EXPECT_EQ(empty.retryCount, 0);
    EXPECT_EQ(empty.headers, Json::object());
    EXPECT_FALSE(empty.expectedRevision);
    EXPECT_FALSE(empty.holdOnConflict);
    EXPECT_FALSE(empty.persistLocally);
    EXPECT_EQ(empty.metadata, Json::object());

    // A row holds the JSON text and the four values expected from it; fields the text omits are
    // expected at their defaults.
    struct Case {
        const char* json;
        qint64 retryCount;
        std::optional<qint64> expectedRevision;
        bool hold;
        bool persist;
    };
    // A decimal string counts as an integer, so "2" gives 2 and "12" gives 12, while the float 2.0
    // gives 0 and "x" gives no revision. The flags need a JSON true: the string "true" and the
    // number 1 leave them false.
    const Case cases[] = {
        {R"({"retry_count": "2"})", 2, std::nullopt, false, false},
        {R"({"retry_count": 3, "expected_revision": 7})", 3, 7, false, false},
        {R"({"retry_count": 2.0, "expected_revision": "x"})", 0, std::nullopt, false, false},
        {R"({"expected_revision": "12"})", 0, 12, false, false},
        {R"({"expected_revision": null, "hold_on_conflict": true})", 0, std::nullopt, true, false},
        {R"({"hold_on_conflict": "true", "persist_locally": 1})", 0, std::nullopt, false, false},
        {R"({"persist_locally": true})", 0, std::nullopt, false, true},
    };
    for (const auto& c : cases) {
        const SyncItem item = read(c.json);
        EXPECT_EQ(item.retryCount, c.retryCount) << c.json;
        EXPECT_EQ(item.expectedRevision, c.expectedRevision) << c.json;
        EXPECT_EQ(item.holdOnConflict, c.hold) << c.json;
        EXPECT_EQ(item.persistLocally, c.persist) << c.json;
    }
    // Method names match in lower case: "PUT" falls back to post, the default, while "put" is
    // recognised.
    EXPECT_EQ(read(R"({"endpoint": {"method": "PUT"}})").endpoint.method, HttpMethod::post);
    EXPECT_EQ(read(R"({"endpoint": {"method": "put"}})").endpoint.method, HttpMethod::put);
    EXPECT_EQ(read(R"({"created_at": "yesterday"})").createdAt, kNow);
}

// SyncManager::load relies on these exceptions: it stops at the first element that throws and
// keeps what it read before.
TEST(SyncItemTest, PresentFieldsOfTheWrongShapeCannotBeRead) {
    for (const char* text : {R"({"endpoint": "x"})", R"({"headers": []})", R"({"metadata": 3})"}) {
        EXPECT_THROW(read(text), SyncQueueFormatError) << text;
    }
    // null counts as absent, so the same three keys pass here although a string, a list and a
    // number are refused above.
    EXPECT_NO_THROW(read(R"({"endpoint": null, "headers": null, "metadata": null})"));
    // A conflict must carry its write as an object; a missing item and a list both throw.
    EXPECT_THROW(SyncConflict::fromJson(Json::parse(R"({"code": "X"})"), kNow), SyncQueueFormatError);
    EXPECT_THROW(SyncConflict::fromJson(Json::parse(R"({"item": []})"), kNow), SyncQueueFormatError);
    EXPECT_THROW(SyncConflict::fromJson(Json::parse(R"({"item": {}, "details": "x"})"), kNow), SyncQueueFormatError);
}

// One retry, revision 4 and both flags true differ from the defaults, so a key lost on the way
// would break the round trip.
SyncItem sample() {
    SyncItem item;
    item.id = QStringLiteral("task-COMPLETE-t1-1700000000000000");
    item.endpoint = EndpointDescriptor{QStringLiteral("/api/v1/assignments/tasks/t1/complete/"), HttpMethod::post, true,
                                       std::chrono::milliseconds(1500)};
    item.payload = Json{{"outcome", "done"}};
    // Ten milliseconds must be written as .010, padded to three digits.
    item.createdAt = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 10));
    item.retryCount = 1;
    item.headers = Json{{"X-Tenant-Id", "tenant-1"}};
    item.operationType = QStringLiteral("COMPLETE");
    item.expectedRevision = 4;
    item.holdOnConflict = true;
    item.persistLocally = true;
    item.metadata = Json{{"domain", "assignments"}, {"task_uuid", "t1"}};
    return item;
}

TEST(SyncItemTest, WritesEveryKeyInOrderAndReadsBackTheSameItem) {
    const SyncItem item = sample();
    const Json json = item.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    // This order is not alphabetical, so it holds only while Json keeps its keys in insertion
    // order.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"id", "endpoint", "payload", "created_at", "retry_count", "headers", "operation_type",
                                        "expected_revision", "hold_on_conflict", "persist_locally", "metadata"}));
    EXPECT_EQ(json["created_at"], "2024-05-06T07:08:09.010");
    EXPECT_EQ(json["endpoint"]["timeout_ms"], 1500);
    // The item's time is in 2024 and kNow in 2025, so a created_at that was not read would show up
    // as a difference.
    EXPECT_EQ(SyncItem::fromJson(json, kNow), item);

    SyncItem noRevision = item;
    noRevision.expectedRevision.reset();
    EXPECT_TRUE(noRevision.toJson()["expected_revision"].is_null());
}

TEST(SyncConflictTest, RoundTripAndDefaults) {
    SyncConflict conflict;
    conflict.item = sample();
    conflict.code = QStringLiteral("REVISION_MISMATCH");
    conflict.message = QStringLiteral("moved on");
    conflict.details = Json{{"server_revision", 5}};
    conflict.occurredAt = QDateTime(QDate(2024, 5, 6), QTime(8, 0));
    const Json json = conflict.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"item", "code", "message", "details", "occurred_at"}));
    EXPECT_EQ(SyncConflict::fromJson(json, kNow), conflict);

    // Only the item is required, and it may be an empty object.
    const SyncConflict minimal = SyncConflict::fromJson(Json::parse(R"({"item": {}})"), kNow);
    EXPECT_EQ(minimal.code, QStringLiteral("SYNC_CONFLICT"));
    EXPECT_EQ(minimal.message, QString());
    EXPECT_EQ(minimal.details, Json::object());
    EXPECT_EQ(minimal.occurredAt, kNow);
}

}  // namespace
}  // namespace nuvra
