#include "platform/design_system/components/inputs/cache/shared_prefs_recent_lookup_storage.h"

#include "platform/common/preference_store.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

using testing::runTask;

TEST(SharedPrefsRecentLookupStorageTest, ReadsBackWhatItWroteAndEmptyForUnknownKeys) {
    auto store = std::make_shared<MemoryPreferenceStore>();
    SharedPrefsRecentLookupStorage storage(store);
    const QString key = QStringLiteral("nuvra_recent_lookup::organization||");

    EXPECT_TRUE(runTask(storage.read(key)).isEmpty());

    const QStringList ids{QStringLiteral("org-2"), QStringLiteral("org-1")};
    runTask(storage.write(key, ids));
    EXPECT_EQ(store->getStringList(key), ids);
    EXPECT_EQ(runTask(storage.read(key)), ids);
    EXPECT_TRUE(runTask(storage.read(QStringLiteral("nuvra_recent_lookup::other||"))).isEmpty());
}

TEST(SharedPrefsRecentLookupStorageTest, AValueOfAnotherTypeReadsAsEmpty) {
    auto store = std::make_shared<MemoryPreferenceStore>();
    store->setString(QStringLiteral("k"), QStringLiteral("not a list"));
    SharedPrefsRecentLookupStorage storage(store);
    EXPECT_TRUE(runTask(storage.read(QStringLiteral("k"))).isEmpty());
}

TEST(SharedPrefsRecentLookupStorageTest, AFailedWriteReachesTheCaller) {
    auto store = std::make_shared<MemoryPreferenceStore>();
    store->setWritable(false);
    SharedPrefsRecentLookupStorage storage(store);
    EXPECT_THROW(runTask(storage.write(QStringLiteral("k"), {QStringLiteral("a")})), std::runtime_error);
    EXPECT_FALSE(store->contains(QStringLiteral("k")));
}

}  // namespace
}  // namespace nuvra
