#include "platform/attendance_crypto/secret_store.h"

#include "platform/common/preference_store.h"

#include <QLoggingCategory>

namespace nuvra::attendance {

namespace {
Q_LOGGING_CATEGORY(lcSecrets, "nuvra.education.secrets")
}  // namespace

SecureStorageUnavailable::SecureStorageUnavailable()
    : std::runtime_error("Secure storage is unavailable: the secret cannot be kept on this device") {}

PlatformSecretStore::PlatformSecretStore(SecureStore& protectedStore, PreferenceStore* preferences)
    : protected_(protectedStore), preferences_(preferences) {
    if (preferences_ != nullptr && !preferences_->keys(kLegacySecretPreferencePrefix).isEmpty()) {
        qCWarning(lcSecrets) << "Deleting plain-text secret entries left in the preferences";
        preferences_->removeAll(kLegacySecretPreferencePrefix);
    }
}

void PlatformSecretStore::dropLegacyEntry(const QString& key) {
    if (preferences_ == nullptr) return;
    const QString legacyKey = kLegacySecretPreferencePrefix + key;
    if (preferences_->contains(legacyKey)) preferences_->remove(legacyKey);
}

QCoro::Task<SecureRead> PlatformSecretStore::read(QString key) {
    SecureRead stored = co_await protected_.read(key);
    if (stored.isFound()) co_return stored;
    dropLegacyEntry(key);
    // Only a failed write puts anything here, so this is the protected
    // store's stand-in for this session.
    const auto it = fallback_.constFind(key);
    if (it != fallback_.constEnd()) co_return SecureRead::found(*it);
    co_return stored;
}

QCoro::Task<> PlatformSecretStore::write(QString key, QString value) {
    // Named before it is awaited: GCC 12 leaks the frame of an awaited temporary.
    auto writing = protected_.write(key, value);
    if (co_await std::move(writing)) {
        fallback_.remove(key);
        co_return;
    }
    qCWarning(lcSecrets) << "Protected storage refused" << key << "- keeping it in memory for this session";
    fallback_.insert(key, value);
}

QCoro::Task<> PlatformSecretStore::writeProtected(QString key, QString value) {
    auto writing = protected_.write(key, value);
    if (!co_await std::move(writing)) throw SecureStorageUnavailable();
    fallback_.remove(key);
}

QCoro::Task<> PlatformSecretStore::remove(QString key) {
    // The memory copy goes in every case: otherwise a read after a successful
    // delete would bring back a value written during an earlier failure.
    fallback_.remove(key);
    dropLegacyEntry(key);
    auto removing = protected_.remove(key);
    if (!co_await std::move(removing)) {
        qCWarning(lcSecrets) << "Protected storage could not delete" << key;
    }
}

}  // namespace nuvra::attendance
