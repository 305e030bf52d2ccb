/*
 * Checks the queue's storage side without sending anything: when it is loaded and saved, which
 * items are kept, and whose items are visible. The fixture gives each test a new manager with a
 * counting store, a fixed clock and a known owner, but leaves init() to the test, because
 * behaviour before and after it differs. Tests seed the store with JSON text or use enqueue, then
 * compare the visible items with the saved text.
 */
#include "platform/sync/sync_manager.h"

#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "testing/run_task.h"

#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

using testing::runTask;

const SyncOwner kOwner{QStringLiteral("u-a"), QStringLiteral("ten-1")};
// Has to stay below kOwner: constants of one source file are initialised in order of definition,
// and this one reads kOwner.
const QString kKey = SyncManager::queueKey(kOwner);

// Counts reads and writes of the queue key.
class CountingStore final : public PreferenceStore {
public:
    QVariant value(const QString& key) const override {
        if (key == kKey) ++reads;
        return inner.value(key);
    }
    bool setValue(const QString& key, const QVariant& value) override {
        if (key == kKey) ++writes;
        return inner.setValue(key, value);
    }
    bool remove(const QString& key) override { return inner.remove(key); }
    bool contains(const QString& key) const override { return inner.contains(key); }
    QStringList keys(const QString& prefix) const override { return inner.keys(prefix); }

    // Tests seed and inspect through inner, which leaves the counters to the manager's own
    // accesses.
    MemoryPreferenceStore inner;
    // Mutable because value() is const in the interface yet has to count.
    mutable int reads = 0;
    int writes = 0;
};

SyncItem item(const QString& id, bool persist) {
    SyncItem i;
    i.id = id;
    i.endpoint.path = QStringLiteral("/api/v1/x/");
    // A fixed time lets two items built with the same arguments compare equal, which the check on
    // the saved "kept" item relies on.
    i.createdAt = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5));
    i.persistLocally = persist;
    return i;
}

class SyncManagerTest : public ::testing::Test {
protected:
    // The owner is set before init(), so this switch reads nothing from the store.
    // SavedQueueLoadingTable also calls SetUp directly to start each row afresh.
    void SetUp() override {
        SyncManager::resetForTesting();
        store = std::make_shared<CountingStore>();
        manager().setPreferenceStore(store);
        manager().setClock(&clock);
        manager().switchOwner(kOwner);
    }
    void TearDown() override { SyncManager::resetForTesting(); }

    static SyncManager& manager() { return SyncManager::instance(); }
    // Gives JSON null when nothing is saved under the key, so parsing works in that case too.
    Json saved() const { return Json::parse(store->inner.getString(kKey).value_or("null").toStdString()); }
    QStringList pendingIds() const {
        QStringList ids;
        for (const auto& i : manager().pendingItems()) ids << i.id;
        return ids;
    }

    std::shared_ptr<CountingStore> store;
    ManualClock clock{QDateTime(QDate(2025, 1, 1), QTime(12, 0), Qt::UTC)};
};

TEST_F(SyncManagerTest, NothingIsWrittenBeforeInit) {
    // Seeded through inner, so this write does not count.
    store->inner.setString(
        kKey, QString::fromStdString(
                  Json{{"pending", Json::array({item("old", true).toJson()})}, {"conflicts", Json::array()}}.dump()));
    QSignalSpy pendingChanged(&manager(), &SyncManager::pendingCountChanged);
    manager().enqueue(item("early", true));
    EXPECT_EQ(manager().pendingCount(), 1);
    EXPECT_EQ(pendingChanged.count(), 1);
    // The early item is counted and announced, but save() returns before touching the store;
    // otherwise it would overwrite "old".
    EXPECT_EQ(store->writes, 0);

    // init replaces the pending list by the saved one.
    runTask(manager().init());
    EXPECT_TRUE(manager().isInitialized());
    EXPECT_EQ(pendingIds(), QStringList{"old"});
    // Loading does not write back, so the early item is gone from memory and the saved text is
    // unchanged.
    EXPECT_EQ(store->writes, 0);

    manager().enqueue(item("later", true));
    EXPECT_EQ(store->writes, 1);
    ASSERT_EQ(saved()["pending"].size(), 2u);
    EXPECT_EQ(saved()["pending"][0]["id"], "old");
    EXPECT_EQ(saved()["pending"][1]["id"], "later");
}

TEST_F(SyncManagerTest, OnlyItemsMarkedPersistLocallyAreSaved) {
    runTask(manager().init());
    QSignalSpy pendingChanged(&manager(), &SyncManager::pendingCountChanged);
    QSignalSpy conflictChanged(&manager(), &SyncManager::conflictCountChanged);

    manager().enqueue(item("memory-only", false));
    EXPECT_EQ(manager().pendingCount(), 1);
    // A memory-only item still triggers a save, which writes both lists empty.
    EXPECT_EQ(saved(), Json::parse(R"({"pending": [], "conflicts": []})"));

    manager().enqueue(item("kept", true));
    manager().enqueue(item("memory-too", false));
    EXPECT_EQ(manager().pendingCount(), 3);
    EXPECT_EQ(pendingChanged.count(), 3);
    EXPECT_EQ(conflictChanged.count(), 0);
    const Json pending = saved()["pending"];
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(SyncItem::fromJson(pending[0]), item("kept", true));
    EXPECT_EQ(pendingIds(), (QStringList{"memory-only", "kept", "memory-too"}));
}

// The second init() returns at its first line. The count of 1 also shows that the owner switch in
// SetUp did not load.
TEST_F(SyncManagerTest, InitReadsTheStoreOnce) {
    runTask(manager().init());
    runTask(manager().init());
    EXPECT_EQ(store->reads, 1);
}

// The store's refusal reaches save() as a false return, which is logged and not raised, so enqueue
// completes normally.
TEST_F(SyncManagerTest, ASaveThatFailsKeepsTheQueueInMemory) {
    runTask(manager().init());
    store->inner.setWritable(false);
    manager().enqueue(item("a", true));
    EXPECT_EQ(manager().pendingCount(), 1);
    EXPECT_FALSE(store->inner.contains(kKey));
}

TEST_F(SyncManagerTest, SavedQueueLoadingTable) {
    const std::string good = item("good", true).toJson().dump();
    const std::string conflict = R"({"item": {"id": "c1"}, "code": "X"})";
    // saved is optional so that "no entry at all" and "an entry with empty text" are separate
    // rows.
    struct Case {
        const char* name;
        std::optional<std::string> saved;
        QStringList pending;
        QStringList conflicts;
    };
    // In the damaged row "good" is read first, then the endpoint 5 throws. "after" and the whole
    // conflicts list are therefore never reached, although the conflict itself is valid. The last
    // row stops in the same way between two identical conflicts, leaving one.
    const Case cases[] = {
        {"nothing saved", std::nullopt, {}, {}},
        {"empty text", "", {}, {}},
        {"an empty object", "{}", {}, {}},
        {"a list is not a queue", "[]", {}, {}},
        {"not JSON", "{oops", {}, {}},
        {"non-objects are skipped",
         R"({"pending": [1, )" + good + R"(, "x"], "conflicts": [null, )" + conflict + "]}",
         {"good"},
         {"c1"}},
        {"pending that is not a list is left alone", R"({"pending": {}, "conflicts": [)" + conflict + "]}", {}, {"c1"}},
        {"a damaged element stops the load",
         R"({"pending": [)" + good + R"(, {"endpoint": 5}, {"id": "after"}],
            "conflicts": [)" +
             conflict + "]}",
         {"good"},
         {}},
        {"a conflict without item stops there",
         R"({"conflicts": [)" + conflict + R"(, {"code": "Y"}, )" + conflict + "]}",
         {},
         {"c1"}},
    };
    for (const auto& c : cases) {
        // A new manager is needed for each row, because init() loads only once per manager.
        SetUp();
        if (c.saved) store->inner.setString(kKey, QString::fromStdString(*c.saved));
        runTask(manager().init());
        EXPECT_TRUE(manager().isInitialized()) << c.name;
        EXPECT_EQ(pendingIds(), c.pending) << c.name;
        QStringList conflictIds;
        for (const auto& k : manager().conflicts()) conflictIds << k.item.id;
        EXPECT_EQ(conflictIds, c.conflicts) << c.name;
        EXPECT_EQ(manager().pendingCount(), c.pending.size()) << c.name;
        EXPECT_EQ(manager().conflictCount(), c.conflicts.size()) << c.name;
    }
}

TEST_F(SyncManagerTest, LoadedConflictsOfMemoryOnlyItemsAreNotSavedAgain) {
    store->inner.setString(
        kKey,
        QString::fromStdString(
            R"({"pending": [], "conflicts": [{"item": {"id": "gone"}}, {"item": {"id": "kept", "persist_locally": true}}]})"));
    runTask(manager().init());
    ASSERT_EQ(manager().conflictCount(), 2);
    // The seeded conflicts have no time, so they take the clock's 12:00 UTC, converted to local
    // time.
    EXPECT_EQ(manager().conflicts()[0].occurredAt, clock.now().toLocalTime());
    // Any enqueue rewrites the whole entry. "gone" has no persist_locally, which reads as false,
    // so it is visible now but missing from the new text.
    manager().enqueue(item("x", false));
    const Json conflicts = saved()["conflicts"];
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0]["item"]["id"], "kept");
    EXPECT_EQ(conflicts[0]["code"], "SYNC_CONFLICT");
}

TEST_F(SyncManagerTest, EachUserAndTenantSeesOnlyItsOwnQueue) {
    const SyncOwner a = kOwner;
    const SyncOwner b{QStringLiteral("u-b"), QStringLiteral("ten-1")};
    const SyncOwner aElsewhere{QStringLiteral("u-a"), QStringLiteral("ten-2")};
    runTask(manager().init());
    manager().enqueue(item("a-kept", true));
    manager().enqueue(item("a-memory", false));
    ASSERT_EQ(pendingIds(), (QStringList{"a-kept", "a-memory"}));

    QSignalSpy pendingChanged(&manager(), &SyncManager::pendingCountChanged);
    // enqueue may be null, which makes the step a mere switch of owner.
    struct Step {
        SyncOwner owner;
        const char* enqueue;
        QStringList visible;
    };
    // The steps share one manager and one store, so their order matters: the last row finds b-kept
    // only because the second row saved it.
    const Step steps[] = {
        {b, nullptr, {}},           {b, "b-kept", {"b-kept"}},
        {aElsewhere, nullptr, {}},  {a, nullptr, {"a-kept"}},  // the memory-only item went with the switch
        {SyncOwner{}, nullptr, {}}, {b, nullptr, {"b-kept"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE((step.owner.userId + u'/' + step.owner.tenantId).toStdString());
        manager().switchOwner(step.owner);
        if (step.enqueue) manager().enqueue(item(QString::fromLatin1(step.enqueue), true));
        EXPECT_EQ(manager().owner(), step.owner);
        EXPECT_EQ(pendingIds(), step.visible);
        EXPECT_EQ(manager().pendingCount(), step.visible.size());
    }
    EXPECT_GT(pendingChanged.count(), 0);
    // Two entries, for a and b. Nothing was enqueued for user a in ten-2, and switching owner does
    // not save, so that owner has none.
    EXPECT_EQ(store->inner.keys(QString::fromLatin1(SyncManager::kQueueKey)).size(), 2);
    EXPECT_EQ(Json::parse(store->inner.getString(SyncManager::queueKey(b)).value().toStdString())["pending"][0]["id"], "b-kept");
}

TEST_F(SyncManagerTest, NobodySignedInKeepsNothing) {
    runTask(manager().init());
    // The tenant is dropped together with the missing user, so the owner equals an empty
    // SyncOwner.
    manager().switchOwner(SyncOwner{QString(), QStringLiteral("ten-1")});
    EXPECT_EQ(manager().owner(), SyncOwner{});
    manager().enqueue(item("orphan", true));
    // Without an owner the item is still queued and counted, but save() returns early; the next
    // switch then clears it.
    EXPECT_EQ(manager().pendingCount(), 1);
    EXPECT_TRUE(store->inner.keys(QString::fromLatin1(SyncManager::kQueueKey)).isEmpty());
    manager().switchOwner(kOwner);
    EXPECT_TRUE(pendingIds().isEmpty());
}

TEST_F(SyncManagerTest, OwnerKeysNeverCollide) {
    // Unencoded, the first two owners would both end in a:b:c. The fourth looks like an already
    // encoded a:b, but its percent sign is encoded in turn, giving a%253Ab against a%3Ab.
    const SyncOwner owners[] = {
        {QStringLiteral("a:b"), QStringLiteral("c")},    {QStringLiteral("a"), QStringLiteral("b:c")},
        {QStringLiteral("a/b"), QStringLiteral("c")},    {QStringLiteral("a%3Ab"), QStringLiteral("c")},
        {QStringLiteral("مستخدم"), QStringLiteral("c")},
    };
    QSet<QString> keys;
    for (const SyncOwner& owner : owners) {
        const QString key = SyncManager::queueKey(owner);
        EXPECT_TRUE(key.startsWith(QString::fromLatin1(SyncManager::kQueueKey) + u':'));
        // QSettings treats '/' as a group separator, so a raw slash in an id would split the key.
        EXPECT_FALSE(key.contains(u'/'));
        keys.insert(key);
    }
    // The set drops duplicates, so equal sizes mean that no two owners share a key.
    EXPECT_EQ(keys.size(), qsizetype(std::size(owners)));
}

// An owner switch before start-up initialisation must not carry one user's
// early items over to the next.
TEST_F(SyncManagerTest, ASwitchBeforeInitDropsTheEarlierOwnersItems) {
    manager().enqueue(item("early-a", true));
    manager().switchOwner(SyncOwner{QStringLiteral("u-b"), QStringLiteral("ten-1")});
    EXPECT_TRUE(pendingIds().isEmpty());
    // This loads the entry of u-b, which is empty; early-a was never saved because it came before
    // init().
    runTask(manager().init());
    EXPECT_TRUE(pendingIds().isEmpty());
}

}  // namespace
}  // namespace nuvra
