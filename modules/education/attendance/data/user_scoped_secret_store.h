#pragma once

#include "platform/attendance_crypto/secret_store.h"

namespace nuvra::attendance {

// 16 lower-case hexadecimal digits naming one user of one tenant, for keys
// and folders that must never be shared between people on one machine.
QString educationUserScope(const QString& tenantId, const QString& userId);

// The education store of one user: "education.X" is kept as
// "education.<scope>.X", except the installation id, which belongs to the
// machine. `inner` must outlive it.
class UserScopedSecretStore final : public SecretStore {
public:
    UserScopedSecretStore(SecretStore& inner, QString scope) : inner_(inner), scope_(std::move(scope)) {}

    QString scopedKey(const QString& key) const;
    const QString& scope() const { return scope_; }

    QCoro::Task<SecureRead> read(QString key) override { return inner_.read(scopedKey(key)); }
    QCoro::Task<> write(QString key, QString value) override { return inner_.write(scopedKey(key), std::move(value)); }
    QCoro::Task<> writeProtected(QString key, QString value) override {
        return inner_.writeProtected(scopedKey(key), std::move(value));
    }
    QCoro::Task<> remove(QString key) override { return inner_.remove(scopedKey(key)); }

private:
    SecretStore& inner_;
    QString scope_;
};

}  // namespace nuvra::attendance
