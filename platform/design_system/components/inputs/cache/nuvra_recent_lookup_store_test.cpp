#include "platform/design_system/components/inputs/cache/nuvra_recent_lookup_store.h"

#include "platform/common/preference_store.h"
#include "platform/design_system/components/inputs/cache/shared_prefs_recent_lookup_storage.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra {
namespace {

using testing::runTask;

// Counts calls and fails on demand.
class CountingStorage final : public NuvraRecentLookupStorage {
public:
    QHash<QString, QStringList> lists;
    int reads = 0;
    int writes = 0;
    bool failReads = false;
    bool failWrites = false;

    QCoro::Task<QStringList> read(QString key) override {
        ++reads;
        if (failReads) throw std::runtime_error("read failed");
        co_return lists.value(key);
    }
    QCoro::Task<> write(QString key, QStringList ids) override {
        ++writes;
        if (failWrites) throw std::runtime_error("write failed");
        lists.insert(key, ids);
        co_return;
    }
};

TEST(NuvraRecentLookupStoreTest, RecordKeepsTheFiveNewestWithoutRepeats) {
    struct Case {
        QStringList recorded;
        QStringList expected;
    };
    const std::vector<Case> cases{
        {{"a", "b", "c", "d", "e", "f"}, {"f", "e", "d", "c", "b"}},
        {{"a", "b", "c", "a"}, {"a", "c", "b"}},
        {{"a", "", "b"}, {"b", "a"}},
        {{""}, {}},
    };
    for (const auto& c : cases) {
        NuvraRecentLookupStore store;
        auto storage = std::make_shared<CountingStorage>();
        store.setStorage(storage);
        for (const QString& id : c.recorded) runTask(store.record("person||", id));
        EXPECT_EQ(runTask(store.load("person||")), c.expected) << c.recorded.join(',').toStdString();
        EXPECT_EQ(storage->writes, int(c.recorded.size()) - int(c.recorded.count(QString())));
        EXPECT_EQ(storage->lists.value(store.fullKey("person||")), c.expected.isEmpty() ? QStringList{} : c.expected);
    }
}

TEST(NuvraRecentLookupStoreTest, LoadTakesTheFirstFiveFromThePreferenceStore) {
    auto prefs = std::make_shared<MemoryPreferenceStore>();
    const QString key = QStringLiteral("nuvra_recent_lookup::organization||");
    prefs->setStringList(key, {"1", "2", "3", "4", "5", "6", "7", "8"});
    NuvraRecentLookupStore store;
    store.setStorage(std::make_shared<SharedPrefsRecentLookupStorage>(prefs));
    EXPECT_EQ(store.fullKey("organization||"), key);
    EXPECT_EQ(runTask(store.load("organization||")), (QStringList{"1", "2", "3", "4", "5"}));
}

TEST(NuvraRecentLookupStoreTest, AFailedReadIsAskedAgainAndAFailedWriteKeepsTheMemoryCopy) {
    NuvraRecentLookupStore store;
    auto storage = std::make_shared<CountingStorage>();
    store.setStorage(storage);
    storage->failReads = true;
    EXPECT_TRUE(runTask(store.load("k||")).isEmpty());
    EXPECT_TRUE(runTask(store.load("k||")).isEmpty());
    EXPECT_EQ(storage->reads, 2);

    storage->failReads = false;
    storage->lists.insert(store.fullKey("k||"), {"x"});
    EXPECT_EQ(runTask(store.load("k||")), QStringList{"x"});
    EXPECT_EQ(runTask(store.load("k||")), QStringList{"x"});
    EXPECT_EQ(storage->reads, 3);  // cached after a good read

    storage->failWrites = true;
    runTask(store.record("k||", "y"));
    EXPECT_EQ(runTask(store.load("k||")), (QStringList{"y", "x"}));
    EXPECT_EQ(storage->lists.value(store.fullKey("k||")), QStringList{"x"});
}

TEST(NuvraRecentLookupStoreTest, RecentKeysSortFiltersAndWriteAbsentValues) {
    struct Case {
        QString entityType;
        QString scope;
        QVariantMap filters;
        QString expected;
    };
    const std::vector<Case> cases{
        {"organization", "", {}, "organization||"},
        {"tasks.task_queue", "facility", {{"facility_id", "fac-1"}}, "tasks.task_queue|facility|facility_id=fac-1"},
        {"x", "unit", {{"b", 2}, {"a", "one"}}, "x|unit|a=one&b=2"},
        {"x", "", {{"status", QVariant()}, {"active", true}}, "x||active=true&status=null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(recentLookupKey(c.entityType, c.scope, c.filters), c.expected) << c.expected.toStdString();
    }
    QVariantMap forward;
    forward.insert("b", 1);
    forward.insert("a", 2);
    QVariantMap backward;
    backward.insert("a", 2);
    backward.insert("b", 1);
    EXPECT_EQ(recentLookupKey("x", "", forward), recentLookupKey("x", "", backward));
    EXPECT_EQ(NuvraRecentLookupStore().fullKey("organization||"), "nuvra_recent_lookup::organization||");
}

}  // namespace
}  // namespace nuvra
