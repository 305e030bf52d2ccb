/*
 * Issues random tokens and answers for them from the tokens table. The table holds digests, so
 * each lookup hashes the presented text first, and the raw text leaves only through the return
 * values of mint, mintSession and rotate. A family id ties the tokens of one sign-in together:
 * mintSession starts a family, rotate hands it on to the next pair, and the family revocations
 * reach the whole sign-in through it. Revoking sets a flag and leaves the row, which is how rotate
 * can recognise a token spent earlier.
 */
#include "sandbox/token_store.h"

#include "sandbox/password_hash.h"
#include "sandbox/sandbox_database.h"

#include <QCryptographicHash>

namespace nuvra::sandbox {

namespace {

QString digest(const QString& token) {
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString kindName(TokenKind kind) { return kind == TokenKind::Access ? QStringLiteral("access") : QStringLiteral("refresh"); }

}  // namespace

// Without a family the token gets a random one to itself, so revokeFamilyOf then reaches just this
// token. The expiry uses the same clock as userFor, which asks for a strictly later time: a
// lifetime of 0 is dead at once.
QString TokenStore::mint(const QString& userId, TokenKind kind, int lifetimeSeconds, const QString& family) {
    const QString token = randomToken(32);
    db.run(QStringLiteral("INSERT INTO tokens (token_hash, user_id, kind, expires_at, family_id) VALUES (?, ?, ?, ?, ?)"),
           {digest(token), userId, kindName(kind), SandboxDatabase::timestamp(db.now().addSecs(lifetimeSeconds)),
            family.isEmpty() ? randomToken(16) : family});
    return token;
}

TokenStore::Session TokenStore::mintSession(const QString& userId, int accessLifetime, int refreshLifetime) {
    // Made here and passed to both calls; left to mint, the pair would land in two families and
    // revoking one would leave the other live.
    const QString family = randomToken(16);
    return Session{userId, mint(userId, TokenKind::Access, accessLifetime, family),
                   mint(userId, TokenKind::Refresh, refreshLifetime, family)};
}

// The join makes a deactivated account lose its tokens at once, without any revocation. The kind
// is part of the match, so a refresh token does not pass as an access token.
std::optional<QString> TokenStore::userFor(const QString& token, TokenKind kind) const {
    if (token.isEmpty()) return std::nullopt;
    // ISO timestamps in UTC with fixed width compare correctly as text.
    QSqlQuery q = db.run(QStringLiteral("SELECT t.user_id FROM tokens t JOIN users u ON u.id = t.user_id"
                                        " WHERE t.token_hash = ? AND t.kind = ? AND t.revoked = 0"
                                        " AND t.expires_at > ? AND u.is_active = 1"),
                         {digest(token), kindName(kind), SandboxDatabase::timestamp(db.now())});
    if (!q.next()) return std::nullopt;
    return q.value(0).toString();
}

std::optional<TokenStore::Session> TokenStore::rotate(const QString& refresh, int accessLifetime, int refreshLifetime) {
    if (refresh.isEmpty()) return std::nullopt;
    QSqlQuery q = db.run(QStringLiteral("SELECT family_id, rotated FROM tokens WHERE token_hash = ? AND kind = 'refresh'"),
                         {digest(refresh)});
    if (!q.next()) return std::nullopt;
    const QString family = q.value(0).toString();
    // This must come before userFor, which refuses a spent token just like an expired one.
    // Example: R1 was traded for R2; R1 shown again has rotated = 1, and R2 goes down with the
    // family.
    if (q.value(1).toInt() != 0) {
        revokeFamilyOf(refresh);
        return std::nullopt;
    }
    const auto userId = userFor(refresh, TokenKind::Refresh);
    if (!userId) return std::nullopt;
    // The second flag tells spent from merely revoked: a token ended by revoke keeps rotated = 0,
    // so showing it again leaves its family alone.
    db.run(QStringLiteral("UPDATE tokens SET revoked = 1, rotated = 1 WHERE token_hash = ?"), {digest(refresh)});
    return Session{*userId, mint(*userId, TokenKind::Access, accessLifetime, family),
                   mint(*userId, TokenKind::Refresh, refreshLifetime, family)};
}

void TokenStore::revoke(const QString& token) {
    db.run(QStringLiteral("UPDATE tokens SET revoked = 1 WHERE token_hash = ?"), {digest(token)});
}

bool TokenStore::revokeFamilyOf(const QString& token) {
    QSqlQuery q = db.run(QStringLiteral("SELECT family_id FROM tokens WHERE token_hash = ?"), {digest(token)});
    if (!q.next()) return false;
    const QString family = q.value(0).toString();
    // Matching on an empty family would revoke every token without one, other users' included.
    if (family.isEmpty()) {
        revoke(token);
    } else {
        db.run(QStringLiteral("UPDATE tokens SET revoked = 1 WHERE family_id = ?"), {family});
    }
    return true;
}

std::optional<QString> TokenStore::familyOf(const QString& token) const {
    QSqlQuery q = db.run(QStringLiteral("SELECT family_id FROM tokens WHERE token_hash = ?"), {digest(token)});
    if (!q.next()) return std::nullopt;
    return q.value(0).toString();
}

void TokenStore::revokeFamily(const QString& family) {
    db.run(QStringLiteral("UPDATE tokens SET revoked = 1 WHERE family_id = ?"), {family});
}

void TokenStore::revokeAllFor(const QString& userId) {
    db.run(QStringLiteral("UPDATE tokens SET revoked = 1 WHERE user_id = ?"), {userId});
}

// An empty keptFamily spares no family at all.
void TokenStore::revokeOthersOf(const QString& userId, const QString& keptFamily) {
    db.run(QStringLiteral("UPDATE tokens SET revoked = 1 WHERE user_id = ? AND family_id <> '' AND family_id <> ?"),
           {userId, keptFamily});
}

}  // namespace nuvra::sandbox
