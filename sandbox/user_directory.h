#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::sandbox {

class SandboxDatabase;

struct UserAccount {
    QString id;
    QString email;
    QString username;
    QString displayName;
    bool active = true;
};

struct Membership {
    QString userId;
    QString tenantId;
    QString organizationId;
    QString facilityId;  // empty: the whole organization
    QString roleCode;
};

// Users, their password hashes and their memberships.
class UserDirectory {
public:
    explicit UserDirectory(SandboxDatabase& db) : db(db) {}

    UserAccount createUser(const UserAccount& user, const QString& password, bool demo = false);
    void setPassword(const QString& userId, const QString& password);
    // Every demo account gets this password (it comes from a setting at each start).
    void setDemoPassword(const QString& password);
    std::optional<UserAccount> findById(const QString& id) const;
    std::optional<UserAccount> findByEmail(const QString& email) const;
    // The account when the password matches and the account is active.
    std::optional<UserAccount> checkPassword(const QString& email, const QString& password) const;

    void addMembership(const Membership& membership);

    // Tests lower the PBKDF2 work factor to keep start-up quick.
    void setHashIterations(int iterations) { hashIterations = iterations; }
    std::vector<Membership> memberships(const QString& userId) const;

private:
    SandboxDatabase& db;
    int hashIterations = 120000;
};

}  // namespace nuvra::sandbox
