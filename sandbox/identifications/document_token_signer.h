#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace nuvra::sandbox {

// Document tokens: a random 128-bit id and an HMAC-SHA256 of it under the
// stand-in's key, both base64url, joined by ".". A forged token is refused
// before any lookup, in constant time.
class DocumentTokenSigner {
public:
    explicit DocumentTokenSigner(QByteArray key) : key_(std::move(key)) {}

    QString issue() const;
    // The id of a genuine token, or none.
    std::optional<QString> check(const QString& token) const;

private:
    QString sign(const QByteArray& id) const;
    QByteArray key_;
};

}  // namespace nuvra::sandbox
