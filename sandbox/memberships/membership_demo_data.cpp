/*
 * Rewrites the demo organization's memberships into a predictable set that other demo data and
 * tests can refer to. Blank ids are filled on each call; the demo values are written once per
 * database, guarded by a meta flag.
 */
#include "sandbox/memberships/membership_demo_data.h"

#include "sandbox/demo_seed.h"
#include "sandbox/invitations/invitation_demo_data.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <algorithm>

namespace nuvra::sandbox {

namespace {

// The role item of a role code, named from the organization's catalogue
// when it holds the code.
Json roleItem(SandboxServer& server, const QString& roleCode) {
    // The code serves as the name until a catalogue row replaces it, so a role the catalogue lacks
    // still gets a complete item.
    Json item{
        {"role_code", toStdString(roleCode)}, {"name", toStdString(roleCode)}, {"category", "SECURITY"}, {"is_primary", true}};
    for (const ResourceRow& role : security::organizationRows(server, security::rolesCollection, demo::organizationId, 1000)) {
        if (readText(role.document, "code") != roleCode) continue;
        item["name"] = toStdString(readText(role.document, "name", roleCode));
        if (const Json* arabic = findMember(role.document, "name_ar")) item["name_ar"] = *arabic;
        break;
    }
    return Json::array({item});
}

}  // namespace

void seedMembershipDemoData(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    // Runs before the flag check and for all organizations. SQLite evaluates randomblob for each
    // row, so each gets its own 32 hex digits; the update below finds rows by id and would hit
    // several at once if blanks remained.
    db.run(QStringLiteral("UPDATE memberships SET id = lower(hex(randomblob(16))) WHERE id = ''"));
    if (db.meta(QStringLiteral("membership_demo_seeded")) == QLatin1String("1")) return;
    std::vector<Membership> memberships = server.users().facilityMemberships(demo::organizationId);
    // Returns without setting the flag, so a later call can still seed once memberships exist.
    if (memberships.empty()) return;
    // The facility breaks ties for a user with several memberships, so numbering does not depend
    // on the order rows are read in.
    std::sort(memberships.begin(), memberships.end(), [](const Membership& a, const Membership& b) {
        return std::tie(a.userId, a.facilityId) < std::tie(b.userId, b.facilityId);
    });
    db.transaction([&] {
        int number = 1;
        for (const Membership& m : memberships) {
            QString status = m.status;
            if (m.userId == membershipdemo::suspendedUserId) status = QStringLiteral("SUSPENDED");
            if (m.userId == membershipdemo::inactiveUserId) status = QStringLiteral("INACTIVE");
            const QString invitation = m.userId == membershipdemo::invitedUserId ? invitationdemo::acceptedId : m.invitationId;
            // The number fills the last two digits of the id: 1 becomes 01 and the final group
            // reads 000000004801.
            const QString id = membershipdemo::idPrefix + QStringLiteral("%1").arg(number++, 2, 10, QLatin1Char('0'));
            db.run(QStringLiteral("UPDATE memberships SET id = ?, status = ?, invitation_id = ?, roles = ? WHERE id = ?"),
                   {id, status, invitation, QString::fromStdString(roleItem(server, m.roleCode).dump()), m.id});
        }
        // Set in the same transaction as the rows, so the flag is not stored without them.
        db.setMeta(QStringLiteral("membership_demo_seeded"), QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox
