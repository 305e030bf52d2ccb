/*
 * Exercises the shared cache directly and through the StaleWhileRevalidate helpers, which write to
 * the same instance. Keys are built from a scope and parts, and the prefix-removal case relies on
 * that layout.
 */
#include "platform/cache/platform_cache_manager.h"
#include "platform/cache/stale_while_revalidate.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The cache lives as long as the process, so it is emptied on both sides of each test to keep
// entries from leaking between tests.
class CacheTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformCacheManager::instance().clear(); }
    void TearDown() override { PlatformCacheManager::instance().clear(); }
    PlatformCacheManager& cache = PlatformCacheManager::instance();
};

TEST_F(CacheTest, StoresReplacesAndReadsBackByType) {
    EXPECT_FALSE(cache.get<QString>("absent").has_value());
    cache.put<QString>("k", "first");
    cache.put<QString>("k", "second");
    EXPECT_EQ(cache.get<QString>("k"), QString("second"));
    cache.put<QStringList>("list", {"a", "b"});
    EXPECT_EQ(cache.get<QStringList>("list")->size(), 2);
}

TEST_F(CacheTest, ReadingAsAnotherTypeFails) {
    cache.put<int>("n", 3);
    // The key exists, so this is an error and not a miss: an absent key gives an empty optional, a
    // present one of another type throws.
    EXPECT_THROW(cache.get<QString>("n"), CacheTypeMismatch);
}

TEST_F(CacheTest, InvalidateRemovesOneKeyAndIgnoresAbsentOnes) {
    cache.put<int>("a", 1);
    cache.put<int>("b", 2);
    cache.invalidate("a");
    cache.invalidate("never-there");
    EXPECT_FALSE(cache.get<int>("a").has_value());
    EXPECT_EQ(cache.get<int>("b"), 2);
}

TEST_F(CacheTest, InvalidateWhereRemovesMatchingKeysOnly) {
    cache.put<int>("my_work|1", 1);
    cache.put<int>("my_work|2", 2);
    cache.put<int>("lab.requests|F1", 3);
    // Ending the prefix with "|" limits the match to this exact scope; a key such as
    // "my_work_old|1" would stay.
    cache.invalidateWhere([](const QString& key) { return key.startsWith("my_work|"); });
    EXPECT_FALSE(cache.contains("my_work|1"));
    EXPECT_FALSE(cache.contains("my_work|2"));
    EXPECT_EQ(cache.get<int>("lab.requests|F1"), 3);
}

TEST_F(CacheTest, KeyJoinsScopeAndPartsWithMissingPartsEmpty) {
    // The missing part keeps its empty slot. Dropping it would give "lab.requests|F1|ALL", the
    // same key as a query with "ALL" in second place.
    EXPECT_EQ(StaleWhileRevalidate::key("lab.requests", {"F1", std::nullopt, "ALL"}), "lab.requests|F1||ALL");
    EXPECT_EQ(StaleWhileRevalidate::key("lab.samples", {}), "lab.samples");
    EXPECT_EQ(StaleWhileRevalidate::key("s", {3, true, std::optional<QString>{}}), "s|3|true|");
}

TEST_F(CacheTest, PeekAndStoreGoThroughTheSharedCacheAndClearEmptiesIt) {
    const QString key = StaleWhileRevalidate::key("lab.results", {"F1", 1});
    EXPECT_FALSE(StaleWhileRevalidate::peek<QStringList>(key).has_value());
    StaleWhileRevalidate::store<QStringList>(key, {"r1"});
    // Reading straight from the cache proves that the helpers keep no storage of their own.
    EXPECT_EQ(cache.get<QStringList>(key), QStringList{"r1"});
    EXPECT_EQ(StaleWhileRevalidate::peek<QStringList>(key), QStringList{"r1"});
    cache.clear();
    EXPECT_FALSE(StaleWhileRevalidate::peek<QStringList>(key).has_value());
}

}  // namespace
}  // namespace nuvra
