/*
 * Runs PlatformSecretStore over an in-memory protected store that can be switched off or made to
 * fail its reads, and checks which of found, absent or failed comes back. The switches are flipped
 * between calls because the order decides the result: a value enters the memory fallback only if
 * the protected store is refusing at the moment of the write.
 */
#include "platform/attendance_crypto/secret_store.h"

#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using testing::runTask;

const QString kKey = QStringLiteral("education.evidence.key");

TEST(PlatformSecretStore, KeepsValuesInTheProtectedStore) {
    MemorySecureStore secure;
    PlatformSecretStore store(secure);
    runTask(store.write(kKey, QStringLiteral("v1")));
    EXPECT_EQ(runTask(store.read(kKey)), SecureRead::found(QStringLiteral("v1")));
    // Looks into the protected store directly, under the unchanged key, to show that the value did
    // not come from the memory fallback.
    EXPECT_EQ(secure.entries().value(kKey), QStringLiteral("v1"));
    // Another instance over the same protected store sees it.
    PlatformSecretStore other(secure);
    EXPECT_EQ(runTask(other.read(kKey)), SecureRead::found(QStringLiteral("v1")));

    runTask(store.write(kKey, QStringLiteral("v2")));
    // The second instance has already read "v1"; getting "v2" now shows that it keeps no copy of
    // what it read.
    EXPECT_EQ(runTask(other.read(kKey)), SecureRead::found(QStringLiteral("v2")));
    runTask(store.remove(kKey));
    EXPECT_EQ(runTask(store.read(kKey)), SecureRead::absent());
    EXPECT_TRUE(secure.entries().isEmpty());
}

TEST(PlatformSecretStore, RemovingAnAbsentKeySucceeds) {
    MemorySecureStore secure;
    PlatformSecretStore store(secure);
    EXPECT_NO_THROW(runTask(store.remove(QStringLiteral("education.device.id"))));
    secure.setAvailable(false);
    // A refused delete is logged and not thrown, so callers can clean up without handling errors.
    EXPECT_NO_THROW(runTask(store.remove(QStringLiteral("education.device.id"))));
}

TEST(PlatformSecretStore, FallsBackToMemoryOfThisInstanceOnly) {
    MemorySecureStore secure;
    MemoryPreferenceStore preferences;
    secure.setAvailable(false);
    PlatformSecretStore store(secure, &preferences);
    PlatformSecretStore other(secure, &preferences);

    runTask(store.write(kKey, QStringLiteral("in memory")));
    EXPECT_EQ(runTask(store.read(kKey)), SecureRead::found(QStringLiteral("in memory")));
    // The other instance must report failed and not absent: the protected store could not be
    // asked, so nothing is known about the key.
    EXPECT_EQ(runTask(other.read(kKey)), SecureRead::failed());
    EXPECT_TRUE(secure.entries().isEmpty());
    // The secret must not reach the plain-text preferences even when protected storage refuses it.
    EXPECT_TRUE(preferences.keys().isEmpty());

    runTask(store.remove(kKey));
    // With the memory copy gone, the protected store's own failure shows through again.
    EXPECT_EQ(runTask(store.read(kKey)), SecureRead::failed());
}

TEST(PlatformSecretStore, DeleteClearsTheMemoryCopyOnceTheStoreWorksAgain) {
    MemorySecureStore secure;
    PlatformSecretStore store(secure);
    secure.setAvailable(false);
    runTask(store.write(kKey, QStringLiteral("stale")));
    secure.setAvailable(true);
    // "stale" lives only in memory at this point. Had remove() cleared the protected store alone,
    // the next read would find nothing there and serve "stale" from the fallback.
    runTask(store.remove(kKey));
    EXPECT_EQ(runTask(store.read(kKey)), SecureRead::absent());
}

TEST(PlatformSecretStore, WriteProtectedNeverFallsBack) {
    MemorySecureStore secure;
    PlatformSecretStore store(secure);
    runTask(store.writeProtected(kKey, QStringLiteral("kept")));
    EXPECT_EQ(secure.entries().value(kKey), QStringLiteral("kept"));

    secure.setAvailable(false);
    const QString other = QStringLiteral("education.device.p256");
    EXPECT_THROW(runTask(store.writeProtected(other, QStringLiteral("lost"))), SecureStorageUnavailable);
    // Failed while the store is off, then absent once it is back: together these show that the
    // refused write left no copy in either place.
    EXPECT_EQ(runTask(store.read(other)), SecureRead::failed());
    secure.setAvailable(true);
    EXPECT_EQ(runTask(store.read(other)), SecureRead::absent());
}

TEST(PlatformSecretStore, AFailedReadIsReportedUnlessThisSessionKeptTheValue) {
    MemorySecureStore secure;
    PlatformSecretStore store(secure);
    runTask(store.write(kKey, QStringLiteral("kept")));
    secure.setReadsFail(true);
    // The write succeeded, so no memory copy was made, and a later read failure is reported
    // although this same session wrote the value.
    EXPECT_EQ(runTask(store.read(kKey)), SecureRead::failed());
    EXPECT_EQ(runTask(store.read(QStringLiteral("education.device.id"))), SecureRead::failed());

    // A value only this session holds (its protected write failed) is still served.
    secure.setAvailable(false);
    // This write is refused, so the new value goes to memory and hides the older "kept" that is
    // still in the protected store.
    runTask(store.write(kKey, QStringLiteral("session only")));
    EXPECT_EQ(runTask(store.read(kKey)), SecureRead::found(QStringLiteral("session only")));
}

TEST(PlatformSecretStore, NeverReadsSecretsFromPreferencesAndDeletesThem) {
    MemorySecureStore secure;
    MemoryPreferenceStore preferences;
    preferences.setString(QStringLiteral("nuvra.edu.sec.education.device.p256"), QStringLiteral("planted"));
    preferences.setString(QStringLiteral("nuvra.theme"), QStringLiteral("dark"));
    PlatformSecretStore store(secure, &preferences);
    // The constructor alone has removed the planted entry. Deletion goes by prefix, so the
    // unrelated theme setting stays.
    EXPECT_EQ(preferences.keys(), QStringList{QStringLiteral("nuvra.theme")});

    // Entries that appear later are not read either, whether or not the
    // protected store works.
    const QString legacyGateway = QStringLiteral("nuvra.edu.sec.education.teacher.gateway");
    for (const bool available : {true, false}) {
        SCOPED_TRACE(available);
        secure.setAvailable(available);
        // Set again on each pass, because the read below deletes it.
        preferences.setString(legacyGateway, QStringLiteral("evil.example:443|") + QString(64, u'0'));
        EXPECT_EQ(runTask(store.read(QStringLiteral("education.teacher.gateway"))),
                  available ? SecureRead::absent() : SecureRead::failed());
        EXPECT_FALSE(preferences.contains(legacyGateway));
    }
    // The store is still switched off from the loop's last pass, so remove() must drop the old
    // entry even when protected storage is not available.
    preferences.setString(legacyGateway, QStringLiteral("x"));
    runTask(store.remove(QStringLiteral("education.teacher.gateway")));
    EXPECT_FALSE(preferences.contains(legacyGateway));
    EXPECT_TRUE(preferences.contains(QStringLiteral("nuvra.theme")));
}

}  // namespace
}  // namespace nuvra::attendance
