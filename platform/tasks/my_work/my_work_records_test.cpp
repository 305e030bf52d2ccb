/*
 * Checks which cache entries MyWorkController::invalidateCache removes, and that a My Work open
 * target is read by the same rules as a task's.
 */
#include "platform/cache/platform_cache_manager.h"
#include "platform/tasks/my_work/my_work_controller.h"
#include "platform/tasks/my_work/my_work_open_target_model.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(MyWorkController, InvalidateCacheDropsOnlyInboxAnswers) {
    auto& cache = PlatformCacheManager::instance();
    // The cache is one shared instance, so it is emptied first to keep entries from elsewhere out
    // of the result.
    cache.clear();
    cache.put(QStringLiteral("tasks.my_work|u1|page1"), 1);
    cache.put(QStringLiteral("tasks.my_work|"), 2);
    cache.put(QStringLiteral("taskhub:detail:t:x"), 3);
    // Holds the inbox prefix in the middle of the key; it must survive, since only keys that begin
    // with the prefix are dropped.
    cache.put(QStringLiteral("x.tasks.my_work|"), 4);
    MyWorkController::invalidateCache();
    EXPECT_FALSE(cache.contains(QStringLiteral("tasks.my_work|u1|page1")));
    EXPECT_FALSE(cache.contains(QStringLiteral("tasks.my_work|")));
    EXPECT_TRUE(cache.contains(QStringLiteral("taskhub:detail:t:x")));
    EXPECT_TRUE(cache.contains(QStringLiteral("x.tasks.my_work|")));
    cache.clear();
    // Invalidating an empty cache must simply do nothing.
    MyWorkController::invalidateCache();
}

TEST(MyWorkOpenTarget, ReadsLikeATaskTarget) {
    const auto target = MyWorkOpenTargetModel::fromJson(
        Json{{"allowed", true}, {"resource_key", "laboratory.sample"}, {"resource_uuid", 7}, {"route_key", nullptr}});
    EXPECT_TRUE(target.allowed);
    EXPECT_EQ(target.resourceUuid, "7");
    EXPECT_TRUE(target.routeKey.isEmpty());
    // The text "true" does not grant access; only JSON true does.
    EXPECT_FALSE(MyWorkOpenTargetModel::fromJson(Json{{"allowed", "true"}}).allowed);
}

}  // namespace
}  // namespace nuvra
