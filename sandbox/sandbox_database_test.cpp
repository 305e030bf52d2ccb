/*
 * Checks that SandboxDatabase::remembered() runs a repeated SELECT once between writes and never
 * gives an answer from before a write or a rollback. The fixture counts runs of its reader, which
 * is skipped together with the statement when a kept answer is found. Each test has its own
 * in-memory database, so no test sees the rows of another. The last test checks the same promise
 * from outside, through ResourceStore.
 */
#include "sandbox/sandbox_database.h"

#include "sandbox/resource_store.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra::sandbox {
namespace {

class RememberedReadTest : public ::testing::Test {
protected:
    // The stored value of `key`, read through remembered(); `reads` counts the statements run.
    QString valueOf(const QString& key) {
        // The lambda's type is part of the remembered key. It is the same on each call here, so
        // two calls differ only by their binding.
        return db.remembered(QStringLiteral("SELECT value FROM meta WHERE key = ?"), {key}, [this](QSqlQuery& q) {
            ++reads;
            return q.next() ? q.value(0).toString() : QString();
        });
    }

    SandboxDatabase db{QStringLiteral(":memory:")};
    int reads = 0;
};

TEST_F(RememberedReadTest, RepeatedReadsRunTheirStatementOnceUntilAWrite) {
    db.setMeta(QStringLiteral("k"), QStringLiteral("one"));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(valueOf(QStringLiteral("k")), QStringLiteral("one"));
    EXPECT_EQ(reads, 1);

    // Written with run() directly, so the statement itself must outdate the kept answer. The first
    // read after it raises `reads` from 1 to 2, and the second is answered from memory.
    db.run(QStringLiteral("UPDATE meta SET value = 'two' WHERE key = 'k'"));
    EXPECT_EQ(valueOf(QStringLiteral("k")), QStringLiteral("two"));
    EXPECT_EQ(valueOf(QStringLiteral("k")), QStringLiteral("two"));
    EXPECT_EQ(reads, 2);
}

TEST_F(RememberedReadTest, EachBindingAndEachReaderHasItsOwnAnswer) {
    db.setMeta(QStringLiteral("a"), QStringLiteral("first"));
    db.setMeta(QStringLiteral("b"), QStringLiteral("second"));
    // Texts that would run together without their lengths.
    db.setMeta(QStringLiteral("a\n1:b"), QStringLiteral("third"));
    EXPECT_EQ(valueOf(QStringLiteral("a")), QStringLiteral("first"));
    EXPECT_EQ(valueOf(QStringLiteral("b")), QStringLiteral("second"));
    EXPECT_EQ(valueOf(QStringLiteral("a\n1:b")), QStringLiteral("third"));
    EXPECT_EQ(valueOf(QStringLiteral("missing")), QString());

    // Both calls below share SQL and binding and differ only in their lambda. If the key left out
    // the reader's type, the second would get the first one's "a".
    const QString sql = QStringLiteral("SELECT key, value FROM meta WHERE key = ?");
    const QString key =
        db.remembered(sql, {QStringLiteral("a")}, [](QSqlQuery& q) { return q.next() ? q.value(0).toString() : QString(); });
    const QString value =
        db.remembered(sql, {QStringLiteral("a")}, [](QSqlQuery& q) { return q.next() ? q.value(1).toString() : QString(); });
    EXPECT_EQ(key, QStringLiteral("a"));
    EXPECT_EQ(value, QStringLiteral("first"));
}

TEST_F(RememberedReadTest, ARolledBackWriteIsForgottenWithItsTransaction) {
    db.setMeta(QStringLiteral("k"), QStringLiteral("kept"));
    EXPECT_EQ(valueOf(QStringLiteral("k")), QStringLiteral("kept"));
    // The read inside the body keeps "undone" as an answer. The rollback must therefore move
    // changeCount() as well, or the read after it would still return "undone".
    EXPECT_THROW(db.transaction([&] {
        db.setMeta(QStringLiteral("k"), QStringLiteral("undone"));
        EXPECT_EQ(valueOf(QStringLiteral("k")), QStringLiteral("undone"));
        throw std::runtime_error("give up");
    }),
                 std::runtime_error);
    EXPECT_EQ(valueOf(QStringLiteral("k")), QStringLiteral("kept"));
    EXPECT_EQ(db.meta(QStringLiteral("k")), QStringLiteral("kept"));
}

TEST_F(RememberedReadTest, StoreReadsSeeEveryWriteAndHandOutTheirOwnCopies) {
    ResourceStore store(db);
    ResourceRow row;
    row.collection = QStringLiteral("things");
    row.id = QStringLiteral("t1");
    row.document = Json{{"name", "old"}};
    const ResourceRow inserted = store.insert(row);

    auto found = store.find(row.collection, row.id, {});
    ASSERT_TRUE(found.has_value());
    // Writes into the caller's copy. If find() handed out the kept value itself, the next find()
    // would show this text.
    found->document["name"] = "changed by the caller";
    EXPECT_EQ(store.find(row.collection, row.id, {})->document.value("name", ""), "old");

    store.update(inserted, Json{{"name", "new"}});
    EXPECT_EQ(store.find(row.collection, row.id, {})->document.value("name", ""), "new");
    ListQuery query;
    query.collection = row.collection;
    EXPECT_EQ(store.list(query).total, 1);
    EXPECT_TRUE(store.remove(row.collection, row.id, {}));
    EXPECT_FALSE(store.find(row.collection, row.id, {}).has_value());
    EXPECT_EQ(store.list(query).total, 0);
    EXPECT_TRUE(store.list(query).rows.empty());
}

}  // namespace
}  // namespace nuvra::sandbox
