#include "sandbox/user_directory.h"

#include "sandbox/password_hash.h"
#include "sandbox/sandbox_database.h"

#include <QUuid>

#include <future>

namespace nuvra::sandbox {

namespace {

UserAccount readUser(QSqlQuery& q) {
    return UserAccount{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                       q.value(3).toString(), q.value(4).toBool(),   q.value(5).toString()};
}

const QString userColumns = QStringLiteral("id, email, username, display_name, is_active, avatar_url");

}  // namespace

UserAccount UserDirectory::createUser(const UserAccount& user, const QString& password, bool demo) {
    return createUserWithHash(user, hashPassword(password, hashIterations), demo);
}

UserAccount UserDirectory::createUserWithHash(const UserAccount& user, const QString& passwordHash, bool demo) {
    UserAccount created = user;
    if (created.id.isEmpty()) created.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    db.run(QStringLiteral("INSERT INTO users (id, email, username, display_name, password_hash, is_active, is_demo, created_at)"
                          " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
           {created.id, created.email, created.username, created.displayName, passwordHash, created.active ? 1 : 0, demo ? 1 : 0,
            SandboxDatabase::timestamp(db.now())});
    return created;
}

void UserDirectory::setPassword(const QString& userId, const QString& password) {
    setPasswordHash(userId, hashPassword(password, hashIterations));
}

void UserDirectory::setAvatarUrl(const QString& userId, const QString& url) {
    db.run(QStringLiteral("UPDATE users SET avatar_url = ? WHERE id = ?"), {url, userId});
}

void UserDirectory::setPasswordHash(const QString& userId, const QString& passwordHash) {
    db.run(QStringLiteral("UPDATE users SET password_hash = ? WHERE id = ?"), {passwordHash, userId});
}

std::vector<QString> UserDirectory::hashInParallel(const QString& password, std::size_t count) const {
    std::vector<std::future<QString>> pending;
    for (std::size_t i = 0; i < count; ++i) {
        pending.push_back(
            std::async(std::launch::async, [password, rounds = hashIterations] { return hashPassword(password, rounds); }));
    }
    std::vector<QString> hashes;
    for (auto& f : pending) hashes.push_back(f.get());
    return hashes;
}

void UserDirectory::setDemoPassword(const QString& password) {
    QSqlQuery q = db.run(QStringLiteral("SELECT id FROM users WHERE is_demo = 1"));
    QStringList ids;
    while (q.next()) ids.append(q.value(0).toString());
    // One salt per account, as for every other password.
    const std::vector<QString> hashes = hashInParallel(password, std::size_t(ids.size()));
    for (qsizetype i = 0; i < ids.size(); ++i) setPasswordHash(ids[i], hashes[std::size_t(i)]);
}

std::optional<UserAccount> UserDirectory::findById(const QString& id) const {
    QSqlQuery q = db.run(QStringLiteral("SELECT ") + userColumns + QStringLiteral(" FROM users WHERE id = ?"), {id});
    if (!q.next()) return std::nullopt;
    return readUser(q);
}

std::optional<UserAccount> UserDirectory::findByEmail(const QString& email) const {
    QSqlQuery q =
        db.run(QStringLiteral("SELECT ") + userColumns + QStringLiteral(" FROM users WHERE email = ?"), {email.trimmed()});
    if (!q.next()) return std::nullopt;
    return readUser(q);
}

std::optional<StoredCredentials> UserDirectory::credentialsFor(const QString& email) const {
    QSqlQuery q = db.run(QStringLiteral("SELECT ") + userColumns + QStringLiteral(", password_hash FROM users WHERE email = ?"),
                         {email.trimmed()});
    if (!q.next()) return std::nullopt;
    return StoredCredentials{readUser(q), q.value(6).toString()};
}

std::optional<UserAccount> UserDirectory::checkPassword(const QString& email, const QString& password) const {
    const auto stored = credentialsFor(email);
    if (!stored || !verifyPassword(password, stored->passwordHash) || !stored->user.active) return std::nullopt;
    return stored->user;
}

void UserDirectory::addMembership(const Membership& m) {
    db.run(QStringLiteral("INSERT INTO memberships (user_id, tenant_id, organization_id, facility_id, role_code)"
                          " VALUES (?, ?, ?, ?, ?)"),
           {m.userId, m.tenantId, m.organizationId, m.facilityId, m.roleCode});
}

std::vector<Membership> UserDirectory::memberships(const QString& userId) const {
    QSqlQuery q = db.run(QStringLiteral("SELECT user_id, tenant_id, organization_id, facility_id, role_code"
                                        " FROM memberships WHERE user_id = ? ORDER BY organization_id, facility_id"),
                         {userId});
    std::vector<Membership> out;
    while (q.next()) {
        out.push_back(
            {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString()});
    }
    return out;
}

}  // namespace nuvra::sandbox
