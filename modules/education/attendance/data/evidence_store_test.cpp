/*
 * Runs the store against a real file with a replaceable keychain and signer, and checks both what
 * it holds in memory and the bytes it leaves on disk. The fixture tests record events through the
 * builder, so signing, chaining and writing are exercised together. Failures are switched on in
 * the blob store, the signer or the keychain, and a reopened store shows what survives a restart.
 * Fixed vectors pin the file format, and a table covers the combinations of log and key that open
 * can meet.
 */
#include "modules/education/attendance/data/evidence_store.h"

#include "modules/education/attendance/data/evidence_builder.h"
#include "modules/education/attendance/data/evidence_test_support.h"
#include "platform/attendance_crypto/secret_store.h"
#include "platform/common/crypto.h"
#include "testing/run_task.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using nuvra::testing::runTask;
using testing::EvidenceFixture;
using testing::FixedSigner;

// Gives empty bytes when the file cannot be opened, so a missing file and an empty one look the
// same to the caller.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE returns from the enclosing function, which therefore has to be void; the calling
// test goes on after such a failure. Leaving the function closes the file, so the bytes are there
// before the store reads it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Splits the file by itself, with 12 bytes of nonce and then ciphertext and tag, so the layout is
// checked without the store's own reader.
QByteArray decryptLog(const QByteArray& file, const QString& keyBase64) {
    const QByteArray key = QByteArray::fromBase64(keyBase64.toLatin1());
    return crypto::aes256GcmDecrypt(key, QByteArrayView(file).first(12), QByteArrayView(file).sliced(12));
}

class EvidenceStoreTest : public ::testing::Test {
protected:
    // The builder lives in this coroutine's frame until the recording is done. `code` is a
    // reference that is read before the first await, so callers may pass a temporary and keep the
    // task for later.
    QCoro::Task<EvidenceEnvelope> record(const QString& code) {
        EvidenceBuilder builder(QStringLiteral("dev-1"), signer, *fx.store);
        auto recording =
            builder.record({{QStringLiteral("code"), code}}, QStringLiteral("code"), QStringLiteral("session-1"), 113333333);
        EvidenceEnvelope envelope = co_await std::move(recording);
        co_return envelope;
    }

    EvidenceFixture fx;
    FixedSigner signer{QByteArray::fromHex("3006020101020101")};
};

// An event carries the hash of the one before it, and the store's chain state carries the hash of
// the last, ready for the next append. Neither event has been synced, so both are pending.
TEST_F(EvidenceStoreTest, FirstEventsStartAtGenesisAndLinkToEachOther) {
    const EvidenceEnvelope first = runTask(record(QStringLiteral("111111")));
    const EvidenceEnvelope second = runTask(record(QStringLiteral("222222")));
    EXPECT_EQ(first.counter(), 1);
    EXPECT_EQ(readString(first.body, "prev_hash"), kGenesisPrevHash);
    EXPECT_EQ(second.counter(), 2);
    EXPECT_EQ(readString(second.body, "prev_hash"), first.eventHash);
    EXPECT_EQ(fx.store->chain(), (ChainState{2, second.eventHash}));
    EXPECT_EQ(fx.store->pendingCount(), 2);
}

TEST_F(EvidenceStoreTest, TwoAppendsAtOnceTakeTheNextCountersInQueueOrder) {
    runTask(record(QStringLiteral("000000")));
    // Closed after the first event, so the next signature is held back while a further append is
    // already queued.
    signer.gated = true;
    auto a = record(QStringLiteral("aaaaaa"));
    auto b = record(QStringLiteral("bbbbbb"));
    // Two recordings are under way but only one has reached the signer. The 2 checked below is
    // made up of the finished first event and the one being held.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return signer.waitingCount() == 1; }));
    // The second build has not even started: it waits behind the first.
    EXPECT_EQ(signer.signed_.size(), 2u);
    signer.open();
    const EvidenceEnvelope first = runTask(std::move(a));
    const EvidenceEnvelope second = runTask(std::move(b));
    EXPECT_EQ(readString(first.body, "code"), QStringLiteral("aaaaaa"));
    EXPECT_EQ(first.counter(), 2);
    EXPECT_EQ(second.counter(), 3);
    EXPECT_EQ(readString(second.body, "prev_hash"), first.eventHash);
}

TEST_F(EvidenceStoreTest, AFailedWriteOrSignatureLeavesNoTraceAndTheCounterIsReused) {
    const EvidenceEnvelope first = runTask(record(QStringLiteral("111111")));
    const QByteArray before = fileBytes(fx.path());
    // The two failures hit different points: a failed write comes after the chain has moved in
    // memory and needs the rollback, a failed signature comes before anything has moved. Both must
    // end at counter 1 with the same file.
    for (const bool failWrite : {true, false}) {
        SCOPED_TRACE(failWrite ? "write fails" : "signature fails");
        fx.blobs->failWrites = failWrite;
        signer.fail = !failWrite;
        EXPECT_ANY_THROW(runTask(record(QStringLiteral("222222"))));
        EXPECT_EQ(fx.store->items().size(), 1);
        EXPECT_EQ(fx.store->chain(), (ChainState{1, first.eventHash}));
        EXPECT_EQ(fileBytes(fx.path()), before);
    }
    fx.blobs->failWrites = false;
    signer.fail = false;
    // Takes counter 2, the number both failed attempts had aimed for, and links to the first
    // event, so the chain has no gap.
    const EvidenceEnvelope retried = runTask(record(QStringLiteral("333333")));
    EXPECT_EQ(retried.counter(), 2);
    EXPECT_EQ(readString(retried.body, "prev_hash"), first.eventHash);
}

TEST_F(EvidenceStoreTest, ARestartRestoresItemsChainAndPendingCount) {
    const EvidenceEnvelope first = runTask(record(QStringLiteral("111111")));
    const EvidenceEnvelope second = runTask(record(QStringLiteral("222222")));
    runTask(fx.store->markSynced(first.eventUuid(), Json{{"outcome", "ACCEPTED"}}));
    runTask(fx.store->attachReceipt(second.eventUuid(), Json{{"event_hash", second.eventHash.toStdString()}}));
    // items() returns a copy of the list, so it can still be compared after the store has been
    // replaced.
    const auto itemsBefore = fx.store->items();

    fx.reopen();
    const EvidenceOpenResult opened = runTask(fx.store->open());
    EXPECT_FALSE(opened.recovered);
    ASSERT_EQ(fx.store->items().size(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(fx.store->items()[i].toJson(), itemsBefore[i].toJson());
    EXPECT_EQ(fx.store->chain(), (ChainState{2, second.eventHash}));
    // The first event was synced; a receipt alone does not sync the second, which stays pending.
    EXPECT_EQ(fx.store->pendingCount(), 1);
    EXPECT_EQ(fx.store->pending().front().eventUuid(), second.eventUuid());
}

TEST_F(EvidenceStoreTest, UpdatesThatChangeNothingWriteNothing) {
    const EvidenceEnvelope first = runTask(record(QStringLiteral("111111")));
    const Json result{{"outcome", "ACCEPTED"}, {"reasons", Json::array()}};
    runTask(fx.store->markSynced(first.eventUuid(), result));
    // Read after the first verdict was stored, so the repeats below are measured against a log
    // that already holds that result.
    const int writes = fx.blobs->writes;
    const QByteArray bytes = fileBytes(fx.path());
    runTask(fx.store->markSynced(QStringLiteral("no-such-event"), result));
    runTask(fx.store->markSynced(first.eventUuid(), result));
    runTask(fx.store->attachReceipt(QStringLiteral("no-such-event"), Json{{"a", 1}}));
    EXPECT_EQ(fx.blobs->writes, writes);
    EXPECT_EQ(fileBytes(fx.path()), bytes);
    // An envelope that is already synced still takes a different result, at the cost of exactly
    // one write.
    runTask(fx.store->markSynced(first.eventUuid(), Json{{"outcome", "REJECTED"}}));
    EXPECT_EQ(fx.blobs->writes, writes + 1);
}

TEST_F(EvidenceStoreTest, TheFileIsNonceCiphertextTagOfTheOrdinaryJsonLog) {
    const EvidenceEnvelope first = runTask(record(QStringLiteral("111111")));
    const QString key = fx.keychain.entries().value(QString(kEvidenceKeySecretKey));
    const Json plain = Json::parse(decryptLog(fileBytes(fx.path()), key).toStdString());
    std::vector<std::string> keys;
    for (const auto& [name, value] : plain.items()) keys.push_back(name);
    // Compares the order as well as the names: sorted keys would put "items" before "prev_hash".
    EXPECT_EQ(keys, (std::vector<std::string>{"counter", "prev_hash", "items"}));
    EXPECT_EQ(plain["counter"], 1);
    EXPECT_EQ(plain["items"][0], first.toJson());
    // A fresh nonce for every write.
    const QByteArray before = fileBytes(fx.path());
    // The empty object still counts as a change, because the envelope had no result before.
    // Without a write there would be no second nonce to compare.
    runTask(fx.store->markSynced(first.eventUuid(), Json::object()));
    EXPECT_NE(fileBytes(fx.path()).first(12), before.first(12));
}

// Section vectors: the 131-byte genesis log under key 00..1f and nonce 00..0b.
const QByteArray kGenesisKey = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const QByteArray kGenesisFile = QByteArray::fromHex(
    "000102030405060708090a0b"
    "3c20b574b08bb67eff63adbb9dcb081fe6a0d85c9108375e0245d5b52d59308231209ecc9ff122a844944fddb8b71808de6950bd6ae6"
    "93ea0fa71a2928d3c5dec00cf64ae3e116512c649a5edfbf3ed808baf95246536358cdcdbce05a99cde8a68b7bdcff1cb5"
    "6091bb83699944dba461a4ac32e3e521");

TEST(EvidenceFileVectors, GcmCasesAndTheGenesisFile) {
    const QByteArray zeroKey(32, '\0');
    const QByteArray zeroIv(12, '\0');
    // Sixteen bytes of plaintext give 32 bytes of output: ciphertext of the same length followed
    // by a 16-byte tag. With no plaintext, as in the next check, the tag is all that remains.
    EXPECT_EQ(crypto::aes256GcmEncrypt(zeroKey, zeroIv, QByteArray(16, '\0')).toHex(),
              "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");
    EXPECT_EQ(crypto::aes256GcmEncrypt(zeroKey, zeroIv, {}).toHex(), "530f8afbc74536b9a963b4f1c4cb738b");
    // Spelled out by hand in the form that persist gives an empty log. It has 26 characters before
    // the hash, 64 zeros and 13 after it, 103 in all; with 12 bytes of nonce and 16 of tag the
    // file comes to 131.
    const QByteArray plaintext = QByteArray(R"({"counter":0,"prev_hash":")") + QByteArray(64, '0') + R"(","items":[]})";
    ASSERT_EQ(plaintext.size(), 103);
    EXPECT_EQ(QByteArray::fromHex("000102030405060708090a0b") +
                  crypto::aes256GcmEncrypt(kGenesisKey, QByteArray::fromHex("000102030405060708090a0b"), plaintext),
              kGenesisFile);
    EXPECT_EQ(kGenesisFile.size(), 131);
}

// How open treats each combination of log file and key.
TEST(EvidenceStoreOpen, KeyAndRecoveryCases) {
    enum class File { none, genesis, flippedTag, emptyGcm, tooShort };
    enum class Key { absent, genesis, other, failing, unwritable };
    // When `throws` is set there is no result to look at, so `recovered` stays false in those
    // rows. `keyCreated` is checked in each row, which also shows that a failed open leaves the
    // keychain entry as it was.
    struct Case {
        const char* name;
        File file;
        Key key;
        bool throws;
        bool recovered;
        bool keyCreated;
    };
    // A new key is expected only where none was stored and storage takes one. A log under another
    // key is recovered but that key stays, since it is well formed.
    const Case cases[] = {
        {"new device", File::none, Key::absent, false, false, true},
        {"new device, no protected storage", File::none, Key::unwritable, true, false, false},
        {"new device, keyring not answering", File::none, Key::failing, true, false, false},
        {"readable log", File::genesis, Key::genesis, false, false, false},
        {"log, keyring not answering", File::genesis, Key::failing, true, false, false},
        {"log whose key is gone", File::genesis, Key::absent, false, true, true},
        {"log under another key", File::genesis, Key::other, false, true, false},
        {"flipped tag bit", File::flippedTag, Key::genesis, false, true, false},
        {"decrypts but is not JSON", File::emptyGcm, Key::genesis, false, true, false},
        {"shorter than 28 bytes", File::tooShort, Key::genesis, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EvidenceFixture fx;
        QByteArray original;
        switch (c.file) {
        case File::none: break;
        case File::genesis: original = kGenesisFile; break;
        case File::flippedTag:
            original = kGenesisFile;
            // The last byte is part of the GCM tag, so a single flipped bit makes the decryption
            // fail although key and ciphertext are right.
            original[original.size() - 1] ^= 0x01;
            break;
        case File::emptyGcm:
            // Properly encrypted empty plaintext: the file is exactly 28 bytes, passes the length
            // check and decrypts, and only then fails because nothing is there to parse.
            original = QByteArray(12, '\0') + crypto::aes256GcmEncrypt(kGenesisKey, QByteArray(12, '\0'), {});
            break;
        // One byte below the minimum of 12 + 16.
        case File::tooShort: original = kGenesisFile.first(27); break;
        }
        if (c.file != File::none) writeFile(fx.path(), original);
        const QString keyName(kEvidenceKeySecretKey);
        // The failing case stores the right key as well: it exists but cannot be read, and the log
        // must then stay where it is instead of being moved aside.
        if (c.key == Key::genesis || c.key == Key::failing) {
            runTask(fx.keychain.write(keyName, QString::fromLatin1(kGenesisKey.toBase64())));
        } else if (c.key == Key::other) {
            runTask(fx.keychain.write(keyName, QString::fromLatin1(QByteArray(32, 'k').toBase64())));
        }
        fx.keychain.setReadsFail(c.key == Key::failing);
        fx.keychain.setAvailable(c.key != Key::unwritable);
        // An absent entry reads as an empty string, so the comparison further down also notices a
        // key that is created for the first time.
        const QString keyBefore = fx.keychain.entries().value(keyName);

        std::optional<EvidenceOpenResult> result;
        if (c.throws) {
            EXPECT_THROW(runTask(fx.store->open()), SecureStorageUnavailable);
            EXPECT_FALSE(fx.store->isOpened());
        } else {
            result = runTask(fx.store->open());
            EXPECT_TRUE(fx.store->isOpened());
            EXPECT_EQ(result->recovered, c.recovered);
            // Holds for a log that was read as well as for a recovered one, since the genesis log
            // itself has counter 0 and no items.
            EXPECT_EQ(fx.store->chain(), ChainState{});
            EXPECT_TRUE(fx.store->items().isEmpty());
        }
        const QString keyAfter = fx.keychain.entries().value(keyName);
        EXPECT_EQ(keyAfter != keyBefore, c.keyCreated);
        if (c.keyCreated) {
            EXPECT_EQ(QByteArray::fromBase64(keyAfter.toLatin1()).size(), 32);
        }
        // The old path is empty after a recovery because open writes no new log. The moved file
        // must keep its bytes, even when they are damaged.
        if (c.recovered) {
            EXPECT_FALSE(QFile::exists(fx.path()));
            EXPECT_TRUE(result->movedAsidePath.startsWith(fx.path() + QStringLiteral(".unreadable-")));
            EXPECT_EQ(fileBytes(result->movedAsidePath), original);
        } else if (c.file != File::none) {
            EXPECT_EQ(fileBytes(fx.path()), original);
        }
    }
}

TEST(EvidenceStoreOpen, ARecoveredDeviceStartsANewChainThatTheNextStartReads) {
    EvidenceFixture fx;
    writeFile(fx.path(), kGenesisFile);  // its key is not in the keychain
    FixedSigner signer(QByteArray::fromHex("3006020101020101"));
    EXPECT_TRUE(runTask(fx.store->open()).recovered);
    EvidenceBuilder builder(QStringLiteral("dev-1"), signer, *fx.store);
    // The first append after the recovery starts again at counter 1 and creates the new file under
    // the new key.
    const EvidenceEnvelope first = runTask(builder.record({}, QStringLiteral("qr"), QStringLiteral("s"), 1));
    EXPECT_EQ(first.counter(), 1);
    fx.reopen();
    // Succeeds only if the key made during the recovery was kept in the keychain; otherwise the
    // second start would move this log aside too.
    EXPECT_FALSE(runTask(fx.store->open()).recovered);
    EXPECT_EQ(fx.store->chain(), (ChainState{1, first.eventHash}));
}

}  // namespace
}  // namespace nuvra::attendance
