#pragma once

#include <QMap>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra {

// Protected storage for secrets (the platform keychain). There is no plain
// text fallback: when the store cannot store, write() gives false and the
// caller must not keep the secret beyond the session.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    // The value, or nothing when absent or the store cannot be read.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // False when the value could not be stored.
    virtual QCoro::Task<bool> write(QString key, QString value) = 0;
    // False when an existing value could not be removed (absent is success).
    virtual QCoro::Task<bool> remove(QString key) = 0;
    // Whether a working store is behind this object.
    virtual QCoro::Task<bool> available() = 0;
};

// QtKeychain under `service`. Values longer than kChunkChars characters are
// split over several entries, so one entry stays under 2 KB even in UTF-8.
class KeychainSecureStore final : public SecureStore {
public:
    static constexpr qsizetype kChunkChars = 600;

    explicit KeychainSecureStore(QString service);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;
    QCoro::Task<bool> available() override;

    const QString& service() const { return service_; }

private:
    QString service_;
};

// In-memory store for tests; can be made unavailable to test the paths taken
// when no keychain exists.
class MemorySecureStore final : public SecureStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;
    QCoro::Task<bool> available() override;

    void setAvailable(bool available) { available_ = available; }
    // Direct view for assertions.
    const QMap<QString, QString>& entries() const { return values_; }

private:
    QMap<QString, QString> values_;
    bool available_ = true;
};

}  // namespace nuvra
