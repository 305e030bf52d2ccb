#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::sandbox {

struct UserAccount {
    QString id;
    QString email;
    QString username;
    QString displayName;
    bool active = true;
    QString avatarUrl;  // the uploaded picture's address; empty: none
    // Whether the e-mail address is known to be the person's: not for an
    // account made by sign-up, since the stand-in sends no mail.
    bool verified = true;
};

// An account with the stored form of its password.
struct StoredCredentials {
    UserAccount user;
    QString passwordHash;
};

struct Membership {
    QString userId;
    QString tenantId;
    QString organizationId;
    QString facilityId;  // empty: the whole organization
    QString roleCode;
    QString id;                                 // made on insert when empty
    QString status = QStringLiteral("ACTIVE");  // ACTIVE, SUSPENDED, INACTIVE or REVOKED
    QString invitationId;                       // empty: not from an invitation
    QString rolesJson = QStringLiteral("[]");   // the attached roles, a JSON list
    QString createdAt;                          // set on insert when empty
};

// Users, their password hashes and their memberships.
class UserDirectory {
public:
    explicit UserDirectory(SandboxDatabase& db) : db(db) {}

    UserAccount createUser(const UserAccount& user, const QString& password, bool demo = false);
    // With a hash made beforehand (off the event loop).
    UserAccount createUserWithHash(const UserAccount& user, const QString& passwordHash, bool demo = false);
    void setPassword(const QString& userId, const QString& password);
    void setPasswordHash(const QString& userId, const QString& passwordHash);
    void setAvatarUrl(const QString& userId, const QString& url);
    void setDisplayName(const QString& userId, const QString& name);
    // Every demo account gets this password (it comes from a setting at each start).
    void setDemoPassword(const QString& password);
    std::optional<UserAccount> findById(const QString& id) const;
    std::optional<UserAccount> findByEmail(const QString& email) const;
    std::optional<StoredCredentials> credentialsFor(const QString& email) const;
    // The account when the password matches and the account is active;
    // hashes on the calling thread.
    std::optional<UserAccount> checkPassword(const QString& email, const QString& password) const;
    // An active account with a password: one that a person can sign in with
    // (lookup-only accounts hold none).
    bool canSignIn(const QString& userId) const;

    void addMembership(const Membership& membership);

    // Tests lower the PBKDF2 work factor to keep start-up quick.
    void setHashIterations(int iterations) { hashIterations = iterations; }
    int passwordHashIterations() const { return hashIterations; }
    // `count` hashes of one password, each with its own salt, made side by side.
    std::vector<QString> hashInParallel(const QString& password, std::size_t count) const;
    // Only ACTIVE memberships grant a facility or organization.
    std::vector<Membership> memberships(const QString& userId) const;
    // Every membership of the user, whatever its status.
    std::vector<Membership> allMemberships(const QString& userId) const;
    // The organization's facility memberships (not the organization-wide
    // ones), newest first; one of them by id.
    std::vector<Membership> facilityMemberships(const QString& organizationId) const;
    std::optional<Membership> facilityMembership(const QString& organizationId, const QString& id) const;
    void setMembershipStatus(const QString& id, const QString& status);
    // A new membership where the person's earlier one was revoked: it takes
    // the revoked one's place (its events stay under the old id).
    void rejoin(const Membership& membership);

private:
    SandboxDatabase& db;
    int hashIterations = 600000;
};

}  // namespace nuvra::sandbox
