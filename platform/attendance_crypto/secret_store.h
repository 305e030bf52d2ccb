#pragma once

#include <QHash>
#include <QString>

#include "platform/common/secure_store.h"

#include <QCoro/QCoroTask>

#include <stdexcept>

namespace nuvra {
class PreferenceStore;
}  // namespace nuvra

namespace nuvra::attendance {

// Thrown when a secret that must outlive the process cannot be put into, or
// read from, the operating system's protected storage.
class SecureStorageUnavailable : public std::runtime_error {
public:
    SecureStorageUnavailable();
};

// The education apps' key-value store for secrets and offline copies.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The value, absent, or failed when protected storage cannot be read;
    // a failed read must never be taken for absence.
    virtual QCoro::Task<SecureRead> read(QString key) = 0;
    // Stores the value, in memory for this session when protected storage
    // cannot take it.
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Stores the value in protected storage only, or throws
    // SecureStorageUnavailable (for keys a memory copy would make useless).
    virtual QCoro::Task<> writeProtected(QString key, QString value) = 0;
    // Removing an absent key succeeds.
    virtual QCoro::Task<> remove(QString key) = 0;
};

// Prefix of plain-text preference entries that older clients used for secrets.
inline constexpr QLatin1StringView kLegacySecretPreferencePrefix{"nuvra.edu.sec."};

// SecretStore over the protected store, with a memory fallback private to
// this instance. Secrets are never read from plain preferences: entries under
// kLegacySecretPreferencePrefix are deleted when seen. Both stores must
// outlive this object; `preferences` may be null.
class PlatformSecretStore final : public SecretStore {
public:
    explicit PlatformSecretStore(SecureStore& protectedStore, PreferenceStore* preferences = nullptr);

    QCoro::Task<SecureRead> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> writeProtected(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    void dropLegacyEntry(const QString& key);

    SecureStore& protected_;
    PreferenceStore* preferences_;
    QHash<QString, QString> fallback_;
};

}  // namespace nuvra::attendance
