#pragma once

#include <QString>

#include <optional>

namespace nuvra::sandbox {

class SandboxDatabase;

enum class TokenKind { Access, Refresh };

// Bearer and refresh tokens: random texts of which only the SHA-256 is kept.
class TokenStore {
public:
    explicit TokenStore(SandboxDatabase& db) : db(db) {}

    QString mint(const QString& userId, TokenKind kind, int lifetimeSeconds);
    // The user id behind a live (unexpired, unrevoked) token of that kind.
    std::optional<QString> userFor(const QString& token, TokenKind kind) const;
    void revoke(const QString& token);
    void revokeAllFor(const QString& userId);

private:
    SandboxDatabase& db;
};

}  // namespace nuvra::sandbox
