#pragma once

#include <QMap>
#include <QString>

#include <QCoro/QCoroTask>

#include <utility>

namespace nuvra {

// What a secure-store read found. "The store could not be read" is not "no
// such key": a caller that takes a failed read for absence may create a new
// secret over the one it could not see.
class SecureRead {
public:
    enum class Status { found, absent, failed };

    // Failed until a store says otherwise.
    SecureRead() = default;

    static SecureRead found(QString value) { return SecureRead(Status::found, std::move(value)); }
    static SecureRead absent() { return SecureRead(Status::absent, {}); }
    static SecureRead failed() { return SecureRead(Status::failed, {}); }

    Status status() const { return status_; }
    bool isFound() const { return status_ == Status::found; }
    bool isAbsent() const { return status_ == Status::absent; }
    bool isFailed() const { return status_ == Status::failed; }
    // The stored value; empty unless found.
    const QString& value() const { return value_; }

    bool operator==(const SecureRead&) const = default;

private:
    SecureRead(Status status, QString value) : status_(status), value_(std::move(value)) {}

    Status status_ = Status::failed;
    QString value_;
};

// Protected storage for secrets (the platform keychain). There is no plain
// text fallback: when the store cannot store, write() gives false and the
// caller must not keep the secret beyond the session.
class SecureStore {
public:
    virtual ~SecureStore() = default;

    // The value, absent, or failed when the store cannot be read.
    virtual QCoro::Task<SecureRead> read(QString key) = 0;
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

    QCoro::Task<SecureRead> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;
    QCoro::Task<bool> available() override;

    const QString& service() const { return service_; }

private:
    QString service_;
};

// In-memory store for tests; can be made unavailable to test the paths taken
// when no keychain exists, or made to fail reads only (a keyring that is
// locked or not answering for a moment).
class MemorySecureStore final : public SecureStore {
public:
    QCoro::Task<SecureRead> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;
    QCoro::Task<bool> available() override;

    void setAvailable(bool available) { available_ = available; }
    void setReadsFail(bool fail) { readsFail_ = fail; }
    // Direct view for assertions.
    const QMap<QString, QString>& entries() const { return values_; }

private:
    QMap<QString, QString> values_;
    bool available_ = true;
    bool readsFail_ = false;
};

}  // namespace nuvra
