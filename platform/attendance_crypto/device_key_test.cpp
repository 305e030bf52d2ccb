/*
 * Exercises SoftwareDeviceKeyService against two stores: an in-memory one that can be made to
 * fail, and a gated one that holds reads back so that calls overlap. The tests cover the key's
 * life from creation on first use through reuse, signing and deletion, and look into the store
 * after the calls to see what was really kept. The rule behind most of them is that one stored
 * scalar is the device's identity: it may be created only when it is known to be absent, and
 * neither a failed read nor an unusable value may replace it.
 */
#include "platform/attendance_crypto/device_key.h"

#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/attendance_crypto/secret_store.h"
#include "platform/common/crypto.h"
#include "platform/common/secure_store.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <vector>

namespace nuvra::attendance {
namespace {

using testing::runTask;

// A fixed private scalar in its stored text form, with the public key that must come out of it, so
// the derivation is checked against known values and not only against itself.
const QString kRfc6979D = QStringLiteral("c9afa9d845ba75166b5c215767b1d6934e50c3db36e89b127b8a622b120f6721");
const QByteArray kRfc6979SpkiBase64 =
    "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEYP7UuiVanTHJYet0xjVtaMBJuJI7Yfps5mliLmDyn7Z5A/4QCLi8maQa6elWKLxk8vGyDC1+"
    "n1F3o8KU1EYimQ==";

// A secret store whose reads wait until the test opens the gate, so that
// calls can be made to overlap.
class GatedSecretStore final : public SecretStore {
public:
    // Awaitable that suspends the reading coroutine while the store is closed and parks its handle
    // in the store; once the store is open, await_ready lets reads run straight through.
    struct Gate {
        GatedSecretStore* store;
        bool await_ready() const noexcept { return store->open_; }
        void await_suspend(std::coroutine_handle<> handle) { store->waiting_.push_back(handle); }
        void await_resume() const noexcept {}
    };

    QCoro::Task<SecureRead> read(QString key) override {
        // Counted before the wait, so a read still held at the gate already shows in the count.
        // The value is looked up after the wait and so reflects what was written meanwhile.
        ++reads;
        co_await Gate{this};
        co_return values.contains(key) ? SecureRead::found(values.value(key)) : SecureRead::absent();
    }
    QCoro::Task<> write(QString key, QString value) override {
        ++writes;
        values.insert(key, value);
        co_return;
    }
    QCoro::Task<> writeProtected(QString key, QString value) override { return write(key, value); }
    QCoro::Task<> remove(QString key) override {
        values.remove(key);
        co_return;
    }

    void open() {
        // Set before anything resumes, because a resumed call may release the service's lock and
        // let the next call read, and that read must not park itself again. The list is moved out
        // first, so no handle can be resumed twice.
        open_ = true;
        auto handles = std::move(waiting_);
        for (auto handle : handles) handle.resume();
    }

    QMap<QString, QString> values;
    int reads = 0;
    int writes = 0;

private:
    bool open_ = false;
    std::vector<std::coroutine_handle<>> waiting_;
};

// The member order matters: each object keeps a reference to the one above it, so they must be
// built from top to bottom and destroyed in reverse.
struct ServiceOverMemory {
    MemorySecureStore secure;
    PlatformSecretStore store{secure};
    SoftwareDeviceKeyService service{store};
};

TEST(SoftwareDeviceKeyService, CreatesTheKeyOnceAndKeepsIt) {
    ServiceOverMemory s;
    const DeviceKeyInfo first = runTask(s.service.ensureKey());
    EXPECT_EQ(first.publicKeyDer.size(), 91);
    EXPECT_FALSE(first.hardwareBacked);
    EXPECT_TRUE(first.attestation.is_object() && first.attestation.empty());

    const QString stored = s.secure.entries().value(kDeviceKeySecretKey);
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_EQ(stored, stored.toLower());
    EXPECT_FALSE(stored.startsWith(u'0'));
    EXPECT_LE(stored.size(), 64);
    // The public key is derived a second time, from the stored text through the crypto library's
    // own encoder, which ties the stored scalar to the key that ensureKey reported.
    EXPECT_EQ(crypto::P256Key::fromScalar(scalarFromHex(stored)).publicKeySpki(), first.publicKeyDer);

    EXPECT_EQ(runTask(s.service.ensureKey()).publicKeyDer, first.publicKeyDer);
    // A second service on the same store stands for a restart: it shares no state with the first
    // except the stored scalar.
    SoftwareDeviceKeyService restarted(s.store);
    EXPECT_EQ(runTask(restarted.ensureKey()).publicKeyDer, first.publicKeyDer);
}

TEST(SoftwareDeviceKeyService, UsesAStoredScalar) {
    ServiceOverMemory s;
    runTask(s.secure.write(kDeviceKeySecretKey, kRfc6979D));
    EXPECT_EQ(runTask(s.service.ensureKey()).publicKeyDer.toBase64(), kRfc6979SpkiBase64);
    // Either case and leading zeros read as the same key.
    runTask(s.secure.write(kDeviceKeySecretKey, QStringLiteral("000") + kRfc6979D.toUpper()));
    // The stored text now has 67 digits. It is accepted because leading zeros are removed before
    // the length is compared with the limit of 64.
    EXPECT_EQ(runTask(s.service.ensureKey()).publicKeyDer.toBase64(), kRfc6979SpkiBase64);
}

TEST(SoftwareDeviceKeyService, ShortScalarRoundTripsThroughItsHexForm) {
    // Two zero bytes, 7f and 29 bytes of 33 make 32 bytes, or 64 digits. The four leading zeros
    // are dropped in the text, which leaves 60, and reading must put them back to restore the full
    // width.
    QByteArray scalar = QByteArray(2, '\0') + QByteArray::fromHex("7f") + QByteArray(29, '\x33');
    const QString hex = scalarToHex(scalar);
    EXPECT_EQ(hex.size(), 60);
    EXPECT_TRUE(hex.startsWith(QStringLiteral("7f33")));
    EXPECT_EQ(scalarFromHex(hex), scalar);

    ServiceOverMemory s;
    runTask(s.secure.write(kDeviceKeySecretKey, hex));
    EXPECT_EQ(runTask(s.service.ensureKey()).publicKeyDer, crypto::P256Key::fromScalar(scalar).publicKeySpki());
    EXPECT_EQ(s.secure.entries().value(kDeviceKeySecretKey), hex);
}

TEST(SoftwareDeviceKeyService, RefusesAStoredValueThatIsNotAScalarAndKeepsIt) {
    // The order n of the P-256 group is the smallest value above the valid range 0 < d < n, and
    // "0" lies just below it. With a 1 in front, n has 65 digits and already fails the length
    // check, while "0x1f" fails on its x.
    const QString order = QStringLiteral("ffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551");
    for (const QString& bad : {QStringLiteral("not hex"), QStringLiteral(""), QStringLiteral("0x1f"), QStringLiteral("0"), order,
                               QStringLiteral("1") + order}) {
        SCOPED_TRACE(bad.toStdString());
        ServiceOverMemory s;
        runTask(s.secure.write(kDeviceKeySecretKey, bad));
        EXPECT_THROW(runTask(s.service.ensureKey()), FormatError);
        EXPECT_THROW(runTask(s.service.sign("m")), FormatError);
        EXPECT_EQ(s.secure.entries().value(kDeviceKeySecretKey), bad);
    }
}

TEST(SoftwareDeviceKeyService, SignaturesVerifyWithThePublicKey) {
    ServiceOverMemory s;
    const QByteArray message = R"({"challenge":"ch-7f3a"})";
    // Signing comes first on purpose: it has to create the key itself, and the later ensureKey
    // must return that same key, which leaves a single entry in the store.
    const QByteArray signature = runTask(s.service.sign(message));
    EXPECT_GE(signature.size(), 8);
    EXPECT_LE(signature.size(), 72);
    EXPECT_EQ(signature[0], '\x30');
    const QByteArray spki = runTask(s.service.ensureKey()).publicKeyDer;
    EXPECT_TRUE(crypto::ecdsaP256VerifySha256(spki, message, signature));
    EXPECT_FALSE(crypto::ecdsaP256VerifySha256(spki, message + ' ', signature));
    EXPECT_EQ(s.secure.entries().size(), 1);
}

TEST(SoftwareDeviceKeyService, OverlappingCallsShareOneKey) {
    GatedSecretStore store;
    SoftwareDeviceKeyService service(store);
    auto first = service.ensureKey();
    auto second = service.ensureKey();
    auto signing = service.sign("m");
    // The tasks start running when called: the first takes the lock and stops at the gate inside
    // its read, and the other two queue for the lock.
    EXPECT_EQ(store.reads, 1);  // the others wait instead of reading
    store.open();
    const QByteArray a = runTask(std::move(first)).publicKeyDer;
    const QByteArray b = runTask(std::move(second)).publicKeyDer;
    const QByteArray signature = runTask(std::move(signing));
    // Only the first call found the store without a key; the others read the scalar it had stored.
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(crypto::ecdsaP256VerifySha256(a, "m", signature));
}

TEST(SoftwareDeviceKeyService, NoKeyWithoutWorkingProtectedStorage) {
    MemorySecureStore secure;
    PlatformSecretStore store(secure);
    SoftwareDeviceKeyService service(store);
    secure.setAvailable(false);
    EXPECT_THROW(runTask(service.ensureKey()), SecureStorageUnavailable);
    EXPECT_THROW(runTask(service.sign("m")), SecureStorageUnavailable);
    EXPECT_EQ(runTask(store.read(kDeviceKeySecretKey)), SecureRead::failed());

    secure.setAvailable(true);
    // The read now reports absent and no longer failed, which shows that the refused calls left
    // nothing behind and permits creation.
    EXPECT_EQ(runTask(store.read(kDeviceKeySecretKey)), SecureRead::absent());
    const QByteArray spki = runTask(service.ensureKey()).publicKeyDer;
    EXPECT_TRUE(secure.entries().contains(kDeviceKeySecretKey));
    EXPECT_EQ(runTask(service.ensureKey()).publicKeyDer, spki);
}

// A keyring that cannot be read for a moment must not cost the device its
// registered identity: nothing is created, every call fails with the
// secure-storage message, and the registered key comes back afterwards.
TEST(SoftwareDeviceKeyService, AFailedReadNeverReplacesTheRegisteredKey) {
    // Both starting states must fail alike, since a failed read does not tell whether a key
    // exists.
    for (const bool registered : {true, false}) {
        SCOPED_TRACE(registered ? "registered key" : "no key yet");
        ServiceOverMemory s;
        QByteArray spki;
        if (registered) spki = runTask(s.service.ensureKey()).publicKeyDer;
        const auto before = s.secure.entries();

        s.secure.setReadsFail(true);
        SoftwareDeviceKeyService restarted(s.store);
        for (SoftwareDeviceKeyService* service : {&s.service, &restarted}) {
            try {
                runTask(service->ensureKey());
                ADD_FAILURE() << "ensureKey succeeded without reading the store";
            } catch (const SecureStorageUnavailable& error) {
                EXPECT_STREQ(error.what(), SecureStorageUnavailable().what());
            }
            EXPECT_THROW(runTask(service->sign("m")), SecureStorageUnavailable);
        }
        EXPECT_EQ(s.secure.entries(), before);

        s.secure.setReadsFail(false);
        const QByteArray after = runTask(restarted.ensureKey()).publicKeyDer;
        // Only a device that had a key can get the same one back; otherwise this call creates the
        // first.
        if (registered) {
            EXPECT_EQ(after, spki);
        }
        EXPECT_TRUE(s.secure.entries().contains(kDeviceKeySecretKey));
    }
}

TEST(SoftwareDeviceKeyService, DeleteKeyLeadsToANewKey) {
    ServiceOverMemory s;
    const QByteArray before = runTask(s.service.ensureKey()).publicKeyDer;
    runTask(s.service.deleteKey());
    EXPECT_FALSE(s.secure.entries().contains(kDeviceKeySecretKey));
    // Deleting a key that is already gone is not an error.
    EXPECT_NO_THROW(runTask(s.service.deleteKey()));
    EXPECT_NE(runTask(s.service.ensureKey()).publicKeyDer, before);
}

TEST(SoftwareDeviceKeyService, DeleteWaitsForACreationInFlight) {
    GatedSecretStore store;
    SoftwareDeviceKeyService service(store);
    auto creating = service.ensureKey();
    // The creation holds the lock while its read waits at the gate. This store's remove does not
    // wait, so without the lock the delete would finish at once and the creation would then store
    // a key that outlives it.
    auto deleting = service.deleteKey();
    store.open();
    runTask(std::move(creating));
    runTask(std::move(deleting));
    EXPECT_FALSE(store.values.contains(kDeviceKeySecretKey));
}

}  // namespace
}  // namespace nuvra::attendance
