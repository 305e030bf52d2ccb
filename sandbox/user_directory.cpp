/*
 * Keeps accounts, password hashes and memberships as database rows, mostly with one statement per
 * method. Rows are read by position, so each column list and its reader form a pair: userColumns
 * with readUser, membershipColumns with membershipsFrom. A plain password passes through
 * hashPassword with the directory's hashIterations before it reaches a statement, while the
 * methods that take a ready hash store it as given. Signing in goes from checkPassword through
 * credentialsFor, the one lookup that hands out the stored hash.
 */
#include "sandbox/user_directory.h"

#include "sandbox/password_hash.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sql_columns.h"

#include <QUuid>

#include <future>

namespace nuvra::sandbox {

namespace {

// The positions follow userColumns, so a column added or moved there must be changed here too.
// credentialsFor appends password_hash after these seven and reads it at position 7, which shifts
// with every column added.
UserAccount readUser(QSqlQuery& q) {
    return UserAccount{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toBool(),   q.value(5).toString(), q.value(6).toBool()};
}

const QString userColumns = QStringLiteral("id, email, username, display_name, is_active, avatar_url, is_verified");

}  // namespace

UserAccount UserDirectory::createUser(const UserAccount& user, const QString& password, bool demo) {
    return createUserWithHash(user, hashPassword(password, hashIterations), demo);
}

// Returns the account with the id it was stored under, which the caller needs when it passed none.
// The demo flag is what setDemoPassword later selects by.
UserAccount UserDirectory::createUserWithHash(const UserAccount& user, const QString& passwordHash, bool demo) {
    UserAccount created = user;
    if (created.id.isEmpty()) created.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    db.run(QStringLiteral("INSERT INTO users (id, email, username, display_name, password_hash, is_active, is_demo, created_at,"
                          " is_verified) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           {created.id, created.email, created.username, created.displayName, passwordHash, created.active ? 1 : 0, demo ? 1 : 0,
            SandboxDatabase::timestamp(db.now()), created.verified ? 1 : 0});
    return created;
}

void UserDirectory::setPassword(const QString& userId, const QString& password) {
    setPasswordHash(userId, hashPassword(password, hashIterations));
}

void UserDirectory::setAvatarUrl(const QString& userId, const QString& url) {
    db.run(QStringLiteral("UPDATE users SET avatar_url = ? WHERE id = ?"), {url, userId});
}

void UserDirectory::setDisplayName(const QString& userId, const QString& name) {
    db.run(QStringLiteral("UPDATE users SET display_name = ? WHERE id = ?"), {name, userId});
}

void UserDirectory::setPasswordHash(const QString& userId, const QString& passwordHash) {
    db.run(QStringLiteral("UPDATE users SET password_hash = ? WHERE id = ?"), {passwordHash, userId});
}

// Starts one thread per hash and returns the hashes in the order they were started; a count of 0
// gives an empty list. Each thread works on its own copies of the password and the work factor, so
// none of them touches this object.
std::vector<QString> UserDirectory::hashInParallel(const QString& password, std::size_t count) const {
    std::vector<std::future<QString>> pending;
    for (std::size_t i = 0; i < count; ++i) {
        // Without the async policy the library may put each hash off until get(), and they would
        // run one after another on the calling thread.
        pending.push_back(
            std::async(std::launch::async, [password, rounds = hashIterations] { return hashPassword(password, rounds); }));
    }
    std::vector<QString> hashes;
    // Waits for each thread in turn; an exception thrown while hashing comes out here.
    for (auto& f : pending) hashes.push_back(f.get());
    return hashes;
}

void UserDirectory::setDemoPassword(const QString& password) {
    QSqlQuery q = db.run(QStringLiteral("SELECT id FROM users WHERE is_demo = 1"));
    // The ids are gathered first because their number decides how many hashes to make, and so that
    // the updates start after the query has been read through.
    QStringList ids;
    while (q.next()) ids.append(q.value(0).toString());
    // One salt per account, as for every other password.
    const std::vector<QString> hashes = hashInParallel(password, std::size_t(ids.size()));
    // There is one hash for each id, so one index serves both lists.
    for (qsizetype i = 0; i < ids.size(); ++i) setPasswordHash(ids[i], hashes[std::size_t(i)]);
}

std::optional<UserAccount> UserDirectory::findById(const QString& id) const {
    return db.remembered(QStringLiteral("SELECT ") + userColumns + QStringLiteral(" FROM users WHERE id = ?"), {id},
                         [](QSqlQuery& q) -> std::optional<UserAccount> {
                             if (!q.next()) return std::nullopt;
                             return readUser(q);
                         });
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
    return StoredCredentials{readUser(q), q.value(7).toString()};
}

// An unknown address, a wrong password and an inactive account all give the same empty answer, so
// the caller cannot tell which it was.
std::optional<UserAccount> UserDirectory::checkPassword(const QString& email, const QString& password) const {
    const auto stored = credentialsFor(email);
    if (!stored || !verifyPassword(password, stored->passwordHash) || !stored->user.active) return std::nullopt;
    return stored->user;
}

bool UserDirectory::canSignIn(const QString& userId) const {
    QSqlQuery q = db.run(QStringLiteral("SELECT password_hash FROM users WHERE id = ? AND is_active = 1"), {userId});
    // The free function needs its full name, since the member of the same name, which takes no
    // argument, would hide it. A stored text without a positive iteration count is no password,
    // and an unknown or inactive account yields no row.
    return q.next() && nuvra::sandbox::passwordHashIterations(q.value(0).toString()) > 0;
}

void UserDirectory::addMembership(const Membership& m) {
    // The generated id is not handed back; a caller that needs it must set m.id beforehand.
    const QString id = m.id.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : m.id;
    const QString createdAt = m.createdAt.isEmpty() ? SandboxDatabase::timestamp(db.now()) : m.createdAt;
    db.run(
        QStringLiteral("INSERT INTO memberships (user_id, tenant_id, organization_id, facility_id, role_code,"
                       " id, status, invitation_id, roles, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {m.userId, m.tenantId, m.organizationId, m.facilityId, m.roleCode, id, m.status, m.invitationId, m.rolesJson, createdAt});
}

namespace {

std::vector<Membership> membershipsFrom(QSqlQuery& q) {
    std::vector<Membership> out;
    while (q.next()) {
        Membership m;
        // The fields stand in the order of membershipColumns; swapping two here would mix up their
        // texts without any error, as all of them are strings.
        readTextColumns(q, {&m.userId, &m.tenantId, &m.organizationId, &m.facilityId, &m.roleCode, &m.id, &m.status,
                            &m.invitationId, &m.rolesJson, &m.createdAt});
        out.push_back(std::move(m));
    }
    return out;
}

// Ends at WHERE, so every use must append a condition.
const QString membershipColumns = QStringLiteral(
    "SELECT user_id, tenant_id, organization_id, facility_id, role_code, id, status, invitation_id, roles, created_at"
    " FROM memberships WHERE ");

}  // namespace

// An empty facility_id sorts before any other text, so an organization-wide membership comes ahead
// of the facility ones of the same organization.
std::vector<Membership> UserDirectory::memberships(const QString& userId) const {
    return db.remembered(
        membershipColumns + QStringLiteral("user_id = ? AND status = 'ACTIVE' ORDER BY organization_id, facility_id"), {userId},
        [](QSqlQuery& q) { return membershipsFrom(q); });
}

std::vector<Membership> UserDirectory::allMemberships(const QString& userId) const {
    return db.remembered(membershipColumns + QStringLiteral("user_id = ? ORDER BY organization_id, facility_id"), {userId},
                         [](QSqlQuery& q) { return membershipsFrom(q); });
}

std::vector<Membership> UserDirectory::facilityMemberships(const QString& organizationId) const {
    QSqlQuery q =
        db.run(membershipColumns + QStringLiteral("organization_id = ? AND facility_id <> '' ORDER BY created_at DESC, id"),
               {organizationId});
    return membershipsFrom(q);
}

// The organization is part of the match: the id of another organization's membership, or of an
// organization-wide one, finds nothing, just like an unknown id.
std::optional<Membership> UserDirectory::facilityMembership(const QString& organizationId, const QString& id) const {
    if (id.isEmpty()) return std::nullopt;
    QSqlQuery q =
        db.run(membershipColumns + QStringLiteral("organization_id = ? AND facility_id <> '' AND id = ?"), {organizationId, id});
    std::vector<Membership> found = membershipsFrom(q);
    if (found.empty()) return std::nullopt;
    return found.front();
}

void UserDirectory::rejoin(const Membership& membership) {
    // Removal and insert belong in one transaction, so that a failing insert does not cost the
    // person the revoked row. Rows with another status are not removed.
    db.transaction([&] {
        db.run(
            QStringLiteral("DELETE FROM memberships WHERE user_id = ? AND organization_id = ? AND facility_id = ? AND status = "
                           "'REVOKED'"),
            {membership.userId, membership.organizationId, membership.facilityId});
        addMembership(membership);
    });
}

// The text is stored as given, and memberships() compares it with exactly 'ACTIVE', so any other
// spelling withdraws the grant. An unknown id changes nothing.
void UserDirectory::setMembershipStatus(const QString& id, const QString& status) {
    db.run(QStringLiteral("UPDATE memberships SET status = ? WHERE id = ?"), {status, id});
}

}  // namespace nuvra::sandbox
