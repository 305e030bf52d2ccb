#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

#include <optional>

namespace nuvra::sandbox {

enum class TokenKind { Access, Refresh };

// Bearer and refresh tokens: random texts of which only the SHA-256 is kept.
class TokenStore {
public:
    explicit TokenStore(SandboxDatabase& db) : db(db) {}

    struct Session {
        QString userId;
        QString access;
        QString refresh;
    };

    // A token of its own family (empty) or of the given one.
    QString mint(const QString& userId, TokenKind kind, int lifetimeSeconds, const QString& family = {});
    // An access and a refresh token of one new family: a sign-in.
    Session mintSession(const QString& userId, int accessLifetime, int refreshLifetime);
    // The user id behind a live (unexpired, unrevoked) token of that kind.
    std::optional<QString> userFor(const QString& token, TokenKind kind) const;
    // Spends a live refresh token for a new pair of its family. A refresh
    // token that was already spent revokes its whole family: someone holds
    // a copy. Nothing for a token that is not live.
    std::optional<Session> rotate(const QString& refresh, int accessLifetime, int refreshLifetime);
    void revoke(const QString& token);
    // Revokes every token of the token's family; false when it is unknown.
    bool revokeFamilyOf(const QString& token);
    void revokeAllFor(const QString& userId);
    // Every token of the user outside the kept family (a tokens without a
    // family stay too).
    void revokeOthersOf(const QString& userId, const QString& keptFamily);
    // The sign-in (token family) a live or dead token belongs to.
    std::optional<QString> familyOf(const QString& token) const;
    void revokeFamily(const QString& family);

private:
    SandboxDatabase& db;
};

}  // namespace nuvra::sandbox
