#pragma once

// Shared by the evidence tests and the benchmark: a log in a private folder
// with a protected store behind it, and signers with fixed or gated answers.

#include "modules/education/attendance/data/evidence_blob_store.h"
#include "modules/education/attendance/data/evidence_store.h"
#include "platform/attendance_crypto/device_key.h"
#include "platform/attendance_crypto/secret_store.h"
#include "platform/common/secure_store.h"

#include <QTemporaryDir>

#include <coroutine>
#include <memory>
#include <vector>

namespace nuvra::attendance::testing {

// A file store that can be told to refuse writes (a full or read-only disk).
class SwitchableBlobStore final : public EvidenceBlobStore {
public:
    explicit SwitchableBlobStore(const QString& path) : file_(path) {}

    std::optional<QByteArray> read() override { return file_.read(); }
    void write(const QByteArray& bytes) override {
        ++writes;
        if (failWrites) throw EvidenceStorageError("disk full");
        file_.write(bytes);
    }
    QString moveAside(const QString& suffix) override { return file_.moveAside(suffix); }

    bool failWrites = false;
    int writes = 0;

private:
    FileEvidenceBlobStore file_;
};

// Signs with one fixed answer; `gated` makes every signature wait for open().
class FixedSigner final : public DeviceKeyService {
public:
    explicit FixedSigner(QByteArray signature) : signature_(std::move(signature)) {}

    struct Gate {
        FixedSigner* signer;
        bool await_ready() const noexcept { return !signer->gated; }
        void await_suspend(std::coroutine_handle<> handle) { signer->waiting_.push_back(handle); }
        void await_resume() const noexcept {}
    };

    QCoro::Task<DeviceKeyInfo> ensureKey() override { co_return DeviceKeyInfo{}; }
    QCoro::Task<QByteArray> sign(QByteArray message) override {
        signed_.push_back(message);
        co_await Gate{this};
        if (fail) throw std::runtime_error("signing failed");
        co_return signature_;
    }
    QCoro::Task<> deleteKey() override { co_return; }
    QCoro::Task<bool> hasKey() override { co_return true; }

    void open() {
        gated = false;
        auto waiting = std::move(waiting_);
        for (auto handle : waiting) handle.resume();
    }
    int waitingCount() const { return int(waiting_.size()); }

    bool gated = false;
    bool fail = false;
    std::vector<QByteArray> signed_;

private:
    QByteArray signature_;
    std::vector<std::coroutine_handle<>> waiting_;
};

// One log file, its protected store and the store over them; reopen() is a
// process restart.
struct EvidenceFixture {
    QTemporaryDir dir;
    MemorySecureStore keychain;
    PlatformSecretStore secrets{keychain};
    std::unique_ptr<SwitchableBlobStore> blobs = std::make_unique<SwitchableBlobStore>(path());
    std::unique_ptr<EvidenceStore> store = std::make_unique<EvidenceStore>(*blobs, secrets);

    QString path() const { return dir.filePath(QString(kEvidenceFileName)); }
    void reopen() {
        store.reset();
        blobs = std::make_unique<SwitchableBlobStore>(path());
        store = std::make_unique<EvidenceStore>(*blobs, secrets);
    }
};

}  // namespace nuvra::attendance::testing
