#include "sandbox/token_store.h"

#include "sandbox/password_hash.h"
#include "sandbox/sandbox_database.h"

#include <QCryptographicHash>

namespace nuvra::sandbox {

namespace {

QString digest(const QString& token) {
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString kindName(TokenKind kind) {
    return kind == TokenKind::Access ? QStringLiteral("access") : QStringLiteral("refresh");
}

}  // namespace

QString TokenStore::mint(const QString& userId, TokenKind kind, int lifetimeSeconds) {
    const QString token = randomToken(32);
    db.run(QStringLiteral("INSERT INTO tokens (token_hash, user_id, kind, expires_at) VALUES (?, ?, ?, ?)"),
           {digest(token), userId, kindName(kind), SandboxDatabase::timestamp(db.now().addSecs(lifetimeSeconds))});
    return token;
}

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

void TokenStore::revoke(const QString& token) {
    db.run(QStringLiteral("UPDATE tokens SET revoked = 1 WHERE token_hash = ?"), {digest(token)});
}

void TokenStore::revokeAllFor(const QString& userId) {
    db.run(QStringLiteral("UPDATE tokens SET revoked = 1 WHERE user_id = ?"), {userId});
}

}  // namespace nuvra::sandbox
